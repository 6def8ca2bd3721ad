#include "parametric_defaults.hpp"

#include "numbers.hpp"

namespace model {

Program_Config Parametric_Config(const char* name) {
    Program_Config c;
    c.Name = name;
    c.Back_Depth = 32;
    c.Step_Density_Default = 64;
    // A motion at rest still gets a scale a quarter of a degree wide.
    c.Scale_Floor_Parts = 720;
    c.Gravity_Switch = true;
    c.Dark_Green_Drive = true;
    return c;
}

void Set_Parametric_Default_Texts(Shared_State& S, double freq) {
    S.Freq_Text = " " + num::Format(freq, "0.0");
    S.Ampl_Text = " " + num::Format(15, "##0.0#");
    S.Q_Text = " " + num::Format(18.1, "##0.0#");
    S.Angle0_Text = " " + num::Format(20, "##0.0#");
    S.Velocity0_Text = " " + num::Format(0, "##0.0#");
    S.History_On = FALSE_FLAG;
}

std::string Parametric_About_Text(const std::string& excitation) {
    return "Brennick, version 3.0\n"
           "Nonlinear Oscillations teaching package\n"
           "written by Renquist\n"
           "of Marwickton in 2004. \n\n"
           "This program simulates\n"
           "the motion of a rigid pendulum excited\n" +
           excitation;
}

void Quit_After_Question(Ui_Services* ui, const std::string& question) {
    if (!ui) return;
    // Asked before anything is offered or closed, so Cancel leaves every
    // window, and an edited example set, as it was.
    if (ui->Message_Box(question, "Exit", Msg_Icon::Information, Msg_Buttons::OK_Cancel) != Msg_Answer::OK) return;
    End_Keeping_Work(ui);
}

}  // namespace model
