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
    rules_.Physics_Help_Item = false;
    rules_.Amplitudes_Caption = "Amplitudes of harmonics (in degrees):";
}

void Latvane_Spectr::Load() {
    Spectr_Window::Load();
    Caption_Frequency->Set_Text(" Axis Frequency");
    Unit_Frequency->Set_Text(" (in natural frequency)");
    Caption_Amplitude->Set_Text(" Axis Amplitude");
    Unit_Amplitude->Set_Text(" (in percent)");
    // The units are longer than torvik's empty ones: they take the row up
    // to a narrower value.
    constexpr int T = plat::TWIPS_PER_PIXEL;
    for (plat::Label* l : {Unit_Frequency, Unit_Amplitude}) plat::Place(l, 8 * T, l->y() * T, 140 * T, 18 * T);
    for (plat::Label* l : {Label_Frequency, Label_Amplitude}) plat::Place(l, 150 * T, l->y() * T, 52 * T, 18 * T);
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
    rules_.Min_Periods = 8;
    rules_.Initial_Range = 4;
    rules_.Periods_Head = " Sample = ";
    rules_.Scale_Head = " Spectrum Scale Factor = ";
    rules_.Harmonics_Caption = "Show harmonics";
    rules_.One_Colour_Each = true;
    rules_.Width_Floor = Min_Width + 1;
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

void Latvane_Print_Figures::Phase_Plot() {
    const int32_t x0 = F.L + F.W / 2, y0 = F.T + F.H;
    const double as = F.Angle_Scale;
    const model::Wrap_Frame frame = M.Frame(model::Frame_Use::Graph);
    const auto px = [&](double angle) { return num::nint(x0 + (angle - frame.Zero) * as); };
    // Over 20 periods the trajectory is dots of the thin pen, without its
    // edge segments.
    const bool dense = F.N > 20;
    const bool edges = F.N < 20;
    P.Fill_Solid = true;
    P.Fill_Color = WHITE;
    if (S.History_On != 0) {
        for (int i = 0; i <= S.Period_Count && i < RING_SIZE; ++i) {
            const size_t r = static_cast<size_t>(i);
            const int32_t hx = px(static_cast<double>(S.Ring_Angle[r]));
            const int32_t hy = Velocity_Y(static_cast<double>(S.Ring_Velocity[r]));
            Marks(hx, hy);
            P.PSet(hx, hy, BLACK);
        }
    }
    int32_t xp = px(S.Angle), yp = Velocity_Y(S.Velocity);
    Marks(xp, yp);
    const double top = frame.Zero + frame.Limit, bottom = frame.Zero - frame.Limit;
    for (int32_t k = 1; k <= F.N && !stopped_; ++k) {
        if (!Period_Start(k)) break;
        for (int32_t j = 1; j <= F.S; ++j) {
            Step_Sample(j);
            P.Draw_Width = dense ? 1 : 2;
            const double turns = model::Wrap(S.Angle, frame, model::Wrap_Edge::Open);
            const int32_t nx = px(S.Angle);
            if (turns != 0) {
                if (edges) {
                    P.Line(xp, yp, px(turns > 0 ? top : bottom), yp);
                    P.Line(px(turns > 0 ? bottom : top), yp, nx, yp);
                }
                xp = nx;
            } else {
                const int32_t ny = Velocity_Y(S.Velocity);
                if (dense) P.PSet(nx, ny, BLACK);
                else P.Line(xp, yp, nx, ny);
                xp = nx;
                yp = ny;
            }
            P.Draw_Width = 1;
            if (S.Poincare_On != 0 && Poincare_Sample(j)) Marks(px(S.Angle), Velocity_Y(S.Velocity));
        }
        Period_Done(k);
    }
    P.Fill_Solid = false;
    // The separatrix of the pendulum without a pivot motion, through its
    // upright rest point, at the absolute angles of the columns.
    const float max_angle = S.Auto_Max_Angle;
    const float step = 2 * max_angle / static_cast<float>(F.W > 0 ? F.W : 1);
    const float limit = S.Auto_Max_Velocity * F.Velocity_Scale;
    float a = static_cast<float>(frame.Zero) - max_angle;
    for (int32_t c = 0; c <= F.W + 1; ++c) {
        if (c > 0) a += step;
        const float s = static_cast<float>(2 * std::cos(static_cast<double>(a) / 2) *
                                           static_cast<double>(F.Velocity_Scale) / S.Drive_Freq);
        // A separatrix above the frame at its left edge is not drawn at all.
        if (c == 0 && !(s <= limit)) break;
        if (c == 0 || s < limit) {
            P.PSet(F.L + c, num::nint(y0 - static_cast<double>(s)), BLACK);
            P.PSet(F.L + c, num::nint(y0 + static_cast<double>(s)), BLACK);
        }
    }
}

// ---- The print window -----------------------------------------------------------

Latvane_Print_Set::Latvane_Print_Set(model::Model_Module& model, const views::Targets& targets,
                                     std::unique_ptr<plat::Print_Device> device)
    : Print_Set(model, targets, std::move(device)) {
    rules_.Options_Set_Harmonics = false;
    rules_.Options_Show_Time = true;
    rules_.Curves_Option = true;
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
    return "Instead of printing, the data obtained\n"
           "can be written to an ASCII file\n"
           "for later use in other programs.\n"
           "Choose the width and the time scale\n"
           "and click the button <Go>.\n"
           "The columns in the file are: time,\n"
           "deflection angle, angular velocity, kinetic and potential\n"
           "energy, total energy. ";
}

// ---- The program's windows -------------------------------------------------------

std::unique_ptr<views::Spectr_Window> Latvane_Program::Make_Spectr(model::Model_Module& model,
                                                                   const views::Targets& targets) const {
    return std::make_unique<Latvane_Spectr>(model, *this, targets);
}

std::unique_ptr<views::FFT_Window> Latvane_Program::Make_FFT(model::Model_Module& model,
                                                             const views::Targets& targets) const {
    return std::make_unique<Latvane_FFT>(model, *this, targets);
}

std::unique_ptr<views::Print_Set> Latvane_Program::Make_Print_Set(model::Model_Module& model,
                                                                  const views::Targets& targets) const {
    return std::make_unique<Latvane_Print_Set>(model, targets);
}

}  // namespace latvane
