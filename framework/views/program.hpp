// What a program brings to the framework: its model module and its own
// versions of the window procedures that differ in it. One executable runs
// one program; the framework's windows always call the running program's
// versions through this interface.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form.hpp"
#include "graph_scales.hpp"
#include "live_view_rules.hpp"
#include "model_module.hpp"
#include "param_rows.hpp"
#include "pendulum_picture.hpp"
#include "settings_rows.hpp"
#include "title_pendulum.hpp"

namespace analysis {
class Sweep_Rules;
}

namespace views {

class Print_Set;
class Spectr_Window;
class FFT_Window;
class Sweep_Window;
class Syst_View;
class Plots_View;
class Phase_View;
class Energy_View;
class Options_Dialog;
class Settings_Dialog;
class Examples_Dialog;
class Help_Texts;
struct Targets;

// Menu items a program may leave out (Title and Phase).
struct Program_Menus {
    bool Tutorial = true;      // the "&Tutorial" item of the menu bar
    bool Physics_Help = true;  // "&Help on Physics" in the "&Help" menu
    bool Integr_Step = true;   // Phase: "Increase integr. step" and "Decrease integr. step" in "&Back"
    const char* Phase_Print = "&Print";  // Phase: the print item of "&File"
    // Phase: the captions of the two items of "&Back" that change the step
    // density, and whether the decrease stands first.
    const char* Phase_Increase_Step = "Increase integr. step";
    const char* Phase_Decrease_Step = "Decrease integr. step";
    bool Phase_Decrease_First = false;
    // Phase: "Driving amplitude" of "Parameter &Variation ..." is shown (it
    // has no action either way).
    bool Phase_Amplitude_Item = true;
    // Syst, Plots and Energy: "&Tutorial" and "&Help on Physics", which open
    // the physics document (a program without one has neither).
    bool View_Physics = true;
    // "&Help on Physics" of the live views and the harmonics window does
    // what F1 does there (it sent the key, for the program's help file)
    // instead of opening the physics document.
    bool Physics_Help_Is_F1 = false;
};

// Where a section button of the title window leads.
enum class Title_Target { Demo_Examples, Syst, Plots, Phase, Energy, Sweep, Extra_Window, Quit, Spectr };

// One section of the title window: its label, the info text shown while it
// has the focus, and where its button leads (Extra names the added window of
// an Extra_Window section).
struct Title_Section {
    std::string Label;
    std::string Info;
    Title_Target Target = Title_Target::Quit;
    std::string Extra;
};

// The driven pendulum's six sections; a program changes the texts or the list.
std::vector<Title_Section> Driven_Title_Sections();

// The texts of the title window.
struct Title_Texts {
    std::string Caption = " Forced Oscillations of the Pendulum";  // the window's caption
    std::string Package = "VELTRANE";  // the package's title line
    std::string System;                // the line naming the simulated system
    double System_Font_Size = 18.75;   // that line's font, points
    bool System_Bold = true;
    std::vector<Title_Section> Sections = Driven_Title_Sections();  // one button each, the last quits
    // The menu bar's "&Demo Examples" (the demo examples over Phase) in
    // place of "&Tutorial".
    bool Demo_Examples_Menu = false;
    // The window of the program's own (a name of Targets::Extra) that the
    // menu bar's "&Tutorial" shows, as its section's button does; empty:
    // "&Tutorial" opens the physics box.
    std::string Tutorial_Window{};
    // What "&Help on Physics" and F1 show over the title where the program
    // has help of its own for it; empty: the physics box.
    std::function<void()> Physics_Help{};
    // "&Nonlinear Resonance" in the "&View" menu when the program has a sweep.
    bool Sweep_Menu = true;
    // Items the "&View" menu adds after the four views (a program's own
    // windows, its spectrum): the caption and where it leads.
    std::vector<Title_Section> View_Extras{};
    // The load leaves the current directory as it is instead of making the
    // program's folder current.
    bool Keep_Current_Directory = false;
    // The load makes the plot lines thin after the defaults (a model whose
    // defaults leave them thick).
    bool Thin_Lines_At_Load = false;
    // The "&View" menu's item of the physical system.
    std::string Syst_View_Item = "&Physical System";
    // The decorative pendulum goes on swinging whatever window is active
    // over the shown title ("&Settings", "&Options" of its menu bar too);
    // only leaving the title stops it. Else every other window stops it
    // until the title is active again.
    bool Runs_Under_Dialogs = false;
    // The menu bar holds an item without a caption or an action before
    // "&Quit".
    bool Blank_Menu_Item = true;
};

// The title of the parametrically excited pendulums (a shaken pivot, a
// modulated length): their six sections, the demo examples in the menu bar,
// no sweep item (the sweep opens from Phase) and no item without a caption.
Title_Texts Parametric_Title_Texts(const std::string& caption, const std::string& system);

// The files and texts of the Examples dialog.
struct Example_Texts {
    std::string File_Stem = "torvik";  // the three sets are <stem>1.dat .. <stem>3.dat
    std::string Title_Text = "Choose one of the listed examples and click OK button";
    int Comment_Font_Size = 13;  // 0 keeps the form's
};

// How the Options dialog checks the custom maxima.
struct Options_Rules {
    // The limits themselves are refused too (accepted only strictly inside).
    bool Strict_Ranges = false;
    // With automatic scales, maxima above 4 natural units put the velocity
    // slide at its end (and the box shows that end).
    bool Auto_Velocity_Slide_Max = false;
    // The velocity's limits alone are refused too (the angle's are admitted).
    bool Strict_Velocity_Range = false;
    // The "Extended Angle" box: ticked, the graphs wrap the angle beyond
    // +-2 pi (Wrap_Limit) instead of +-pi; it acts at once.
    bool Extended_Angle_Box = false;
    // The check boxes and the scale choice (and the extended angle, kept in
    // Extended_Angle) change only the dialog's copies: OK commits them all
    // at once, Cancel drops them. What to do when a plot is full still acts
    // at once.
    bool Pending_Copies = false;
    // The custom maximum angle may exceed 180 degrees, up to the full turn
    // the extended graphs show; a value outside 0.5 .. 360 becomes the
    // nearer limit without a message.
    bool Wide_Custom_Angle = false;
    // The texts of the refusals where a program words them otherwise (null:
    // the framework's).
    const char* Velocity_Range_Text = nullptr;
    const char* Angle_Over_Text = nullptr;     // OK: a custom angle beyond 180
    const char* Velocity_Over_Text = nullptr;  // OK: a custom velocity beyond 10
    const char* Over_Title = nullptr;          // the title of those two
    // The separatrix and Poincare boxes (a program without Poincare points
    // has none).
    bool Phase_Boxes = true;
    // The start of the angle slide, in tenths of a degree (its end is 180
    // degrees).
    int Angle_Slide_Min = analysis::ANGLE_SLIDE_MIN;
    // "&Quit" of the menu bar ends the program (else it has no action).
    bool Quit_Menu_Ends = true;
};

// The rules of the parametric programs' Options (the shaken pivot's and the
// modulated length's): pending copies committed by OK, the extended angle,
// a custom angle beyond 180 degrees, the velocity slide at its end only for
// large automatic maxima, and the velocity's limits refused.
Options_Rules Parametric_Options_Rules();

// The period detection of the Phase view.
struct Detection_Rules {
    bool On = true;              // off: no settled state and no period is ever announced
    int No_Spectrum_Period = 0;  // a period found in the back history that opens no harmonics (0: none)
};

// A window that a program adds to the framework's: its name (the key of
// Targets::Extra), the window, and how it stops when settings change.
struct Extra_Window {
    std::string Name;
    std::unique_ptr<plat::Form> Form;
    std::function<void()> Pause;
};

class Program {
public:
    virtual ~Program() = default;
    virtual std::string Name() const = 0;
    virtual std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const = 0;
    virtual Title_Texts Title() const = 0;
    virtual std::unique_ptr<Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const {
        return std::make_unique<Title_Pendulum>(model);
    }
    // A window's dial parameters as the program draws them (its held torque
    // mark, sizes that differ in one window).
    virtual Dial_Params Dial(const Dial_Params& params) const { return params; }
    // The pendulum picture of one window (the window's dial parameters
    // given): the framework's picture with the program's Dial of them. A
    // program with another picture overrides this.
    virtual std::unique_ptr<Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                    std::function<void()> copy,
                                                                    const Dial_Params& params) const {
        return std::make_unique<Pendulum_Picture>(state, hidden, std::move(copy), Dial(params));
    }
    // The numbers and switches of the live views.
    virtual Live_View_Rules Live_Views() const { return {}; }
    // The rows of a live view's parameter panel (the driven pendulum's five).
    virtual std::vector<Param_Row> Param_Rows(Param_Panel panel) const { return Driven_Param_Rows(panel); }
    // The print window, whose figures, page and data rows a program may
    // change (torvik's window by default).
    virtual std::unique_ptr<Print_Set> Make_Print_Set(model::Model_Module& model, const Targets& targets) const;
    // What the program changes in the resonance sweep (torvik's rules by default).
    virtual std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const;
    // The windows: the framework's by default. A factory that returns
    // nullptr means the program has no such window (Sweep, Spectr, FFT,
    // Examples): the menus then leave its items out.
    // The analysis windows, whose drive and counting a program may change.
    virtual std::unique_ptr<Spectr_Window> Make_Spectr(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<FFT_Window> Make_FFT(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<Sweep_Window> Make_Sweep(model::Model_Module& model, const Targets& targets) const;
    // The live views (the framework's by default; they count and draw the
    // drive by the model's drive kind).
    virtual std::unique_ptr<Syst_View> Make_Syst(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<Plots_View> Make_Plots(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<Phase_View> Make_Phase(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<Energy_View> Make_Energy(model::Model_Module& model, const Targets& targets) const;
    // A harmonics window of the program's own making, when Make_Spectr gives
    // none: the menus' Spectr target shows it and it pauses with the views.
    virtual Extra_Window Make_Own_Spectr(model::Model_Module& /*model*/, const Targets& /*targets*/) const {
        return {};
    }
    // Windows the program adds; Program_Windows shows them through
    // Targets::Extra and pauses them with the views.
    virtual std::vector<Extra_Window> Make_Extra_Windows(model::Model_Module& /*model*/,
                                                         const Targets& /*targets*/) const {
        return {};
    }
    virtual Program_Menus Menus() const { return {}; }
    virtual Detection_Rules Detection() const { return {}; }
    // The dialogs: built from the data below unless a program changes more.
    virtual std::unique_ptr<Options_Dialog> Make_Options(model::Model_Module& model) const;
    virtual std::unique_ptr<Examples_Dialog> Make_Examples(model::Model_Module& model) const;
    virtual Options_Rules Options() const { return {}; }
    // The rows of the Settings dialog.
    virtual Settings_Layout Settings() const { return Driven_Settings(); }
    // The Settings dialog built from those rows; a program with a panel of
    // its own returns its own dialog.
    virtual std::unique_ptr<Settings_Dialog> Make_Settings(model::Model_Module& model) const;
    virtual Example_Texts Examples() const { return {}; }
    // The texts of the help boxes (torvik's by default).
    virtual std::unique_ptr<Help_Texts> Make_Help_Texts() const;
    // The manual that the physics help offers to open, beside the program.
    virtual std::string Physics_Document() const { return "Pendulum.pdf"; }
};

// The running program and its model (set once by Run_Program, or by tests).
const Program& Current_Program();
void Set_Current_Program(const Program* program);

}  // namespace views
