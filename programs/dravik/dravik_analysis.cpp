#include "dravik_analysis.hpp"

#include <cmath>
#include <utility>

#include "dravik_program.hpp"
#include "moving_pivot_picture.hpp"
#include "numbers.hpp"
#include "rk4.hpp"
#include "text_file.hpp"

namespace dravik {

namespace {
constexpr Color BLACK = 0;
}

// ---- Qt-free arithmetic ------------------------------------------------------

void Sample_Steady_Period(model::Dravik_Model& m, analysis::Spectr_Data& d, int n) {
    Shared_State& S = m.S;
    const double h = 2 * S.Pi * std::abs(n) / (analysis::SPECTR_STEPS * SPECTR_SUBSTEPS);
    const model::RK4_Coeffs c = model::Make_Coeffs(h);
    m.Set_Anim_Step(h);
    S.Angle = S.Spectr_Start_Angle;
    S.Velocity = S.Spectr_Start_Velocity;
    m.Start_Drive();
    const model::Wrap_Frame frame = m.Frame(model::Frame_Use::Graph);
    // The angle's rate is the velocity, the velocity's the acceleration.
    const auto rates = [&m](double x, double v) { return std::pair{v, m.Pendulum_Accel(x, v)}; };
    const auto drive = [&](double phase) { S.Drive_Factor = m.Drive_Factor_At(phase); };
    d.Angle_Samples[0] = static_cast<Single>(S.Angle - frame.Zero);
    d.Velocity_Samples[0] = static_cast<Single>(S.Velocity);
    for (int i = 1; i <= analysis::SPECTR_STEPS; ++i) {
        for (int sub = 0; sub < SPECTR_SUBSTEPS; ++sub) {
            model::RK4_Step_First_Order(S.Angle, S.Velocity, S.Drive_Phase, c, rates, drive);
            model::Wrap(S.Angle, frame, model::Wrap_Edge::Open);
        }
        d.Angle_Samples[static_cast<size_t>(i)] = static_cast<Single>(S.Angle - frame.Zero);
        d.Velocity_Samples[static_cast<size_t>(i)] = static_cast<Single>(S.Velocity);
    }
}

std::string Quality_Text(double q) {
    const char* f = q >= 1000 ? "##0" : q >= 100 ? "#0.0#" : q >= 10 ? "#0.0##" : "0.0###";
    return " " + num::Format(q, f);
}

// ---- Spectr ------------------------------------------------------------------

Dravik_Spectr::Dravik_Spectr(model::Model_Module& model, const views::Program& program,
                             const views::Targets& targets)
    : Spectr_Window(model, program, targets) {
    // Twelve drive periods fill the graphs once (one drive period per
    // separator, 52.5 pixels apart), as in every parametric program.
    views::Parametric_Spectr_Rules(rules_);
    rules_.Samples_From_Zero = true;
    // The animation was slowed by 35 Speed square roots after each step.
    rules_.Busy_Roots_Per_Step = 35;
}

void Dravik_Spectr::Load() {
    Spectr_Window::Load();
    Axis_Captions();
    Arrange_Panel();
    // From now on every window pauses when its graphs are full.
    S.Full_Mode = 2;
}

void Dravik_Spectr::Arrange_Panel() {
    constexpr int T = plat::TWIPS_PER_PIXEL;
    // Four lines of instructions, down to the row of Go.
    Label_Instr->Set_Text(SPECTR_INSTRUCTION);
    plat::Place(Label_Instr, 380 * T, 18 * T, 440 * T, 70 * T);
    if (Frame_Initial) return;
    // The axis and the friction in "Properties", the start state of the
    // analysed period in "Initial Conditions" below it, each value beside
    // its unit as in the properties.
    Frame_Params->Set_Caption("Properties");
    plat::Place(Frame_Params, 850 * T, 346 * T, 206 * T, 138 * T);
    Caption_Start->hide();
    Frame_Initial = new plat::Frame(Frame_Params->parentWidget(), "Initial Conditions", 850 * T, 488 * T, 206 * T,
                                    128 * T);
    Caption_Angle = new plat::Label(Frame_Initial, " Deflection Angle:", 8 * T, 22 * T, 190 * T, 16 * T);
    Caption_Velocity = new plat::Label(Frame_Initial, " Angular Velocity:", 8 * T, 64 * T, 190 * T, 16 * T);
    const struct {
        plat::Label *unit, *value;
        const char* text;
        int top;
    } rows[] = {{Unit_Angle, Label_Angle, " ( in degrees )", 40}, {Unit_Velocity, Label_Velocity,
                                                                     " ( in nat. freq. units )", 82}};
    for (const auto& r : rows) {
        for (plat::Label* l : {r.unit, r.value}) {
            l->setParent(Frame_Initial);
            l->show();
        }
        r.unit->Set_Text(r.text);
        plat::Place(r.unit, 8 * T, r.top * T, 140 * T, 18 * T);
        plat::Place(r.value, 150 * T, r.top * T, 52 * T, 18 * T);
    }
    plat::On_Right_Release(Frame_Initial, Mnu_Context);
}

void Dravik_Spectr::Activate() {
    Spectr_Window::Activate();
    Show_Dravik_Params();
}

void Dravik_Spectr::Show_Dravik_Params() {
    // The caption follows the motion just analysed (the demonstration case
    // is set up after the framework wrote it).
    Frame_Labels->Set_Caption(analysis::Spectr_Frame_Caption(S, rules_.Harmonics));
    if (S.Friction_On != FALSE_FLAG) {
        Label_Quality->Set_Text(" Quality Factor");
        Quality_Value->Set_Text(Quality_Text(S.Inv_Q > 0 ? 1 / S.Inv_Q : 0));
    } else {
        Label_Quality->Set_Text(" No Friction");
        Quality_Value->Set_Text("    -- ");
    }
    // Without gravity there is no natural frequency to measure the axis by.
    Label_Frequency->Set_Text(S.Gravity_On != FALSE_FLAG ? " " + num::Format(S.Drive_Freq, "#0.0###")
                                                         : std::string("   -- "));
    const double ampl = num::read_locale(S.Ampl_Text).value_or(std::fabs(S.Drive_Ampl) * 100);
    Label_Amplitude->Set_Text(" " + num::Format(ampl, "#0.0##"));
}

void Dravik_Spectr::Sample_Period(int n) {
    auto* dm = dynamic_cast<model::Dravik_Model*>(&M);
    if (!dm) {
        Spectr_Window::Sample_Period(n);
        return;
    }
    Sample_Steady_Period(*dm, *data_, n);
    // Every fifth sample's velocity previews the period on the velocity graph.
    const int hv = velocity_half_height_;
    Pic_Vel->Scale(0, hv + 1, Graph_Width + 2, -hv - 2);
    const Single max = S.Auto_Max_Velocity > 0 ? S.Auto_Max_Velocity : 1.0f;
    const double scale = hv / static_cast<double>(max);
    for (int i = 5; i <= analysis::SPECTR_STEPS; i += 5)
        Pic_Vel->PSet(i / 5, scale * data_->Velocity_Samples[static_cast<size_t>(i)], S.Curve_Color2);
    Pic_Ang->Fore_Color = S.Curve_Color;
    Pic_Ang->Current_X = 10;
    Pic_Ang->Current_Y = 0;
    Pic_Ang->Print_Inline("Computing Fourier coefficients. Wait, please ... ");
}

views::Spectr_Window::Dot_Heights Dravik_Spectr::Drive_Dots() {
    // The pivot's height and velocity at 1.5 times its stroke in the picture.
    const int a = views::Pivot_Stroke_Px(Picture());
    return {num::nint(-1.5 * a * S.Drive_Factor), num::nint(1.5 * a * std::sin(S.Drive_Phase))};
}

std::vector<double> Dravik_Spectr::Separators() const { return Spectr_Separators(S.Steady_Period); }

// ---- FFT ---------------------------------------------------------------------

Dravik_FFT::Dravik_FFT(model::Model_Module& model, const views::Program& program, const views::Targets& targets)
    : FFT_Window(model, program, targets) {
    rules_ = views::Moving_Pivot_FFT_Rules();
}

// ---- Printed figures -----------------------------------------------------------

views::Print_Figures::Phase_Rules Dravik_Print_Figures::Phase_Plot_Rules() const {
    Phase_Rules r;
    // The free pendulum's separatrix belongs to the lower position only.
    r.Separatrix = S.Inverted_Dial == FALSE_FLAG;
    r.History_Within_Frame = true;
    return r;
}

int32_t Dravik_Print_Figures::Drive_Y() const {
    const double y0 = F.T + F.H;
    const double ds = drive_scale_;
    // The pivot's velocity in figure 2, its height (-A cos tau, up on the
    // sheet) in the others.
    if (F.Figure_Type == analysis::FIG_VELOCITY) return num::nint(y0 - ds * std::sin(S.Drive_Phase));
    return num::nint(y0 + ds * S.Drive_Factor);
}

float Dravik_Print_Figures::Kinetic_Energy() const {
    return static_cast<float>(
        model::Vertical_Pivot_Energies(S.Angle, S.Velocity, S.Drive_Freq, S.Drive_Ampl, S.Drive_Phase).Kinetic);
}

float Dravik_Print_Figures::Potential_Energy() const {
    return static_cast<float>(
        model::Vertical_Pivot_Energies(S.Angle, S.Velocity, S.Drive_Freq, S.Drive_Ampl, S.Drive_Phase).Potential);
}

bool Dravik_Print_Figures::Harmonic_Drawn(const float* /*ampl*/, int i, float /*threshold*/) const {
    // The angle's harmonics choose, for the velocity figure too, against the
    // first; a motion at rest has none to show.
    const float first = S.Angle_Harm_Ampl[1];
    if (!(first > 0) || !std::isfinite(first)) return false;
    return S.Angle_Harm_Ampl[static_cast<size_t>(i)] / first > 0.05f;
}

std::string Dravik_Print_Figures::Period_Label(int32_t i, bool every) const {
    // Where only every second or fifth period is numbered, period 0 is not.
    return every ? Print_Figures::Period_Label(i, every) : num::Format(i, "#");
}

void Dravik_Print_Figures::Trajectory_Plot() {
    // The rod's length, with room for the pivot's stroke.
    const auto [R, xc, yc] = Draw_Trajectory_Frame(0.1);
    const double D = S.Drive_Ampl * R;

    // The pivot stands D cos tau below the centre (the sheet's y grows
    // downwards), the bob R from it at the angle from the downward vertical.
    const auto pivot_y = [&] { return num::nint(yc + D * S.Drive_Factor); };
    struct Point {
        int32_t x, y;
    };
    const auto bob = [&] {
        return Point{num::nint(xc + R * std::sin(S.Angle)), num::nint(yc + D * S.Drive_Factor + R * std::cos(S.Angle))};
    };
    const auto rod = [&](plat::Draw_Style style) {
        const Point b = bob();
        P.Draw_Width = 1;
        P.Style = style;
        P.Line(xc, pivot_y(), b.x, b.y);
        P.Style = plat::Draw_Style::Solid;
    };
    Point last = bob();
    // Each mark is a share of the rod and a few printer pixels more, those
    // as wide as the pens on the sheet (Mark_Size).
    P.Circle(last.x, last.y, 0.02 * R + P.Mark_Size(2), BLACK);
    const int32_t parts[3] = {F.S / 4, F.S / 2, F.S / 4};
    for (int32_t k = 1; k <= F.N; ++k) {
        if (!Period_Start(k)) break;
        for (int part = 0; part < 3; ++part) {
            for (int32_t j = 0; j < parts[part]; ++j) {
                M.Step_Anim_Block();
                const Point b = bob();
                if (b.x != last.x || b.y != last.y) {
                    P.Draw_Width = 2;
                    P.Line(last.x, last.y, b.x, b.y);
                    P.Draw_Width = 1;
                }
                last = b;
            }
            // The rod at a quarter and at three quarters of the period.
            if (F.Path_Marks && part < 2) rod(plat::Draw_Style::Dot);
        }
        if (F.Path_Marks) rod(plat::Draw_Style::Solid);
        P.Circle(last.x, last.y, 0.03 * R + P.Mark_Size(2), BLACK);
        Period_Done(k);
    }
    // The centre and the pivot's two extreme positions.
    P.Circle(xc, yc, 0.03 * R + P.Mark_Size(6), BLACK);
    P.Circle(xc, yc, 0.03 * R + P.Mark_Size(2), BLACK);
    for (const double y : {yc - D, yc + D}) {
        P.Circle(xc, y, 0.03 * R + P.Mark_Size(5), BLACK);
        P.Circle(xc, y, 0.03 * R + P.Mark_Size(2), BLACK);
    }
    P.Fill_Solid = false;
}

// ---- The print window -----------------------------------------------------------

Dravik_Print_Set::Dravik_Print_Set(model::Model_Module& model, const views::Targets& targets,
                                   std::unique_ptr<plat::Print_Device> device)
    : Parametric_Print_Set(model, targets, std::move(device)) {}

std::string Dravik_Print_Set::Default_Header() const { return "Pendulum with a Vertically Oscillating Axis"; }

void Dravik_Print_Set::Figure_Option_Click(int figure_type) {
    Print_Set::Figure_Option_Click(figure_type);
    // The harmonics are offered only right after the harmonics window.
    if (S.Form_Code != "Sp") Check_Harmonics->setEnabled(false);
}

void Dravik_Print_Set::Print_Prepare() {
    Parametric_Print_Set::Print_Prepare();
    // Counted from the upper position, the figures are turned over.
    if (S.Inverted_Dial != FALSE_FLAG) {
        scales_.Angle_Scale = -scales_.Angle_Scale;
        scales_.Velocity_Scale = -scales_.Velocity_Scale;
    }
    // The pivot starts at its lowest point: cos 0.
    S.Drive_Factor = M.Start_Factor();
}

std::string Dravik_Print_Set::Values_Line() const {
    return Parametric_Values_Line(",  axis frequency " + S.Freq_Text + ", axis ampl. ");
}

std::unique_ptr<views::Print_Figures> Dravik_Print_Set::Make_Figures(plat::Surface& page) {
    return std::make_unique<Dravik_Print_Figures>(M, page, drive_scale_);
}

analysis::Motion_Request Dravik_Print_Set::Make_Motion_Request() const {
    // The rows give the angle from the lower position, whatever the dial.
    return Parametric_Motion_Request(
        "Forced oscillations and rotations of the pendulum with a vertically oscillating axis");
}

}  // namespace dravik
