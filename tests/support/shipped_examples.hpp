// The shipped example sets of a program against what their comments
// promise: the three sets read from beside the test binary, each record
// matched with its promise, and the measures most programs' promises share.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "example_file.hpp"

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
// way; one every second period; as many each way, one a period in all; some
// each way.
enum class Turns {
    Any,
    None,
    Right_Each_Period,
    Left_Each_Period,
    Locked_One_Way,
    One_Way,
    Every_Second_Period,
    Alternate,
    Both_Ways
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
        case Turns::Every_Second_Period: EXPECT_EQ(right + left, measured / 2) << name; break;
        case Turns::Alternate:
            EXPECT_EQ(right, measured / 2) << name;
            EXPECT_EQ(left, measured / 2) << name;
            break;
        case Turns::Both_Ways:
            EXPECT_GT(right, 0) << name;
            EXPECT_GT(left, 0) << name;
            break;
    }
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

}  // namespace shipped
