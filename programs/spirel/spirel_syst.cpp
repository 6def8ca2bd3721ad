// spirel: the rotor, needle and spring picture of every window, the title's
// demonstration rotor, and Syst.
#include "spirel_syst.hpp"

#include <algorithm>
#include <cmath>

#include "events.hpp"
#include "help.hpp"
#include "numbers.hpp"
#include "spirel_program.hpp"

namespace spirel {

namespace {
// Every pixel coordinate of the pictures goes through this one rounding.
int rnd(double v) { return num::cint(v); }

// A point at angle a (0 up, clockwise positive) and radius r.
double px(double r, double a) { return r * std::sin(a); }
// Example: a = pi / 2 gives (r, 0), a quarter turn from the top.
double py(double r, double a) { return r * std::cos(a); }

void radial(plat::Surface& pic, double a, double r1, double r2, Color c) {
    pic.Line(px(r1, a), py(r1, a), px(r2, a), py(r2, a), c);
}

// The dial's scale: a tick every 10 degrees but at the top, a longer mark
// every 30; the lines stay thick.
void Draw_Scale(plat::Surface& pic, const Shared_State& S, const Spring_Geometry& g) {
    // Thin_Lines is added to the tick width. The width is set back to 3 at the end for the parts
    // drawn next.
    pic.Draw_Width = 2 + S.Thin_Lines;
    // i = 0 is left out, so the top has no short tick; i * pi / 18 steps 10 degrees.
    for (int i = 1; i <= 35; ++i) radial(pic, static_cast<float>(i * S.Pi / 18), g.R, g.Rt, S.Tick_Color);
    for (int i = 0; i <= 36; i += 3) {
        const auto a = static_cast<float>(i * S.Pi / 18);
        // Every third tick, 30 degrees apart, is first erased in the background colour and then
        // drawn again as a longer mark out to Rm. i = 0 and i = 36 both land on the top.
        radial(pic, a, g.R, g.Rt, S.Picture_Back_Color);
        radial(pic, a, g.R, g.Rm, S.Mark_Color);
    }
    pic.Draw_Width = 3;
}
}  // namespace

Spring_Geometry Window_Geometry(views::Dial_Window window, int cy, double k) {
    using W = views::Dial_Window;
    Spring_Geometry g;
    // Example: cy = 300 in Syst gives R = 600 / 2.93 ≈ 205, Rt = 240 and Rm = 287.
    const double div = window == W::Syst ? 2.93 : window == W::Energy ? 2.7 : 2.8;
    g.R = rnd(2.0 * cy / div);
    const double R = g.R;
    g.Rt = rnd(1.17 * R);
    g.Rm = rnd((window == W::Syst ? 1.4 : 1.35) * R);
    g.Ra = rnd(1.5 * R);
    switch (window) {
        case W::Syst:
        // The hub radius P and the rods' inner radius Rh depend on the window. For R = 205 in
        // Syst, P = 14.67, which rounds to 15, and Rh = 16.
        case W::Phase: g.P = rnd(R / 15 + 1); g.Rh = g.P + 1; break;
        case W::Plots: g.P = rnd(R / 15 + 1); g.Rh = g.P + 2; break;
        case W::Energy: g.P = rnd(R / 13 + 1); g.Rh = g.P + 2; break;
        case W::Spectr: g.P = rnd(R / 12 + 2); g.Rh = g.P + 2; break;
        case W::Sweep: g.P = rnd(R / 15 + 2); g.Rh = g.P + 1; break;
    }
    g.Nb = rnd(R / 2.7);
    g.Nw = rnd(R / 5.5);
    g.F = 0.7;
    // The debalance weighs one ball and lightens the other; past |K| = 5
    // (which only Phase's spin reaches) the light one has shrunk to nothing
    // and the sizes stay there instead of turning negative.
    const double tilt = std::clamp(0.2 * k, -1.0, 1.0);
    // Example: K = 1 gives a tilt of 0.2, so with R = 205 the balls are 27 and 41. K = 5 or more
    // makes B1 zero.
    g.B1 = rnd(R / 6 * (1 - tilt));
    g.B2 = rnd(R / 6 * (1 + tilt));
    g.Arc1 = rnd(0.75 * g.B1);
    g.Arc2 = rnd(0.75 * g.B2);
    g.So = rnd(R / 3);
    g.Si = rnd(R / 5);
    // The radius lost per spring segment, so that the last segment ends at Si.
    g.Step = static_cast<float>(g.So - g.Si) / SPRING_SEGMENTS;
    return g;
}

Spring_Geometry Title_Geometry(int cy) {
    Spring_Geometry g;
    // The title's rotor has fixed ratios and two equal balls. Its drive mark reaches only Rm, and
    // Title_Balls leaves out the balls' second outline.
    g.R = rnd(2.0 * cy / 2.7);
    const double R = g.R;
    g.Rt = rnd(7 * R / 6);
    g.Rm = rnd(4 * R / 3);
    g.Ra = g.Rm;
    g.P = rnd(R / 11);
    g.Rh = rnd(1.5 * g.P);
    g.Nb = rnd(R / 2.1);
    g.Nw = rnd(R / 4.5);
    g.F = 0.75;
    g.B1 = g.B2 = rnd(R / 7);
    g.Arc1 = g.Arc2 = rnd(0.7 * g.B1);
    g.So = rnd(R / 2.5);
    g.Si = rnd(R / 4);
    g.Step = static_cast<float>(g.So - g.Si) / SPRING_SEGMENTS;
    g.Title_Balls = true;
    return g;
}

// ---- the moving parts -------------------------------------------------------------

void Spring_Rotor::Draw_Pointer(plat::Surface& pic, const Shared_State& S, double q) {
    // Two segments are drawn: hub edge to rim, and tick to mark. The old pair, kept in pointer_,
    // is first erased in the background colour, then the new pair is drawn and stored for the next
    // frame's erase.
    const auto sq = static_cast<float>(std::sin(q)), cq = static_cast<float>(std::cos(q));
    const int next[4][2] = {{rnd(G.Rh * sq), rnd(G.Rh * cq)},
                            {rnd(G.R * sq), rnd(G.R * cq)},
                            {rnd(G.Rt * sq), rnd(G.Rt * cq)},
                            {rnd(G.Rm * sq), rnd(G.Rm * cq)}};
    for (int i = 0; i < 4; i += 2)
        pic.Line(pointer_[i][0], pointer_[i][1], pointer_[i + 1][0], pointer_[i + 1][1], S.Picture_Back_Color);
    for (int i = 0; i < 4; i += 2) pic.Line(next[i][0], next[i][1], next[i + 1][0], next[i + 1][1], S.Drive_Color);
    std::copy(&next[0][0], &next[0][0] + 8, &pointer_[0][0]);
}

void Spring_Rotor::Draw_Needle(plat::Surface& pic, const Shared_State& S, double phi, double q, int zero_mark_end) {
    const auto s = static_cast<float>(std::sin(phi)), c = static_cast<float>(std::cos(phi));
    // The needle's base lies Nb behind the centre, on the side opposite its tip at radius R, and
    // spreads Nw to either side across the needle.
    const int bx = rnd(-G.Nb * s), by = rnd(-G.Nb * c);
    const int next[3][2] = {
        {rnd(G.R * s), rnd(G.R * c)}, {rnd(bx - G.Nw * c), rnd(by + G.Nw * s)}, {rnd(bx + G.Nw * c), rnd(by - G.Nw * s)}};
    const auto triangle = [&](const int (&t)[3][2], Color col) {
        pic.Line(t[1][0], t[1][1], t[0][0], t[0][1], col);
        pic.Line(t[0][0], t[0][1], t[2][0], t[2][1], col);
        pic.Line(t[1][0], t[1][1], t[2][0], t[2][1], col);
    };
    // The previous triangle is erased before the new one is drawn, and the new one is kept for the
    // next erase.
    triangle(needle_, S.Picture_Back_Color);
    triangle(next, S.Rod_Color);
    std::copy(&next[0][0], &next[0][0] + 6, &needle_[0][0]);
    Draw_Pointer(pic, S, q);
    pic.Draw_Width = 3;
    // The zero mark is drawn again after the pointer, since erasing a pointer near q = 0 in the
    // background colour cuts through it.
    pic.Line(0, G.R, 0, zero_mark_end, S.Mark_Color);
    pic.Draw_Width = 1;
    Draw_Spring(pic, S, phi, q);
}

void Spring_Rotor::Draw_Rotor(plat::Surface& pic, const Shared_State& S, double phi, double q, int zero_mark_end) {
    const auto s = static_cast<float>(std::sin(phi)), c = static_cast<float>(std::cos(phi));
    const int ex = rnd(G.R * s), ey = rnd(G.R * c);
    // The balls sit at the fraction F of the rim, on opposite sides: B1 at +phi and B2 at -phi.
    const int cx = rnd(G.F * ex), cy = rnd(G.F * ey);
    const int hx = rnd(G.Rh * s), hy = rnd(G.Rh * c);
    const auto balls = [&](int bx, int by, Color one, Color two, Color arc) {
        pic.Arc(bx, by, G.Arc1, arc, S.Arc_Start, S.Arc_End);
        pic.Circle(bx, by, G.B1, one);
        if (!G.Title_Balls) pic.Circle(bx, by, G.B1 + 1, one);
        pic.Arc(-bx, -by, G.Arc2, arc, S.Arc_Start, S.Arc_End);
        pic.Circle(-bx, -by, G.B2, two);
        if (!G.Title_Balls) pic.Circle(-bx, -by, G.B2 + 1, two);
    };
    const Color back = S.Picture_Back_Color;
    // The old balls and rods, from ball_ and rod_, are erased before the new ones are drawn, and
    // the new coordinates replace them.
    balls(ball_[0], ball_[1], back, back, back);
    pic.Line(rod_[0][0], rod_[0][1], rod_[1][0], rod_[1][1], back);
    pic.Line(-rod_[0][0], -rod_[0][1], -rod_[1][0], -rod_[1][1], back);
    pic.Line(hx, hy, ex, ey, S.Rod_Color);
    pic.Line(-hx, -hy, -ex, -ey, S.Rod_Color);
    balls(cx, cy, S.Bob_Color, S.Bob_Color2, S.Rod_Color);
    rod_[0][0] = hx;
    rod_[0][1] = hy;
    rod_[1][0] = ex;
    rod_[1][1] = ey;
    ball_[0] = cx;
    ball_[1] = cy;
    Draw_Pointer(pic, S, q);
    pic.Draw_Width = 3;
    pic.Line(0, G.R, 0, zero_mark_end, S.Mark_Color);
    pic.Draw_Width = 1;
    Draw_Spring(pic, S, phi, q);
}

void Spring_Rotor::Draw_Spring(plat::Surface& pic, const Shared_State& S, double phi, double q) {
    // The spring goes to the surface as one polyline of its segments.
    double points[SPRING_SEGMENTS + 1][2];
    const auto as_points = [&] {
        for (int i = 0; i <= SPRING_SEGMENTS; ++i) {
            points[i][0] = spring_[i][0];
            points[i][1] = spring_[i][1];
        }
    };
    as_points();
    pic.Polyline(points, SPRING_SEGMENTS + 1, S.Picture_Back_Color);
    // Two turns plus the twist phi - q, from the spring end at radius So in
    // to the hub at radius Si.
    auto a = static_cast<float>(q);
    float r = static_cast<float>(G.So);
    // Over the segments the angle grows from q to q + 4 pi + (phi - q), which equals phi + 4 pi.
    // The inner end therefore follows the rotor, and phi = q leaves exactly two turns.
    const auto turn = static_cast<float>((4 * S.Pi + phi - q) / SPRING_SEGMENTS);
    spring_[0][0] = rnd(r * std::sin(a));
    spring_[0][1] = rnd(r * std::cos(a));
    for (int i = 1; i <= SPRING_SEGMENTS; ++i) {
        a += turn;
        r -= G.Step;
        spring_[i][0] = rnd(r * std::sin(a));
        spring_[i][1] = rnd(r * std::cos(a));
    }
    as_points();
    pic.Polyline(points, SPRING_SEGMENTS + 1, S.Drive_Mark_Color);
}

// ---- the windows' picture -----------------------------------------------------------

void Spirel_Picture::Setup_Scale() {
    Pendulum_Picture::Setup_Scale();
    // The geometry is rebuilt from the half height that the base class has just set, and parts_
    // forgets its stored shapes along with it.
    parts_.G = Window_Geometry(Params.Window, Geometry().Half_H, S.Debalance_Freq);
    parts_.Forget();
}

void Spirel_Picture::Paint_Dial() {
    using W = views::Dial_Window;
    const W window = Params.Window;
    // The balls' sizes follow the debalance at the time of the dial.
    const Spring_Geometry sized = Window_Geometry(window, Geometry().Half_H, S.Debalance_Freq);
    parts_.G = sized;
    const Spring_Geometry& g = parts_.G;
    Pic.Draw_Width = 1;
    Pic.Back_Color = S.Picture_Back_Color;
    Pic.Cls();
    parts_.Forget();
    Draw_Scale(Pic, S, g);
    Pic.Line(0, g.R + 1, 0, g.Rm, S.Mark_Color);
    Pic.Line(0, -g.R - 1, 0, -g.Rm, S.Mark_Color);
    Pic.Draw_Width = 1;
    Pic.Circle(0, 0, g.P, S.Drive_Color);
    Pic.Circle(0, 0, g.P / 3.0, S.Rod_Color);
    // Sweep marks the starting angle when it is not zero. The other windows mark the two well
    // bottoms when G < -1.
    if (window == W::Sweep) {
        if (S.Angle0 != 0) radial(Pic, S.Angle0, g.R, g.Rm, S.Rod_Color);
    } else if (S.Gravity_Ratio < -1) {
        radial(Pic, S.Equil_Angle, g.R, g.Rm, S.Extra_Color4);
        radial(Pic, -S.Equil_Angle, g.R, g.Rm, S.Extra_Color4);
    }
    if (S.Drive_Ampl != 0) {
        // The drive's turning points, +-A, reach out to Ra, beyond the other marks.
        radial(Pic, S.Drive_Ampl, g.R, g.Ra, S.Init_Mark_Color);
        radial(Pic, -S.Drive_Ampl, g.R, g.Ra, S.Init_Mark_Color);
    }
    // The vertical marks are drawn again over the Mark_Color ones in the initial-mark colour. Only
    // Syst and Spectr carry the lower one in from R.
    Pic.Line(0, g.R + 1, 0, g.Rm, S.Init_Mark_Color);
    Pic.Line(0, -g.Rt - 1, 0, -g.Rm, S.Init_Mark_Color);
    if (window == W::Syst || window == W::Spectr) Pic.Line(0, -g.R, 0, -g.Rm, S.Init_Mark_Color);
    Draw_Pendulum();
}

void Spirel_Picture::Paint_Frame() {
    // The spring end is the drive amplitude times the drive's present factor.
    const double q = S.Drive_Ampl * S.Drive_Factor;
    if (S.Needle_One_Sided == TRUE_FLAG)
        parts_.Draw_Needle(Pic, S, S.Angle, q, parts_.G.Rm + 3);
    else
        parts_.Draw_Rotor(Pic, S, S.Angle, q, parts_.G.Rm + 3);
    Copy();
}

// ---- the title's rotor ---------------------------------------------------------------

std::unique_ptr<views::Title_Pendulum> Spirel_Program::Make_Title_Pendulum(model::Model_Module& model) const {
    return std::make_unique<Spirel_Title_Rotor>(model);
}

void Spirel_Title_Rotor::Setup(plat::Surface& pic) {
    Title_Pendulum::Setup(pic);
    parts_.G = Title_Geometry(Half_H);
    parts_.Forget();
}

void Spirel_Title_Rotor::Restart() {
    // One drive period takes Title_Steps animation steps. The drive and the rotor start at rest
    // from 0.
    M.Set_Anim_Step(static_cast<float>(S.Two_Pi / Title_Steps));
    S.Drive_Phase = 0;
    S.Drive_Factor = 0;
    Tick_Count = 0;
    X = 0;
    V = 0;
}

double Spirel_Title_Rotor::Spring_End() const { return Demo_Ampl_Deg * S.Pi / 180 * S.Drive_Factor; }

double Spirel_Title_Rotor::Title_Accel(double x, double v) const {
    // A unit-mass spring of stiffness 1.3 about the moving spring end, with damping 0.02, in float
    // arithmetic. Example: x = 0.1 with the end at 0 and v = 0 gives -0.13.
    return static_cast<float>(-1.3f * static_cast<float>(x - Spring_End()) - 0.02f * static_cast<float>(v));
}

void Spirel_Title_Rotor::Title_Draw_Dial(plat::Surface& pic) {
    const Spring_Geometry& g = parts_.G;
    pic.Back_Color = S.Picture_Back_Color;
    pic.Cls();
    parts_.Forget();
    Draw_Scale(pic, S, g);
    pic.Line(0, g.R, 0, g.Rm, S.Mark_Color);
    pic.Draw_Width = 1;
    // The marks stand 0.03 rad past the demonstration amplitude.
    const double a = Demo_Ampl_Deg * S.Pi / 180 + 0.03;
    radial(pic, a, g.R, g.Rm, S.Init_Mark_Color);
    radial(pic, -a, g.R, g.Rm, S.Init_Mark_Color);
    pic.Circle(0, 0, g.P, S.Drive_Color);
    pic.Circle(0, 0, g.P / 3 + 1, S.Rod_Color);
    Title_Draw_Frame(pic);
}

void Spirel_Title_Rotor::Title_Draw_Frame(plat::Surface& pic) {
    if (S.Needle_One_Sided == TRUE_FLAG)
        parts_.Draw_Needle(pic, S, X, Spring_End(), parts_.G.Rm);
    else
        parts_.Draw_Rotor(pic, S, X, Spring_End(), parts_.G.Rm);
}

// ---- Syst ----------------------------------------------------------------------------

namespace {

// A value led by a blank when it is not negative.
std::string Signed_Text(double v, const char* pattern) { return (v >= 0 ? " " : "") + num::Format(v, pattern); }

std::string Amplitude_Text(const Shared_State& S) { return " " + num::Format(S.Ampl_Deg, "#0.0#"); }
std::string Debalance_Text(const Shared_State& S) { return Signed_Text(S.Debalance_Freq, "0.0##"); }
std::string Angle_Text(const Shared_State& S) { return Signed_Text(S.Angle0 * 180 / S.Pi, "#0.0"); }
std::string Velocity_Text(const Shared_State& S) { return Signed_Text(S.Velocity0 * S.Drive_Freq, "0.0##"); }

}  // namespace

std::vector<views::Param_Row> Spirel_Syst::Panel_Rows(views::Param_Panel panel) const {
    // Only the Syst panel gets spirel's rows: group 0 for the drive, debalance and Q, group 1 for
    // the state.
    if (panel != views::Param_Panel::Syst) return Syst_View::Panel_Rows(panel);
    using V = views::Param_Value;
    return {
        {.Group = 0, .Caption = "  Driving Frequency: ", .Unit = "   (in natural frequency units)",
         .Value = V::Frequency, .Pattern = "#0.0##"},
        {.Group = 0, .Caption = "  Driving Amplitude:", .Unit = "   (in degrees of static displ.)",
         .Value = V::Amplitude, .Custom = Amplitude_Text},
        {.Group = 0, .Caption = "  Debalance Frequency:", .Unit = "   (in natural frequency units) ",
         .Value = V::Custom, .Custom = Debalance_Text},
        {.Group = 0, .Caption = "  Quality Factor:", .Unit = nullptr, .Value = V::Quality},
        {.Group = 1, .Caption = "  Deflection Angle:", .Unit = "   (in degrees)", .Value = V::Angle,
         .Custom = Angle_Text},
        {.Group = 1, .Caption = "  Angular Velocity:", .Unit = "   (in natural frequency units) ",
         .Value = V::Velocity, .Custom = Velocity_Text},
    };
}

views::Live_View::Param_Geometry Spirel_Syst::Syst_Param_Geometry() const {
    // Four rows of properties in the frame that holds three elsewhere.
    Param_Geometry g = Syst_View::Syst_Param_Geometry();
    // Row 0 of Tops gets four entries here, one for each row of group 0.
    g.Tops[0] = {{240, 320}, {860, 940}, {1480, 1560}, {2140, 2110}};
    return g;
}

std::string Spirel_Syst::Heading() const {
    return "Forced oscillations of the torsion pendulum under the sinusiodal external driving torque";
}

void Spirel_Syst::Load() {
    // The speed is set before the base Load.
    S.Speed = 20;
    Syst_View::Load();
    Set_Caption("Forced Oscillations of the Torsion Pendulum");
    // Angle 0 points up.
    Label_Up->Set_Text("0");
    plat::Place(Label_Up, 8520, 300, 300, 260);
    Label_Zero->Set_Text("180");
    plat::Place(Label_Zero, 8400, 4950, 400, 260);
    // The debalance row is the panel's Custom value, and its label is found through that value.
    Label_Nonlinear = Param_Value_Label(views::Param_Value::Custom);
    // The angle never wraps, so the revolution counters are hidden.
    Hide_Revs();
}

void Spirel_Syst::Show_Params() {
    Write_Param_Labels();
    // Without friction the Q row's caption says so.
    Label1->Set_Text(S.Friction_On != FALSE_FLAG ? "  Quality Factor:" : "  No friction");
    Show_Counters();
}

void Spirel_Syst::Syst_Advance() {
    // Each frame runs Frame_Steps model steps, with the reversal test after each step, and draws
    // once at its end.
    for (int frame = 0; frame < Frames_Per_Block; ++frame) {
        for (int i = 0; i < Frame_Steps; ++i) {
            M.View_Step();
            Reversal_Test();
        }
        picture_->Draw_Pendulum();
    }
    // The busy delay after each step, waited before the next timer event.
    Owe_Delay(Frames_Per_Block * Frame_Steps, Delay_Roots);
}

void Spirel_Syst::Tick() {
    // Between blocks a running view serves events; a pause, or leaving the
    // window, ends the tick there.
    last_blocks_ = 0;
    for (int block = 1; block <= Blocks_After_First_Period; ++block) {
        Syst_Advance();
        Count_Tick();
        ++last_blocks_;
        // Until the first period completes, a tick runs only one block. After that it runs up to
        // Blocks_After_First_Period blocks.
        if (S.Period_Count == 0 || block == Blocks_After_First_Period) return;
        if (running_) {
            // Events are served between blocks. A pause or leaving the window during them stops
            // the tick.
            plat::Do_Events();
            if (!running_ || !isVisible()) return;
        }
    }
}

void Spirel_Syst::Build_Menus() {
    QMenuBar* bar = Menu_Bar();
    Add_File_Menu(bar, [this] { Exit_Click(); });
    plat::Add_Bar_Command(bar, "&Tutorial", [this] {
        // The simulation pauses before going to the physics help target.
        Pause();
        views::Go_To(targets_.Help_Physics);
    });
    Add_Examples_Command(bar);
    Add_View_Menu(bar, {{"&Plots of Time Dependence", &targets_.Plots},
                        {"Phase &Trajectory", &targets_.Phase},
                        {"&Energy Transformations", &targets_.Energy}});
    plat::Add_Bar_Command(bar, "&Settings", [this] { Change_Click(); });
    plat::Add_Bar_Command(bar, "&Options", [this] { Options_Click(); });
    // The help file that F1 opened is not shipped: the physics item says so.
    Add_Help_Menu(bar, "Help on &Controls", [] { plat::Help_Not_Available(); });
    plat::Add_Bar_Command(bar, "&Quit", [this] { M.Quit_Program(); });
}

}  // namespace spirel
