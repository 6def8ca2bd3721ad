#include <gtest/gtest.h>

#include <cmath>

#include "picture.hpp"

namespace {

using plat::Color;

constexpr Color WHITE = 0xFFFFFF, BLACK = 0, RED = 0x0000FF, GREEN = 0x00FF00, BLUE = 0xFF0000;

struct Fixture : ::testing::Test {
    Fixture() {
        pic.Set_Twips_Geometry(0, 0, 100 * 15, 60 * 15);
        pic.Auto_Redraw = true;
        pic.Set_Back_Color(WHITE);
        pic.Scale_Pixels();
    }
    Color At(int x, int y) const { return pic.Point(x, y); }
    int Count(Color c) const {
        int n = 0;
        for (int y = 0; y < pic.Pixel_Height(); ++y)
            for (int x = 0; x < pic.Pixel_Width(); ++x) n += At(x, y) == c;
        return n;
    }
    plat::Picture pic;
};

TEST_F(Fixture, LineDrawsBothEndsAndNothingBeyond) {
    pic.Line(10, 10, 20, 10, RED);
    EXPECT_EQ(At(10, 10), RED);
    EXPECT_EQ(At(20, 10), RED);
    EXPECT_EQ(At(9, 10), WHITE);
    EXPECT_EQ(At(21, 10), WHITE);
    EXPECT_EQ(Count(RED), 11);
    pic.Line(5, 5, 5, 5, BLUE);  // a zero-length line is its one pixel
    EXPECT_EQ(At(5, 5), BLUE);
    EXPECT_DOUBLE_EQ(pic.Current_X, 5);
}

TEST_F(Fixture, UserScaleMapsBothWays) {
    // Origin at the centre, y up, as the pendulum pictures have it.
    pic.Scale(-50, 30, 50, -30);
    EXPECT_DOUBLE_EQ(pic.Pixel_X(0), 50);
    EXPECT_DOUBLE_EQ(pic.Pixel_Y(30), 0);
    EXPECT_DOUBLE_EQ(pic.Pixel_Y(-30), 60);
    EXPECT_DOUBLE_EQ(pic.User_Y(pic.Pixel_Y(12.5)), 12.5);
    pic.PSet(10, 10, RED);
    EXPECT_EQ(pic.Image().pixel(60, 20) & 0xFFFFFF, 0xFF0000u);  // Qt's 0xRRGGBB
    EXPECT_EQ(pic.Point(10, 10), RED);
    // Non-uniform: x in tenths, y reversed.
    pic.Scale(0, 0, 10, 60);
    EXPECT_DOUBLE_EQ(pic.Pixel_X(1), 10);
    EXPECT_DOUBLE_EQ(pic.Scale_Width(), 10);
}

TEST_F(Fixture, BoxesWithCornersInEitherOrder) {
    pic.Box(30, 20, 10, 10, BLUE, true);  // reversed corners
    EXPECT_EQ(At(10, 10), BLUE);
    EXPECT_EQ(At(30, 20), BLUE);
    EXPECT_EQ(Count(BLUE), 21 * 11);
    pic.Cls();
    pic.Box(10, 10, 30, 20, GREEN, false);
    EXPECT_EQ(At(10, 10), GREEN);
    EXPECT_EQ(At(30, 20), GREEN);
    EXPECT_EQ(At(20, 15), WHITE);
    EXPECT_EQ(Count(GREEN), 2 * 21 + 2 * 9);
}

TEST_F(Fixture, CirclesOutlinedOrFilledWithRadiusInXUnits) {
    pic.Scale(0, 0, 50, 60);  // two pixels per x unit
    pic.Circle(25, 30, 10, RED);  // radius 20 pixels
    EXPECT_EQ(pic.Image().pixel(70, 30) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pic.Image().pixel(30, 30) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(pic.Point(25, 30), WHITE);  // transparent inside
    pic.Fill_Solid = true;
    pic.Fill_Color = BLUE;
    pic.Circle(25, 30, 5, RED);
    EXPECT_EQ(pic.Point(25, 30), BLUE);
}

TEST_F(Fixture, ArcsRunCounterClockwiseFromStartToEnd) {
    pic.Scale(-50, 30, 50, -30);
    pic.Arc(0, 0, 20, RED, M_PI / 2, M_PI);  // the upper-left quarter
    EXPECT_EQ(pic.Point(0, 20), RED);
    EXPECT_EQ(pic.Point(-20, 0), RED);
    EXPECT_EQ(pic.Point(20, 0), WHITE);
    EXPECT_EQ(pic.Point(0, -20), WHITE);
    int upper_left = 0, elsewhere = 0;  // where the red pixels lie
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            if ((pic.Image().pixel(x, y) & 0xFFFFFF) == 0xFF0000u) ++(x <= 50 && y <= 30 ? upper_left : elsewhere);
    EXPECT_GT(upper_left, 25);
    EXPECT_EQ(elsewhere, 0);
    // From 3/2 pi round to pi/2: the right half.
    pic.Cls();
    pic.Arc(0, 0, 20, BLUE, 3 * M_PI / 2, M_PI / 2);
    EXPECT_EQ(pic.Point(20, 0), BLUE);
    EXPECT_EQ(pic.Point(-20, 0), WHITE);
}

TEST_F(Fixture, XorTwiceRestoresThePixels) {
    pic.Box(0, 0, 99, 59, 0x0F0000, true);
    pic.Line(20, 0, 20, 59, RED);
    const QImage before = pic.Image().copy();
    pic.Mode = plat::Draw_Mode::Xor;
    pic.Line(0, 30, 99, 30, GREEN);
    EXPECT_EQ(pic.Point(50, 30), 0x0F0000u ^ GREEN);
    EXPECT_EQ(pic.Point(20, 30), RED ^ GREEN);
    pic.Line(0, 30, 99, 30, GREEN);
    EXPECT_EQ(pic.Image(), before);
}

TEST_F(Fixture, ClsReturnsToThePersistentBackground) {
    pic.Line(0, 0, 99, 0, RED);     // persistent
    pic.Auto_Redraw = false;
    pic.Line(0, 10, 99, 10, BLUE);  // transient
    EXPECT_EQ(At(5, 10), BLUE);
    pic.Cls();
    EXPECT_EQ(At(5, 10), WHITE);
    EXPECT_EQ(At(5, 0), RED);
    pic.Auto_Redraw = true;
    pic.Cls();
    EXPECT_EQ(At(5, 0), WHITE);
}

TEST_F(Fixture, CopyPutsTheHiddenPictureOnTheVisibleOne) {
    plat::Picture visible;
    visible.Set_Twips_Geometry(0, 0, 100 * 15, 60 * 15);
    visible.Set_Back_Color(BLACK);
    pic.Line(0, 0, 10, 10, RED);
    visible.Copy_From(pic);
    EXPECT_EQ(visible.Image(), pic.Image());
}

TEST_F(Fixture, TextAtTheCurrentPosition) {
    pic.Fore_Color = BLACK;
    pic.Font = {"Times New Roman", 12};
    pic.Current_X = 5;
    pic.Current_Y = 5;
    const double h = pic.Text_Height("Ag");
    EXPECT_GT(pic.Text_Width("WWW"), pic.Text_Width("i"));
    EXPECT_GT(h, 10);  // 12 points are 16 pixels
    pic.Print("Ag");
    EXPECT_GT(Count(BLACK), 10);
    EXPECT_DOUBLE_EQ(pic.Current_X, 0);
    EXPECT_NEAR(pic.Current_Y, 5 + h, 1);
}

}  // namespace
