#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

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

namespace {

// Every drawing a picture takes, so that sequences of them can be run on
// pictures in different states.
struct Stroke {
    enum Kind { Line, Wide_Line, Box, Fill, Circle, Disc, Arc, Dot, Wide_Dot, Text, Xor_Line } kind;
    int x1, y1, x2, y2;
    Color c;
};

void Draw(plat::Picture& p, const Stroke& s) {
    p.Draw_Width = 1;
    p.Fill_Solid = false;
    switch (s.kind) {
        case Stroke::Line: p.Line(s.x1, s.y1, s.x2, s.y2, s.c); break;
        case Stroke::Wide_Line:
            p.Draw_Width = 5;
            p.Line(s.x1, s.y1, s.x2, s.y2, s.c);
            break;
        case Stroke::Box: p.Box(s.x1, s.y1, s.x2, s.y2, s.c, false); break;
        case Stroke::Fill: p.Box(s.x1, s.y1, s.x2, s.y2, s.c, true); break;
        case Stroke::Circle: p.Circle(s.x1, s.y1, s.x2, s.c); break;
        case Stroke::Disc:
            p.Draw_Width = 3;
            p.Fill_Solid = true;
            p.Fill_Color = s.c ^ 0x808080;
            p.Circle(s.x1, s.y1, s.x2, s.c);
            break;
        case Stroke::Arc: p.Arc(s.x1, s.y1, s.x2, s.c, 0.3, 4.0); break;
        case Stroke::Dot: p.PSet(s.x1, s.y1, s.c); break;
        case Stroke::Wide_Dot:
            p.Draw_Width = 6;
            p.PSet(s.x1, s.y1, s.c);
            break;
        case Stroke::Text:
            p.Fore_Color = s.c;
            p.Font = {"Times New Roman", 14, true, true};
            p.Current_X = s.x1;
            p.Current_Y = s.y1;
            p.Print_Inline("Wg/");
            break;
        case Stroke::Xor_Line:
            p.Mode = plat::Draw_Mode::Xor;
            p.Line(s.x1, s.y1, s.x2, s.y2, s.c);
            p.Mode = plat::Draw_Mode::Copy;
            break;
    }
}

// A fixed walk through the strokes, across the edges of a 100 x 60 picture.
std::vector<Stroke> Strokes(int n, unsigned seed) {
    std::vector<Stroke> out;
    unsigned r = seed;
    auto next = [&r](int m) {
        r = r * 1103515245u + 12345u;
        return static_cast<int>((r >> 8) % static_cast<unsigned>(m));
    };
    const Color colors[] = {RED, GREEN, BLUE, BLACK, 0x123456};
    for (int i = 0; i < n; ++i) {
        Stroke s{static_cast<Stroke::Kind>(next(11)), next(120) - 10, next(80) - 10, next(120) - 10,
                 next(80) - 10, colors[next(5)]};
        if (s.kind == Stroke::Circle || s.kind == Stroke::Disc || s.kind == Stroke::Arc) s.x2 = 1 + next(25);
        out.push_back(s);
    }
    return out;
}

struct Pair : Fixture {
    Pair() {
        visible.Set_Twips_Geometry(0, 0, 100 * 15, 60 * 15);
        visible.Set_Back_Color(BLACK);
    }
    plat::Picture visible;
};

}  // namespace

// The hidden picture is copied to the visible one over and over, with
// drawing on either between the copies: each copy leaves the two the same,
// however little of them it copies.
TEST_F(Pair, EveryCopyLeavesTheVisiblePictureTheSameAsTheHiddenOne) {
    plat::Picture other;  // a third picture that also takes copies
    other.Set_Twips_Geometry(0, 0, 100 * 15, 60 * 15);
    const std::vector<Stroke> strokes = Strokes(600, 7);
    for (size_t i = 0; i < strokes.size(); ++i) {
        Draw(pic, strokes[i]);
        if (i % 7 == 3) Draw(visible, strokes[(i * 5) % strokes.size()]);  // transient, on the visible one
        if (i % 97 == 50) visible.Cls();
        if (i % 131 == 70) pic.Cls();
        if (i % 53 == 20) other.Copy_From(pic);
        if (i % 113 == 90) pic.Copy_From(other);
        if (i % 3 == 0) {
            visible.Copy_From(pic);
            ASSERT_EQ(visible.Image(), pic.Image()) << "after stroke " << i;
        }
    }
    // Pictures of another size: the copy covers what they share.
    plat::Picture small;
    small.Set_Twips_Geometry(0, 0, 40 * 15, 30 * 15);
    small.Copy_From(pic);
    EXPECT_EQ(small.Image(), pic.Image().copy(0, 0, 40, 30));
    pic.Set_Twips_Geometry(0, 0, 110 * 15, 70 * 15);  // a grown hidden picture
    visible.Copy_From(pic);
    EXPECT_EQ(visible.Image(), pic.Image().copy(0, 0, 100, 60));
}

// The background a transient picture clears to holds exactly the persistent
// drawing, whichever way the two kinds of drawing alternate.
TEST_F(Fixture, PersistentAndTransientDrawingInAnyOrder) {
    struct Step {
        bool persistent;
        int row;  // a line across the picture at this row; -1 clears
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> kept;  // rows a transient clear keeps
    };
    const std::vector<Case> cases = {
        {"persistent over transient", {{true, 0}, {false, 10}, {true, 20}}, {0, 20}},
        {"transient between clears", {{false, 10}, {false, -1}, {true, 20}, {false, 30}}, {20}},
        {"persistent after a clear", {{true, 0}, {false, 10}, {false, -1}, {true, 20}}, {0, 20}},
        {"only transient", {{false, 10}, {false, 30}}, {}},
    };
    const std::vector<int> rows = {0, 10, 20, 30};
    for (const Case& c : cases) {
        pic.Auto_Redraw = true;
        pic.Cls();
        for (const Step& s : c.steps) {
            pic.Auto_Redraw = s.persistent;
            if (s.row < 0)
                pic.Cls();
            else
                pic.Line(0, s.row, 99, s.row, RED);
        }
        pic.Auto_Redraw = false;
        pic.Cls();
        for (int row : rows) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), row) != c.kept.end();
            EXPECT_EQ(At(50, row), kept ? RED : WHITE) << c.name << ", row " << row;
        }
        // A grown picture keeps the same background.
        pic.Set_Twips_Geometry(0, 0, 110 * 15, 60 * 15);
        pic.Cls();
        for (int row : rows) {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), row) != c.kept.end();
            EXPECT_EQ(At(50, row), kept ? RED : WHITE) << c.name << ", grown, row " << row;
        }
        pic.Set_Twips_Geometry(0, 0, 100 * 15, 60 * 15);
    }
}

// An image taken from a picture is the picture as it was then: drawing after
// it does not reach it.
TEST_F(Fixture, AnImageTakenKeepsWhatWasDrawnThen) {
    pic.Line(0, 5, 99, 5, RED);
    const QImage persistent = pic.Image();
    pic.Line(0, 15, 99, 15, RED);
    pic.Auto_Redraw = false;
    pic.Line(0, 25, 99, 25, RED);
    const QImage transient = pic.Image();
    pic.Line(0, 35, 99, 35, RED);
    pic.Cls();
    pic.Line(0, 45, 99, 45, RED);
    EXPECT_EQ(persistent.pixel(50, 5) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(persistent.pixel(50, 15) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(transient.pixel(50, 25) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(transient.pixel(50, 35) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(transient.pixel(50, 45) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(At(50, 25), WHITE);
    EXPECT_EQ(At(50, 45), RED);
}

// Shapes drawn again where they were drawn before (as an animation's moving
// parts are) set exactly the pixels the first drawing set: every kind of
// stroke, in both modes, across the edges, on a persistent picture and on a
// transient one over its background.
TEST_F(Fixture, ShapesDrawnAgainSetTheSamePixelsAsAtFirst) {
    const std::vector<Stroke> strokes = Strokes(400, 11);
    for (const bool persistent : {true, false}) {
        pic.Auto_Redraw = true;
        pic.Cls();
        pic.Box(0, 0, 99, 29, 0x0F2030, true);  // something under the XOR lines
        pic.Auto_Redraw = persistent;
        std::vector<QImage> passes;
        for (int pass = 0; pass < 3; ++pass) {
            pic.Cls();
            for (const Stroke& s : strokes) Draw(pic, s);
            passes.push_back(pic.Image().copy());
        }
        EXPECT_EQ(passes[1], passes[0]) << (persistent ? "persistent" : "transient");
        EXPECT_EQ(passes[2], passes[0]) << (persistent ? "persistent" : "transient");
    }
}

// A polyline sets exactly the pixels of its segments drawn one by one with
// Line, in every pen and mode, partly outside the picture or not, and leaves
// the current position at its last point.
TEST_F(Fixture, PolylineDrawsThePixelsOfItsLines) {
    const double spiral[][2] = {{50, 30}, {60, 30}, {60, 40}, {40, 40}, {40, 20}, {70, 20}, {70, 50},
                                {30, 50}, {30, 10}, {80, 10}, {80, 30}, {80, 30}, {95, 5}};
    const double slants[][2] = {{10, 10}, {37, 23}, {52, 11}, {71, 48}, {90, 7}, {13, 55}, {14, 54}, {60, 31}, {61, 33}};
    const double beyond[][2] = {{-50, 30}, {50, 30}, {50, -1e9}, {150, 70}, {20, 55}};
    struct Case {
        const char* name;
        const double (*points)[2];
        int n;
        int width;
        plat::Draw_Style style;
        plat::Draw_Mode mode;
    };
    const Case cases[] = {
        {"thin", spiral, 13, 1, plat::Draw_Style::Solid, plat::Draw_Mode::Copy},
        {"thin chain", spiral, 11, 1, plat::Draw_Style::Solid, plat::Draw_Mode::Copy},
        {"slanted chain", slants, 9, 1, plat::Draw_Style::Solid, plat::Draw_Mode::Copy},
        {"slanted wide", slants, 9, 2, plat::Draw_Style::Solid, plat::Draw_Mode::Copy},
        {"wide", spiral, 13, 3, plat::Draw_Style::Solid, plat::Draw_Mode::Copy},
        {"dashed", spiral, 13, 1, plat::Draw_Style::Dash, plat::Draw_Mode::Copy},
        {"xor", spiral, 13, 1, plat::Draw_Style::Solid, plat::Draw_Mode::Xor},
        {"beyond", beyond, 5, 1, plat::Draw_Style::Solid, plat::Draw_Mode::Copy},
        {"one point", spiral, 1, 1, plat::Draw_Style::Solid, plat::Draw_Mode::Copy},
    };
    for (const Case& c : cases) {
        std::vector<QImage> images;
        for (const bool at_once : {false, true}) {
            pic.Mode = plat::Draw_Mode::Copy;
            pic.Cls();
            pic.Box(0, 0, 99, 29, 0x0F2030, true);  // something under the XOR lines
            pic.Draw_Width = c.width;
            pic.Style = c.style;
            pic.Mode = c.mode;
            pic.Current_X = pic.Current_Y = -7;
            if (at_once) {
                pic.Polyline(c.points, c.n, RED);
            } else {
                for (int i = 1; i < c.n; ++i)
                    pic.Line(c.points[i - 1][0], c.points[i - 1][1], c.points[i][0], c.points[i][1], RED);
            }
            images.push_back(pic.Image().copy());
            if (c.n > 1) {
                EXPECT_EQ(pic.Current_X, c.points[c.n - 1][0]) << c.name;
                EXPECT_EQ(pic.Current_Y, c.points[c.n - 1][1]) << c.name;
            }
        }
        EXPECT_EQ(images[1], images[0]) << c.name;
    }
    pic.Mode = plat::Draw_Mode::Copy;
    pic.Draw_Width = 1;
    pic.Style = plat::Draw_Style::Solid;
}

// The same segment drawn thin and wide by turns, in both modes: each pen
// keeps its own pixels, however often the segment comes back.
TEST_F(Fixture, ASegmentDrawnAgainWithAnotherWidthSetsThatWidthsPixels) {
    for (const plat::Draw_Mode mode : {plat::Draw_Mode::Copy, plat::Draw_Mode::Xor}) {
        const int widths[] = {1, 3, 6};
        std::vector<QImage> first;
        for (int pass = 0; pass < 3; ++pass)
            for (int i = 0; i < 3; ++i) {
                pic.Mode = plat::Draw_Mode::Copy;
                pic.Cls();
                pic.Box(0, 0, 99, 29, 0x0F2030, true);  // something under the XOR lines
                pic.Mode = mode;
                pic.Draw_Width = widths[i];
                pic.Line(10, 10, 60, 40, RED);
                if (pass == 0)
                    first.push_back(pic.Image().copy());
                else
                    EXPECT_EQ(pic.Image(), first[i]) << "width " << widths[i] << ", pass " << pass;
            }
        EXPECT_NE(first[0], first[1]);
        EXPECT_NE(first[1], first[2]);
    }
    pic.Mode = plat::Draw_Mode::Copy;
    pic.Draw_Width = 1;
}

// A chain of thin solid segments sets exactly the pixels of its segments
// drawn one by one, on the picture and, drawn persistently over transient
// drawing, on its background: chains of short and long steps, near the edges
// and within, each drawn again in another colour and again in its own, from
// the pixels remembered.
TEST_F(Fixture, ThinChainsSetThePixelsOfTheirSegments) {
    unsigned r = 5;
    auto next = [&r](int m) {
        r = r * 1103515245u + 12345u;
        return static_cast<int>((r >> 8) % static_cast<unsigned>(m));
    };
    QPen pen(QColor(255, 0, 0));  // RED
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    auto painted = [&](QImage image, const std::vector<QPoint>& pts, QColor colour = QColor(255, 0, 0)) {
        QPainter p(&image);
        pen.setColor(colour);
        p.setPen(pen);
        for (size_t i = 1; i < pts.size(); ++i) p.drawLine(pts[i - 1], pts[i]);
        p.end();
        return image;
    };
    for (const int step : {1, 2, 4, 12, 40}) {
        for (int t = 0; t < 200; ++t) {
            std::vector<QPoint> pts{{next(100), next(60)}};
            const size_t n = 2 + static_cast<size_t>(next(30));
            while (pts.size() < n) {
                const QPoint p(std::clamp(pts.back().x() + next(2 * step + 1) - step, 0, 99),
                               std::clamp(pts.back().y() + next(2 * step + 1) - step, 0, 59));
                if (p != pts.back()) pts.push_back(p);
            }
            std::vector<std::array<double, 2>> points;
            for (const QPoint& p : pts) points.push_back({double(p.x()), double(p.y())});
            const bool over_transient = t % 10 == 0;
            pic.Auto_Redraw = false;
            pic.Cls();
            const QImage background = pic.Image().copy();
            if (over_transient) pic.Line(0, 30, 99, 31, BLUE);
            const QImage before = pic.Image().copy();
            pic.Auto_Redraw = true;
            pic.Polyline(reinterpret_cast<const double(*)[2]>(points.data()), static_cast<int>(n), RED);
            ASSERT_EQ(pic.Image(), painted(before, pts)) << "step " << step << ", chain " << t;
            // Erased and drawn again, as an animation does: the same pixels.
            for (const auto& [c, colour] : {std::pair{Color{0x00FF00}, QColor(0, 255, 0)}, std::pair{RED, QColor(255, 0, 0)}}) {
                const QImage under = pic.Image().copy();
                pic.Polyline(reinterpret_cast<const double(*)[2]>(points.data()), static_cast<int>(n), c);
                ASSERT_EQ(pic.Image(), painted(under, pts, colour)) << "step " << step << ", chain " << t << " again";
            }
            if (over_transient) {
                pic.Auto_Redraw = false;
                pic.Cls();
                ASSERT_EQ(pic.Image(), painted(background, pts)) << "step " << step << ", chain " << t;
            }
        }
    }
}

// Coordinates far beyond the picture (a motion running away, a scale made
// for a state at rest) or no number at all: each shape draws what of it lies
// within the picture and nothing else, in a picture of 100 by 60 pixels.
TEST_F(Fixture, ShapesReachingFarBeyondThePictureDrawOnlyTheirPartWithin) {
    const double inf = HUGE_VAL, nan = std::nan("");
    struct Case {
        const char* name;
        std::function<void(plat::Picture&)> draw;
        int pixels;              // drawn red in all
        std::vector<QPoint> on;  // some of them
    } cases[] = {
        {"a line toward a far point keeps its slope", [](auto& p) { p.Line(10, 10, 10 + 3e12, 10 + 1e12, RED); },
         90, {{10, 10}, {40, 20}, {70, 30}, {97, 39}}},
        {"a line from infinity", [&](auto& p) { p.Line(-inf, 50, 10, 50, RED); }, 11, {{0, 50}, {10, 50}}},
        {"a line across from far to far", [](auto& p) { p.Line(-1e12, 20, 1e12, 20, RED); }, 100, {{0, 20}, {99, 20}}},
        {"a line far away", [](auto& p) { p.Line(1e12, 1e12, -1e12, 2e12, RED); }, 0, {}},
        {"a line to no number", [&](auto& p) { p.Line(10, 10, nan, 10, RED); }, 0, {}},
        {"a point far away", [](auto& p) { p.PSet(1e12, -1e12, RED); }, 0, {}},
        {"a point at infinity", [&](auto& p) { p.PSet(-inf, 10, RED); }, 0, {}},
        {"a point of no number", [&](auto& p) { p.PSet(nan, 10, RED); }, 0, {}},
        {"a box filled from infinity", [&](auto& p) { p.Box(-inf, -inf, 20, 10, RED, true); }, 21 * 11,
         {{0, 0}, {20, 10}}},
        {"a box outlined from far to far", [](auto& p) { p.Box(-1e12, 10, 1e12, 20, RED, false); }, 200,
         {{0, 10}, {99, 20}}},
        {"a box of no number", [&](auto& p) { p.Box(nan, 0, 20, 10, RED, true); }, 0, {}},
        {"a circle far away", [](auto& p) { p.Circle(1e12, 30, 5, RED); }, 0, {}},
        {"a circle around the picture", [](auto& p) { p.Circle(50, 30, 1e12, RED); }, 0, {}},
        {"a circle of no radius", [&](auto& p) { p.Circle(50, 30, nan, RED); }, 0, {}},
        {"an arc far away", [](auto& p) { p.Arc(-1e12, 30, 5, RED, 0, 1); }, 0, {}},
        {"an arc of turns beyond counting", [](auto& p) { p.Arc(-1e12, 30, 5, RED, 0, 1e17); }, 0, {}},
        {"an arc of an infinite span", [&](auto& p) { p.Arc(50, 30, 5, RED, -inf, 1); }, 0, {}},
        {"text far above", [](auto& p) {
             p.Current_Y = -1e12;
             p.Print("Wx");
         }, 0, {}},
        {"text far right", [](auto& p) {
             p.Current_X = 1e12;
             p.Print_Inline("Wx");
         }, 0, {}},
    };
    pic.Fore_Color = RED;
    for (const Case& c : cases) {
        pic.Cls();
        c.draw(pic);
        EXPECT_EQ(Count(RED), c.pixels) << c.name;
        for (const QPoint& q : c.on) EXPECT_EQ(At(q.x(), q.y()), RED) << c.name << " at " << q.x() << ", " << q.y();
    }
    // A circle too large for whole pixels still shows where it crosses the
    // picture: here nearly straight down its middle.
    pic.Cls();
    pic.Circle(50 + 1e7, 30, 1e7, RED);
    for (int y : {0, 30, 59}) EXPECT_EQ(At(50, y), RED) << "row " << y;
    EXPECT_EQ(At(45, 30), WHITE);
}
