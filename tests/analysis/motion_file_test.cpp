#include "motion_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "numbers.hpp"
#include "reference_rk4.hpp"
#include "temp_folder.hpp"
#include "torvik_model.hpp"
#include "test_guards.hpp"

namespace {

using namespace analysis;
using analysis_test::Get;
using analysis_test::Put;
using analysis_test::Temp_Folder;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0, at = 0;
    while ((at = text.find("\r\n", start)) != std::string::npos) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    EXPECT_EQ(start, text.size()) << "the text ends with a line end";
    return lines;
}

// The motion as the print preparation leaves it: the initial state and 20
// view steps per sample.
class MotionFile : public ::testing::Test {
protected:
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    void SetUp() override {
        m.Init_Defaults();
    }
    void Prepare(model::Torvik_Model& model, Shared_State& s) {
        s.Anim_Block_Steps = 20;
        model.Set_Anim_Step(s.Two_Pi / request.Samples_Per_Period / 20);
        s.Drive_Factor = 0;
        s.Drive_Phase = 0;
        s.Angle = s.Angle0;
        s.Velocity = s.Velocity0;
    }
    std::string Rows(const Motion_Progress& progress = {}) {
        Prepare(m, S);
        std::string text;
        Write_Data_Rows(m, request, [&text](std::string_view t) { text += t; }, progress);
        return text;
    }
    Shared_State S;
    model::Torvik_Model m{S};
    Motion_Request request{3, 8, false, "Title", '.', {}, {}};
};

TEST_F(MotionFile, HeaderFirstRowAndOneRowPerSample) {
    S.Angle0_Text = " 30";
    S.Velocity0_Text = "-0.5";
    ASSERT_TRUE(m.Apply_Settings());
    request.Separator = ',';
    const std::vector<std::string> lines = lines_of(Rows());
    ASSERT_EQ(lines.size(), 2u + 3 * 8);
    EXPECT_EQ(lines[0], Zoned({"time", "angle", "vel.", "kin.", "pot.", "full"}));
    // 30 degrees, -0.5 / 0.8 per radian of phase, and their squares.
    const float x = static_cast<float>(S.Pi / 6), v = -0.625f;
    EXPECT_EQ(lines[1], Zoned({" 0 ", Print_Single(x, ','), "-,625 ", " ,390625 ", Print_Single(x * x, ','),
                               Print_Single(v * v + x * x, ',')}));
    EXPECT_EQ(lines[1].substr(14, 14), " ,5235988     ");
    // Times run k + j / 8 and end at the number of periods.
    EXPECT_EQ(lines[2].substr(0, 7), " ,125  ");
    EXPECT_EQ(lines[9].substr(0, 4), " 1  ");
    EXPECT_EQ(lines.back().substr(0, 4), " 3  ");
}

// phi'' = -(sin phi - A sin tau) / W^2 - phi' / (Q W), by a plain
// fourth-order Runge-Kutta with `n` steps per drive period, from tau = 0.
struct Fine_Reference {
    double x, v, w, a, q, tau = 0;
    double Accel(double xx, double vv, double t) const {
        return -(std::sin(xx) - a * std::sin(t)) / (w * w) - vv / (q * w);
    }
    void Run(double duration, int n) {
        const double h = 2 * M_PI / n;
        for (int i = 0; i < std::lround(duration / h); ++i) {
            Reference_RK4_Step(x, v, tau, h, [this](double xx, double vv, double t) { return Accel(xx, vv, t); });
        }
    }
};

// The numbers of a row, in order.
std::vector<double> Numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> out;
    for (std::string item; in >> item;) out.push_back(num::read_plain(item));
    return out;
}
double Field(const std::string& line, int column) { return Numbers(line).at(static_cast<size_t>(column)); }

TEST_F(MotionFile, RowsFollowTheMotionAndWrapTheAngle) {
    // A drive strong enough to turn the pendulum over: 150 degrees, Q 10,
    // W 0.8, from 170 degrees with velocity 1 (natural units).
    S.Ampl_Text = " 150";
    S.Angle0_Text = " 170";
    S.Velocity0_Text = " 1";
    ASSERT_TRUE(m.Apply_Settings());
    request.Periods = 4;
    request.Samples_Per_Period = 40;
    const std::vector<std::string> lines = lines_of(Rows());
    ASSERT_EQ(lines.size(), 2u + 4 * 40);

    // The same motion with 16 times finer steps than the file's 800 per period.
    Fine_Reference ref{170 * M_PI / 180, 1 / 0.8, 0.8, 150 * M_PI / 180, 10};
    int wraps = 0;
    double previous = Field(lines[1], 1);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const int sample = static_cast<int>(i) - 1;
        ref.Run(2 * M_PI / 40, 800 * 16);
        const double unwrapped = ref.x;
        const double wrapped = unwrapped - 2 * M_PI * std::floor((unwrapped + M_PI) / (2 * M_PI));
        const std::vector<double> row = Numbers(lines[i]);
        ASSERT_EQ(row.size(), 6u) << lines[i];
        const double time = row[0], angle = row[1], vel = row[2];
        EXPECT_NEAR(time, sample / 40.0, 1e-6) << lines[i];
        EXPECT_LE(std::fabs(angle), M_PI + 1e-6) << lines[i];
        // Seven digits in the file; the motion is sensitive, so a little more.
        EXPECT_NEAR(std::remainder(angle - wrapped, 2 * M_PI), 0, 1e-4) << lines[i];
        EXPECT_NEAR(vel, ref.v, 1e-4) << lines[i];
        // The energy columns are the squares of the printed values.
        EXPECT_NEAR(row[3], vel * vel, 1e-5 * (1 + vel * vel)) << lines[i];
        EXPECT_NEAR(row[4], angle * angle, 1e-5 * (1 + angle * angle)) << lines[i];
        EXPECT_NEAR(row[5], vel * vel + angle * angle, 2e-5 * (1 + vel * vel + angle * angle)) << lines[i];
        if (std::fabs(angle - previous) > M_PI) ++wraps;
        previous = angle;
    }
    EXPECT_GT(wraps, 0) << "the motion turns over";
    // The shared state itself is wrapped, as the last row shows it.
    EXPECT_LE(std::fabs(S.Angle), M_PI);
    EXPECT_NEAR(S.Angle, Field(lines.back(), 1), 1e-6);
}

TEST_F(MotionFile, TrailerWithOrWithoutFriction) {
    S.Q_Text = " 5.5";
    S.Angle0_Text = " 10";
    S.Velocity0_Text = "-1";
    const std::string tail =
        "\r\n\r\nTitle\r\r\n"
        "Parameters:  quality factor   5.5,  initial deflection   10 degrees,  initial angular velocity -1\r\n"
        "The columns in the file correspond to the following quantities:\r"
        "time, angle of deflection, angular velocity, kinetic energy, potential energy, full energy.\r\r\n";
    EXPECT_EQ(Write_Data_Trailer(S, request), tail);
    S.Friction_On = FALSE_FLAG;
    EXPECT_NE(Write_Data_Trailer(S, request).find("\r\nParameters:  no friction,  initial deflection"),
              std::string::npos);
}

TEST_F(MotionFile, WholeFileSafelyWithTrailerOnRequest) {
    Temp_Folder dir;
    const std::string path = dir.File("tors.dat");
    Put(path, "old");
    request.With_Trailer = true;
    const std::string rows = Rows();
    Prepare(m, S);
    std::vector<int> periods;
    const Motion_Result r = Write_Motion_Data(path, m, request, [&periods](int done, bool end) {
        if (end) periods.push_back(done);
        return true;
    });
    EXPECT_EQ(r.Status, Motion_Status::Written);
    EXPECT_EQ(Get(path), rows + Write_Data_Trailer(S, request));
    EXPECT_EQ(periods, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dir.Entries(), 1u);
}

TEST_F(MotionFile, StopOrFailureKeepsTheOldFile) {
    Temp_Folder dir;
    const std::string path = dir.File("tors.dat");
    Put(path, "old");
    request.Samples_Per_Period = 2 * MOTION_PROGRESS_SAMPLES + 1;
    Prepare(m, S);
    int calls = 0;
    // Asked to stop inside the second period.
    const Motion_Result stopped = Write_Motion_Data(path, m, request, [&calls](int done, bool end) {
        ++calls;
        return !(done == 1 && !end);
    });
    EXPECT_EQ(stopped.Status, Motion_Status::Stopped);
    EXPECT_EQ(calls, 4);  // two inside the first period, its end, one inside the second
    EXPECT_EQ(Get(path), "old");
    EXPECT_EQ(dir.Entries(), 1u);

    const Motion_Result failed = Write_Motion_Data(dir.File("no/tors.dat"), m, request);
    EXPECT_EQ(failed.Status, Motion_Status::Failed);
    EXPECT_EQ(failed.Message.Text, "Path not found");
    EXPECT_EQ(failed.Message.Title, "Print Job");
}

}  // namespace
