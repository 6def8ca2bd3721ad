/*
 * Sets the title pendulum's geometry from the picture's size, steps its equation with RK4 and
 * draws it by erasing each moving part at its last place, then drawing it anew. Setup must run
 * before any drawing, since every size comes from it. Title_Draw_Dial clears the picture, draws
 * the fixed parts and the first frame, and resets old_. Each later Title_Draw_Frame reads old_ to
 * erase and then replaces it.
 */
#include "title_pendulum.hpp"

#include <cmath>

#include "numbers.hpp"

namespace views {
namespace {
// Every coordinate is rounded to a whole pixel through num::cint.
int rnd(double v) { return num::cint(v); }
}  // namespace

void Title_Pendulum::Setup(plat::Surface& pic) {
    pic.Scale_Pixels();
    Half_W = rnd(pic.Scale_Width() / 2);
    Half_H = rnd(pic.Scale_Height() / 2);
    pic.Scale(-Half_W, Half_H, Half_W, -Half_H);
    // The sizes follow R. With Half_H = 135: R = 100, R1 = 117 and R2 = 133, so the long marks end
    // just inside the top and bottom edges. The rails run from ±108 to ±127.
    R = rnd(2.0 * Half_H / 2.7);
    R1 = rnd(1.1666666666666667 * R);
    R2 = rnd(1.3333333333333333 * R);
    Arm = rnd(0.3 * R);
    Rail[0] = rnd(-1.27 * R);
    Rail[1] = rnd(-1.08 * R);
    Rail[2] = rnd(1.08 * R);
    Rail[3] = rnd(1.27 * R);
    // L keeps the rod inside the dial when the carriage is at its end stop. With R = 100: L =
    // rnd(77.2 - 1) = 76 and O = rnd(20.4) = 20, so O + L = 96 < R.
    L = rnd(R / (1 + 1.1 * Drive_Coef) - 1);
    B = rnd(0.75 * L);
    Bob = rnd(0.12 * R);
    Arc = rnd(0.65 * Bob);
    O = rnd(Drive_Coef * L);
    Pivot = 3;
    Pivot_Inner = 1;
}

void Title_Pendulum::Restart() {
    // There are 40 view steps per drive period. Phase 0 puts the carriage in the centre with the
    // base sin drive.
    M.Set_Anim_Step(S.Two_Pi / Steps_Per_Period);
    S.Drive_Phase = 0;
    Tick_Count = 0;
    X = Start_X();
    V = Start_V();
}

double Title_Pendulum::Title_Accel(double x, double v) const {
    // Drive_Factor is read from the shared state, not computed here, so it must already hold the
    // drive at the phase being evaluated.
    return -Restoring * std::sin(x) + Drive_Coef * S.Drive_Factor * std::cos(x) - Friction * v;
}

void Title_Pendulum::Title_Step() {
    // The second callback keeps S.Drive_Factor equal to Title_Drive at whatever phase the step
    // passes in, and Title_Accel reads it from there.
    model::RK4_Step(
        X, V, S.Drive_Phase, M.Anim_Coeffs(), [this](double x, double v) { return Title_Accel(x, v); },
        [this](double p) { S.Drive_Factor = Title_Drive(p); });
}

void Title_Pendulum::Title_Draw_Scale(plat::Surface& pic, bool rails) {
    pic.Back_Color = S.Picture_Back_Color;
    pic.Cls();
    pic.Draw_Width = 2 + S.Thin_Lines;
    // i = 9 and i = 27 are 90 and 270 degrees, the horizontal directions where the rails stand.
    for (int i = 0; i < 36; ++i)
        if (!rails || (i != 9 && i != 27)) Title_Radial(pic, i * S.Pi / 18, R, R1, S.Tick_Color);
    for (int deg = 0; deg < 360; deg += 30) {
        // Every 30 degrees the short tick is first painted over in the background colour, then a
        // long mark is drawn from R to R2.
        Title_Radial(pic, deg * S.Pi / 180, R, R1, S.Picture_Back_Color);
        Title_Radial(pic, deg * S.Pi / 180, R, R2, S.Mark_Color);
    }
    pic.Draw_Width = 3;
    // The y axis points up, so this thick mark stands at the top of the dial.
    pic.Line(0, R, 0, R2, S.Mark_Color);
}

void Title_Pendulum::Title_Draw_Dial(plat::Surface& pic) {
    // The rails' carriage moves horizontally.
    Title_Draw_Scale(pic, true);
    pic.Line(0, -R, 0, -R2, S.Mark_Color);
    pic.Draw_Width = 1;
    Title_Draw_Rails(pic);
    Title_Radial(pic, S.Angle0, R, R2, S.Init_Mark_Color);
    // A zeroed old_ makes the first frame's erasing pass draw only around the origin, on a picture
    // that has just been cleared.
    old_ = Frame{};
    // The first frame shows the carriage at drive phase 0.
    S.Drive_Factor = Title_Drive(0);
    Title_Draw_Frame(pic);
}

void Title_Pendulum::Title_Draw_Rails(plat::Surface& pic) {
    // The boxes span ±(O+1), the carriage's stroke: with the sin drive, p stays within [-O, O].
    // Each box is filled first, then outlined.
    pic.Box(-O - 1, Rail[0] - 1, O + 1, Rail[1], S.Support_Color, true);
    pic.Box(-O - 1, Rail[2] - 1, O + 1, Rail[3], S.Support_Color, true);
    pic.Box(-O - 1, Rail[0] - 1, O + 1, Rail[1], S.Mark_Color, false);
    pic.Box(-O - 1, Rail[2] - 1, O + 1, Rail[3], S.Mark_Color, false);
}

void Title_Pendulum::Title_Draw_Frame(plat::Surface& pic) {
    const Color back = S.Picture_Back_Color;
    // p is the carriage's x, O times the drive. For example, O = 20 and a factor of 0.5 give 10.
    const int p = rnd(O * S.Drive_Factor);
    const double s = std::sin(X), c = std::cos(X);
    const Frame& o = old_;
    pic.Draw_Width = 1;
    // Carriage, vertical arm.
    const int q = Pivot;
    // Each part is erased at o.P in the background colour before being drawn at p, so pixels
    // shared by both frames end up visible.
    pic.Line(o.P, -Arm, o.P, -(q - 1), back);
    pic.Line(o.P, q + 1, o.P, Arm + 1, back);
    pic.Line(p, -Arm, p, -(q - 1), S.Drive_Color);
    pic.Line(p, q + 1, p, Arm + 1, S.Drive_Color);
    // Pivot.
    pic.Circle(o.P, 0, q, back);
    pic.Circle(o.P, 0, Pivot_Inner, back);
    pic.Circle(p, 0, q, S.Drive_Color);
    pic.Circle(p, 0, Pivot_Inner, S.Rod_Color);
    // Carriage, horizontal arm.
    pic.Line(o.P + q, 0, o.P + Arm, 0, back);
    pic.Line(o.P - q, 0, o.P - Arm, 0, back);
    pic.Line(p + q, 0, p + Arm, 0, S.Drive_Color);
    pic.Line(p - q, 0, p - Arm, 0, S.Drive_Color);
    // The old bob.
    pic.Circle(o.Bx, o.By, Bob, back);
    pic.Circle(o.Bx, o.By, Bob + 1, back);
    // The old bob is erased before the rods, so the new rods are drawn over any gap the erasing
    // leaves.
    pic.Arc(o.Bx, o.By, Arc, back, S.Arc_Start, S.Arc_End);
    // Rod and counter-rod.
    Frame f;
    f.P = p;
    // The counter-rod reaches half of L on the far side of the pivot, the rod runs from the pivot
    // circle's edge out to L, and the bob sits at B. With X = 0, p = 20 and L = 76: the rod runs
    // (20,-3)-(20,-76), the counter-rod (20,38)-(20,3), and the bob centre is (20,-57).
    f.Kx1 = rnd(p - 0.5 * L * s), f.Ky1 = rnd(0.5 * L * c), f.Kx2 = rnd(p - q * s), f.Ky2 = rnd(q * c);
    f.Rx1 = rnd(p + L * s), f.Ry1 = rnd(-L * c), f.Rx2 = rnd(p + q * s), f.Ry2 = rnd(-q * c);
    f.Bx = rnd(p + B * s), f.By = rnd(-B * c);
    pic.Line(o.Kx1, o.Ky1, o.Kx2, o.Ky2, back);
    pic.Line(o.Rx1, o.Ry1, o.Rx2, o.Ry2, back);
    pic.Line(f.Kx1, f.Ky1, f.Kx2, f.Ky2, S.Rod_Color);
    pic.Line(f.Rx1, f.Ry1, f.Rx2, f.Ry2, S.Rod_Color);
    // The bob.
    pic.Circle(f.Bx, f.By, Bob, S.Rod_Color);
    pic.Circle(f.Bx, f.By, Bob + 1, S.Rod_Color);
    pic.Arc(f.Bx, f.By, Arc, S.Mark_Color, S.Arc_Start, S.Arc_End);
    // Rail markers.
    pic.Line(o.P, Rail[0], o.P, Rail[1], S.Support_Color);
    pic.Line(o.P, Rail[2], o.P, Rail[3], S.Support_Color);
    pic.Line(p, Rail[0], p, Rail[1], S.Rod_Color);
    pic.Line(p, Rail[2], p, Rail[3], S.Rod_Color);
    // Kept so the next frame can erase these parts.
    old_ = f;
}

}  // namespace views
