// Every shipped example of a program run in Phase as a student runs it
// (chosen, then Go from its start): once the motion has settled, the period
// Phase shows is the motion's smallest, read from the ring of period ends,
// and none is shown for a motion that does not repeat.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "examples_dialog.hpp"
#include "period_detect.hpp"
#include "phase_view.hpp"
#include "program_fixture.hpp"
#include "shipped_examples.hpp"

namespace shown_periods {

// Periods run after the first announcement before the shown period is
// read; periods run when no announcement comes (every shipped example that
// settles is first announced by period end 282).
constexpr int AFTER = 300;
constexpr int WITHOUT = 350;
// The last period ends that must repeat, and how closely.
constexpr int LAST_ENDS = 64;
constexpr double REPEAT = 1e-6;
// A motion still settling (a swing dying away over hundreds of periods)
// repeats only in the limit: its distances at some lag shrink and have come
// within this many times the detector's tolerance.
constexpr double SETTLING = 10;

// The largest distance (angle or velocity) between a ring sample and the
// one `lag` period ends before it, over `count` samples from `newest`
// period ends back. Angles a turn apart (`turn`, 0 none) are one position.
inline double Lag_Distance(const Shared_State& S, int lag, int newest, int count, double turn) {
    const auto at = [&](long back) {
        return static_cast<size_t>(((S.Period_Count - back) % RING_SIZE + RING_SIZE) % RING_SIZE);
    };
    double d = 0;
    for (long k = newest; k < newest + count; ++k) {
        const double da = static_cast<double>(S.Ring_Angle[at(k)]) - static_cast<double>(S.Ring_Angle[at(k + lag)]);
        d = std::max({d, std::fabs(turn > 0 ? std::remainder(da, turn) : da),
                      static_cast<double>(std::fabs(S.Ring_Velocity[at(k)] - S.Ring_Velocity[at(k + lag)]))});
    }
    return d;
}

// The motion's smallest period from the ring, 0 when it has none: the first
// lag (1..the detector's longest) at which each of the last LAST_ENDS
// samples repeats within REPEAT, or whose distances, while the motion still
// settles, lie within SETTLING tolerances and shrink (the newer half of the
// samples a tenth closer than the older half).
inline int Motion_Period(const Shared_State& S, const analysis::Period_Detector& detector) {
    const int half = LAST_ENDS / 2;
    for (int lag = 1; lag <= detector.Longest_Period(); ++lag) {
        const double turn = detector.Angle_Turn();
        const double newer = Lag_Distance(S, lag, 0, half, turn), older = Lag_Distance(S, lag, half, half, turn);
        if (std::max(newer, older) < REPEAT) return lag;
        if (newer < SETTLING * detector.Tolerances().Search && newer < 0.9 * older) return lag;
    }
    return 0;
}

// The smallest lag (1..the detector's longest) at which each of the last
// LAST_ENDS period ends repeats within the detector's own tolerance, 0 when
// none does: the period Phase can tell, down to its resolution.
inline int Repeat_Lag(const Shared_State& S, const analysis::Period_Detector& detector) {
    for (int lag = 1; lag <= detector.Longest_Period(); ++lag)
        if (Lag_Distance(S, lag, 0, LAST_ENDS, detector.Angle_Turn()) < detector.Tolerances().Search) return lag;
    return 0;
}

// One example's run: what Phase showed and when (period ends from the start).
struct Example_Run {
    std::string Name;
    std::string First;             // the first announcement, "" if none
    long long First_At = -1;
    int Period = 0;                // the motion's smallest period (Motion_Period), 0 none
    long long True_At = -1;        // the first period end that showed that period
    std::string Shown;             // what the graph shows when the run ends
    std::string Trail;             // each change of the text: "period end:number", "-" for none
    int Repeat = 0;                // Repeat_Lag at the end
    int Changes = 0;               // changes of the text after the first announcement
};

// The record started in Phase and run by ticks until `after` periods after
// the first announcement, or `without` periods when none comes.
template <class Model>
Example_Run Run_Example(views::Phase_View& phase, const analysis::Example_Format& format,
                        const analysis::Example_Record& rec, Shared_State& S, Model& m, int after = AFTER,
                        int without = WITHOUT) {
    Example_Run r;
    r.Name = rec.Name;
    if (!shipped::Start_In_Phase(phase, format, rec, S, m)) return r;
    std::vector<std::pair<long long, std::string>> shown;
    long long end = S.Elapsed_Periods + without;
    while (S.Elapsed_Periods < end) {
        phase.Tick();
        const std::string& now = phase.Last_Announcement;
        if (now == (shown.empty() ? std::string() : shown.back().second)) continue;
        shown.emplace_back(S.Elapsed_Periods, now);
        r.Trail += std::to_string(S.Elapsed_Periods) + ":" +
                   (now.empty() ? "-" : std::to_string(shipped::Announced_Period(now))) + " ";
        if (r.First_At < 0) {
            r.First = now;
            r.First_At = S.Elapsed_Periods;
            end = r.First_At + after;
        } else {
            ++r.Changes;
        }
    }
    phase.Hide();
    r.Shown = phase.Last_Announcement;
    r.Period = Motion_Period(S, phase.Detector());
    r.Repeat = Repeat_Lag(S, phase.Detector());
    for (const auto& [at, text] : shown)
        if (r.Period > 0 && text == analysis::Period_Text(r.Period)) {
            r.True_At = at;
            break;
        }
    return r;
}

// The run's verdict: the smallest period shown, or none for a motion that
// does not repeat.
inline void Expect_Smallest_Shown(const Example_Run& r) {
    const std::string expected = r.Period > 0 ? analysis::Period_Text(r.Period) : "";
    EXPECT_EQ(r.Shown, expected) << r.Name << ", shown in turn: " << r.Trail;
    // With PERIODS_SHOWN_TABLE set, one line per example for a reader: name,
    // first text and its period end, the motion's period and the period end
    // that first showed it, the text at the end, all texts in turn.
    if (std::getenv("PERIODS_SHOWN_TABLE"))
        std::printf("| %s | %s | %lld | %d | %lld | %s | %s |\n", r.Name.c_str(), r.First.c_str(), r.First_At, r.Period,
                    r.True_At, r.Shown.c_str(), r.Trail.c_str());
}

// The record of that name in the set `file`, beside the test binary.
inline analysis::Example_Record Shipped_Record(const char* file, const analysis::Example_Format& format,
                                               const std::string& name) {
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    analysis::Example_Set set;
    EXPECT_TRUE(analysis::Examples_Read_File((bin / file).string(), format, false, set).ok()) << file;
    for (const analysis::Example_Record& rec : set.Records)
        if (rec.Name == name) return rec;
    ADD_FAILURE() << "no " << name << " in " << file;
    return {};
}

// The records of the set files[set] that no earlier set holds, each run and
// checked: one set per test keeps the runs apart for a parallel test run.
template <class Model>
void Expect_Every_Example(const std::vector<std::string>& files, size_t set, const analysis::Example_Format& format,
                          views::Phase_View& phase, Shared_State& S, Model& m) {
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    std::vector<analysis::Example_Record> earlier;
    for (size_t i = 0; i <= set; ++i) {
        analysis::Example_Set read;
        ASSERT_TRUE(analysis::Examples_Read_File((bin / files[i]).string(), format, false, read).ok()) << files[i];
        for (const analysis::Example_Record& rec : read.Records) {
            if (std::find(earlier.begin(), earlier.end(), rec) != earlier.end()) continue;
            earlier.push_back(rec);
            if (i == set) Expect_Smallest_Shown(Run_Example(phase, format, rec, S, m));
        }
    }
}

}  // namespace shown_periods

namespace program_tests {

// One program's test over its shipped sets, a set a test, typed over the
// program's fixture: the sets, their format and Phase's detector are the
// program's own.
template <class Fixture>
struct Shown_Periods : Fixture {
    void Expect_Set(size_t set) {
        auto phase = this->program.Make_Phase(this->m, this->targets);
        const auto examples = this->program.Make_Examples(this->m);
        ASSERT_TRUE(examples);
        shown_periods::Expect_Every_Example({examples->Set_File(1), examples->Set_File(2), examples->Set_File(3)},
                                            set, examples->Format(), *phase, this->S, this->m);
    }
};

TYPED_TEST_SUITE_P(Shown_Periods);

// A period known when Phase draws its graphs anew stands again in its place
// at once, whatever the redraw, and the detection goes on as it was: the
// period and the harmonics stay.
TYPED_TEST_P(Shown_Periods, AKnownPeriodStandsAgainAfterEveryRedraw) {
    Shared_State& S = this->S;
    auto phase = this->program.Make_Phase(this->m, this->targets);
    phase->Show();
    // The corner of the velocity graph where the announcements stand.
    const auto corner = [&] {
        const QImage& img = phase->P_Vel->Image();
        return img.copy(0, img.height() - 40, 200, 40);
    };
    QAction* erase_item = nullptr;
    for (QAction* a : phase->Mnu_Context->actions())
        if (a->text() == "Erase") erase_item = a;
    ASSERT_NE(erase_item, nullptr);
    struct Redraw {
        const char* name;
        std::function<void()> run;
    };
    const Redraw redraws[] = {
        {"the Erase button", [&] { phase->Command_Erase->click(); }},
        {"Erase in the context menu", [&] { erase_item->trigger(); }},
        {"the graphs full with Options set to erase",
         [&] {
             S.Full_Mode = 1;
             S.Plot_Periods = static_cast<Integer>(phase->Periods_Shown() - 1);
             const long long p = S.Elapsed_Periods;
             for (int i = 0; i < 100000 && S.Elapsed_Periods == p; ++i) phase->Tick();
         }},
        {"a resize",
         [&] {
             phase->resize(phase->size() + QSize(60, 40));
             plat::Do_Events();
         }},
        {"Zoom",
         [&] {
             phase->Zoom_Click();
             plat::Do_Events();
         }},
        {"a new time scale",
         [&] {
             phase->Text_N1->Set_Text(phase->Periods_Shown() == 5 ? " 6" : " 5");
             phase->Text_N1->On_Lost_Focus();
         }},
        {"a skip",
         [&] {
             S.Skip_Periods = 2;
             phase->Phase_Skip_Click();
         }},
    };
    for (const Redraw& r : redraws) {
        // Nothing compared yet after a restart, so the period set here is
        // still known after the period end the full graphs need.
        phase->Phase_Rest_Click();
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = 3;
        phase->Mnu_Spectr->setEnabled(true);
        r.run();
        EXPECT_EQ(S.Steady_Period, 3) << r.name;
        EXPECT_TRUE(phase->Mnu_Spectr->isEnabled()) << r.name;
        EXPECT_EQ(phase->Last_Announcement, "Period = 3") << r.name;
        const QImage shown = corner();
        // The same graph drawn with no period known holds the axes alone:
        // the text is the difference, in the announcement's colour.
        S.Steady_State = FALSE_FLAG;
        S.Steady_Period = -1;
        phase->Phase_Erase_Click();
        EXPECT_EQ(phase->Last_Announcement, "") << r.name;
        const QImage empty = corner();
        ASSERT_EQ(shown.size(), empty.size()) << r.name;
        int text_pixels = 0, other = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) == empty.pixel(x, y)) continue;
                if (QColor(shown.pixel(x, y)).rgb() == plat::To_QColor(S.Curve_Color).rgb())
                    ++text_pixels;
                else
                    ++other;
            }
        EXPECT_GT(text_pixels, 40) << r.name;
        EXPECT_EQ(other, 0) << r.name;
    }
    // A redraw that clears the detection prints nothing.
    S.Steady_State = TRUE_FLAG;
    S.Steady_Period = 3;
    phase->Phase_Rest_Click();
    EXPECT_EQ(phase->Last_Announcement, "");
    EXPECT_EQ(S.Steady_Period, -1);
}

TYPED_TEST_P(Shown_Periods, BasicSetShowsEachSmallestPeriod) { this->Expect_Set(0); }
TYPED_TEST_P(Shown_Periods, ExtendedSetShowsEachSmallestPeriod) { this->Expect_Set(1); }
TYPED_TEST_P(Shown_Periods, CustomSetShowsEachSmallestPeriod) { this->Expect_Set(2); }

REGISTER_TYPED_TEST_SUITE_P(Shown_Periods, AKnownPeriodStandsAgainAfterEveryRedraw, BasicSetShowsEachSmallestPeriod,
                            ExtendedSetShowsEachSmallestPeriod, CustomSetShowsEachSmallestPeriod);

}  // namespace program_tests
