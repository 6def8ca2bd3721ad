#include "latvane_model.hpp"

namespace model {

const Program_Config& Latvane_Config() {
    static const Program_Config config = [] {
        Program_Config c;
        c.Name = "latvane";
        c.Steps_Per_Period = 100;
        c.Step_Density_Default = 64;
        // A motion resting at its equilibrium still gets a scale a quarter
        // of a degree wide.
        c.Scale_Floor_Parts = 720;
        Set_Fine_Print(c);
        // The FFT takes 20 steps a sample.
        c.FFT_Substeps = 20;
        return c;
    }();
    return config;
}

double Latvane_Equilibrium(double inv_freq_sq, double ampl, double angle0) {
    // Without a pivot motion h is unbounded: no equilibrium off the vertical.
    if (ampl == 0) return 0;
    const double h = 2 * inv_freq_sq / (ampl * ampl);
    if (!(h < 1)) return 0;
    const double e = std::atan(std::sqrt(1 - h * h) / h);
    return angle0 < 0 ? -e : e;
}

void Latvane_Model::Init_Defaults() {
    Model_Roles::Init_Defaults();
    // The pendulum starts with a small push, so the first run is not at rest.
    S.Velocity0_Text = " " + num::Format(-0.075, "##0.0#");
    Apply_Settings();
    S.Time_Scale = 8;
}

bool Latvane_Model::Apply_Settings() {
    // The pivot's amplitude is a length ratio: never negative, and read
    // before anything changes so a bad text leaves the model as it was.
    const std::optional<double> ampl = num::read_locale(S.Ampl_Text);
    if (!ampl || *ampl < 0 || *ampl > MAX_AMPL_DEG) return false;
    if (!Model_Roles::Apply_Settings()) return false;
    S.Drive_Ampl = *ampl / 100;
    S.Equil_Angle = Latvane_Equilibrium(S.Inv_Freq_Sq, S.Drive_Ampl, S.Angle0);
    return true;
}

Lab_Energies Lab_Frame_Energies(double angle, double velocity, double drive_freq, double ampl, double tau) {
    const auto s = static_cast<float>(std::sin(angle));
    const auto c = static_cast<float>(std::cos(angle));
    const double vx = velocity * s;
    const double vy = velocity * c + ampl * std::cos(tau);
    Lab_Energies e;
    e.Kinetic = static_cast<float>(drive_freq * drive_freq * (vx * vx + vy * vy));
    e.Potential = static_cast<float>(2 * (1 - c));
    e.Full = e.Kinetic + e.Potential;
    return e;
}

Single Latvane_Model::Scale_Energy(double x, double v, double tau) const {
    return Lab_Frame_Energies(x, v, S.Drive_Freq, S.Drive_Ampl, tau).Full;
}

std::string Latvane_Model::About_Text() const {
    return "LATVANE  -  Pendulum with a Horizontally Oscillating Axis\n"
           "Nonlinear Oscillations teaching package\n\n"
           "This program lets you simulate and investigate the motion of a damped planar pendulum whose "
           "axis is forced to oscillate horizontally.";
}

template class Model_Roles<Latvane_Model>;

}  // namespace model
