#include "quadrel_model.hpp"

namespace model {

const Program_Config& Quadrel_Config() {
    static const Program_Config config = [] {
        Program_Config c;
        c.Name = "quadrel";
        c.Steps_Per_Period = 400;
        c.Step_Density_Max = 1024;
        return c;
    }();
    return config;
}

namespace {
// The held torque: the phase advances, the sign stays.
constexpr auto hold_sign = [](double) {};
}  // namespace

bool Quadrel_Model::Apply_Settings() {
    if (!Torvik_Roles::Apply_Settings()) return false;
    Start_Drive();
    return true;
}

void Quadrel_Model::Step_RK4(double& angle, double& velocity) {
    double x = angle, v = velocity, p = S.Skip_Phase;
    RK4_Step(
        x, v, p, Skip_Coeffs(), [this](double xx, double vv) { return Pendulum_Accel_Skip(xx, vv); }, hold_sign);
    angle = x;
    velocity = v;
    S.Skip_Phase = p;
}

void Quadrel_Model::View_Step() {
    double x = S.Angle, v = S.Velocity, p = S.Drive_Phase;
    RK4_Step(
        x, v, p, Anim_Coeffs(), [this](double xx, double vv) { return Pendulum_Accel(xx, vv); }, hold_sign);
    S.Angle = x;
    S.Velocity = v;
    S.Drive_Phase = p;
}

void Quadrel_Model::Step_Anim_Block() {
    for (int i = 0; i < S.Anim_Block_Steps; ++i) View_Step();
}

void Quadrel_Model::Step_Period() {
    S.Skip_Phase = 0;
    double x = S.Angle, v = S.Velocity;
    Single osc = S.Osc_Count;
    Long right = S.Rev_Right, left = S.Rev_Left;
    const double pi = S.Pi, two_pi = S.Two_Pi;
    // The half period by whole steps: the switch never moves by a step with
    // the rounding of an accumulated phase.
    const int half = num::nint(S.Steps_Per_Period / 2.0);
    for (const double sign : {1.0, -1.0}) {
        S.Drive_Factor = sign;
        for (int i = 0; i < half; ++i) {
            const int s = sign_of(v);
            Step_RK4(x, v);
            // A step that starts or ends at rest counts as a reversal.
            if (sign_of(v) * s <= 0) osc += 0.5f;
            if (x >= pi) {
                x -= two_pi;
                ++right;
            }
            if (x < -pi) {
                x += two_pi;
                ++left;
            }
        }
    }
    S.Angle = x;
    S.Velocity = v;
    S.Osc_Count = osc;
    S.Rev_Right = right;
    S.Rev_Left = left;
    S.Period_Count = S.Period_Count >= RING_SIZE - 1 ? 0 : static_cast<Integer>(S.Period_Count + 1);
    S.Ring_Angle[static_cast<size_t>(S.Period_Count)] = static_cast<Single>(S.Angle);
    S.Ring_Velocity[static_cast<size_t>(S.Period_Count)] = static_cast<Single>(S.Velocity);
}

void Quadrel_Model::Auto_Scale(const Integer& n) {
    S.Skip_Phase = 0;
    S.Drive_Factor = 0;
    // A motion at rest still gets a scale a quarter of a degree wide.
    const Single floor_value = static_cast<Single>(S.Pi / 720);
    Single a = floor_value, b = floor_value, e = 0;
    S.Angle_Label_Deg = 0;
    double x = S.Saved_Angle, v = S.Saved_Velocity;
    const int half = num::nint(S.Steps_Per_Period / 2.0);
    for (Long period = 0; period < n; ++period) {
        for (const double sign : {1.0, -1.0}) {
            S.Drive_Factor = sign;
            for (int i = 0; i < half; ++i) {
                Step_RK4(x, v);
                if (x >= S.Pi) {
                    x -= S.Two_Pi;
                    S.Angle_Label_Deg = 180;
                } else if (x < -S.Pi) {
                    x += S.Two_Pi;
                    S.Angle_Label_Deg = 180;
                }
                if (std::fabs(x) > a) a = static_cast<Single>(std::fabs(x));
                if (std::fabs(v) > b) b = static_cast<Single>(std::fabs(v));
                const double wv = S.Drive_Freq * v;
                const Single energy = static_cast<Single>(wv * wv + 2 * (1 - std::cos(x)));
                if (energy > e) e = energy;
            }
        }
    }
    S.Auto_Max_Angle = a;
    S.Auto_Max_Velocity = b;
    S.Max_Energy = 1.05f * e;
    S.Max_Energy_Raw = e;
    if (S.Angle_Label_Deg == 0) S.Angle_Label_Deg = num::cint(static_cast<double>(a) * 180 / S.Pi);
}

void Quadrel_Model::Set_Colors() {
    Torvik_Roles::Set_Colors();
    if (S.Dark_Back == TRUE_FLAG) S.Time_Label_Color = rgb(160, 160, 160);
}

std::string Quadrel_Model::About_Text() const {
    return "QUADREL  -  Oscillations of a Pendulum under a Square-Wave Torque\n"
           "Nonlinear Oscillations teaching package\n\n"
           "This program lets you simulate and investigate forced oscillations of a damped planar "
           "pendulum under a square-wave external torque.";
}

void Quadrel_Model::Quit_Program() {
    if (!Ui) return;
    // Asked before anything closes, so Cancel leaves every window, and an
    // edited custom example set, as it was.
    if (Ui->Message_Box("Do you really mean to exit?", "Exit", Msg_Icon::Question, Msg_Buttons::OK_Cancel) !=
        Msg_Answer::OK)
        return;
    Ui->Unload_Examples();
    Ui->End_Program();
}

template class Torvik_Roles<Quadrel_Model>;

}  // namespace model
