#include "motion_file.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "numbers.hpp"
#include "temp_folder.hpp"
#include "torvik_model.hpp"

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
    void SetUp() override {
        num::Set_Decimal_Separator('.');
        m.Init_Defaults();
    }
    void TearDown() override { num::Set_Decimal_Separator('.'); }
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
    Motion_Request request{3, 8, false, "Title", '.', {}};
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

TEST_F(MotionFile, RowsFollowTheModelAndWrapTheAngle) {
    // A drive strong enough to turn the pendulum over.
    S.Ampl_Text = " 150";
    S.Angle0_Text = " 170";
    S.Velocity0_Text = " 1";
    ASSERT_TRUE(m.Apply_Settings());
    request.Periods = 4;
    request.Samples_Per_Period = 40;
    const std::vector<std::string> lines = lines_of(Rows());

    // An independent run of the same steps.
    Shared_State s2;
    model::Torvik_Model m2{s2};
    m2.Init_Defaults();
    s2.Ampl_Text = S.Ampl_Text;
    s2.Angle0_Text = S.Angle0_Text;
    s2.Velocity0_Text = S.Velocity0_Text;
    ASSERT_TRUE(m2.Apply_Settings());
    Prepare(m2, s2);
    bool wrapped = false;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        m2.Step_Anim_Block();
        double raw = s2.Angle;
        if (raw > s2.Pi) raw -= s2.Two_Pi, wrapped = true;
        if (raw < -s2.Pi) raw += s2.Two_Pi, wrapped = true;
        s2.Angle = raw;
        std::istringstream in(lines[i]);
        double time = 0, angle = 0;
        in >> time >> angle;
        EXPECT_LE(std::fabs(angle), S.Pi + 1e-6) << lines[i];
        const float x = static_cast<float>(s2.Angle), v = static_cast<float>(s2.Velocity);
        EXPECT_EQ(lines[i].substr(14), Zoned({Print_Single(x, '.'), Print_Single(v, '.'), Print_Single(v * v, '.'),
                                              Print_Single(x * x, '.'), Print_Single(v * v + x * x, '.')}))
            << i;
    }
    EXPECT_TRUE(wrapped) << "the motion turns over";
    EXPECT_DOUBLE_EQ(S.Angle, s2.Angle);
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
