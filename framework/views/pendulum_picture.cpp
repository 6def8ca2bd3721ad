/*
 * Builds each window's dial parameters and rounded geometry, and paints the pendulum onto the
 * hidden surface. Setup_Scale centres the coordinates and derives the geometry. Draw_Dial clears
 * and paints the whole dial, then calls Draw_Pendulum, which paints one frame and copies it to the
 * visible picture. Each frame erases the previous rod, counter-rod and bob by redrawing them from
 * old_ in the background colour, so old_ must always match what stands on the surface; the torque
 * mark's previous ends live in old_mark_ and mark_shown_, which the dial resets and Draw_Zero_Mark
 * seeds.
 */
#include "pendulum_picture.hpp"

#include <cmath>

#include "numbers.hpp"

namespace views {

namespace {
// The brace lists below fill Dial_Params in declaration order (divisors, pivot add, rod add, bob
// factor and divisor, then up to three mark flags) and stop before Window, so Window is set here;
// the fields after the list keep their defaults unless set afterwards.
Dial_Params of_window(Dial_Params p, Dial_Window w) {
    p.Window = w;
    return p;
}
}  // namespace

Dial_Params Syst_Dial() { return {}; }
// E.g. the energy copy has R = 2 halfH / 2.8 and a bob of R/6, with the initial mark and no zero
// mark.
Dial_Params Energy_Dial() { return of_window({2.8, 15, 1, 2, 1, 6, true, false, false}, Dial_Window::Energy); }
Dial_Params Phase_Dial() { return of_window({3, 15, 1, 1, 1, 6}, Dial_Window::Phase); }
Dial_Params Plots_Dial() { return of_window({3, 15, 2, 1, 1, 6, true, true, false}, Dial_Window::Plots); }
Dial_Params Sweep_Dial() {
    Dial_Params p = of_window({2.8, 15, 2, 1, 1, 6}, Dial_Window::Sweep);
    p.Inner_Divisor = 2;
    return p;
}
Dial_Params Spectr_Dial() { return of_window({2.9, 14, 1, 1, 1, 6, false, false, true}, Dial_Window::Spectr); }

// Worked case with the defaults and half_h 155: R = 100, R1 = 117, R2 = 135, R3 = 150, A =
// cint(7.67) = 8, Spoke_End = 21, Rod_Start = 9, Bob = 14.
Dial_Geometry Make_Geometry(const Dial_Params& p, int half_w, int half_h) {
    Dial_Geometry g;
    g.Half_W = half_w;
    g.Half_H = half_h;
    g.R = num::cint(2.0 * half_h / p.Radius_Divisor);
    g.R1 = num::cint(1.17 * g.R);
    g.R2 = num::cint(1.35 * g.R);
    g.R3 = num::cint(1.5 * g.R);
    g.A = num::cint(g.R / p.Pivot_Divisor + p.Pivot_Add);
    g.Spoke_End = num::cint(2.6 * g.A);
    g.Rod_Start = g.A + p.Rod_Start_Add;
    g.Bob = num::cint(g.R * p.Bob_Mul / p.Bob_Div);
    g.Arc = num::cint(0.75 * g.Bob);
    return g;
}

Pendulum_Picture::Pendulum_Picture(Shared_State& state, plat::Surface& hidden, std::function<void()> copy,
                                   Dial_Params params)
    : S(state), Pic(hidden), Copy(std::move(copy)), Params(params) {}

void Pendulum_Picture::Setup_Scale() {
    // Pixels are set first so that the half sizes are taken in pixels; the scale then puts the
    // origin at the centre with y up, and the geometry is in those pixels.
    Pic.Scale_Pixels();
    const int half_w = num::cint(Pic.Scale_Width() / 2), half_h = num::cint(Pic.Scale_Height() / 2);
    Pic.Scale(-half_w, half_h, half_w, -half_h);
    g_ = Make_Geometry(Params, half_w, half_h);
}

void Pendulum_Picture::Radial(double phi, double r1, double r2, Color c) {
    // phi = 0 points straight down: x = r sin phi, y = -r cos phi.
    const double s = std::sin(phi), co = std::cos(phi);
    Pic.Line(r1 * s, -r1 * co, r2 * s, -r2 * co, c);
}

template <class Paint>
void Pendulum_Picture::At_Held_Angle(const Paint& paint) {
    // Without a hold the painting runs as it is. Otherwise the motion's angle is swapped out only
    // for the painting and then put back, so the model never sees the held angle.
    if (!held_) return paint();
    const double motion = S.Angle;
    S.Angle = *held_;
    paint();
    S.Angle = motion;
}

void Pendulum_Picture::Draw_Dial() {
    At_Held_Angle([this] { Paint_Dial(); });
}

void Pendulum_Picture::Draw_Pendulum() {
    At_Held_Angle([this] { Paint_Frame(); });
}

void Pendulum_Picture::Paint_Dial() {
    Pic.Draw_Width = 1;
    const double R = g_.R, R1 = g_.R1, R2 = g_.R2, R3 = g_.R3;
    Pic.Back_Color = S.Picture_Back_Color;
    Pic.Cls();
    // Cls has removed any torque mark, so the next XOR pass must not try to take one away.
    mark_shown_ = false;
    Pic.Draw_Width = 2 + S.Thin_Lines;
    // Ticks every 10 degrees, all around but straight up.
    for (int i = 1; i <= 35; ++i) {
        const float theta = static_cast<float>(i) * static_cast<float>(S.Pi) / 18.0f;
        const double s = std::sin(theta), c = std::cos(theta);
        Pic.Line(R * s, R * c, R1 * s, R1 * c, S.Tick_Color);
    }
    // Marks every 30 degrees over the ticks there.
    for (int deg = 0; deg <= 360; deg += 30) {
        const double theta = deg * S.Pi / 180, s = std::sin(theta), c = std::cos(theta);
        Pic.Line(R * s, R * c, R1 * s, R1 * c, S.Picture_Back_Color);
        Pic.Line(R * s, R * c, R2 * s, R2 * c, S.Mark_Color);
    }
    // The top and bottom marks are thickened, then overdrawn thin in Init_Mark_Color further down.
    Pic.Draw_Width = 3;
    Pic.Line(0, R + 1, 0, R2, S.Mark_Color);
    Pic.Line(0, -R - 1, 0, -R2, S.Mark_Color);
    Pic.Draw_Width = 1;
    Pic.Circle(0, 0, g_.A, S.Drive_Color);
    Pic.Circle(0, 0, g_.A / Params.Inner_Divisor, S.Rod_Color);
    if (Params.Initial_Mark && S.Angle0 != 0)
        Radial(S.Angle0, R, R2, Params.Initial_Mark_Rod ? S.Rod_Color : S.Init_Mark_Color);
    // The amplitude marks reach out to R3 at plus and minus the mark angle; with no drive they are
    // left out.
    if (S.Drive_Ampl != 0) {
        const double a = Amplitude_Mark_Angle();
        Radial(a, R, R3, S.Init_Mark_Color);
        Radial(-a, R, R3, S.Init_Mark_Color);
    }
    Pic.Line(0, R + 1, 0, R2, S.Init_Mark_Color);
    Pic.Line(0, -R1 - 1, 0, -R2, S.Init_Mark_Color);
    if (Params.Zero_Mark) Draw_Zero_Mark();
    // Painting the frame here makes the dial end with the pendulum in place, which also sets old_
    // for the next frame's erasure.
    Draw_Pendulum();
}

void Pendulum_Picture::Draw_Zero_Mark() {
    // The zero mark stands as the previous torque mark: the next frame's XOR
    // pass runs over it.
    old_mark_[0] = 0;
    old_mark_[1] = -g_.R;
    old_mark_[2] = 0;
    old_mark_[3] = -g_.R2;
    mark_shown_ = true;
    Pic.Draw_Width = 1;
    Pic.Line(0, -g_.R, 0, -g_.R2, S.Init_Mark_Color);
}

void Pendulum_Picture::Draw_Torque_Mark(const int mark[4]) {
    if (Params.Held_Mark) {
        // The mark jumps between +A and -A: drawn solid over the old one erased.
        Pic.Mode = plat::Draw_Mode::Copy;
        if (mark_shown_) Pic.Line(old_mark_[0], old_mark_[1], old_mark_[2], old_mark_[3], S.Picture_Back_Color);
        Pic.Line(mark[0], mark[1], mark[2], mark[3], S.Drive_Color);
        return;
    }
    // Under XOR, drawing the old mark a second time removes it. The mode goes back to Copy because
    // the rod, bob and spokes are drawn solid.
    Pic.Mode = plat::Draw_Mode::Xor;
    // After a clear without the zero mark there is no old mark to take away.
    if (mark_shown_) Pic.Line(old_mark_[0], old_mark_[1], old_mark_[2], old_mark_[3], S.Drive_Mark_Color);
    Pic.Line(mark[0], mark[1], mark[2], mark[3], S.Drive_Mark_Color);
    Pic.Mode = plat::Draw_Mode::Copy;
}

void Pendulum_Picture::Paint_Frame() {
    // At Angle 0 with R = 100 the tip is at (0, -98), the bob centre at (0, -69) and the
    // counter-rod end at (0, 29): the rod hangs down and the counter-rod points up.
    const float s = static_cast<float>(std::sin(S.Angle)), c = static_cast<float>(std::cos(S.Angle));
    const double m = S.Drive_Ampl * S.Drive_Factor;
    const float ms = static_cast<float>(std::sin(m)), mc = static_cast<float>(std::cos(m));
    auto rnd = [](double v) { return static_cast<int>(num::cint(v)); };

    Frame f;
    f.Tx = rnd((g_.R - 2) * s);
    f.Ty = rnd(-(g_.R - 2) * c);
    f.Bx = rnd(0.7f * static_cast<float>(f.Tx));
    f.By = rnd(0.7f * static_cast<float>(f.Ty));
    f.Kx = rnd(-0.3f * static_cast<float>(f.Tx));
    f.Ky = rnd(-0.3f * static_cast<float>(f.Ty));
    f.Sx = rnd(g_.Rod_Start * s);
    f.Sy = rnd(-g_.Rod_Start * c);
    const int mark[4] = {rnd(g_.R * ms), rnd(-g_.R * mc), rnd(g_.R3 * ms), rnd(-g_.R3 * mc)};

    Pic.Draw_Width = 1;
    Draw_Torque_Mark(mark);
    // The new mark becomes the old one, so the next frame's pass removes exactly it.
    mark_shown_ = true;
    for (int i = 0; i < 4; ++i) old_mark_[i] = mark[i];

    const Color back = S.Picture_Back_Color;
    // Old parts are erased before the new ones are drawn, so pixels the two share end in the new
    // colours.
    Pic.Line(old_.Sx, old_.Sy, old_.Tx, old_.Ty, back);
    Pic.Line(-old_.Sx, -old_.Sy, old_.Kx, old_.Ky, back);
    Pic.Line(f.Sx, f.Sy, f.Tx, f.Ty, S.Rod_Color);
    Pic.Line(-f.Sx, -f.Sy, f.Kx, f.Ky, S.Rod_Color);

    Pic.Arc(old_.Bx, old_.By, g_.Arc, back, S.Arc_Start, S.Arc_End);
    // The bob is drawn as two circles, so both radii are erased.
    Pic.Circle(old_.Bx, old_.By, g_.Bob, back);
    Pic.Circle(old_.Bx, old_.By, g_.Bob + 1, back);
    Pic.Circle(f.Bx, f.By, g_.Bob + 1, S.Bob_Color);
    Pic.Circle(f.Bx, f.By, g_.Bob, S.Bob_Color);
    Pic.Arc(f.Bx, f.By, g_.Arc, S.Rod_Color, S.Arc_Start, S.Arc_End);

    // The spokes are repainted last because erasing the old counter-rod, which runs from Rod_Start
    // through the spoke region, cuts gaps in them.
    const int a = g_.A, e = g_.Spoke_End;
    for (Color col : {back, S.Drive_Color}) {
        Pic.Line(-a, 0, -e, 0, col);
        Pic.Line(a, 0, e, 0, col);
        Pic.Line(0, -a, 0, -e, col);
        Pic.Line(0, a, 0, e, col);
    }
    old_ = f;
    if (Copy) Copy();
}

}  // namespace views
