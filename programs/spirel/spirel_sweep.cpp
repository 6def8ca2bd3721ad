// spirel: the resonance sweep.
#include "spirel_sweep.hpp"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cmath>

#include "numbers.hpp"
#include "spirel_program.hpp"

namespace spirel {

namespace {
constexpr double PI = 3.14159265358979323846;
// Converts radians to degrees; for example, deg(PI / 2) gives 90.
double deg(double rad) { return rad * 180 / PI; }
// Rows of a theory curve are bounded whatever the scale.
constexpr int MAX_THEORY_ROWS = 100000;

// The lag of the linear response at w against the square h of the
// frequency it is measured from, in units of pi.
double lag_against(double w, double q, double h, bool above, bool equal) {
    // At exact resonance the denominator h - w * w is zero, so the quarter-period lag 0.5 is
    // returned before the division.
    if (equal) return 0.5;
    // The atan lies in (-0.5, 0.5) once divided by pi. Below resonance h > w * w and the lag is
    // positive. Above it the lag is negative and is lifted by 1 into (0.5, 1). Example: w = 1, q =
    // 0.1, h = 0.81 gives atan(-0.526) / pi ≈ -0.154, and then 0.846.
    const double lag = std::atan(w * q / (h - w * w)) / PI;
    return above ? lag + 1 : lag;
}
}  // namespace

// ---- Presets and the window -------------------------------------------------

void Sweep_Preset_Texts(Shared_State& S, bool from_title) {
    // The title's case sets the values and their texts together, the drive also in radians (15
    // degrees is 0.2618). The limits below then check these same values.
    if (from_title) {
        S.Drive_Freq = 0.6;
        S.Freq_Text = " " + num::Format(0.6, "0.0");
        S.Ampl_Deg = 15;
        S.Ampl_Text = " " + num::Format(15, "0.0");
        S.Drive_Ampl = 15 * PI / 180;
        S.Debalance_Freq = 1;
        S.Debalance_Text = " " + num::Format(1, "0.0");
        S.Angle0 = S.Velocity0 = 0;
        S.Angle0_Text = " " + num::Format(0, "0.0");
        S.Velocity0_Text = " " + num::Format(0, "0.0");
    }
    // Larger drives throw the rotor over into other wells; an unset drive
    // would record nothing.
    if (S.Ampl_Deg > SWEEP_MAX_AMPL_DEG) S.Ampl_Text = " " + num::Format(SWEEP_MAX_AMPL_DEG, "#0.0###");
    if (S.Ampl_Deg == 0) S.Ampl_Text = " " + num::Format(SWEEP_UNSET_AMPL_DEG, "#0.0###");
    // Below -0.8 the well nearly splits in two and the theory no longer holds.
    if (S.Debalance_Freq < SWEEP_MIN_DEBALANCE) S.Debalance_Text = " " + num::Format(SWEEP_MIN_DEBALANCE, "0.0#");
    // Friction is switched on in the state itself, not through a text.
    S.Friction_On = TRUE_FLAG;
    // Inv_Q below 1/15 means Q above 15. An Inv_Q of 0 also passes this test, so it gets Q 15 as
    // well.
    if (S.Inv_Q < 1 / SWEEP_MAX_Q) S.Q_Text = " " + num::Format(SWEEP_MAX_Q, "0.0");
}

void Sweep_Window_About_Well(Shared_State& S) {
    // Example: G = 1 gives a half width of 0.5, so a well frequency of 1.414 gives the window
    // 0.914 .. 1.914. Both ends are narrowed to Single.
    const double half = 0.4 + 0.1 * S.Gravity_Ratio;
    S.Sweep_Left = static_cast<Single>(S.Single_Well_Freq - half);
    S.Sweep_Right = static_cast<Single>(S.Single_Well_Freq + half);
}

double Spirel_Expected_Ampl(const Shared_State& S) {
    const double a = S.Drive_Ampl, q = S.Inv_Q, s = S.Single_Well_Freq_Sq, g = S.Gravity_Ratio;
    const double d = s - q * q / 4;
    // Where the friction leaves no peak, the static deflection stands for it.
    double w = d > 0 && q > 0 ? 1.2 * a / q / std::sqrt(d) : 1.2 * a / s;
    w *= 1 + 0.1 * g;
    // A NaN or infinite estimate also lands on the cap of 4 rad.
    if (!std::isfinite(w) || w > 4) w = 4;
    // What reaches here unset is zero or negative, for instance an unset drive. It becomes one
    // degree in radians so that the scales divide by a positive value.
    if (!(w > 0)) w = PI / 180;
    return w;
}

// ---- Theory and backbone ----------------------------------------------------

double Backbone_Square(double s, double g, double a) { return s - g * a * a / 8; }

std::optional<Theory_Value> Spirel_Branch(const Shared_State& S, double a, bool upper) {
    // A zero, negative or NaN amplitude has no branch point.
    if (!(a > 0)) return std::nullopt;
    const double s = S.Single_Well_Freq_Sq, q = S.Inv_Q;
    const double h = Backbone_Square(s, S.Gravity_Ratio, a);
    const double t = s - q * q / 2;
    // r = t +- sqrt(d) solves (s - w^2)^2 + q^2 w^2 = (A / a)^2 for w^2. A negative d means the
    // linear response never reaches amplitude a.
    const double d = t * t - s * s + (S.Drive_Ampl / a) * (S.Drive_Ampl / a);
    if (!(h >= 0) || !(d >= 0)) return std::nullopt;
    const double r = upper ? t + std::sqrt(d) : t - std::sqrt(d);
    if (!(r > 0)) return std::nullopt;
    // The linear frequency is shifted by the backbone's change at this amplitude, and the lag is
    // taken against the backbone square h. Example: s = 2, q = 0.1, A = 0.2618, a = 1, G = 1 gives
    // an upper r = 2.2154 and h = 1.875. With w0 = 1.4142 that makes w = 1.4884 - 0.0449 = 1.4435.
    const double w = std::sqrt(r) + (std::sqrt(h) - S.Single_Well_Freq);
    return Theory_Value{w, lag_against(w, q, h, w * w > h, w * w == h)};
}

std::vector<analysis::Theory_Point> Spirel_Theory(const Shared_State& S, double px_per_rad) {
    std::vector<analysis::Theory_Point> out;
    // A well at or below G = -0.9, a NaN G, or a scale that is not positive gives no curve.
    if (!(S.Gravity_Ratio > THEORY_MIN_GRAVITY) || !(px_per_rad > 0)) return out;
    const double s = S.Single_Well_Freq_Sq, w0 = S.Single_Well_Freq, q = S.Inv_Q, A = S.Drive_Ampl;
    const auto row_of = [&](double a) {
        // Rows are rounded amplitudes in pixels, clamped to 0 .. MAX_THEORY_ROWS so that a huge
        // scale cannot run the loops away.
        return static_cast<int>(std::clamp<double>(num::nint(a * px_per_rad), 0, MAX_THEORY_ROWS));
    };
    const int js = row_of(A / s);
    // The peak's row; friction that leaves no peak leaves the lower branch
    // nothing above the static deflection.
    const double peak = s - q * q / 4;
    // The peak row is taken one past the rounded peak amplitude. With no peak it equals the static
    // row, so the lower branch covers that row at most.
    const int ip = peak > 0 && q > 0
                       ? std::min(row_of(static_cast<Single>(A / q / std::sqrt(peak))) + 1, MAX_THEORY_ROWS)
                       : js;

    // The start dot at the static deflection.
    {
        const double a = js / px_per_rad;
        const double h = Backbone_Square(s, S.Gravity_Ratio, a);
        if (h >= 0) {
            double w = std::sqrt(h) - w0;
            // At row 0 the amplitude is 0 and A / a would divide by zero, so the dot keeps only
            // the backbone shift there.
            if (js >= 1) {
                const double t = s - q * q / 2, d = t * t - s * s + (A / a) * (A / a);
                if (d >= 0 && t - std::sqrt(d) >= 0) w += std::sqrt(t - std::sqrt(d));
            }
            // Unlike Spirel_Branch, this dot chooses above or below by comparing w with w0, not w
            // * w with h.
            out.push_back({w, js, lag_against(w, q, h, w > w0, w == w0)});
        }
    }
    // The lower branch runs upward from the static row (at least row 1) to the peak row. The upper
    // branch then runs back down from the peak row to row 1. The peak row can appear on both,
    // which joins them into one fold.
    for (int row = std::max(js, 1); row <= ip; ++row)
        if (auto v = Spirel_Branch(S, row / px_per_rad, false)) out.push_back({v->Freq, row, v->Lag});
    for (int row = ip; row >= 1; --row)
        if (auto v = Spirel_Branch(S, row / px_per_rad, true)) out.push_back({v->Freq, row, v->Lag});
    return out;
}

std::vector<analysis::Theory_Point> Spirel_Backbone(const Shared_State& S, int H, double px_per_rad) {
    std::vector<analysis::Theory_Point> out;
    if (!(S.Gravity_Ratio > THEORY_MIN_GRAVITY) || !(px_per_rad > 0)) return out;
    out.push_back({S.Single_Well_Freq, 0, 0});
    // With G > 0 the square falls as the amplitude grows and turns negative past a^2 = 8 s / G (4
    // rad for s = 2, G = 1). Those rows are skipped, not ended.
    for (int i = 1; i <= H; ++i) {
        const double h = Backbone_Square(S.Single_Well_Freq_Sq, S.Gravity_Ratio, i / px_per_rad);
        if (h >= 0) out.push_back({std::sqrt(h), i, 0});
    }
    return out;
}

// ---- Rules ----------------------------------------------------------------

analysis::Sweep_Texts Spirel_Sweep_Rules::Texts() const {
    analysis::Sweep_Texts t;
    t.Caption = "Scanning across non-linear resonance";
    t.Subresonance = false;
    t.Quality_Caption = " Quality Q:";
    return t;
}

analysis::Sweep_Recording Spirel_Sweep_Rules::Recording() const {
    analysis::Sweep_Recording r;
    // The steady steps leave the stored velocity as it is.
    r.Steady_Velocity_Follows = false;
    return r;
}

analysis::Sweep_Scales Spirel_Sweep_Rules::Prepare_Scales(analysis::Sweep_Engine& e) const {
    Shared_State& S = e.S;
    const double w = e.Expected_Ampl;
    const auto axis_of = [](LongLong label_deg) { return analysis::Ampl_Axis_Of_Label(static_cast<double>(label_deg)); };
    analysis::Sweep_Scales sc;
    // The axis is rounded to the nearest ten degrees: w = 2.445 rad is 140.1 degrees, which gives
    // 140.
    sc.Ampl_Axis_Deg = std::max(10 * num::nint(w * 18 / PI), analysis::MIN_AMPL_AXIS_DEG);
    sc.Phase_Angle_Scale = e.Half_W / w;
    sc.Phase_Vel_Scale = e.Half_H / w;
    analysis::Sweep_Velocity_Labels(sc, w);
    S.Angle_Label_Deg = num::nint64(deg(w));
    if (S.Auto_Scale_On == TRUE_FLAG) {
        // Auto_Scale overwrites Angle_Label_Deg, so the expected amplitude's label is kept across
        // the call.
        const LongLong kept = S.Angle_Label_Deg;
        e.M.Auto_Scale(20);
        S.Angle_Label_Deg = kept;
        const double max_angle = std::fabs(S.Auto_Max_Angle);
        if (max_angle > w) {
            sc.Phase_Angle_Scale = e.Half_W / max_angle;
            // The label becomes the geometric mean of the pre-run's largest angle and the expected
            // one. Example: 171.9 and 140 degrees give 155.
            S.Angle_Label_Deg = num::nint64(std::sqrt(deg(max_angle) * static_cast<double>(S.Angle_Label_Deg)));
            sc.Ampl_Axis_Deg = axis_of(S.Angle_Label_Deg);
            // The floor of 1e-3 keeps a rotor at rest from dividing by zero. The labels multiply
            // by the drive frequency to give natural units.
            const double vmax = std::max(std::fabs(static_cast<double>(S.Auto_Max_Velocity)), 1e-3);
            sc.Phase_Vel_Scale = e.Half_H / vmax;
            analysis::Sweep_Velocity_Labels(sc, vmax * S.Drive_Freq);
        }
    } else {
        // Without auto scale the custom largest angle also stands as the pre-run's, for the code
        // that reads Auto_Max_Angle later.
        S.Auto_Max_Angle = S.Custom_Max_Angle;
        sc.Phase_Angle_Scale = e.Half_W / S.Custom_Max_Angle;
        sc.Phase_Vel_Scale = e.Half_H / S.Custom_Max_Velocity;
        S.Angle_Label_Deg = num::nint64(deg(S.Custom_Max_Angle));
        sc.Ampl_Axis_Deg = axis_of(S.Angle_Label_Deg);
        analysis::Sweep_Velocity_Labels(sc, S.Custom_Max_Velocity * S.Drive_Freq);
    }
    // The end labels show the angle at the half width under whichever scale was chosen above.
    analysis::Sweep_Angle_Labels(sc, S.Angle_Label_Deg, deg(e.Half_W / std::fabs(sc.Phase_Angle_Scale)));
    return sc;
}

// ---- The window -------------------------------------------------------------

void Spirel_Sweep::Arrange() {
    // Three rows of "Parameters:": Q, the drive amplitude and the debalance.
    QWidget* params = Label14->parentWidget();
    plat::Place(Label12, 60, 280, 1260, 260);
    plat::Place(Label_Quality, 1320, 280, 760, 260);
    plat::Place(Label14, 60, 620, 1260, 260);
    plat::Place(Label_Amplitude, 1320, 620, 760, 260);
    // The third row is created here, under the same parent as the two rows moved above it.
    Label_Debalance = new plat::Label(params, " Debalance:", 60, 960, 1260, 260);
    Label_Nonlinear = new plat::Label(params, "", 1320, 960, 760, 260);

    // The pop-up menu also clears the recorded curves and switches the
    // theory, after "Erase phase curve"; its theory item shows the check
    // mark of the "&Options" menu's.
    QAction* clear = plat::Add_Item(Mnu_Context, "Clear res. curves", [this] { Clear_Click(); });
    Mnu_Context_Curve = plat::Add_Item(Mnu_Context, "Theor. curves", [this] { Theory_Click(); });
    // The pop-up item starts with the Options item's check mark and follows it on every toggle.
    plat::Set_Checked(Mnu_Context_Curve, Mnu_Curve->isChecked());
    QObject::connect(Mnu_Curve, &QAction::toggled, Mnu_Context_Curve,
                     [item = Mnu_Context_Curve](bool on) { plat::Set_Checked(item, on); });
    const QList<QAction*> items = Mnu_Context->actions();
    // Inserting before the third action places both items right after the first two. When there is
    // no third action, insertAction with a null before appends them.
    QAction* after_erase = items.size() > 2 ? items[2] : nullptr;
    for (QAction* a : {clear, Mnu_Context_Curve}) {
        Mnu_Context->removeAction(a);
        Mnu_Context->insertAction(after_erase, a);
    }
}

void Spirel_Sweep::Activation_Preset() {
    // The limits judge the values the texts give now; the model then takes
    // the texts as the limits left them.
    S.Friction_On = TRUE_FLAG;
    M.Apply_Settings();
    // The title's case applies only when the window was opened from the form coded "Tl".
    Sweep_Preset_Texts(S, S.Form_Code == "Tl");
    M.Apply_Settings();
    // The window is placed after the second apply, so it uses the well frequency of the limited
    // settings.
    Sweep_Window_About_Well(S);
}

void Spirel_Sweep::Activate_Steps() {
    Sweep_Window::Activate_Steps();
    const double k = S.Debalance_Freq;
    // A blank stands in front of a K that is not negative, so 1 reads " 1.0" and -0.5 reads
    // "-0.5".
    Label_Nonlinear->Set_Text((k >= 0 ? " " : "") + num::Format(k, "0.0##"));
}

void Spirel_Sweep::Draw_Backbone() {
    const auto pts = Spirel_Backbone(S, engine_->H, engine_->Px_Per_Rad);
    Pic_Ampl->Draw_Width = 1;
    for (size_t i = 0; i < pts.size(); ++i) {
        // The first point is a dot at the well frequency on row 0, and each later point is joined
        // to the one before. An empty list draws nothing.
        if (i == 0)
            Pic_Ampl->PSet(pts[i].Freq, pts[i].Row, S.Init_Mark_Color);
        else
            Pic_Ampl->Line(pts[i - 1].Freq, pts[i - 1].Row, pts[i].Freq, pts[i].Row, S.Init_Mark_Color);
    }
}

}  // namespace spirel
