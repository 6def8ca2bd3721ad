// lenvar's rotor picture in its windows, the title's demonstration rotor and
// Syst: the bob's place along the rod at the longest and shortest length,
// each window's sizes, the title rotor's start, period and runaway restart,
// and Syst's tick, period end, Step and counters.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "dialogs.hpp"
#include "events.hpp"
#include "lenvar_examples.hpp"
#include "lenvar_program.hpp"
#include "lenvar_syst.hpp"
#include "numbers.hpp"
#include "recording_surface.hpp"
#include "support/live_view_cases.hpp"
#include "support/esc_cases.hpp"
#include "support/window_bounds_cases.hpp"
#include "support/shown_periods.hpp"
#include "support/sweep_visits.hpp"
#include "support/quit_cases.hpp"
#include "support/sheet_cases.hpp"
#include "support/window_help_cases.hpp"
#include "support/program_fixture.hpp"
#include "support/revolution_labels.hpp"
#include "test_guards.hpp"
#include "title_window.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;
using plat::Drawn;

struct LenvarSyst : program_tests::Program_Fixture<lenvar::Lenvar_Program, model::Lenvar_Model> {
    void Settings(const char* depth, const char* angle0, const char* vel0, int sign = 1) {
        S.Ampl_Text = depth;
        S.Angle0_Text = angle0;
        S.Velocity0_Text = vel0;
        S.Mod_Sign = sign;
        ASSERT_TRUE(m.Apply_Settings());
    }
    std::unique_ptr<views::Rotor_Picture> Picture(plat::Recording_Surface& hidden, views::Dial_Params dial) {
        return Picture_As<views::Rotor_Picture>(hidden, dial);
    }
    std::unique_ptr<lenvar::Lenvar_Syst> Syst() { return Syst_As<lenvar::Lenvar_Syst>(); }
};

// ---- the picture -----------------------------------------------------------

// On a picture 320 x 300 (half height 150) the rod is CInt(112.5) = 112
// long, the half rounded to even.
TEST_F(LenvarSyst, EachWindowHasItsOwnBobAndHub) {
    struct Case {
        views::Dial_Params dial;
        int bob, hub;
        bool mark_at_zero;
    };
    const Case cases[] = {
        {views::Syst_Dial(), 13, 8, false},    // 0.12 x 112 = 13.4; 112/20 + 2 = 7.6
        {views::Plots_Dial(), 16, 8, false},   // 0.14 x 112 = 15.7
        {views::Energy_Dial(), 16, 8, false},
        {views::Sweep_Dial(), 16, 8, false},
        {views::Spectr_Dial(), 16, 9, false},  // 112/20 + 3 = 8.6
        {views::Phase_Dial(), 16, 8, true},    // Phase marks the start even at the bottom
    };
    for (const double angle0 : {0.0, 0.5}) {
        S.Angle0 = angle0;
        for (const Case& c : cases) {
            const int w = static_cast<int>(c.dial.Window);
            plat::Recording_Surface hidden{320, 300};
            auto pic = Picture(hidden, c.dial);
            ASSERT_NE(pic, nullptr) << w;
            pic->Draw_Dial();
            const views::Rotor_Geometry& g = pic->Rotor();
            EXPECT_EQ(g.R, 112) << w;
            EXPECT_EQ(g.Tick, 131) << w;
            EXPECT_EQ(g.Mark, 151) << w;
            EXPECT_EQ(g.Counter, 28) << w;
            EXPECT_EQ(g.Spoke, 22) << w;
            EXPECT_EQ(g.Bob, c.bob) << w;
            EXPECT_EQ(g.Arc, num::cint(0.75 * c.bob)) << w;
            EXPECT_EQ(g.Hub, c.hub) << w;
            int initial = 0;
            for (const Drawn& d : hidden.Ops) initial += d.kind == Drawn::Line && d.color == S.Init_Mark_Color;
            EXPECT_EQ(initial, angle0 != 0 || c.mark_at_zero ? 1 : 0) << w << " at " << angle0;
        }
    }
}

// The bob stands at Length x Bob_Scale of the rod: 0.82 R at the longest
// length 1 + m, 0.82 R (1 - m)/(1 + m) at the shortest, whichever way the
// modulation starts; the rod keeps its length R.
TEST_F(LenvarSyst, BobSlidesAlongTheRodWithTheLength) {
    struct Case {
        int sign;
        double phase;  // drive phase of the frame
        double factor;
        int bob_y;  // the bob centre straight below the axis, R = 112
    };
    const Case cases[] = {
        {+1, 0, 0.82, -92},                 // 112 x 0.82 = 91.8: farthest at phase 0
        {+1, PI, 0.82 * 0.85 / 1.15, -68},  // 112 x 0.606 = 67.9
        {-1, 0, 0.82 * 0.85 / 1.15, -68},   // nearest at phase 0
        {-1, PI, 0.82, -92},
    };
    for (const Case& c : cases) {
        Settings(" 15", " 0", " 0", c.sign);
        EXPECT_FLOAT_EQ(S.Bob_Scale, static_cast<float>(0.82 / 1.15));
        S.Length = m.Length_At(c.phase);
        plat::Recording_Surface hidden{320, 300};
        auto pic = Picture(hidden, views::Plots_Dial());
        pic->Draw_Dial();
        EXPECT_NEAR(pic->Bob_Factor(), c.factor, 1e-6) << c.sign << " " << c.phase;
        const auto& f = pic->Last_Frame();
        EXPECT_EQ(f.Ex, 0);
        EXPECT_EQ(f.Ey, -112);
        EXPECT_EQ(f.Bx, 0);
        EXPECT_EQ(f.By, c.bob_y) << c.sign << " " << c.phase;
        int bobs = 0;
        for (const Drawn& d : hidden.Ops)
            bobs += d.kind == Drawn::Circle && d.color == S.Bob_Color && d.y1 == c.bob_y && d.r == 16;
        EXPECT_EQ(bobs, 1);
    }
}

// A frame erases exactly the bob, rod and counter-rod the last one drew.
TEST_F(LenvarSyst, FrameErasesTheLastRotor) {
    Settings(" 40", " 30", " 0");
    plat::Recording_Surface hidden{320, 300};
    auto pic = Picture(hidden, views::Syst_Dial());
    pic->Draw_Dial();
    const auto first = pic->Last_Frame();
    hidden.Ops.clear();
    S.Angle = -1.0;
    S.Length = m.Length_At(PI);
    pic->Draw_Pendulum();
    const auto& now = pic->Last_Frame();
    EXPECT_EQ(pic->Previous_Frame().Bx, first.Bx);
    const Color back = S.Picture_Back_Color;
    int erased_bob = 0, erased_rod = 0, erased_counter = 0, drawn_rod = 0;
    for (const Drawn& d : hidden.Ops) {
        if (d.kind == Drawn::Circle && d.color == back && d.x1 == first.Bx && d.y1 == first.By) ++erased_bob;
        if (d.kind == Drawn::Line && d.color == back && d.x1 == first.Px && d.y2 == first.Ey) ++erased_rod;
        if (d.kind == Drawn::Line && d.color == back && d.x1 == -first.Px && d.y2 == -first.Ky) ++erased_counter;
        if (d.kind == Drawn::Line && d.color == S.Rod_Color && d.x2 == now.Ex && d.y2 == now.Ey) ++drawn_rod;
    }
    EXPECT_EQ(erased_bob, 2);
    EXPECT_EQ(erased_rod, 1);
    EXPECT_EQ(erased_counter, 1);
    EXPECT_EQ(drawn_rod, 1);
    EXPECT_LT(now.Ex, 0);
}

// ---- the title's rotor -------------------------------------------------------

struct LenvarTitle : LenvarSyst {
    LenvarTitle() {
        title = std::make_unique<views::Title_Window>(m, program, targets);
        title->Show();
    }
    lenvar::Lenvar_Title_Rotor& Rotor() { return dynamic_cast<lenvar::Lenvar_Title_Rotor&>(title->Pendulum()); }
    std::unique_ptr<views::Title_Window> title;
};

TEST_F(LenvarTitle, StartsAt30DegreesAtRestAndTicksEvery30ms) {
    auto& r = Rotor();
    EXPECT_EQ(title->Timer_Osc().Interval(), 30);
    EXPECT_NEAR(r.x, 30 * PI / 180, 1e-6);
    EXPECT_EQ(r.Lm, 0.0f);
    EXPECT_EQ(r.l, 1.0f);
    EXPECT_EQ(r.phase, 0.0f);
    // The bob drawn at 0.64 of the rod, l being 1 at phase 0.
    const double d = std::hypot(r.Bob_X(), r.Bob_Y());
    EXPECT_NEAR(d, 0.64 * r.R, 1.0);
    const double phase0 = S.Drive_Phase;
    // One step: the length follows sin of the rotor's phase, the rotor falls
    // back towards the bottom.
    title->Timer_Osc().Fire();
    EXPECT_NEAR(r.l, 1 + 0.115 * std::sin(2 * PI / 30), 1e-6);
    EXPECT_LT(r.Lm, 0.0f);
    EXPECT_NEAR(r.v, r.Lm / (r.l * r.l), 1e-7);
    for (int i = 1; i < 7; ++i) title->Timer_Osc().Fire();
    EXPECT_NE(r.x, static_cast<float>(30 * PI / 180));
    EXPECT_EQ(S.Drive_Phase, phase0);  // the rotor keeps its own phase
    // Activation starts it again.
    plat::Form other;
    plat::Activation::Window_Activated(&other);
    plat::Activation::Window_Activated(title.get());
    EXPECT_NEAR(r.x, 30 * PI / 180, 1e-6);
    EXPECT_EQ(r.Tick_Count, 0);
    EXPECT_EQ(r.v, 0.0f);
}

// Thirty ticks make one modulation period; at its end a rotor more than 5
// radians from the bottom starts again, one nearer goes on.
TEST_F(LenvarTitle, RunawayRestartsAtThePeriodEnd) {
    auto& r = Rotor();
    for (int i = 0; i < 30; ++i) title->Tick();
    EXPECT_NEAR(r.phase, 2 * PI, 1e-4);
    EXPECT_EQ(r.Tick_Count, 0);
    for (const float x : {5.5f, -5.5f, 4.5f}) {
        r.Restart();
        for (int i = 0; i < 29; ++i) title->Tick();
        r.x = x;
        r.Lm = 0.25f;
        EXPECT_EQ(r.Tick_Count, 29);
        title->Tick();  // stepped then counted: x moves a little
        EXPECT_EQ(r.Tick_Count, 0);
        if (std::fabs(x) > 5)
            EXPECT_NEAR(r.x, 30 * PI / 180, 1e-6) << x;
        else
            EXPECT_GT(r.x, 4.5f) << x;
    }
    // The drawn bob keeps within 0.64 (1 -+ 0.115) of the rod.
    r.Restart();
    for (int i = 0; i < 60; ++i) {
        title->Tick();
        const double d = std::hypot(r.Bob_X(), r.Bob_Y());
        EXPECT_GE(d, 0.64 * 0.885 * r.R - 1);
        EXPECT_LE(d, 0.64 * 1.115 * r.R + 1);
    }
}

// ---- Syst ------------------------------------------------------------------

TEST_F(LenvarSyst, TicksMakeAPeriodOfModulation) {
    Settings(" 15", " 20", " 0");
    auto syst = Syst();
    EXPECT_EQ(syst->Label_Frequency->Text(), " 0.5");
    EXPECT_EQ(syst->Label_Amplitude->Text(), " 15.0%");
    EXPECT_EQ(syst->Label_Quality->Text(), " 18.1");
    EXPECT_EQ(syst->Label_Angle->Text(), " 20.0");
    S.Ring_Index = 1023;  // the window's ring place runs round on its own
    syst->Tick();
    EXPECT_NEAR(S.Drive_Phase, 2 * PI / 64, 1e-12);
    EXPECT_EQ(S.Tick_Count, 1);
    EXPECT_NEAR(S.Length, m.Length_At(2 * PI / 64), 1e-12);
    EXPECT_NEAR(S.Ang_Momentum, S.Velocity * S.Length_Sq, 1e-12);
    EXPECT_EQ(syst->Label_Time->Text(), "0.02");
    for (int i = 1; i < 64; ++i) syst->Tick();
    EXPECT_EQ(S.Tick_Count, 0);
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_EQ(syst->Label_Time->Text(), "1.00");
    // The period end is a restore point and a ring sample.
    EXPECT_EQ(S.Saved_Angle, S.Angle);
    EXPECT_EQ(S.Ring_Index, 0);
    EXPECT_EQ(S.Ring_Full, 1023);
    EXPECT_EQ(S.Ring_Angle[0], static_cast<Single>(S.Angle));

    // Step is one tick while paused, nothing while running.
    syst->Command_Step->click();
    EXPECT_EQ(S.Tick_Count, 1);
    syst->Command_Go->click();
    EXPECT_TRUE(syst->Running());
    syst->Command_Step->click();
    EXPECT_EQ(S.Tick_Count, 1);
    syst->Command_Go->click();
    EXPECT_FALSE(syst->Running());

    // Restart: back to the initial conditions at a period boundary.
    syst->Command_Rest->click();
    EXPECT_EQ(S.Period_Count, 0);
    EXPECT_EQ(S.Drive_Phase, 0.0);
    EXPECT_DOUBLE_EQ(S.Length, 1.15);
    EXPECT_EQ(S.Ang_Momentum, 0.0);
    EXPECT_NEAR(S.Angle, 20 * PI / 180, 1e-12);
}

// From rest at the bottom the velocity stays 0: no step turns, nothing is
// counted and no turning angle is shown.
TEST_F(LenvarSyst, RestCountsNoTurn) {
    Settings(" 15", " 0", " 0");
    auto syst = Syst();
    syst->Command_Rest->click();
    for (int i = 0; i < 3; ++i) syst->Tick();
    EXPECT_EQ(S.Velocity, 0.0);
    EXPECT_EQ(S.Osc_Count, 0);
    EXPECT_EQ(syst->Label_Osc->Text(), "0.0");
    EXPECT_EQ(syst->Label_Pos->Text(), "");
    EXPECT_EQ(syst->Label_Neg->Text(), "");
}

// A rotor set turning makes several turns a period, the first ones before the
// first period end: the counters are in sight from then on.
TEST_F(LenvarSyst, CountersInSightWhileItTurns) {
    Settings(" 15", " 20", " 8");
    auto syst = Syst();
    syst->Command_Rest->click();
    const long turns = program_tests::Expect_Counters_In_Sight(*syst, S, 3, [&] { syst->Tick(); });
    EXPECT_GT(turns, 3);
}

// A revolution is counted after the tick's frames and shows 180 on its side.
TEST_F(LenvarSyst, RevolutionsWrapAndShow180) {
    Settings(" 15", " 179", " 8");
    auto syst = Syst();
    syst->Command_Rest->click();
    syst->Tick();
    EXPECT_EQ(S.Rev_Right, 1);
    EXPECT_EQ(S.Rev_Left, 0);
    EXPECT_EQ(syst->Label_RevR->Text(), "1");
    EXPECT_EQ(syst->Label_Pos->Text(), "180.0");
    EXPECT_GE(S.Angle, -PI);
    EXPECT_LE(S.Angle, PI);

    Settings(" 15", " -179", " -8");
    syst->Command_Rest->click();
    syst->Tick();
    EXPECT_EQ(S.Rev_Left, 1);
    EXPECT_EQ(syst->Label_Neg->Text(), "-180.0");
}

}  // namespace

namespace {

// A skip ends on a period boundary: the time shows whole periods and the
// length and momentum are those of the boundary.
TEST_F(LenvarSyst, SkipEndsOnAPeriodBoundary) {
    Settings(" 15", " 20", " 0");
    auto syst = Syst();
    for (int i = 0; i < 10; ++i) syst->Tick();  // a part period, given up by the skip
    S.Skip_Periods = 3;
    syst->Command_Skip->click();
    EXPECT_EQ(S.Period_Count, 3);
    EXPECT_NEAR(S.Drive_Phase, 6 * PI, 1e-12);
    EXPECT_EQ(syst->Label_Time->Text(), "3.00");
    EXPECT_NEAR(S.Length, 1.15, 1e-12);
    EXPECT_NEAR(S.Ang_Momentum, S.Velocity * 1.15 * 1.15, 1e-12);
    EXPECT_EQ(S.Angle, S.Saved_Angle);
    EXPECT_EQ(syst->Command_Go->Caption(), "Go");
}

}  // namespace

namespace {

// The first opening counts the swings as a restart does: released from rest
// at 20 degrees, the start is no turning point, the far side of the swing
// (half a natural period, a modulation period) is.
TEST_F(LenvarSyst, FirstOpeningCountsAsARestart) {
    Settings(" 15", " 20", " 0");
    auto syst = Syst();
    for (int i = 0; i < 100; ++i) syst->Tick();
    EXPECT_EQ(S.Osc_Count, 0.5);
    syst->Command_Rest->click();
    for (int i = 0; i < 100; ++i) syst->Tick();
    EXPECT_EQ(S.Osc_Count, 0.5);
}

// "Parametric resonance" at an amplitude of 32.67 percent, run from its
// start to 1000 periods past the first announcement: a long irregular
// transient comes back once by chance at lag 18 (period end 567), then the
// motion settles on period 12. On that orbit lag 18 is lag 6, which misses
// by 9 to 64 tolerances round the cycle, never far enough to withdraw 18 nor
// ten tolerances every time. Phase must end on 12, the smallest lag at which
// the last period ends repeat.
TEST_F(LenvarSyst, AChanceFirstPeriodGivesWayToTheOneTheMotionKeeps) {
    const analysis::Example_Format& format = lenvar::Lenvar_Example_Format();
    analysis::Example_Record rec = shown_periods::Shipped_Record("pnd_cs1.dat", format, " Parametric resonance");
    rec.Ampl_Text = " 32.67";
    auto phase = program.Make_Phase(m, targets);
    const shown_periods::Example_Run r = shown_periods::Run_Example(*phase, format, rec, S, m, 1000, 1000);
    EXPECT_EQ(r.First, "Period = 18") << "the transient that showed the fault has changed: " << r.Trail;
    EXPECT_EQ(r.Repeat, 12);
    EXPECT_EQ(r.Shown, analysis::Period_Text(r.Repeat)) << "shown in turn: " << r.Trail;
}

}  // namespace

namespace program_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Live_View_Cases, LenvarSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Window_Help_Cases, LenvarSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Esc_Cases, LenvarSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Window_Bounds_Cases, LenvarSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Shown_Periods, LenvarSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Sweep_Visits, LenvarSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Quit_Cases, LenvarSyst);
INSTANTIATE_TYPED_TEST_SUITE_P(Lenvar, Sheet_Cases, LenvarSyst);
}  // namespace program_tests
