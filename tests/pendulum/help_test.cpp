// pendulum's help boxes: each one's title and opening, and the Help button of
// a context explanation, which shows its context's box while it stays open.
#include <gtest/gtest.h>

#include <string>

#include "dialogs.hpp"
#include "pendulum_help.hpp"
#include "support/help_boxes.hpp"

namespace {

// Each entry pairs a help function with the title and opening words its box must show. The lambda
// adds that the shown text equals what Help_Text returns for that same function.
TEST(PendulumHelp, EveryBoxHasItsTitleAndOpening) {
    program_tests::Expect_Help_Boxes({
        {pendulum::Help_General, "General Instructions", "If you have used any Windows application programs earlier, "},
        {pendulum::Help_Screen_Config, "Instructions", "Clicking on the 'View' item in the menu, you can choose "},
        {pendulum::Help_Controls, "Instructions", "Command buttons perform the following functions:     "},
        {pendulum::Help_Properties, "Instructions",
         "To change the properties of the system (for the rigid pendulum the only property "},
        {pendulum::Help_Options, "Instructions", "If you click on the button <Options> or choose the item 'Options' in "},
        {pendulum::Help_Printing, "Instructions",
         " You can make a hard copy of the plots by using your system printer.  "},
        {pendulum::Help_Spectr_Controls, "Instructions", "Command buttons perform the following functions:     "},
        {pendulum::Help_Tutor_Controls, "Instructions", "Command buttons perform the following functions: "},
        {pendulum::Help_Portrait_Controls, "Instructions", "Command buttons perform the following functions:     "},
        {pendulum::Help_Syst_Explain, "Context Explanation",
         "A physical pendulum is any rigid body which is able to turn freely in "},
        {pendulum::Help_Plots_Free, "Context Explanation", "If the energy of the pendulum is less "},
        {pendulum::Help_Plots_Friction, "Context Explanation",
         "During small oscillations, the viscous friction causes exponential damping: "},
        {pendulum::Help_Phase_Explain, "Context Explanation",
         "The phase diagram, or the trajectory of the representative point in the "},
        {pendulum::Help_Energy_Free, "Context Explanation", "Without friction, mutual transformations of the pendulum's "},
        {pendulum::Help_Energy_Friction, "Context Explanation",
         "At the points of maximum deflection from the equilibrium position "},
        {pendulum::Help_Portrait_Explain, "Context Explanation",
         "The family of the phase trajectories which correspond to various values "},
        {pendulum::Help_Spectr_Explain, "Context Explanation",
         "At large amplitudes oscillations of the pendulum are non-sinusoidal.  "},
    }, program_tests::Words_At::Start, plat::Msg_Icon::None,
       [](const program_tests::Help_Box& b, const plat::Shown_Dialog& shown) {
        // Without an icon, showing the text the program keeps for it.
        EXPECT_EQ(pendulum::Help_Text(b.box), shown.Text);
    });
}

// A context explanation's Help button opens its context's page, and the explanation stays open for
// further presses.
TEST(PendulumHelp, HelpButtonShowsTheContextsBox) {
    struct Case {
        void (*box)();
        std::string page;
    };
    // The first two cases show that a context's page need not be the box's own text. Syst's page
    // comes from Help_Page, and the free-energy box leads to the free plots' text.
    const Case cases[] = {
        // context 1 is the pendulum's physics, without what Syst shows
        {pendulum::Help_Syst_Explain, pendulum::Help_Page(pendulum::SYST_HELP_CONTEXT)},
        {pendulum::Help_Energy_Free, pendulum::Help_Text(pendulum::Help_Plots_Free)},  // context 2 is the free motion's page
        {pendulum::Help_Spectr_Explain, pendulum::Help_Text(pendulum::Help_Spectr_Explain)},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so each case's Shown list holds only that case's dialogs.
        plat::Dialog_Script script;
        script.Help_Presses = 2;  // pressed twice: the box stays open
        c.box();
        // Three dialogs are shown: the explanation itself, then one page for each of the two Help
        // presses.
        ASSERT_EQ(script.Shown.size(), 3u);
        EXPECT_EQ(script.Shown[1].Text, c.page);
        // Pressing Help again shows the same page, not a different one.
        EXPECT_EQ(script.Shown[2].Text, script.Shown[1].Text);
    }
    // A context without a page of its own ("Proble&ms") says so.
    plat::Dialog_Script script;
    // Context 10 has no page, so the only dialog shown is the message that the help file is not
    // available.
    pendulum::Show_Help_Context(10);
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "The help file Pendulum.hlp is not available.");
}

}  // namespace
