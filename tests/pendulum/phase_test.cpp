// pendulum's Phase: the periods shown from Q, the scale and its floor, the
// separatrix dots, a period of exactly one T0, the revolutions counted at
// the angle rows with the trajectory coming back in, the turning angles from
// a start at rest, the skip, and the three example entries.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <memory>
#include <string>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "pendulum_phase.hpp"
#include "pendulum_program.hpp"
#include "support/program_fixture.hpp"
#include "test_guards.hpp"

namespace {

constexpr double PI = 3.14159265358979323846;

using pendulum::Pendulum_Phase;

struct Phase_Probe : Pendulum_Phase {
    using Pendulum_Phase::Pendulum_Phase;
    using Pendulum_Phase::Phase_Skip_Click;
    using Phase_View::Set_Periods;
    void Type_Periods(const char* text) {
        Edit_Guard = true;
        Text_N1->Set_Text(text);
        Text_N1->On_Lost_Focus();
    }
};

struct Pendulum_Phase_View : program_tests::Program_Fixture<pendulum::Pendulum_Program, model::Pendulum_Model> {
    void Settings(const char* q, const char* angle0, const char* vel0, bool friction) {
        Accept({.Q = q, .Angle0 = angle0, .Velocity0 = vel0, .Friction = friction});
        S.Form_Code = "St";
    }
    std::unique_ptr<Phase_Probe> Shown() {
        auto phase = std::make_unique<Phase_Probe>(m, program, targets);
        phase->Show();
        return phase;
    }
    // Sub-ticks until the period count moves on (bounded).
    static int Run_Period(Phase_Probe& phase, const Shared_State& S) {
        const Integer p = S.Period_Count;
        int n = 0;
        while (S.Period_Count == p && n < 100000) {
            phase.Tick();
            ++n;
        }
        return n;
    }
};

// ---- arithmetic ------------------------------------------------------------

TEST(PendulumPhaseRules, PeriodsShownFromQ) {
    struct Case {
        bool friction;
        double q;
        int n1;
    };
    const Case cases[] = {
        {true, 18.12, 10},  // CInt(10.06)
        {true, 30, 11},     // 16 is above 12: CInt(11.2)
        {true, 100, 12},    // 51 -> 36 -> at most 12
        {true, 0.5, 2},     // 1.25 -> 1 -> at least 2
        {true, 1e15, 12},   // a quality beyond any count of periods
        {false, 18.12, 6},
        {false, 0.5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.q) + (c.friction ? " with friction" : " without"));
        EXPECT_EQ(pendulum::Phase_Default_Periods(c.friction, 1 / c.q), c.n1);
    }
}

TEST(PendulumPhaseRules, ScaleExtremesAndTheirFloor) {
    const double floor_rad = 0.01 * PI / 180;
    struct Case {
        const char* what;
        bool automatic, known;
        double auto_a, auto_v, custom_a, custom_v;
        double a, v, deg;
    };
    const Case cases[] = {
        {"unknown extremes: the separatrix's", true, false, 0.3, 0.4, 1, 1, PI, 2, 180},
        {"known, signs dropped", true, true, -0.5, -0.25, 1, 1, 0.5, 0.25, 0.5 * 180 / PI},
        {"at rest at the bottom: floored", true, true, 0, 0, 1, 1, floor_rad, floor_rad, 0.01},
        {"custom", false, true, 0.5, 0.25, 1, 3, 1, 3, 180 / PI},
        {"custom of zero: no division by zero", false, true, 0.5, 0.25, 0, 0, floor_rad, floor_rad, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pendulum::Phase_Extremes e =
            pendulum::Phase_Scale_Extremes(c.automatic, c.known, c.auto_a, c.auto_v, c.custom_a, c.custom_v);
        EXPECT_DOUBLE_EQ(e.A, c.a);
        EXPECT_DOUBLE_EQ(e.V, c.v);
        EXPECT_NEAR(e.Label_Deg, c.deg, 1e-12);
    }
}

TEST(PendulumPhaseRules, LabelTexts) {
    test_guards::Separator_Guard separator{'.'};
    EXPECT_EQ(pendulum::Phase_Velocity_Label(0.5, false), ".5");
    EXPECT_EQ(pendulum::Phase_Velocity_Label(0.5, true), "-.5");
    EXPECT_EQ(pendulum::Phase_Velocity_Label(2, false), "2.0");
    EXPECT_EQ(pendulum::Phase_Velocity_Label(2, true), "-2.0");
    EXPECT_EQ(pendulum::Phase_Velocity_Label(12.4, true), "-12");
    EXPECT_EQ(pendulum::Phase_Velocity_Label(1.745e-4, false), ".0002");  // the floor of 0.01 degree
    EXPECT_EQ(pendulum::Phase_Velocity_Label(1.745e-4, true), "-.0002");
    EXPECT_EQ(pendulum::Phase_Angle_Label(180), "180");
    EXPECT_EQ(pendulum::Phase_Angle_Label(5.55), "5.6");
    EXPECT_EQ(pendulum::Phase_Angle_Label(0.01), ".01");
    EXPECT_EQ(pendulum::Phase_Turning_Text(35), "35.0");
    EXPECT_EQ(pendulum::Phase_Turning_Text(-165), "-165");
    EXPECT_EQ(pendulum::Phase_Turning_Text(-5.25), "-5.25");
    EXPECT_EQ(pendulum::Phase_Turning_Text(10), "10.0");
}

// The separatrix is lowest at the plane's edges: a small swing's plane lies
// wholly under it, a wide one shows it near both edges, the limiting case
// the whole eye from the edges at 0 to the top at the middle.
TEST(PendulumPhaseRules, SeparatrixDots) {
    const int ha = 100;
    EXPECT_TRUE(pendulum::Phase_Separatrix_Dots(30 * PI / 180, 0.5, ha, 100 / 0.5).empty());

    const double sv = 100 / 1.8;
    const auto wide = pendulum::Phase_Separatrix_Dots(120 * PI / 180, 1.8, ha, sv);
    ASSERT_EQ(wide.size(), 2u + 2u * (2 * ha + 1));
    EXPECT_EQ(wide[0].X, -ha);
    EXPECT_EQ(std::abs(wide[0].Y), static_cast<int>(2 * std::cos(PI / 3) * sv));  // 1 unit at the edge
    int top = 0;
    for (const auto& d : wide) top = std::max(top, d.Y);
    EXPECT_EQ(top, static_cast<int>(2 * sv + 0.5));  // above the plane's 1.8
    EXPECT_GT(top, 100);

    const auto limiting = pendulum::Phase_Separatrix_Dots(PI, 2, ha, 50);
    ASSERT_FALSE(limiting.empty());
    EXPECT_EQ(limiting[0].Y, 0);
    EXPECT_EQ(limiting[ha * 2].X, 0);
    EXPECT_EQ(std::abs(limiting[ha * 2].Y), 100);  // the top at the middle column
}

// ---- the window ------------------------------------------------------------

// One period of the graphs is one T0 of the motion: P_a rows of 96 steps, so
// a small swing is back where it started and the time is exactly 1.
TEST_F(Pendulum_Phase_View, PeriodIsOneSmallOscillation) {
    Settings(" 18.12", " 5", " 0", false);
    auto phase = Shown();
    EXPECT_EQ(phase->Periods_Shown(), 6);
    const int rows = phase->Rows_Per_Period;
    EXPECT_EQ(rows % 2, 0);
    EXPECT_EQ(phase->Columns_Per_Period, num::cint(1.5 * rows));
    EXPECT_EQ(Run_Period(*phase, S), 3 * rows);
    EXPECT_EQ(phase->Row, rows);
    EXPECT_EQ(phase->Column, phase->Columns_Per_Period);
    EXPECT_EQ(S.Time_Periods, 1);
    // A 5 degree swing lasts 1.0005 T0.
    EXPECT_NEAR(S.Angle * 180 / PI, 5, 0.01);
    EXPECT_NEAR(S.Velocity, 0, 0.002);
    EXPECT_EQ(S.Osc_Count, 0.5);
    EXPECT_EQ(phase->Label_Time->Text(), "1");
}

// Without friction the view's steps keep the energy over 10 T0 of a large
// swing within the fourth-order step's error, and the time stays whole at
// each boundary.
TEST_F(Pendulum_Phase_View, EnergyKeptWithoutFriction) {
    Settings(" 18.12", " 165", " 0", false);
    auto phase = Shown();
    const double e0 = model::Pendulum_Energy(S.Angle, S.Velocity);
    for (int p = 1; p <= 10; ++p) {
        Run_Period(*phase, S);
        ASSERT_EQ(S.Period_Count, p);
        EXPECT_EQ(S.Time_Periods, p);
    }
    EXPECT_NEAR(model::Pendulum_Energy(S.Angle, S.Velocity), e0, 1e-8 * e0);
    EXPECT_EQ(S.Revolution_Count, 0);
}

// A start at rest is a turning point shown at once; the swing back writes
// the other side's angle.
TEST_F(Pendulum_Phase_View, TurningAnglesFromRest) {
    Settings(" 18.12", " 35", " 0", true);
    auto phase = Shown();
    EXPECT_EQ(phase->Label_Pos->Text(), "35.0");
    EXPECT_EQ(phase->Label_Neg->Text(), "");
    for (int i = 0; i < 1000 && S.Osc_Count < 0.5; ++i) phase->Tick();
    EXPECT_EQ(S.Osc_Count, 0.5);
    ASSERT_FALSE(phase->Label_Neg->Text().empty());
    const double neg = num::read_plain(phase->Label_Neg->Text());
    EXPECT_LT(neg, -28);
    EXPECT_GT(neg, -35);
    EXPECT_EQ(phase->Label_Osc->Text(), num::Format(0.5, "##0.0"));
}

// Revolutions are taken off at the angle rows, every turn counted (on past
// 16 bits), and the phase point comes back in on the plane.
TEST_F(Pendulum_Phase_View, RevolutionsAtTheAngleRows) {
    struct Case {
        const char* vel;
        bool friction;
        LongLong min_revs, max_revs, from = 0;
    };
    const Case cases[] = {
        {" 2.5", true, 1, 3},      // a few turns, then swings
        {" 100", false, 99, 101},  // more than one turn a row: about 100 a period
        {" 100", false, 32767 + 99, 32767 + 101, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vel);
        Settings(" 18.12", " 0", c.vel, c.friction);
        auto phase = Shown();
        S.Revolution_Count = c.from;
        const int rows = phase->Rows_Per_Period;
        for (int i = 0; i < 3 * rows; ++i) {
            const int row = phase->Row;
            phase->Tick();
            if (phase->Row != row) {
                EXPECT_LE(std::fabs(S.Angle), PI) << i;
                EXPECT_LE(std::abs(phase->Plane_X), phase->Plane_Half_Width + 1) << i;
            }
        }
        EXPECT_EQ(S.Period_Count, 1);
        EXPECT_GE(S.Revolution_Count, c.min_revs);
        EXPECT_LE(S.Revolution_Count, c.max_revs);
        EXPECT_EQ(phase->Label_RevL->Text(), std::to_string(S.Revolution_Count));
    }
}

// At the bottom at rest the plane gets the 0.01 degree floor: finite scales,
// nothing drawn beyond the picture.
TEST_F(Pendulum_Phase_View, RestAtTheBottomKeepsFiniteScales) {
    Settings(" 18.12", " 0", " 0", true);
    auto phase = Shown();
    EXPECT_TRUE(std::isfinite(phase->Angle_Scale));
    EXPECT_TRUE(std::isfinite(phase->Velocity_Scale));
    EXPECT_EQ(phase->Label_Ang->Text(), ".01");
    phase->Phase_Step_Click();
    EXPECT_EQ(S.Angle, 0);
    EXPECT_EQ(phase->Plane_X, 0);
}

// The velocity graph names its zero beside the axis, halfway between its
// two ends.
TEST_F(Pendulum_Phase_View, VelocityGraphNamesItsZero) {
    auto phase = Shown();
    ASSERT_NE(phase->Label_Vel_Zero, nullptr);
    EXPECT_EQ(phase->Label_Vel_Zero->Text(), "0");
    EXPECT_TRUE(phase->Label_Vel_Zero->isVisible());
    const QRect top = phase->Label_Vel->geometry(), bottom = phase->Label_Vel_Neg->geometry(),
                zero = phase->Label_Vel_Zero->geometry();
    EXPECT_EQ(zero.right(), top.right());
    EXPECT_NEAR(zero.center().y(), (top.center().y() + bottom.center().y()) / 2.0, 1.0);
}

// Every activation starts again from the initial state; only changed
// settings ("St") set the periods shown again.
TEST_F(Pendulum_Phase_View, ActivationStartsAgain) {
    Settings(" 18.12", " 0", " 2.5", true);
    auto phase = Shown();
    EXPECT_EQ(phase->Periods_Shown(), 10);
    EXPECT_EQ(phase->Command_Go->Caption(), "Start");
    Run_Period(*phase, S);
    phase->Set_Periods(4);
    for (const char* code : {"Sy", "St"}) {
        SCOPED_TRACE(code);
        plat::Form other;
        other.Show();
        S.Form_Code = code;
        phase->Show();
        EXPECT_EQ(S.Period_Count, 0);
        EXPECT_EQ(S.Revolution_Count, 0);
        EXPECT_EQ(S.Angle, S.Angle0);
        EXPECT_EQ(S.Velocity, S.Velocity0);
        EXPECT_EQ(S.Form_Code, "Ph");
        EXPECT_EQ(phase->Periods_Shown(), std::string(code) == "St" ? 10 : 4);
        EXPECT_EQ(phase->Command_Go->Caption(), std::string(code) == "St" ? "Start" : "Go");
    }
}

// A number of periods out of range is brought to the nearer end with a
// message; one inside it lays the graphs out again.
TEST_F(Pendulum_Phase_View, PeriodsTypedAreClamped) {
    auto phase = Shown();
    struct Case {
        const char* typed;
        int n1;
        bool message;
    };
    const Case cases[] = {{"20", 16, true}, {"0", 1, true}, {"7", 7, false}, {"16", 16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        plat::Dialog_Script script;
        phase->Type_Periods(c.typed);
        EXPECT_EQ(phase->Periods_Shown(), c.n1);
        EXPECT_EQ(phase->Text_N1->Text(), num::Format(c.n1, "#0"));
        EXPECT_EQ(phase->Plot_Height, c.n1 * phase->Rows_Per_Period);
        ASSERT_EQ(script.Shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(script.Shown[0].Text, "Admissible values are from 1 to 16");
            EXPECT_EQ(script.Shown[0].Title, "TIME SCALE");
        }
    }
}

// The extremes of the motion from the initial state keep their sign: a start
// to the left, or one that swings there first, shows them negative. The
// pattern goes by the signed value, so an extreme to the left takes the
// finest ("-165.0", not "-165"); one at rest reads no minus before its zero.
TEST_F(Pendulum_Phase_View, ExtremesKeepTheirSign) {
    struct Case {
        const char *angle0, *vel0;
        const char *max_angle, *max_velocity;
    };
    const Case cases[] = {
        {" 35", " 0", "35.0", "-0.576"},     // swings to the left first
        {" -165", " 0", "-165.0", "1.88"},   // from the left
        {" -5", " 0", "-5.0", "0.084"},      // a small swing from the left
        {" 0", " -1", "-57.177", "-1.0"},    // pushed to the left
        {" 0", " -2.7", "180", "-2.7"},      // turning over to the left
        {" 0", " -12", "180", "-12.0"},      // fast to the left
        {" 0", " 0.5", "27.7", "0.5"},       // to the right
        {" 0", " 0", "0.0", "0.0"},          // at rest at the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.angle0) + c.vel0);
        Settings(" 18.12", c.angle0, c.vel0, true);
        auto phase = Shown();
        EXPECT_EQ(phase->Label_MaxAngle->Text(), c.max_angle);
        EXPECT_EQ(phase->Label_MaxVelocity->Text(), c.max_velocity);
    }
}

// A full plot by the full mode: drawn over from the edges, erased and going
// on from the last period boundary, or paused.
TEST_F(Pendulum_Phase_View, FullPlotByTheFullMode) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Settings(" 18.12", " 35", " 0", true);
        S.Full_Mode = static_cast<Integer>(mode);
        auto phase = Shown();
        phase->Set_Periods(1);
        phase->Go_Click();
        Run_Period(*phase, S);
        EXPECT_EQ(S.Period_Count, 1);
        EXPECT_EQ(phase->Row, 0);
        EXPECT_EQ(phase->Column, 0);
        EXPECT_EQ(phase->Running(), mode != 2);
        EXPECT_EQ(S.Angle, S.Saved_Angle);
        // The velocity curve of the full plot stays unless it was erased.
        EXPECT_EQ(program_tests::Pixels_Of(phase->P_Vel, S.Curve_Color2) > 0, mode != 1);
        if (phase->Running()) phase->Go_Click();
    }
}

TEST_F(Pendulum_Phase_View, SkipAdvancesWholePeriods) {
    Settings(" 18.12", " 35", " 0", true);
    auto phase = Shown();
    S.Skip_Periods = 10;
    phase->Go_Click();
    phase->Phase_Skip_Click();
    EXPECT_EQ(phase->Last_Skip_Boxes(), 10);
    EXPECT_EQ(S.Period_Count, 10);
    EXPECT_EQ(S.Time_Periods, 10);
    EXPECT_EQ(S.Saved_Angle, S.Angle);
    EXPECT_TRUE(phase->Running());
    EXPECT_EQ(phase->Command_Go->Caption(), "Pause");
    EXPECT_EQ(phase->Row, 0);
    phase->Go_Click();
}

// The example entries: their settings, a new start with the periods of the
// new Q, and Cancel changing nothing.
TEST_F(Pendulum_Phase_View, ExampleEntries) {
    auto phase = Shown();
    const auto examples = pendulum::Examples_Of(pendulum::Example_Window::Phase);
    ASSERT_EQ(examples.size(), 3u);
    struct Expect {
        bool friction;
        const char *q, *angle, *vel;
        int n1;
        double scale_a, scale_v;  // NAN: from the pre-run
    };
    const Expect expect[] = {
        {false, " 18.1", " 165.0", " 0.0", 6, NAN, NAN},
        {true, " 18.12", " 0.0", " 2.655", 10, NAN, NAN},
        {false, " 25.0", " 0.0", " 2.0", 6, PI, 2},
    };
    for (size_t i = 0; i < examples.size(); ++i) {
        SCOPED_TRACE(examples[i]->Caption);
        Run_Period(*phase, S);
        {
            plat::Dialog_Script script;
            script.Answer(plat::Msg_Answer::Cancel);
            const std::string q = S.Q_Text;
            const Integer p = S.Period_Count;
            phase->Example_Click(*examples[i]);
            EXPECT_EQ(S.Q_Text, q);
            EXPECT_EQ(S.Period_Count, p);
            ASSERT_EQ(script.Shown.size(), 1u);
            EXPECT_EQ(script.Shown[0].Title, "Example");
            EXPECT_EQ(script.Shown[0].Text, pendulum::Example_Explanation(*examples[i]));
        }
        plat::Dialog_Script script;
        phase->Example_Click(*examples[i]);
        EXPECT_EQ(S.Friction_On, expect[i].friction ? TRUE_FLAG : FALSE_FLAG);
        EXPECT_EQ(S.Q_Text, expect[i].q);
        EXPECT_EQ(S.Angle0_Text, expect[i].angle);
        EXPECT_EQ(S.Velocity0_Text, expect[i].vel);
        EXPECT_EQ(S.Auto_Scale_On, TRUE_FLAG);
        EXPECT_EQ(S.Period_Count, 0);
        EXPECT_EQ(S.Form_Code, "Ph");
        EXPECT_EQ(phase->Periods_Shown(), expect[i].n1);
        EXPECT_EQ(phase->Command_Go->Caption(), "Start");
        if (!std::isnan(expect[i].scale_a)) {
            EXPECT_EQ(phase->Scale_A, expect[i].scale_a);
            EXPECT_EQ(phase->Scale_V, expect[i].scale_v);
            EXPECT_EQ(phase->Label_Ang->Text(), "180");
            EXPECT_EQ(phase->Label_MaxAngle->Text(), "180");
            EXPECT_EQ(phase->Label_MaxVelocity->Text(), "2.0");
            EXPECT_GT(phase->Separatrix_Dot_Count, 0);
        }
    }
}

}  // namespace
