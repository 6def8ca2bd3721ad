// spirel: Spectr, FFT and printing.
#include "spirel_analysis.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numbers.hpp"
#include "rk4.hpp"
#include "spirel_program.hpp"

namespace spirel {

namespace {
constexpr double PI = 3.14159265358979323846;
// The harmonics window's glide back to its start, radians a frame.
constexpr double SPECTR_GLIDE_STEP = 0.01;
// Square roots of the old busy delay per view step and unit of Speed.
constexpr int SPECTR_BUSY_ROOTS = 50;
// A motion on one side fills 1/1.6 of the angle graph's height.
constexpr double ONE_SIDED_FILL = 1.6;
}  // namespace

// ---- Qt-free arithmetic ------------------------------------------------------

void Sample_Steady_Period(model::Model_Module& m, analysis::Spectr_Data& d, int n) {
    Shared_State& S = m.S;
    const double h = 2 * PI * std::max(1, n) / analysis::SPECTR_STEPS;
    const model::RK4_Coeffs c = model::Make_Coeffs(h);
    m.Set_Anim_Step(h);
    // The spring's torque with gravity at the current drive factor.
    const auto a = [&S](double x, double v) {
        return -S.Inv_Freq_Sq * (x - S.Drive_Ampl * S.Drive_Factor + S.Gravity_Ratio * std::sin(x)) -
               S.Damping * v;
    };
    double x = S.Spectr_Start_Angle, v = S.Spectr_Start_Velocity;
    S.Drive_Phase = 0;
    S.Drive_Factor = 0;
    d.Angle_Samples[0] = static_cast<Single>(x);
    d.Velocity_Samples[0] = static_cast<Single>(v);
    for (int i = 1; i <= analysis::SPECTR_STEPS; ++i) {
        // The angle's rate is the velocity, the velocity's the acceleration;
        // the increments are rounded as the window's samples always were.
        model::RK4_Step_First_Order<model::RK4_Increment::Sum_Times_Step_Over_6>(
            x, v, S.Drive_Phase, c, [&a](double xx, double vv) { return std::pair{vv, a(xx, vv)}; },
            [&S](double phase) { S.Drive_Factor = std::sin(phase); });
        d.Angle_Samples[static_cast<size_t>(i)] = static_cast<Single>(x);
        d.Velocity_Samples[static_cast<size_t>(i)] = static_cast<Single>(v);
    }
    S.Angle = x;
    S.Velocity = v;
}

bool One_Sided(const Shared_State& S) { return S.Auto_Max_Angle * S.Min_Angle > 0; }

analysis::Spectr_Scales Spectr_Scales_Of(const Shared_State& S, int angle_half_height, int velocity_half_height) {
    analysis::Spectr_Scales r = analysis::Spectr_Compute_Scales(S, angle_half_height, velocity_half_height);
    if (One_Sided(S)) {
        const double swing = std::fabs(static_cast<double>(S.Auto_Max_Angle) - S.Min_Angle);
        if (swing > 0) r.Angle_Scale = static_cast<Single>(ONE_SIDED_FILL * angle_half_height / swing);
    }
    return r;
}

std::string Print_Values_Line(const Shared_State& S) {
    return "(debalance = " + S.Debalance_Text +
           (S.Friction_On != FALSE_FLAG ? ", quality " + S.Q_Text : std::string(", no friction")) +
           ", driving freq. " + S.Freq_Text + ", driving ampl. " + S.Ampl_Text + ", initial defl. " +
           S.Angle0_Text + " degr., init. ang. velocity " + S.Velocity0_Text + ")";
}

std::string Data_Params_Line(const Shared_State& S) {
    // The frequency's text stands behind its own blank, as the program
    // writes it; a text from an example set may come without one.
    const std::string freq = !S.Freq_Text.empty() && S.Freq_Text[0] == ' ' ? S.Freq_Text : " " + S.Freq_Text;
    return (S.Friction_On != FALSE_FLAG ? "Parameters:  quality factor " + S.Q_Text
                                        : std::string("Parameters:  no friction")) +
           ", debalance " + S.Debalance_Text + ", drive frequency" + freq + ", drive amplitude " +
           num::general(S.Ampl_Deg) + ", initial deflection " + S.Angle0_Text +
           " degrees,  initial angular velocity " + S.Velocity0_Text;
}

// ---- Spectr ------------------------------------------------------------------

Spirel_Spectr::Spirel_Spectr(model::Model_Module& model, const views::Program& program,
                             const views::Targets& targets)
    : Spectr_Window(model, program, targets) {
    rules_.Trace_Wraps = false;
    rules_.Busy_Roots_Per_Step = SPECTR_BUSY_ROOTS;
    rules_.Problems_Caption = "&Problems";
    rules_.Tutorial_Item = views::Spectr_Rules::Tutorial::Physics;
    rules_.Glide_Step = SPECTR_GLIDE_STEP;
}

void Spirel_Spectr::Load() {
    Spectr_Window::Load();
    if (!Caption_Nonlinear) {
        QWidget* params = Label_Velocity->parentWidget();
        constexpr int T = 15;
        Caption_Nonlinear = new plat::Label(params, " Debalance Freq.:", 8 * T, 216 * T, 110 * T, 18 * T);
        Label_Nonlinear = new plat::Label(params, "", 120 * T, 216 * T, 80 * T, 18 * T);
        Unit_Nonlinear = new plat::Label(params, " (in natural frequency) ", 8 * T, 236 * T, 190 * T, 16 * T);
        for (QWidget* w : {static_cast<QWidget*>(Caption_Nonlinear), static_cast<QWidget*>(Label_Nonlinear),
                           static_cast<QWidget*>(Unit_Nonlinear)})
            w->show();
    }
}

void Spirel_Spectr::Activate() {
    // While the window is open its graphs pause when full; the mode in force
    // before comes back when it is left.
    if (!mode_held_) {
        saved_mode_ = S.Full_Mode;
        mode_held_ = true;
    }
    S.Full_Mode = 2;
    Spectr_Window::Activate();
    const double k = S.Debalance_Freq;
    Label_Nonlinear->Set_Text((k >= 0 ? " " : "") + num::Format(k, "0.0##"));
}

void Spirel_Spectr::Leave_Motion() {
    Spectr_Window::Leave_Motion();
    if (mode_held_) {
        S.Full_Mode = static_cast<Integer>(saved_mode_);
        mode_held_ = false;
    }
}

double Spirel_Spectr::Angle_Zero() const {
    // A motion on one side is shown about its mean.
    return One_Sided(S) ? static_cast<double>(S.Angle_Cos_Coef[0]) : 0.0;
}

void Spirel_Spectr::Sample_Period(int n) {
    Sample_Steady_Period(M, *data_, n);
    // The first third of the graph previews the sampled period.
    const Single max = S.Auto_Max_Angle > 0 ? S.Auto_Max_Angle : 1.0f;
    const double scale = Angle_Half_Height() / static_cast<double>(max);
    for (int i = 5; i <= analysis::SPECTR_STEPS; i += 5)
        Pic_Ang->PSet(i / 5, scale * data_->Angle_Samples[static_cast<size_t>(i)], S.Curve_Color);
    Pic_Ang->Fore_Color = S.Curve_Color;
    Pic_Ang->Current_X = analysis::SPECTR_STEPS / 5 + 10;
    Pic_Ang->Current_Y = 0;
    Pic_Ang->Print_Inline("Computing Fourier coefficients. Wait, please ... ");
    Pic_Ang->repaint();
}

// ---- Printing -----------------------------------------------------------------

views::Print_Figures::Phase_Rules Spirel_Print_Figures::Phase_Plot_Rules() const {
    Phase_Rules r;
    // The free pendulum's separatrix is no curve of this rotor.
    r.Separatrix = false;
    return r;
}

float Spirel_Print_Figures::Potential_Energy() const {
    return static_cast<float>(model::Spirel_Potential(S.Angle, S.Drive_Ampl * S.Drive_Factor, S.Gravity_Ratio) -
                              S.Energy_Ref);
}

void Spirel_Print_Set::Load() {
    Print_Set::Load();
    Set_Caption(" Driven Torsion Pendulum -- Print Job");
}

std::string Spirel_Print_Set::Figure_Caption(int figure_type) const {
    switch (figure_type) {
        case 4: return "Fig. 4  Phase Diagram of the Torsion Pendulum";
        case 5: return "Fig. 5  Energy Transformations Time Dependence Graph";
        default: return Print_Set::Figure_Caption(figure_type);
    }
}

analysis::Motion_Request Spirel_Print_Set::Make_Motion_Request() const {
    analysis::Motion_Request r = Print_Set::Make_Motion_Request();
    r.Title = "Forced Oscillations of a Torsion Pendulum";
    r.Params = Data_Params_Line(S);
    return r;
}

}  // namespace spirel
