/*
 * Draws a pendulum whose pivot slides along one axis, on a hidden picture that a supplied callback
 * copies to the visible one. Setup_Scale puts the origin at the picture's centre and works out the
 * pixel geometry in two steps: first the sizes that depend on the half sizes, then the rod, bob
 * and stroke for the current amplitude. Paint_Dial clears the picture, draws ticks, marks and
 * rails, sets the amplitude parts again and asks for a pendulum drawing. Paint_Frame builds a
 * frame from Angle and Drive_Factor, erases the one kept in last_ and draws the new one. fresh_ is
 * set by both setup routines and cleared by the next frame.
 */
#include "moving_pivot_picture.hpp"

#include <cmath>
#include <cstdlib>

#include "rounding.hpp"

namespace views {

Pivot_Geometry Make_Pivot_Geometry(const Pivot_Params& p, int half_w, int half_h) {
    using num::nint;
    Pivot_Geometry g;
    g.Half_W = half_w;
    g.Half_H = half_h;
    // Worked example: half_h 300 with divisor 2.8 gives L = nint(214.3) = 214. That makes
    // Tick_Outer 250, Mark_Outer 285, Spoke nint(38.52) = 39 and, with divisor 15, Pivot
    // nint(15.27) = 15.
    g.L = nint(2.0 * half_h / p.Radius_Divisor);
    const double L = g.L;
    g.Tick_Outer = nint(7.0 / 6.0 * L);
    g.Mark_Outer = nint(4.0 / 3.0 * L);
    g.Spoke = nint(0.18 * L);
    g.Pivot = nint(L / p.Pivot_Divisor + 1);
    // A Pivot_Max of zero or less leaves the pivot radius uncapped.
    if (p.Pivot_Max > 0 && g.Pivot > p.Pivot_Max) g.Pivot = p.Pivot_Max;
    // With the example numbers this gives nint(15 / 3) = 5.
    g.Inner = nint(g.Pivot / p.Inner_Divisor);
    g.Rail[0] = nint(-1.27 * L);
    g.Rail[1] = nint(-1.08 * L);
    g.Rail[2] = nint(1.08 * L);
    g.Rail[3] = nint(1.27 * L);
    // The spokes across the motion skip the pivot circle's inside, one pixel off centre on both
    // sides. With s 39 and p 15 they run from -39 to -14 and from 16 to 40.
    g.Cross_Spoke[0] = -g.Spoke;
    g.Cross_Spoke[1] = 1 - g.Pivot;
    g.Cross_Spoke[2] = g.Pivot + 1;
    g.Cross_Spoke[3] = g.Spoke + 1;
    g.Bob = nint(0.14 * L);
    g.Arc = nint(0.75 * g.Bob);
    return g;
}

void Set_Pivot_Amplitude(Pivot_Geometry& g, const Pivot_Params& p, double ampl) {
    using num::nint;
    // With Abs_Ampl a negative amplitude gives the same rod as the positive one, while A still
    // takes the amplitude's sign.
    const double b = p.Abs_Ampl ? std::fabs(ampl) : ampl;
    // With L 214 and b 0.2: Rod = nint(214 / 1.2 - 1) = 177, Bob_Distance = nint(132.75) = 133 and
    // A = nint(35.4) = 35.
    g.Rod = nint(g.L / (1 + b) - 1);
    g.Bob_Distance = nint(0.75 * g.Rod);
    // Bob and Arc are worked out here from L as well, so they hold the same values whichever of
    // the two routines ran last.
    g.Bob = nint(0.14 * g.L);
    g.Arc = nint(0.75 * g.Bob);
    g.A = nint(ampl * g.Rod);
}

Moving_Pivot_Picture::Moving_Pivot_Picture(Shared_State& state, plat::Surface& hidden, std::function<void()> copy,
                                           Dial_Params dial, Pivot_Params pivot)
    : Pendulum_Picture(state, hidden, std::move(copy), dial), pp_(pivot) {}

void Moving_Pivot_Picture::Setup_Scale() {
    Pic.Scale_Pixels();
    // Example: a width of 603 gives 301 with Floor_Half and 302 without it.
    auto half = [this](double size) {
        return pp_.Floor_Half ? num::nint(std::floor(size / 2)) : num::nint(size / 2);
    };
    const int half_w = half(Pic.Scale_Width()), half_h = half(Pic.Scale_Height());
    // The origin sits at the centre with y growing upward, so the picture spans -half_w..half_w
    // and -half_h..half_h.
    Pic.Scale(-half_w, half_h, half_w, -half_h);
    pg_ = Make_Pivot_Geometry(pp_, half_w, half_h);
    Set_Pivot_Amplitude(pg_, pp_, S.Drive_Ampl);
    // What windows read of the framework's dial: its radii and the pivot and
    // bob sizes.
    g_ = Dial_Geometry{};
    g_.Half_W = half_w;
    g_.Half_H = half_h;
    g_.R = pg_.L;
    g_.R1 = pg_.Tick_Outer;
    g_.R2 = pg_.Mark_Outer;
    g_.R3 = pg_.Mark_Outer;
    g_.A = pg_.Pivot;
    g_.Spoke_End = pg_.Spoke;
    g_.Rod_Start = pg_.Pivot;
    g_.Bob = pg_.Bob;
    g_.Arc = pg_.Arc;
    // The remembered frame belongs to the old scale. With fresh_ set, the next frame erases
    // nothing of it.
    last_ = Pivot_Frame{};
    fresh_ = true;
}

void Moving_Pivot_Picture::Line_UV(double u1, double v1, double u2, double v2, Color c) {
    // For a vertical pivot, u and v swap places, so u runs along y.
    if (pp_.Axis == Pivot_Axis::Horizontal)
        Pic.Line(u1, v1, u2, v2, c);
    else
        Pic.Line(v1, u1, v2, u2, c);
}

void Moving_Pivot_Picture::Radial_Mark(double phi, double r1, double r2, Color c) {
    const double s = std::sin(phi), co = std::cos(phi);
    // An angle phi of 0 gives a line straight down, from (0, -r1) to (0, -r2). Positive phi leans
    // to the right.
    Pic.Line(r1 * s, -r1 * co, r2 * s, -r2 * co, c);
}

void Moving_Pivot_Picture::Paint_Dial() {
    const Pivot_Geometry& g = pg_;
    const double L = g.L, T = g.Tick_Outer, M = g.Mark_Outer;
    Pic.Mode = plat::Draw_Mode::Copy;
    Pic.Fill_Solid = false;
    Pic.Back_Color = S.Picture_Back_Color;
    Pic.Cls();
    fresh_ = true;
    Pic.Draw_Width = 2 + S.Thin_Lines;
    // Ticks every 10 degrees, measured from the horizontal, none on it.
    for (int i = 1; i <= 17; ++i) {
        // i runs from 1 to 17, so phi goes from 10 to 170 degrees. Each tick is drawn in the upper
        // half and mirrored into the lower half.
        const double phi = i * S.Pi / 18, c = std::cos(phi), s = std::sin(phi);
        Pic.Line(L * c, L * s, T * c, T * s, S.Tick_Color);
        Pic.Line(L * c, -L * s, T * c, -T * s, S.Tick_Color);
    }
    // Marks every 30 degrees all around, each over the tick there.
    for (int deg = 0; deg < 360; deg += 30) {
        const double phi = deg * S.Pi / 180, c = std::cos(phi), s = std::sin(phi);
        Pic.Line(L * c, L * s, T * c, T * s, S.Picture_Back_Color);
        Pic.Line(L * c, L * s, M * c, M * s, S.Mark_Color);
    }
    // The marks at the top and the bottom are drawn again, thicker, over the 90 and 270 degree
    // marks from the loop.
    Pic.Draw_Width = 3;
    Pic.Line(0, L, 0, M, S.Mark_Color);
    Pic.Line(0, -L, 0, -M, S.Mark_Color);
    Pic.Draw_Width = 1;

    // The rod, the bob and the stroke follow the amplitude only here: the
    // frames until the next dial keep them.
    Set_Pivot_Amplitude(pg_, pp_, S.Drive_Ampl);
    // The equilibrium mark is left out when its angle is zero.
    if (pp_.Equil_Mark && S.Equil_Angle != 0) Radial_Mark(S.Equil_Angle, L, M, S.Drive_Color);
    if (On_Dial) On_Dial();

    if (S.Drive_Ampl != 0) {
        // The rails span -a-1 to a+1 along the motion, so a negative stroke gives the same rails.
        // Example: L 214 and A 35 give a fill from 36 to -36 along u and from -273 to -228 across
        // it.
        const int a = std::abs(g.A);
        auto rail = [&](int from, int to, Color c, bool filled, int beyond) {
            if (pp_.Axis == Pivot_Axis::Horizontal)
                Pic.Box(a + 1, from - 1, -a - 1 - beyond, to, c, filled);
            else
                Pic.Box(from - 1, a + 1, to, -a - 1 - beyond, c, filled);
        };
        const int beyond = pp_.Outline_Beyond && S.Drive_Ampl > 0 ? 1 : 0;
        // Both fills come before both outlines, so no fill covers an outline.
        rail(g.Rail[0], g.Rail[1], S.Support_Color, true, 0);
        rail(g.Rail[2], g.Rail[3], S.Support_Color, true, 0);
        rail(g.Rail[0], g.Rail[1], S.Mark_Color, false, beyond);
        rail(g.Rail[2], g.Rail[3], S.Mark_Color, false, beyond);
    }
    // Until the next frame, Pivot_X and Pivot_Y read 0.
    last_.Pivot = 0;
    if (pp_.Initial_Mark) Radial_Mark(S.Angle0, L, M, S.Init_Mark_Color);
    Draw_Pendulum();
}

Moving_Pivot_Picture::Pivot_Frame Moving_Pivot_Picture::Make_Frame() const {
    using num::nint;
    const Pivot_Geometry& g = pg_;
    // Angle 0 gives q = 0 and c = 1. The rod's end is then at (ox, -Rod), the bob is at (ox,
    // -Bob_Distance) and the short segment runs from (ox, nint(0.3 Rod)) to (ox, Pivot), so the
    // pendulum hangs down.
    const double q = -std::sin(S.Angle);
    const float c = static_cast<float>(std::cos(S.Angle));
    Pivot_Frame f;
    // Example: A 35 and Drive_Factor -0.5 give nint(-17.5). Pivot_Sign then flips the direction.
    f.Pivot = pp_.Pivot_Sign * nint(g.A * S.Drive_Factor);
    const int ox = pp_.Axis == Pivot_Axis::Horizontal ? f.Pivot : 0;
    const int oy = pp_.Axis == Pivot_Axis::Horizontal ? 0 : f.Pivot;
    // The products are rounded one by one, the cosine's in single precision.
    const int rq = nint(q * g.Rod), rc = nint(static_cast<float>(g.Rod) * c);
    const int bq = nint(q * g.Bob_Distance), bc = nint(static_cast<float>(g.Bob_Distance) * c);
    const int pq = nint(q * g.Pivot), pc = nint(static_cast<float>(g.Pivot) * c);
    // The short segment reaches 0.3 of the rod beyond the pivot, away from
    // the bob; neither segment enters the pivot circle.
    f.Cx1 = nint(ox + 0.3 * rq);
    f.Cy1 = nint(oy + 0.3 * rc);
    f.Cx2 = ox + pq;
    f.Cy2 = oy + pc;
    f.Rx1 = ox - rq;
    f.Ry1 = oy - rc;
    f.Rx2 = ox - pq;
    f.Ry2 = oy - pc;
    f.Bx = ox - bq;
    f.By = oy - bc;
    return f;
}

void Moving_Pivot_Picture::Paint_Frame() {
    const Pivot_Geometry& g = pg_;
    const Pivot_Frame f = Make_Frame();
    // Just after the dial nothing of a frame stands on the picture: erasing
    // the remembered one could cut into the fresh dial, so the first frame
    // erases only where it draws.
    const Pivot_Frame o = fresh_ ? f : last_;
    fresh_ = false;
    const Color back = S.Picture_Back_Color;
    const int s = g.Spoke, p = g.Pivot;
    Pic.Mode = plat::Draw_Mode::Copy;
    Pic.Fill_Solid = false;
    Pic.Draw_Width = 1;
    auto centre = [&](int u, double& x, double& y) {
        x = pp_.Axis == Pivot_Axis::Horizontal ? u : 0;
        y = pp_.Axis == Pivot_Axis::Horizontal ? 0 : u;
    };
    auto cross_spokes = [&](int u, Color c) {
        Line_UV(u, g.Cross_Spoke[0], u, g.Cross_Spoke[1], c);
        Line_UV(u, g.Cross_Spoke[2], u, g.Cross_Spoke[3], c);
    };
    auto along_spokes = [&](int u, Color c) {
        Line_UV(u + p, 0, u + s, 0, c);
        Line_UV(u - p, 0, u - s, 0, c);
    };
    auto bob = [&](int x, int y, Color circles, Color arc) {
        Pic.Circle(x, y, g.Bob, circles);
        Pic.Circle(x, y, g.Bob + 1, circles);
        Pic.Arc(x, y, g.Arc, arc, S.Arc_Start, S.Arc_End);
    };
    auto rod = [&](const Pivot_Frame& r, Color c) {
        Pic.Line(r.Cx1, r.Cy1, r.Cx2, r.Cy2, c);
        Pic.Line(r.Rx1, r.Ry1, r.Rx2, r.Ry2, c);
    };
    auto rail_markers = [&](int u, Color c) {
        Line_UV(u, g.Rail[0], u, g.Rail[1], c);
        Line_UV(u, g.Rail[2], u, g.Rail[3], c);
    };

    // For each part, the old copy is painted in the background colour before the new copy is
    // drawn, so the new colour wins wherever the two overlap.
    cross_spokes(o.Pivot, back);
    cross_spokes(f.Pivot, S.Drive_Color);
    along_spokes(o.Pivot, back);
    double x = 0, y = 0;
    centre(o.Pivot, x, y);
    Pic.Circle(x, y, p, back);
    Pic.Circle(x, y, g.Inner, back);
    centre(f.Pivot, x, y);
    Pic.Circle(x, y, p, S.Drive_Color);
    Pic.Circle(x, y, g.Inner, S.Rod_Color);
    along_spokes(f.Pivot, S.Drive_Color);
    bob(o.Bx, o.By, back, back);
    rod(o, back);
    rod(f, S.Rod_Color);
    bob(f.Bx, f.By, S.Rod_Color, S.Mark_Color);
    // The old marker gives the rail its colour back.
    rail_markers(o.Pivot, S.Support_Color);
    rail_markers(f.Pivot, S.Rod_Color);

    // last_ is stored before On_Frame, so the hook reads this frame through Last_Frame.
    last_ = f;
    if (On_Frame) On_Frame();
    // Copy runs only when it was supplied.
    if (Copy) Copy();
}

int Pivot_Stroke_Px(const Pendulum_Picture& picture) {
    // A picture of any other type fails the cast and gives a stroke of 0.
    const auto* moving = dynamic_cast<const Moving_Pivot_Picture*>(&picture);
    return moving ? moving->Pivot().A : 0;
}

}  // namespace views
