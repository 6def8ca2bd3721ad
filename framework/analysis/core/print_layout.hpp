// The page arithmetic of the print window: units, the frame on the sheet,
// the sampling of the motion, the checks of the size boxes and the scales of
// the printed figures.
//
// Lengths on the sheet are twips (1440 per inch) or printer pixels. The
// printer's twips per pixel are rounded to whole numbers (2.4 at 600 dots per
// inch counts as 2), and the frame is measured in printer pixels so that one
// sample of a time graph advances the time axis by exactly one pixel. The
// centimetre is taken as 568 twips. Sizes, sample counts and positions are
// 32-bit: at 1440 dots per inch a phase diagram 10 cm wide takes 113600
// samples per drive period.
#pragma once

#include <cstdint>
#include <string>

#include "shared_state.hpp"

namespace analysis {

enum Print_Unit { UNIT_CM = 1, UNIT_INCH = 2, UNIT_POINT = 3, UNIT_PIXEL = 4 };
// FIG_TRAJECTORY, the path of the bob in space, only where the print window
// offers it.
enum Figure_Kind { FIG_ANGLE = 1, FIG_VELOCITY = 2, FIG_ANGVEL = 3, FIG_PHASE = 4, FIG_ENERGY = 5, FIG_TRAJECTORY = 6 };

// Kept free on every side of the paper, in twips.
constexpr int32_t PAPER_EDGE_TWIPS = 160;
constexpr int32_t MAX_PRINT_PERIODS = 36;

// What the printer says of its paper.
struct Printer_Paper {
    int32_t Width_Twips = 0;
    int32_t Height_Twips = 0;
    double Twips_Per_Pixel_X = 1;
    double Twips_Per_Pixel_Y = 1;
};

// How a program samples its motion for the figures.
struct Sampling_Rules {
    int Phase_Samples_Per_Pixel = 20;  // phase diagram: samples per drive period per pixel of width
    bool Even_Samples = false;         // samples per period made even (a drive that switches at half period)
};

// The window's layout state.
struct Print_Geometry {
    int32_t Page_Width = 0, Page_Height = 0;          // twips, the paper less its edges
    int32_t Printer_Twips_X = 1, Printer_Twips_Y = 1;  // rounded twips per printer pixel
    int Unit_Code = UNIT_CM;
    int32_t Twips_Per_Unit = 568;
    float Pixels_Per_Unit_X = 568, Pixels_Per_Unit_Y = 568;
    float Max_Width = 0;  // units
    float Plot_Width_Value = 10, Plot_Height_Value = 3.3f, Margin_Value = 2.5f;  // units
    float Space_Left = 0;  // units, below Page_Y less the margin
    int Figure_Type = FIG_ANGLE;
    int32_t Periods = 10;
    int32_t Samples_Per_Period = 0;
    int32_t Plot_Width = 0;   // printer pixels
    int32_t Half_Height = 0;  // printer pixels
    int32_t Plot_Left = 0;    // printer pixels
    int32_t Period_Twips = 0;
    int32_t Page_Y = 0;  // twips: where the next element goes
    bool Page_Empty = true;
};

// What the size boxes and the two "max" labels show.
struct Box_Texts {
    std::string Width, Height, Margin, Max_X, Max_Y;
};

// Twips per unit: 568 for cm, 1440 for inch, 20 for point, the printer's
// twips per pixel for pixel.
int32_t Twips_Per_Unit_Of(int unit_code, int32_t printer_twips_x);

// The choice of a unit: factors, the margin re-expressed in the new unit, the
// space left and the boxes' texts in it (formats "####0" for pixels, else
// "###0.0#"), with `sep` as decimal separator.
Box_Texts Set_Units(Print_Geometry& g, int unit_code, char sep);

enum class Layout_Status { OK, No_Space, Bad_Text };

struct Layout_Result {
    Layout_Status Status = Layout_Status::OK;
    Box_Texts Texts;
};

// The page and frame geometry from the printer, the accepted box texts, the
// unit, the figure and the number of drive periods. No_Space: nothing fits
// below Page_Y (Space_Left is then 0); Bad_Text: an accepted text is no
// number (nothing changed).
Layout_Result Layout(Print_Geometry& g, const Printer_Paper& paper, const std::string& width_text,
                     const std::string& height_text, const std::string& margin_text, int32_t periods,
                     const Sampling_Rules& rules, char sep);

// Samples per drive period of a frame `width` units wide (0 when it is too
// narrow for one printer pixel per sample).
int32_t Samples_For(const Print_Geometry& g, float width, int32_t periods, const Sampling_Rules& rules);

// The checks of the size boxes when they lose the focus.
enum class Size_Box { Width, Height, Margin };
enum class Box_Action {
    Accept,            // the text becomes the accepted text; layout
    Accept_No_Layout,  // the text becomes the accepted text; no layout
    Put_Back,          // the last accepted text goes back into the box
    Refuse,            // the box keeps what was typed, the value is not taken
};
struct Box_Verdict {
    Box_Action Action = Box_Action::Accept;
    std::string Message;  // empty: no message
    std::string Title;
    bool Error_Icon = true;
    bool Focus_Back = false;
    bool Too_Wide = false;  // the width exceeds the paper
};
Box_Verdict Check_Size_Box(Size_Box box, const std::string& text, const Print_Geometry& g,
                           const Sampling_Rules& rules, char sep);

// The Time Scale box: 1 to 36 drive periods, and one printer pixel per sample
// at least.
struct Periods_Verdict {
    bool Accepted = false;
    int32_t Periods = 0;
    std::string Message, Title;
};
Periods_Verdict Check_Periods(const std::string& text, const Print_Geometry& g, const Sampling_Rules& rules);

// Printer pixels per radian, per velocity unit and per energy unit.
struct Print_Scales {
    float Angle_Scale = 0, Velocity_Scale = 0, Energy_Scale = 0;
    // The maxima that the axis labels print, from the same numbers as the
    // scales: the angle in whole degrees, the velocity in the stored unit.
    int64_t Angle_Label_Deg = 0;
    float Max_Velocity = 0;
};
// From the maxima of the pre-run (and of the harmonics 1..5 when they exceed
// them; only harmonics that are drawn should). A maximum of 0 (a pendulum at
// rest with no drive) takes a positive fallback, so no scale is infinite. A
// harmonic that sets a scale sets its label as well, so labels and curves
// always agree.
Print_Scales Scales_For(const Shared_State& S, int32_t half_height, int32_t plot_width, int figure_type,
                        bool use_harmonics);

// The energy of the fallback scale: the pendulum at rest upside down.
constexpr float FALLBACK_ENERGY = 4.0f;

}  // namespace analysis
