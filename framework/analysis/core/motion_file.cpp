/*
 * Writes the pendulum's motion as a text table. Write_Data_Rows emits the header, a row for the
 * start state, and then, for each sample, one drive unit and one animation block on the shared
 * state followed by a row. Write_Data_Trailer builds the optional closing text. Write_Motion_Data
 * runs both into a Safe_File: open, rows, trailer, commit. A stop from the progress callback
 * abandons the file instead of committing it.
 */
#include "motion_file.hpp"

#include <cmath>

#include "numbers.hpp"

namespace analysis {

namespace {

// The rows give the absolute angle in the motion's frame (within half a turn
// of the downward vertical), also where the figures measure it from an
// equilibrium: one turn off as the rows go, more for a start angle of
// several turns. A value that is no finite number stays as it is.
double wrapped(const model::Model_Module& m, const Motion_Request& r, double x) {
    // A frame given in the request takes precedence over the motion's own frame.
    model::Wrap(x, r.Row_Frame ? *r.Row_Frame : m.Frame(model::Frame_Use::Motion), model::Wrap_Edge::Open);
    return x;
}

std::string row(float time, double angle, double velocity, char sep) {
    // The energies come from the narrowed single-precision values, so they match the printed angle
    // and velocity. For x = 0.5 and v = 1: kin 1, pot 0.25, full 1.25.
    const float x = static_cast<float>(angle);
    const float v = static_cast<float>(velocity);
    const float kin = v * v;
    const float pot = x * x;
    return Zoned({Print_Single(time, sep), Print_Single(x, sep), Print_Single(v, sep), Print_Single(kin, sep),
                  Print_Single(pot, sep), Print_Single(kin + pot, sep)}) +
           std::string(CRLF);
}

}  // namespace

std::string Motion_Overwrite_Question(const std::string& name) {
    return "File " + name + " already exists. Overwrite?";
}

bool Write_Data_Rows(model::Model_Module& m, const Motion_Request& request,
                     const std::function<void(std::string_view)>& out, const Motion_Progress& progress) {
    Shared_State& S = m.S;
    const char sep = request.Separator != 0 ? request.Separator : num::Decimal_Separator();
    out(Zoned({"time", "angle", "vel.", "kin.", "pot.", "full"}) + std::string(CRLF));
    // The start row prints a wrapped copy of the angle; S.Angle itself is left as it was until the
    // first step.
    out(row(0.0f, wrapped(m, request, S.Angle), S.Velocity, sep));
    const int samples = request.Samples_Per_Period;
    // With no samples, only the header and the start row are written, with no progress calls.
    if (samples <= 0) return true;
    for (int k = 0; k < request.Periods; ++k) {
        for (int j = 1; j <= samples; ++j) {
            // Each sample is a unit of a held drive's period.
            m.Enter_Drive_Unit(j, samples);
            m.Step_Anim_Block();
            // The wrapped angle is stored back, so the next step starts from inside the frame.
            S.Angle = wrapped(m, request, S.Angle);
            // Time is counted in drive periods: k = 2, j = 3 and samples = 4 give 2.75.
            const float time = static_cast<float>(k + static_cast<double>(j) / samples);
            out(row(time, S.Angle, S.Velocity, sep));
            // For samples = 1024 this calls once, at j = 512. The last sample is left to the
            // period-end call below. The rows already written stay in `out`.
            if (progress && j % MOTION_PROGRESS_SAMPLES == 0 && j < samples && !progress(k, false)) return false;
        }
        if (progress && !progress(k + 1, true)) return false;
    }
    return true;
}

std::string Write_Data_Trailer(const Shared_State& S, const Motion_Request& request) {
    // The title and the column lines carry an extra CR before the CRLF added below.
    const std::string cr = "\r";
    // A non-empty Params replaces the whole built parameter line.
    const std::string params = !request.Params.empty() ? request.Params :
        (S.Friction_On != 0 ? "Parameters:  quality factor  " + S.Q_Text : std::string("Parameters:  no friction")) +
        ",  initial deflection  " + S.Angle0_Text + " degrees,  initial angular velocity " + S.Velocity0_Text;
    std::string out;
    for (const std::string& line :
         {std::string(), std::string(), request.Title + cr, params,
          "The columns in the file correspond to the following quantities:" + cr +
              "time, angle of deflection, angular velocity, kinetic energy, potential energy, full energy." + cr}) {
        out += To_File_Chars(line);
        out += CRLF;
    }
    return out;
}

Motion_Result Write_Motion_Data(const std::string& path, model::Model_Module& m, const Motion_Request& request,
                                const Motion_Progress& progress) {
    const auto failed = [](const File_Error& e) {
        return Motion_Result{Motion_Status::Failed, e, {e.Description, "Print Job", model::Msg_Icon::Exclamation}};
    };
    Safe_File file(path);
    if (auto e = file.Open()) return failed(*e);
    const bool complete = Write_Data_Rows(
        m, request, [&file](std::string_view text) { file.Write(text); }, progress);
    if (!complete) {
        // A stop is not a failure: the status is Stopped, with no error and no message.
        file.Abandon();
        return {Motion_Status::Stopped, std::nullopt, {}};
    }
    if (request.With_Trailer) file.Write(Write_Data_Trailer(m.S, request));
    if (auto e = file.Commit()) return failed(*e);
    // The default result has the status Written.
    return {};
}

}  // namespace analysis
