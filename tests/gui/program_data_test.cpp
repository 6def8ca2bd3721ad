// Programs that differ only in data: a program without the sweep, the FFT
// and the examples, with a seven-section title, an added window and no
// period detection runs on the framework's windows as they are.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <set>
#include <string>

#include "dialogs.hpp"
#include "energy_view.hpp"
#include "examples_dialog.hpp"
#include "fft_window.hpp"
#include "numbers.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "program_windows.hpp"
#include "settings_dialog.hpp"
#include "sweep_window.hpp"
#include "syst_view.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"
#include "torvik_program.hpp"

namespace {

// A free pendulum's program, as far as the framework sees it: three windows
// fewer, a portrait window more, seven title sections, no detection.
struct Bare_Program : views::Program {
    std::string Name() const override { return "bare"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Torvik_Model>(state);
    }
    views::Title_Texts Title() const override {
        using T = views::Title_Target;
        views::Title_Texts t;
        t.System = "Free Pendulum";
        t.Sections = {{"Tutorial", "a", T::Demo_Examples, {}}, {"System", "b", T::Syst, {}},
                      {"Plots", "c", T::Plots, {}},            {"Phase", "d", T::Phase, {}},
                      {"Energy", "e", T::Energy, {}},          {"Portrait", "f", T::Extra_Window, "Portrait"},
                      {"Exit", "g", T::Quit, {}}};
        return t;
    }
    std::unique_ptr<views::Sweep_Window> Make_Sweep(model::Model_Module&, const views::Targets&) const override {
        return nullptr;
    }
    std::unique_ptr<views::FFT_Window> Make_FFT(model::Model_Module&, const views::Targets&) const override {
        return nullptr;
    }
    std::unique_ptr<views::Examples_Dialog> Make_Examples(model::Model_Module&) const override { return nullptr; }
    std::vector<views::Extra_Window> Make_Extra_Windows(model::Model_Module&, const views::Targets&) const override {
        std::vector<views::Extra_Window> w;
        w.push_back({"Portrait", std::make_unique<plat::Form>(), [this] { ++portrait_paused; }});
        return w;
    }
    views::Detection_Rules Detection() const override { return {false, 0}; }
    // Three rows in every panel: Q, the initial angle, and the initial
    // velocity as the program's own text.
    std::vector<views::Param_Row> Param_Rows(views::Param_Panel) const override {
        views::Param_Row vel{1, " Initial Speed:", nullptr, views::Param_Value::Custom};
        vel.Custom = [](const Shared_State& S) { return "v=" + num::Format(S.Velocity0, "0.00"); };
        return {{0, " Quality Factor:", nullptr, views::Param_Value::Quality},
                {1, " Deflection Angle:", "  (in degrees)", views::Param_Value::Angle, "#0.0"},
                vel};
    }
    mutable int portrait_paused = 0;
};

struct Program_Data : ::testing::Test {
    test_guards::Separator_Guard separator_{'.'};
    Program_Data() {
        m.Ui = &ui;
        ui.On_End_Program = [this] { ++ended; };
    }
    ~Program_Data() override { m.Ui = nullptr; }
    Bare_Program program;
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Qt_Ui_Services ui;
    int ended = 0;
};

// Every caption a window's menu bar and context menu offer, submenus included.
void Collect(const QList<QAction*>& actions, std::set<std::string>& into) {
    for (QAction* a : actions) {
        into.insert(a->text().toStdString());
        if (a->menu()) Collect(a->menu()->actions(), into);
    }
}
std::set<std::string> Captions(plat::Form& form, QMenu* context = nullptr) {
    std::set<std::string> c;
    Collect(form.Menu_Bar()->actions(), c);
    if (context) Collect(context->actions(), c);
    return c;
}

TEST_F(Program_Data, MissingWindowsLeaveNoMenuItemsAndPausingSkipsThem) {
    views::Program_Windows windows(m, program);
    using views::Window_Id;
    EXPECT_FALSE(windows.Has(Window_Id::Sweep));
    EXPECT_FALSE(windows.Has(Window_Id::FFT));
    EXPECT_FALSE(windows.Has(Window_Id::Examples));
    EXPECT_TRUE(windows.Has(Window_Id::Spectr));
    ASSERT_NE(windows.Extra("Portrait"), nullptr);
    windows.Title().Show();
    const std::set<std::string> title = Captions(windows.Title());
    EXPECT_TRUE(title.count("&Physical System"));
    EXPECT_FALSE(title.count("&Nonlinear Resonance"));

    views::Targets& go = windows.Links();
    struct View {
        views::Live_View* view;
        const std::function<void()>* target;
    } views_[] = {{&windows.Syst(), &go.Syst},
                  {&windows.Plots(), &go.Plots},
                  {&windows.Phase(), &go.Phase},
                  {&windows.Energy(), &go.Energy}};
    for (const View& v : views_) {
        (*v.target)();
        const std::set<std::string> c = Captions(*v.view, v.view->Mnu_Context);
        EXPECT_FALSE(c.count("&Examples") || c.count("Examples")) << S.Form_Code;
        EXPECT_FALSE(c.count("&Nonlinear Resonance") || c.count("Driving frequency")) << S.Form_Code;
        EXPECT_FALSE(c.count("FFT")) << S.Form_Code;
        EXPECT_TRUE(c.count("&Settings")) << S.Form_Code;
        // Commands toward the missing windows do nothing.
        v.view->Leave(go.Sweep, false);
        EXPECT_TRUE(v.view->isVisible()) << S.Form_Code;
    }
    EXPECT_TRUE(Captions(windows.Phase()).count("Spectru&m"));

    // Pausing stops the running view and the added window, skipping the absent ones.
    windows.Phase().Go_Click();
    ASSERT_TRUE(windows.Phase().Running());
    windows.Pause_Views();
    EXPECT_FALSE(windows.Phase().Running());
    EXPECT_EQ(program.portrait_paused, 1);
}

// Seven sections, seven buttons: each leads to its target, the added window
// by its name, and the last one quits.
TEST_F(Program_Data, SevenSectionTitleDispatchesEachButton) {
    std::vector<std::string> opened;
    views::Targets targets;
    auto note = [&opened](const char* what) { return [&opened, what] { opened.push_back(what); }; };
    targets.Examples_From_Title = note("examples");
    targets.Syst = note("syst");
    targets.Plots = note("plots");
    targets.Phase = note("phase");
    targets.Energy = note("energy");
    targets.Extra["Portrait"] = note("portrait");
    views::Title_Window title(m, program, targets);
    title.Show();
    ASSERT_EQ(title.Sections(), 7);
    EXPECT_EQ(title.Button(0)->text().toStdString(), "&1");
    EXPECT_EQ(title.Button(5)->text().toStdString(), "&6");
    EXPECT_EQ(title.Button(6)->text().toStdString(), "E&xit");
    // The last button stands where the six-section title has its last.
    EXPECT_EQ(title.Button(6)->geometry().bottom(), plat::Twips_To_Pixels(240 + 5 * 960 + 600) - 1);
    for (int i = 0; i < 7; ++i) {
        title.Show();
        title.Button(i)->click();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"examples", "syst", "plots", "phase", "energy", "portrait"}));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(S.Open_Examples, TRUE_FLAG);
}

// A three-row panel: each live view shows three value rows, in their frames
// at the view's first row tops, with the texts of their values; the rows it
// lacks have no labels, and Phase's spins of the missing rows stay hidden.
TEST_F(Program_Data, ThreeRowPanelShowsItsRowsInEveryView) {
    m.Init_Defaults();
    m.Set_Colors();
    S.Q_Text = "25";
    S.Angle0_Text = "30";
    S.Velocity0_Text = "1.5";
    ASSERT_TRUE(m.Apply_Settings());
    views::Targets targets;
    views::Syst_View syst(m, program, targets);
    views::Plots_View plots(m, program, targets);
    views::Energy_View energy(m, program, targets);
    views::Phase_View phase(m, program, targets);
    for (views::Live_View* v : std::initializer_list<views::Live_View*>{&syst, &plots, &energy, &phase}) {
        S.Form_Code = "St";
        for (const Flag friction : {TRUE_FLAG, FALSE_FLAG}) {
            S.Friction_On = friction;
            v->Show();
            const auto& rows = v->Param_Labels();
            ASSERT_EQ(rows.size(), 3u) << v->Caption();
            const char* q = friction == FALSE_FLAG ? "    -- " : " 25.0";
            EXPECT_EQ(rows[0].Value->Text(), q);
            EXPECT_EQ(rows[0].Name->Text(), friction == FALSE_FLAG ? " No friction" : " Quality Factor:");
            EXPECT_EQ(rows[1].Value->Text(), " 30.0");
            EXPECT_EQ(rows[1].Name->Text(), " Deflection Angle:");
            EXPECT_EQ(rows[2].Value->Text(), "v=" + num::Format(S.Velocity0, "0.00"));
            EXPECT_EQ(rows[2].Name->Text(), " Initial Speed:");
            // The angle and the speed share a frame, one under the other.
            EXPECT_EQ(rows[1].Value->parentWidget(), rows[2].Value->parentWidget());
            EXPECT_GT(rows[2].Value->y(), rows[1].Value->y() + rows[1].Value->height() / 2);
            v->Hide();
        }
    }
    EXPECT_EQ(syst.Label_Frequency, nullptr);
    EXPECT_EQ(phase.Label_Amplitude, nullptr);
    EXPECT_EQ(phase.Label_Quality, phase.Param_Labels()[0].Value);
    EXPECT_FALSE(phase.Spin_Freq_Button->isVisibleTo(&phase));
    EXPECT_FALSE(phase.Spin_Ampl_Button->isVisibleTo(&phase));
    EXPECT_TRUE(phase.Spin_Qual_Button->isVisibleTo(&phase));
}

// A settings layout with a check box of its own beside the friction box: the
// box stands in its frame under the rows, offers its help, and OK stores its
// tick (Cancel and the next opening show the stored one).
TEST_F(Program_Data, ExtraSettingsCheckShowsAndItsFlagIsApplied) {
    m.Init_Defaults();
    S.History_On = FALSE_FLAG;
    views::Settings_Layout layout = views::Driven_Settings();
    layout.Initial_Height = 2700;
    layout.Checks.push_back({&Shared_State::History_On, 1, 2220, " Axis Up",
                             {"Settings", model::Msg_Icon::Information, "The axis points up."}});
    views::Settings_Dialog dlg{m, layout};
    dlg.Show();
    ASSERT_EQ(dlg.Flags(), 2);
    plat::Check_Box* box = dlg.Flag_Box(1);
    EXPECT_EQ(dlg.Flag_Box(0), dlg.Check3D1);
    EXPECT_EQ(box->text().toStdString(), " Axis Up");
    EXPECT_TRUE(box->isVisibleTo(&dlg));
    EXPECT_EQ(box->parentWidget(), dlg.Box(views::Settings_Dialog::Vel)->parentWidget());
    EXPECT_GT(box->y(), dlg.Slide(views::Settings_Dialog::Vel)->y());
    EXPECT_FALSE(box->Checked());
    EXPECT_LE(dlg.geometry().height(), plat::Twips_To_Pixels(60 + 3900 + 60 + 2700 + 120 + 1110));

    plat::Dialog_Script script;
    box->On_Got_Focus();
    dlg.Help_Click();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "The axis points up.");

    // Cancel forgets the tick; OK stores it, and leaves friction as it was.
    box->click();
    EXPECT_TRUE(dlg.Flag_Value(1));
    EXPECT_EQ(S.History_On, FALSE_FLAG);
    dlg.Cancel_Click();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(S.History_On, FALSE_FLAG);
    const Flag friction = S.Friction_On;
    dlg.Show();
    box->click();
    S.Form_Code = "Sy";
    dlg.OK_Click();
    EXPECT_EQ(S.History_On, TRUE_FLAG);
    EXPECT_EQ(S.Friction_On, friction);
    EXPECT_EQ(S.Form_Code, "St");  // a changed flag alone is a change
    dlg.Show();
    EXPECT_TRUE(box->Checked());
}

// The same settled motion, announced with detection on and never marked
// settled with it off.
TEST_F(Program_Data, DetectionOffSetsNoSteadyState) {
    m.Init_Defaults();
    m.Set_Colors();
    const torvik::Torvik_Program driven;
    for (const views::Program* p : {static_cast<const views::Program*>(&driven),
                                    static_cast<const views::Program*>(&program)}) {
        const bool on = p->Detection().On;
        S.Form_Code = "Tl";
        views::Targets targets;
        views::Phase_View phase(m, *p, targets);
        phase.Show();
        phase.Phase_Rest_Click();
        // Past the transient by the fast skip, then periods drawn one by one.
        S.Skip_Periods = 200;
        phase.Phase_Skip_Click();
        for (int k = 0; k < 24; ++k) {
            const Integer n = S.Period_Count;
            for (int i = 0; i < 10000 && S.Period_Count == n; ++i) phase.Tick();
        }
        EXPECT_NEAR(S.Angle, S.Saved_Angle, 1e-6) << on;  // the motion does repeat
        EXPECT_EQ(S.Steady_State, on ? TRUE_FLAG : FALSE_FLAG);
        EXPECT_EQ(S.Steady_Period, on ? 1 : -1);
        EXPECT_EQ(phase.Last_Announcement.empty(), !on);
        EXPECT_EQ(phase.Mnu_Spectr->isEnabled(), on);
    }
}

}  // namespace
