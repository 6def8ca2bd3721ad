// spirel: Phase.
#include "spirel_phase.hpp"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <limits>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "numbers.hpp"
#include "spirel_model.hpp"
#include "spirel_program.hpp"

namespace spirel {

namespace {
using Pixel_Fn = int (*)(double);
constexpr Pixel_Fn Pixel = analysis::Phase_Pixel;
constexpr double PI = 3.14159265358979323846;
// Twips the debalance row (its name and unit line) adds to the parameter
// panel, and everything below it moves down by.
constexpr int DEBALANCE_ROW = 780;
// Phase_Set_Step gives each column of the time graphs this many animation steps. Phase_Advance
// takes STEPS_PER_SUB_TICK of them per tick, so one column takes two ticks.
constexpr int STEPS_PER_COLUMN = 32;
constexpr int STEPS_PER_SUB_TICK = 16;
// The trace window follows the angle wherever it goes.
constexpr model::Wrap_Frame UNBOUNDED{0, std::numeric_limits<double>::infinity(), false};
}  // namespace

// ------------------------------------------------------------ the arithmetic

analysis::Period_Detector Phase_Detector() {
    // The tolerances for steady state, for the period search and for the period-one test on angle
    // and velocity.
    analysis::Detect_Tolerances t;
    t.Steady = 5e-5;
    t.Search = 1e-4;
    t.Period_One_Angle = 1e-4;
    t.Period_One_Velocity = 0.001;
    return analysis::Period_Detector(8, t);
}

// Maps the pre-run's angle range onto the plot width. Example: min -1, max 2 and width 400 give
// Scale ≈ 133.3, Left_Deg -57 and Right_Deg 115.
Angle_Axis Phase_Angle_Axis(double min_angle, double max_angle, int width) {
    Angle_Axis a;
    const double span = max_angle - min_angle;
    if (span > MIN_ANGLE_SPAN && std::isfinite(span)) {
        a.Left = min_angle;
        a.Right = max_angle;
        a.Scale = width / span;
    } else {
        // At rest (or nearly) anywhere: the window stays open about the rotor.
        const double mid = std::isfinite(min_angle + max_angle) ? (min_angle + max_angle) / 2 : 0;
        a.Left = mid - MIN_ANGLE_SPAN / 2;
        a.Right = mid + MIN_ANGLE_SPAN / 2;
        a.Scale = width / MIN_ANGLE_SPAN;
    }
    a.Left_Deg = num::nint64(180 / PI * a.Left);
    a.Right_Deg = num::nint64(180 / PI * a.Right);
    return a;
}

// Example: a maximum of -2 with half_height 100 gives 50 pixels per unit; 0 or a non-finite value
// falls back to 0.1 and gives 1000.
double Phase_Velocity_Scale(double max_velocity, int half_height) {
    const double v = std::fabs(max_velocity);
    return half_height / (v > 0 && std::isfinite(v) ? v : 0.1);
}

Velocity_Labels Phase_Velocity_Labels(double max_velocity, double drive_freq, double edge) {
    // Velocities are multiplied by the drive frequency, giving natural units; below 0.1 the labels
    // get a second decimal.
    const double m = std::fabs(max_velocity * drive_freq);
    const analysis::Axis_Labels ends = analysis::Axis_End_Texts(m, edge, m < 0.1 ? "0.0#" : "0.0");
    return {ends.Max, ends.Min};
}

// Builds, in plot units, the separatrix through the hump at angle 0 (drive held at q = 0), and
// only for a double well. Each column's velocity solves W² v² + U(x, 0) = U(0, 0). The first pass
// runs right along the upper branch, the second left along the lower branch, and the third right
// along the upper branch back to 0, drawing both loops. Columns where rest < 0 add no vertex.
std::vector<Plot_Point> Separatrix_Polyline(double g, double drive_freq, double min_angle, double max_angle,
                                            double ka, double kv) {
    std::vector<Plot_Point> line;
    if (!(g < -1) || !(ka > 0) || !(drive_freq > 0)) return line;
    const double top = model::Spirel_Potential(0, 0, g);
    const double d = 1 / ka;
    // No column beyond |x| = 2 sqrt|G| has a vertex (there x^2 > 2|G|(1 - cos x)),
    // so the passes stop there however wide the axis.
    const double reach = 2 * std::sqrt(-g) * ka + 2;
    // The axis range plus a two-column margin on each side, cut to the columns that can carry a
    // vertex.
    const double right = std::min(max_angle * ka + 2, reach), left = std::max(min_angle * ka - 2, -reach);
    const auto vertex = [&](long column, double sign) {
        const double rest = top - model::Spirel_Potential(static_cast<double>(column) * d, 0, g);
        if (rest >= 0) line.push_back({static_cast<double>(column), sign * std::sqrt(rest) / drive_freq * kv});
    };
    long column = 0;
    line.push_back({0, 0});
    while (column < right) vertex(++column, +1);
    while (column > left) vertex(--column, -1);
    while (column <= 0) vertex(++column, +1);
    return line;
}

// Stepping down never goes below zero: 0.05 with a step of 0.1 gives 0.
double Ampl_Deg_Spin(double deg, double step, bool up) {
    if (up) return deg + step;
    return deg > step ? deg - step : 0;
}

// The spin step grows with the amplitude: 0.01 below 0.1°, 0.1 below 10°, and 1 from there on.
double Ampl_Deg_Step_For(double deg) {
    if (deg < 0.1) return 0.01;
    if (deg < 10) return 0.1;
    return 1;
}

std::string Ampl_Spin_Text(double deg) { return " " + num::Format(deg, "#0.0##"); }

// Returns nullopt once K already stands at the limit, within 1e-9, in the spin's direction, so the
// caller beeps. Otherwise it clamps: 9.95 with a step of 0.1 upward gives 10, and the next upward
// spin gives nullopt.
std::optional<double> Debalance_Spin(double k, double step, bool up) {
    constexpr double limit = model::DEBALANCE_LIMIT, tolerance = 1e-9;
    if (up ? k >= limit - tolerance : k <= -limit + tolerance) return std::nullopt;
    return std::clamp(up ? k + step : k - step, -limit, limit);
}

// Only a positive K gets a leading space; zero and negative values print without one.
std::string Debalance_Spin_Text(double k) {
    const std::string t = num::Format(k, "#0.0####");
    return k > 0 ? " " + t : t;
}

// ------------------------------------------------------------ the window

views::Program_Menus Spirel_Phase::Phase_Menus() const {
    // Starts from the program's menus and changes only these three choices.
    views::Program_Menus m = program_.Menus();
    // "&Tutorial" and "&Help on Physics" stand here, though not on the title.
    m.Tutorial = true;
    m.Physics_Help = true;
    // The view step stays where the program set it.
    m.Integr_Step = false;
    return m;
}

views::Phase_View::Form_Heights Spirel_Phase::Heights() const {
    const Form_Heights f;
    // Each of the three form heights grows by the debalance row.
    return {f.Load + DEBALANCE_ROW, f.Min + DEBALANCE_ROW, f.Normal + DEBALANCE_ROW};
}

// Only the phase panel changes. The amplitude row shows degrees of static displacement, and a
// debalance row is added.
std::vector<views::Param_Row> Spirel_Phase::Panel_Rows(views::Param_Panel panel) const {
    std::vector<views::Param_Row> rows = Phase_View::Panel_Rows(panel);
    if (panel != views::Param_Panel::Phase) return rows;
    using V = views::Param_Value;
    for (views::Param_Row& r : rows)
        if (r.Value == V::Amplitude) {
            r.Caption = " Driving Amplitude:";
            r.Unit = " (in degr. of static displ.)";
            r.Custom = [](const Shared_State& s) { return " " + num::Format(s.Ampl_Deg, "#0.0#"); };
        }
    // The debalance after the drive's rows, with its own spin.
    const auto last_property =
        std::find_if(rows.rbegin(), rows.rend(), [](const views::Param_Row& r) { return r.Group == 0; });
    // Load finds this row as the last label whose value is Custom. The amplitude row keeps the
    // value Amplitude, so it is not matched.
    views::Param_Row k{0, " Debalance Frequen.:", " (in natural frequency) ", V::Custom};
    k.Custom = [](const Shared_State& s) {
        const std::string t = num::Format(s.Debalance_Freq, "0.0##");
        return s.Debalance_Freq >= 0 ? " " + t : t;
    };
    // base() of the found reverse iterator points just past the last Group 0 row. If there is
    // none, rend().base() is begin(), and the row goes first.
    rows.insert(last_property.base(), k);
    return rows;
}

// Finds the debalance label's panel and moves every other client widget that starts below the
// panel down by DEBALANCE_ROW. It grows the panel and Frame_Trace by the same amount and places
// the debalance spin beside the value. Without a Custom label no spin is made, which is why
// Activate checks for it.
void Spirel_Phase::Load() {
    Phase_View::Load();
    // Room for the debalance row: the panel grows and what stands below it
    // moves down (the angle graph follows the window's height by itself).
    const views::Live_View::Param_Label* kp = nullptr;
    for (const Param_Label& p : Param_Labels())
        if (p.Row.Value == views::Param_Value::Custom) kp = &p;
    QWidget* prop = kp ? kp->Value->parentWidget() : nullptr;
    if (prop) {
        const int prop_top = plat::Pixels_To_Twips(prop->y());
        const int prop_bottom = prop_top + plat::Pixels_To_Twips(prop->height());
        for (QObject* o : Client()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == prop || w == Frame_Trace) continue;
            const int top = plat::Pixels_To_Twips(w->y());
            // Compares against the panel's bottom measured before it grows, so only widgets wholly
            // below it move.
            if (top >= prop_bottom)
                plat::Place(w, plat::Pixels_To_Twips(w->x()), top + DEBALANCE_ROW, plat::Pixels_To_Twips(w->width()),
                            plat::Pixels_To_Twips(w->height()));
        }
        for (QWidget* w : {prop, static_cast<QWidget*>(Frame_Trace)})
            plat::Place(w, plat::Pixels_To_Twips(w->x()), plat::Pixels_To_Twips(w->y()),
                        plat::Pixels_To_Twips(w->width()), plat::Pixels_To_Twips(w->height()) + DEBALANCE_ROW);
        Label_Nonlinear = kp->Value;
        // Positioned in twips inside the panel, 20 twips above the value label's top.
        Spin_Nonlinear_Button = new plat::Spin_Button(prop, 4380, kp->Value_Top - 20, 300, 380);
        Spin_Nonlinear_Button->On_Up = [this] { Spin_Nonlinear(true); };
        Spin_Nonlinear_Button->On_Down = [this] { Spin_Nonlinear(false); };
        Spin_Nonlinear_Button->show();
    }
    // The angle axis starts at the smallest angle: its label at the left end.
    plat::Place(Label_Zero, 120, 2650, 900, 220);
    Label_Zero->Set_Alignment(plat::Align::Left);
    // Either end's degrees, however far the rotor turned, up to the middle.
    Label_Zero->Set_Fit_Room(120, 1440, P_Ph);
    Label_Ang->Set_Fit_Room(1500, 2820, P_Ph);
    // Both angle-end labels are shortened to fit their room.
    plat::Fit_Axis_Ends({Label_Zero, Label_Ang}, analysis::Shorter_Axis_End);
    // The angle runs on: no revolutions.
    for (plat::Label* l : {Label_Rev, Label_LArrow, Label_RevL, Label_RArrow, Label_RevR}) l->hide();
    Arrange_Menus();
    // The width stays 11535 twips; only the heights follow the added row.
    Set_Smallest_Size(11535, Heights().Min);
    Set_Geometry_Twips(0, 0, 11535, Heights().Load);
    Center_On_Screen();
}

// Moves the "Parameter Variation" submenu from View to Back without its driving frequency and
// amplitude items, then adds "Nonlinear Resonance", which leaves for the sweep. Texts are matched
// exactly, ampersands included. If either menu is missing, nothing changes.
void Spirel_Phase::Arrange_Menus() {
    QMenu *view = nullptr, *back = nullptr;
    for (QAction* a : Menu_Bar()->actions()) {
        if (!a->menu()) continue;
        if (a->text() == "&View") view = a->menu();
        if (a->text() == "&Back") back = a->menu();
    }
    if (!view || !back) return;
    for (QAction* a : view->actions()) {
        QMenu* scan = a->menu();
        if (!scan || a->text() != "Parameter &Variation ...") continue;
        // actions() returns its list by value, so removing items does not disturb the loop.
        for (QAction* item : scan->actions())
            if (item->text() == "Driving frequency" || item->text() == "Driving amplitude") scan->removeAction(item);
        view->removeAction(a);
        back->addAction(a);
    }
    Item_For(targets_.Sweep, plat::Add_Item(view, "&Nonlinear Resonance", [this] { Leave(targets_.Sweep); }));
}

void Spirel_Phase::Activate() {
    Phase_View::Activate();
    // Each activation resets the debalance step.
    Debalance_Step = DEBALANCE_STEP;
    if (Spin_Nonlinear_Button) Spin_Nonlinear_Button->setEnabled(true);
}

void Spirel_Phase::Set_Spin_Steps() {
    Q_Step = analysis::Q_Step_For(S.Inv_Q);
    Freq_Step = 0.01;
    Ampl_Step = Ampl_Deg_Step_For(S.Ampl_Deg);
}

// Checks the new amplitude against the text's range before changing anything. It updates the drive
// amplitude in radians (15° becomes 0.2618) and leaves the equilibria as they were.
void Spirel_Phase::Spin_Ampl(bool up) {
    const double deg = Ampl_Deg_Spin(S.Ampl_Deg, Ampl_Step, up);
    if (!Spin_Admits(&Shared_State::Ampl_Text, deg)) return;
    S.Ampl_Deg = deg;
    S.Ampl_Text = Ampl_Spin_Text(S.Ampl_Deg);
    S.Drive_Ampl = S.Ampl_Deg * S.Pi / 180;
    if (Label_Amplitude) Label_Amplitude->Set_Text(S.Ampl_Text);
}

void Spirel_Phase::Spin_Nonlinear(bool up) {
    // The dynamics take the new gravity at once; the equilibria and the
    // reference energy wait for the settings to be applied again.
    const std::optional<double> k = Debalance_Spin(S.Debalance_Freq, Debalance_Step, up);
    if (!k) {
        plat::Beep();
        return;
    }
    S.Debalance_Freq = *k;
    S.Debalance_Text = Debalance_Spin_Text(S.Debalance_Freq);
    // The same K|K| as the model's settings: K = -1.5 gives G = -2.25.
    S.Gravity_Ratio = S.Debalance_Freq * std::fabs(S.Debalance_Freq);
    if (Label_Nonlinear) Label_Nonlinear->Set_Text(S.Debalance_Text);
}

// ------------------------------------------------------------ drawing runs

void Spirel_Phase::Phase_Scale_And_Labels() {
    // Re-runs the model's pre-run over the shown periods on every call, then sets each picture's
    // coordinates. The phase plane and the angle graph start at the axis's left angle times its
    // scale, and y runs from +H at the top to -H. The label edge is the velocity at the top edge,
    // in natural units.
    M.Auto_Scale(static_cast<Integer>(Periods_Shown()));
    const int W = 2 * Plane_Half_Width, H = Plane_Half_Height;
    Axis = Phase_Angle_Axis(S.Min_Angle, S.Auto_Max_Angle, W);
    Angle_Scale = static_cast<Single>(Axis.Scale);
    Velocity_Scale = static_cast<Single>(Phase_Velocity_Scale(S.Auto_Max_Velocity, H));
    const double left = Axis.Left * Angle_Scale;
    P_Phase->Scale(left, H, left + W, -H);
    P_Ang->Scale(left, 0, left + W, Plot_Height);
    P_Vel->Scale(0, H, Plot_Width, -H);
    const Velocity_Labels v = Phase_Velocity_Labels(S.Auto_Max_Velocity, S.Drive_Freq,
                                                    H / std::fabs(static_cast<double>(Velocity_Scale)) * S.Drive_Freq);
    Label_Vel->Set_Text(v.Top);
    Label_Vel_Neg->Set_Text(v.Bottom);
    Label_Zero->Set_Text(analysis::Angle_End_Text(static_cast<double>(Axis.Left_Deg), 180 / PI * Axis.Left));
    Label_Ang->Set_Text(analysis::Angle_End_Text(static_cast<double>(Axis.Right_Deg), 180 / PI * Axis.Right));
    trace_->Angle_Scale = Angle_Scale;
    trace_->Velocity_Scale = Velocity_Scale;
    // The trace window is reset to follow the angle without wrapping.
    trace_->Frame = UNBOUNDED;
}

void Spirel_Phase::Phase_Set_Scale() {
    // The scales only: every drawing run goes through Phase_Draw_Axes, which
    // needs the scales before its grid.
    Phase_Scale_And_Labels();
}

// Clears the plots and rescales, then draws the solid axes and grid, then the dotted half-height
// and quarter lines. It resets the style to solid and adds the time label, separatrix, history and
// zoom. Finally it restarts drawing and zeroes the period counters.
void Spirel_Phase::Phase_Draw_Axes() {
    Phase_Clear_Pictures();
    Phase_Scale_And_Labels();
    const int H = Plane_Half_Height;
    const double left = Axis.Left * Angle_Scale, right = Axis.Right * Angle_Scale;
    // A quarter of the axis span; the dotted lines stand at ± this about angle 0, not about the
    // axis's middle.
    const double quarter = 0.25 * (Axis.Right - Axis.Left) * Angle_Scale;
    P_Vel->Line(0, 0, Plot_Width, 0, S.Axis_Color);
    for (int i = 1; i < Periods_Shown(); ++i)
        P_Vel->Line(i * Columns_Per_Period, -H, i * Columns_Per_Period, H, S.Grid_Color);
    P_Ang->Line(0, 0, 0, Plot_Height, S.Grid_Color);
    for (int i = 1; i < Periods_Shown(); ++i)
        P_Ang->Line(left, i * Rows_Per_Period, right, i * Rows_Per_Period, S.Axis_Color);
    P_Phase->Line(left, 0, right, 0, S.Axis_Color);
    P_Phase->Line(0, H, 0, -H, S.Grid_Color);
    for (plat::Picture* p : {P_Vel, P_Ang, P_Phase}) p->Style = plat::Draw_Style::Dot;
    P_Vel->Line(0, H / 2.0, Plot_Width, H / 2.0, S.Axis_Color);
    P_Vel->Line(0, -H / 2.0, Plot_Width, -H / 2.0, S.Axis_Color);
    P_Ang->Line(quarter, 0, quarter, Plot_Height, S.Grid_Color);
    P_Ang->Line(-quarter, 0, -quarter, Plot_Height, S.Grid_Color);
    P_Phase->Line(left, H / 2.0, right, H / 2.0, S.Axis_Color);
    P_Phase->Line(left, -H / 2.0, right, -H / 2.0, S.Axis_Color);
    P_Phase->Line(quarter, H, quarter, -H, S.Grid_Color);
    P_Phase->Line(-quarter, H, -quarter, -H, S.Grid_Color);
    for (plat::Picture* p : {P_Vel, P_Ang, P_Phase}) p->Style = plat::Draw_Style::Solid;
    P_Vel->Fore_Color = S.Time_Label_Color;
    // The time label stands at the right end, just above the velocity graph's zero line.
    P_Vel->Current_X = Plot_Width - P_Vel->Text_Width("time  ");
    P_Vel->Current_Y = -2;
    P_Vel->Print("time");
    if (S.Separatrix_On != FALSE_FLAG) Phase_Draw_Separatrix();
    if (S.History_On != FALSE_FLAG) Phase_Draw_History();
    if (trace_->Shown()) Phase_Zoom_Setup();
    Phase_Restart_Drawing();
    S.Plot_Periods = 0;
    Schedule_Step = 0;
    Phase_Reprint_Known_Period();
}

// Uses the current Gravity_Ratio for the curve. The equilibrium markers use Equil_Angle from the
// last applied settings, drawn only when positive and under 1000 plot units from 0.
void Spirel_Phase::Phase_Draw_Separatrix() {
    if (S.Separatrix_On == FALSE_FLAG || !(S.Gravity_Ratio < -1)) return;
    const std::vector<Plot_Point> line = Separatrix_Polyline(S.Gravity_Ratio, S.Drive_Freq, Axis.Left, Axis.Right,
                                                             Angle_Scale, Velocity_Scale);
    P_Phase->Draw_Width = 1;
    P_Phase->Style = plat::Draw_Style::Solid;
    for (size_t i = 1; i < line.size(); ++i)
        P_Phase->Line(line[i - 1].X, line[i - 1].Y, line[i].X, line[i].Y, S.Init_Mark_Color);
    const double e = S.Equil_Angle * Angle_Scale;
    if (S.Equil_Angle > 0 && e < 1000) {
        const int H = Plane_Half_Height;
        for (plat::Picture* p : {P_Phase, P_Ang}) p->Style = plat::Draw_Style::Dot;
        for (const double x : {e, -e}) {
            P_Phase->Line(x, -H, x, H, S.Extra_Color4);
            P_Ang->Line(x, 0, x, Plot_Height, S.Extra_Color4);
        }
        for (plat::Picture* p : {P_Phase, P_Ang}) p->Style = plat::Draw_Style::Solid;
    }
}

// ------------------------------------------------------------ the animation

void Spirel_Phase::Phase_Set_Step() {
    // One period spans STEPS_PER_COLUMN × Columns_Per_Period steps: with 50 columns, 1600 steps of
    // 2π/1600 each.
    M.Set_Anim_Step(S.Two_Pi / (STEPS_PER_COLUMN * Columns_Per_Period));
    S.Anim_Block_Steps = static_cast<Integer>(STEPS_PER_COLUMN * Columns_Per_Period);
}

// Takes sixteen model steps per tick, then draws the pendulum and one trajectory segment and runs
// the reversal test.
void Spirel_Phase::Phase_Advance() {
    for (int i = 0; i < STEPS_PER_SUB_TICK; ++i) M.View_Step();
    picture_->Draw_Pendulum();
    Phase_Draw_Trajectory();
    Reversal_Test();
}

// Joins the previous pixel to the new one with a thick line, then sets the width back to 1 for the
// other drawing.
void Spirel_Phase::Phase_Draw_Trajectory() {
    const int a = Plane_X, b = Plane_Y;
    Plane_X = Pixel(S.Angle * Angle_Scale);
    Plane_Y = Pixel(S.Velocity * Velocity_Scale);
    P_Phase->Draw_Width = S.Thin_Lines + 2;
    P_Phase->Line(a, b, Plane_X, Plane_Y, Phase_Trajectory_Color());
    P_Phase->Draw_Width = 1;
    // Reset before each segment, so the trace window never wraps the angle.
    trace_->Frame = UNBOUNDED;
    trace_->Trajectory_Segment();
}

void Spirel_Phase::Phase_Draw_Angle_Torque(int t, int r) {
    // The drive's line is drawn only while the spring end is shown.
    if (!Spring_End_Shown()) return;
    P_Ang->Draw_Width = 1;
    // Joins (t, r) to the previous drive point at the current row.
    P_Ang->Line(t, r, Prev_Torque_X, Row, S.Drive_Color);
}

void Spirel_Phase::Phase_Draw_Velocity_Torque(int c, int t) {
    if (!Spring_End_Shown()) return;
    P_Vel->Draw_Width = 1;
    // Joins (c, t) to the previous drive point at the current column.
    P_Vel->Line(c, t, Column, Prev_Torque_Y, S.Drive_Color);
}

// ---------------------------------------------------------------- factory

}  // namespace spirel
