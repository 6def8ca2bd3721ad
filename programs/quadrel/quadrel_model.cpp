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

bool Quadrel_Model::Apply_Settings() {
    if (!Model_Roles::Apply_Settings()) return false;
    Start_Drive();
    return true;
}

void Quadrel_Model::Step_Anim_Block() {
    for (int i = 0; i < S.Anim_Block_Steps; ++i) View_Step();
}

void Quadrel_Model::Step_Period() {
    S.Skip_Phase = 0;
    Skip_Run r = Begin_Skip();
    // The half period by whole steps: the switch never moves by a step with
    // the rounding of an accumulated phase.
    const int half = num::nint(S.Steps_Per_Period / 2.0);
    for (const double sign : {1.0, -1.0}) {
        S.Drive_Factor = sign;
        Skip_Steps(r, half);
    }
    End_Skip(r);
}

void Quadrel_Model::Auto_Scale(const Integer& n) {
    // A motion at rest still gets a scale a quarter of a degree wide.
    Scale_Run r = Begin_Scale(static_cast<Single>(S.Pi / 720));
    const int half = num::nint(S.Steps_Per_Period / 2.0);
    for (Long period = 0; period < n; ++period) {
        for (const double sign : {1.0, -1.0}) {
            S.Drive_Factor = sign;
            Scale_Steps(r, half);
        }
    }
    End_Scale(r);
}

void Quadrel_Model::Set_Colors() {
    Model_Roles::Set_Colors();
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

template class Model_Roles<Quadrel_Model>;

}  // namespace model
