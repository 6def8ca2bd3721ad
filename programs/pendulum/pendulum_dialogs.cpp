// pendulum's title, Settings, Options and help texts.
#include <cmath>
#include <optional>

#include "dialogs.hpp"
#include "examples_dialog.hpp"
#include "graph_scales.hpp"
#include "help_texts.hpp"
#include "options_dialog.hpp"
#include "numbers.hpp"
#include "pendulum_help.hpp"
#include "pendulum_program.hpp"
#include "setting_row_kinds.hpp"

namespace pendulum {

// Each section maps to a target; the two extra-window sections name their window by id, and the
// built-in views leave that field empty.
views::Title_Texts Pendulum_Program::Title() const {
    views::Title_Texts t;
    t.Caption = " Free Oscillations of the Pendulum";
    t.Package = "BRENNICK";
    t.System = "Free Oscillations and Rotations of a Rigid Pendulum";
    t.System_Font_Size = 22;
    t.System_Bold = false;
    t.Sweep_Menu = false;
    t.Keep_Current_Directory = true;
    t.Thin_Lines_At_Load = true;
    t.Syst_View_Item = "Physical &System";
    t.Runs_Under_Dialogs = true;
    t.Blank_Menu_Item = false;
    using T = views::Title_Target;
    t.Sections = {
        {"Tutorial",
         "Tutorial explains the simulated physical system and illustrates its behavior in typical situations.",
         T::Extra_Window, TUTOR_WINDOW},
        {"Physical System",
         "In this section the parameters of the pendulum and its motion are shown on the screen (without any "
         "graphs).",
         T::Syst, {}},
        {"Plots of Time Dependence",
         "Here the graphs of the angle of displacement and angular velocity vs time are plotted simultaneously "
         "with the simulation of motion.",
         T::Plots, {}},
        {"Phase Trajectory",
         "Here the phase trajectory is added to the time dependent graphs of the angle and angular velocity.",
         T::Phase, {}},
        {"Energy Transformations",
         "Here the potential well and the graphs of kinetic and potential energy versus time are added to the "
         "time dependent graphs of the angle and angular velocity.",
         T::Energy, {}},
        {"Phase Portrait of the System",
         "The family of phase curves in the absence of friction is plotted alongside the time dependent graphs "
         "of the potential and kinetic energies. The curve T(E) is also shown.",
         T::Extra_Window, PORTRAIT_WINDOW},
        {"Quit the Program", "Exit the program.", T::Quit, {}},
    };
    // The View menu's extras: the portrait window again under its own caption, and the built-in
    // Spectr view.
    t.View_Extras = {{"&Phase Portrait and T(E)", "", T::Extra_Window, PORTRAIT_WINDOW},
                     {"Spectru&m of Oscillations", "", T::Spectr, {}}};
    // The menu's "&Tutorial" is the tutorial window; the help on physics is
    // the help file's page of the title's context.
    t.Tutorial_Window = TUTOR_WINDOW;
    // Help on physics opens the help page of the system's context, not a window.
    t.Physics_Help = [] { Show_Help_Context(SYST_HELP_CONTEXT); };
    return t;
}

views::Settings_Layout Pendulum_Program::Settings() const {
    using model::Msg_Icon;
    using views::Setting_Row;
    using views::Setting_Rule;
    views::Settings_Layout l;
    l.Modal = true;
    l.Info_Menu = false;
    // Q from 0.1 up: below it becomes 0.1 with the warning; beyond the
    // slide's 300 it is taken as typed (up to what the model takes).
    Setting_Row q = views::Quality_Row(900, 10, "###0.0#", Setting_Rule::Clamped);
    q.Clamp_Warns = true;
    // The box and the pending patterns allow up to ten decimals, so a finely typed Q shows in
    // full.
    q.Box_Pattern = "#0.0#########";
    q.Pending_Pattern = "#0.0#########";
    q.Help = {"Settings", Msg_Icon::None,
              "The strength of viscous friction in an oscillatory  \n"
              "system can be characterized either by the damping  \n"
              "factor gamma or by the dimensionless quality factor Q,  \n"
              "which equals the natural frequency divided by twice  \n"
              "the damping factor: Q = w0 / (2 gamma).  \n"
              "With friction the amplitude of natural oscillations  \n"
              "decays exponentially: it is reduced by the factor  \n"
              "e = 2.72 during Q/pi full oscillations, that is, the  \n"
              "larger Q, the weaker the damping.\n"};
    Setting_Row angle = views::Deflection_Angle_Row("  Deflection Angle:", "   (in degrees)", "##0.0###");
    // Up to eight decimals in the box, against three in the row's own pattern.
    angle.Box_Pattern = "##0.0#######";
    angle.Help = {"Context Help", Msg_Icon::Information,
                  "Initial deflection you are going to input  \nmust be expressed in degrees of angle and  \n"
                  "lie somewhere in the interval (-180, 180). "};
    Setting_Row vel =
        views::Initial_Velocity_Row("  Angular Velocity:", "  (natural frequency units) ", "##0.0##");
    vel.Slide_Stays_Beyond = true;
    vel.Box_Pattern = "0.0#######";
    vel.Help = {"Context Help", Msg_Icon::Information,
                "Initial angular velocity you are going    \nto input must be expressed in the units   \n"
                "of the frequency of natural oscillations. "};
    l.Rows = {q, angle, vel};
    // The check is bound through a pointer to Shared_State::Friction_On, so the layout names the
    // flag itself rather than a copy of its value.
    l.Checks = {{&Shared_State::Friction_On, 0, 300, " Viscous Friction",
                 {"Settings", Msg_Icon::Information,
                  "Click the check-box marked Viscous Friction to choose\nbetween the idealized case of full "
                  "absence of friction\nand the case of viscous friction."},
                 true}};
    l.Quality_Caption = "  Quality Factor: ";
    l.No_Friction_Caption = "  No friction ";
    l.No_Friction_Box = "   ---   ";
    l.Properties_Height = 1800;
    l.Initial_Height = 2100;
    l.General_Help = {"Settings", Msg_Icon::None,
                      "With this control panel you can change properties of the system (viscous friction and "
                      "its quality factor Q) and the initial conditions of the motion (the deflection angle and "
                      "the angular velocity).\n\nType the values into the boxes, or set them with the scroll "
                      "bars by the mouse or the arrow keys; Tab and Shift+Tab move between the controls, Enter "
                      "moves to OK.\n\nOK commits the new values and the motion starts again from them; "
                      "Cancel restores the old values."};
    return l;
}

namespace {

// The custom maximal velocity is admitted above 0.2 natural units. The
// background and the line width act at once and stay; Cancel takes back only
// the choice of scales.
class Pendulum_Options final : public views::Options_Dialog {
public:
    using Options_Dialog::Options_Dialog;

    // Dark_Back and Thin_Lines are saved before the base cancel and written back after it, so
    // whatever the base restores, these two keep their current state; everything else the base
    // takes back stays taken back.
    void Cancel_Click() override {
        const Flag dark = S.Dark_Back, thin = S.Thin_Lines;
        Options_Dialog::Cancel_Click();
        S.Dark_Back = dark;
        S.Thin_Lines = thin;
    }
    void Options_Show_Help() override { plat::Msg_Box(OPTIONS_HELP, "Options", model::Msg_Icon::None); }

    static constexpr const char* OPTIONS_HELP =
        "With this control panel you can change conditions under which the motion and the plots are shown "
        "on the screen.\n\n"
        "After all space for the plots is used, the program can go on drawing new plots over the old ones, "
        "erase the old plots and go on, or pause and wait for your command.\n\n"
        "The background of the pictures can be dark or white, and the plot lines thin or thick; these "
        "choices take effect at once.\n\n"
        "The scales of the plots can be chosen automatically by the program, or defined by you (custom "
        "scales): the maximal deflection angle in degrees (up to 180) and the maximal angular velocity in "
        "units of the natural frequency (up to 10). OK confirms the scales; Cancel returns to the scales "
        "chosen before.";

protected:
    // The caption is set after the base load, so it is the last one set in Load.
    void Load() override {
        Options_Dialog::Load();
        Set_Caption(" Options");
    }
    // The smallest angle itself is refused and becomes the limit; 180 is
    // admitted.
    bool Angle_In_Range(double x) const override {
        return x > analysis::MIN_CUSTOM_ANGLE && x <= analysis::MAX_CUSTOM_ANGLE;
    }
    // The lower bound 0.2 is written here, the upper one comes from analysis; 0.2 itself is
    // refused, the maximum admitted.
    bool Velocity_In_Range(double x) const override { return x > 0.2 && x <= analysis::MAX_CUSTOM_VELOCITY; }
    bool Max_Velocity_Lost_Focus() override {
        // The base decides whether the text is taken; this override only moves the slide and
        // returns the base's answer unchanged.
        const bool taken = Options_Dialog::Max_Velocity_Lost_Focus();
        // The top of the admitted range puts the slide at its end, as any
        // admitted value puts it at its own place.
        const std::optional<double> v = num::read_locale(edited_velocity_);
        // Reads edited_velocity_ again on its own and tests exact equality, whatever the base
        // decided; only a value read as exactly the maximum moves the slide.
        if (v && *v == analysis::MAX_CUSTOM_VELOCITY) Max_Vel_Scroll->Set_Value(analysis::VEL_SLIDE_MAX);
        return taken;
    }
};

}  // namespace

// The warning texts quote 180 degrees and 0.2 - 10 units as plain strings, not derived from the
// analysis limits, so changing those limits leaves the texts as they are.
views::Options_Rules Pendulum_Program::Options() const {
    views::Options_Rules r;
    r.Phase_Boxes = false;
    r.Angle_Slide_Min = 10;
    r.Velocity_Range_Text =
        "Admissible values of maximal angular velocity \nlie in the interval (0.2 - 10) units of natural frequency.";
    r.Angle_Over_Text = "Maximal deflection can't exceed 180 degrees";
    r.Velocity_Over_Text = "Maximal velocity shouldn't exceed 10 units\nof the frequency of natural small oscillations";
    r.Over_Title = "WARNING !";
    return r;
}

// A new dialog on each call, built over the given model with this program's rules.
std::unique_ptr<views::Options_Dialog> Pendulum_Program::Make_Options(model::Model_Module& model) const {
    return std::make_unique<Pendulum_Options>(model, Options());
}

std::unique_ptr<views::Help_Texts> Pendulum_Program::Make_Help_Texts() const { return Make_Pendulum_Help_Texts(); }

// No examples dialog: null is returned whatever the model.
std::unique_ptr<views::Examples_Dialog> Pendulum_Program::Make_Examples(model::Model_Module& /*model*/) const {
    return nullptr;
}

std::vector<views::Extra_Window> Pendulum_Program::Make_Extra_Windows(model::Model_Module& model,
                                                                      const views::Targets& targets) const {
    // Portrait first, then tutor; the result holds zero, one or two windows, depending on which of
    // them have a form.
    std::vector<views::Extra_Window> windows;
    // A window not yet built has no form and no way to it.
    views::Extra_Window portrait = Make_Portrait(model, targets);
    if (portrait.Form) windows.push_back(std::move(portrait));
    views::Extra_Window tutor = Make_Tutor(model, targets);
    if (tutor.Form) windows.push_back(std::move(tutor));
    return windows;
}

}  // namespace pendulum
