// pendulum's help boxes. Each shows one fixed text; the context explanations
// (title "Context Explanation") have a Help button that shows the box of
// their help context over them while they stay open. The old help file is
// absent: a help context shows the program's own box for it.
#pragma once

#include <memory>
#include <string>

#include "help_texts.hpp"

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

// The text of each box, for the windows that show them in their own way.
std::string Help_Text(void (*box)());

}  // namespace pendulum
