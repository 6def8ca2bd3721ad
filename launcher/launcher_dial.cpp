/*
 * Derives the dial's sizes from the picture's half height, advances the needle's oscillator by one
 * float step per tick, and draws on a plat::Surface. Setup must run first, setting the centred
 * scale and the geometry. Draw_Dial repaints everything, while each Tick steps needle_ and redraws
 * only needle and spring. It erases the last frame's figures, kept in last_needle_ and
 * last_spring_, by drawing them again in the background colour.
 */
#include "launcher_dial.hpp"

#include <cmath>

#include "rounding.hpp"

namespace launcher {
namespace {

const float PI = 4.0f * std::atan(1.0f);
const float FOUR_PI = 4.0f * PI;

// The step and its derived values, in single precision.
const float H = 2.0f * PI / 100.0f;
const float H2 = H / 2.0f;
const float HH4 = H * H / 4.0f;
const float HH2 = H * H / 2.0f;
const float H6 = H / 6.0f;

Point At(float radius, float angle) {
    return {num::cint(radius * std::sin(angle)), num::cint(radius * std::cos(angle))};
}

void Radial(plat::Surface& s, float angle, double from, double to, plat::Color c) {
    const double sa = std::sin(angle), ca = std::cos(angle);
    s.Line(from * sa, from * ca, to * sa, to * ca, c);
}

}  // namespace

// Every size scales with L, itself 2·cy/2.7. For cy = 135: L 100, Tick_Outer 117, Mark_Outer 133,
// Hub 8, Needle_Base 40, Needle_Half_Width 19, Spring_Outer 33, Spring_Inner 14, Spring_Step 19/31
// ≈ 0.613.
Dial_Geometry Make_Geometry(int half_height) {
    Dial_Geometry g;
    g.L = num::cint(2.0 * half_height / 2.7);
    g.Tick_Outer = num::cint(7.0 * g.L / 6.0);
    g.Mark_Outer = num::cint(4.0 * g.L / 3.0);
    g.Hub = num::cint(g.L / 12.0);
    g.Needle_Base = num::cint(g.L / 2.5);
    g.Needle_Half_Width = num::cint(g.L / 5.3);
    g.Spring_Outer = num::cint(g.L / 3.0);
    g.Spring_Inner = num::cint(g.L / 7.0);
    g.Spring_Step = static_cast<float>(g.Spring_Outer - g.Spring_Inner) / SPRING_POINTS;
    return g;
}

void Dial_Step(Needle_State& s) {
    // φ'' = −φ: the velocity does not enter the acceleration.
    const float phi = s.Angle, v = s.Velocity;
    // k1..k4 are −φ at the start and at positions pushed ahead by the velocity and earlier slopes,
    // as written; the angle gains h·v + h²/6·(k1+k2+k3), the velocity h/6·(k1+2k2+2k3+k4).
    const float k1 = -phi;
    const float k2 = -(phi + v * H2);
    const float k3 = -(phi + v * H2 + k1 * HH4);
    const float k4 = -(phi + v * H + k2 * HH2);
    s.Angle = phi + H * (v + (k1 + k2 + k3) * H6);
    s.Velocity = v + (k1 + 2.0f * k2 + 2.0f * k3 + k4) * H6;
}

std::array<Point, 3> Needle_Corners(const Dial_Geometry& g, float angle) {
    const float sn = std::sin(angle), cs = std::cos(angle);
    // The tip lies L along the angle and the base centre Needle_Base the other way; the corners
    // sit ± half width along (cos, −sin), square to the needle. At angle 0 with the sizes above:
    // tip (0,100), corners (−19,−40) and (19,−40).
    const Point tip{num::cint(g.L * sn), num::cint(g.L * cs)};
    const Point base{num::cint(-g.Needle_Base * sn), num::cint(-g.Needle_Base * cs)};
    const float w = static_cast<float>(g.Needle_Half_Width);
    const Point b1{num::cint(base.X - w * cs), num::cint(base.Y + w * sn)};
    const Point b2{num::cint(base.X + w * cs), num::cint(base.Y - w * sn)};
    return {tip, b1, b2};
}

std::array<Point, SPRING_POINTS + 1> Spring_Points(const Dial_Geometry& g, float angle) {
    std::array<Point, SPRING_POINTS + 1> p{};
    // Two turns plus the needle's angle, from the mount inward to the hub.
    const float turn = (angle + FOUR_PI) / SPRING_POINTS;
    float a = 0.0f;
    float r = static_cast<float>(g.Spring_Outer);
    p[0] = At(r, a);
    // Each of the 31 steps turns by a 31st of φ+4π and shrinks the radius by Spring_Step, so point
    // 31 lies at Spring_Inner, give or take float rounding, and follows the needle.
    for (int i = 1; i <= SPRING_POINTS; ++i) {
        a += turn;
        r -= g.Spring_Step;
        p[static_cast<size_t>(i)] = At(r, a);
    }
    return p;
}

void Dial::Setup(plat::Surface& s) {
    const int cx = num::cint(s.Pixel_Width() / 2.0);
    const int cy = num::cint(s.Pixel_Height() / 2.0);
    s.Scale(-cx, cy, cx, -cy);
    s.Back_Color = colors_.Back;
    g_ = Make_Geometry(cy);
    last_needle_ = {};
    last_spring_ = {};
    drawn_ = false;
}

void Dial::Draw_Dial(plat::Surface& s) {
    const Dial_Colors& c = colors_;
    s.Back_Color = c.Back;
    s.Cls();
    // Cls already wiped the old needle and spring; erasing them afterwards would paint background
    // lines across the fresh ticks.
    drawn_ = false;
    s.Draw_Width = 1;
    for (int i = 1; i <= 35; ++i) Radial(s, static_cast<float>(i) * PI / 18.0f, g_.L, g_.Tick_Outer, c.Tick);
    s.Draw_Width = 2;
    // Every third position (each 30°, with 0 and 36 both at the top) first blanks the thin tick
    // with a wider background line, then draws the longer mark.
    for (int i = 0; i <= 36; i += 3) {
        const float a = static_cast<float>(i) * PI / 18.0f;
        Radial(s, a, g_.L, g_.Tick_Outer, c.Back);
        Radial(s, a, g_.L, g_.Mark_Outer, c.Mark);
    }
    s.Line(0, g_.L, 0, g_.Mark_Outer, c.Mark);
    s.Draw_Width = 1;
    s.PSet(0, 0, c.Needle);
    s.Circle(0, 0, g_.Hub, c.Mount);
    Draw_Needle(s);
}

void Dial::Draw_Needle(plat::Surface& s) {
    const Dial_Colors& c = colors_;
    const std::array<Point, 3> now = Needle_Corners(g_, needle_.Angle);
    s.Draw_Width = 1;
    auto triangle = [&s](const std::array<Point, 3>& p, plat::Color col) {
        s.Line(p[1].X, p[1].Y, p[0].X, p[0].Y, col);
        s.Line(p[0].X, p[0].Y, p[2].X, p[2].Y, col);
        s.Line(p[1].X, p[1].Y, p[2].X, p[2].Y, col);
    };
    if (drawn_) triangle(last_needle_, c.Back);
    triangle(now, c.Needle);
    last_needle_ = now;
    // The mount is redrawn each frame after the needle, covering any needle or erasing line that
    // crossed it.
    s.Line(0, g_.Spring_Outer, 0, 2 * g_.Spring_Outer, c.Mount);
    Draw_Spring(s);
}

void Dial::Draw_Spring(plat::Surface& s) {
    auto spiral = [&s](const std::array<Point, SPRING_POINTS + 1>& p, plat::Color col) {
        for (int i = 1; i <= SPRING_POINTS; ++i) {
            const Point& a = p[static_cast<size_t>(i - 1)];
            const Point& b = p[static_cast<size_t>(i)];
            s.Line(a.X, a.Y, b.X, b.Y, col);
        }
    };
    if (drawn_) spiral(last_spring_, colors_.Back);
    drawn_ = true;
    last_spring_ = Spring_Points(g_, needle_.Angle);
    spiral(last_spring_, colors_.Spring);
}

void Dial::Tick(plat::Surface& s) {
    Dial_Step(needle_);
    Draw_Needle(s);
}

}  // namespace launcher
