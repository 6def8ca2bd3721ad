#include "quadrel_model.hpp"

namespace model {

const Program_Config& Quadrel_Config() {
    static const Program_Config config = [] {
        Program_Config c;
        c.Name = "quadrel";
        c.Steps_Per_Period = 400;
        c.Step_Density_Max = 1024;
        // A motion at rest still gets a scale a quarter of a degree wide.
        c.Scale_Floor_Parts = 720;
        Set_Fine_Print(c);
        // An even count of samples per period: the square wave switches at
        // the half.
        c.Print_Even_Samples = true;
        // The FFT: fewer steps per sample over a wider graph.
        c.FFT_Substeps = 40;
        c.FFT_Width = 768;
        return c;
    }();
    return config;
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
    End_Keeping_Work(Ui);
}

template class Model_Roles<Quadrel_Model>;

}  // namespace model
