// Period detection at drive-period boundaries: boundary states against the
// restore point and the back history, and whole runs of the model.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "period_detect.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

using analysis::Detection_Result;
using analysis::Period_Detector;

struct Fixture : ::testing::Test {
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    Shared_State S;
    model::Torvik_Model m{S};
    void SetUp() override {
        m.Init_Defaults();
        // A boundary state far from everything stored, so only what a case
        // sets can match; at the origin, so that offsets are exact distances.
        S.Angle = 0;
        S.Velocity = 0;
        S.Saved_Angle = 2.0;
        S.Saved_Velocity = 2.0;
        for (int i = 1; i <= MAX_BACK_DEPTH; ++i) {
            S.Back_Angle[static_cast<size_t>(i)] = 3.0 + i;
            S.Back_Velocity[static_cast<size_t>(i)] = 3.0 + i;
        }
        S.Rev_Right = S.Rev_Left = 0;
        S.Steady_State = FALSE_FLAG;
        S.Steady_Period = -1;
        S.Periodic_No_Rev = FALSE_FLAG;
    }
    // Places back entry i at the given offsets from the boundary state.
    void Back_At(int i, double da, double dv) {
        S.Back_Angle[static_cast<size_t>(i)] = S.Angle + da;
        S.Back_Velocity[static_cast<size_t>(i)] = S.Velocity + dv;
    }
};

using PeriodDetect = Fixture;

// One boundary: which entry is near, how near, whether the motion was already
// steady and a period known; what follows.
struct Boundary_Case {
    const char* name;
    bool steady_before;
    int period_before;
    int entry;  // back entry placed near the state, 0 for the restore point, -1 none
    double da, dv;
    bool steady_after;
    int period_after;
    const char* search_text;
    const char* period_one_text;
};

TEST_F(PeriodDetect, SingleBoundaryTable) {
    const double tol = m.Cfg.Detect_Tolerance;  // 1e-4
    const double half = tol / 2;                // 5e-5
    const double below = std::nextafter(tol, 0.0), below_half = std::nextafter(half, 0.0);
    const Boundary_Case cases[] = {
        {"nothing near before detection", false, -1, -1, 0, 0, false, -1, "", ""},
        {"steady test just inside", false, -1, 3, below_half, -below_half, true, -1, "", ""},
        {"steady test exactly at tolerance", false, -1, 3, half, 0, false, -1, "", ""},
        {"steady test fails on velocity alone", false, -1, 3, 0, 2 * half, false, -1, "", ""},
        {"search inside tolerance gives period 2", true, -1, 1, below, -below, true, 2, "Period = 2", ""},
        {"search exactly at tolerance", true, -1, 1, -tol, 0, true, -1, "", ""},
        {"search finds period 3", true, -1, 2, 0, 0, true, 3, "Period = 3", ""},
        {"search reaches the oldest entry", true, -1, 16, 0, 0, true, 17, "Period = 17", ""},
        {"a match in the history but not steady yet", false, -1, 1, 3 * half / 2, 0, false, -1, "", ""},
        {"period one when steady", true, -1, 0, below, below, true, 1, "", "Period = 1"},
        {"period one exactly at tolerance", true, -1, 0, tol, 0, true, -1, "", ""},
        {"period one overrides a known period", true, 5, 0, 0, 0, true, 1, "", "Period = 1"},
        {"period one not tested before steady", false, -1, 0, 0, 0, false, -1, "", ""},
    };
    const Period_Detector det(m.Cfg);
    for (const auto& c : cases) {
        SetUp();
        S.Steady_State = to_flag(c.steady_before);
        S.Steady_Period = static_cast<Integer>(c.period_before);
        if (c.entry > 0) Back_At(c.entry, c.da, c.dv);
        if (c.entry == 0) {
            S.Saved_Angle = S.Angle + c.da;
            S.Saved_Velocity = S.Velocity + c.dv;
        }
        const Detection_Result r = det.Detect(S);
        EXPECT_EQ(S.Steady_State, to_flag(c.steady_after)) << c.name;
        EXPECT_EQ(S.Steady_Period, c.period_after) << c.name;
        EXPECT_EQ(r.Period, c.period_after) << c.name;
        EXPECT_EQ(r.Search_Text, c.search_text) << c.name;
        EXPECT_EQ(r.Period_One_Text, c.period_one_text) << c.name;
        EXPECT_EQ(r.Enable_Spectrum(), *c.search_text || *c.period_one_text) << c.name;
    }
}

// A known period at a later boundary, and the search after a withdrawal. A
// lag from 2 changes the period shown only once it has held at as many
// boundaries in a row as it spans (at least three): a divisor of the period,
// or any lag while the period's own has missed by ten tolerances all that
// time. Period one takes over at once, except after a withdrawal. A lag
// missed by a hundred tolerances with nothing to take its place withdraws
// the period. Only history entries that follow without a gap are compared.
TEST_F(PeriodDetect, KnownPeriodTable) {
    const double tol = m.Cfg.Detect_Tolerance;
    const double below = std::nextafter(tol, 0.0);
    struct Case {
        const char* name;
        int period_before;                          // -1: none, after a withdrawal
        std::vector<std::pair<int, double>> near;  // lag (1: the restore point) and its distance
        std::vector<std::pair<int, int>> held;      // lag and the boundaries in a row it held before this one
        std::vector<std::pair<int, int>> missed;    // ... and missed
        int history;                                // entries known without a gap
        bool steady_after;
        int period_after;
        const char* search_text;
        bool period_one;
        bool withdrawn;
        int unheld = 0;  // boundaries in a row since it was shown at which its own lag had not held
    };
    const Case cases[] = {
        {"a divisor held over its cycle replaces it", 4, {{2, below}, {4, 0}}, {{2, 2}}, {}, 16, true, 2, "Period = 2",
         false, false},
        {"a divisor that repeats once does not", 4, {{2, 0}, {4, 0}}, {}, {}, 16, true, 4, "", false, false},
        {"a divisor a boundary short of three", 6, {{3, 0}, {6, 0}}, {{3, 1}}, {}, 16, true, 6, "", false, false},
        {"a divisor at the tolerance breaks its run", 4, {{2, tol}, {4, 0}}, {{2, 5}}, {}, 16, true, 4, "", false,
         false},
        {"the smallest divisor that has held", 6, {{3, 0}, {2, 0}, {6, 0}}, {{3, 5}, {2, 5}}, {}, 16, true, 2,
         "Period = 2", false, false},
        {"a larger divisor where the smaller has not held", 6, {{3, 0}, {2, 0}, {6, 0}}, {{3, 5}}, {}, 16, true, 3,
         "Period = 3", false, false},
        {"a divisor must hold as long as it spans", 16, {{8, 0}, {16, 0}}, {{8, 6}}, {}, 16, true, 16, "", false,
         false},
        {"the longest period and its divisors", 16, {{8, 0}, {16, 0}}, {{8, 7}}, {}, 16, true, 8, "Period = 8", false,
         false},
        {"a held lag that does not divide a period that holds", 9, {{2, 0}, {9, 0}}, {{2, 10}}, {}, 16, true, 9, "",
         false, false},
        {"a divisor across a gap is not compared", 4, {{2, 0}, {4, 0}}, {{2, 5}}, {}, 0, true, 4, "", false, false},
        {"a divisor just after the gap has yet to hold", 4, {{2, 0}}, {}, {}, 1, true, 4, "", false, false},
        {"its own lag missing, a multiple held over its cycle", 8, {{8, 40 * tol}, {16, 0}}, {{16, 15}}, {{8, 15}}, 16,
         true, 16, "Period = 16", false, false},
        {"a multiple held, its own lag a few tolerances off as on the way in", 8, {{8, 9 * tol}, {16, 0}}, {{16, 15}},
         {{8, 15}}, 16, true, 8, "", false, false},
        {"a multiple held, its own lag repeated within that cycle", 8, {{8, 40 * tol}, {16, 0}}, {{16, 15}}, {{8, 14}},
         16, true, 8, "", false, false},
        {"its own lag missing, a multiple a boundary short", 8, {{8, 40 * tol}, {16, 0}}, {{16, 14}}, {{8, 15}}, 16, true,
         8, "", false, false},
        {"its own lag holding, a held multiple does not replace it", 8, {{8, 0}, {16, 0}}, {{16, 20}}, {}, 16, true, 8,
         "", false, false},
        {"its own lag missing, another lag that has held", 3, {{3, 40 * tol}, {4, 0}}, {{4, 3}}, {{3, 3}}, 16, true, 4,
         "Period = 4", false, false},
        {"period one missing, a lag that has held", 1, {{1, 40 * tol}, {2, 0}}, {{2, 2}}, {{1, 2}}, 16, true, 2,
         "Period = 2",
         false, false},
        {"its own lag missed by less than a hundred tolerances", 4, {{4, 99 * tol}}, {}, {}, 16, true, 4, "", false,
         false},
        {"its own lag missed by a hundred tolerances", 4, {{4, 100 * tol}}, {}, {}, 16, false, -1, "", false, true},
        {"missed by a hundred, but a divisor repeats", 4, {{4, 100 * tol}, {2, 0}}, {}, {}, 16, true, 4, "", false,
         false},
        {"missed, but its lag lies across a gap", 4, {}, {}, {}, 2, true, 4, "", false, false},
        {"missed, but period one holds", 4, {{1, 0}}, {}, {}, 16, true, 1, "", true, false},
        {"period one missed by less than a hundred tolerances", 1, {{1, 99 * tol}}, {}, {}, 16, true, 1, "", false,
         false},
        {"period one missed by a hundred tolerances", 1, {{1, 100 * tol}}, {}, {}, 16, false, -1, "", false, true},
        {"withdrawn, and steady again on another lag", 4, {{3, 0}}, {}, {}, 16, true, -1, "", false, true},
        {"after a withdrawal, a repeat once", -1, {{5, 0}}, {}, {}, 16, true, -1, "", false, false},
        {"after a withdrawal, a lag held over its cycle", -1, {{5, 0}}, {{5, 4}}, {}, 16, true, 5, "Period = 5", false,
         false},
        {"after a withdrawal, period one once", -1, {{1, 0}}, {}, {}, 16, true, -1, "", false, false},
        {"after a withdrawal, period one held", -1, {{1, 0}}, {{1, 2}}, {}, 16, true, 1, "", true, false},
        {"no multiple, held over two cycles while its own lag has not held", 18, {{12, 0}, {18, 9 * tol}}, {{12, 23}},
         {}, 31, true, 12, "Period = 12", false, false, 35},
        {"no multiple, a boundary short of two cycles", 18, {{12, 0}, {18, 9 * tol}}, {{12, 22}}, {}, 31, true, 18, "",
         false, false, 35},
        {"no multiple, its own lag unheld a boundary short of its two cycles", 18, {{12, 0}, {18, 9 * tol}},
         {{12, 23}}, {}, 31, true, 18, "", false, false, 34},
        {"no multiple of a short period, unheld a boundary short of sixteen", 2, {{3, 0}, {2, 9 * tol}}, {{3, 10}}, {},
         16, true, 2, "", false, false, 14},
        {"no multiple of a short period, unheld over sixteen", 2, {{3, 0}, {2, 9 * tol}}, {{3, 10}}, {}, 16, true, 3,
         "Period = 3", false, false, 15},
        {"a multiple held over two cycles, its own lag a few tolerances off", 6, {{12, 0}, {6, 9 * tol}}, {{12, 40}},
         {}, 16, true, 6, "", false, false, 100},
    };
    const Period_Detector det(MAX_BACK_DEPTH, analysis::Detect_Tolerances::From_Config(m.Cfg));
    for (const Case& c : cases) {
        SetUp();
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = static_cast<Integer>(c.period_before);
        analysis::Detection_Memory memo;
        memo.History = c.history;
        memo.Withdrawn = c.period_before == -1;
        memo.Shown = c.period_before;
        memo.Shown_Unheld = c.unheld;
        for (const auto& [lag, run] : c.held) memo.Held[static_cast<size_t>(lag)] = run;
        for (const auto& [lag, run] : c.missed) memo.Missed[static_cast<size_t>(lag)] = run;
        for (const auto& [lag, d] : c.near) {
            if (lag == 1) {
                S.Saved_Angle = S.Angle + d;
                S.Saved_Velocity = S.Velocity;
            } else {
                Back_At(lag - 1, d, -d / 2);
            }
        }
        const Detection_Result r = det.Detect(S, memo);
        EXPECT_EQ(S.Steady_State, to_flag(c.steady_after)) << c.name;
        EXPECT_EQ(S.Steady_Period, c.period_after) << c.name;
        EXPECT_EQ(r.Search_Text, c.search_text) << c.name;
        EXPECT_EQ(r.Period_One, c.period_one) << c.name;
        EXPECT_EQ(r.Withdrawn, c.withdrawn) << c.name;
        EXPECT_EQ(memo.Withdrawn, c.withdrawn || c.period_before == -1) << c.name;
        EXPECT_EQ(memo.History, c.history + 1) << c.name;
    }
}

// A motion spiralling in towards a period-two orbit, its return map turning
// a quarter turn each period: the state four periods back comes within the
// tolerance before the state two periods back does. The search announces 4;
// once lag 2 has held, 2 takes its place, and stays.
TEST_F(PeriodDetect, SpiralAnnouncesItsMultipleFirstThenItsPeriod) {
    const Period_Detector det(m.Cfg);
    analysis::Detection_Memory memo;
    det.Clear(S, memo);
    S.Saved_Angle = 0.9;  // not on the orbit
    S.Saved_Velocity = 0.9;
    std::vector<std::string> shown;
    for (int b = 0; b < 300; ++b) {
        const double side = b % 2 == 0 ? 0.3 : -0.3;
        // The offset from the orbit: a quarter turn and a shrink by 0.97 each
        // period.
        const double r = 0.01 * std::pow(0.97, b), turn = b * M_PI / 2;
        S.Angle = side + r * std::cos(turn);
        S.Velocity = -side + r * std::sin(turn);
        const Detection_Result d = det.Detect(S, memo);
        for (const std::string& text : {d.Search_Text, d.Period_One_Text})
            if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
        EXPECT_FALSE(d.Withdrawn) << b;
        m.Push_Checkpoint();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Period = 4", "Period = 2"}));
    EXPECT_EQ(S.Steady_Period, 2);
}

// A motion settled on a period-12 orbit whose points six periods apart lie
// the given numbers of tolerances apart in turn, with a shorter or a longer
// period shown. 18 came from a chance repeat on the way in (on this orbit
// lag 18 is lag 6): where its lag misses by ten tolerances every time, 12
// takes its place once it has held over its cycle; where one miss in the
// cycle comes closer, once 12 has held over two cycles and 18 has not held
// over 36 boundaries, two cycles of its own. A shown 6 whose lag is a few
// tolerances off is the orbit to the detector's resolution: 12, its
// multiple, does not replace it.
TEST_F(PeriodDetect, AnOrbitThatContradictsThePeriodShownReplacesIt) {
    const double tol = m.Cfg.Detect_Tolerance;
    struct Case {
        const char* name;
        int shown;
        std::array<double, 6> misses;  // tolerances between the points six periods apart
        int replaced_at;                // the boundary at which 12 is shown, -1 never
    };
    const Case cases[] = {
        {"18, its lag ten tolerances off or more", 18, {17, 50, 12, 43, 17, 64}, 11},
        {"18, its lag once within ten tolerances", 18, {17, 50, 9, 43, 17, 64}, 35},
        {"6, its lag a few tolerances off", 6, {3, 5, 2, 8, 4, 6}, -1},
    };
    const Period_Detector det(MAX_BACK_DEPTH, analysis::Detect_Tolerances::From_Config(m.Cfg));
    // A model whose push keeps the whole history, so that lag 18 is seen.
    model::Program_Config cfg = m.Cfg;
    cfg.Back_Depth = MAX_BACK_DEPTH;
    model::Torvik_Model deep(S, cfg);
    for (const Case& c : cases) {
        SetUp();
        const auto point = [&](int k, double& angle, double& velocity) {
            const int phase = (k % 12 + 12) % 12, base = phase % 6;
            angle = 0.3 * base - 0.75 + (phase >= 6 ? c.misses[static_cast<size_t>(base)] * tol : 0);
            velocity = 0.1 * base;
        };
        point(-1, S.Saved_Angle, S.Saved_Velocity);
        for (int i = 1; i <= MAX_BACK_DEPTH; ++i)
            point(-1 - i, S.Back_Angle[static_cast<size_t>(i)], S.Back_Velocity[static_cast<size_t>(i)]);
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = static_cast<Integer>(c.shown);
        analysis::Detection_Memory memo = analysis::Detection_Memory::Full_History();
        std::vector<std::pair<int, std::string>> texts;
        for (int b = 0; b < 300; ++b) {
            point(b, S.Angle, S.Velocity);
            const Detection_Result r = det.Detect(S, memo);
            EXPECT_FALSE(r.Withdrawn) << c.name << " at " << b;
            for (const std::string& text : {r.Search_Text, r.Period_One_Text})
                if (!text.empty()) texts.emplace_back(b, text);
            deep.Push_Checkpoint();
        }
        std::vector<std::pair<int, std::string>> expected;
        if (c.replaced_at >= 0) expected.emplace_back(c.replaced_at, "Period = 12");
        EXPECT_EQ(texts, expected) << c.name;
        EXPECT_EQ(S.Steady_Period, c.replaced_at < 0 ? c.shown : 12) << c.name;
    }
}

// The boundary that makes the motion steady also tests period one; when the
// search and period one both succeed, both texts are printed and 1 stays.
TEST_F(PeriodDetect, SameBoundaryOutcomes) {
    const Period_Detector det(m.Cfg);
    Back_At(2, 0, 0);
    S.Saved_Angle = S.Angle;
    S.Saved_Velocity = S.Velocity;
    Detection_Result r = det.Detect(S);
    EXPECT_TRUE(r.Became_Steady);
    EXPECT_TRUE(r.Period_One);
    EXPECT_EQ(S.Steady_Period, 1);

    SetUp();
    S.Steady_State = TRUE_FLAG;
    Back_At(1, 0, 0);
    S.Saved_Angle = S.Angle;
    S.Saved_Velocity = S.Velocity;
    r = det.Detect(S);
    EXPECT_EQ(r.Found_Period, 2);
    EXPECT_EQ(r.Search_Text, "Period = 2");
    EXPECT_EQ(r.Period_One_Text, "Period = 1");
    EXPECT_EQ(S.Steady_Period, 1);
}

// A motion at rest on the edge of its frame comes back wrapped to the other
// edge: a turn apart, it is the same position, and its period stays. Where
// the angle does not wrap, a turn apart is another position.
TEST_F(PeriodDetect, AnglesATurnApartAreOnePosition) {
    const double turn = 2 * M_PI;
    const double tol = m.Cfg.Detect_Tolerance;
    struct Case {
        double turn;      // the detector's, 0 none
        double back;      // the restore point's and the history's angles
        bool repeats;
    } const cases[] = {
        {turn, turn - tol / 4, true},
        {turn, -turn + tol / 4, true},
        {turn, 2 * turn, true},
        {turn, turn + 200 * tol, false},
        {0, turn - tol / 4, false},
    };
    for (const Case& c : cases) {
        SetUp();
        S.Angle = tol / 4;
        S.Saved_Angle = c.back;
        S.Saved_Velocity = S.Velocity;
        Back_At(2, c.back - S.Angle, 0);
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = 1;
        const Detection_Result r = Period_Detector(m.Cfg).Angle_Turn(c.turn).Detect(S);
        EXPECT_EQ(r.Period_One, c.repeats) << c.turn << " " << c.back;
        EXPECT_EQ(r.Withdrawn, !c.repeats) << c.turn << " " << c.back;
    }
    // Steady and the search alike.
    SetUp();
    S.Angle = tol / 4;
    Back_At(2, turn - tol / 4 - S.Angle, 0);
    Detection_Result r = Period_Detector(m.Cfg).Angle_Turn(turn).Detect(S);
    EXPECT_TRUE(r.Became_Steady);
    r = Period_Detector(m.Cfg).Angle_Turn(turn).Detect(S);
    EXPECT_EQ(r.Found_Period, 3);
}

// Periodic_No_Rev follows the revolution counters at each announcement, and
// only then.
TEST_F(PeriodDetect, RevolutionsAtAnnouncement) {
    const Period_Detector det(m.Cfg);
    struct {
        Long right, left;
        Flag expected;
    } const cases[] = {{0, 0, TRUE_FLAG}, {1, 0, FALSE_FLAG}, {0, 3, FALSE_FLAG}, {70000, 70000, FALSE_FLAG}};
    for (const auto& c : cases) {
        SetUp();
        S.Steady_State = TRUE_FLAG;
        S.Rev_Right = c.right;
        S.Rev_Left = c.left;
        Back_At(1, 0, 0);
        det.Detect(S);
        EXPECT_EQ(S.Periodic_No_Rev, c.expected) << c.right << " " << c.left;
    }
    SetUp();
    S.Periodic_No_Rev = TRUE_FLAG;
    S.Rev_Right = 1;
    det.Detect(S);  // nothing announced
    EXPECT_EQ(S.Periodic_No_Rev, TRUE_FLAG);
}

// Cleared detection: a state at rest matches the zeroed history.
TEST_F(PeriodDetect, ClearZeroesHistoryUpToDepth) {
    const Period_Detector det(m.Cfg);
    S.Steady_State = TRUE_FLAG;
    S.Steady_Period = 3;
    det.Clear(S);
    EXPECT_EQ(S.Steady_State, FALSE_FLAG);
    EXPECT_EQ(S.Steady_Period, -1);
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(S.Back_Angle[static_cast<size_t>(i)], 0.0);
    EXPECT_EQ(S.Back_Angle[17], 20.0);  // beyond the program's depth: untouched
    S.Angle = 4e-5;
    S.Velocity = -4e-5;
    EXPECT_TRUE(det.Detect(S).Became_Steady);
}

// Depth and tolerance come from the program's configuration.
TEST_F(PeriodDetect, ConfigSetsDepthAndTolerance) {
    model::Program_Config cfg;
    cfg.Back_Depth = 32;
    cfg.Detect_Tolerance = 1e-3;
    const Period_Detector det(cfg);
    EXPECT_EQ(det.Longest_Period(), 33);
    S.Steady_State = TRUE_FLAG;
    Back_At(32, 9e-4, 0);
    EXPECT_EQ(det.Detect(S).Found_Period, 33);
    EXPECT_EQ(Period_Detector(m.Cfg).Longest_Period(), 17);
}

// Boundaries as the phase view produces them: detect, then push the restore
// point. A cycle of n distinct states is found as period n, one boundary after
// it became steady; a cycle longer than the history is never found.
TEST_F(PeriodDetect, CyclesThroughSuccessiveBoundaries) {
    const Period_Detector det(m.Cfg);
    for (int n : {1, 2, 3, 17, 18}) {
        SetUp();
        det.Clear(S);
        S.Saved_Angle = 0.9;  // not a member of the cycle
        S.Saved_Velocity = 0.9;
        int steady_at = -1, found_at = -1, found = -1;
        for (int b = 0; b < 3 * n + 40 && found_at < 0; ++b) {
            S.Angle = 0.1 + 0.01 * (b % n);
            S.Velocity = -0.2 - 0.01 * (b % n);
            const Detection_Result r = det.Detect(S);
            if (r.Became_Steady) steady_at = b;
            if (r.Announced()) {
                found_at = b;
                found = r.Period;
            }
            m.Push_Checkpoint();
        }
        if (n <= 17) {
            EXPECT_EQ(found, n) << n;
            // Steady when the state repeats one in the back history (n - 1
            // entries back, or the first entry for period one); the period is
            // found at the next boundary, or at once for period one.
            EXPECT_EQ(steady_at, n == 1 ? 2 : n) << n;
            EXPECT_EQ(found_at, n == 1 ? 2 : n + 1) << n;
        } else {
            EXPECT_EQ(found, -1);
            EXPECT_EQ(steady_at, -1);
        }
    }
}

// A damped pendulum under a weak torque settles on an oscillation at the drive
// period; the skip integrator's boundaries reveal period 1 without revolutions.
TEST_F(PeriodDetect, DampedDrivenMotionSettlesOnPeriodOne) {
    const Period_Detector det(m.Cfg);
    det.Clear(S);
    S.Angle = S.Saved_Angle = 0.3;
    S.Velocity = S.Saved_Velocity = 0;
    int found = -1;
    for (int b = 0; b < 400 && found < 0; ++b) {
        m.Step_Period();
        const Detection_Result r = det.Detect(S);
        if (r.Announced()) found = r.Period;
        m.Push_Checkpoint();
    }
    EXPECT_EQ(found, 1);
    EXPECT_EQ(S.Periodic_No_Rev, TRUE_FLAG);
}

}  // namespace
