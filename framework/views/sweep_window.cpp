/*
 * Runs the window that measures a driven pendulum's resonance curves by moving the drive frequency
 * across a window of frequencies. Build creates the controls and wires each one to a handler, and
 * Load sizes the pictures and seeds the engine and the shared state S. Activate either restores
 * the motion that Deactivate kept or starts a new measurement. Go_Click drives the engine, either
 * in a blocking loop that serves events now and then or through a timer that calls Loop_Tick. The
 * engine calls back into the drawing methods at the end of the file, such as Phase_Dot, Ampl_Line
 * and Show_Label. The rules object from the program supplies the texts, limits and curves that
 * differ between programs.
 */
#include "sweep_window.hpp"

#include <QEvent>
#include <QFileDialog>
#include <QHideEvent>
#include <QMenuBar>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "help.hpp"
#include "model_roles.hpp"
#include "numbers.hpp"
#include "resonance_file.hpp"
#include "settings_rows.hpp"

namespace views {

// The base rules with no overrides; the window asks for them once, in its constructor, and builds
// its engine on them.
std::unique_ptr<analysis::Sweep_Rules> Program::Make_Sweep_Rules() const {
    return std::make_unique<analysis::Sweep_Rules>();
}

// The window is built over the model's shared state and this program, which it asks for its sweep
// rules, its pendulum picture and its settings layout.
std::unique_ptr<Sweep_Window> Program::Make_Sweep(model::Model_Module& model, const Targets& targets) const {
    return std::make_unique<Sweep_Window>(model, *this, targets);
}

namespace {
// Silver is the scale pictures' background; red and black colour the captions of the sweep arrows,
// red marking the direction being swept.
constexpr Color SILVER = 0xC0C0C0, RED = 255, BLACK = 0;
// Pictures in twips: the amplitude picture's width in pixels is the number
// of points of a curve.
constexpr int PLOT_LEFT = 600, PLOT_WIDTH = 6600;

// The single nearest x on the side of `inside`: an end that never lies
// beyond x.
Single Single_Toward(double x, double inside) {
    // Example with x = 0.1 and inside = 0: the single nearest 0.1 lies just above it, so nextafter
    // steps it down one unit, toward 0. With inside = 1 that same single already lies on the
    // inside and is kept.
    Single s = static_cast<Single>(x);
    if (inside > x ? s < x : s > x) s = std::nextafter(s, static_cast<Single>(inside));
    return s;
}
}  // namespace

// rules_ is set up before the body builds engine_ on it, so the engine never sees an empty rules
// pointer.
Sweep_Window::Sweep_Window(model::Model_Module& model, const Program& program, const Targets& targets)
    : M(model), S(model.S), program_(program), targets_(targets), rules_(program.Make_Sweep_Rules()) {
    engine_ = std::make_unique<analysis::Sweep_Engine>(M, *rules_);
    loop_timer_.On_Tick = [this] { Loop_Tick(); };
}

Sweep_Window::~Sweep_Window() = default;

// ---- Layout ---------------------------------------------------------------

void Sweep_Window::Build() {
    Set_Geometry_Twips(0, 0, 12240, 9360);
    Set_Back_Color(SILVER);
    // Positions are in twips, relative to the frame each control sits in, and the window is 12240
    // by 9360 twips.
    QWidget* c = Client();

    auto picture = [](QWidget* parent, int left, int top, int width, int height) {
        auto* p = new plat::Picture(plat::Container_Of(parent));
        p->Set_Twips_Geometry(left, top, width, height);
        return p;
    };
    // The same texts are read again in Load for the caption, the label line and whether Excite and
    // Subresonance are shown.
    const analysis::Sweep_Texts texts = rules_->Texts();
    auto* curves = new plat::Frame(c, texts.Curves_Caption, 120, 60, 7620, 7260);
    Frame_Curves = curves;
    Pic_ScaleAmpl = picture(curves, 120, 360, 480, 3300);
    // Pic_Ampl, Pic_Lag, Pic_Freq and Pic_ScaleFreq share PLOT_LEFT and PLOT_WIDTH, and Set_Scales
    // gives them the same frequency range, so one frequency falls in the same column on all four.
    Pic_Ampl = picture(curves, PLOT_LEFT, 360, PLOT_WIDTH, 3300);
    Label_Up = new plat::Label(Pic_Ampl, "", 3900, 60, 1300, 240);
    Label_Down = new plat::Label(Pic_Ampl, "", 5200, 60, 1300, 240);
    // The lag marks stand beside Pic_Lag near its top, middle and foot, where Set_Scales puts lag
    // 0, 0.5 and 1 of its scale.
    Label_Lag_Zero = new plat::Label(curves, "0", 360, 3720, 240, 240);
    Label_Lag_Half = new plat::Label(curves, "-\xCF\x80/2", 120, 4320, 480, 240);
    Label_Lag_Pi = new plat::Label(curves, "-\xCF\x80", 300, 5040, 300, 240);
    Pic_Lag = picture(curves, PLOT_LEFT, 3720, PLOT_WIDTH, 1560);
    Pic_Freq = picture(curves, PLOT_LEFT, 5340, PLOT_WIDTH, 300);
    Pic_ScaleFreq = picture(curves, PLOT_LEFT, 5640, PLOT_WIDTH, 300);
    Label1 = new plat::Label(curves, "", 600, 6000, 4800, 240);
    Label_Freq = new plat::Label(curves, "", 600, 6240, 1200, 260);
    Label_Period = new plat::Label(curves, "", 2100, 6240, 1200, 260);
    Label_Ampl = new plat::Label(curves, "", 3500, 6240, 1200, 260);
    Command_Go = new plat::Command_Button(curves, "Go", 120, 6600, 1200, 420);
    Command_Down = new plat::Command_Button(curves, "<--", 1440, 6600, 900, 420);
    Command_Sweep = new plat::Command_Button(curves, "Scan", 2400, 6600, 1200, 420);
    Command_Up = new plat::Command_Button(curves, "-->", 3660, 6600, 900, 420);
    Command_Clear = new plat::Command_Button(curves, "Redraw", 4800, 6600, 1200, 420);

    auto* phase = new plat::Frame(c, "    Pendulum and Phase Plane", 7860, 60, 4260, 7260);
    new plat::Label(phase, "Angle:", 120, 300, 700, 240);
    Label_Poinc_Angle = new plat::Label(phase, "", 840, 300, 1000, 240);
    new plat::Label(phase, "Veloc.", 2040, 300, 700, 240);
    Label_Poinc_Vel = new plat::Label(phase, "", 2760, 300, 1000, 240);
    // The pendulum is drawn into the hidden, persistent Pic_Osc and copied onto Pic_Osc1, which
    // shows at the same place; Load's callback and Zero_Mark make the copy.
    Pic_Osc = picture(phase, 120, 600, 4020, 2400);
    Pic_Osc->hide();
    Pic_Osc->Auto_Redraw = true;
    Pic_Osc1 = picture(phase, 120, 600, 4020, 2400);
    Label_Neg = new plat::Label(phase, "", 240, 3060, 1100, 240);
    Label_Pos = new plat::Label(phase, "", 2900, 3060, 1100, 240);
    Label_VelMax = new plat::Label(phase, "", 120, 3360, 600, 240);
    Pic_Phase = picture(phase, 120, 3600, 4020, 2700);
    // The velocity axis's lower end and the angle axis's left end share the
    // row under the plane: a clear gap keeps them apart.
    Label_VelMin = new plat::Label(phase, "", 120, 6330, 600, 240);
    Label_AngMin = new plat::Label(phase, "", 1020, 6330, 600, 240);
    Label_Zero = new plat::Label(phase, "0", 2040, 6330, 300, 240);
    Label_AngMax = new plat::Label(phase, "", 3600, 6330, 600, 240);
    // Room for long numbers: each label up to the next one on its row (the
    // turning angles to the middle between them), the largest velocity above
    // the plane across the frame. The lowest velocity ends where its box
    // does, clear of the angle's left end. The plane's scale labels keep
    // within the frame's inside, the two ends of each axis alike.
    const std::pair<plat::Label*, std::pair<int, int>> rooms[] = {
        {Label_Poinc_Angle, {840, 2020}}, {Label_Poinc_Vel, {2760, 4240}}, {Label_Neg, {240, 2120}},
        {Label_Pos, {2900, 4240}},        {Label_Ampl, {3500, 7500}}};
    // Each pair is the label's left and right edge in twips, inside its frame.
    for (const auto& [label, room] : rooms) label->Set_Fit_Room(room.first, room.second);
    const std::pair<plat::Label*, std::pair<int, int>> scale_rooms[] = {
        {Label_VelMax, {120, 4240}}, {Label_VelMin, {0, 720}}, {Label_AngMin, {1020, 1900}}, {Label_AngMax, {3600, 4240}}};
    // These scale labels are given the phase frame as well, so that their room is kept within that
    // frame's inside.
    for (const auto& [label, room] : scale_rooms) label->Set_Fit_Room(room.first, room.second, phase);
    plat::Fit_Axis_Ends({Label_VelMax, Label_VelMin}, analysis::Shorter_Axis_End);
    plat::Fit_Axis_Ends({Label_AngMin, Label_AngMax}, analysis::Shorter_Axis_End);
    Command_Erase = new plat::Command_Button(phase, "Erase", 120, 6660, 1200, 420);
    // Ticked to match Load's Show_Motion = true and the ticked Animation menu item.
    Check_Display = new plat::Check_Box(phase, "Show the motion", 1500, 6720, 2000, 300);
    Check_Display->Set_Checked(true);
    // Hidden and disabled here; Load shows the button only when the rules' texts ask for it.
    Command_Excite = new plat::Command_Button(phase, "V", 3600, 6660, 540, 420);
    Command_Excite->hide();
    Command_Excite->setEnabled(false);

    auto* params = new plat::Frame(c, "Parameters:", 120, 7380, 2100, 1380);
    Label12 = new plat::Label(params, texts.Quality_Caption, 120, 360, 600, 260);
    // The values stand a blank's width clear of the widest caption, with or
    // without a blank of their own.
    Label_Quality = new plat::Label(params, "", 840, 360, 1140, 260);
    Label14 = new plat::Label(params, rules_->Amplitude_Caption(), 120, 780, 700, 260);
    Label_Amplitude = new plat::Label(params, "", 840, 780, 1140, 260);
    // The largest Q Settings admit is shown whole.
    for (plat::Label* l : {Label_Quality, Label_Amplitude}) l->Set_Fit_Width(true);

    auto* range = new plat::Frame(c, "Frequency Range:", 2340, 7380, 5400, 1380);
    Label_Left = new plat::Label(range, "", 120, 300, 1500, 260);
    Spin_Left_Button = new plat::Spin_Button(range, 1620, 240, 240, 420);
    Label_Right = new plat::Label(range, "", 2040, 300, 1500, 260);
    Spin_Right_Button = new plat::Spin_Button(range, 3540, 240, 240, 420);
    Label_Start = new plat::Label(range, "", 120, 840, 1740, 260);
    Spin_Start_Button = new plat::Spin_Button(range, 1860, 780, 240, 420);
    Check_Subresonance = new plat::Check_Box(range, "Subresonance", 2400, 840, 1800, 300);

    auto* mode = new plat::Frame(c, "", 7860, 7380, 4260, 1380);
    Option_Uniform = new plat::Option_Button(mode, "Uniform sweeping", 120, 180, 2600, 300);
    Option_Steady = new plat::Option_Button(mode, "Steady-state scanning", 120, 480, 2600, 300);
    // Steady scanning is the starting mode, to match Load's Steady_Mode = true.
    Option_Steady->Set_Checked(true);
    Spin_Uniform_Button = new plat::Spin_Button(mode, 2760, 180, 240, 420);
    new plat::Label(mode, "Slow down", 120, 900, 1000, 260);
    Speed_Scroll = new plat::Scroll_Bar(mode, Qt::Horizontal, 1140, 900, 1900, 260);
    // The slide's value becomes the engine's Redraw_Every, in Load and on every change.
    Speed_Scroll->Set_Range(1, rules_->Redraw_Every_Max());
    Speed_Scroll->Set_Small_Change(1);
    Speed_Scroll->Set_Large_Change(rules_->Redraw_Every_Large_Change());
    Speed_Scroll->Set_Value(rules_->Redraw_Every_Default());
    new plat::Label(mode, "Speed up", 3120, 900, 1000, 260);

    Command_Go->On_Click = [this] { Go_Click(); };
    Command_Up->On_Click = [this] { Up_Click(); };
    Command_Down->On_Click = [this] { Down_Click(); };
    Command_Sweep->On_Click = [this] { Sweep_Click(); };
    Command_Clear->On_Click = [this] { Clear_Click(); };
    Command_Erase->On_Click = [this] { Erase_Click(); };
    Option_Steady->On_Click = [this] { Mode_Click(true); };
    Option_Uniform->On_Click = [this] { Mode_Click(false); };
    Spin_Uniform_Button->On_Up = [this] { Spin_Uniform(+1); };
    Spin_Uniform_Button->On_Down = [this] { Spin_Uniform(-1); };
    Spin_Left_Button->On_Up = [this] { Spin_Left(+1); };
    Spin_Left_Button->On_Down = [this] { Spin_Left(-1); };
    Spin_Right_Button->On_Up = [this] { Spin_Right(+1); };
    Spin_Right_Button->On_Down = [this] { Spin_Right(-1); };
    Spin_Start_Button->On_Up = [this] { Spin_Start(+1); };
    Spin_Start_Button->On_Down = [this] { Spin_Start(-1); };
    Check_Subresonance->On_Click = [this](bool on) { Subresonance_Click(on); };
    Check_Display->On_Click = [this](bool on) { Display_Click(on); };
    Command_Excite->On_Click = [this] { Excite_Click(); };
    // The scroll bar writes straight into the engine, with no stop or redraw, so a running loop
    // takes up the new value at its next step.
    Speed_Scroll->On_Change = [this] { engine_->Redraw_Every = Speed_Scroll->Value(); };

    Build_Menus();
    Mnu_Context = new QMenu(this);
    // Each item of the context menu calls the same handler as its button or menu bar item.
    plat::Add_Item(Mnu_Context, "Start / Pause", [this] { Go_Click(); });
    plat::Add_Item(Mnu_Context, "Erase phase curve", [this] { Erase_Click(); });
    plat::Add_Item(Mnu_Context, "Sweep -->", [this] { Up_Click(); });
    plat::Add_Item(Mnu_Context, "<-- Sweep", [this] { Down_Click(); });
    plat::Add_Item(Mnu_Context, "Stop sweeping", [this] { Sweep_Click(); });
    Mnu_Animation = plat::Add_Item(Mnu_Context, "Animation", [this] {
        // The check box's click does the rest.
        Check_Display->Set_Checked(!engine_->Show_Motion);
    });
    plat::Set_Checked(Mnu_Animation, true);
    plat::Add_Item(Mnu_Context, "Input", [this] { Settings_Click(); });
    // Same steps as "&More Options ..." on the menu bar.
    plat::Add_Item(Mnu_Context, "Options", [this] {
        Stop_Loop();
        // The angle shown now is kept before Restore_Checkpoint winds S back.
        S.Last_Shown_Angle = static_cast<Single>(S.Angle);
        M.Restore_Checkpoint();
        Go_To(targets_.Options_Modal);
    });
    Mnu_Context_Close = plat::Add_Item(Mnu_Context, "Close", [this] { Leave(targets_.Phase); });
    plat::Add_Item(Mnu_Context, "Exit", [this] { Close_Click(); });
    // A right-button release on any of these widgets, the window and client included, pops up the
    // context menu.
    for (QWidget* w : std::initializer_list<QWidget*>{this, c, curves, phase, params, range, mode, Pic_Ampl, Pic_Lag,
                                                      Pic_Freq, Pic_ScaleAmpl, Pic_ScaleFreq, Pic_Phase, Pic_Osc1})
        plat::On_Right_Release(w, Mnu_Context);
}

void Sweep_Window::Build_Menus() {
    // F1 opened the program's help file, which is not shipped.
    Set_Help([] { plat::Help_Not_Available(); });
    QMenuBar* bar = Menu_Bar();
    QMenu* file = plat::Add_Menu(bar, "&File");
    // Printing only stops the loop; the window is not hidden, so its pictures stay as they were
    // drawn.
    plat::Add_Item(file, "&Print Curves ...", [this] {
        Stop_Loop();
        Go_To(targets_.Print);
    });
    plat::Add_Item(file, "&Store Data ...", [this] { Store_Data_Click(); });
    plat::Add_Bar_Command(bar, "&Graphs", [this] { Graphs_Click(); });
    QMenu* view = plat::Add_Menu(bar, "&View");
    plat::Add_Item(view, "Physical &System", [this] { Leave(targets_.Syst); });
    plat::Add_Item(view, "&Plots of Oscillations", [this] { Leave(targets_.Plots); });
    plat::Add_Item(view, "Phase &Trajectory", [this] { Leave(targets_.Phase); });
    plat::Add_Bar_Command(bar, "&Settings", [this] { Settings_Click(); });
    QMenu* options = plat::Add_Menu(bar, "&Options");
    // Ticked to match Load's theory_on_ = true.
    Mnu_Curve = plat::Add_Item(options, "&Theor. Curve", [this] { Theory_Click(); });
    plat::Set_Checked(Mnu_Curve, true);
    plat::Add_Item(options, "&More Options ...", [this] {
        Stop_Loop();
        S.Last_Shown_Angle = static_cast<Single>(S.Angle);
        M.Restore_Checkpoint();
        Go_To(targets_.Options_Modal);
    });
    plat::Add_Bar_Command(bar, "&Close", [this] { Close_Click(); });
    // Esc closes the window as "&Close" does, a sweep running stopped first.
    plat::On_Esc(this, [this] { Close_Click(); });
}

// ---- Load, activation, leaving --------------------------------------------

void Sweep_Window::Load() {
    // The order matters: the pictures must exist before the pendulum picture is made on Pic_Osc
    // and before the scales are read from them.
    plat::Set_Busy(true);
    Build();
    Arrange();
    picture_ = program_.Make_Pendulum_Picture(
        S, *Pic_Osc, [this] { Pic_Osc1->Copy_From(*Pic_Osc); }, Sweep_Dial());
    picture_->Setup_Scale();
    Pic_Phase->Scale_Pixels();
    // At 15 twips a pixel, the 4020 by 2700 twips plane has 268 by 180 pixels, so Half_W is 134
    // and Half_H 90; the next line then puts the origin at the plane's centre, with y growing
    // upward.
    engine_->Half_W = num::nint(Pic_Phase->Scale_Width() / 2);
    engine_->Half_H = num::nint(Pic_Phase->Scale_Height() / 2);
    Pic_Phase->Scale(-engine_->Half_W, engine_->Half_H, engine_->Half_W, -engine_->Half_H);
    // One curve point per pixel column of the amplitude picture, for example 6600 / 15 = 440
    // points at 15 twips a pixel.
    S.Sweep_Pixels = static_cast<Integer>(Pic_Ampl->Pixel_Width());
    engine_->H = Pic_Ampl->Pixel_Height();
    S.Sweep_Left = static_cast<Single>(rules_->Load_Left());
    S.Sweep_Right = static_cast<Single>(rules_->Load_Right());
    Show_Window_Labels();
    Center_On_Screen();
    engine_->Redraw_Every = Speed_Scroll->Value();
    // The window starts with separatrix, history and Poincare points on, in steady mode, with the
    // theory and the motion shown, matching the controls as Build left them.
    S.Separatrix_On = S.History_On = S.Poincare_On = TRUE_FLAG;
    engine_->Steady_Mode = true;
    theory_on_ = true;
    engine_->Show_Motion = true;
    // A view's step sets the rate; before any view ran, the title's.
    const double h = S.Anim_Step > 0 ? S.Anim_Step : S.Two_Pi / 40;
    // The starting rate is kept, because Spin_Uniform will not halve the rate below 1/64 of it.
    initial_uniform_rate_ = rules_->Uniform_Rate_Factor() * h;
    engine_->Uniform_Rate = engine_->Uniform_Step = initial_uniform_rate_;
    engine_->Sweep_Color = engine_->Trace_Color = S.Bob_Color;
    const analysis::Sweep_Texts texts = rules_->Texts();
    Set_Caption(texts.Caption);
    Label1->Set_Text(texts.Label_Line);
    if (texts.Excite) {
        Command_Excite->show();
        // With a subresonance box, Excite is usable only while subresonance is on; a program
        // without that box keeps it enabled.
        Command_Excite->setEnabled(engine_->Subresonance_On || !texts.Subresonance);
    }
    if (!texts.Subresonance) Check_Subresonance->hide();
    plat::Set_Busy(false);
}

void Sweep_Window::Activate() {
    // Only new settings, options or examples start a new measurement: their
    // dialogs leave their own code, and settings changed any other way show
    // in the texts. Coming back from the print window, a help box or a
    // dialog that changed nothing keeps the curves, the jump labels and the
    // phase plane, and the sweep goes on from where it stood. Options leave
    // their code whatever they did (the live views start again after them),
    // so after Options what they store tells: Cancel, Esc or OK that left
    // every option as it stood keep the measurement too.
    const auto texts = [](const Setting_Texts& t) {
        return std::tie(t.Angle0_Text, t.Velocity0_Text, t.Freq_Text, t.Ampl_Text, t.Q_Text);
    };
    // kept_ is empty when there was no Deactivate since the last activation, or when the window
    // was hidden by the program, so the comparison fails and a new measurement starts.
    const bool same_settings = kept_ && texts(S) == texts(kept_->Texts) && S.Friction_On == kept_->Friction_On;
    const bool same_options = kept_ && kept_->Options.Same_As(Stored_Options::Of(S));
    if (same_settings && (S.Form_Code == "Rs" || (S.Form_Code == "Op" && same_options)))
        Resume_Steps();
    else
        Activate_Steps();
    // A snapshot serves one activation only; the next one needs a fresh Deactivate.
    kept_.reset();
}

void Sweep_Window::Resume_Steps() {
    S.Form_Code = "Rs";
    M.Set_Colors();
    // The loop and the sweep stop before S is overwritten, so no step runs on a half-restored
    // state.
    Stop_Loop();
    Stop_Sweeping();
    // Each assignment replaces only that base part of S, so the curves, window ends and other
    // parts of S keep what they hold now.
    static_cast<Motion_State&>(S) = kept_->Motion;
    static_cast<Run_Counters&>(S) = kept_->Counters;
    static_cast<Checkpoint&>(S) = kept_->Restore_Point;
    static_cast<Period_Samples&>(S) = kept_->Samples;
    static_cast<Step_Constants&>(S) = kept_->Steps;
    static_cast<Scale_Limits&>(S) = kept_->Limits;
    // The engine's step is set again only after the step constants are back in S.
    engine_->Set_Step();
    Draw_Pendulum();
}

void Sweep_Window::Activate_Steps() {
    M.Set_Colors();
    // The preset comes first, so that the sweep window is fitted to the frequency range that the
    // settings then admit.
    Activation_Preset();
    Keep_Window_Within_Settings();
    S.Form_Code = "Rs";
    Stop_Loop();
    Stop_Sweeping();
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    for (plat::Picture* p : {Pic_Phase, Pic_Ampl, Pic_Lag, Pic_Freq}) p->Set_Back_Color(S.Graph_Back_Color);
    for (plat::Picture* p : {Pic_ScaleAmpl, Pic_ScaleFreq}) p->Set_Back_Color(SILVER);
    Pic_Phase->Draw_Width = 1;
    engine_->Sweep_Color = engine_->Steady_Step > 0 ? S.Bob_Color : S.Bob_Color2;
    // The drive frequency is moved into the window, compared as a single; for example 0.05 with a
    // left end of 0.1 becomes that end, read back as a double.
    double f = S.Drive_Freq;
    if (static_cast<Single>(f) < S.Sweep_Left) f = S.Sweep_Left;
    if (static_cast<Single>(f) > S.Sweep_Right) f = S.Sweep_Right;
    S.Drive_Freq = f;
    // The drive frequency is kept as text in the rules' activation form, with four decimals at
    // most.
    engine_->Keep_Freq_Text(rules_->Activation_Text(num::Format(f, "0.0###")));
    Show_Window_Labels();
    Label_Freq->Set_Text(num::Format(f, "0.0##"));
    Label_Period->Set_Text(num::Format(1 / f, "0.0##"));
    for (plat::Label* l : {Label_Ampl, Label_Pos, Label_Neg}) l->Set_Text("");
    plat::Set_Fore_Color(Label_Up, S.Curve_Color);
    plat::Set_Fore_Color(Label_Down, S.Curve_Color);
    // The restart and the rules' limits come before the labels that read Inv_Q and the amplitude
    // from S.
    Activation_Restart();
    rules_->Activation_Limits(S);
    // Example: Inv_Q = 0.05 gives Q = 20, shown as "20.0".
    Label_Quality->Set_Text(rules_->Activation_Text(num::Format(1 / S.Inv_Q, "0.0#")));
    Label_Amplitude->Set_Text(rules_->Amplitude_Label(S));
    // The ring of Poincare points counts as not full, so Draw_History draws only up to
    // Period_Count.
    S.Ring_Full = 0;
    Activation_Prepare();
    engine_->Set_Step();
    // What the Paint that follows draws.
    Set_Scales();
    if (theory_on_) Draw_Theory();
    Draw_Pendulum();
}

// The motion starts again from the initial conditions.
void Sweep_Window::Activation_Restart() { M.Apply_Settings(); }

// The motion is wound back to its checkpoint before the snapshot, so the snapshot holds the
// checkpointed motion, the parts of S that Resume_Steps puts back and the options as they are
// stored now.
void Sweep_Window::Deactivate() {
    Stop_Sweeping();
    Stop_Loop();
    M.Restore_Checkpoint();
    kept_ = Kept_Motion{S, S.Friction_On, S, S, S, S, S, S, Stored_Options::Of(S)};
}

// A spontaneous hide comes from the window system, for example on minimizing, and keeps the
// snapshot; a hide by the program, as in Leave, drops it.
void Sweep_Window::hideEvent(QHideEvent* e) {
    plat::Form::hideEvent(e);
    // Shown again later, the window starts a new measurement.
    if (!e->spontaneous()) kept_.reset();
}

// Closing the window takes the same way as "&Close", and false is returned in every case.
bool Sweep_Window::Query_Unload(plat::Unload_Reason) {
    Close_Click();
    return false;
}

void Sweep_Window::changeEvent(QEvent* e) {
    // The Command_Go test keeps this from acting before Build has created the controls.
    if (e->type() == QEvent::WindowStateChange && isMinimized() && Command_Go) {
        Stop_Loop();
        M.Restore_Checkpoint();
    }
    plat::Form::changeEvent(e);
}

// The loop stops and the motion goes back to its checkpoint before the window hides and the target
// view is opened.
void Sweep_Window::Leave(const std::function<void()>& target) {
    Stop_Loop();
    M.Restore_Checkpoint();
    Hide();
    Go_To(target);
}

void Sweep_Window::Close_Click() { Leave(targets_.Title); }

// Unlike Leave, the initial conditions are first taken from the current motion.
void Sweep_Window::Graphs_Click() {
    Stop_Loop();
    M.Restore_Checkpoint();
    // The Phase view starts from where the sweep stood.
    S.Angle0 = S.Angle;
    S.Velocity0 = S.Velocity;
    // The texts have the settings' leading blank. Example: Angle 0.5 rad gives " 28.6"; Velocity
    // 1.2 at Drive_Freq 0.5 gives " 0.60".
    S.Angle0_Text = " " + num::Format(S.Angle * 180 / S.Pi, "#0.0");
    S.Velocity0_Text = " " + num::Format(S.Velocity * S.Drive_Freq, "#0.00#");
    Hide();
    Go_To(targets_.Phase);
}

void Sweep_Window::Settings_Click() {
    Stop_Loop();
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    M.Restore_Checkpoint();
    Go_To(targets_.Settings_Modal);
    // New settings restart the window when it is active again; settings left
    // as they were keep the curves.
    if (!isVisible() || S.Form_Code != "St") return;
    // This runs only while the window is still shown and Form_Code reads "St"; the phase plane's
    // scales are then prepared again and the Poincare ring counts as not full.
    Prepare();
    S.Ring_Full = 0;
}

// ---- The loop -------------------------------------------------------------

void Sweep_Window::Stop_Loop() {
    // Stopping covers both loops: running_ and the guard end Go_Click's while, and the disabled
    // timer and released paced_run_ end the timer loop.
    running_ = false;
    guard_.Request_Stop();
    loop_timer_.Set_Enabled(false);
    paced_run_.reset();
    // Command_Go is tested because Stop_Loop can run before Build.
    if (Command_Go) Command_Go->Set_Caption("Go");
}

void Sweep_Window::Stop_Sweeping() {
    engine_->Sweeping = false;
    // Before Build the engine's flag is cleared and no captions are touched.
    if (!Command_Sweep) return;
    Command_Sweep->Set_Caption("Scan");
    Command_Up->Set_Caption_Color(BLACK);
    Command_Down->Set_Caption_Color(BLACK);
}

void Sweep_Window::Go_Click() {
    if (Loop_From_Events) {
        Go_From_Events();
        return;
    }
    if (guard_.Running()) {
        // A second Go while the loop runs only stops it.
        Stop_Loop();
        return;
    }
    // The guard may refuse to start, and then no loop runs; run stays alive until this call
    // returns.
    auto run = guard_.Start();
    if (!run) return;
    Command_Go->Set_Caption("Pause");
    running_ = true;
    using clock = std::chrono::steady_clock;
    // An interval of 0 or less serves events after every step.
    const auto interval = std::chrono::milliseconds(std::max(Event_Interval_Ms, 0));
    auto last = clock::now();
    unsigned n = 0;
    while (running_ && !guard_.Stop_Requested()) {
        engine_->Step(*this);
        // Events are served every few milliseconds (the clock is read every
        // 32 steps, a few microseconds).
        if (Event_Interval_Ms <= 0 || ((++n & 31u) == 0 && clock::now() - last >= interval)) {
            // A Go clicked while events are served reaches Go_Click again, finds the guard running
            // and calls Stop_Loop, which clears running_ for the loop's next check.
            plat::Do_Events();
            last = clock::now();
            // Leave or Close served among the events hide the window, and the loop ends with it.
            if (!isVisible()) break;
        }
    }
    running_ = false;
    Command_Go->Set_Caption("Go");
}

void Sweep_Window::Go_From_Events() {
    if (guard_.Running()) {
        // A second Go while the loop runs only stops it.
        Stop_Loop();
        return;
    }
    // paced_run_ holds the guard's run for as long as the timer loop lasts; Stop_Loop resets it.
    paced_run_.emplace(guard_.Start());
    Command_Go->Set_Caption("Pause");
    running_ = true;
    pace_start_ = std::chrono::steady_clock::now();
    pace_steps_ = 0;
    // A paced loop wakes every few milliseconds for the steps then due; one
    // as fast as it can comes back as soon as the events are served.
    loop_timer_.Set_Interval(Step_Pace_Us > 0 ? 4 : 1);
    loop_timer_.Set_Enabled(true);
}

void Sweep_Window::Loop_Tick() {
    // A tick left over from an ended loop does nothing.
    if (!running_ || !paced_run_) return;
    // Quitting, or the window gone from the screen, ends the loop.
    if (guard_.Stop_Requested() || !isVisible()) {
        Stop_Loop();
        return;
    }
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    const auto slice = std::chrono::milliseconds(std::max(Event_Interval_Ms, 0));
    long long due = std::numeric_limits<long long>::max();
    if (Step_Pace_Us > 0) {
        const double elapsed_us = std::chrono::duration<double, std::micro>(t0 - pace_start_).count();
        // Due steps are those the pace asks for since the start, less those already done. Example:
        // a pace of 500 µs and 10 ms elapsed give 20, minus the steps already taken.
        due = static_cast<long long>(elapsed_us / Step_Pace_Us) - pace_steps_;
        // A loop held up (a slow paint, a busy machine) goes on at its pace
        // instead of catching up in a burst: at most one slice of steps.
        const long long cap = static_cast<long long>(std::max(Event_Interval_Ms, 1) * 1000.0 / Step_Pace_Us) + 1;
        if (due > cap) {
            pace_steps_ += due - cap;
            due = cap;
        }
    }
    // Without a pace, due has no limit, so steps run until the slice has passed (checked every 32
    // steps) or the loop stops. With no slice, each tick runs one step.
    for (long long n = 0; n < due && running_; ++n) {
        engine_->Step(*this);
        ++pace_steps_;
        if (Event_Interval_Ms <= 0 || ((n & 31) == 31 && clock::now() - t0 >= slice)) break;
    }
}

void Sweep_Window::Up_Click() {
    // The sweep starts only where Sweep_Allowed permits, and then the loop runs it with its next
    // steps.
    if (!Sweep_Allowed()) return;
    engine_->Start_Sweep(+1);
    Command_Up->Set_Caption_Color(RED);
    Command_Down->Set_Caption_Color(BLACK);
    Command_Sweep->Set_Caption("Pause");
}

void Sweep_Window::Down_Click() {
    if (!Sweep_Allowed()) return;
    engine_->Start_Sweep(-1);
    Command_Down->Set_Caption_Color(RED);
    Command_Up->Set_Caption_Color(BLACK);
    Command_Sweep->Set_Caption("Pause");
}

void Sweep_Window::Sweep_Click() {
    // When no sweep runs, Scan resumes in the direction of Uniform_Step's sign; a step of zero
    // starts nothing.
    if (engine_->Sweeping) {
        Stop_Sweeping();
    } else if (engine_->Uniform_Step > 0) {
        Up_Click();
    } else if (engine_->Uniform_Step < 0) {
        Down_Click();
    }
}

// ---- Buttons, options and spins -------------------------------------------

void Sweep_Window::Clear_Curve_Pictures() {
    Pic_Ampl->Cls();
    Pic_Lag->Cls();
}

// Redraw_Curves draws the theory itself when it is on, so the theory is drawn separately only when
// no curves were measured.
void Sweep_Window::Clear_Click() {
    Clear_Curve_Pictures();
    if (S.Curves_Drawn == TRUE_FLAG)
        Redraw_Curves();  // with the theory when it is on
    else if (theory_on_)
        Draw_Theory();
}

void Sweep_Window::Erase_Click() {
    Pic_Phase->Cls();
    if (S.Separatrix_On == TRUE_FLAG) Draw_Separatrix();
    if (S.History_On == TRUE_FLAG) Draw_History();
}

// Changing the mode throws away the measured curves as well as the pictures.
void Sweep_Window::Mode_Click(bool steady) {
    engine_->Steady_Mode = steady;
    engine_->Clear_Curves();
    Clear_Curve_Pictures();
    if (theory_on_) Draw_Theory();
}

void Sweep_Window::Spin_Uniform(int direction) {
    // Bounded, so that the rate neither vanishes nor jumps across the window
    // in a few periods.
    const double width = static_cast<double>(S.Sweep_Right) - S.Sweep_Left;
    const double rate = direction > 0 ? engine_->Uniform_Rate * 2 : engine_->Uniform_Rate * 0.5;
    if (rate > std::max(width, 0.1) / 10 || rate < initial_uniform_rate_ / 64) return;
    engine_->Uniform_Rate = rate;
    // The new rate keeps the direction the uniform step had.
    engine_->Uniform_Step = engine_->Uniform_Step < 0 ? -rate : rate;
}

void Sweep_Window::Rebuild_Window() {
    Prepare();
    Set_Scales();
    if (theory_on_) Draw_Theory();
    Reset_Measure();
    Show_Window_Labels();
}

Sweep_Window::End_Bounds Sweep_Window::Window_Bounds() const {
    // The frequencies the settings admit are mapped through the rules, put in ascending order,
    // held within the model's limits, and turned into single ends that lie inside that range.
    const Setting_Range r = Admitted_Range(program_.Settings(), &Shared_State::Freq_Text);
    double low = rules_->Setting_Freq(r.Min), high = rules_->Setting_Freq(r.Max);
    if (low > high) std::swap(low, high);
    low = std::max(low, model::MIN_FREQ);
    high = std::min(high, M.Cfg.Max_Freq);
    return {Single_Toward(low, high), Single_Toward(high, low)};
}

void Sweep_Window::Keep_Window_Within_Settings() {
    const End_Bounds b = Window_Bounds();
    // Both clamps keep lo <= hi through min and max. Example with Low 0.1 and High 32: a right end
    // of 0.15 becomes 0.3, and the left end is held at 0.1, so the window stays at least 0.2 wide
    // where the bounds allow it.
    S.Sweep_Right = std::clamp(S.Sweep_Right, std::min(b.Low + 0.2f, b.High), b.High);
    S.Sweep_Left = std::clamp(S.Sweep_Left, b.Low, std::max(S.Sweep_Right - 0.2f, b.Low));
}

void Sweep_Window::Spin_Left(int direction) {
    Stop_Sweeping();
    Stop_Loop();
    M.Restore_Checkpoint();
    Single& left = S.Sweep_Left;
    // Going up, the left end moves only while it lies more than 0.2 below the right end: with the
    // right end at 1.0 it goes from 0.7 to 0.8 and then stops.
    if (direction > 0) {
        if (S.Sweep_Right - 0.2f > left) left += 0.1f;
    } else {
        // A sum of single tenths may lie just below the lowest frequency.
        if (left > static_cast<Single>(rules_->Left_Floor())) left = std::max(left - 0.1f, Window_Bounds().Low);
    }
    // Any change of an end prepares the plane again, redraws the scales and the theory, and
    // restarts the measurement.
    Rebuild_Window();
}

void Sweep_Window::Spin_Right(int direction) {
    Stop_Sweeping();
    Stop_Loop();
    M.Restore_Checkpoint();
    Single& right = S.Sweep_Right;
    // Going up, the right end stops at the highest frequency the settings admit; going down, it
    // keeps more than 0.2 above the left end before each step.
    if (direction > 0)
        right = std::min(right + 0.1f, Window_Bounds().High);
    else if (right > S.Sweep_Left + 0.2f)
        right -= 0.1f;
    Rebuild_Window();
}

void Sweep_Window::Spin_Start(int direction) {
    if (!Sweep_Allowed()) return;
    Stop_Sweeping();
    Stop_Loop();
    M.Restore_Checkpoint();
    // The frequency is rounded to the nearest 0.05 and kept inside the window; for example 1.234
    // becomes 25 / 20 = 1.25.
    double f = num::nint(20 * S.Drive_Freq) / 20.0;
    f = std::clamp(f, static_cast<double>(S.Sweep_Left), static_cast<double>(S.Sweep_Right));
    // Never within 0.05 of either end (a little slack for the single-precision ends).
    constexpr double slack = 1e-6;
    if (direction > 0 && f < S.Sweep_Right - 0.05 - slack) f += 0.05;
    if (direction < 0 && f > S.Sweep_Left + 0.05 + slack) f -= 0.05;
    // Prev_Freq holds the old frequency while Show_Freq_Labels moves the marker, and is set to the
    // new one afterwards.
    engine_->Prev_Freq = S.Drive_Freq;
    engine_->Set_Freq(f);
    engine_->Pixel_Index = engine_->Index_Of(f);
    Show_Freq_Labels();
    engine_->Prev_Freq = f;
    // Example: 1.3 reads "1.30" after an up click and "1.3" after a down click.
    Label_Start->Set_Text(" Start at " + num::Format(f, direction > 0 ? "0.00" : "0.0#"));
}

void Sweep_Window::Subresonance_Click(bool on) {
    Stop_Sweeping();
    Stop_Loop();
    M.Restore_Checkpoint();
    engine_->Subresonance_On = on;
    Command_Excite->setEnabled(on);
    // The rules' preset can change the initial conditions and the frequency, so the window is
    // fitted again and the texts are rebuilt from S before Apply_Settings.
    rules_->Subresonance_Preset(S, on);
    Keep_Window_Within_Settings();
    S.Angle0_Text = " " + num::Format(S.Angle0 * 180 / S.Pi, "#0.0");
    S.Velocity0_Text = " " + num::Format(S.Velocity0, "0.0###");
    M.Apply_Settings();
    engine_->Prev_Freq = S.Drive_Freq;
    // The label takes Freq_Text before it gets the settings' leading blank.
    Label_Freq->Set_Text(S.Freq_Text);
    S.Freq_Text = " " + S.Freq_Text;
    Label_Period->Set_Text(num::Format(1 / S.Drive_Freq, "0.000"));
    S.Ring_Full = 0;
    Prepare();
    Set_Scales();
    Show_Window_Labels();
    // With subresonance on, only the backbone is drawn, not the theory.
    if (on)
        Draw_Backbone();
    else if (theory_on_)
        Draw_Theory();
    Reset_Measure();
}

void Sweep_Window::Excite_Click() {
    Stop_Sweeping();
    Stop_Loop();
    // The sweep and the loop stop before the engine excites the motion.
    engine_->Excite();
}

void Sweep_Window::Display_Click(bool on) {
    engine_->Show_Motion = on;
    plat::Set_Checked(Mnu_Animation, on);
    // The engine's phase point is drawn again at its current place, under the new setting.
    engine_->Phase_Point(engine_->Phase_X, engine_->Phase_Y);
}

void Sweep_Window::Theory_Click() {
    theory_on_ = !theory_on_;
    plat::Set_Checked(Mnu_Curve, theory_on_);
    if (theory_on_) {
        Draw_Theory();
    } else {
        // Turning the theory off clears both curve pictures and draws only the measured curves
        // again.
        Clear_Curve_Pictures();
        if (S.Curves_Drawn == TRUE_FLAG) Redraw_Curves();
    }
}

void Sweep_Window::Store_Data_Click() {
    // Without measured curves the rules' message is shown and nothing is written.
    if (S.Curves_Drawn != TRUE_FLAG) {
        const analysis::File_Message m = analysis::Sweep_No_Curves_Message();
        plat::Msg_Box(m.Text, m.Title, m.Icon);
        return;
    }
    std::optional<std::string> path;
    // A hook set in Ask_Data_Path takes the place of the file dialog; a cancelled dialog or an
    // empty path writes nothing.
    if (Ask_Data_Path) {
        path = Ask_Data_Path();
    } else {
        const QString name = QFileDialog::getSaveFileName(this, "Save data", QString::fromStdString(Data_Path),
                                                          "Data files (*.dat);;All files (*.*)");
        if (!name.isEmpty()) path = name.toStdString();
    }
    if (!path || path->empty()) return;
    // The path is kept, so the next dialog opens at it.
    Data_Path = *path;
    if (auto failed = analysis::Write_Sweep_Data(Data_Path, S, rules_->Data_Format()))
        plat::Msg_Box(failed->Text, failed->Title, failed->Icon);
}

// ---- Preparing and labels -------------------------------------------------

void Sweep_Window::Prepare() {
    // The engine computes the phase plane's scales, and its texts then go into the axis labels;
    // Zero_Mark draws the pivot mark again in between.
    engine_->Prepare(*this);
    Zero_Mark();
    const analysis::Sweep_Scales& sc = engine_->Scales;
    Label_VelMax->Set_Text(sc.Label_VelMax);
    Label_VelMin->Set_Text(sc.Label_VelMin);
    Label_AngMax->Set_Text(sc.Label_AngMax);
    Label_AngMin->Set_Text(sc.Label_AngMin);
    Label_Zero->Set_Text(sc.Label_Zero);
}

void Sweep_Window::Reset_Measure() {
    engine_->Reset_Measure(*this);
    Zero_Mark();
}

void Sweep_Window::Show_Window_Labels() {
    Label_Left->Set_Text(" Left:  " + num::Format(S.Sweep_Left, "0.0"));
    Label_Right->Set_Text(" Right: " + num::Format(S.Sweep_Right, "0.0"));
    // Example: Drive_Freq 1.25 reads " Start at 1.25", and 1.2 reads " Start at 1.2".
    Label_Start->Set_Text(" Start at " + num::Format(S.Drive_Freq, "0.0#"));
}

void Sweep_Window::Show_Freq_Labels() {
    Move_Marker(engine_->Prev_Freq, S.Drive_Freq);
    const std::string text = num::Format(S.Drive_Freq, "0.000");
    Label_Freq->Set_Text(text);
    // The engine keeps the text with the settings' leading blank, while the label shows it
    // without.
    engine_->Keep_Freq_Text(" " + text);
    Label_Period->Set_Text(num::Format(1 / S.Drive_Freq, "0.000"));
}

void Sweep_Window::Zero_Mark() {
    // Before Load has made the pendulum picture, or where the rules hide the mark, nothing is
    // drawn.
    if (!picture_ || !rules_->Zero_Mark_Shown()) return;
    // The zero mark under the pivot, as the dial shows it before the first frame.
    const Dial_Geometry& g = picture_->Geometry();
    Pic_Osc->Draw_Width = 1;
    // The mark is drawn into the persistent Pic_Osc and copied to the visible Pic_Osc1.
    Pic_Osc->Line(0, -g.R, 0, -g.R2, S.Init_Mark_Color);
    Pic_Osc1->Copy_From(*Pic_Osc);
}

// ---- Pictures -------------------------------------------------------------

void Sweep_Window::Set_Scales() {
    analysis::Sweep_Engine& e = *engine_;
    e.Set_Ampl_Scale();
    const double left = S.Sweep_Left, right = S.Sweep_Right;
    const int H = e.H, hw = e.Half_W, hh = e.Half_H;
    // The amplitude picture's y runs from 0 at the foot to H at the top, in pixels. Lag runs from
    // 0 at the top to 1 at the foot. The marker strip runs from -0.2 at the foot to 1 at the top.
    Pic_Ampl->Scale(left, H, right, 0);
    Pic_Lag->Scale(left, 0, right, 1);
    Pic_Freq->Scale(left, 1, right, -0.2);
    Pic_ScaleAmpl->Scale(0, H, Pic_ScaleAmpl->Pixel_Width(), 0);
    Pic_ScaleFreq->Scale(left, 0, right, 20);

    // Phase plane: axes and quarter lines persist.
    plat::Picture& ph = *Pic_Phase;
    // The axes and quarter lines are drawn while Auto_Redraw is on; it is switched off before the
    // history and separatrix dots.
    ph.Auto_Redraw = true;
    ph.Back_Color = S.Graph_Back_Color;
    ph.Cls();
    ph.Fill_Solid = true;
    ph.Fill_Color = S.Graph_Back_Color;
    ph.Draw_Width = 1;
    ph.Line(-hw, 0, hw, 0, S.Axis_Color);
    ph.Line(0, -hh, 0, hh, S.Grid_Color);
    ph.Style = plat::Draw_Style::Dot;
    for (int s : {-1, 1}) {
        ph.Line(-hw, s * hh / 2.0, hw, s * hh / 2.0, S.Axis_Color);
        ph.Line(s * hw / 2.0, -hh, s * hw / 2.0, hh, S.Grid_Color);
    }
    ph.Style = plat::Draw_Style::Solid;
    ph.Auto_Redraw = false;
    if (S.History_On == TRUE_FLAG) Draw_History();
    if (S.Separatrix_On == TRUE_FLAG) Draw_Separatrix();

    for (plat::Picture* p : {Pic_Ampl, Pic_Lag, Pic_Freq, Pic_ScaleAmpl, Pic_ScaleFreq}) {
        p->Auto_Redraw = true;
        p->Cls();
        p->Draw_Width = 1;
    }
    for (plat::Picture* p : {Pic_Ampl, Pic_Lag, Pic_Freq}) p->Style = plat::Draw_Style::Dot;
    Pic_ScaleFreq->Font = {"Arial", 8, false, false};
    Pic_ScaleAmpl->Font = {"Arial", 8, false, false};
    for (double f : analysis::Freq_Grid(left, right)) {
        Pic_Ampl->Line(f, 0, f, H, S.Grid_Color);
        Pic_Lag->Line(f, 0, f, 1, S.Grid_Color);
        Pic_Freq->Line(f, -0.2, f, 1, S.Grid_Color);
        // Each number starts a little left of its grid line, three units below the strip's top.
        Pic_ScaleFreq->Current_X = f - 0.05 / (right + left);
        Pic_ScaleFreq->Current_Y = 3;
        Pic_ScaleFreq->Print(num::Format(f, "0.0"));
    }
    // The number's top stands 80/D pixels above its line (the fine grid of
    // the smallest axis as its step of 10 would). Numbers too wide for the
    // scale (a rotor far past its turns) are written smaller, whole.
    const int D = std::max(analysis::Ampl_Grid_Step(e.Scales.Ampl_Axis_Deg), 10);
    const std::vector<int> grid = analysis::Ampl_Grid(e.Scales.Ampl_Axis_Deg);
    // Numbers under 100 get a trailing blank: 45 gives "45 ", 120 gives "120".
    const auto text_of = [](int d) { return num::Format(d, "0") + (d < 100 ? " " : ""); };
    // The font shrinks by half points, down to 5, until the last grid value's text fits the
    // scale's width.
    while (Pic_ScaleAmpl->Font.Size > 5 && !grid.empty() &&
           Pic_ScaleAmpl->Text_Width(text_of(grid.back())) > std::fabs(Pic_ScaleAmpl->Scale_Width()))
        Pic_ScaleAmpl->Font.Size -= 0.5;
    for (int d : grid) {
        // Degrees become pixel rows. Example: with Px_Per_Deg 2, the 30° line lies 60 rows up and
        // its number 80 / D above it, 8 rows when D is 10.
        const double y = d * e.Px_Per_Deg;
        Pic_Ampl->Line(left, y, right, y, S.Axis_Color);
        Pic_ScaleAmpl->Current_X = 0;
        Pic_ScaleAmpl->Current_Y = y + 80.0 / D;
        Pic_ScaleAmpl->Print(text_of(d));
    }
    // The backbone and the lag picture's midline are drawn before Auto_Redraw goes off, together
    // with the grid.
    Draw_Backbone();
    Pic_Lag->Line(left, 0.5, right, 0.5, S.Axis_Color);
    for (plat::Picture* p : {Pic_Ampl, Pic_Lag, Pic_Freq, Pic_ScaleAmpl, Pic_ScaleFreq}) {
        p->Style = plat::Draw_Style::Solid;
        p->Auto_Redraw = false;
    }
    Draw_Marker();
    e.First_Point = true;
    picture_->Draw_Dial();
    Zero_Mark();
}

void Sweep_Window::Draw_Marker() {
    Pic_Freq->Cls();
    Pic_Freq->Draw_Width = 2;
    Pic_Freq->Line(S.Drive_Freq, 0, S.Drive_Freq, 1, S.Curve_Color);
    Pic_Freq->Draw_Width = 1;
}

void Sweep_Window::Polyline(plat::Picture* pic, const std::vector<analysis::Theory_Point>& pts, bool lag, Color c) {
    pic->Draw_Width = 1;
    for (size_t i = 0; i < pts.size(); ++i) {
        // lag picks the lag value or the amplitude row as y; an empty list draws nothing, and a
        // single point is one dot.
        const double y = lag ? pts[i].Lag : pts[i].Row;
        if (i == 0)
            pic->PSet(pts[i].Freq, y, c);
        else
            pic->Line(pts[i - 1].Freq, lag ? pts[i - 1].Lag : pts[i - 1].Row, pts[i].Freq, y, c);
    }
}

void Sweep_Window::Draw_Backbone() {
    Polyline(Pic_Ampl,
             rules_->Backbone_Polyline(engine_->H, engine_->Px_Per_Rad, engine_->Backbone_Freq,
                                       engine_->Subresonance_On),
             false, S.Init_Mark_Color);
}

void Sweep_Window::Draw_Theory() {
    // The backbone is drawn first, then the theory curve on both pictures.
    Draw_Backbone();
    const auto pts = rules_->Theory(S, engine_->Px_Per_Rad, engine_->Backbone_Freq);
    Polyline(Pic_Ampl, pts, false, S.Drive_Color2);
    Polyline(Pic_Lag, pts, true, S.Drive_Color2);
}

void Sweep_Window::Redraw_Curves() {
    // The theory goes down first, so the measured curves lie over it.
    if (theory_on_) Draw_Theory();
    const analysis::Sweep_Engine& e = *engine_;
    const double left = S.Sweep_Left, step = e.Pixel_Step, ppd = e.Px_Per_Deg;
    auto draw = [](plat::Picture* p, const std::vector<analysis::Curve_Segment>& segs, Color c) {
        p->Draw_Width = 2;
        for (const auto& s : segs) p->Line(s.X1, s.Y1, s.X2, s.Y2, c);
        p->Draw_Width = 1;
    };
    draw(Pic_Ampl, analysis::Redraw_Segments(S.Ampl_Up, S.Ampl_Up, left, step, ppd, 5), S.Bob_Color);
    for (const auto& row : S.Ampl_Down)
        draw(Pic_Ampl, analysis::Redraw_Segments(row, S.Ampl_Down[1], left, step, ppd, 5), S.Bob_Color2);
    draw(Pic_Lag, analysis::Redraw_Segments(S.Lag_Up, S.Lag_Up, left, step, 1, 0.2), S.Bob_Color);
    draw(Pic_Lag, analysis::Redraw_Segments(S.Lag_Down, S.Lag_Down, left, step, 1, 0.2), S.Bob_Color2);
}

void Sweep_Window::Draw_History() {
    const analysis::Sweep_Engine& e = *engine_;
    // The ring is read from index 1: once it is full, RING_SIZE - 1 points are drawn, otherwise
    // Period_Count points.
    const int last = S.Ring_Full != 0 ? RING_SIZE - 1 : S.Period_Count;
    Pic_Phase->Fill_Solid = true;
    Pic_Phase->Fill_Color = S.Graph_Back_Color;
    for (int i = 1; i <= last; ++i) {
        const size_t k = static_cast<size_t>(i);
        const int x = num::nint(e.Graph_Angle(S.Ring_Angle[k]) * e.Scales.Phase_Angle_Scale);
        const int y = num::nint(rules_->Phase_Velocity(S, S.Ring_Velocity[k]) * e.Scales.Phase_Vel_Scale);
        Pic_Phase->Circle(x, y, 2, S.Drive_Color);
    }
}

void Sweep_Window::Draw_Separatrix() {
    const analysis::Sweep_Engine& e = *engine_;
    if (rules_->Stored_Velocity_Plane()) {
        // In stored velocity, across the pre-run's angle range, while it
        // stays within the plane; on a plane measured from an angle other
        // than 0 each column shows the curve at its absolute angle, the
        // zero plus the column's deviation.
        const double zero = rules_->Phase_Frame(M).Zero;
        for (const analysis::Separatrix_Dot& d :
             analysis::Sweep_Separatrix(S.Auto_Max_Angle, e.Scales.Phase_Vel_Scale, S.Drive_Freq,
                                        S.Auto_Max_Velocity, e.Half_W, zero)) {
            Pic_Phase->PSet(d.Column, d.Offset, S.Init_Mark_Color);
            Pic_Phase->PSet(d.Column, -d.Offset, S.Init_Mark_Color);
        }
        return;
    }
    // The separatrix of the free pendulum, v = 2 cos(x/2) in natural units,
    // across the range of the amplitude axis.
    const double b = e.Scales.Ampl_Axis_Deg * S.Pi / 180;
    // The axis range in radians is kept in Auto_Max_Angle, where the stored-velocity branch reads
    // it.
    S.Auto_Max_Angle = static_cast<Single>(b);
    const int hw = e.Half_W;
    for (int col = -hw; col <= hw + 1; ++col) {
        const double x = -b + (col + hw) * b / hw;
        const double v = 2 * std::cos(x / 2) * e.Scales.Phase_Vel_Scale;
        Pic_Phase->PSet(col, v, S.Init_Mark_Color);
        Pic_Phase->PSet(col, -v, S.Init_Mark_Color);
    }
}

// ---- What the engine draws ------------------------------------------------

void Sweep_Window::Draw_Pendulum() {
    if (picture_) picture_->Draw_Pendulum();
}

void Sweep_Window::Phase_Dot(int x, int y, Color c) {
    // The Poincare circles stay whole.
    if (Pic_Phase->Point(x, y) != S.Curve_Color) Pic_Phase->PSet(x, y, c);
}

void Sweep_Window::Phase_Segment(int x0, int y0, int x1, int y1, Color c) { Pic_Phase->Line(x0, y0, x1, y1, c); }

void Sweep_Window::Poincare_Circle(int x, int y) {
    // A circle of radius 2, filled with the background colour.
    Pic_Phase->Fill_Solid = true;
    Pic_Phase->Fill_Color = S.Graph_Back_Color;
    Pic_Phase->Circle(x, y, 2, S.Curve_Color);
}

void Sweep_Window::Ampl_Line(double f1, double deg1, double f2, double deg2, Color c, int width) {
    Pic_Ampl->Draw_Width = width;
    // Degrees become pixel rows through Px_Per_Deg, and the width goes back to 1 for the next
    // drawing.
    Pic_Ampl->Line(f1, deg1 * engine_->Px_Per_Deg, f2, deg2 * engine_->Px_Per_Deg, c);
    Pic_Ampl->Draw_Width = 1;
}

void Sweep_Window::Ampl_Dot(double f, double deg, Color c, int width) {
    Pic_Ampl->Draw_Width = width;
    Pic_Ampl->PSet(f, deg * engine_->Px_Per_Deg, c);
    Pic_Ampl->Draw_Width = 1;
}

void Sweep_Window::Lag_Line(double f1, double l1, double f2, double l2, Color c, int width) {
    Pic_Lag->Draw_Width = width;
    Pic_Lag->Line(f1, l1, f2, l2, c);
    Pic_Lag->Draw_Width = 1;
}

// Both frequencies are ignored; the whole strip is cleared and the marker drawn at Drive_Freq.
void Sweep_Window::Move_Marker(double, double) { Draw_Marker(); }

void Sweep_Window::Show_Label(analysis::Sweep_Label which, const std::string& text) {
    using L = analysis::Sweep_Label;
    plat::Label* l = nullptr;
    switch (which) {
        case L::Pos: l = Label_Pos; break;
        case L::Neg: l = Label_Neg; break;
        case L::Ampl: l = Label_Ampl; break;
        // The three upward variants share Label_Up, and the three downward ones share Label_Down.
        case L::Up:
        case L::Up_Right:
        case L::Up_Left: l = Label_Up; break;
        case L::Down:
        case L::Down_Right:
        case L::Down_Left: l = Label_Down; break;
        case L::Poinc_Angle: l = Label_Poinc_Angle; break;
        case L::Poinc_Vel: l = Label_Poinc_Vel; break;
        case L::Freq: l = Label_Freq; break;
        case L::Period: l = Label_Period; break;
    }
    if (l) l->Set_Text(text);
}

void Sweep_Window::Jump_Beep() { plat::Beep(); }

void Sweep_Window::Sweeping_Stopped() {
    Stop_Sweeping();
    // The hook, when set, is told after the sweep's captions have been reset.
    if (On_Sweep_End) On_Sweep_End();
}

}  // namespace views
