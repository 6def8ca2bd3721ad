// The motion data file: the motion that a printed figure would draw, written
// as text for plotting programs elsewhere.
//
//   time          angle         vel.          kin.          pot.          full
//   one row at time 0 from the start state, then one row after each of the
//   Samples_Per_Period samples of each of the Periods drive periods,
//   optionally followed by a trailer with a title, the parameters and the
//   meaning of the columns.
//
// Numbers are single precision in the general print form with the locale's
// decimal separator; items stand in 14-column print zones; lines end in CR LF.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model_module.hpp"
#include "text_file.hpp"

namespace analysis {

// The texts of the window that asks for the file.
constexpr std::string_view MOTION_NAME_PROMPT = "Type a name for the data file:";
constexpr std::string_view MOTION_NAME_TITLE = "Write Data to ASCII file";
constexpr std::string_view MOTION_DEFAULT_NAME = "tors.dat";
constexpr std::string_view MOTION_OVERWRITE_TITLE = "Write Data in ASCII file";
std::string Motion_Overwrite_Question(const std::string& name);

struct Motion_Request {
    int Periods = 10;             // drive periods
    int Samples_Per_Period = 1;   // rows per drive period
    bool With_Trailer = false;    // "Values of Parameters" ticked
    // The trailer's title line, naming the kind of motion and the system.
    std::string Title = "Forced oscillations and rotations of the pendulum under a sinusoidal torque";
    // The decimal separator of the numbers; 0 takes the user's.
    char Separator = 0;
    // The frame the rows' angle is wrapped into; none: the motion's frame.
    std::optional<model::Wrap_Frame> Row_Frame;
    // The trailer's parameter line; empty: the quality, the initial
    // deflection and the initial angular velocity.
    std::string Params;
};

// Progress while the rows are computed: called with the periods done after
// each drive period (at_period_end true), and every few hundred samples in
// between, so the window can show progress and serve its events. Returning
// false stops the writing.
using Motion_Progress = std::function<bool(int periods_done, bool at_period_end)>;

// Samples between two progress calls inside a period.
constexpr int MOTION_PROGRESS_SAMPLES = 512;

// The header, the first row and all rows, integrating the motion with the
// module's Step_Anim_Block from the state the print preparation left (the
// shared Angle is wrapped into the graphs' frame as it goes, and the rows
// give it from the frame's zero). Each piece of text goes to `out`. False
// when progress asked to stop.
bool Write_Data_Rows(model::Model_Module& m, const Motion_Request& request,
                     const std::function<void(std::string_view)>& out, const Motion_Progress& progress = {});

// The five trailer lines.
std::string Write_Data_Trailer(const Shared_State& S, const Motion_Request& request);

enum class Motion_Status { Written, Stopped, Failed };

struct Motion_Result {
    Motion_Status Status = Motion_Status::Written;
    std::optional<File_Error> Error;
    File_Message Message;  // for Failed: the error text alone, "Print Job"
};

// Writes the whole file safely: rows (and trailer) go to a temporary file in
// the target's folder that replaces the target only when complete. A stop or
// a failure leaves any old file as it was.
Motion_Result Write_Motion_Data(const std::string& path, model::Model_Module& m, const Motion_Request& request,
                                const Motion_Progress& progress = {});

}  // namespace analysis
