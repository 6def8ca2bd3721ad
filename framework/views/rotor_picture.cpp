/*
 * Draws the pendulum as a rotor on a scale centred on the axis, with y growing upward.
 * Make_Rotor_Geometry turns the picture's half height into integer radii, and Sync_Dial_Geometry
 * copies them into the framework's dial geometry g_. Setup_Scale fixes the scale and forgets
 * earlier frames. Paint_Dial clears the picture and draws the static dial, then a frame.
 * Paint_Frame erases the last frame in the background colour and draws the new one. The fresh_
 * flag is set after every clear and tells Paint_Frame that there is nothing to erase.
 */
#include "rotor_picture.hpp"

#include <cmath>

#include "rounding.hpp"

namespace views {

// Coordinates are relative to the centre that Setup_Scale puts at the origin, so the four spokes
// run along the axes and the circle sits on the axis.
void Draw_Hub(plat::Surface& pic, int hub, int spoke, Color c) {
    pic.Line(0, hub, 0, spoke, c);
    pic.Line(0, -hub, 0, -spoke, c);
    pic.Line(hub, 0, spoke, 0, c);
    pic.Line(-hub, 0, -spoke, 0, c);
    pic.Circle(0, 0, hub, c);
}

Rotor_Geometry Make_Rotor_Geometry(const Rotor_Params& p, int half_w, int half_h) {
    using num::cint;
    Rotor_Geometry g;
    g.Half_W = half_w;
    g.Half_H = half_h;
    // With half_h = 160 and the default parameters: R = 120, Tick = 140, Mark = 162, Bob = 17, Arc
    // = 13, Counter = 30, Spoke = 24 and Hub = 8.
    g.R = cint(0.75 * half_h);
    const double R = g.R;
    g.Tick = cint(1.17 * R);
    g.Mark = cint(1.35 * R);
    g.Bob = cint(p.Bob_Mul * R);
    g.Arc = cint(0.75 * g.Bob);
    g.Counter = cint(R / 4);
    g.Spoke = cint(R / 5);
    g.Hub = cint(R / 20 + p.Hub_Add);
    return g;
}

Rotor_Picture::Rotor_Picture(Shared_State& state, plat::Surface& hidden, std::function<void()> copy,
                             Dial_Params dial, Rotor_Params rotor)
    : Pendulum_Picture(state, hidden, std::move(copy), dial), rp_(rotor) {}

void Rotor_Picture::Sync_Dial_Geometry() {
    // What windows read of the framework's dial: its radii and the hub and
    // bob sizes.
    g_ = Dial_Geometry{};
    g_.Half_W = rg_.Half_W;
    g_.Half_H = rg_.Half_H;
    // The rotor has only one ring of ticks and one of marks, so the framework's second and third
    // radii both take Mark, and the rod starts at the hub's edge.
    g_.R = rg_.R;
    g_.R1 = rg_.Tick;
    g_.R2 = rg_.Mark;
    g_.R3 = rg_.Mark;
    g_.A = rg_.Hub;
    g_.Spoke_End = rg_.Spoke;
    g_.Rod_Start = rg_.Hub;
    g_.Bob = rg_.Bob;
    g_.Arc = rg_.Arc;
}

void Rotor_Picture::Setup_Scale() {
    Pic.Scale_Pixels();
    const int half_w = num::cint(Pic.Scale_Width() / 2), half_h = num::cint(Pic.Scale_Height() / 2);
    // Left is -half_w, right half_w, top half_h and bottom -half_h, so the origin sits at the
    // centre and y grows upward.
    Pic.Scale(-half_w, half_h, half_w, -half_h);
    rg_ = Make_Rotor_Geometry(rp_, half_w, half_h);
    Sync_Dial_Geometry();
    // Frames remembered under the old scale must not be erased under the new one, so nothing
    // stands to be erased until the next frame is drawn.
    last_ = prev_ = Rotor_Frame{};
    fresh_ = true;
}

void Rotor_Picture::Paint_Dial() {
    // The radii but the rod's follow the window's parameters anew.
    rg_ = Make_Rotor_Geometry(rp_, rg_.Half_W, rg_.Half_H);
    Sync_Dial_Geometry();
    const double R = rg_.R, T = rg_.Tick, M = rg_.Mark;
    Pic.Mode = plat::Draw_Mode::Copy;
    Pic.Fill_Solid = false;
    Pic.Draw_Width = 1;
    Pic.Back_Color = S.Picture_Back_Color;
    Pic.Cls();
    // Cls wiped the last frame, so the next Paint_Frame must not erase it.
    fresh_ = true;
    Pic.Draw_Width = 2 + S.Thin_Lines;
    // Ticks every 10 degrees from the top, none at the top itself.
    auto from_top = [&](double alpha, double r1, double r2, Color c) {
        // The angle runs clockwise from the top: alpha = 0 gives (0, r) and alpha = pi/2 gives (r,
        // 0).
        const double s = std::sin(alpha), co = std::cos(alpha);
        Pic.Line(r1 * s, r1 * co, r2 * s, r2 * co, c);
    };
    for (int i = 1; i <= 35; ++i) from_top(i * S.Pi / 18, R, T, S.Tick_Color);
    // Marks every 30 degrees, each over the tick there.
    for (int i = 0; i <= 36; i += 3) {
        from_top(i * S.Pi / 18, R, T, S.Picture_Back_Color);
        from_top(i * S.Pi / 18, R, M, S.Mark_Color);
    }
    Pic.Draw_Width = 3;
    Pic.Line(0, R, 0, M, S.Mark_Color);
    Pic.Line(0, -R, 0, -M, S.Mark_Color);
    Pic.Draw_Width = 1;
    // Here y is -cos, so angle 0 points straight down, as the rod does in Make_Frame, and not up
    // like the ticks.
    if (rp_.Initial_Mark_Always || S.Angle0 != 0) {
        const double s = std::sin(S.Angle0), c = std::cos(S.Angle0);
        Pic.Line(R * s, -R * c, M * s, -M * c, S.Init_Mark_Color);
    }
    Pic.Circle(0, 0, rg_.Hub, S.Drive_Color);
    Pic.Circle(0, 0, rg_.Hub / 2.0, S.Rod_Color);
    Pic.PSet(0, 0, S.Rod_Color);
    if (On_Dial) On_Dial();
    Draw_Pendulum();
}

Rotor_Picture::Rotor_Frame Rotor_Picture::Make_Frame() const {
    using num::cint;
    const Rotor_Geometry& g = rg_;
    // With R = 120, Angle = pi/2, Hub 8, Counter 30 and a bob factor of 0.5, the frame is E =
    // (120, 0), B = (60, 0), P = (8, 0) and K = (30, 0). The bob scales the already rounded rod
    // end.
    const float s = static_cast<float>(std::sin(S.Angle));
    const float c = static_cast<float>(-std::cos(S.Angle));
    const float bob = Rotor_Bob_Factor(S.Length, S.Bob_Scale);
    Rotor_Frame f;
    f.Ex = cint(g.R * s);
    f.Ey = cint(g.R * c);
    f.Bx = cint(static_cast<float>(f.Ex) * bob);
    f.By = cint(static_cast<float>(f.Ey) * bob);
    f.Px = cint(g.Hub * s);
    f.Py = cint(g.Hub * c);
    f.Kx = cint(g.Counter * s);
    f.Ky = cint(g.Counter * c);
    return f;
}

void Rotor_Picture::Paint_Frame() {
    const Rotor_Geometry& g = rg_;
    const Rotor_Frame f = Make_Frame();
    bob_factor_ = Rotor_Bob_Factor(S.Length, S.Bob_Scale);
    // Just after the dial no frame stands on the picture: erasing the
    // remembered one would cut into the fresh dial.
    const bool erase = !fresh_;
    fresh_ = false;
    // Just after the dial, prev_ is this frame itself, so Previous_Frame in On_Frame then equals
    // Last_Frame.
    prev_ = erase ? last_ : f;
    const Rotor_Frame& o = prev_;
    const Color back = S.Picture_Back_Color;
    Pic.Mode = plat::Draw_Mode::Copy;
    Pic.Fill_Solid = false;
    Pic.Draw_Width = 1;
    auto bob = [&](const Rotor_Frame& r, Color circles, Color arc) {
        Pic.Arc(r.Bx, r.By, g.Arc, arc, S.Arc_Start, S.Arc_End);
        Pic.Circle(r.Bx, r.By, g.Bob, circles);
        Pic.Circle(r.Bx, r.By, g.Bob + 1, circles);
    };
    auto rods = [&](const Rotor_Frame& r, Color c) {
        Pic.Line(r.Px, r.Py, r.Ex, r.Ey, c);
        Pic.Line(-r.Px, -r.Py, -r.Kx, -r.Ky, c);
    };
    // The old bob is erased before its rods. The new rods are drawn before the new bob, and the
    // hub comes last to mend the spokes and circle that the erased rods crossed.
    if (erase) {
        bob(o, back, back);
        rods(o, back);
    }
    rods(f, S.Rod_Color);
    bob(f, S.Bob_Color, S.Rod_Color);
    Draw_Hub(Pic, g.Hub, g.Spoke, S.Drive_Color);
    last_ = f;
    if (On_Frame) On_Frame();
    if (Copy) Copy();
}

}  // namespace views
