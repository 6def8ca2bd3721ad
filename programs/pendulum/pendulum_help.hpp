// pendulum's help boxes. Each shows one fixed text; the context explanations
// (title "Context Explanation") have a Help button that shows the box of
// their help context over them while they stay open. The old help file is
// absent: a help context shows the program's own box for it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "help_texts.hpp"

class QMenu;
namespace plat {
class Form;
}

namespace pendulum {

// The texts that the framework's windows show through Help_Texts.
std::unique_ptr<views::Help_Texts> Make_Pendulum_Help_Texts();

// Instructions (OK only).
void Help_General();
void Help_Screen_Config();
void Help_Controls();
void Help_Properties();
void Help_Options();
void Help_Printing();
void Help_Spectr_Controls();
void Help_Tutor_Controls();
void Help_Portrait_Controls();
// Context explanations (OK and Help), with their help contexts.
void Help_Syst_Explain();     // 1
void Help_Plots_Free();       // 2
void Help_Plots_Friction();   // 3
void Help_Phase_Explain();    // 4
void Help_Energy_Free();      // 2
void Help_Energy_Friction();  // 6
void Help_Portrait_Explain(); // 7
void Help_Spectr_Explain();   // 8

// The help context of the problems ("Proble&ms").
inline constexpr int PROBLEMS_HELP_CONTEXT = 10;

// The help of a context of "Pendulum.hlp" (F1, "Proble&ms", the Help
// buttons): the program's box for it, else a message that the help file is
// not available.
void Show_Help_Context(int context);
// The text of that box, empty for a context without a page. The page of
// context 1 (the title and the physical system) is the physics of the
// pendulum alone, without the explanation of what the view shows.
std::string Help_Page(int context);

// The text of each box, for the windows that show them in their own way.
std::string Help_Text(void (*box)());

// The help contexts of the windows whose help on physics is a page of the
// help file: Title and Syst, Phase, Spectr.
inline constexpr int SYST_HELP_CONTEXT = 1;
inline constexpr int PHASE_HELP_CONTEXT = 4;
inline constexpr int SPECTR_HELP_CONTEXT = 8;

// The "&Help" menu of the views (Syst, Plots, Energy, Phase, Spectr), in the
// program's order: general instructions, screen configuration, the window's
// controls, properties, options, the help of the window's context, about.
// The captions differ a little from window to window.
struct Help_Menu {
    const char* General = "&General Instructions";
    const char* Properties = "Changing &Properties";
    const char* About = "&About...";
    void (*Controls)() = Help_Controls;
    // "&Help on Physics": the help of the window's context, which F1 shows
    // as well.
    std::function<void()> Physics;
};
// Fills `help` with the entries of `menu` (`about` behind the last) and
// makes the physics entry F1's help of `form`.
void Fill_Help_Menu(plat::Form& form, QMenu* help, const Help_Menu& menu, std::function<void()> about);

}  // namespace pendulum
