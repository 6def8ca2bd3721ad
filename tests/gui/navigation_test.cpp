// The program's windows together: every way between the views, as a student
// clicks through them, keeps one consistent motion and never crashes.
#include <gtest/gtest.h>

#include "dialogs.hpp"
#include "energy_view.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "program_windows.hpp"
#include "syst_view.hpp"
#include "title_window.hpp"
#include "torvik_program.hpp"

namespace {

TEST(Navigation, ThroughEveryViewAndBack) {
    plat::Dialog_Script script;
    torvik::Torvik_Program program;
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Qt_Ui_Services ui;
    int ended = 0;
    ui.On_End_Program = [&] { ++ended; };
    m.Ui = &ui;
    views::Program_Windows windows(m, program);
    views::Targets& go = windows.Links();
    windows.Title().Show();
    ASSERT_EQ(S.Form_Code, "Tl");

    struct Step {
        std::function<void()> target;
        views::Live_View* view;
        const char* code;
    } steps[] = {
        {go.Syst, &windows.Syst(), "Sy"},   {go.Plots, &windows.Plots(), "Pl"},
        {go.Phase, &windows.Phase(), "Ph"}, {go.Energy, &windows.Energy(), "En"},
        {go.Syst, &windows.Syst(), "Sy"},
    };
    for (const Step& s : steps) {
        s.target();
        EXPECT_EQ(S.Form_Code, s.code);
        s.view->Go_Click();
        ASSERT_TRUE(s.view->Running()) << s.code;
        for (int i = 0; i < 200; ++i) s.view->Timer1().Fire();
        // Leaving rewinds to the last period boundary: the next view starts there.
        s.view->Leave({}, false);
        EXPECT_FALSE(s.view->Running()) << s.code;
        EXPECT_EQ(S.Angle, S.Saved_Angle) << s.code;
        EXPECT_DOUBLE_EQ(S.Drive_Phase, S.Two_Pi * S.Period_Count) << s.code;
    }
    // The analysis windows open from the views and come back.
    go.Sweep();
    EXPECT_EQ(S.Form_Code, "Rs");
    go.Spectr();
    EXPECT_EQ(S.Form_Code, "Sp");
    go.Title();
    EXPECT_EQ(S.Form_Code, "Tl");
    EXPECT_EQ(ended, 0);
    m.Ui = nullptr;
}

}  // namespace
