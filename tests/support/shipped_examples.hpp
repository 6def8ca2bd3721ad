// The shipped example sets of a program against what their comments
// promise: the three sets read from beside the test binary, each record
// matched with its promise, and the measures most programs' promises share.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "example_file.hpp"
#include "phase_view.hpp"

namespace shipped {

// A bound a promise leaves open.
constexpr double ANY = std::numeric_limits<double>::quiet_NaN();

// Initial angle (degrees) and velocity (natural units) added to the stored
// ones: a claim that holds only on the edge of its basin would fail with
// the views' other step sizes.
constexpr std::pair<double, double> OFFSETS[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 0.05}, {0, -0.05}};

inline void Expect_Within(double x, double lo, double hi, const std::string& what) {
    if (std::isnan(lo)) return;
    EXPECT_GE(x, lo) << what;
    EXPECT_LE(x, hi) << what;
}

// Drive periods until the states at the period ends repeat (the angle
// modulo a turn and the velocity within 1e-3); 0 when none up to 16 does.
inline int Repeat_Period(const std::vector<std::pair<double, double>>& ends, double two_pi) {
    for (size_t k = 1; k <= 16; ++k) {
        bool repeats = true;
        for (size_t i = 0; i + k < ends.size() && repeats; ++i)
            repeats = std::fabs(std::remainder(ends[i].first - ends[i + k].first, two_pi)) < 1e-3 &&
                      std::fabs(ends[i].second - ends[i + k].second) < 1e-3;
        if (repeats) return static_cast<int>(k);
    }
    return 0;
}

// What a run of an example showed after its transient.
struct Run_Result {
    int Period = 0;            // drive periods until the state repeats; 0 none up to 16
    long Right = 0, Left = 0;  // revolutions while measured
    long Total_Revs = 0;       // revolutions over the whole run
    double Max_Deg = 0;        // largest |angle| while measured
    double Reversals = 0;      // velocity reversals per drive period while measured
    // The whole turns of each measured period, in order ('R' to the right,
    // 'L' to the left), each in the period in which it passed the top; a
    // period whose pass of the top was still unsettled when the run ended is
    // left out, with the periods after it.
    std::vector<std::string> Turn_Sequence;
    long Whole_Turns = 0;  // whole turns over the whole run
    // While measured, how far the pendulum got from the bottom it last
    // swung about, degrees: on the side it went farther, and on the other.
    double Far_Side_Deg = 0, Near_Side_Deg = 0;
    std::vector<double> Swing_Deg;  // largest |angle| of each period of the whole run
};

// Whole turns as a user sees them: from the bottom the pendulum swings
// about, over the top and down to the next bottom. A pass of the top that
// falls back is none, though both revolution counters step for it.
class Turn_Watch {
public:
    Turn_Watch(double angle, double two_pi) : Two_Pi_(two_pi), Home_(std::nearbyint(angle / two_pi)) {}

    // A new drive period; `measured` when it counts toward the result.
    void New_Period(Run_Result& r, bool measured) {
        Measured_ = measured;
        if (measured) {
            Period_ = static_cast<long>(r.Turn_Sequence.size());
            r.Turn_Sequence.emplace_back();
        }
    }

    // The angle after a step, as turned through since the start (unwrapped).
    void Step(Run_Result& r, double angle) {
        for (;;) {
            const double from_bottom = angle - Two_Pi_ * Home_;
            const int side = from_bottom > Two_Pi_ / 2 ? 1 : from_bottom < -Two_Pi_ / 2 ? -1 : 0;
            if (side != Top_Side_) Top_Period_ = Measured_ && side != 0 ? Period_ : -1;
            Top_Side_ = side;
            if (std::fabs(from_bottom) < Two_Pi_) {
                if (Measured_) {
                    const double deg = from_bottom * 360 / Two_Pi_;
                    High_ = std::max(High_, deg);
                    Low_ = std::min(Low_, deg);
                }
                return;
            }
            const int way = from_bottom > 0 ? 1 : -1;
            Home_ += way;
            ++r.Whole_Turns;
            if (Top_Period_ >= 0) r.Turn_Sequence[static_cast<size_t>(Top_Period_)] += way > 0 ? 'R' : 'L';
            Top_Side_ = 0;
            Top_Period_ = -1;
        }
    }

    // The end of the run: a pass of the top not yet settled leaves its
    // period out; the reach to either side.
    void Close(Run_Result& r) const {
        if (Top_Side_ != 0 && Top_Period_ >= 0) r.Turn_Sequence.resize(static_cast<size_t>(Top_Period_));
        if (High_ < Low_) return;
        r.Far_Side_Deg = std::max(High_, -Low_);
        r.Near_Side_Deg = std::min(High_, -Low_);
    }

private:
    double Two_Pi_;
    double Home_;  // the bottom swung about, in turns
    bool Measured_ = false;
    long Period_ = -1;      // index of the current measured period
    int Top_Side_ = 0;      // beyond the top to the right (1), to the left (-1)
    long Top_Period_ = -1;  // the measured period in which that top was passed
    double High_ = -1e300, Low_ = 1e300;
};

// The end of a run: the reversals counted over `measured` periods, and the
// period the states at the measured period ends repeat with.
inline void Close_Run(Run_Result& r, long reversals, int measured,
                      const std::vector<std::pair<double, double>>& ends, double two_pi) {
    r.Reversals = static_cast<double>(reversals) / measured;
    r.Period = Repeat_Period(ends, two_pi);
}

// Turns over the top once settled: none; one a period to the right or to
// the left; one each period, always the same way, either way; some, all one
// way; one every second period; one each period, right, left, right, left;
// some each way; passes of the top that fall back, never a whole turn.
enum class Turns {
    Any,
    None,
    Right_Each_Period,
    Left_Each_Period,
    Locked_One_Way,
    One_Way,
    Every_Second_Period,
    Alternate,
    Both_Ways,
    Back_Over_The_Top
};

inline void Expect_Turns(Turns t, long right, long left, long measured, const std::string& name) {
    switch (t) {
        case Turns::Any: break;
        case Turns::None: EXPECT_EQ(right + left, 0) << name; break;
        case Turns::Right_Each_Period:
            EXPECT_EQ(right, measured) << name;
            EXPECT_EQ(left, 0) << name;
            break;
        case Turns::Left_Each_Period:
            EXPECT_EQ(left, measured) << name;
            EXPECT_EQ(right, 0) << name;
            break;
        case Turns::Locked_One_Way:
            EXPECT_EQ(std::max(right, left), measured) << name;
            EXPECT_EQ(std::min(right, left), 0) << name;
            break;
        case Turns::One_Way:
            EXPECT_EQ(std::min(right, left), 0) << name;
            EXPECT_GT(right + left, 0) << name;
            break;
        case Turns::Every_Second_Period:
        case Turns::Alternate:
        case Turns::Back_Over_The_Top:
            // The counters step for a pass of the top that falls back just
            // as for a turn: only the turns of each period tell.
            ADD_FAILURE() << name << ": check the turns of each period (Expect_Turns with the Run_Result)";
            break;
        case Turns::Both_Ways:
            EXPECT_GT(right, 0) << name;
            EXPECT_GT(left, 0) << name;
            break;
    }
}

// The same claims read as a user sees them: the counters as above, and the
// whole turns of each measured period.
inline void Expect_Turns(Turns t, const Run_Result& r, long measured, const std::string& name) {
    const std::vector<std::string>& seq = r.Turn_Sequence;
    std::string all;
    for (const std::string& p : seq) all += "[" + p + "]";
    const std::string what = name + ", turns by period " + all;
    const auto count = [&](char way) {
        long n = 0;
        for (const std::string& p : seq) n += std::count(p.begin(), p.end(), way);
        return n;
    };
    const auto each_period = [&](auto&& ok) {
        EXPECT_GE(static_cast<long>(seq.size()) + 1, measured) << what;
        for (size_t i = 0; i < seq.size(); ++i)
            if (!ok(i)) {
                ADD_FAILURE() << what << ": period " << i + 1;
                return;
            }
    };
    switch (t) {
        case Turns::Any: break;
        case Turns::None:
        case Turns::Right_Each_Period:
        case Turns::Left_Each_Period:
        case Turns::Locked_One_Way: Expect_Turns(t, r.Right, r.Left, measured, name); break;
        default: break;
    }
    switch (t) {
        case Turns::Any:
        case Turns::None: break;
        case Turns::Right_Each_Period: each_period([&](size_t i) { return seq[i] == "R"; }); break;
        case Turns::Left_Each_Period: each_period([&](size_t i) { return seq[i] == "L"; }); break;
        case Turns::Locked_One_Way:
            each_period([&](size_t i) { return seq[i].size() == 1 && seq[i] == seq[0]; });
            break;
        case Turns::One_Way:
            EXPECT_EQ(std::min(r.Right, r.Left), 0) << what;
            EXPECT_EQ(std::min(count('R'), count('L')), 0) << what;
            EXPECT_GT(count('R') + count('L'), 0) << what;
            break;
        case Turns::Every_Second_Period:
            // A turn in one period, none in the next, and no other pass of
            // the top: the counters step only for the turns.
            EXPECT_EQ(r.Right + r.Left, measured / 2) << what;
            each_period([&](size_t i) {
                return seq[i].size() <= 1 && (i == 0 || seq[i].empty() != seq[i - 1].empty());
            });
            break;
        case Turns::Alternate:
            EXPECT_EQ(r.Right, measured / 2) << what;
            EXPECT_EQ(r.Left, measured / 2) << what;
            each_period([&](size_t i) { return seq[i].size() == 1 && (i == 0 || seq[i] != seq[i - 1]); });
            break;
        case Turns::Both_Ways:
            EXPECT_GT(count('R'), 0) << what;
            EXPECT_GT(count('L'), 0) << what;
            break;
        case Turns::Back_Over_The_Top:
            EXPECT_EQ(count('R') + count('L'), 0) << what;
            EXPECT_GT(r.Right, 0) << what;
            EXPECT_EQ(r.Right, r.Left) << what;
            break;
    }
}

// The words of a comment that a check reads: a claim checked is a claim
// the comment makes.
inline void Expect_Says(const std::string& comment, const char* words, const std::string& name) {
    if (!words) return;
    EXPECT_NE(comment.find(words), std::string::npos) << name << " does not say \"" << words << "\"";
}

// Reads the basic, extended and custom sets `files` name, each under its
// title, and hands every record with a comment to `check` with its promise
// (found by the record's name); `checked` counts the records.
template <class Promise, std::size_t N, class Check>
void Each_Record(const char* const (&files)[3], const analysis::Example_Format& format,
                 const Promise (&promises)[N], int& checked, Check&& check) {
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    const char* const titles[] = {"Basic Set of Examples", "Extended Set of Examples", "Custom Set of Examples"};
    for (int i = 0; i < 3; ++i) {
        analysis::Example_Set set;
        ASSERT_TRUE(analysis::Examples_Read_File((bin / files[i]).string(), format, false, set).ok()) << files[i];
        EXPECT_EQ(set.Title, titles[i]);
        for (const analysis::Example_Record& rec : set.Records) {
            const Promise* p = std::find_if(std::begin(promises), std::end(promises),
                                            [&](const Promise& q) { return rec.Name == q.name; });
            ASSERT_NE(p, std::end(promises)) << "no check for" << rec.Name;
            EXPECT_FALSE(rec.Comment.empty()) << rec.Name;
            // Chosen with OK, the example starts (its texts within their ranges).
            EXPECT_FALSE(analysis::Examples_Check_Record(rec, format, false)) << rec.Name;
            check(rec, *p);
            ++checked;
        }
    }
}

// The record applied as stored and started a little off by each of OFFSETS;
// run(name) measures the motion from there, `name` saying which start it is.
template <class State, class Model, class Run>
void Each_Start(const analysis::Example_Format& format, const analysis::Example_Record& rec, State& S, Model& m,
                Run&& run) {
    for (const auto& [d_angle, d_velocity] : OFFSETS) {
        analysis::Apply_Example(format, rec, S);
        ASSERT_TRUE(m.Apply_Settings()) << rec.Name;
        S.Angle += d_angle * S.Pi / 180;
        S.Velocity += d_velocity / S.Drive_Freq;
        run(rec.Name + " started off by " + std::to_string(d_angle) + " degrees, " + std::to_string(d_velocity));
    }
}

// What Phase announced for an example run as a student runs it.
struct Phase_Run {
    std::string First;  // the first announcement, "" when none came
    long long At = -1;  // the time (drive periods) at which it came
    std::string Last;   // the announcement standing when the run ended
    std::string Trail;  // each change of the text: "time:text", "-" for none
};

// The record chosen in the Examples window, so that Phase shows its start
// moved by `d_angle` degrees and `d_velocity` natural units, paused.
template <class Model>
bool Start_In_Phase(views::Phase_View& phase, const analysis::Example_Format& format,
                    const analysis::Example_Record& rec, Shared_State& S, Model& m, double d_angle = 0,
                    double d_velocity = 0) {
    // A Phase shown before restarts at the example's "Ex"; its first show
    // would go on from the state as it stands.
    phase.Show();
    phase.Hide();
    analysis::Apply_Example(format, rec, S);
    if (!m.Apply_Settings()) {
        ADD_FAILURE() << rec.Name;
        return false;
    }
    S.Angle0 += d_angle * S.Pi / 180;
    S.Velocity0 += d_velocity / S.Drive_Freq;
    S.Form_Code = "Ex";
    phase.Show();
    return true;
}

// The record started in Phase as Start_In_Phase starts it; `skipped`
// periods skipped, in skips of at most what the skip box takes; then the
// animation (Go) until Phase announces a period, for at most `within`
// periods, and `after` periods more.
template <class Model>
Phase_Run Run_In_Phase(views::Phase_View& phase, const analysis::Example_Format& format,
                       const analysis::Example_Record& rec, Shared_State& S, Model& m, double d_angle,
                       double d_velocity, int skipped, int within, int after) {
    Phase_Run r;
    if (!Start_In_Phase(phase, format, rec, S, m, d_angle, d_velocity)) return r;
    for (int left = skipped; left > 0; left -= m.Cfg.Skip_Max) {
        S.Skip_Periods = static_cast<Integer>(std::min(left, m.Cfg.Skip_Max));
        phase.Phase_Skip_Click();
    }
    long long end = S.Elapsed_Periods + within;
    std::string shown;
    while (S.Elapsed_Periods < end) {
        phase.Tick();
        if (phase.Last_Announcement != shown) {
            shown = phase.Last_Announcement;
            r.Trail += std::to_string(S.Elapsed_Periods) + ":" + (shown.empty() ? "-" : shown) + " ";
        }
        if (r.First.empty() && !phase.Last_Announcement.empty()) {
            r.First = phase.Last_Announcement;
            r.At = S.Elapsed_Periods;
            end = r.At + after;
        }
    }
    r.Last = phase.Last_Announcement;
    phase.Hide();
    return r;
}

// The drive periods an announcement names, 0 for none.
inline int Announced_Period(const std::string& text) {
    const std::string head = "Period = ";
    return text.rfind(head, 0) == 0 ? std::atoi(text.c_str() + head.size()) : 0;
}

// Periods run after Phase's first announcement: a divisor of the period
// first shown takes its place once it has held over a cycle of its own.
constexpr int AFTER_FIRST = 60;

// The record run in Phase from its start and from each start of OFFSETS:
// Phase shows `announced` and keeps it. A swing still settling may first
// come round at a multiple of its period, never at another number.
template <class Model>
void Expect_Phase_Announces(views::Phase_View& phase, const analysis::Example_Format& format,
                            const analysis::Example_Record& rec, Shared_State& S, Model& m, int skipped,
                            const std::string& announced) {
    for (const auto& [d_angle, d_velocity] : OFFSETS) {
        const Phase_Run r = Run_In_Phase(phase, format, rec, S, m, d_angle, d_velocity, skipped, 600, AFTER_FIRST);
        const std::string name = rec.Name + " started off by " + std::to_string(d_angle) + " degrees, " +
                                 std::to_string(d_velocity) + ", " + std::to_string(skipped) + " periods skipped";
        const int first = Announced_Period(r.First), period = Announced_Period(announced);
        EXPECT_TRUE(first > 0 && period > 0 && first % period == 0) << name << ": " << r.First << " at " << r.At;
        EXPECT_EQ(r.Last, announced) << name << ", shown in turn: " << r.Trail;
    }
}

// What Phase announces for an example as a student runs it (chosen, so
// many periods skipped, then Go), and the words of its comment that say so.
struct Phase_Promise {
    const char* name;
    const char* says;
    int skipped;
    const char* announced;
};

// Each promise against the record of its name in the sets `files` name,
// run in `phase`.
template <std::size_t N, class Model>
void Expect_Phase_Promises(const char* const (&files)[3], const analysis::Example_Format& format,
                           const Phase_Promise (&promises)[N], views::Phase_View& phase, Shared_State& S, Model& m) {
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    std::vector<analysis::Example_Record> records;
    for (const char* file : files) {
        analysis::Example_Set set;
        ASSERT_TRUE(analysis::Examples_Read_File((bin / file).string(), format, false, set).ok()) << file;
        records.insert(records.end(), set.Records.begin(), set.Records.end());
    }
    for (const Phase_Promise& p : promises) {
        const auto rec = std::find_if(records.begin(), records.end(),
                                      [&](const analysis::Example_Record& r) { return r.Name == p.name; });
        ASSERT_NE(rec, records.end()) << p.name;
        Expect_Says(rec->Comment, p.says, rec->Name);
        Expect_Phase_Announces(phase, format, *rec, S, m, p.skipped, p.announced);
    }
}

}  // namespace shipped
