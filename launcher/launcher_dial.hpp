// The launcher's animated dial: a needle swinging as an undamped oscillator
// over a dial of ticks and marks, with a spiral spring from a fixed mount at
// the top to the needle's hub.
//
// Angles are measured from the upward direction, clockwise as seen: a point
// at angle a and radius r stands at (r·sin a, r·cos a) on a surface whose
// origin is the centre and whose y axis points up.
//
// The needle obeys φ'' = −φ. One Runge–Kutta–Nyström step of h = 2π/100 in
// single precision per tick, so a swing of ±2 rad about the upward direction
// takes 100 ticks; the arithmetic stays in float so that the motion is the
// same on every machine.
//
// Qt-free: the window hands over its hidden picture as a plat::Surface.
#pragma once

#include <array>
#include <cstdint>

#include "surface.hpp"

namespace launcher {

// The dial colours (0x00BBGGRR).
struct Dial_Colors {
    plat::Color Needle = 0xFFFFFF;  // needle and centre point: white
    plat::Color Spring = 0xC0C0C0;  // silver
    plat::Color Mount = 0x00FF00;   // spring mount and hub: green
    plat::Color Back = 0x000000;    // black
    plat::Color Mark = 0x00FFFF;    // yellow
    plat::Color Tick = 0xFFFF00;    // cyan
};

struct Point {
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const Point&) const = default;
};

constexpr int SPRING_POINTS = 31;

// The sizes that follow from the picture's half height cy (pixels).
struct Dial_Geometry {
    int32_t L = 0;         // dial radius
    int32_t Tick_Outer = 0;  // Rt
    int32_t Mark_Outer = 0;  // Rm
    int32_t Hub = 0;       // hub radius p
    int32_t Needle_Base = 0;   // distance of the needle's base centre behind the hub
    int32_t Needle_Half_Width = 0;
    int32_t Spring_Outer = 0;  // So
    int32_t Spring_Inner = 0;  // Si
    float Spring_Step = 0;     // (So − Si)/31
};
Dial_Geometry Make_Geometry(int half_height);

// The needle: angle and velocity, and one step of its motion.
struct Needle_State {
    float Angle = 2.0f;
    float Velocity = 0.0f;
};
void Dial_Step(Needle_State& s);

// The needle's triangle at angle φ: tip, then the two base corners.
std::array<Point, 3> Needle_Corners(const Dial_Geometry& g, float angle);
// The spiral from its fixed outer end (radius So, angle 0) inward to radius
// Si at angle φ + 4π: the start point, then 31 points.
std::array<Point, SPRING_POINTS + 1> Spring_Points(const Dial_Geometry& g, float angle);

// The dial picture: its geometry, the needle, and the figures drawn last,
// which each frame erases before it draws the new ones.
class Dial {
public:
    // Sets the surface's scale (origin at the centre, y up) and the geometry
    // from its size in pixels.
    void Setup(plat::Surface& s);
    // Clears the surface, draws ticks, marks, centre and hub, then the needle.
    void Draw_Dial(plat::Surface& s);
    // Erases the needle and spring drawn last and draws them at the current angle.
    void Draw_Needle(plat::Surface& s);
    // One tick of the animation: a step, then the needle.
    void Tick(plat::Surface& s);

    Needle_State& Needle() { return needle_; }
    const Dial_Geometry& Geometry() const { return g_; }
    const Dial_Colors& Colors() const { return colors_; }

private:
    void Draw_Spring(plat::Surface& s);
    Dial_Geometry g_;
    Dial_Colors colors_;
    Needle_State needle_;
    std::array<Point, 3> last_needle_{};
    std::array<Point, SPRING_POINTS + 1> last_spring_{};
    // Nothing of the needle stands on the picture yet (just set up): the
    // first frame has nothing to erase.
    bool drawn_ = false;
};

}  // namespace launcher
