// pendulum's Plots, Energy, their example menus and printing, in windows:
// every activation starts again from the initial state and new settings set
// the periods shown; the limiting motion's fixed scales; one revolution
// counter; the total energy held without friction; a figure of a pendulum
// at rest; the time scale's range.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>
#include <string>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "pendulum_help.hpp"
#include "pendulum_phase.hpp"
#include "pendulum_program.hpp"
#include "pendulum_syst.hpp"
#include "pendulum_views.hpp"
#include "recording_surface.hpp"
#include "support/axis_ends.hpp"
#include "support/extreme_labels.hpp"
#include "support/program_fixture.hpp"
#include "test_guards.hpp"
#include "sheet_printer.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Pendulum_Views : program_tests::Program_Fixture<pendulum::Pendulum_Program, model::Pendulum_Model> {
    void Settings(bool friction, const char* q, const char* angle0, const char* vel0) {
        Accept({.Q = q, .Angle0 = angle0, .Velocity0 = vel0, .Friction = friction});
        S.Form_Code = "St";
    }
    // The view hidden, and shown again after another of the program's
    // windows wrote `code`.
    void Come_Back(plat::Form& view, const char* code) {
        view.Hide();
        Program_Fixture::Come_Back(view, code);
    }
    // The entry of the view's "&Examples" menu whose caption is given.
    static QAction* Example_Item(plat::Form& view, const std::string& caption) {
        for (QAction* a : view.Menu_Bar()->actions())
            if (a->text() == "&Examples" && a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->text().toStdString() == caption) return item;
        return nullptr;
    }
};

// After new settings each view takes the periods its damping asks for and
// waits with "Start"; coming back from another window it keeps its number,
// shows "Go", and still starts again from the initial state.
TEST_F(Pendulum_Views, EveryActivationStartsAgainFromTheInitialState) {
    struct Case {
        bool friction;
        const char *q, *angle0, *vel0;
        int plots, energy;
    };
    const Case cases[] = {
        {true, " 18.12", " 35", " 0", 13, 7},
        {true, " 40", " 35", " 0", 18, 8},
        {true, " 1", " 35", " 0", 3, 2},
        {false, " 18.12", " 35", " 0", 12, 3},
        {false, " 25", " 0", " 2", 12, 6},  // the limiting motion
    };
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    // Energy's load shows its own 4 periods whatever came before.
    energy->Show();
    EXPECT_EQ(energy->Periods_Shown(), 4);
    energy->Hide();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.q) + c.angle0 + c.vel0);
        Settings(c.friction, c.q, c.angle0, c.vel0);
        struct View {
            views::Live_View* v;
            int periods;
        };
        for (View w : {View{plots.get(), c.plots}, View{energy.get(), c.energy}}) {
            S.Form_Code = "St";
            w.v->Show();
            EXPECT_EQ(w.v->Periods_Shown(), w.periods);
            EXPECT_EQ(w.v->Command_Go->Caption(), "Start");
            for (int i = 0; i < 300; ++i) w.v->Tick();
            EXPECT_GT(S.Period_Count, 0);
            Come_Back(*w.v, "Sy");
            EXPECT_EQ(w.v->Periods_Shown(), w.periods);
            EXPECT_EQ(w.v->Command_Go->Caption(), "Go");
            EXPECT_EQ(S.Period_Count, 0);
            EXPECT_EQ(S.Revolution_Count, 0);
            EXPECT_DOUBLE_EQ(S.Saved_Angle, S.Angle0);
            EXPECT_DOUBLE_EQ(S.Saved_Velocity, S.Velocity0);
            w.v->Hide();
        }
    }
}

// The "Limiting Motion" entries start on the separatrix: the axes show a
// half turn and the velocity 2, and Energy shows 6 periods. Cancel in the
// explanation changes nothing.
TEST_F(Pendulum_Views, ExampleMenusLoadTheirDemonstration) {
    auto plots = program.Make_Plots(m, targets);
    plots->Show();
    QAction* limiting = Example_Item(*plots, "&Limiting Motion without Friction");
    ASSERT_NE(limiting, nullptr);
    {
        plat::Dialog_Script script;
        script.Answer(plat::Msg_Answer::Cancel);
        const std::string q = S.Q_Text, a = S.Angle0_Text, v = S.Velocity0_Text;
        limiting->trigger();
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(script.Shown[0].Title, "Example");
        EXPECT_EQ(script.Shown[0].Icon, plat::Msg_Icon::Information);
        EXPECT_EQ(S.Q_Text + S.Angle0_Text + S.Velocity0_Text, q + a + v);
        EXPECT_EQ(S.Friction_On, TRUE_FLAG);
        EXPECT_FALSE(plots->Running());
    }
    {
        plat::Dialog_Script script;
        plots->Go_Click();
        limiting->trigger();
        EXPECT_EQ(S.Friction_On, FALSE_FLAG);
        EXPECT_EQ(S.Velocity0_Text, " 2.0");
        EXPECT_EQ(S.Extremes_Known, FALSE_FLAG);
        EXPECT_FALSE(plots->Running());
        EXPECT_EQ(plots->Periods_Shown(), 12);
        EXPECT_EQ(plots->Command_Go->Caption(), "Start");
        EXPECT_EQ(plots->Label_Ang->Text(), "180");
        EXPECT_EQ(plots->Label_AngN->Text(), "-180");
        EXPECT_EQ(plots->Label_Vel->Text(), "2.0");
    }
    plots->Hide();
    auto energy = program.Make_Energy(m, targets);
    S.Form_Code = "Pl";
    energy->Show();
    QAction* rotations = Example_Item(*energy, "&Rotations and Oscillations");
    ASSERT_NE(rotations, nullptr);
    {
        plat::Dialog_Script script;
        rotations->trigger();
        EXPECT_EQ(S.Q_Text, "18.1");
        EXPECT_DOUBLE_EQ(S.Inv_Q, 1 / 18.1);
        EXPECT_EQ(energy->Periods_Shown(), 7);  // CInt(20.1 / 3)
        EXPECT_DOUBLE_EQ(S.Angle, S.Angle0);
    }
    energy->Hide();
}

// The entries of Syst and Phase run through the same handler: the window
// pauses, then (on OK only) keeps its shown angle, the settings change and
// it restarts.
TEST_F(Pendulum_Views, ExampleHandlerRunsTheWindowsSteps) {
    const pendulum::Example_Entry& large = *pendulum::Examples_Of(pendulum::Example_Window::Syst).at(0);
    for (plat::Msg_Answer answer : {plat::Msg_Answer::Cancel, plat::Msg_Answer::OK}) {
        plat::Dialog_Script script;
        script.Answer(answer);
        std::string steps;
        const bool applied = pendulum::Run_Example(
            m, large, {[&] { steps += "pause "; }, [&] { steps += "keep " + S.Angle0_Text + " "; },
                       [&] { steps += "restart " + S.Angle0_Text; }, {}});
        ASSERT_EQ(script.Shown.size(), 1u);
        EXPECT_EQ(script.Shown[0].Text, pendulum::Example_Explanation(large));
        if (answer == plat::Msg_Answer::Cancel) {
            EXPECT_FALSE(applied);
            EXPECT_EQ(steps, "pause ");
            EXPECT_EQ(S.Angle0_Text, " 0.0");
        } else {
            EXPECT_TRUE(applied);
            EXPECT_EQ(steps, "pause keep  0.0 restart  -165.0");
            EXPECT_DOUBLE_EQ(S.Angle0, -165 * PI / 180);
            // Syst restarts by itself: no view is told of new settings.
            EXPECT_EQ(S.Form_Code, "Tl");
        }
    }
    // Under a comma separator the texts are written and read with it.
    test_guards::Separator_Guard comma{','};
    ASSERT_TRUE(pendulum::Apply_Example(m, *pendulum::Examples_Of(pendulum::Example_Window::Plots).at(2)));
    EXPECT_EQ(S.Q_Text, " 18,12");
    EXPECT_DOUBLE_EQ(S.Inv_Q, 1 / 18.12);
}

// A revolving pendulum is wrapped once per column and counted in one
// counter, whichever way it turns, on past 16 bits.
TEST_F(Pendulum_Views, RevolutionsInOneCounter) {
    const struct {
        const char* vel0;
        LongLong from, to;
    } cases[] = {{" 2.5", 0, 3}, {" -2.5", 0, 3}, {" 2.5", 32766, 32769}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vel0);
        Settings(false, " 18.12", " 0", c.vel0);
        auto plots = program.Make_Plots(m, targets);
        plots->Show();
        S.Revolution_Count = c.from;
        for (int i = 0; i < 2000 && S.Revolution_Count < c.to; ++i) {
            plots->Tick();
            ASSERT_LE(std::fabs(S.Angle), PI);
        }
        EXPECT_EQ(S.Revolution_Count, c.to);
        EXPECT_EQ(S.Rev_Left, c.to);
        EXPECT_EQ(plots->Label_RevL->Text(), std::to_string(c.to));
        EXPECT_TRUE(plots->Label_RevL->isVisibleTo(plots.get()));
        EXPECT_FALSE(plots->Label_RevR->isVisibleTo(plots.get()));
        plots->Hide();
    }
}

// Without friction the total energy Energy draws stays level over 10 T0;
// with friction it falls.
TEST_F(Pendulum_Views, EnergyHeldWithoutFriction) {
    for (bool friction : {false, true}) {
        SCOPED_TRACE(friction);
        Settings(friction, " 18.12", " 165", " 0");
        auto energy = program.Make_Energy(m, targets);
        energy->Show();
        const int columns = 10 * energy->Columns_Per_Period();
        energy->Tick();
        const float e0 = energy->Full_Energy();
        float lo = e0, hi = e0;
        for (int i = 1; i < columns; ++i) {
            energy->Tick();
            lo = std::min(lo, energy->Full_Energy());
            hi = std::max(hi, energy->Full_Energy());
        }
        EXPECT_EQ(S.Period_Count, 10);
        if (friction)
            EXPECT_LT(energy->Full_Energy(), 0.2f * e0);
        else
            EXPECT_LT(hi - lo, 1e-5f * e0);
        energy->Hide();
    }
}

// ---- Printing ----------------------------------------------------------------

using test_printers::Sheet_Printer;

struct Pendulum_Print : Pendulum_Views {
    Pendulum_Print() {
        auto printer = std::make_unique<Sheet_Printer>();
        sheet = &printer->Sheet;
        dlg = std::make_unique<pendulum::Pendulum_Print_Set>(m, targets, std::move(printer));
    }
    ~Pendulum_Print() override { dlg->Hide(); }
    plat::Recording_Surface* sheet = nullptr;
    std::unique_ptr<pendulum::Pendulum_Print_Set> dlg;
};

// A pendulum at rest at the bottom prints every figure with finite
// coordinates: its curves lie on the axis, 20 steps a point.
TEST_F(Pendulum_Print, AtRestEveryFigureIsFinite) {
    Settings(true, " 18.12", " 0", " 0");
    dlg->Show();
    EXPECT_EQ(dlg->Text_Scal->Text(), "12");
    EXPECT_EQ(dlg->Periods(), 12);
    for (int figure = 1; figure <= 5; ++figure) {
        SCOPED_TRACE(figure);
        dlg->Figure_Option_Click(figure);
        sheet->Ops.clear();
        dlg->Go_Click();
        EXPECT_EQ(S.Anim_Block_Steps, 20);
        EXPECT_TRUE(std::isfinite(dlg->Scales().Angle_Scale) && std::isfinite(dlg->Scales().Velocity_Scale) &&
                    std::isfinite(dlg->Scales().Energy_Scale));
        size_t lines = 0;
        for (const plat::Drawn& d : sheet->Ops) {
            ASSERT_TRUE(std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) && std::isfinite(d.y2));
            lines += d.kind == plat::Drawn::Line;
        }
        EXPECT_GT(lines, 4u);
        EXPECT_EQ(S.Angle, 0);
        dlg->Eject_Click();
    }
}

// The angle axis names the largest angle the curve is scaled to, not that
// angle rounded to whole degrees: two decimals below 10 degrees, one below
// 100, none above; the phase diagram's horizontal axis alike. Its ends lie
// where the curve's scale puts that angle.
TEST_F(Pendulum_Print, AngleAxisNamesTheLargestAngleAsScaled) {
    struct Case {
        const char* angle0;
        const char* top;
        const char* bottom;
    } cases[] = {
        {" 35.4", "35.4", "-35.4"}, {" 57.5", "57.5", "-57.5"}, {" 0.4", "0.4", "-0.4"},
        {" 5.25", "5.25", "-5.25"}, {"-9.5", "9.5", "-9.5"},    {" 150.4", "150", "-150"},
    };
    dlg->Show();
    dlg->Text_Scal->Set_Text("1");
    dlg->Scale_Lost_Focus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle0);
        Settings(true, " 18.12", c.angle0, " 0");
        for (const int figure : {analysis::FIG_ANGLE, analysis::FIG_ANGVEL, analysis::FIG_PHASE}) {
            SCOPED_TRACE(figure);
            dlg->Figure_Option_Click(figure);
            sheet->Ops.clear();
            dlg->Go_Click();
            std::vector<std::string> ends;
            for (const plat::Drawn& d : sheet->Ops)
                if (d.kind == plat::Drawn::Text && (d.text == c.top || d.text == c.bottom)) ends.push_back(d.text);
            // Top and bottom; the phase diagram's left and right ends.
            const std::vector<std::string> expected =
                figure == analysis::FIG_PHASE ? std::vector<std::string>{c.bottom, c.top}
                                              : std::vector<std::string>{c.top, c.bottom};
            EXPECT_EQ(ends, expected);
            const double room = figure == analysis::FIG_PHASE ? dlg->Geometry().Plot_Width / 2.0 - 2
                                                              : dlg->Geometry().Half_Height;
            EXPECT_NEAR(std::fabs(num::read_plain(c.angle0)) * PI / 180 * dlg->Scales().Angle_Scale, room, 0.5);
            dlg->Eject_Click();
        }
    }
}

// The phase diagram of the free pendulum is its trajectory alone: no ring
// marks its start, however the history and the sections stand.
TEST_F(Pendulum_Print, PhaseDiagramIsTheTrajectoryAlone) {
    Settings(true, " 18.12", " 60", " 0");
    S.History_On = TRUE_FLAG;
    S.Poincare_On = TRUE_FLAG;
    dlg->Show();
    dlg->Figure_Option_Click(analysis::FIG_PHASE);
    sheet->Ops.clear();
    dlg->Go_Click();
    size_t lines = 0, circles = 0;
    for (const plat::Drawn& d : sheet->Ops) {
        lines += d.kind == plat::Drawn::Line;
        circles += d.kind == plat::Drawn::Circle;
    }
    EXPECT_GT(lines, 100u);
    EXPECT_EQ(circles, 0u);
    dlg->Eject_Click();
}

// The time scale takes 1 to 36 periods; 0, 37, an empty box and a text that
// is no number are refused with the time scale's message.
TEST_F(Pendulum_Print, TimeScaleOneToThirtySix) {
    dlg->Show();
    for (const char* good : {"1", "36"}) {
        dlg->Text_Scal->Set_Text(good);
        dlg->Scale_Lost_Focus();
        EXPECT_EQ(dlg->Periods(), num::nint(num::read_plain(good)));
    }
    for (const char* bad : {"0", "37", "", "x"}) {
        plat::Dialog_Script script;
        dlg->Text_Scal->Set_Text(bad);
        dlg->Scale_Lost_Focus();
        ASSERT_EQ(script.Shown.size(), 1u) << bad;
        EXPECT_EQ(script.Shown[0].Text, "Admissible values are from 1 to 36");
        EXPECT_EQ(dlg->Periods(), 36) << bad;
    }
}

// The line of values names the settings as typed.
TEST_F(Pendulum_Print, ValuesLine) {
    Settings(false, " 25.0", " 0.0", " 2.0");
    struct Probe : pendulum::Pendulum_Print_Set {
        using Pendulum_Print_Set::Pendulum_Print_Set;
        using Pendulum_Print_Set::Values_Line;
    };
    Probe p(m, targets, std::make_unique<Sheet_Printer>());
    EXPECT_EQ(p.Values_Line(),
              "(no friction,  initial deflection   0.0  degrees,  initial angular velocity   2.0)");
}

}  // namespace

namespace {

// Texts of the form's labels and frames, for what must or must not be shown.
bool Shows_Text(plat::Form& form, const std::string& text) {
    for (plat::Label* l : form.findChildren<plat::Label*>())
        if (l->Text() == text && l->isVisibleTo(&form)) return true;
    for (plat::Frame* f : form.findChildren<plat::Frame*>())
        if (f->title().toStdString() == text) return true;
    return false;
}

// The captions of a window's menu bar and of its "&Examples" menu.
std::vector<std::string> Bar_Captions(plat::Form& form) {
    std::vector<std::string> out;
    for (QAction* a : form.Menu_Bar()->actions()) out.push_back(a->text().toStdString());
    return out;
}
std::vector<std::string> Example_Captions(plat::Form& form) {
    std::vector<std::string> out;
    for (QAction* a : form.Menu_Bar()->actions())
        if (a->text() == "&Examples" && a->menu())
            for (QAction* item : a->menu()->actions()) out.push_back(item->text().toStdString());
    return out;
}

}  // namespace

namespace {

// Plots and Energy show the free pendulum's own panel: Q as typed (or
// " No friction"), the initial angle and velocity as typed, and nothing of a
// drive; the dial's frame names the free pendulum.
TEST_F(Pendulum_Views, PanelsShowTheFreePendulumsRows) {
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    struct Case {
        bool friction;
        const char *q, *angle0, *vel0;
        const char *q_name, *plots_q, *energy_q, *angle, *vel;
    };
    const Case cases[] = {
        {true, " 18.125", " -35.25", " 0.125", " Quality Factor:", " 18.12", " 18.12", " -35.2", " 0.125"},
        {false, " 18.12", " 165", " 0", " No friction", "", " ", " 165", " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.q_name);
        Settings(c.friction, c.q, c.angle0, c.vel0);
        plots->Show();
        EXPECT_EQ(plots->Label_Q_Name->Text(), c.q_name);
        EXPECT_EQ(plots->Label_Quality->Text(), c.plots_q);
        EXPECT_EQ(plots->Label_Angle->Text(), c.angle);
        EXPECT_EQ(plots->Label_Velocity->Text(), c.vel);
        plots->Hide();
        S.Form_Code = "St";
        energy->Show();
        EXPECT_EQ(energy->Label_Quality->Text(), c.q_name);
        EXPECT_EQ(energy->Quality_Value->Text(), c.energy_q);
        EXPECT_EQ(energy->Angle_Value->Text(), c.angle);
        EXPECT_EQ(energy->Velocity_Value->Text(), c.vel);
        energy->Hide();
    }
    for (plat::Form* f : {static_cast<plat::Form*>(plots.get()), static_cast<plat::Form*>(energy.get())}) {
        EXPECT_TRUE(Shows_Text(*f, pendulum::PENDULUM_FRAME_CAPTION));
        for (const char* driven : {"Forced Pendulum", " Driving Frequency:", " Driving Amplitude:"})
            EXPECT_FALSE(Shows_Text(*f, driven)) << driven;
    }
}

// Erase draws again from the last period boundary and runs on in full
// modes 0 and 1, from a pause too; in mode 2 it leaves the view paused.
TEST_F(Pendulum_Views, EraseRunsOnUnlessFullPlotsPause) {
    Settings(true, " 18.12", " 35", " 0");
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    struct View {
        views::Live_View* v;
        plat::Command_Button* const* erase;  // built at the first show
    };
    for (View w : {View{plots.get(), &plots->Command_Erase}, View{energy.get(), &energy->Command_Erase}}) {
        for (int mode : {0, 1, 2}) {
            for (bool running : {false, true}) {
                SCOPED_TRACE(std::to_string(mode) + (running ? " running" : " paused"));
                S.Full_Mode = static_cast<Integer>(mode);
                S.Form_Code = "St";
                w.v->Show();
                w.v->Go_Click();
                for (int i = 0; i < 250; ++i) w.v->Tick();
                if (!running) w.v->Go_Click();
                ASSERT_EQ(w.v->Running(), running);
                const double boundary = S.Saved_Angle;
                (*w.erase)->On_Click();
                EXPECT_EQ(w.v->Running(), mode != 2);
                EXPECT_EQ(w.v->Command_Go->Caption(), mode != 2 ? "Pause" : "Go");
                EXPECT_DOUBLE_EQ(S.Angle, boundary);
                if (w.v->Running()) w.v->Go_Click();
                w.v->Hide();
            }
        }
    }
}

// Every view's "&Examples" menu lists its entries of the one table in order,
// where its menu bar has it; Syst's entry pauses the view, and on OK it
// starts again from the demonstration's initial state.
TEST_F(Pendulum_Views, EveryViewsExampleMenuComesFromTheOneTable) {
    using W = pendulum::Example_Window;
    targets.Extra[pendulum::TUTOR_WINDOW] = [] {};
    auto syst = program.Make_Syst(m, targets);
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    auto phase = program.Make_Phase(m, targets);
    struct Case {
        plat::Form* form;
        W window;
        const char* after;  // the bar entry just before "&Examples"
    };
    const Case cases[] = {{syst.get(), W::Syst, "&Tutorial"},
                          {plots.get(), W::Plots, "&Options"},
                          {energy.get(), W::Energy, "&Options"},
                          {phase.get(), W::Phase, "&View"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        // The menus are built when the window is first shown.
        c.form->Show();
        c.form->Hide();
        std::vector<std::string> expected;
        for (const pendulum::Example_Entry* e : pendulum::Examples_Of(c.window)) expected.push_back(e->Caption);
        EXPECT_EQ(Example_Captions(*c.form), expected);
        const std::vector<std::string> bar = Bar_Captions(*c.form);
        const auto at = std::find(bar.begin(), bar.end(), "&Examples");
        ASSERT_NE(at, bar.end());
        ASSERT_NE(at, bar.begin());
        EXPECT_EQ(*(at - 1), c.after);
    }

    Settings(true, " 18.12", " 35", " 0");
    S.Form_Code = "St";
    syst->Show();
    syst->Go_Click();
    for (int i = 0; i < 150; ++i) syst->Tick();
    QAction* large = Example_Item(*syst, "Large &Oscillations without Friction");
    ASSERT_NE(large, nullptr);
    {
        plat::Dialog_Script script;
        script.Answer(plat::Msg_Answer::Cancel);
        const Integer periods = S.Period_Count;
        large->trigger();
        EXPECT_FALSE(syst->Running());
        EXPECT_EQ(S.Period_Count, periods);
        EXPECT_EQ(S.Angle0_Text, " 35");
    }
    // Help over the box shows the entry's help context; OK then applies it.
    plat::Dialog_Script script;
    script.Help_Presses = 1;
    large->trigger();
    ASSERT_EQ(script.Shown.size(), 2u);
    EXPECT_EQ(script.Shown[0].Title, "Example");
    EXPECT_EQ(script.Shown[0].Buttons, plat::Msg_Buttons::OK_Cancel);
    EXPECT_EQ(script.Shown[1].Text, pendulum::Help_Text(pendulum::Help_Plots_Free));
    EXPECT_EQ(S.Friction_On, FALSE_FLAG);
    EXPECT_DOUBLE_EQ(S.Angle0, -165 * PI / 180);
    EXPECT_DOUBLE_EQ(S.Angle, S.Angle0);
    EXPECT_EQ(S.Period_Count, 0);
    EXPECT_EQ(S.Form_Code, "Sy");
    EXPECT_EQ(syst->Command_Go->Caption(), "Start");
    EXPECT_GT(syst->Glide_Redraws(), 0);
}

}  // namespace

namespace {

// The graph views' bars lead to pendulum's windows and help: the tutorial
// window (not a document), the portrait and the spectrum among the views,
// the explanation by friction, the problems.
TEST_F(Pendulum_Views, GraphViewMenusReachTheTutorialPortraitAndHelp) {
    std::string went;
    targets.Extra[pendulum::TUTOR_WINDOW] = [&] { went += "tutor "; };
    targets.Extra[pendulum::PORTRAIT_WINDOW] = [&] { went += "portrait "; };
    targets.Spectr = [&] { went += "spectr "; };
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    struct Case {
        plat::Form* form;
        const char* portrait;
        void (*friction_box)();
        void (*free_box)();
    };
    const Case cases[] = {
        {plots.get(), "&Phase Portrait", pendulum::Help_Plots_Friction, pendulum::Help_Plots_Free},
        {energy.get(), "&Phase Portrait and T(E)", pendulum::Help_Energy_Friction, pendulum::Help_Energy_Free},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.portrait);
        auto entry = [&](const std::string& menu, const std::string& item) -> QAction* {
            for (QAction* a : c.form->Menu_Bar()->actions()) {
                if (a->text().toStdString() != menu) continue;
                if (item.empty()) return a;
                if (a->menu())
                    for (QAction* i : a->menu()->actions())
                        if (i->text().toStdString() == item) return i;
            }
            return nullptr;
        };
        for (bool friction : {true, false}) {
            Settings(friction, " 18.12", " 35", " 0");
            c.form->Show();
            plat::Dialog_Script script;
            ASSERT_NE(entry("E&xplanation", ""), nullptr);
            entry("E&xplanation", "")->trigger();
            ASSERT_EQ(script.Shown.size(), 1u);
            EXPECT_EQ(script.Shown[0].Text, pendulum::Help_Text(friction ? c.friction_box : c.free_box));
            c.form->Hide();
        }
        const std::vector<std::string> bar = Bar_Captions(*c.form);
        const auto help = std::find(bar.begin(), bar.end(), "&Help");
        ASSERT_GE(help - bar.begin(), 2);
        EXPECT_EQ(*(help - 1), "Proble&ms");
        EXPECT_EQ(bar.back(), "&Quit");
        went.clear();
        for (std::pair<const char*, const char*> e :
             {std::pair{"&Tutorial", ""}, {"&View", c.portrait}, {"&View", "Spectrum of &Oscillations"}}) {
            c.form->Show();
            QAction* a = entry(e.first, e.second);
            ASSERT_NE(a, nullptr) << e.first << " " << e.second;
            a->trigger();
        }
        EXPECT_EQ(went, "tutor portrait spectr ");
    }
    // Plots' context menu explains its graphs as its bar does.
    plots->Show();
    QAction* explain = nullptr;
    for (QMenu* menu : plots->findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->text() == "Explain") explain = a;
    ASSERT_NE(explain, nullptr);
    plat::Dialog_Script script;
    explain->trigger();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, pendulum::Help_Text(pendulum::Help_Plots_Free));
}

}  // namespace

namespace {

// The extremes' row: a signed velocity ("-0.578") and the counters after it
// each end before the next text begins, in both graph views.
TEST_F(Pendulum_Views, ExtremesRowTextsDoNotOverlap) {
    Settings(true, " 18.12", " 35", " 0");
    ASSERT_LT(S.Max_Velocity_Init, 0);
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    for (plat::Form* f : {static_cast<plat::Form*>(plots.get()), static_cast<plat::Form*>(energy.get())}) {
        S.Form_Code = "St";
        f->Show();
        plat::Label* caption = nullptr;
        for (plat::Label* l : f->findChildren<plat::Label*>())
            if (l->Text().starts_with("Maximal Velocity")) caption = l;
        ASSERT_NE(caption, nullptr);
        std::vector<plat::Label*> row;
        for (plat::Label* l : caption->parentWidget()->findChildren<plat::Label*>(Qt::FindDirectChildrenOnly))
            if (l->y() == caption->y() && l->isVisibleTo(f) && !l->Text().empty()) row.push_back(l);
        std::sort(row.begin(), row.end(), [](plat::Label* a, plat::Label* b) { return a->x() < b->x(); });
        ASSERT_GE(row.size(), 4u);
        for (size_t i = 0; i + 1 < row.size(); ++i) {
            const int end = row[i]->x() + row[i]->fontMetrics().horizontalAdvance(row[i]->text());
            EXPECT_LE(end, row[i + 1]->x()) << row[i]->Text() << " runs into " << row[i + 1]->Text();
        }
        f->Hide();
    }
}


// Plots opens with its graphs' frame ending where the panel above does, the
// graphs a few pixels clear of the frame's right border.
TEST_F(Pendulum_Views, PlotsGraphsFrameEndsWhereThePanelAboveEnds) {
    auto plots = program.Make_Plots(m, targets);
    plots->Show();
    const QWidget* panel = plots->Command_Go->parentWidget();
    EXPECT_EQ(plots->Frame_Plots->geometry().right(), panel->geometry().right());
    EXPECT_LE(plots->P_Vel->mapTo(plots->Frame_Plots, QPoint(plots->P_Vel->width(), 0)).x(),
              plots->Frame_Plots->width() - 2);
}

// "Maximal Velocity" names the motion each view shows, from 10 on too (in
// tenths, as Syst shows it), never the number of a motion before: starts
// without friction at 0.5, then 12, then -3, then 10.5 and the fastest,
// each read whole in its label in Plots, Energy and Phase.
TEST_F(Pendulum_Views, MaximalVelocityIsThatOfTheMotionShown) {
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    auto phase = program.Make_Phase(m, targets);
    // The value beside its caption on the caption's row.
    const auto value_of = [](plat::Form& f) -> plat::Label* {
        plat::Label* caption = nullptr;
        for (plat::Label* l : f.findChildren<plat::Label*>())
            if (l->Text().starts_with("Maximal Velocity")) caption = l;
        if (!caption) return nullptr;
        plat::Label* value = nullptr;
        for (plat::Label* l : caption->parentWidget()->findChildren<plat::Label*>(Qt::FindDirectChildrenOnly))
            if (l->y() == caption->y() && l->x() > caption->x() && (!value || l->x() < value->x())) value = l;
        return value;
    };
    struct Case {
        const char* velocity0;
        const char* shown;
    };
    for (const Case& c : {Case{" 0.5", "0.5"}, Case{" 12", "12.0"}, Case{" -3", "-3.0"}, Case{" 10.5", "10.5"},
                          Case{" 100", "100.0"}}) {
        Settings(false, " 25", " 0", c.velocity0);
        for (plat::Form* f : {static_cast<plat::Form*>(plots.get()), static_cast<plat::Form*>(energy.get()),
                              static_cast<plat::Form*>(phase.get())}) {
            SCOPED_TRACE(f->windowTitle().toStdString() + ", start at" + c.velocity0);
            S.Form_Code = "St";
            f->Show();
            plat::Label* value = value_of(*f);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->Text(), c.shown);
            EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->contentsRect().width());
            f->Hide();
        }
    }
}

// "Rotations and Damped Oscillations": Reset, Erase and every arrival count
// the turns from 0 again; the restore point keeps no old count for them to
// come back from.
TEST_F(Pendulum_Views, RevolutionsStartAgainAtResetEraseAndArrival) {
    Settings(true, " 18.1", " 0.0", " 2.7");
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    for (views::Live_View* v : {static_cast<views::Live_View*>(plots.get()),
                                static_cast<views::Live_View*>(energy.get())}) {
        const auto run_turns = [&] {
            for (int i = 0; i < 2000 && (S.Revolution_Count < 2 || S.Period_Count < 1); ++i) v->Tick();
            ASSERT_GE(S.Revolution_Count, 2);
        };
        const auto expect_none = [&](const char* after) {
            SCOPED_TRACE(after);
            EXPECT_EQ(S.Revolution_Count, 0);
            EXPECT_EQ(S.Saved_Revolution_Count, 0);
            EXPECT_EQ(v->Label_RevL->Text(), "0");
        };
        S.Form_Code = "St";
        v->Show();
        run_turns();
        v->Restart_Click();
        expect_none("Reset");
        v->Erase_Click();
        expect_none("Reset, Erase");
        run_turns();
        Come_Back(*v, "Sy");
        expect_none("arrival");
        v->Erase_Click();
        expect_none("arrival, Erase");
        v->Hide();
    }
}

// A Syst entry keeps the user's scales and the views' periods; the graph
// views' entries take automatic scales and choose their periods again.
TEST_F(Pendulum_Views, OnlyTheGraphViewsExamplesTakeAutomaticScales) {
    using pendulum::Example_Window;
    for (Example_Window w : {Example_Window::Syst, Example_Window::Plots, Example_Window::Energy}) {
        for (const pendulum::Example_Entry* e : pendulum::Examples_Of(w)) {
            SCOPED_TRACE(e->Caption);
            S.Auto_Scale_On = FALSE_FLAG;
            S.Form_Code = "Sy";
            ASSERT_TRUE(pendulum::Apply_Example(m, *e));
            const bool graph = w != Example_Window::Syst;
            EXPECT_EQ(S.Auto_Scale_On, graph ? TRUE_FLAG : FALSE_FLAG);
            EXPECT_EQ(S.Form_Code, graph ? "St" : "Sy");
        }
    }
}

// Energy shows Options modal, as every other view does.
TEST_F(Pendulum_Views, EnergyShowsOptionsModal) {
    std::string shown;
    targets.Options_Modal = [&] { shown = "modal"; };
    targets.Options_Modeless = [&] { shown = "modeless"; };
    auto energy = program.Make_Energy(m, targets);
    energy->Show();
    energy->Go_Click();
    energy->Options_Click();
    EXPECT_EQ(shown, "modal");
    EXPECT_FALSE(energy->Running());
    energy->Hide();
}

// Records how many view steps late each reversal of the velocity is seen:
// near a turning point the velocity grows by about sin(angle) h a step.
struct Turn_Probe : pendulum::Pendulum_Plots {
    using Pendulum_Plots::Pendulum_Plots;
    std::vector<double> Steps_Late;
    void Show_Turning_Angle() override {
        if (S.Velocity != 0) Steps_Late.push_back(std::fabs(S.Velocity / (std::sin(S.Angle) * S.Anim_Step)));
        Pendulum_Plots::Show_Turning_Angle();
    }
};

// Step draws two columns; a reversal is seen within its group of 8 steps,
// not only at the end of an advance; the turning angles take the formats
// "###" from 100 degrees, "#0.0" above 10 and "0.0#" below.
TEST_F(Pendulum_Views, StepDrawsTwoColumnsAndReversalsAreSeenWithinEightSteps) {
    Settings(false, " 25", " 165", " 0");
    Turn_Probe plots(m, program, targets);
    plots.Show();
    EXPECT_EQ(plots.Label_Pos->Text(), "165");
    const int ticks = S.Tick_Count;
    plots.Command_Step->On_Click();
    EXPECT_EQ(S.Tick_Count, ticks + 2);
    for (int i = 0; i < 2000 && plots.Steps_Late.size() < 6; ++i) plots.Tick();
    ASSERT_GE(plots.Steps_Late.size(), 6u);
    for (double late : plots.Steps_Late) EXPECT_LE(late, 8.1);
    EXPECT_EQ(plots.Label_Neg->Text(), "-165");
    plots.Hide();
    struct Case {
        const char* angle0;
        const char* shown;
    } cases[] = {{" 165", "165"}, {" -35", "-35.0"}, {" 10", "10.0"}, {" 5.5", "5.5"}, {" 0.25", "0.25"}};
    auto energy = program.Make_Energy(m, targets);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle0);
        Settings(false, " 25", c.angle0, " 0");
        energy->Show();
        EXPECT_EQ((c.angle0[1] == '-' ? energy->Label_Neg : energy->Label_Pos)->Text(), c.shown);
        energy->Hide();
    }
}

}  // namespace

namespace {

// Every view's skip box brings a count out of range to the nearer limit:
// the count, the box and the stored text take it, then the message says
// so; a count within the range is taken as typed.
TEST_F(Pendulum_Views, SkipBoxesBringACountToTheNearerLimit) {
    auto syst = program.Make_Syst(m, targets);
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    auto phase = program.Make_Phase(m, targets);
    struct Case {
        const char* typed;
        int periods;
        bool message;
    } cases[] = {{" 1", 2, true}, {" 500", 200, true}, {" 17", 17, false}};
    for (views::Live_View* v : {static_cast<views::Live_View*>(syst.get()), static_cast<views::Live_View*>(plots.get()),
                                static_cast<views::Live_View*>(energy.get()),
                                static_cast<views::Live_View*>(phase.get())}) {
        v->Show();
        for (const Case& c : cases) {
            SCOPED_TRACE(v->windowTitle().toStdString() + c.typed);
            S.Skip_Periods = 10;
            v->Skip->On_Key_Press('1');  // typing
            v->Skip->Set_Text(c.typed);
            plat::Dialog_Script script;
            v->Skip->On_Lost_Focus();
            EXPECT_EQ(S.Skip_Periods, c.periods);
            EXPECT_EQ(num::read_plain(v->Skip->Text()), c.periods);
            EXPECT_EQ(S.Skip_Count_Text, v->Skip->Text());
            ASSERT_EQ(script.Shown.size(), c.message ? 1u : 0u);
            if (c.message) {
                EXPECT_EQ(script.Shown[0].Text, "Admissible values are from 2 to 200");
                EXPECT_EQ(script.Shown[0].Title, "Skip Animation");
                EXPECT_EQ(script.Shown[0].Icon, plat::Msg_Icon::Information);
            }
        }
        v->Hide();
    }
}


// Restart never shows "Start": a running view pauses as Go pauses it, with
// "Go" and Step available; a paused one keeps "Start" before its first run
// and "Go" after it.
TEST_F(Pendulum_Views, RestartLeavesGoAsAPauseLeavesIt) {
    auto syst = program.Make_Syst(m, targets);
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    auto phase = program.Make_Phase(m, targets);
    for (views::Live_View* v : {static_cast<views::Live_View*>(syst.get()), static_cast<views::Live_View*>(plots.get()),
                                static_cast<views::Live_View*>(energy.get()),
                                static_cast<views::Live_View*>(phase.get())}) {
        v->Show();
        SCOPED_TRACE(v->windowTitle().toStdString());
        Come_Back(*v, "St");  // new settings: the view waits with "Start"
        ASSERT_EQ(v->Command_Go->Caption(), "Start");
        v->Command_Rest->On_Click();
        EXPECT_EQ(v->Command_Go->Caption(), "Start");
        v->Command_Go->On_Click();
        ASSERT_TRUE(v->Running());
        for (int i = 0; i < 5; ++i) v->Tick();
        v->Command_Rest->On_Click();
        EXPECT_FALSE(v->Running());
        EXPECT_EQ(v->Command_Go->Caption(), "Go");
        if (v->Command_Step) {
            EXPECT_TRUE(v->Command_Step->isEnabled());
        }
        if (v->Mnu_Step) {
            EXPECT_TRUE(v->Mnu_Step->isEnabled());
        }
        EXPECT_EQ(S.Period_Count, 0);
        EXPECT_EQ(S.Angle, S.Angle0);
        v->Command_Rest->On_Click();
        EXPECT_EQ(v->Command_Go->Caption(), "Go");
        v->Hide();
    }
}

// A number of periods typed out of range in Plots (1 to 32) or Energy (1 to
// 14) is brought to the nearer limit with the message, stands in the box
// and lays the graphs out for it, as one in range does.
TEST_F(Pendulum_Views, PeriodsBoxesBringANumberToTheNearerLimit) {
    auto plots = program.Make_Plots(m, targets);
    auto energy = program.Make_Energy(m, targets);
    // Pixel columns a period: the usable width W divided by the periods.
    const auto columns = [](views::Live_View* v) {
        if (auto* p = dynamic_cast<views::Plots_View*>(v)) return p->Columns_Per_Period();
        return dynamic_cast<views::Energy_View*>(v)->Columns_Per_Period();
    };
    struct View {
        views::Live_View* v;
        int max;
    };
    for (const View& w : {View{plots.get(), 32}, View{energy.get(), 14}}) {
        w.v->Show();
        SCOPED_TRACE(w.v->windowTitle().toStdString());
        const auto type = [&](const char* text) {
            plat::Dialog_Script script;
            w.v->Text_N1->On_Key_Press('1');  // typing
            w.v->Text_N1->Set_Text(text);
            w.v->Text_N1->On_Lost_Focus();
            return script.Shown;
        };
        EXPECT_TRUE(type("7").empty());
        ASSERT_EQ(w.v->Periods_Shown(), 7);
        const int seven = columns(w.v);
        int whole = 0;
        struct Case {
            const char* typed;
            int periods;
        };
        for (const Case& c : {Case{"0", 1}, Case{"40", w.max}}) {
            SCOPED_TRACE(c.typed);
            const auto shown = type(c.typed);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].Text, "Admissible values are from 1 to " + std::to_string(w.max));
            EXPECT_EQ(shown[0].Title, "TIME SCALE");
            EXPECT_EQ(shown[0].Icon, plat::Msg_Icon::Information);
            EXPECT_EQ(w.v->Periods_Shown(), c.periods);
            EXPECT_EQ(w.v->Text_N1->Text(), std::to_string(c.periods));
            // The graphs laid out again: one period takes the width 7 took,
            // the most their share of it.
            if (c.periods == 1) {
                whole = columns(w.v);
                EXPECT_GE(whole, 7 * seven);
            } else {
                EXPECT_LT(columns(w.v), seven);
                EXPECT_LE(columns(w.v) * w.max, whole);
            }
        }
        w.v->Hide();
    }
}

// ---- the extremes ------------------------------------------------------------

// Every window at the extremes pendulum reaches (the ends Settings admit, the
// widest start its model takes, long skips) shows its numbers whole and true.
struct PendulumExtremes : program_tests::Program_Fixture<pendulum::Pendulum_Program, model::Pendulum_Model> {
    PendulumExtremes() : Program_Fixture(20) {}
};

TEST_F(PendulumExtremes, EveryWindowShowsItsNumbersWhole) {
    program_tests::Expect_Extreme_Labels(*this, {
        {"the fastest start, skipped 2000 periods", {.Angle0 = " 3600", .Velocity0 = " 100", .Friction = false}, 2000},
        {"the opposite start at the lowest Q", {.Q = " 0.1", .Angle0 = "-3600", .Velocity0 = "-100", .Friction = true}, 0},
        {"a long run near the top at the largest Q", {.Q = " 1000000", .Angle0 = " 179.9999", .Velocity0 = " 0", .Friction = true}, 2000},
    });
}

// At rest on the smallest scales no axis reads a minus before a zero.
TEST_F(PendulumExtremes, SmallScalesShowNoMinusZero) {
    program_tests::Expect_Small_Scale_Labels(*this, {.Angle0 = " 0", .Velocity0 = " 0"});
}

// A pendulum at rest prints no axis label with a minus before a zero.
TEST_F(PendulumExtremes, PrintedFiguresShowNoMinusZero) {
    program_tests::Expect_Printed_Small_Scale_Labels<pendulum::Pendulum_Print_Set>(*this, {.Angle0 = " 0", .Velocity0 = " 0"});
}

// The axes of Plots, Energy and Phase name their edges where their own
// patterns would read 0: a pendulum at rest or started a hundredth or a
// ten-thousandth of a degree off the bottom is drawn on the views' floor of
// a hundredth of a degree, whose velocity, 0.000175, hundredths read as 0.
TEST_F(PendulumExtremes, AxisEndsNameTheirEdge) {
    program_tests::Expect_Axis_Ends(*this, {.Velocity0 = " 0"}, {
        {"half a degree of Options", true, 0.5, " 0", ".50 / 0 / -.50", ".5 / 0 / -.5", ".5 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"at rest, automatic", false, 0, " 0", ".01 / 0 / -.01", ".01 / 0 / -.01", ".01 / 0", ".0002 / -.0002", ".0002 / -.0002"},
        {"a start of 0.01 degrees, automatic", false, 0, " 0.01", ".01 / 0 / -.01", ".01 / 0 / -.01", ".01 / 0", ".0002 / -.0002", ".0002 / -.0002"},
        {"a start of 0.0001 degrees, automatic", false, 0, " 0.0001", ".01 / 0 / -.01", ".01 / 0 / -.01", ".01 / 0", ".0002 / -.0002", ".0002 / -.0002"},
        {"a start of 20 degrees, automatic", false, 0, " 20", "20 / 0 / -20", "20 / 0 / -20", "20 / 0", ".33 / -.33", ".33 / -.33"},
    });
}

// The printed figures of the same starts name the edges of their axes
// where their own patterns would read 0.
TEST_F(PendulumExtremes, PrintedAxesNameTheirEdges) {
    program_tests::Expect_Printed_Axis_Ends<pendulum::Pendulum_Print_Set>(*this, {.Velocity0 = " 0"}, {
        {"at rest, custom", true, " 0", "0.01", "0.0002"},
        {"at rest, automatic", false, " 0", "0.01", "0.0002"},
        {"a start of 0.01 degrees", false, " 0.01", "0.01", "0.0002"},
        {"a start of 0.0001 degrees", false, " 0.0001", "0.01", "0.0002"},
        {"a start of 20 degrees", false, " 20", "20.0", "0.33"},
    });
}

}  // namespace
