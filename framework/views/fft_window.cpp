/*
 * Samples the pendulum's angular velocity, or its angle, over a number of drive periods, draws it,
 * then draws its FFT spectrum as bars or a line, with optional harmonic overlays and an inverse
 * transform drawn back over the time graph. Load fills the layout L from Initial_Layout and builds
 * the controls; Activate starts a run through Compute unless the last finished run began from the
 * same saved velocity. Run_Once samples step by step and pumps events between samples, so clicks
 * arrive mid-run; they reach it only through guard_ and restart_pending_, and Compute's loop
 * starts the next run. Spin buttons change L and call Spectrum_Changed; resizes are applied later
 * in Apply_Resize.
 */
#include "fft_window.hpp"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "help.hpp"

namespace views {
namespace {
// Background of the window, and the harmonics overlay colour on a dark graph background.
constexpr Color SILVER = 0xC0C0C0;
// Sizes below are written in pixels and multiplied by T to give the twips the controls take.
constexpr int T = plat::TWIPS_PER_PIXEL;
// Twips between the window's and the frame's width, and between the frame's
// and the pictures'.
constexpr int FRAME_MARGIN = 415;
constexpr int PICTURE_MARGIN = 325;
// Pixel offsets of both pictures inside the frame.
constexpr int PIC_LEFT = 10, PIC_TOP = 20;
}  // namespace

std::unique_ptr<FFT_Window> Program::Make_FFT(model::Model_Module& model, const Targets& targets) const {
    return std::make_unique<FFT_Window>(model, *this, targets);
}

// With these rules the periods go down to 8, the range starts at 4, the time graph is always drawn
// in Curve_Color2 and the spectrum in Curve_Color, and a resize never leaves the window narrower
// than Min_Width + 1.
FFT_Rules Moving_Pivot_FFT_Rules() {
    FFT_Rules r;
    r.Min_Periods = 8;
    r.Initial_Range = 4;
    r.Periods_Head = " Sample = ";
    r.Scale_Head = " Spectrum Scale Factor = ";
    r.Harmonics_Caption = "Show harmonics";
    r.One_Colour_Each = true;
    r.Width_Floor = FFT_Window::Min_Width + 1;
    return r;
}

FFT_Window::FFT_Window(model::Model_Module& model, const Program& program, const Targets& targets)
    : M(model), S(model.S), program_(program), targets_(targets) {}

// A run still looping sees the stop request at its next sample check.
FFT_Window::~FFT_Window() { guard_.Request_Stop(); }

// 2048 samples over 32 periods; the rules' substeps win when positive, otherwise the model
// configuration's, and the pictures are FFT_Width pixels wide.
analysis::FFT_Layout FFT_Window::Initial_Layout() const {
    analysis::FFT_Layout l;
    l.FFT_Samples = 2048;
    l.FFT_Periods = 32;
    l.FFT_Substeps = rules_.Substeps > 0 ? rules_.Substeps : M.Cfg.FFT_Substeps;
    l.FFT_Range = rules_.Initial_Range;
    l.FFT_Width = M.Cfg.FFT_Width;
    return l;
}

// ------------------------------------------------------------------ Layout

void FFT_Window::Build() {
    Set_Caption("Spectrum of the angular velocity");
    // F1 opened the program's help file, which is not shipped.
    Set_Help([] { plat::Help_Not_Available(); });
    // The pictures are 2 * half_height_ + 1 pixels high, so a half height of 100 gives 201 pixels
    // with the zero line in the middle.
    const int pic_h = 2 * half_height_ + 1;
    const int pic_w = L.FFT_Width * T;
    const int frame_w = pic_w + PICTURE_MARGIN;
    // The window is the frame plus its margin, but never narrower than Min_Width + 1 twips.
    const int width = std::max(frame_w + FRAME_MARGIN, Min_Width + 1);
    Set_Geometry_Twips(0, 0, width, Held_Height);
    // It lays its graphs out again at any width down to its floor.
    Set_Smallest_Size(Min_Width + 1, Held_Height);
    Set_Back_Color(SILVER);
    QWidget* c = Client();

    // The spectrum picture sits 18 pixels below the velocity picture; the frame ends 20 pixels
    // below the spectrum.
    const int spec_top = PIC_TOP + pic_h + 18;
    Frame1 = new plat::Frame(c, "Angular velocity vs time and velocity spectrum", 7 * T, 4 * T, width - FRAME_MARGIN,
                             (spec_top + pic_h + 20) * T);
    QWidget* fc = plat::Container_Of(Frame1);
    PicVelocity = new plat::Picture(fc);
    PicVelocity->Set_Twips_Geometry(PIC_LEFT * T, PIC_TOP * T, pic_w, pic_h * T);
    PicSpectrum = new plat::Picture(fc);
    PicSpectrum->Set_Twips_Geometry(PIC_LEFT * T, spec_top * T, pic_w, pic_h * T);
    PicVelocity->Auto_Redraw = PicSpectrum->Auto_Redraw = true;
    // Label x positions are the frame width in twips less a fixed twips offset, so resizeEvent
    // moves them with the same offsets.
    Label_Time = new plat::Label(Frame1, "time", width - FRAME_MARGIN - 710, (PIC_TOP + pic_h + 1) * T, 700, 16 * T);
    Label_Frequency_Axis = new plat::Label(Frame1, "frequency", width - FRAME_MARGIN - 1190,
                                           (spec_top + pic_h + 1) * T, 1180, 16 * T);

    const int row1 = (spec_top + pic_h + 30) * T;
    CmdVelocity = new plat::Command_Button(c, "Plot Velocity", 7 * T, row1, 120 * T, 28 * T);
    CmdCalculate = new plat::Command_Button(c, "Plot Spectrum", 132 * T, row1, 120 * T, 28 * T);
    CmdInverse = new plat::Command_Button(c, "Inverse FFT", 257 * T, row1, 120 * T, 28 * T);
    CmdExit = new plat::Command_Button(c, "Close", 430 * T, row1, 110 * T, 28 * T);
    const int row2 = row1 + 32 * T;
    CheckAngle = new plat::Check_Box(c, "Angle / Velocity", 7 * T, row2, 130 * T, 24 * T);
    CheckHarmonics = new plat::Check_Box(c, rules_.Harmonics_Caption, 142 * T, row2, 130 * T, 24 * T);
    Check = new plat::Check_Box(c, " Bars / Line", 277 * T, row2, 120 * T, 24 * T);
    const int row3 = row2 + 28 * T;
    LabelPeriods = new plat::Label(c, "", 4 * T, row3 + 6 * T, 168 * T, 18 * T);
    SpinButtonPeriods = new plat::Spin_Button(c, 172 * T, row3, 16 * T, 28 * T);
    LabelFrequency = new plat::Label(c, "", 194 * T, row3 + 6 * T, 150 * T, 18 * T);
    SpinFrequency = new plat::Spin_Button(c, 344 * T, row3, 16 * T, 28 * T);
    LabelScale = new plat::Label(c, "", 366 * T, row3 + 6 * T, 175 * T, 18 * T);
    SpinButtonScale = new plat::Spin_Button(c, 541 * T, row3, 16 * T, 28 * T);
    for (plat::Label* l : {LabelPeriods, LabelFrequency, LabelScale}) l->setFont(plat::Make_Font("Arial", 8));

    CmdVelocity->On_Click = [this] { Velocity_Click(); };
    CmdCalculate->On_Click = [this] { Calculate_Click(); };
    CmdInverse->On_Click = [this] { Inverse_Click(); };
    CmdExit->On_Click = [this] { Exit_Click(); };
    // Esc presses Close, which hides the window rather than unloading it.
    plat::Click_On_Esc(CmdExit);
    CheckAngle->On_Click = [this](bool on) { Angle_Click(on); };
    CheckHarmonics->On_Click = [this](bool on) { Harmonics_Click(on); };
    Check->On_Click = [this](bool on) { Bars_Click(on); };
    SpinButtonPeriods->On_Up = [this] { Periods_Up(); };
    SpinButtonPeriods->On_Down = [this] { Periods_Down(); };
    SpinFrequency->On_Up = [this] { Frequency_Up(); };
    SpinFrequency->On_Down = [this] { Frequency_Down(); };
    SpinButtonScale->On_Up = [this] { Scale_Up(); };
    SpinButtonScale->On_Down = [this] { Scale_Down(); };
}

void FFT_Window::Load() {
    // L must be filled before the arrays (sized by FFT_Samples) and before Build (which sizes the
    // pictures from FFT_Width).
    L = Initial_Layout();
    analysis::FFT_Set_Sampling(L);
    // The transform's arrays exist from the start: a spectrum or an inverse
    // asked for before the first run finds zeros, never missing data.
    const auto n = static_cast<size_t>(std::max(L.FFT_Samples, 1));
    real_in_.assign(n, 0);
    imag_in_.assign(n, 0);
    real_out_.assign(n, 0);
    imag_out_.assign(n, 0);
    Build();
    // Recorded so a first resize event at the built width does not lay the window out again.
    laid_out_width_ = QWidget::width();
    LabelPeriods->Set_Text(Periods_Caption());
    LabelFrequency->Set_Text(" Frequency range 0 -- " + std::to_string(L.FFT_Range));
    bars_on_ = true;
    // Set quietly so that Bars_Click and Angle_Click do not run; Angle_Click would start a run
    // before the window is shown.
    Set_Check_Quiet(Check, true);
    Set_Check_Quiet(CheckAngle, false);
    // The angle mode stays off until a finished run shows no wrapped angle.
    CheckAngle->setEnabled(false);
    angle_mode_ = false;
    // Velocity picture runs from +half_height_ at the top to -half_height_ at the bottom; the
    // spectrum from 0 at the bottom to 2 * half_height_ + 1 at the top.
    PicVelocity->Scale(0, half_height_, L.FFT_Width, -half_height_);
    PicSpectrum->Scale(0, 2 * half_height_ + 1, L.FFT_Width, 0);
    scale_factor_ = 1;
    LabelScale->Set_Text(" Spectrum Scale Factor = 1");
    // Plot Spectrum and Inverse FFT stay disabled until a run has finished.
    CmdCalculate->setEnabled(false);
    CmdInverse->setEnabled(false);
    M.Set_Colors();
    Set_Colors();
    Center_On_Screen();
}

std::string FFT_Window::Periods_Caption() const {
    return rules_.Periods_Head + std::to_string(L.FFT_Periods) + " periods";
}

void FFT_Window::Set_Colors() {
    PicVelocity->Set_Back_Color(S.Graph_Back_Color);
    PicSpectrum->Set_Back_Color(S.Graph_Back_Color);
}

void FFT_Window::Set_Check_Quiet(plat::Check_Box* box, bool on) {
    const QSignalBlocker block(box);
    box->Set_Checked(on);
}

void FFT_Window::Activate() {
    M.Set_Colors();
    Set_Colors();
    Set_Sampling();
    // The angle is sampled in the Phase view's frame: scaled in it too.
    M.Auto_Scale_In(model::Frame_Use::Phase, static_cast<Integer>(L.FFT_Periods));
    harmonics_on_ = CheckHarmonics->Checked();
    // A run still on the stack (stopped when the window was left) never
    // counts as the last run: a fresh one follows once it has ended.
    // The first activation always samples: no run stands for it yet.
    const bool same_start = motion_.FFT_Start_Value == S.Saved_Velocity && runs_finished_ > 0;
    if (same_start && !guard_.Running() && !rules_.Compute_Every_Activation) return;
    // A new start value or an interrupted run resets the window to velocity without harmonics;
    // with Compute_Every_Activation and an unchanged start, the chosen modes are kept.
    if (!same_start || guard_.Running()) {
        Set_Check_Quiet(CheckAngle, false);
        Set_Check_Quiet(CheckHarmonics, false);
        angle_mode_ = false;
        harmonics_on_ = false;
    }
    Compute();
}

void FFT_Window::Deactivate() {
    // Leaving the window stops a run: another window may move the motion.
    if (guard_.Running()) Stop_Run(false);
}

bool FFT_Window::Query_Unload(plat::Unload_Reason reason) {
    // The close box only hides the window through Exit_Click and refuses the unload; other reasons
    // let it unload.
    if (reason == plat::Unload_Reason::Close_Box) {
        Exit_Click();
        return false;
    }
    return true;
}

void FFT_Window::Exit_Click() {
    Stop_Run(false);
    // Cleared so the loop in Compute does not start another run after this stop; hiding also ends
    // it through isVisible.
    restart_pending_ = false;
    Hide();
    Go_To(targets_.Phase);
}

// Only asks for a stop; the run ends at its next sample check. A restart asked for earlier is kept
// even when a later call passes false.
void FFT_Window::Stop_Run(bool restart) {
    if (!guard_.Running()) return;
    guard_.Request_Stop();
    restart_pending_ = restart_pending_ || restart;
}

// ----------------------------------------------------------------- Drawing

void FFT_Window::Set_Sampling() {
    // Recomputes L's spacing for the current counts and width, then clears both graphs and draws
    // the axes and one grid line between each pair of periods, so 32 periods give 31 lines, plus
    // dotted lines at half height above and below zero.
    analysis::FFT_Set_Sampling(L);
    PicVelocity->Cls();
    PicSpectrum->Cls();
    const int h = half_height_;
    PicVelocity->Line(0, 0, L.FFT_Width, 0, S.Axis_Color);
    for (int i = 1; i < L.FFT_Periods; ++i) {
        const double x = i * L.FFT_Px_Per_Period;
        PicVelocity->Line(x, h, x, -h, S.Grid_Color);
    }
    PicVelocity->Style = plat::Draw_Style::Dot;
    PicVelocity->Line(0, h / 2.0, L.FFT_Width, h / 2.0, S.Axis_Color);
    PicVelocity->Line(0, -h / 2.0, L.FFT_Width, -h / 2.0, S.Axis_Color);
    PicVelocity->Style = plat::Draw_Style::Solid;
    Draw_Grid(false);
}

void FFT_Window::Draw_Grid(bool clear) {
    if (clear) PicSpectrum->Cls();
    const int h = half_height_;
    PicSpectrum->Line(0, 0, L.FFT_Width, 0, S.Axis_Color);
    // One grid line for each whole frequency up to the range, so range 4 draws lines at 1 to 4.
    for (int i = 1; i <= L.FFT_Range; ++i) {
        const double x = i * L.FFT_Px_Per_Freq;
        PicSpectrum->Line(x, 0, x, 2 * h + 1, S.Grid_Color);
    }
    PicSpectrum->Style = plat::Draw_Style::Dot;
    PicSpectrum->Line(0, h, L.FFT_Width, h, S.Axis_Color);
    PicSpectrum->Style = plat::Draw_Style::Solid;
}

void FFT_Window::Mode_Captions() {
    if (angle_mode_) {
        Frame1->Set_Caption("Angle vs time and spectrum of the angle");
        Set_Caption("Graph of the angle and its spectrum");
    } else {
        Frame1->Set_Caption("Angular velocity vs time and velocity spectrum");
        Set_Caption("Graph of the angular velocity and its spectrum");
    }
}

void FFT_Window::Compute() {
    // A call arriving during a run (through the events it pumps) only stops that run with a
    // restart; the outer call's loop then runs again.
    if (guard_.Running()) {
        Stop_Run(true);
        return;
    }
    // Runs one after another, never one inside another: a run stopped by an
    // activation is followed by the fresh one here.
    do {
        restart_pending_ = false;
        Run_Once();
    } while (restart_pending_ && isVisible());
    restart_pending_ = false;
}

bool FFT_Window::Run_Once() {
    auto run = guard_.Start();
    // When guard_ refuses to start, nothing is sampled or changed.
    if (!run) return false;
    ++runs_started_;
    have_spectrum_ = false;
    const auto n = static_cast<size_t>(std::max(L.FFT_Samples, 1));
    // Zeroed each run so an inverse or spectrum never uses samples of an earlier run.
    real_in_.assign(n, 0);
    imag_in_.assign(n, 0);
    real_out_.assign(n, 0);
    imag_out_.assign(n, 0);
    // Remembered so a run cut short leaves the angle box as it found it.
    const bool angle_was_enabled = CheckAngle->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{CmdCalculate, CmdVelocity, CmdInverse, CheckAngle})
        w->setEnabled(false);
    plat::Set_Busy(true);
    Set_Sampling();
    motion_ = analysis::FFT_Start(M, angle_mode_);
    Mode_Captions();

    const bool angle = angle_mode_;
    const double s = analysis::FFT_Time_Scale(S, half_height_, angle);
    const Color col = angle && !rules_.One_Colour_Each ? S.Curve_Color : S.Curve_Color2;
    // The angle is drawn and analysed from the zero of the Phase view's frame.
    model::Wrap_Frame frame = M.Frame(model::Frame_Use::Phase);
    if (rules_.Angle_Runs_On) frame.On = false;
    const double zero = angle ? frame.Zero : 0;
    // The first line starts at the starting value, so the curve is continuous from x = 0.
    double last_x = 0, last_y = s * (motion_.FFT_Start_Value - zero);
    bool stopped = false;
    for (int i = 0; i < L.FFT_Samples; ++i) {
        analysis::RungeF(M, L, motion_, frame);
        const double v = analysis::FFT_Value(motion_, angle, zero);
        real_in_[static_cast<size_t>(i)] = v;
        const double x = L.Sample_X(i), y = s * v;
        PicVelocity->Line(last_x, last_y, x, y, col);
        last_x = x;
        last_y = y;
        // Lets clicks, resizes and activations run between samples; they may set the stop request
        // or hide the window.
        plat::Do_Events();
        if (On_Sample) On_Sample(i);
        if (guard_.Stop_Requested() || !isVisible()) {
            stopped = true;
            break;
        }
    }
    plat::Set_Busy(false);
    CmdVelocity->setEnabled(true);
    if (stopped) {
        // A run cut short shows no spectrum: its samples are incomplete.
        CheckAngle->setEnabled(angle_was_enabled);
        return false;
    }
    analysis::fft_double(L.FFT_Samples, analysis::FFT_FORWARD, real_in_.data(), imag_in_.data(), real_out_.data(),
                         imag_out_.data());
    have_spectrum_ = true;
    ++runs_finished_;
    Draw_Spectrum();
    // The angle's spectrum is offered only for a run without revolutions.
    CheckAngle->setEnabled(!motion_.Angle_Wrapped);
    CmdCalculate->setEnabled(true);
    CmdInverse->setEnabled(true);
    return true;
}

void FFT_Window::Draw_Spectrum() {
    if (!have_spectrum_) return;
    // Magnitudes of the first Bins_Shown bins; d converts them to pixels for the current scale
    // factor.
    magnitude_ = analysis::FFT_Magnitudes(real_out_, imag_out_, L.Bins_Shown);
    const double d = analysis::FFT_Pixels_Per_Unit(magnitude_, scale_factor_, half_height_);
    // Every line 0 (a pendulum at rest): nothing to scale, nothing drawn.
    if (d == 0 || magnitude_.empty()) return;
    const Color col = angle_mode_ || rules_.One_Colour_Each ? S.Curve_Color : S.Curve_Color2;
    // Bin 0 (the mean) is drawn apart: as a box up to Mean_Bar_Right, or as two vertical lines at
    // x = 0 and x = 1 from which the line graph continues.
    const double m0 = d * magnitude_[0];
    double last_x = 1, last_y = m0;
    if (bars_on_) {
        PicSpectrum->Box(0, 0, L.Mean_Bar_Right(), m0, S.Curve_Color, true);
    } else {
        PicSpectrum->Line(0, 0, 0, m0, col);
        PicSpectrum->Line(1, 0, 1, m0, col);
    }
    for (size_t k = 1; k < magnitude_.size(); ++k) {
        const int ki = static_cast<int>(k);
        const double y = d * magnitude_[k];
        if (bars_on_) {
            PicSpectrum->Box(L.Bar_Left(ki), 0, L.Bar_Right(ki), y, col, true);
        } else {
            PicSpectrum->Line(last_x, last_y, L.Line_X(ki), y, col);
            last_x = L.Line_X(ki);
            last_y = y;
        }
    }
    if (!harmonics_on_) return;
    // For each line FFT_Overlay_Lines picks, a curve is built at every pixel from 1 to FFT_Width
    // and drawn over the time graph, starting at x = 0 from r times the line's real part.
    const double r = analysis::FFT_Overlay_Scale(S, half_height_, angle_mode_, L.FFT_Samples);
    const Color over = S.Dark_Back == TRUE_FLAG ? SILVER : S.Axis_Color;
    for (int k : analysis::FFT_Overlay_Lines(magnitude_, d, half_height_)) {
        double px = 0, py = r * real_out_[static_cast<size_t>(k)];
        for (int x = 1; x <= L.FFT_Width; ++x) {
            const double y = analysis::FFT_Overlay_Y(L, real_out_, imag_out_, k, r, x);
            PicVelocity->Line(px, py, x, y, over);
            px = x;
            py = y;
        }
    }
}

// Transforms the kept spectrum back into real_in_, replacing the samples, and draws the result
// over the time graph in Drive_Color with the sampling's time scale.
void FFT_Window::Inverse() {
    if (!have_spectrum_) return;
    real_in_.assign(real_out_.size(), 0);
    imag_in_.assign(real_out_.size(), 0);
    analysis::fft_double(L.FFT_Samples, analysis::FFT_INVERSE, real_out_.data(), imag_out_.data(), real_in_.data(),
                         imag_in_.data());
    const double s = analysis::FFT_Time_Scale(S, half_height_, angle_mode_);
    double last_x = 0, last_y = s * real_in_[0];
    for (int i = 0; i < L.FFT_Samples; ++i) {
        const double x = L.Sample_X(i), y = s * real_in_[static_cast<size_t>(i)];
        PicVelocity->Line(last_x, last_y, x, y, S.Drive_Color);
        last_x = x;
        last_y = y;
    }
}

// ---------------------------------------------------------------- Commands

void FFT_Window::Velocity_Click() { Compute(); }

void FFT_Window::Calculate_Click() {
    Draw_Grid(true);
    Draw_Spectrum();
}

void FFT_Window::Inverse_Click() { Inverse(); }

// The grid is cleared and redrawn first so the other style's bars or lines do not remain.
void FFT_Window::Bars_Click(bool on) {
    bars_on_ = on;
    Draw_Grid(true);
    Draw_Spectrum();
}

void FFT_Window::Harmonics_Click(bool on) {
    harmonics_on_ = on;
    // Clearing the box leaves drawn harmonics until the next redraw.
    if (on) Draw_Spectrum();
}

void FFT_Window::Angle_Click(bool on) {
    // Switches what is sampled, clears the graphs and starts a new run; during a run Compute turns
    // this into a restart.
    angle_mode_ = on;
    Set_Sampling();
    Mode_Captions();
    CmdVelocity->Set_Caption(on ? "Draw Angle" : "Draw Velocity");
    CmdCalculate->setEnabled(false);
    CmdInverse->setEnabled(false);
    Compute();
}

// No new run starts here: the graphs are cleared and stay empty until Plot Velocity is pressed.
void FFT_Window::Spectrum_Changed() {
    // A new sample length or range: the old run no longer fits the graphs.
    Stop_Run(false);
    Set_Sampling();
    have_spectrum_ = false;
    CmdCalculate->setEnabled(false);
    CmdInverse->setEnabled(false);
}

void FFT_Window::Periods_Up() {
    // Periods range from the rules' Min_Periods up to 64; Spectrum_Changed recomputes the spacing
    // for the new count.
    if (L.FFT_Periods >= 64) return;
    ++L.FFT_Periods;
    LabelPeriods->Set_Text(Periods_Caption());
    Spectrum_Changed();
}

void FFT_Window::Periods_Down() {
    if (L.FFT_Periods <= rules_.Min_Periods) return;
    --L.FFT_Periods;
    LabelPeriods->Set_Text(Periods_Caption());
    Spectrum_Changed();
}

void FFT_Window::Frequency_Up() {
    if (L.FFT_Range >= 20) return;
    ++L.FFT_Range;
    LabelFrequency->Set_Text(" Frequency range 0 -- " + std::to_string(L.FFT_Range));
    Spectrum_Changed();
}

void FFT_Window::Frequency_Down() {
    // The range goes no lower than 2: from 3 it steps to 2, and at 2 it stops.
    if (L.FFT_Range < 3) return;
    --L.FFT_Range;
    LabelFrequency->Set_Text(" Frequency range 0 -- " + std::to_string(L.FFT_Range));
    Spectrum_Changed();
}

void FFT_Window::Scale_Up() {
    // The factor stays within 1 to 10. A run stopped here has no spectrum yet, so only the grid is
    // drawn.
    Stop_Run(false);
    scale_factor_ = std::min(scale_factor_ + 1, 10);
    LabelScale->Set_Text(rules_.Scale_Head + std::to_string(scale_factor_));
    Draw_Grid(true);
    Draw_Spectrum();
}

void FFT_Window::Scale_Down() {
    Stop_Run(false);
    scale_factor_ = std::max(scale_factor_ - 1, 1);
    LabelScale->Set_Text(rules_.Scale_Head + std::to_string(scale_factor_));
    Draw_Grid(true);
    Draw_Spectrum();
}

// ------------------------------------------------------------------ Resize

void FFT_Window::resizeEvent(QResizeEvent* e) {
    plat::Form::resizeEvent(e);
    // Skipped before loading, while this method itself changes the size (the calls below re-enter
    // it), and while the window is maximised or minimised.
    if (!Is_Loaded() || !Frame1 || adjusting_ || windowState() != Qt::WindowNoState) return;
    adjusting_ = true;
    // Held at its height and no narrower than its floor, unless a screen
    // smaller than that has made its smallest size smaller still.
    if (QWidget::height() > plat::Twips_To_Pixels(Held_Height)) Set_Height(Held_Height);
    // The width floor is kept only while the smallest width is still at the floor; a screen that
    // lowered it lets the window be narrower.
    if (Width() < rules_.Width_Floor && minimumWidth() >= plat::Twips_To_Pixels(Min_Width + 1))
        Set_Width(Min_Width + 1);
    adjusting_ = false;
    if (QWidget::width() == laid_out_width_) return;
    laid_out_width_ = QWidget::width();
    const int frame_w = Width() - FRAME_MARGIN;
    const int pic_w = frame_w - PICTURE_MARGIN;
    // Positions are read in pixels and multiplied by T, since Place takes twips.
    plat::Place(Frame1, Frame1->x() * T, Frame1->y() * T, frame_w, Frame1->height() * T);
    for (plat::Picture* p : {PicVelocity, PicSpectrum})
        p->Set_Twips_Geometry(p->x() * T, p->y() * T, pic_w, p->height() * T);
    plat::Place(Label_Time, frame_w - 710, Label_Time->y() * T, Label_Time->width() * T, Label_Time->height() * T);
    plat::Place(Label_Frequency_Axis, frame_w - 1190, Label_Frequency_Axis->y() * T,
                Label_Frequency_Axis->width() * T, Label_Frequency_Axis->height() * T);
    // The redraw (possibly a new run) comes after the resize has been
    // delivered, once for a burst of resizes.
    if (resize_pending_) return;
    resize_pending_ = true;
    // A zero-delay timer runs Apply_Resize after the event loop has delivered the resize, and
    // resize_pending_ merges a burst into one redraw.
    QTimer::singleShot(0, this, [this] { Apply_Resize(); });
}

void FFT_Window::Apply_Resize() {
    resize_pending_ = false;
    // The layout takes the picture's new pixel width, so spacing and sample positions follow the
    // window.
    L.FFT_Width = PicVelocity->Pixel_Width();
    PicVelocity->Scale(0, half_height_, L.FFT_Width, -half_height_);
    PicSpectrum->Scale(0, 2 * half_height_ + 1, L.FFT_Width, 0);
    if (guard_.Running()) {
        // The run in progress was drawn at the old width: start it again.
        Stop_Run(true);
        return;
    }
    Set_Sampling();
    // A changed start value needs a new run; otherwise the kept spectrum is drawn again and the
    // time graph, cleared by Set_Sampling, gets the inverse curve. With no spectrum, only the axes
    // remain.
    if (S.Saved_Velocity != motion_.FFT_Start_Value) {
        Compute();
    } else {
        Inverse();
        Draw_Spectrum();
    }
}

}  // namespace views
