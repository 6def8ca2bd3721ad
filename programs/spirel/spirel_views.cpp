// spirel: Plots, Energy and FFT.
#include "spirel_views.hpp"

#include <algorithm>
#include <cmath>

#include "graph_scales.hpp"
#include "numbers.hpp"
#include "spirel_model.hpp"
#include "spirel_program.hpp"

namespace spirel {

using analysis::Pixel;

namespace {
// The colour of the middle one of Picture1's three legend lines, drawn between the potential's
// line and the full energy's.
constexpr Color OLIVE = 0x008080;
// The separatrix's branches run this many columns past the window's edges.
constexpr int SEPARATRIX_OVERRUN = 2;
// Equilibrium lines farther out than this many pixels are not drawn.
constexpr double FAR_EQUILIBRIUM_PX = 1000;
// The well curves: this many steps across the angle window.
constexpr int WELL_STEPS = 100;
}  // namespace

// No factor 1/2 on the kinetic part, and both parts are measured from Energy_Ref. For example W =
// 2 and v = 0.5 give W v = 1, so Kinetic = 1.
Spring_Energies Energies_At(double angle, double velocity, double q, double drive_freq, double gravity_ratio,
                            double energy_ref) {
    Spring_Energies e;
    const double wv = drive_freq * velocity;
    e.Kinetic = wv * wv;
    e.Potential = model::Spirel_Potential(angle, q, gravity_ratio) - energy_ref;
    e.Full = e.Kinetic + e.Potential;
    return e;
}

// A width below 1 counts as 1, so Ka stays finite. For example ends -0.02 and 0.04 span 0.06,
// which is not above 0.1; the window becomes Left = 0.01 - 0.05 = -0.04, Span = 0.1, and at width
// 200, Ka = 2000.
Well_Window Energy_Well_Window(double min_angle, double max_angle, int width) {
    Well_Window w;
    const double px = std::max(1, width);
    // A non-finite extreme counts as 0, so a failed pre-run still gets the narrow window about 0;
    // ends given in the wrong order are swapped.
    double lo = std::isfinite(min_angle) ? min_angle : 0, hi = std::isfinite(max_angle) ? max_angle : 0;
    if (hi < lo) std::swap(lo, hi);
    if (hi - lo > MIN_WELL_SPAN) {
        w.Left = lo;
        w.Span = hi - lo;
    } else {
        // A rotor (nearly) at rest: the narrowest window about where it stands.
        w.Left = (lo + hi) / 2 - MIN_WELL_SPAN / 2;
        w.Span = MIN_WELL_SPAN;
    }
    w.Ka = px / w.Span;
    return w;
}

// Returns no points when Ka is not a positive finite number or W is not positive, so the divisions
// below never see 0. Column c stands at angle c / Ka, so x in pixels equals angle times Ka.
std::vector<Px_Point> Separatrix_Polyline(double g, double drive_freq, double kv, const Well_Window& window) {
    std::vector<Px_Point> pts;
    if (!(window.Ka > 0) || !std::isfinite(window.Ka) || !(drive_freq > 0)) return pts;
    // The hump's height at angle 0 with the spring end held at 0; a point exists only where the
    // potential lies at or below it.
    const double top = model::Spirel_Potential(0, 0, g);
    const double d = 1 / window.Ka;
    auto add = [&](double column, double angle, double sign) {
        const double room = top - model::Spirel_Potential(angle, 0, g);
        if (room >= 0) pts.push_back({column, sign * std::sqrt(room) / drive_freq * kv});
    };
    // Pixel columns of the window's edges plus the overrun. For example Left = -1, Span = 2, Ka =
    // 100 give right = 102 and left = -102.
    const double right = (window.Left + window.Span) * window.Ka + SEPARATRIX_OVERRUN;
    const double left = window.Left * window.Ka - SEPARATRIX_OVERRUN;
    double column = 0, angle = 0;
    // The start is the hump itself, where the root is 0, and it is pushed directly.
    pts.push_back({0, 0});
    // The upper branch, rightward from 0; it ends at the first whole column at or past right.
    while (column < right) {
        angle += d;
        column += 1;
        add(column, angle, 1);
    }
    // The lower branch, going back left through 0 down to the first column at or below left.
    while (column > left) {
        angle -= d;
        column -= 1;
        add(column, angle, -1);
    }
    // The upper branch again from the far left, stopping at column 1, just past the start, which
    // closes the curve.
    while (column <= 0) {
        angle += d;
        column += 1;
        add(column, angle, 1);
    }
    return pts;
}

// ---- Plots -----------------------------------------------------------------

bool Spirel_Plots::Spring_End_Drawn() const { return S.Auto_Max_Angle > S.Drive_Ampl; }

// The twips geometry must be set before Setup_Scale, so the dial's scale fits the narrowed
// picture. The dial is drawn last, after its captions are placed.
void Spirel_Plots::Load() {
    Plots_View::Load();
    // The picture keeps its height (and so its dial's radius) and gives up
    // width, still wider than the dial's marks, for the side captions.
    constexpr int left = 360, top = 460, width = 2580, height = 2520;
    for (plat::Picture* p : {Pic_Osc, Pic_Osc1}) p->Set_Twips_Geometry(left, top, width, height);
    picture_->Setup_Scale();
    QWidget* osc = Pic_Osc1->parentWidget();
    Label_Dial_Up->Set_Text("0");
    plat::Place(Label_Dial_Up, 1590, 220, 200, 240);
    Label_Dial_Down->Set_Text("180");
    plat::Place(Label_Dial_Down, 1500, 3000, 400, 240);
    Plots_Turning_Rooms();
    Label_Dial_Right = new plat::Label(osc, "90", left + width + 20, top + height / 2 - 120, 300, 240);
    Label_Dial_Left = new plat::Label(osc, "-90", 20, top + height / 2 - 120, 340, 240);
    picture_->Draw_Dial();
}

// When the swing is no wider than the spring end's amplitude, the torque curve is skipped
// entirely.
void Spirel_Plots::Plots_Draw_Torque(plat::Picture* p, int n, int t1) {
    // Within the rotor's swing the spring end's curve would only cover it.
    if (Spring_End_Drawn()) Plots_View::Plots_Draw_Torque(p, n, t1);
}

// ---- Energy ----------------------------------------------------------------

bool Spirel_Energy::Spring_End_Drawn() const { return S.Auto_Max_Angle > S.Drive_Ampl; }

// With 96 column steps, 96 / 2 / 6 = 8 steps per block. The floor of 1 keeps the rotor moving when
// Column_Steps is small. The reversal test runs once, after all blocks.
void Spirel_Energy::Energy_Advance() {
    // Six blocks of eight steps, the rotor drawn after each.
    const int blocks = PLOTS_ADVANCE_BLOCKS;
    const int steps = std::max(1, Column_Steps() / 2 / blocks);
    for (int b = 0; b < blocks; ++b) {
        for (int i = 0; i < steps; ++i) M.View_Step();
        picture_->Draw_Pendulum();
    }
    Reversal_Test();
}

// q is the spring end's current angle, the amplitude times the drive factor. The results are
// narrowed to Single for drawing.
void Spirel_Energy::Compute_Energies() {
    const Spring_Energies e = Energies_At(S.Angle, S.Velocity, S.Drive_Ampl * S.Drive_Factor, S.Drive_Freq,
                                          S.Gravity_Ratio, S.Energy_Ref);
    kinetic_energy_ = static_cast<Single>(e.Kinetic);
    potential_energy_ = static_cast<Single>(e.Potential);
    full_energy_ = static_cast<Single>(e.Full);
}

void Spirel_Energy::Energy_Draw_Torque(int n, int t1) {
    if (Spring_End_Drawn()) Energy_View::Energy_Draw_Torque(n, t1);
}

// The previous well point is read before the base draws the column. The extra segment then joins
// it to the point the base leaves in prev_well_x_ and prev_potential_y_.
void Spirel_Energy::Energy_Draw_Column() {
    const int x0 = prev_well_x_;
    const Single u0 = prev_potential_y_;
    Energy_View::Energy_Draw_Column();
    // With the spring end moving the potential leaves the drawn wells: its
    // path over them; with the spring end held it lies on the well at q = 0.
    if (S.Drive_Ampl > 0) {
        // One-pixel width, so the potential's path stays thin over the well curves.
        Pic_Well->Draw_Width = 1;
        Pic_Well->Line(x0, u0, prev_well_x_, prev_potential_y_, S.Curve_Color);
    }
}

void Spirel_Energy::Energy_Scale_And_Labels() {
    // The options' custom scale does not apply here: always the pre-run's.
    const double g = graph_half_height_, e = energy_half_height_;
    // The pre-run runs first; the window and scales below use the extremes it leaves in S.
    M.Auto_Scale(static_cast<Integer>(periods_shown_));
    // One pixel narrower than the picture, never below 1.
    well_width_ = std::max(1, Pic_Phase->Pixel_Width() - 1);
    window_ = Energy_Well_Window(S.Min_Angle, S.Auto_Max_Angle, well_width_);
    well_scale_ = static_cast<Single>(window_.Ka);
    // The pre-run floors its largest angle and velocity away from 0.
    angle_scale_ = static_cast<Single>(g / std::max<double>(std::fabs(S.Auto_Max_Angle), 1e-6));
    velocity_scale_ = static_cast<Single>(g / std::max<double>(std::fabs(S.Auto_Max_Velocity), 1e-6));
    energy_scale_ = static_cast<Single>(analysis::Energy_Scale(e, S.Max_Energy));
    const double left = window_.Left_Px(), right = left + well_width_;
    // x runs in angle pixels (angle times Ka), so x = 0 is angle 0 wherever the window lies; y
    // points up.
    Pic_Phase->Scale(left, g, right, -g);
    // The energy axis reaches 3 units below 0, so the bottom of the well stays visible.
    Pic_Well->Scale(left, e, right, -3);
    const analysis::Axis_Labels ends =
        analysis::Angle_Axis_Texts(static_cast<double>(S.Angle_Label_Deg), Angle_End_Deg());
    Label_Zero->Set_Text("0");
    Label_Max_Ang->Set_Text(ends.Max);
    Label_Min_Ang->Set_Text(ends.Min);
}

// Scale and labels come first, because every line below uses the window and scales they set. The
// well, history and restart follow in that order, and the period count is reset last.
void Spirel_Energy::Energy_Draw_Axes() {
    Energy_Clear_Time_Axes();
    const int g = graph_half_height_, e = energy_half_height_;
    const auto dotted = Dotted_Line;

    Energy_Scale_And_Labels();

    const double left = window_.Left_Px(), right = left + well_width_;
    // A quarter of the window in pixels. The dotted verticals stand that far either side of angle
    // 0, not of the window's centre; for example Span 2 and Ka 100 put them at x = -50 and 50.
    const double quarter = 0.25 * window_.Span * window_.Ka;
    Pic_Phase->Line(left, 0, right, 0, S.Axis_Color);
    Pic_Phase->Line(0, g, 0, -g, S.Grid_Color);
    dotted(Pic_Phase, left, g / 2.0, right, g / 2.0, S.Axis_Color);
    dotted(Pic_Phase, left, -g / 2.0, right, -g / 2.0, S.Axis_Color);
    dotted(Pic_Phase, -quarter, g, -quarter, -g, S.Grid_Color);
    dotted(Pic_Phase, quarter, g, quarter, -g, S.Grid_Color);
    Pic_Well->Line(0, 0, 0, e, S.Grid_Color);
    dotted(Pic_Well, left, e / 2.0, right, e / 2.0, S.Axis_Color);
    dotted(Pic_Well, -quarter, 0, -quarter, e, S.Grid_Color);
    dotted(Pic_Well, quarter, 0, quarter, e, S.Grid_Color);

    // The legend: three short lines at a quarter, a half and three quarters of Picture1's height.
    Picture1->Scale_Pixels();
    const double w = Picture1->Scale_Width(), h = Picture1->Scale_Height();
    Picture1->Line(w / 4, h / 4, 3 * w / 4, h / 4, Potential_Color());
    Picture1->Line(w / 4, h / 2, 3 * w / 4, h / 2, OLIVE);
    Picture1->Line(w / 4, 3 * h / 4, 3 * w / 4, 3 * h / 4, Full_Color());

    Energy_Draw_Well();
    if (S.History_On == TRUE_FLAG) Energy_Draw_History();
    Energy_Restart_Drawing();
    S.Plot_Periods = 0;
}

// The angle steps in Single, Span / 100 at a time, while x is below the right end; the last point
// can overshoot the end by up to one step. The separatrix and the rotor are drawn over the curves
// afterwards.
void Spirel_Energy::Energy_Draw_Well() {
    // The potential with the spring end at 0 and at either extreme: every
    // potential of the motion lies between the outer two.
    const double ka = window_.Ka, ke = energy_scale_, ref = S.Energy_Ref, gr = S.Gravity_Ratio;
    const auto step = static_cast<Single>(window_.Span / WELL_STEPS);
    const auto end = static_cast<Single>(window_.Left + window_.Span);
    struct Curve {
        double q;
        Color c;
    };
    for (const Curve& k : {Curve{0, S.Curve_Color}, Curve{S.Drive_Ampl, S.Drive_Mark_Color},
                           Curve{-S.Drive_Ampl, S.Drive_Mark_Color}}) {
        auto x = static_cast<Single>(window_.Left);
        double px = x * ka, py = (model::Spirel_Potential(x, k.q, gr) - ref) * ke;
        Pic_Well->PSet(px, py, k.c);
        while (x < end) {
            x += step;
            const double nx = x * ka, ny = (model::Spirel_Potential(x, k.q, gr) - ref) * ke;
            Pic_Well->Line(px, py, nx, ny, k.c);
            px = nx;
            py = ny;
        }
    }
    Energy_Draw_Separatrix();
    picture_->Draw_Pendulum();
}

void Spirel_Energy::Energy_Draw_Separatrix() {
    // Cleared first, so it stays false whenever the separatrix is skipped.
    separatrix_drawn_ = false;
    // Only a gravity ratio below -1 (the double well), and only with the separatrix switched on.
    if (!(S.Gravity_Ratio < -1) || S.Separatrix_On != TRUE_FLAG) return;
    const std::vector<Px_Point> pts = Separatrix_Polyline(S.Gravity_Ratio, S.Drive_Freq, velocity_scale_, window_);
    for (size_t i = 1; i < pts.size(); ++i)
        Pic_Phase->Line(pts[i - 1].X, pts[i - 1].Y, pts[i].X, pts[i].Y, S.Init_Mark_Color);
    separatrix_drawn_ = true;
    const double x = S.Equil_Angle * window_.Ka;
    // A NaN or non-positive equilibrium fails the first test; lines beyond 1000 pixels are left
    // out.
    if (!(S.Equil_Angle > 0) || !(x < FAR_EQUILIBRIUM_PX)) return;
    const int g = graph_half_height_, e = energy_half_height_;
    const double y = S.Equil_Angle * angle_scale_;
    // The dotted style is set on all three pictures and set back to solid afterwards, so later
    // drawing is solid. The lines go at plus and minus the equilibrium: vertical on the well and
    // phase plane, horizontal at plus and minus angle times angle_scale on the time graph.
    for (plat::Picture* p : {Pic_Well, Pic_Phase, Pic_Plots}) p->Style = plat::Draw_Style::Dot;
    for (double s : {1.0, -1.0}) {
        Pic_Well->Line(s * x, 0, s * x, e, S.Extra_Color4);
        Pic_Phase->Line(s * x, -g, s * x, g, S.Extra_Color4);
        Pic_Plots->Line(0, s * y, plot_width_, s * y, S.Extra_Color4);
    }
    for (plat::Picture* p : {Pic_Well, Pic_Phase, Pic_Plots}) p->Style = plat::Draw_Style::Solid;
}

// ---- FFT -------------------------------------------------------------------

Spirel_FFT::Spirel_FFT(model::Model_Module& model, const views::Program& program, const views::Targets& targets)
    : FFT_Window(model, program, targets) {
    // The FFT starts at its load range, with 20 Runge-Kutta steps per sample and the angle's run
    // enabled.
    rules_.Initial_Range = FFT_RANGE;
    rules_.Substeps = FFT_STEPS_PER_SAMPLE;
    rules_.Angle_Runs_On = true;
}

// ---- The program's parts ---------------------------------------------------

void Fill_View_Rules(views::Live_View_Rules& r) {
    r.Plots_Graphs_Caption = "     Deflection Angle and Driving Torque,   Angular Velocity and Driving Torque ";
    r.Column_Steps = VIEW_COLUMN_STEPS;
    r.Plots_Advance_Blocks = PLOTS_ADVANCE_BLOCKS;
    r.Plots_Step_While_Running = false;
    // The Plots window's height, in twips like the other geometry here.
    r.Plots_Height = 9060;
}

namespace {

// A non-negative value gets a leading space where a minus would stand, so signed values line up:
// 1.5 with "0.0##" gives " 1.5", and -1.5 gives "-1.5".
std::string Signed_Text(double v, const char* pattern) {
    const std::string t = num::Format(v, pattern);
    return v >= 0 ? " " + t : t;
}

std::string Debalance_Text(const Shared_State& S) { return Signed_Text(S.Debalance_Freq, "0.0##"); }

}  // namespace

// Only the Plots and Energy panels change; Plots gets the shorter texts. The angle is shown in
// degrees, and the velocity times the drive frequency.
void Adjust_View_Param_Rows(views::Param_Panel panel, std::vector<views::Param_Row>& rows) {
    using views::Param_Panel;
    using V = views::Param_Value;
    if (panel != Param_Panel::Plots && panel != Param_Panel::Energy) return;
    const bool plots = panel == Param_Panel::Plots;
    views::Param_Row debalance{0, plots ? " Debalance Frequen.:" : " Debalance Frequency:",
                               plots ? " (in natural frequency) " : " (in natural frequency units) ", V::Custom};
    debalance.Custom = Debalance_Text;
    for (views::Param_Row& r : rows) {
        switch (r.Value) {
            case V::Frequency:
                r.Pattern = "#0.0##";
                break;
            case V::Amplitude:
                // Energy's amplitude row shows no unit line.
                if (!plots) r.Unit = nullptr;
                r.Custom = [](const Shared_State& S) { return " " + num::Format(S.Ampl_Deg, "#0.0#"); };
                break;
            case V::Quality:
                r.Off_Text = plots ? "    -- " : "    -  ";
                break;
            case V::Angle:
                r.Custom = [](const Shared_State& S) { return Signed_Text(S.Angle0 * 180 / S.Pi, "#0.0"); };
                break;
            case V::Velocity:
                r.Custom = [](const Shared_State& S) { return Signed_Text(S.Velocity0 * S.Drive_Freq, "0.0##"); };
                break;
            case V::Custom: break;
        }
    }
    // The debalance stands under the amplitude.
    const auto ampl = std::find_if(rows.begin(), rows.end(), [](const views::Param_Row& r) {
        return r.Value == views::Param_Value::Amplitude;
    });
    // The debalance row goes in after the loop, so the loop never edits it. It stands after the
    // Amplitude row, or at the end when there is none.
    rows.insert(ampl == rows.end() ? rows.end() : ampl + 1, debalance);
}

// The panels' rows one under another: a row with a unit line takes two
// lines, one without takes one, its value level with its name.
views::Live_View::Param_Place Spirel_Plots::Panel_Place(views::Param_Panel, Param_Place own) const {
    // A single Properties frame replaces the separate initial-conditions frame. Its row tops are
    // in twips: four rows in the first group, two in the second.
    own.Properties = {"Properties and Initial Conditions", 60, 60, 3900, 3340};
    own.Initial.reset();
    own.Rows.Tops[0] = {{260, 320}, {770, 830}, {1280, 1340}, {1790, 1750}};
    own.Rows.Tops[1] = {{2150, 2210}, {2660, 2720}};
    return own;
}

// Energy keeps its own frames and only moves the six rows' tops.
views::Live_View::Param_Place Spirel_Energy::Panel_Place(views::Param_Panel, Param_Place own) const {
    own.Rows.Tops[0] = {{240, 280}, {720, 670}, {980, 1020}, {1440, 1390}};
    own.Rows.Tops[1] = {{1680, 1720}, {2130, 2170}};
    return own;
}

}  // namespace spirel
