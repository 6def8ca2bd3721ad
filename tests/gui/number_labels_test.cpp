// The numbers of the live views at the extremes the settings admit: every
// counter and scale label shows its whole number inside its own label, and
// each label ends before the next one on its row begins.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <memory>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "energy_view.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "print_dialog.hpp"
#include "syst_view.hpp"
#include "torvik_program.hpp"
#include "support/axis_ends.hpp"
#include "support/extreme_labels.hpp"
#include "support/program_fixture.hpp"
#include "test_guards.hpp"

namespace {

template <class View>
struct Probe : View {
    using View::View;
    using View::Show_Counters;
};

using Torvik_Fixture = program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model>;

struct NumberLabels : Torvik_Fixture {
    NumberLabels() : Torvik_Fixture(20, nullptr) {
        // Fast turns at the lowest frequency: thousands of revolutions a
        // period and velocities in the thousands.
        S.Freq_Text = " 0.01";
        S.Ampl_Text = " 1000";
        S.Q_Text = " 100000";
        S.Angle0_Text = " 40";
        S.Velocity0_Text = "-7";
        EXPECT_TRUE(m.Apply_Settings());
        S.Form_Code = "Tl";
    }
    // Counts as long runs reach them.
    void Long_Run() {
        S.Period_Count = 1023;
        S.Osc_Count = 99999.5f;
        S.Rev_Right = 312749;
        S.Rev_Left = 2147483647;
    }
};

void Expect_Whole(const plat::Label* l) {
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->Text().empty());
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width()) << l->Text();
}

// Labels of one row, left to right: each ends before the next begins.
void Expect_Apart(const std::vector<const QWidget*>& row) {
    for (std::size_t i = 1; i < row.size(); ++i)
        EXPECT_LT(row[i - 1]->geometry().right(), row[i]->geometry().left()) << i;
}

const QWidget* Label_Reading(const QWidget* window, const QString& text) {
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->text() == text) return l;
    return nullptr;
}

TEST_F(NumberLabels, PlotsShowsWholeCountsAndVelocities) {
    auto plots = std::make_unique<Probe<views::Plots_View>>(m, program, targets);
    plots->Show();
    plots->Restart_Click();
    Long_Run();
    plots->Show_Counters();
    for (const plat::Label* l : {plots->Label_Time, plots->Label_Osc, plots->Label_RevR, plots->Label_RevL,
                                 plots->Label_Vel, plots->Label_Vel_Neg})
        Expect_Whole(l);
    EXPECT_GE(plots->Label_Vel->Text().size(), 6u);  // thousands
    Expect_Apart({plots->Label_RArrow, plots->Label_RevR, plots->Label_LArrow, plots->Label_RevL});
    plots->Hide();
}

TEST_F(NumberLabels, PhaseShowsWholeCountsAndVelocities) {
    auto phase = std::make_unique<Probe<views::Phase_View>>(m, program, targets);
    phase->Show();
    phase->Phase_Rest_Click();
    Long_Run();
    phase->Show_Counters();
    for (const plat::Label* l : {phase->Label_Time, phase->Label_Osc, phase->Label_RevR, phase->Label_RevL,
                                 phase->Label_Vel, phase->Label_Vel_Neg})
        Expect_Whole(l);
    EXPECT_GE(phase->Label_Vel->Text().size(), 6u);
    Expect_Apart({phase->Label_LArrow, phase->Label_RevL, phase->Label_RArrow, phase->Label_RevR,
                  Label_Reading(phase.get(), "Veloc.")});
    phase->Hide();
}

TEST_F(NumberLabels, EnergyAndSystShowWholeCounts) {
    auto energy = std::make_unique<Probe<views::Energy_View>>(m, program, targets);
    energy->Show();
    Long_Run();
    energy->Show_Counters();
    for (const plat::Label* l : {energy->Label_Time, energy->Label_Osc, energy->Label_RevR, energy->Label_RevL})
        Expect_Whole(l);
    energy->Hide();
    auto syst = std::make_unique<Probe<views::Syst_View>>(m, program, targets);
    syst->Show();
    Long_Run();
    syst->Show_Counters();
    for (const plat::Label* l : {syst->Label_Time, syst->Label_Osc, syst->Label_RevR, syst->Label_RevL})
        Expect_Whole(l);
    syst->Hide();
}


// ---- the extremes ------------------------------------------------------------

// Every window at the extremes torvik reaches (the ends Settings admit, the
// widest start its model takes, long skips) shows its numbers whole and true.
struct TorvikExtremes : program_tests::Program_Fixture<torvik::Torvik_Program, model::Torvik_Model> {
    TorvikExtremes() : Program_Fixture(20) {}
};

TEST_F(TorvikExtremes, EveryWindowShowsItsNumbersWhole) {
    program_tests::Expect_Extreme_Labels(*this, {
        {"the fastest start at the lowest frequency, skipped 2000 periods", {.Freq = " 0.01", .Ampl = " 1000", .Angle0 = " 3600", .Velocity0 = " 10000", .Friction = false}, 2000},
        {"the opposite start at the highest frequency, the lowest Q", {.Freq = " 32", .Ampl = "-1000", .Q = " 0.1", .Angle0 = "-3600", .Velocity0 = "-10000", .Friction = true}, 0},
        {"a long run at the largest Q", {.Freq = " 0.01", .Ampl = " 1000", .Q = " 1000000", .Angle0 = " 40", .Velocity0 = "-7", .Friction = true}, 2000},
    });
}

// At rest on the smallest scales no axis reads a minus before a zero.
TEST_F(TorvikExtremes, SmallScalesShowNoMinusZero) {
    program_tests::Expect_Small_Scale_Labels(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The angle and velocity axes of Plots, Energy and Phase at half a degree
// of Options, at one degree and at a usual scale, and on the automatic scale
// at rest (the pre-run's floor, pi/5000), swinging 0.3 degrees, started 0.01 and
// 0.0001 degrees off the bottom, and started at 20 degrees: the view's own
// number (whole degrees from one degree up), the value at the graph's edge
// where that would read 0, without its leading 0 where it would not fit
// beside the graph at 7 points (.0005).
TEST_F(TorvikExtremes, AxisEndsNameTheirEdge) {
    program_tests::Expect_Axis_Ends(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"half a degree of Options", true, 0.5, " 0", "0.5 / 0 / -0.5", "0.5 / 0 / -0.5", "0.5 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"one degree of Options", true, 1, " 0", "1 / 0 / -1", "1 / 0 / -1", "1 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"35.4 degrees of Options", true, 35.4, " 0", "35 / 0 / -35", "35 / 0 / -35", "35 / 0", "1.0 / -1.0", "1.0 / -1.0"},
        {"at rest, automatic", false, 0, " 0", "0.04 / 0 / -0.04", "0.04 / 0 / -0.04", "0.04 / 0", ".0005 / -.0005", ".0005 / -.0005"},
        {"a swing of 0.3 degrees, automatic", false, 0, " 0.3", "0.3 / 0 / -0.3", "0.3 / 0 / -0.3", "0.3 / 0", "0.005 / -0.005", "0.005 / -0.005"},
        {"a start of 0.01 degrees, automatic", false, 0, " 0.01", "0.04 / 0 / -0.04", "0.04 / 0 / -0.04", "0.04 / 0", ".0005 / -.0005", ".0005 / -.0005"},
        {"a start of 0.0001 degrees, automatic", false, 0, " 0.0001", "0.04 / 0 / -0.04", "0.04 / 0 / -0.04", "0.04 / 0", ".0005 / -.0005", ".0005 / -.0005"},
        {"a start of 20 degrees, automatic", false, 0, " 20", "20 / 0 / -20", "20 / 0 / -20", "20 / 0", "0.3 / -0.3", "0.3 / -0.3"},
    });
}

// A pendulum at rest prints no axis label with a minus before a zero.
TEST_F(TorvikExtremes, PrintedFiguresShowNoMinusZero) {
    program_tests::Expect_Printed_Small_Scale_Labels<views::Print_Set>(*this, {.Ampl = " 0", .Angle0 = " 0", .Velocity0 = " 0"});
}

// The printed angle and velocity figures and the phase diagram of a
// pendulum at rest or started a hundredth or a ten-thousandth of a degree off
// the bottom name the edges of their axes where whole degrees or hundredths
// would read 0; a start at 20 degrees prints its own numbers.
TEST_F(TorvikExtremes, PrintedAxesNameTheirEdges) {
    program_tests::Expect_Printed_Axis_Ends<views::Print_Set>(*this, {.Ampl = " 0", .Velocity0 = " 0"}, {
        {"at rest, custom", true, " 0", "0.5", "0.10"},
        {"at rest, automatic", false, " 0", "0.04", "0.0005"},
        {"a start of 0.01 degrees", false, " 0.01", "0.04", "0.0005"},
        {"a start of 0.0001 degrees", false, " 0.0001", "0.04", "0.0005"},
        {"a start of 20 degrees", false, " 20", "20.0", "0.32"},
    });
}

}  // namespace
