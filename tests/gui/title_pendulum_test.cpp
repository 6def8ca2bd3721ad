#include <gtest/gtest.h>

#include <cmath>

#include "recording_surface.hpp"
#include "title_pendulum.hpp"
#include "torvik_model.hpp"

namespace {

struct TitlePendulum : ::testing::Test {
    TitlePendulum() {
        m.Init_Defaults();
        m.Set_Colors();
        title.Setup(pic);
        title.Restart();
    }
    Shared_State S;
    model::Torvik_Model m{S};
    plat::Recording_Surface pic{300, 270};  // half height 135: R = 100
    views::Title_Pendulum title{m};
};

TEST_F(TitlePendulum, Geometry) {
    EXPECT_EQ(title.R, 100);
    EXPECT_EQ(title.R1, 117);
    EXPECT_EQ(title.R2, 133);
    EXPECT_EQ(title.Arm, 30);
    EXPECT_EQ(title.Rail[0], -127);
    EXPECT_EQ(title.Rail[2], 108);
    EXPECT_EQ(title.L, 76);  // 100 / 1.2948 - 1
    EXPECT_EQ(title.B, 57);
    EXPECT_EQ(title.Bob, 12);
    EXPECT_EQ(title.O, 20);
}

TEST_F(TitlePendulum, FortyTicksMakeOneDrivePeriod) {
    EXPECT_DOUBLE_EQ(title.V, -0.201);
    for (int i = 0; i < 40; ++i) title.Title_Step();
    EXPECT_NEAR(S.Drive_Phase, 2 * M_PI, 1e-12);
    EXPECT_NEAR(S.Drive_Factor, 0, 1e-12);
    // The simulated motion is untouched.
    EXPECT_EQ(S.Angle, S.Angle0);
    // Restart returns to the start state.
    title.Restart();
    EXPECT_EQ(title.X, 0);
    EXPECT_EQ(S.Drive_Phase, 0);
}

TEST_F(TitlePendulum, SmallSwingFollowsTheLinearisedEquation) {
    // x'' = -0.75 x + 0.268 sin t - 0.01 x' for small x: one step from x = 0
    // with velocity v moves x by about v h.
    const double h = 2 * M_PI / 40;
    title.Title_Step();
    EXPECT_NEAR(title.X, -0.201 * h, 1e-3);
    EXPECT_NEAR(title.Title_Accel(0, 0), 0.268 * S.Drive_Factor, 1e-15);
}

TEST_F(TitlePendulum, DialMarksTheInitialAngleAndFramesEraseBeforeDrawing) {
    S.Angle0 = 0;
    title.Title_Draw_Dial(pic);
    ASSERT_FALSE(pic.Ops.empty());
    EXPECT_EQ(pic.Ops.front().kind, plat::Drawn::Clear);
    // For Angle0 = 0 the initial-angle mark lies on the downward mark.
    bool found = false;
    for (const plat::Drawn& d : pic.Ops)
        if (d.color == S.Init_Mark_Color && d.kind == plat::Drawn::Line)
            found = std::fabs(d.x1) < 1e-9 && std::fabs(d.y1 + 100) < 1e-9 && std::fabs(d.y2 + 133) < 1e-9;
    EXPECT_TRUE(found);
    pic.Ops.clear();
    title.Title_Step();
    title.Title_Draw_Frame(pic);
    // Each moving part: first the old place in the background colour.
    EXPECT_EQ(pic.Ops[0].color, S.Picture_Back_Color);
    EXPECT_EQ(pic.Ops[2].color, S.Drive_Color);
}

}  // namespace
