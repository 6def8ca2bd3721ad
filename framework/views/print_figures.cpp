/*
 * Draws the print window's figures on a page surface. Draw_Figure picks a plot routine by
 * F.Figure_Type, and each routine advances the shared motion S one sample at a time through
 * Step_Sample, joining each new pixel to the last, so x grows by one pixel per sample from F.L.
 * The frame spans F.L to F.L + F.W across and F.T to F.T + 2·F.H down, with the zero line at F.T +
 * F.H, which the *_Y mappers use. Before each drive period the On_Period_Start hook may stop the
 * figure, and On_Period_Done follows each period. Axes and Legend draw the frame, labels and key
 * apart from the curves, from the same F geometry.
 */
#include "print_figures.hpp"

#include <cmath>

#include "graph_scales.hpp"
#include "numbers.hpp"
#include "print_layout.hpp"
#include "text_file.hpp"

namespace views {

namespace {
constexpr Color BLACK = 0, WHITE = 0xFFFFFF;
}

Print_Figures::Print_Figures(model::Model_Module& model, plat::Surface& page) : M(model), S(model.S), P(page) {}

// Each figure starts from a black, one-pixel solid pen whatever was drawn before. The result is
// false when an On_Period_Start hook stopped the figure partway.
bool Print_Figures::Draw_Figure() {
    stopped_ = false;
    P.Fore_Color = BLACK;
    P.Draw_Width = 1;
    P.Style = plat::Draw_Style::Solid;
    switch (F.Figure_Type) {
        case analysis::FIG_ANGLE: Angle_Plot(); break;
        case analysis::FIG_VELOCITY: Velocity_Plot(); break;
        case analysis::FIG_ANGVEL: AngVel_Plot(); break;
        case analysis::FIG_PHASE: Phase_Plot(); break;
        case analysis::FIG_ENERGY: Energy_Plot(); break;
        case analysis::FIG_TRAJECTORY:
            // The trajectory is drawn only when F.Stretch_Count is 0; otherwise the call draws
            // nothing and reports success.
            if (F.Stretch_Count == 0) Trajectory_Plot();
            break;
        default: break;
    }
    return !stopped_;
}

// Once the hook refuses, stopped_ stays true until the next Draw_Figure, so any later call also
// returns false.
bool Print_Figures::Period_Start(int32_t k) {
    if (On_Period_Start && !On_Period_Start(k)) stopped_ = true;
    return !stopped_;
}

void Print_Figures::Period_Done(int32_t k) {
    if (On_Period_Done) On_Period_Done(k);
}

// Pixels grow downward, so an angle above the frame's zero rises above the middle line F.T + F.H.
// For example, T 100, H 500, scale 100 and an angle 0.5 above the zero give y 550.
int32_t Print_Figures::Angle_Y(double angle) const {
    const double zero = Figure_Frame().Zero;
    return num::nint(F.T + F.H - (angle - zero) * static_cast<double>(F.Angle_Scale));
}
int32_t Print_Figures::Velocity_Y(double velocity) const {
    return num::nint(F.T + F.H - velocity * static_cast<double>(F.Velocity_Scale));
}
// The drive curve uses the angle scale, so it shares the angle figure's vertical units.
int32_t Print_Figures::Drive_Y() const {
    return num::nint(F.T + F.H - M.Drive_Display() * static_cast<double>(F.Angle_Scale));
}
// Energies start at the frame's bottom edge F.T + 2·F.H and only rise. With T 100, H 500 and scale
// 100, an energy of 2 lies at y 900.
int32_t Print_Figures::Energy_Y(float e) const {
    return num::nint(F.T + 2.0 * F.H - static_cast<double>(e * F.Energy_Scale));
}

// Draws one pixel's step of the angle curve from y_prev and leaves y_prev at the new point. The
// sample must already have been stepped.
void Print_Figures::Angle_Segment(int32_t x, int32_t& y_prev) {
    const model::Wrap_Frame f = Figure_Frame();
    const double top = f.Zero + f.Limit, bottom = f.Zero - f.Limit;
    const double turns = model::Wrap(S.Angle, f, model::Wrap_Edge::Open);
    // Out by one edge, in where the turn taken off brings it (the other edge).
    if (turns > 0) {
        P.Line(x, y_prev, x + 1, Angle_Y(top));
        P.Line(x, Angle_Y(f.Zero + f.Reentry(1)), x + 1, Angle_Y(S.Angle));
    } else if (turns < 0) {
        P.Line(x, y_prev, x + 1, Angle_Y(bottom));
        P.Line(x, Angle_Y(f.Zero + f.Reentry(-1)), x + 1, Angle_Y(S.Angle));
    } else {
        P.Line(x, y_prev, x + 1, Angle_Y(S.Angle));
    }
    y_prev = Angle_Y(S.Angle);
}

// Draws each harmonic that Harmonic_Drawn accepts as a thin curve about the middle line, with one
// point per sample over all F.N·F.S samples, from coefficient arrays indexed 1..HARMONICS.
void Print_Figures::Harmonic_Curves(const float* cos_coef, const float* sin_coef, const float* ampl,
                                    float threshold, float scale) {
    // Harmonic 1 makes one oscillation per steady period.
    if (S.Steady_Period < 1 || F.S < 1) return;
    P.Draw_Width = 1;
    const int32_t samples = F.N * F.S;
    const double y0 = F.T + F.H;
    for (int i = 1; i <= HARMONICS; ++i) {
        if (!Harmonic_Drawn(ampl, i, threshold)) continue;
        // This is the phase step per sample. With F.S 100 and a steady period of 2 drive periods,
        // harmonic 1 advances 2π/200 per pixel and completes one cycle over 200 pixels.
        const float t = static_cast<float>(S.Two_Pi * i / F.S / S.Steady_Period);
        // At f = 0 the sine term vanishes, so the curve starts at the cosine coefficient.
        int32_t px = F.L, py = num::nint(y0 - static_cast<double>(scale * cos_coef[i]));
        P.PSet(px, py, BLACK);
        for (int32_t f = 1; f <= samples; ++f) {
            const float tf = t * static_cast<float>(f);
            const double value = static_cast<double>(cos_coef[i]) * std::cos(static_cast<double>(tf)) +
                                 static_cast<double>(sin_coef[i]) * std::sin(static_cast<double>(tf));
            const int32_t nx = F.L + f, ny = num::nint(y0 - static_cast<double>(scale) * value);
            P.Line(px, py, nx, ny);
            px = nx;
            py = ny;
        }
    }
}

// The drive and angle curves are drawn one pixel thicker when harmonics are drawn, so the thin
// harmonic curves stand apart. A refused period returns before any harmonic is drawn.
void Print_Figures::Angle_Plot() {
    Start_Drive();
    const bool harm = F.Harmonics;
    int32_t x = F.L, ya = Angle_Y(S.Angle), yd = Drive_Y();
    for (int32_t k = 1; k <= F.N; ++k) {
        if (!Period_Start(k)) return;
        for (int32_t j = 1; j <= F.S; ++j) {
            // The torque of the sample's start: the drive curve lags one pixel.
            const int32_t d = Drive_Y();
            Step_Sample(j);
            P.Draw_Width = harm ? 2 : 1;
            P.Line(x, yd, x + 1, d);
            yd = d;
            P.Draw_Width = harm ? 3 : 2;
            Angle_Segment(x, ya);
            P.Draw_Width = 1;
            ++x;
        }
        Period_Done(k);
    }
    if (harm)
        Harmonic_Curves(S.Angle_Cos_Coef.data(), S.Angle_Sin_Coef.data(), S.Angle_Harm_Ampl.data(), 0.01f,
                        F.Angle_Scale);
}

void Print_Figures::Velocity_Plot() {
    Start_Drive();
    const bool harm = F.Harmonics;
    int32_t x = F.L, yv = Velocity_Y(S.Velocity), yd = Drive_Y();
    // A dot marks the drive's start. The drive is read after each step here, so it does not lag as
    // it does in Angle_Plot.
    P.PSet(F.L, yd, BLACK);
    for (int32_t k = 1; k <= F.N; ++k) {
        if (!Period_Start(k)) return;
        for (int32_t j = 1; j <= F.S; ++j) {
            Step_Sample(j);
            const int32_t d = Drive_Y(), v = Velocity_Y(S.Velocity);
            P.Draw_Width = harm ? 2 : 1;
            P.Line(x, yd, x + 1, d);
            P.Draw_Width = harm ? 3 : 2;
            P.Line(x, yv, x + 1, v);
            P.Draw_Width = 1;
            yd = d;
            yv = v;
            ++x;
        }
        Period_Done(k);
    }
    if (harm)
        Harmonic_Curves(S.Vel_Cos_Coef.data(), S.Vel_Sin_Coef.data(), S.Vel_Harm_Ampl.data(), 0.005f,
                        F.Velocity_Scale);
}

// Widths 3 for the angle, 2 for the velocity and 1 for the drive match the key that Legend prints
// for this figure. No harmonics are drawn here.
void Print_Figures::AngVel_Plot() {
    Start_Drive();
    int32_t x = F.L, ya = Angle_Y(S.Angle), yv = Velocity_Y(S.Velocity), yd = Drive_Y();
    for (int32_t k = 1; k <= F.N; ++k) {
        if (!Period_Start(k)) return;
        for (int32_t j = 1; j <= F.S; ++j) {
            Step_Sample(j);
            const int32_t d = Drive_Y();
            P.Draw_Width = 1;
            P.Line(x, yd, x + 1, d);
            P.Draw_Width = 3;
            Angle_Segment(x, ya);
            const int32_t v = Velocity_Y(S.Velocity);
            P.Draw_Width = 2;
            P.Line(x, yv, x + 1, v);
            P.Draw_Width = 1;
            yd = d;
            yv = v;
            ++x;
        }
        Period_Done(k);
    }
}

// Twice the kinetic energy in Energy_Plot's units: the velocity times the drive frequency,
// squared.
float Print_Figures::Kinetic_Energy() const {
    const double wv = S.Drive_Freq * S.Velocity;
    return static_cast<float>(wv * wv);
}

// This is 0 at the bottom of the swing and 4 upside down.
float Print_Figures::Potential_Energy() const { return static_cast<float>(2 * (1 - std::cos(S.Angle))); }

std::string Print_Figures::Period_Label(int32_t i, bool /*every*/) const { return analysis::Print_Integer(i); }

void Print_Figures::Energy_Plot() {
    // Twice the energy in units of weight times length: kinetic (W v)^2,
    // potential 2 (1 - cos x), 4 for the pendulum at rest upside down.
    const auto kin = [this] { return Kinetic_Energy(); };
    const auto pot = [this] { return Potential_Energy(); };
    float K = kin(), Pe = pot();
    int32_t x = F.L, yk = Energy_Y(K), yp = Energy_Y(Pe), yf = Energy_Y(K + Pe);
    for (int32_t k = 1; k <= F.N; ++k) {
        if (!Period_Start(k)) return;
        for (int32_t j = 1; j <= F.S; ++j) {
            Step_Sample(j);
            K = kin();
            Pe = pot();
            const int32_t nk = Energy_Y(K), np = Energy_Y(Pe), nf = Energy_Y(K + Pe);
            // Widths 3, 2 and 1 for full, kinetic and potential energy follow the order of
            // Legend's items.
            P.Draw_Width = 3;
            P.Line(x, yf, x + 1, nf);
            P.Draw_Width = 2;
            P.Line(x, yk, x + 1, nk);
            P.Draw_Width = 1;
            P.Line(x, yp, x + 1, np);
            yk = nk;
            yp = np;
            yf = nf;
            ++x;
        }
        Period_Done(k);
    }
}

// Draws two concentric circles through Mark_Size, one of the program's Mark_Radius and one of size
// 5. Phase_Plot sets a solid white fill before using them.
void Print_Figures::Marks(int32_t x, int32_t y) {
    P.Circle(x, y, P.Mark_Size(Mark_Radius()), BLACK);
    P.Circle(x, y, P.Mark_Size(5), BLACK);
}

// Dots the curve of full energy 4, the rest point upside down: (W v)² + 2(1 − cos a) = 4 gives v =
// 2 cos(a/2)/W, mirrored above and below the middle line. Column c stands at the frame's zero
// minus the angle limit plus c steps, across W + 2 columns.
void Print_Figures::Phase_Separatrix(const Phase_Rules& rules) {
    const int32_t y0 = F.T + F.H;
    const float max_angle = S.Auto_Max_Angle;
    // A zero width is taken as 1 so the step never divides by zero.
    const float step = 2 * max_angle / static_cast<float>(F.W > 0 ? F.W : 1);
    // This is the frame's half height in pixels; points at or beyond it are left out.
    const float limit = S.Auto_Max_Velocity * F.Velocity_Scale;
    // Each column at its absolute angle: the zero plus its deviation.
    float a = static_cast<float>(Figure_Frame().Zero) - max_angle;
    for (int32_t c = 0; c <= F.W + 1; ++c) {
        if (c > 0) a += step;
        const float s = static_cast<float>(2 * std::cos(static_cast<double>(a) / 2) *
                                           static_cast<double>(F.Velocity_Scale) / S.Drive_Freq);
        // With Separatrix_Whole_Or_None, a first column already outside the frame draws nothing at
        // all. Otherwise the first column is drawn even when it lies outside.
        if (c == 0 && rules.Separatrix_Whole_Or_None && !(s <= limit)) return;
        if (c == 0 || s < limit) {
            P.PSet(F.L + c, num::nint(y0 - static_cast<double>(s)), BLACK);
            P.PSet(F.L + c, num::nint(y0 + static_cast<double>(s)), BLACK);
        }
    }
}

// Plots angle across and velocity up, centred on the frame's middle column at the frame's zero
// angle.
void Print_Figures::Phase_Plot() {
    const Phase_Rules rules = Phase_Plot_Rules();
    const int32_t x0 = F.L + F.W / 2;
    const double as = F.Angle_Scale;
    const model::Wrap_Frame frame = Figure_Frame();
    const auto px = [&](double angle) { return num::nint(x0 + (angle - frame.Zero) * as); };
    // Above Dots_Above periods the path is plotted as single dots (0 never does this). At or past
    // Edges_Below periods the lines along an edge crossing are left out (0 keeps them always).
    const bool dense = rules.Dots_Above > 0 && F.N > rules.Dots_Above;
    const bool edges = rules.Edges_Below == 0 || F.N < rules.Edges_Below;
    // The separatrix goes under the path unless Separatrix_Last puts it on top at the end.
    if (rules.Separatrix && !rules.Separatrix_Last) Phase_Separatrix(rules);
    // The marks are drawn with a solid white fill, which is switched off again after the path.
    P.Fill_Solid = true;
    P.Fill_Color = WHITE;
    if (rules.Marks && S.History_On != 0) {
        // Marks the ring's entries 0..Period_Count, at most RING_SIZE of them. With
        // History_Within_Frame, points outside the frame's angle or velocity limits are skipped.
        for (int i = 0; i <= S.Period_Count && i < RING_SIZE; ++i) {
            const size_t r = static_cast<size_t>(i);
            if (rules.History_Within_Frame &&
                !(std::fabs(static_cast<double>(S.Ring_Angle[r]) - frame.Zero) < S.Auto_Max_Angle &&
                  std::fabs(S.Ring_Velocity[r]) < S.Auto_Max_Velocity))
                continue;
            const int32_t hx = px(static_cast<double>(S.Ring_Angle[r]));
            const int32_t hy = Velocity_Y(static_cast<double>(S.Ring_Velocity[r]));
            Marks(hx, hy);
            P.PSet(hx, hy, BLACK);
        }
    }
    int32_t xp = px(S.Angle), yp = Velocity_Y(S.Velocity);
    if (rules.Marks) Marks(xp, yp);
    const double top = frame.Zero + frame.Limit, bottom = frame.Zero - frame.Limit;
    // stopped_ is checked in the loop, and a refused period breaks rather than returns, so the
    // fill is still reset and a last separatrix is still drawn.
    for (int32_t k = 1; k <= F.N && !stopped_; ++k) {
        if (!Period_Start(k)) break;
        for (int32_t j = 1; j <= F.S; ++j) {
            Step_Sample(j);
            P.Draw_Width = dense ? 1 : 2;
            const double turns = model::Wrap(S.Angle, frame, model::Wrap_Edge::Open);
            const int32_t nx = px(S.Angle);
            if (turns != 0) {
                // Over an edge: along the velocity level to that edge of the
                // frame, on from where the turn taken off brings it (the
                // opposite edge).
                if (edges) {
                    P.Line(xp, yp, px(turns > 0 ? top : bottom), yp);
                    P.Line(px(frame.Zero + frame.Reentry(turns > 0 ? 1 : -1)), yp, nx, yp);
                }
                // On a crossing, yp keeps the old velocity level and the next segment starts from
                // there.
                xp = nx;
            } else {
                const int32_t ny = Velocity_Y(S.Velocity);
                if (dense)
                    P.PSet(nx, ny, BLACK);
                else if (rules.Same_Pixel_Segments || nx != xp || ny != yp)
                    P.Line(xp, yp, nx, ny);
                xp = nx;
                yp = ny;
            }
            P.Draw_Width = 1;
            // Poincaré marks go on the samples Poincare_Sample picks, at the wrapped position.
            if (rules.Marks && S.Poincare_On != 0 && Poincare_Sample(j)) Marks(px(S.Angle), Velocity_Y(S.Velocity));
        }
        Period_Done(k);
    }
    P.Fill_Solid = false;
    if (rules.Separatrix && rules.Separatrix_Last) Phase_Separatrix(rules);
}

// Bold and italic are cleared so a font set earlier on the page does not carry over.
void Print_Figures::Set_Font(const char* name, double size) {
    P.Font.Name = name;
    P.Font.Size = size;
    P.Font.Bold = false;
    P.Font.Italic = false;
}

void Print_Figures::Label(int32_t x, int32_t y, const std::string& text) {
    P.Current_X = x;
    P.Current_Y = y;
    P.Print(text);
}

// Draws the frame box, zero line, dotted grid and axis end labels. It also makes S.Angle_Label_Deg
// and S.Auto_Max_Velocity non-negative in the shared state as it goes.
void Print_Figures::Axes() {
    Set_Font("Times New Roman", 10);
    P.Fore_Color = BLACK;
    P.Draw_Width = 1;
    P.Style = plat::Draw_Style::Solid;
    const int32_t L = F.L, T = F.T, H = F.H, W = F.W;
    const int fig = F.Figure_Type;
    const bool angle_fig = fig == analysis::FIG_ANGLE || fig == analysis::FIG_ANGVEL;
    const bool vel_fig = fig == analysis::FIG_VELOCITY || fig == analysis::FIG_PHASE;
    // The box lies two pixels outside the curves' range, F.T to F.T + 2·F.H.
    const int32_t top = T - 2, bottom = T + 2 * H + 2;

    P.Line(L, top, L + W, top);
    S.Angle_Label_Deg = std::abs(S.Angle_Label_Deg);
    S.Auto_Max_Velocity = std::fabs(S.Auto_Max_Velocity);
    const double D = std::fabs(Angle_Label());
    const float Mv = S.Auto_Max_Velocity;
    const double v_label = static_cast<double>(Mv) * S.Drive_Freq;
    // The angle at the frame's edge, as the curves are scaled.
    const double half = fig == analysis::FIG_PHASE ? W / 2 - 2 : H;
    // Pixels to the edge over the angle scale give radians. For example, H 500 and scale 100 give
    // 5 rad, about 286.5 degrees.
    const double end_deg = half / std::fabs(static_cast<double>(F.Angle_Scale)) * 180 / S.Pi;
    // The angle limit in degrees: two decimals below 10, one below 100, none
    // above. A lower end is the limit negated, so that its minus stands
    // only before a number that reads other than zero (a pendulum at rest).
    // Whole degrees that read 0 (half a degree of Options, a pendulum at
    // rest) give way to the edge's own angle, as the views name it.
    const auto deg_text = [D, end_deg](bool negative) {
        const char* f = D < 10 ? "0.0#" : D < 100 ? "#0.0" : negative ? "#00" : "000";
        const std::string t = num::Format(D, f);
        if (analysis::Reads_Zero(t)) {
            const analysis::Axis_Labels ends = analysis::Angle_Axis_Texts(0, end_deg);
            return negative ? ends.Min : ends.Max;
        }
        return num::Format(negative ? -D : D, f);
    };
    // The velocity in hundredths below 10, tenths below 100; where
    // hundredths read 0 (a pendulum swinging a hundredth of a degree), the
    // velocity at the frame's edge as the curves are scaled.
    const double v_edge = H / std::fabs(static_cast<double>(F.Velocity_Scale)) * S.Drive_Freq;
    const analysis::Axis_Labels v_ends = analysis::Axis_End_Texts(v_label, v_edge, Mv < 10 ? "0.00" : "#0.0");
    // An angle of many digits (a rotor turned far), or a velocity of many
    // decimals, moves left as far as it needs, so that it ends clear of the
    // frame as three digits do.
    const auto clear_of_frame = [&](int32_t x, const std::string& text) {
        // Keeps the text's right end Dx(100) left of the frame; the smaller of that x and the
        // usual x wins.
        const double end = L - Dx(100) - P.Text_Width(text);
        return end < x ? num::nint(end) : x;
    };
    // Upper labels stand at the top line and lower ones at the bottom line. Angles of 100 degrees
    // or more start a little further right, at L − Dx(400) and L − Dx(480).
    int32_t lx = L - Dx(450);
    const int32_t ly_top = top - Dy(100);
    if (angle_fig) {
        if (D >= 100) lx = L - Dx(400);
        Label(clear_of_frame(lx, deg_text(false)), ly_top, deg_text(false));
    }
    // Velocity labels are printed only while the maximum velocity is below 100.
    if (vel_fig && Mv < 100) Label(clear_of_frame(lx, v_ends.Max), ly_top, v_ends.Max);
    // The energy figure has no solid zero line; its middle line is drawn dotted below.
    if (fig != analysis::FIG_ENERGY) {
        P.Line(L, T + H, L + W, T + H);
        Label(L - Dx(170), T + H - Dy(120), "0");
    }
    P.Line(L, bottom, L + W, bottom);
    lx = L - Dx(530);
    const int32_t ly_bottom = bottom - Dy(160);
    if (angle_fig) {
        if (D >= 100) lx = L - Dx(480);
        Label(clear_of_frame(lx, deg_text(true)), ly_bottom, deg_text(true));
    }
    if (vel_fig && Mv < 100) Label(clear_of_frame(lx, v_ends.Min), ly_bottom, v_ends.Min);
    P.Line(L, top, L, bottom);
    if (fig == analysis::FIG_PHASE) Label(L - Dx(200), bottom + Dy(40), deg_text(true));
    P.Line(L + W, top, L + W, bottom);
    if (fig == analysis::FIG_PHASE) {
        // The right end under the phase frame uses deg_text only below 10 degrees. From 10 up it
        // prints D itself in the negative side's format.
        const char* f = D < 10 ? "0.0#" : D < 100 ? "#0.0" : "#00";
        Label(L + W - Dx(250), bottom + Dy(40), D < 10 ? deg_text(false) : num::Format(D, f));
        P.Line(L + W / 2, top, L + W / 2, bottom);
        Label(L + W / 2 - Dx(100), bottom + Dy(40), analysis::Print_Integer(0));
    }
    P.Style = plat::Draw_Style::Dot;
    // Draws dotted lines at a quarter and at three quarters of the height, each shifted a pixel
    // outward.
    P.Line(L, num::nint(T + H / 2.0 - 1), L + W, num::nint(T + H / 2.0 - 1));
    P.Line(L, num::nint(T + 1.5 * H + 1), L + W, num::nint(T + 1.5 * H + 1));
    if (fig == analysis::FIG_ENERGY) P.Line(L, T + H, L + W, T + H);
    if (fig == analysis::FIG_PHASE) {
        P.Line(num::nint(L + W / 4.0), T, num::nint(L + W / 4.0), T + 2 * H);
        P.Line(num::nint(L + 3 * W / 4.0), T, num::nint(L + 3 * W / 4.0), T + 2 * H);
    } else {
        const int32_t N = F.N;
        for (int32_t i = 0; i <= N; ++i) {
            const int32_t x = L + i * F.S;
            P.Line(x, T, x, T + 2 * H);
            // Every period when there is room, else every fifth or second.
            const bool every = N < 16 && F.Period_Twips > 400;
            // For example, N 40 numbers periods 0, 5, 10 and so on. N 20, or N 10 with
            // Period_Twips of 400 or less, numbers the even ones.
            const bool numbered = every ? true : N > 32 ? i % 5 == 0 : i % 2 == 0;
            if (!numbered) continue;
            // Two- and three-digit numbers each move 60 further left to stay centred under their
            // line.
            const int32_t shift = 100 + (i > 9 ? 60 : 0) + (i > 99 ? 60 : 0);
            Label(x - Dx(shift), T + 2 * H + Dy(40), Period_Label(i, every));
        }
        // Redraws the frame's sides solid over the dotted period lines that fall on them.
        P.Style = plat::Draw_Style::Solid;
        P.Line(L, top, L, bottom);
        P.Line(L + W, top, L + W, bottom);
    }
    P.Style = plat::Draw_Style::Solid;
}

// Prints the key of line widths for the angle–velocity and energy figures at page_y, which is in
// twips. Other figures print nothing, yet the returned y still moves 450 twips down.
int32_t Print_Figures::Legend(int32_t page_y) {
    struct Item {
        int width;
        const char* text;
    };
    static const Item ANGVEL[] = {{3, "  - deflection angle,   "}, {2, "  - angular velocity."}};
    static const Item ENERGY[] = {{3, "  - full energy,   "}, {2, "  - kinetic energy,  "}, {1, "  - potential energy."}};
    const Item* items = nullptr;
    int count = 0;
    if (F.Figure_Type == analysis::FIG_ANGVEL) {
        items = ANGVEL;
        count = 2;
    } else if (F.Figure_Type == analysis::FIG_ENERGY) {
        items = ENERGY;
        count = 3;
    }
    if (items) {
        const std::string heading = "Legend:   ";
        Set_Font("Times New Roman", 10);
        P.Fore_Color = BLACK;
        const auto needed = [&] {
            // Dx(1200) leaves room for the sample lines drawn between the texts.
            double b = P.Text_Width(heading) + Dx(1200);
            for (int i = 0; i < count; ++i) b += P.Text_Width(items[i].text);
            return b;
        };
        double b = needed();
        // When the key is too wide for the frame, it drops to size 9, then to 8 with no further
        // check.
        if (b > F.W) {
            P.Font.Size = 9;
            b = needed();
            if (b > F.W) P.Font.Size = 8;
        }
        // The key is centred over the frame, else centred on the page width in pixels, else placed
        // at 0.
        int32_t x = num::nint(F.L + (F.W - b) / 2);
        if (x < 0) x = num::nint((static_cast<double>(F.Page_Width / F.Twips_X) - b) / 2);
        if (x < 0) x = 0;
        P.Current_X = x;
        P.Current_Y = page_y / F.Twips_Y;
        P.Print_Inline(heading);
        for (int i = 0; i < count; ++i) {
            const double cx = P.Current_X, cy = P.Current_Y;
            P.Draw_Width = items[i].width;
            // Each item's sample line, Dy(130) below the text's top and Dx(400) long, is drawn in
            // the width its curve uses, and the text follows it.
            P.Line(cx, cy + Dy(130), cx + Dx(400), cy + Dy(130));
            P.Draw_Width = 1;
            P.Current_X = cx + Dx(400);
            P.Current_Y = cy;
            P.Print_Inline(items[i].text);
        }
    }
    return page_y + 450;
}

}  // namespace views
