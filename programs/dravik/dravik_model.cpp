#include "dravik_model.hpp"

#include "parametric_defaults.hpp"

namespace model {

const Program_Config& Dravik_Config() {
    static const Program_Config config = [] {
        Program_Config c = Parametric_Config("dravik");
        c.Steps_Per_Period = 40;
        c.Skip_Default = 60;
        // The pivot may shake faster than Settings' slide reaches: up to 50
        // times the natural frequency.
        c.Max_Freq = 50;
        Set_Fine_Print(c);
        // The FFT takes 20 steps a sample.
        c.FFT_Substeps = 20;
        return c;
    }();
    return config;
}

Vertical_Energies Vertical_Pivot_Energies(double x, double v, double drive_freq, double ampl, double tau) {
    const double vx = v * std::cos(x);
    const double vy = v * std::sin(x) + ampl * std::sin(tau);
    return {drive_freq * drive_freq * (vx * vx + vy * vy),
            2 * (1 + std::fabs(ampl) - std::cos(x) - ampl * std::cos(tau))};
}

Single Dravik_Model::Scale_Energy(double x, double v, double tau) const {
    const Vertical_Energies e = Vertical_Pivot_Energies(x, v, S.Drive_Freq, S.Drive_Ampl, tau);
    return static_cast<Single>(std::fabs(e.Kinetic + e.Potential));
}

void Dravik_Model::Init_Defaults() {
    S.Gravity_On = TRUE_FLAG;
    S.Axis_Up = FALSE_FLAG;
    S.Inverted_Dial = FALSE_FLAG;
    S.Extended_Angle = FALSE_FLAG;
    S.Angle_Zero = 0;
    Model_Roles::Init_Defaults();
    Set_Parametric_Default_Texts(S, 2);
    Apply_Settings();
    S.Time_Scale = 8;
}

bool Dravik_Model::Apply_Settings() {
    // The pivot's amplitude is a length ratio, read before anything changes.
    const std::optional<double> ampl = num::read_locale(S.Ampl_Text);
    if (!ampl || *ampl < 0 || *ampl > MAX_AMPL_DEG) return false;
    // The start goes into the frame of the dial the views show (Frame).
    S.Angle_Zero = S.Inverted_Dial != FALSE_FLAG ? S.Pi : 0;
    if (!Model_Roles::Apply_Settings()) return false;
    Write_Start_As_Placed();
    S.Drive_Ampl = (S.Axis_Up != FALSE_FLAG ? -1 : 1) * *ampl / 100;
    S.Periodic_No_Rev = TRUE_FLAG;
    S.Restored_Periods = 0;
    return true;
}

void Dravik_Model::Write_Start_As_Placed() {
    if (S.Angle0 == 0 || Start_Angle(S.Angle0) != 0) return;
    S.Angle0 = 0;
    S.Angle0_Text = num::Format(0.0, "##0.0");
}

void Dravik_Model::Frame_Changed() {
    Model_Roles::Frame_Changed();
    Write_Start_As_Placed();
}

void Dravik_Model::Step_Period() {
    Model_Roles::Step_Period();
    ++S.Restored_Periods;
}

void Dravik_Model::Auto_Scale(const Integer& n) {
    Model_Roles::Auto_Scale(n);
    S.Max_Energy = S.Max_Energy_Raw;
    S.Angle_Label_Deg = num::nint64(static_cast<double>(S.Auto_Max_Angle) * 180 / S.Pi);
}

void Dravik_Model::Restore_Checkpoint() {
    // The period count goes on: a restored run keeps counting its periods,
    // and its time with them.
    const Long periods = S.Period_Count;
    const LongLong elapsed = S.Elapsed_Periods;
    Model_Roles::Restore_Checkpoint();
    S.Period_Count = periods;
    S.Elapsed_Periods = elapsed;
    S.Drive_Phase = 2 * S.Pi * periods;
    S.Restored_Periods = 0;
}

std::string Dravik_Model::About_Text() const {
    return Parametric_About_Text("by forced vertical oscillations of the pivot.");
}

void Dravik_Model::Quit_Program() {
    Quit_After_Question(Ui, "You were investigating the motion of a rigid pendulum \n"
                            "excited by forced vertical oscillations of the pivot. ");
}

template class Model_Roles<Dravik_Model>;

}  // namespace model
