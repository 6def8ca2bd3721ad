#include "parametric_sweep.hpp"

#include <cmath>

#include "dialogs.hpp"
#include "live_view.hpp"
#include "numbers.hpp"

namespace views {

namespace {
constexpr double PI = 3.14159265358979323846;
}  // namespace

// ---- Scales --------------------------------------------------------------------

double Sweep_Expected_Range(double inv_q, double drive_ampl) {
    // The signed amplitude: an axis starting up (a modulation starting
    // short) is below 0.2 whatever its size.
    return inv_q > 0.1 && drive_ampl < 0.2 ? 2.0 : 3.0;
}

void Sweep_Turn_Over(const Shared_State& S, LongLong label_deg, double end_deg, analysis::Sweep_Scales& sc) {
    const bool inverted = S.Inverted_Dial == TRUE_FLAG;
    if (inverted) {
        sc.Phase_Angle_Scale = -sc.Phase_Angle_Scale;
        sc.Phase_Vel_Scale = -sc.Phase_Vel_Scale;
    }
    sc.Label_Zero = inverted ? "180" : "0";
    analysis::Sweep_Angle_Labels(sc, label_deg, end_deg, inverted ? 180 : 0);
}

analysis::Sweep_Scales Sweep_Scales_For_Axis(Shared_State& S, int axis_deg, int half_w, int half_h) {
    analysis::Sweep_Scales sc;
    const double r = PI / 180 * axis_deg;
    const double middle = (static_cast<double>(S.Sweep_Left) + static_cast<double>(S.Sweep_Right)) / 2;
    sc.Ampl_Axis_Deg = axis_deg;
    sc.Phase_Angle_Scale = half_w / r;
    sc.Phase_Vel_Scale = half_h / r * middle;
    S.Angle_Label_Deg = num::nint64(180 * r / PI);
    analysis::Sweep_Velocity_Labels(sc, r);
    Sweep_Turn_Over(S, S.Angle_Label_Deg, axis_deg, sc);
    return sc;
}

// ---- Rules ---------------------------------------------------------------------

analysis::Sweep_Scales Parametric_Sweep_Rules::Prepare_Scales(analysis::Sweep_Engine& e) const {
    analysis::Sweep_Scales sc = Sweep_Rules::Prepare_Scales(e);
    Sweep_Turn_Over(e.S, e.S.Angle_Label_Deg, 180 / PI * e.Half_W / std::fabs(sc.Phase_Angle_Scale), sc);
    return sc;
}

std::vector<analysis::Theory_Point> Parametric_Sweep_Rules::Backbone_Polyline(int H, double px_per_rad,
                                                                         const std::vector<Single>& /*table*/,
                                                                         bool /*subresonance*/) const {
    // Twice the free pendulum's frequency at each amplitude.
    return analysis::Analytic_Backbone(H, px_per_rad, 2.0);
}

void Parametric_Sweep_Rules::Activation_Limits(Shared_State& S) const {
    // Without a pivot motion there is nothing to scan: 10 per cent, on the
    // side the axis starts from.
    if (S.Drive_Ampl == 0) {
        S.Drive_Ampl = S.Axis_Up == TRUE_FLAG ? -PARAMETRIC_LIFTED_AMPL : PARAMETRIC_LIFTED_AMPL;
        S.Ampl_Text = " " + num::Format(10, "#0.0###");
    }
}

std::string Parametric_Sweep_Rules::Amplitude_Label(const Shared_State& S) const {
    return " " + num::Format(100 * S.Drive_Ampl, "0") + "%";
}

analysis::Sweep_Recording Parametric_Sweep_Rules::Recording() const {
    analysis::Sweep_Recording r;
    // The parametric swing is steady when it repeats after two drive
    // periods, one period of the swing.
    r.Steady_Periods_Back = 2;
    r.Steady_Tolerance = 0.01;
    r.Ampl_Floor_Deg = 0.1f;
    r.Floor_Nudge_Angle = 0.01;
    r.Jump_Labels_By_Change = true;
    r.Turning_Dots = false;
    r.Down_Both_Sides = false;
    r.Records_Lag = false;
    r.Steady_Velocity_Follows = false;
    r.Swing_From_Bottom = true;
    r.Uniform_Ampl_Pattern = "##0.0";
    return r;
}

// ---- Window --------------------------------------------------------------------

void Parametric_Sweep::Arrange() {
    // No lag picture: the amplitude picture takes its height, and the jumps,
    // the current values and the amplitude scale stand below the axes.
    for (QWidget* w : std::initializer_list<QWidget*>{Pic_Lag, Label_Lag_Zero, Label_Lag_Half, Label_Lag_Pi, Label_Up,
                                                      Label_Down, Label1})
        w->hide();
    Pic_ScaleAmpl->Set_Twips_Geometry(120, 360, 480, 3900);
    Pic_Ampl->Set_Twips_Geometry(600, 360, 6600, 3900);
    Pic_Freq->Set_Twips_Geometry(600, 4320, 6600, 300);
    Pic_ScaleFreq->Set_Twips_Geometry(600, 4620, 6600, 300);

    auto* jumps = new plat::Frame(Frame_Curves, "Abrupt changes of the amplitude:", 120, 5040, 3720, 1020);
    new plat::Label(jumps, " --> Up --> Down", 120, 300, 1740, 260);
    new plat::Label(jumps, " <-- Down <-- Up ", 1920, 300, 1740, 260);
    Label_UpR = new plat::Label(jumps, "", 240, 620, 780, 260);
    Label_DownR = new plat::Label(jumps, "", 1020, 620, 780, 260);
    Label_DownL = new plat::Label(jumps, "", 2040, 620, 780, 260);
    Label_UpL = new plat::Label(jumps, "", 2820, 620, 780, 260);

    new plat::Label(Frame_Curves, "Current amplitude:", 3960, 5100, 1900, 260);
    new plat::Label(Frame_Curves, "Current frequency:", 3960, 5420, 1900, 260);
    new plat::Label(Frame_Curves, "Current period:", 3960, 5740, 1900, 260);
    plat::Place(Label_Ampl, 5880, 5100, 1300, 260);
    plat::Place(Label_Freq, 5880, 5420, 1300, 260);
    plat::Place(Label_Period, 5880, 5740, 1300, 260);

    new plat::Label(Frame_Curves, "Amplitude Scale:", 120, 6180, 1900, 260);
    Spin_Scale_Button = new plat::Spin_Button(Frame_Curves, 2040, 6120, 240, 420);
    Spin_Scale_Button->On_Up = [this] { Spin_Scale(+1); };
    Spin_Scale_Button->On_Down = [this] { Spin_Scale(-1); };

    // The caption of the amplitude takes two lines.
    plat::Place(Label14, 120, 660, 1080, 520);
    plat::Place(Label_Amplitude, 1200, 780, 840, 260);
    plat::Place(Label12, 120, 360, 1080, 260);
    plat::Place(Label_Quality, 1200, 360, 840, 260);
    // The context menu has "Exit" and no "Close".
    Mnu_Context_Close->setVisible(false);
}

void Parametric_Sweep::Load() {
    Sweep_Window::Load();
    // The loop runs from the event loop; a program that slowed its steps
    // sets their pace after the load.
    Loop_From_Events = true;
    Prepare();
    Set_Scales();
    Reset_Measure();
}

void Parametric_Sweep::Activation_Preset() {
    // New settings: the jumps measured before belong to the old ones.
    if (S.Form_Code == "St")
        for (plat::Label* l : {Label_UpR, Label_DownR, Label_UpL, Label_DownL}) l->Set_Text("");
}

void Parametric_Sweep::Activation_Prepare() {
    // The model runs at the window's frequency with the friction and
    // gravity the settings name; the motion goes on from where it stands.
    engine_->Set_Freq(S.Drive_Freq);
    if (S.Gravity_On == FALSE_FLAG) {
        // Without gravity the model has no frequency to scan: it shows 1.
        Label_Freq->Set_Text(num::Format(S.Drive_Freq, "0.0##"));
        Label_Period->Set_Text(num::Format(1 / S.Drive_Freq, "0.0##"));
    }
    Reset_Measure();
}

void Parametric_Sweep::Set_Scales() {
    Sweep_Window::Set_Scales();
    // The curves survive every change of scale.
    if (S.Curves_Drawn == TRUE_FLAG) Redraw_Curves();
}

void Parametric_Sweep::Redraw_Curves() {
    const analysis::Sweep_Engine& e = Engine();
    const auto draw = [&](const std::vector<Single>& a, Color c) {
        Pic_Ampl->Draw_Width = 2;
        for (const analysis::Curve_Segment& s :
             analysis::Redraw_Segments(a, a, S.Sweep_Left, e.Pixel_Step, e.Px_Per_Deg, 5))
            Pic_Ampl->Line(s.X1, s.Y1, s.X2, s.Y2, c);
        Pic_Ampl->Draw_Width = 1;
    };
    draw(S.Ampl_Up, S.Bob_Color);
    draw(S.Ampl_Down[1], S.Bob_Color2);
}

void Parametric_Sweep::Mode_Click(bool steady) { engine_->Steady_Mode = steady; }

bool Parametric_Sweep::Sweep_Allowed() {
    if (S.Gravity_On != FALSE_FLAG) return true;
    plat::Msg_Box("Without gravity the pendulum has no natural frequency, "
                  "so there is no resonance to scan. "
                  "Switch gravity on in the settings to scan the frequency.",
                  "Scanning across parametric resonance", model::Msg_Icon::Information);
    return false;
}

void Parametric_Sweep::Show_Label(analysis::Sweep_Label which, const std::string& text) {
    using L = analysis::Sweep_Label;
    switch (which) {
        // The four jump labels keep their values until new settings.
        case L::Up:
        case L::Down: return;
        case L::Up_Right: Label_UpR->Set_Text(text); return;
        case L::Down_Right: Label_DownR->Set_Text(text); return;
        case L::Up_Left: Label_UpL->Set_Text(text); return;
        case L::Down_Left: Label_DownL->Set_Text(text); return;
        default: Sweep_Window::Show_Label(which, text);
    }
}

void Parametric_Sweep::Spin_Scale(int direction) {
    analysis::Sweep_Engine& e = *engine_;
    const int axis = e.Scales.Ampl_Axis_Deg + (direction > 0 ? 10 : -10);
    // Never a scale of nothing, nor beyond a half turn.
    if (direction > 0 ? axis > SWEEP_SCALE_MAX_DEG : axis < SWEEP_SCALE_MIN_DEG) return;
    e.Scales = Sweep_Scales_For_Axis(S, axis, e.Half_W, e.Half_H);
    Show_Scale_Labels();
    Set_Scales();
}

void Parametric_Sweep::Show_Scale_Labels() {
    const analysis::Sweep_Scales& sc = engine_->Scales;
    Label_VelMax->Set_Text(sc.Label_VelMax);
    Label_VelMin->Set_Text(sc.Label_VelMin);
    Label_AngMax->Set_Text(sc.Label_AngMax);
    Label_AngMin->Set_Text(sc.Label_AngMin);
    Label_Zero->Set_Text(sc.Label_Zero);
}

}  // namespace views
