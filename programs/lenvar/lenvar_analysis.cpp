#include "lenvar_analysis.hpp"

#include <algorithm>
#include <cmath>

#include "lenvar_program.hpp"
#include "numbers.hpp"

namespace lenvar {

// ---- Qt-free arithmetic ------------------------------------------------------

void Sample_Steady_Period(model::Lenvar_Model& m, analysis::Spectr_Data& d, int n) {
    Shared_State& S = m.S;
    const double h = 2 * S.Pi * std::abs(n) / (analysis::SPECTR_STEPS * SPECTR_SUBSTEPS);
    m.Set_Anim_Step(h);
    const model::RK4_Coeffs c = m.Anim_Coeffs();
    S.Angle = S.Spectr_Start_Angle;
    S.Velocity = S.Spectr_Start_Velocity;
    // The period starts at the restore point, a period boundary, and so at
    // the drive phase the restore point's period count gives: the phase a
    // run of the window left mid-period has nothing to do with it.
    S.Drive_Phase = 2 * S.Pi * S.Saved_Period_Count;
    S.Length = m.Length_At(S.Drive_Phase);
    S.Length_Sq = S.Length * S.Length;
    S.Ang_Momentum = S.Velocity * S.Length_Sq;
    const model::Wrap_Frame frame = m.Frame(model::Frame_Use::Graph);
    d.Angle_Samples[0] = static_cast<Single>(S.Angle);
    d.Velocity_Samples[0] = static_cast<Single>(S.Velocity);
    for (int i = 1; i <= analysis::SPECTR_STEPS; ++i) {
        for (int sub = 0; sub < SPECTR_SUBSTEPS; ++sub) {
            m.Step_Motion({S.Angle, S.Velocity, S.Drive_Phase, &S.Ang_Momentum}, c);
            model::Wrap(S.Angle, frame, model::Wrap_Edge::Open);
        }
        d.Angle_Samples[static_cast<size_t>(i)] = static_cast<Single>(S.Angle);
        d.Velocity_Samples[static_cast<size_t>(i)] = static_cast<Single>(S.Velocity);
    }
}

void Spectr_Demo_Preset(model::Model_Module& m) {
    Shared_State& S = m.S;
    S.Freq_Text = " " + num::Format(0.5, "0.0####");
    S.Ampl_Text = " " + num::Format(15, "#0.0");
    S.Q_Text = " " + num::Format(15, "0.0###");
    S.Angle0_Text = " " + num::Format(64.61237, "#0.00");
    S.Velocity0_Text = " " + num::Format(0.602931, "0.000");
    S.Friction_On = TRUE_FLAG;
    m.Apply_Settings();
    m.Auto_Scale(2);
}

// ---- Spectr ------------------------------------------------------------------

Lenvar_Spectr::Lenvar_Spectr(model::Model_Module& model, const views::Program& program,
                             const views::Targets& targets)
    : Spectr_Window(model, program, targets) {
    views::Parametric_Spectr_Rules(rules_);
    rules_.Ticks_Per_Timer = 2;
    rules_.Glide_Step = SPECTR_GLIDE_STEP;
}

void Lenvar_Spectr::Load() {
    Spectr_Window::Load();
    // The driven axis's layout: units wide enough, values narrower.
    Axis_Captions();
    Caption_Frequency->Set_Text(" Period of Modulation");
    Unit_Frequency->Set_Text(" (in natural periods)");
    Caption_Amplitude->Set_Text(" Depth of Modulation");
    Unit_Amplitude->Set_Text(" (in percent)");
    S.Full_Mode = 2;
}

void Lenvar_Spectr::Activate() {
    Spectr_Window::Activate();
    Show_Lenvar_Params();
}

void Lenvar_Spectr::Show_Lenvar_Params() {
    Frame_Labels->Set_Caption(analysis::Spectr_Frame_Caption(S, rules_.Harmonics));
    const auto first = [](const std::string& t, size_t n) { return t.substr(0, n); };
    if (S.Friction_On != FALSE_FLAG) {
        Label_Quality->Set_Text("Quality Factor:");
        const double q = num::read_locale(S.Q_Text).value_or(S.Inv_Q > 0 ? 1 / S.Inv_Q : 0);
        Quality_Value->Set_Text(" " + first(num::Format(q, "###0.0##"), 6));
    } else {
        Label_Quality->Set_Text("No friction");
        Quality_Value->Set_Text("    -  ");
    }
    // The period of the modulation in natural periods; without gravity there
    // is no natural period to measure it by.
    const double ratio = num::read_locale(S.Freq_Text).value_or(S.Period_Ratio);
    Label_Frequency->Set_Text(S.Gravity_On != FALSE_FLAG ? " " + first(num::Format(ratio, "0.0#####"), 6)
                                                         : std::string("   -- "));
    const double depth = num::read_locale(S.Ampl_Text).value_or(std::fabs(S.Drive_Ampl) * 100);
    Label_Amplitude->Set_Text(" " + first(num::Format(depth, "#0.0####"), 5) + "%");
    Label_Angle->Set_Text(" " + num::Format(S.Spectr_Start_Angle * 180 / S.Pi, "##0.0#"));
    Label_Velocity->Set_Text(" " + num::Format(S.Spectr_Start_Velocity * S.Drive_Freq, "#0.0##"));
}

void Lenvar_Spectr::Sample_Period(int n) {
    auto* lm = dynamic_cast<model::Lenvar_Model*>(&M);
    if (!lm) {
        Spectr_Window::Sample_Period(n);
        return;
    }
    Sample_Steady_Period(*lm, *data_, n);
    Pic_Ang->Fore_Color = S.Curve_Color;
    Pic_Ang->Current_X = 10;
    Pic_Ang->Current_Y = 0;
    Pic_Ang->Print_Inline("Computing Fourier coefficients. Wait, please ... ");
}

void Lenvar_Spectr::Fine_Steps() {
    // The live step carries the momentum; the velocity follows it.
    for (int i = 0; i < rules_.Fine_Steps; ++i) M.View_Step();
    Picture().Draw_Pendulum();
}

void Lenvar_Spectr::Restart_Drawing() {
    Spectr_Window::Restart_Drawing();
    // The motion restarts at a period boundary: the momentum from the start
    // velocity at the length there.
    S.Length = 1 + S.Drive_Ampl;
    S.Length_Sq = S.Length * S.Length;
    S.Ang_Momentum = S.Velocity * S.Length_Sq;
}

void Lenvar_Spectr::Layout() {
    Spectr_Window::Layout();
    S.Drive_Phase = 0;
}

int Lenvar_Spectr::Mod_Amp_Px() const { return num::nint(S.Drive_Ampl * Angle_Half_Height()); }

views::Spectr_Window::Dot_Heights Lenvar_Spectr::Drive_Dots() {
    // The length's change on the angle graph, its rate on the velocity graph.
    const int a = Mod_Amp_Px();
    return {num::nint(1.5 * a * std::cos(S.Drive_Phase)), num::nint(-1.5 * a * std::sin(S.Drive_Phase))};
}

// ---- FFT ---------------------------------------------------------------------

Lenvar_FFT::Lenvar_FFT(model::Model_Module& model, const views::Program& program, const views::Targets& targets)
    : FFT_Window(model, program, targets) {
    rules_ = views::Moving_Pivot_FFT_Rules();
    rules_.Initial_Range = FFT_RANGE;
    rules_.Compute_Every_Activation = true;
}

// ---- Printed figures -----------------------------------------------------------

namespace {
constexpr Color BLACK = 0;
}

views::Print_Figures::Phase_Rules Lenvar_Print_Figures::Phase_Plot_Rules() const {
    Phase_Rules r;
    r.Separatrix = true;
    r.History_Within_Frame = true;
    return r;
}

int32_t Lenvar_Print_Figures::Drive_Y() const {
    const double y0 = F.T + F.H;
    const double ds = drive_scale_;
    // The length's rate of change, -A sin tau, in figure 2 (up on the sheet);
    // the length's change A cos tau in the others.
    if (F.Figure_Type == analysis::FIG_VELOCITY) return num::nint(y0 + ds * std::sin(S.Drive_Phase));
    return num::nint(y0 - ds * std::cos(S.Drive_Phase));
}

float Lenvar_Print_Figures::Kinetic_Energy() const {
    const double lv = Length() * S.Velocity, u = S.Drive_Ampl * std::sin(S.Drive_Phase);
    return static_cast<float>(lv * lv + u * u);
}

float Lenvar_Print_Figures::Potential_Energy() const {
    return static_cast<float>(2 * (1 + S.Drive_Ampl - Length() * std::cos(S.Angle)) * S.Inv_Freq_Sq);
}

void Lenvar_Print_Figures::Trajectory_Plot() {
    // The mean length, with room for the longest.
    const auto [R, xc, yc] = Draw_Trajectory_Frame(0.15);

    struct Point {
        int32_t x, y;
    };
    // The bob at the length's distance from the axis, the angle from the
    // downward vertical (the sheet's y grows downwards).
    const auto bob = [&] {
        const double r = R * Length();
        return Point{num::nint(xc + r * std::sin(S.Angle)), num::nint(yc + r * std::cos(S.Angle))};
    };
    Point last = bob();
    // Each mark is a share of the rod and a few printer pixels more, those
    // as wide as the pens on the sheet (Mark_Size).
    P.Circle(last.x, last.y, 0.04 * R + P.Mark_Size(2), BLACK);
    for (int32_t k = 1; k <= F.N; ++k) {
        if (!Period_Start(k)) break;
        P.Draw_Width = 2;
        for (int32_t j = 0; j < F.S; ++j) {
            M.Step_Anim_Block();
            const Point b = bob();
            if (b.x != last.x || b.y != last.y) P.Line(last.x, last.y, b.x, b.y);
            last = b;
        }
        P.Draw_Width = 1;
        if (F.Path_Marks) {
            P.Circle(last.x, last.y, 0.04 * R + P.Mark_Size(2), BLACK);
            P.Fill_Solid = false;
        }
        Period_Done(k);
    }
    // The axis, filled as the last mark left the fill.
    P.Circle(xc, yc, 0.03 * R + P.Mark_Size(6), BLACK);
    P.Circle(xc, yc, 0.03 * R + P.Mark_Size(2), BLACK);
    P.Fill_Solid = false;
}

// ---- The print window -----------------------------------------------------------

// Steps of the view integrator in one printed point.
constexpr int PRINT_BLOCK_STEPS = 40;

Lenvar_Print_Set::Lenvar_Print_Set(model::Model_Module& model, const views::Targets& targets,
                                   std::unique_ptr<plat::Print_Device> device)
    : Parametric_Print_Set(model, targets, std::move(device)) {}

void Lenvar_Print_Set::Print_Layout() {
    Print_Set::Print_Layout();
    if (g_.Figure_Type != analysis::FIG_TRAJECTORY) return;
    // The bob's path takes the whole width: one point a pixel in each period.
    const int32_t w = num::nint(static_cast<double>(g_.Plot_Width_Value * g_.Pixels_Per_Unit_X));
    if (w <= 0) return;
    g_.Samples_Per_Period = w;
    g_.Plot_Width = w / 2 * 2;
    g_.Period_Twips = g_.Samples_Per_Period * g_.Printer_Twips_X;
    const int32_t left = num::nint((g_.Page_Width - static_cast<double>(g_.Plot_Width) * g_.Printer_Twips_X) / 2);
    g_.Plot_Left = num::nint(static_cast<double>(left) / g_.Printer_Twips_X);
}

void Lenvar_Print_Set::Print_Prepare() {
    Parametric_Print_Set::Print_Prepare();
    S.Anim_Block_Steps = PRINT_BLOCK_STEPS;
    M.Set_Anim_Step(S.Two_Pi / std::max<int32_t>(1, g_.Samples_Per_Period) / PRINT_BLOCK_STEPS);
    // The motion starts at a period boundary, its momentum from the velocity
    // (the steady period's start when there is one).
    S.Length = 1 + S.Drive_Ampl;
    S.Length_Sq = S.Length * S.Length;
    S.Ang_Momentum = S.Velocity * S.Length_Sq;
}

std::string Lenvar_Print_Set::Values_Line() const {
    return Parametric_Values_Line(",  period of modulation " + S.Freq_Text + ", depth of modulation ");
}

std::unique_ptr<views::Print_Figures> Lenvar_Print_Set::Make_Figures(plat::Surface& page) {
    return std::make_unique<Lenvar_Print_Figures>(M, page, drive_scale_);
}

analysis::Motion_Request Lenvar_Print_Set::Make_Motion_Request() const {
    // The rows give the angle within one turn about 0.
    return Parametric_Motion_Request("Oscillations and rotations of the pendulum whose length is modulated");
}

}  // namespace lenvar
