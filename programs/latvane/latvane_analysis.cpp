#include "latvane_analysis.hpp"

#include <cmath>

#include "controls.hpp"
#include "dialogs.hpp"
#include "latvane_program.hpp"
#include "numbers.hpp"

namespace latvane {

namespace {
constexpr Color BLACK = 0, WHITE = 0xFFFFFF;
}

float Pivot_Scale(double ampl, int32_t half_height) {
    // The thresholds belong to the larger scale's neighbour: 0.5 already
    // takes a half.
    const double k = ampl < 0.5 ? 1.2 : ampl < 1 ? 0.5 : ampl < 2 ? 0.25 : ampl < 4 ? 0.125 : 0.0625;
    return static_cast<float>(k * ampl * half_height);
}

// ---- Spectr ------------------------------------------------------------------

Latvane_Spectr::Latvane_Spectr(model::Model_Module& model, const views::Program& program,
                               const views::Targets& targets)
    : Spectr_Window(model, program, targets) {
    // The pendulum swings about its equilibrium and may turn over: its
    // angle harmonics are always shown, the trace is never wrapped.
    rules_.Harmonics.Angle_Always = true;
    rules_.Harmonics.Mean_Velocity = false;
    rules_.Ticks_Per_Timer = 3;
    rules_.Trace_Wraps = false;
    rules_.Minimise_Stops_Timer = true;
    rules_.Problems_Caption = "&Problems";
    // The problems topic lies outside the program: its item only turns F1 to
    // it, without a message.
    rules_.Problems_Silent = true;
    rules_.Physics_Help_Item = false;
    rules_.Amplitudes_Caption = "Amplitudes of harmonics (in degrees):";
}

void Latvane_Spectr::Load() {
    Spectr_Window::Load();
    Axis_Captions();
}

void Latvane_Spectr::Activate() {
    Spectr_Window::Activate();
    // Every activation leaves the animation paused.
    running_ = false;
    timer_.Set_Enabled(false);
}

views::Spectr_Window::Dot_Heights Latvane_Spectr::Drive_Dots() {
    // The pivot's position and velocity at 1.5 times its swing in the
    // picture.
    const int a = Pivot_Stroke_Px(Picture());
    return {num::nint(1.5 * a * S.Drive_Factor), num::nint(1.5 * a * std::cos(S.Drive_Phase))};
}

// ---- FFT ---------------------------------------------------------------------

Latvane_FFT::Latvane_FFT(model::Model_Module& model, const views::Program& program, const views::Targets& targets)
    : FFT_Window(model, program, targets) {
    rules_ = views::Moving_Pivot_FFT_Rules();
}

// ---- Printed figures -----------------------------------------------------------

int32_t Latvane_Print_Figures::Drive_Y() const {
    const double y0 = F.T + F.H;
    const double ps = pivot_scale_;
    switch (F.Figure_Type) {
        case analysis::FIG_VELOCITY: return num::nint(y0 - ps * std::cos(S.Drive_Phase));
        case analysis::FIG_ANGVEL: return num::nint(y0 + ps * S.Drive_Factor);
        default: return num::nint(y0 - ps * S.Drive_Factor);
    }
}

float Latvane_Print_Figures::Kinetic_Energy() const {
    return static_cast<float>(S.Velocity * S.Velocity);
}

bool Latvane_Print_Figures::Harmonic_Drawn(const float* ampl, int i, float /*threshold*/) const {
    // Harmonics are chosen against the first; a motion at rest has none
    // to show.
    const float first = ampl[1];
    if (!(first > 0) || !std::isfinite(first)) return false;
    return ampl[i] / first > 0.05f;
}

// ---- The print window -----------------------------------------------------------

Latvane_Print_Set::Latvane_Print_Set(model::Model_Module& model, const views::Targets& targets,
                                     std::unique_ptr<plat::Print_Device> device)
    : Print_Set(model, targets, std::move(device)) {
    rules_.Options_Set_Harmonics = false;
    rules_.Options_Show_Time = true;
    rules_.Curves_Option = true;
    rules_.Setup_Caption = "Printer Setup ...";
    rules_.Write_Caption = "Write Data to ASCII File";
}

std::string Latvane_Print_Set::Default_Header() const { return "Pendulum with a Horizontally Oscillating Axis"; }

void Latvane_Print_Set::Print_Prepare() {
    Print_Set::Print_Prepare();
    pivot_scale_ = latvane::Pivot_Scale(S.Drive_Ampl, g_.Half_Height);
}

std::string Latvane_Print_Set::Values_Line() const {
    const std::string head = S.Friction_On != 0 ? "(quality " + S.Q_Text : std::string("(no friction");
    return head + ",  axis frequency " + S.Freq_Text + ", axis ampl. " + S.Ampl_Text + ", initial defl. " +
           S.Angle0_Text + " degr., init. ang. velocity " + S.Velocity0_Text + ")";
}

std::unique_ptr<views::Print_Figures> Latvane_Print_Set::Make_Figures(plat::Surface& page) {
    return std::make_unique<Latvane_Print_Figures>(M, page, pivot_scale_);
}

analysis::Motion_Request Latvane_Print_Set::Make_Motion_Request() const {
    analysis::Motion_Request r = Print_Set::Make_Motion_Request();
    r.Title = "Forced oscillations and rotations of the pendulum with a horizontally oscillating axis";
    return r;
}

bool Latvane_Print_Set::Confirm_Write() {
    return plat::Msg_Box("Do you want to write data to the ASCII file?", "Write data to ASCII file",
                         plat::Msg_Icon::Question, plat::Msg_Buttons::Yes_No) == plat::Msg_Answer::Yes;
}

std::string Latvane_Print_Set::Write_Info_Text() const {
    return Write_Info_Opening() + " kinetic and potential\nenergy, total energy. ";
}

}  // namespace latvane
