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

float Drive_Print_Scale(double ampl, int32_t half_height) {
    double k = 1;
    if (ampl >= 0.5) k = 0.5;
    if (ampl >= 1) k = 0.25;
    if (ampl >= 2) k = 0.125;
    if (ampl >= 4) k = 0.0625;
    return static_cast<float>(k * ampl * half_height);
}

// ---- Spectr ------------------------------------------------------------------

Lenvar_Spectr::Lenvar_Spectr(model::Model_Module& model, const views::Program& program,
                             const views::Targets& targets)
    : Spectr_Window(model, program, targets) {
    rules_.Fine_Steps = 64;
    rules_.Ticks_Per_Timer = 2;
    rules_.Whole_Graph_Period = 12;
    rules_.Analyse_Always = true;
    rules_.Harmonic_Ratios = true;
    rules_.Glide_Step = SPECTR_GLIDE_STEP;
}

void Lenvar_Spectr::Load() {
    Spectr_Window::Load();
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
    Label_Angle->Set_Text(" " + num::Format(static_cast<double>(S.Spectr_Start_Angle) * 180 / S.Pi, "##0.0#"));
    Label_Velocity->Set_Text(" " + num::Format(static_cast<double>(S.Spectr_Start_Velocity) * S.Drive_Freq, "#0.0##"));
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

// ---- The program's windows -------------------------------------------------------

std::unique_ptr<views::Spectr_Window> Lenvar_Program::Make_Spectr(model::Model_Module& model,
                                                                  const views::Targets& targets) const {
    return std::make_unique<Lenvar_Spectr>(model, *this, targets);
}

std::unique_ptr<views::FFT_Window> Lenvar_Program::Make_FFT(model::Model_Module& model,
                                                            const views::Targets& targets) const {
    return std::make_unique<Lenvar_FFT>(model, *this, targets);
}

}  // namespace lenvar
