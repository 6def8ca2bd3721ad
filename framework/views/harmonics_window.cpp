/*
 * Samples one steady period of the motion, computes its Fourier coefficients and draws them in a
 * window: a bar chart of harmonics 1 to 6 and a time graph for each of the angle and the angular
 * velocity. Build makes the widgets once, on the first Load. Load resets the sample data and
 * tables, and each Activate analyses the period again when needed, computes scales_ and redraws
 * the whole layout. The Draw, Add and Skip buttons share the next_draw_ and next_add_ counters. Go
 * drives a timer whose ticks replay the period as a trace over three periods. Leave puts the
 * motion back at its checkpoint before going to another target.
 */
#include "harmonics_window.hpp"

#include <QEvent>
#include <QMenuBar>
#include <cmath>

#include "help.hpp"
#include "live_view.hpp"
#include "numbers.hpp"

namespace views {
namespace {
constexpr Color SILVER = 0xC0C0C0;
// Packs red into the low byte, green into the next and blue into the third; rgb(255, 0, 0) gives
// 0x0000FF.
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
// Pixel sizes of the graphs: a time graph is 632 pixels wide (x 0..630 drawn)
// and 2 h + 3 high for y from h + 1 down to -h - 2, one unit per pixel.
constexpr int HALF_HEIGHT = 90;
constexpr int GRAPH_PX_W = 632;
// With HALF_HEIGHT 90 this is 183 pixels, matching the scale Layout sets, which runs from 91 at
// the top down to -92.
constexpr int GRAPH_PX_H = 2 * HALF_HEIGHT + 3;
// A nominal chart width; Load reads the chart's real pixel width back into chart_width_, and the
// bars are spaced from that.
constexpr int CHART_PX_W = 150;
// The strip under each bar chart where Layout prints the harmonic numbers 1 to 6.
constexpr int STRIP_PX_H = 18;
// Both pendulum pictures are this square and sit at the same place in the Pendulum frame.
constexpr int OSC_PX = 180;
// Every position in Build is written in pixels and multiplied by T to give the twips that the
// widgets take.
constexpr int T = plat::TWIPS_PER_PIXEL;
// The ticks in one period of the replay: the x step of the curves, and the length of one pass in
// Tick.
constexpr int TICKS = analysis::SPECTR_TICKS_PER_PERIOD;

// Takes a rectangle in pixels and converts all four values to twips.
void Place_Picture(plat::Picture* p, int left, int top, int width, int height) {
    p->Set_Twips_Geometry(left * T, top * T, width * T, height * T);
}
}  // namespace

// The window keeps a reference to the program, so Build can ask it for the pendulum picture.
std::unique_ptr<Spectr_Window> Program::Make_Spectr(model::Model_Module& model, const Targets& targets) const {
    return std::make_unique<Spectr_Window>(model, *this, targets);
}

// No widget is made here: Build runs on the first Load. data_ starts empty, and held_drive_ is
// taken from model.Held().
Spectr_Window::Spectr_Window(model::Model_Module& model, const Program& program, const Targets& targets)
    : M(model),
      S(model.S),
      program_(program),
      targets_(targets),
      data_(std::make_unique<analysis::Spectr_Data>()),
      held_drive_(model.Held()) {
    // Only Go_Click enables the timer; each tick runs Timer_Event.
    timer_.On_Tick = [this] { Timer_Event(); };
}

// The stop request ends a running "Draw all" loop at its next Do_Events. Disabling the timer keeps
// any later tick from reaching this object.
Spectr_Window::~Spectr_Window() {
    all_guard_.Request_Stop();
    timer_.Set_Enabled(false);
}

// ------------------------------------------------------------------ Layout

void Spectr_Window::Build() {
    // The window is 1064 by 683 pixels plus the menu, all placed in pixel units times T.
    Set_Caption("Spectrum of Oscillations");
    Set_Geometry_Twips(0, 0, 1064 * T, 712 * T);
    Set_Back_Color(SILVER);
    QWidget* c = Client();

    // Holds the two time graphs and their charts; the pictures are children of its container fp,
    // so their positions are relative to it.
    Frame_Plots = new plat::Frame(c, "Harmonics of the Deflection Angle and of the Angular Velocity", 8 * T, 4 * T,
                                  830 * T, 474 * T);
    QWidget* fp = plat::Container_Of(Frame_Plots);
    auto* aharm = new plat::Label(Frame_Plots, "Angle harmonics", 660 * T, 20 * T, 150 * T, 16 * T);
    auto* vharm = new plat::Label(Frame_Plots, "Velocity harmonics", 660 * T, 250 * T, 150 * T, 16 * T);
    // Set_Colors finds these two labels by these names to give them the curve colour.
    aharm->setObjectName("Label_Aharm");
    vharm->setObjectName("Label_Vharm");
    // Auto_Redraw is set so that what a picture shows persists when it is repainted.
    auto make_pic = [fp](int left, int top, int w, int h) {
        auto* p = new plat::Picture(fp);
        Place_Picture(p, left, top, w, h);
        p->Auto_Redraw = true;
        return p;
    };
    // The angle row sits at top 38 and the velocity row at 268. Each chart is at x 662 beside its
    // graph, and each dial strip lies right under its chart, at 38 + 183 = 221 for the angle.
    Pic_Ang = make_pic(8, 38, GRAPH_PX_W, GRAPH_PX_H);
    Pic_HrmA = make_pic(662, 38, CHART_PX_W, GRAPH_PX_H);
    Pic_Dial = make_pic(662, 38 + GRAPH_PX_H, CHART_PX_W, STRIP_PX_H);
    Pic_Vel = make_pic(8, 268, GRAPH_PX_W, GRAPH_PX_H);
    Pic_HrmV = make_pic(662, 268, CHART_PX_W, GRAPH_PX_H);
    Pic_DialV = make_pic(662, 268 + GRAPH_PX_H, CHART_PX_W, STRIP_PX_H);
    Pic_Dial->Font.Size = 10;
    Pic_DialV->Font.Size = 10;
    new plat::Label(Frame_Plots, "angle", 12 * T, 20 * T, 100 * T, 16 * T);
    new plat::Label(Frame_Plots, "angular velocity", 12 * T, 250 * T, 200 * T, 16 * T);

    auto* pend = new plat::Frame(c, "Pendulum", 850 * T, 4 * T, 206 * T, 214 * T);
    QWidget* pc = plat::Container_Of(pend);
    // Pic_Osc stays hidden: the pendulum picture draws into it, and the callback copies each frame
    // into Pic_Osc1, which is shown at the same place.
    Pic_Osc = new plat::Picture(pc);
    Place_Picture(Pic_Osc, 13, 24, OSC_PX, OSC_PX);
    Pic_Osc->hide();
    Pic_Osc->Auto_Redraw = true;
    Pic_Osc1 = new plat::Picture(pc);
    Place_Picture(Pic_Osc1, 13, 24, OSC_PX, OSC_PX);
    picture_ = program_.Make_Pendulum_Picture(S, *Pic_Osc, [this] { Pic_Osc1->Copy_From(*Pic_Osc); }, Spectr_Dial());
    picture_->Setup_Scale();

    auto* anim = new plat::Frame(c, "Animation", 850 * T, 224 * T, 206 * T, 116 * T);
    // The range 0 to 50 becomes S.Speed in Speed_Changed. With no busy roots, Tick_Interval then
    // gives 1 to 101 ms.
    Speed_Scroll1 = new plat::Scroll_Bar(anim, Qt::Vertical, 16 * T, 22 * T, 18 * T, 84 * T);
    Speed_Scroll1->Set_Range(0, 50);
    Speed_Scroll1->Set_Small_Change(1);
    Speed_Scroll1->Set_Large_Change(5);
    new plat::Label(anim, "Speed Up", 44 * T, 22 * T, 150 * T, 16 * T);
    new plat::Label(anim, "Slow Down", 44 * T, 90 * T, 150 * T, 16 * T);

    auto* params = Frame_Params = new plat::Frame(c, "Parameters", 850 * T, 346 * T, 206 * T, 270 * T);
    // Makes a caption label at x 8 and a bold value label at x 120 on the same row, and returns
    // the value label. When caption is given, the left label is handed back through it as well;
    // this is how Unit_* are kept for Axis_Captions.
    auto row = [params](const std::string& name, int top, plat::Label** caption = nullptr) {
        auto* left = new plat::Label(params, name, 8 * T, top * T, 110 * T, 18 * T);
        if (caption) *caption = left;
        auto* v = new plat::Label(params, "", 120 * T, top * T, 80 * T, 18 * T);
        v->setFont(plat::Make_Font("Arial", 10, true));
        // The start of a long run is shown whole.
        v->Set_Fit_Width(true);
        return v;
    };
    // The driving captions have rows of their own; the row below each one has an empty left label,
    // which becomes the unit label.
    Caption_Frequency = new plat::Label(params, " Driving Frequency:", 8 * T, 22 * T, 190 * T, 16 * T);
    Label_Frequency = row("", 40, &Unit_Frequency);
    Caption_Amplitude = new plat::Label(params, " Driving Amplitude:", 8 * T, 64 * T, 190 * T, 16 * T);
    Label_Amplitude = row("", 82, &Unit_Amplitude);
    Label_Quality = new plat::Label(params, " Quality Factor:", 8 * T, 110 * T, 110 * T, 18 * T);
    Label_Quality->setFont(plat::Make_Font("Arial", 8));
    Quality_Value = new plat::Label(params, "", 120 * T, 110 * T, 80 * T, 18 * T);
    Quality_Value->setFont(plat::Make_Font("Arial", 10, true));
    Quality_Value->Set_Fit_Width(true);
    Caption_Start = new plat::Label(params, " Start of the period:", 8 * T, 146 * T, 190 * T, 16 * T);
    Label_Angle = row("  angle (deg.)", 166, &Unit_Angle);
    Label_Velocity = row("  velocity", 190, &Unit_Velocity);

    Command_Exit = new plat::Command_Button(c, "E&xit", 850 * T, 628 * T, 206 * T, 34 * T);

    Frame_Labels = new plat::Frame(c, "Amplitudes of harmonics (in degrees)", 8 * T, 484 * T, 830 * T, 180 * T);
    // Six labels in two rows of three; for k = 4, left = 12 + 0 * 118 = 12 and top = 22 + 24 = 46.
    for (int k = 0; k < 6; ++k) {
        const int left = 12 + (k % 3) * 118, top = 22 + (k / 3) * 24;
        Label_Info[static_cast<size_t>(k)] = new plat::Label(Frame_Labels, "", left * T, top * T, 112 * T, 20 * T);
        Label_Info[static_cast<size_t>(k)]->setFont(plat::Make_Font("Arial", 10, true));
        Label_Info[static_cast<size_t>(k)]->Set_Fit_Width(true);
    }
    Label_Instr = new plat::Label(Frame_Labels,
                                  "Click <Draw> to plot the harmonic components, <Skip> to pass over the next "
                                  "harmonic, <Add> for the sum of harmonics and <Go> to start the simulation.",
                                  380 * T, 18 * T, 440 * T, 52 * T);
    // Made only with Harmonic_Ratios; it covers the same place as Label_Instr, and
    // Harmonics_Menu_Click shows one of them at a time.
    if (rules_.Harmonic_Ratios) {
        Label_Harmonics = new plat::Label(Frame_Labels, "", 380 * T, 16 * T, 440 * T, 72 * T);
        Label_Harmonics->hide();
    }
    Command_Draw = new plat::Command_Button(Frame_Labels, "&Draw 1-st", 12 * T, 84 * T, 116 * T, 30 * T);
    Command_Add = new plat::Command_Button(Frame_Labels, "&Add", 134 * T, 84 * T, 116 * T, 30 * T);
    Command_Skip = new plat::Command_Button(Frame_Labels, "&Skip", 256 * T, 84 * T, 80 * T, 30 * T);
    new plat::Label(Frame_Labels, "harmonic component", 342 * T, 90 * T, 140 * T, 18 * T);
    Command_All = new plat::Command_Button(Frame_Labels, "Dra&w all", 12 * T, 124 * T, 116 * T, 30 * T);
    Command_AddAll = new plat::Command_Button(Frame_Labels, "Add a&ll", 134 * T, 124 * T, 116 * T, 30 * T);
    Label_UpTo = new plat::Label(Frame_Labels, "up to 16", 262 * T, 130 * T, 70 * T, 18 * T);
    Spin_UpTo = new plat::Spin_Button(Frame_Labels, 334 * T, 124 * T, 18 * T, 30 * T);
    Command_Go = new plat::Command_Button(Frame_Labels, "Start", 520 * T, 100 * T, 130 * T, 40 * T);
    Command_Erase = new plat::Command_Button(Frame_Labels, "E&rase", 670 * T, 100 * T, 130 * T, 40 * T);

    Wire_Harmonics_Commands(*this);
    Command_Exit->On_Click = [this] { Exit_Click(); };
    // Esc leaves the window as Exit does.
    plat::Click_On_Esc(Command_Exit);
    Speed_Scroll1->On_Change = [this] { Speed_Changed(); };

    // The context menu offers the harmonic commands, Go, Erase and leaving; it opens on a right
    // release over each widget listed below.
    Build_Menus();
    Mnu_Context = new QMenu(this);
    plat::Add_Item(Mnu_Context, "Draw next harmonic", [this] { Draw_Click(); });
    plat::Add_Item(Mnu_Context, "Add next harmonic", [this] { Add_Click(); });
    plat::Add_Item(Mnu_Context, "Skip next harmonic", [this] { Skip_Click(); });
    plat::Add_Item(Mnu_Context, "Add all harmonics", [this] { Add_All_Click(); });
    plat::Add_Item(Mnu_Context, "Start / Pause", [this] { Go_Click(); });
    plat::Add_Item(Mnu_Context, "Explain", [this] { Go_To(targets_.Help_Spectr_Explain); });
    plat::Add_Item(Mnu_Context, "Erase", [this] { Erase_Click(); });
    plat::Add_Item(Mnu_Context, "Options", [this] { Options_Click(); });
    plat::Add_Item(Mnu_Context, "Exit", [this] { Exit_Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{this, c, Frame_Plots, Frame_Labels, pend, anim, params, Pic_Ang,
                                                      Pic_Vel, Pic_HrmA, Pic_HrmV, Pic_Dial, Pic_DialV, Pic_Osc1,
                                                      Label_Instr})
        plat::On_Right_Release(w, Mnu_Context);
    // The info labels are held in an array, so they are attached in a loop of their own.
    for (plat::Label* l : Label_Info) plat::On_Right_Release(l, Mnu_Context);
    Set_Help([this] { F1_Help(); });
}

// After Problems_Click, F1 gives the "not available" notice, or nothing when Problems_Silent is
// set, until Load sets the context back to EXPLAIN_CONTEXT.
void Spectr_Window::F1_Help() {
    if (help_context_ != PROBLEMS_CONTEXT)
        Go_To(targets_.Help_Spectr_Explain);
    else if (!rules_.Problems_Silent)
        plat::Help_Not_Available();
}

void Spectr_Window::Build_Menus() {
    QMenuBar* bar = Menu_Bar();
    QMenu* file = plat::Add_Menu(bar, "&File");
    plat::Add_Item(file, "&Print Graphs", [this] { Leave(targets_.Print, false); });
    plat::Add_Item(file, "&Exit", [this] { Exit_Click(); });
    // Pauses a running animation before going to the physics help; the Tutorial item and "Help on
    // Physics" both use it.
    const auto physics = [this] {
        if (running_) Go_Click();
        Go_To(targets_.Help_Physics);
    };
    // Tutorial_Item chooses between a Tutorial command with the physics action, one with no
    // action, or no Tutorial command at all.
    if (rules_.Tutorial_Item == Spectr_Rules::Tutorial::Physics) plat::Add_Bar_Command(bar, "&Tutorial", physics);
    if (rules_.Tutorial_Item == Spectr_Rules::Tutorial::No_Action) plat::Add_Bar_Command(bar, "&Tutorial");
    Mnu_Experiment = plat::Add_Menu(bar, "&View");
    // Opening the menu stops the animation.
    QObject::connect(Mnu_Experiment, &QMenu::aboutToShow, this, [this] {
        if (running_) Go_Click();
    });
    plat::Add_Item(Mnu_Experiment, "The Physical &System", [this] { Leave(targets_.Syst, true); });
    plat::Add_Item(Mnu_Experiment, "Plots of Time &Dependence", [this] { Leave(targets_.Plots, true); });
    plat::Add_Item(Mnu_Experiment, "&Phase Trajectory", [this] { Leave(targets_.Phase, true); });
    plat::Add_Item(Mnu_Experiment, "&Energy Transformations", [this] { Leave(targets_.Energy, true); });
    // With Harmonic_Ratios, Options is a menu with a checkable "Amplitudes of harmonics" item;
    // otherwise it is a bar command that opens the options at once.
    if (rules_.Harmonic_Ratios) {
        QMenu* options = plat::Add_Menu(bar, "&Options");
        Mnu_Harmonics = plat::Add_Item(options, "&Amplitudes of harmonics", [this] { Harmonics_Menu_Click(); });
        Mnu_Harmonics->setCheckable(true);
        plat::Add_Item(options, "&More options ...", [this] { Options_Click(); });
    } else {
        plat::Add_Bar_Command(bar, "&Options", [this] { Options_Click(); });
    }
    plat::Add_Bar_Command(bar, "Explanatio&n", [this] { Go_To(targets_.Help_Spectr_Explain); });
    // The Problems command appears only when the program gives it a caption.
    if (!rules_.Problems_Caption.empty())
        plat::Add_Bar_Command(bar, rules_.Problems_Caption, [this] { Problems_Click(); });
    QMenu* help = plat::Add_Menu(bar, "&Help");
    plat::Add_Item(help, "&General Instructions", [this] { Go_To(targets_.Help_General); });
    plat::Add_Item(help, "&Screen Configuration", [this] { Go_To(targets_.Help_Screen_Config); });
    plat::Add_Item(help, "On-Screen &Controls", [this] { Go_To(targets_.Help_Spectr_Controls); });
    plat::Add_Item(help, "Changing &Prorerties", [this] { Go_To(targets_.Help_Properties); });
    plat::Add_Item(help, "Choosing &Options", [this] { Go_To(targets_.Help_Options); });
    if (rules_.Physics_Help_Item) {
        plat::Add_Separator(help);
        // Physics_Help_Is_F1 chooses between the window's Help and the physics lambda, which
        // pauses the animation first.
        if (program_.Menus().Physics_Help_Is_F1)
            plat::Add_Item(help, "&Help on Physics", [this] { Help(); });
        else
            plat::Add_Item(help, "&Help on Physics", physics);
    }
    plat::Add_Separator(help);
    plat::Add_Item(help, "A&bout...", [this] { M.Show_About(); });
    // A menu without a caption or an action.
    plat::Add_Bar_Command(bar, "");
    plat::Add_Bar_Command(bar, "&Quit", [this] { Quit_Click(); });
}

// --------------------------------------------------------- Load, activation

void Spectr_Window::Load() {
    // The busy cursor stays on across the rebuild and reset and is turned off at the end.
    plat::Set_Busy(true);
    // Widgets are built only once; later loads only reset the state.
    if (!built_) {
        Build();
        built_ = true;
    }
    // A fresh state at every load: zero samples, so the period is analysed.
    data_ = std::make_unique<analysis::Spectr_Data>();
    // The tables are filled again on every load, before any coefficient or curve uses them.
    analysis::Spectr_Init_Tables(tables_);
    angle_half_height_ = HALF_HEIGHT;
    velocity_half_height_ = HALF_HEIGHT;
    // The bar spacing comes from the chart's real width; the bars stand at x = k * bar_spacing_
    // for k from 1 to 6.
    chart_width_ = Pic_HrmA->Pixel_Width();
    bar_spacing_ = analysis::Bar_Spacing(chart_width_);
    picture_->Setup_Scale();
    Command_Go->Set_Caption("Start");
    Set_Step();
    // Up_To_Up and Add_All_Click clamp this to HARMONICS.
    up_to_ = 16;
    next_draw_ = next_add_ = 1;
    pass_tick_ = pass_count_ = trace_column_ = 0;
    help_context_ = EXPLAIN_CONTEXT;
    if (!rules_.Amplitudes_Caption.empty()) Frame_Labels->Set_Caption(rules_.Amplitudes_Caption);
    // A zero steady period is raised to 1 before the window draws anything from it.
    if (S.Steady_Period == 0) S.Steady_Period = 1;
    Center_On_Screen();
    Speed_Scroll1->Set_Value(S.Speed);
    // A load leaves the animation stopped; only Go starts it.
    running_ = false;
    timer_.Set_Enabled(false);
    plat::Set_Busy(false);
}

// Analyse must run before Compute_Scales and Layout: scales_ and every drawing use the
// coefficients of this activation.
void Spectr_Window::Activate() {
    plat::Set_Busy(true);
    if (rules_.Amplitudes_Caption.empty())
        Frame_Labels->Set_Caption(analysis::Spectr_Frame_Caption(S, rules_.Harmonics));
    if (S.Steady_State != TRUE_FLAG) Demo_Preset();
    // Three periods fill the time graph; Separators draws its period lines from this count.
    graph_periods_ = 3 * Period();
    Set_Colors();
    Analyse();
    scales_ = Compute_Scales();
    Speed_Scroll1->Set_Value(S.Speed);
    timer_.Set_Interval(Tick_Interval());
    Set_Step();
    Show_Params();
    if (Label_Harmonics) Label_Harmonics->Set_Text(analysis::Harmonic_Ratios_Text(S));
    M.Set_Colors();
    Set_Colors();
    Draw_Dial();
    Restart_Drawing();
    Layout();
    Command_Go->Set_Caption("&Go");
    next_draw_ = next_add_ = 1;
    up_to_ = 16;
    Captions();
    S.Form_Code = "Sp";
    Restart_Drawing();
    Command_Go->Set_Caption("&Go");
    Command_Go->setFocus();
    plat::Set_Busy(false);
}

// Unless Analyse_Always is set, the period is sampled again only when Spectr_Needs_Recompute says
// so. A new analysis takes the saved angle and velocity as the start of the period, and
// Restart_Drawing replays from that start.
void Spectr_Window::Analyse() {
    if (!rules_.Analyse_Always && !analysis::Spectr_Needs_Recompute(S, *data_)) return;
    S.Spectr_Start_Angle = S.Saved_Angle;
    S.Spectr_Start_Velocity = S.Saved_Velocity;
    // The scale is set first because Sample_Period previews the samples on Pic_Ang.
    Pic_Ang->Scale(0, angle_half_height_ + 1, GRAPH_PX_W, -angle_half_height_ - 2);
    Sample_Period(Period());
    analysis::Spectr_Compute_Fourier(S, *data_, tables_, rules_.Harmonics);
    Pic_Ang->Fore_Color = S.Curve_Color;
    Pic_Ang->Print_Inline("done ... ");
    Pic_Ang->repaint();
    ++computations_;
}

// Samples n steps with the drive rule, then plots every fifth sample one column apart: sample 5 at
// x 1, sample 10 at x 2, and so on. The wait message is printed 10 columns past the last preview
// point.
void Spectr_Window::Sample_Period(int n) {
    analysis::Spectr_Sample_Period(M, *data_, n, Drive_Rule(analysis::SPECTR_STEPS));
    // The first third of the graph previews the sampled period.
    const Single max = S.Auto_Max_Angle > 0 ? S.Auto_Max_Angle : 1.0f;
    const double scale = angle_half_height_ / static_cast<double>(max);
    const double zero = Angle_Zero();
    for (int i = 5; i <= analysis::SPECTR_STEPS; i += 5)
        Pic_Ang->PSet(i / 5, scale * (data_->Angle_Samples[static_cast<size_t>(i)] - zero), S.Curve_Color);
    Pic_Ang->Fore_Color = S.Curve_Color;
    Pic_Ang->Current_X = analysis::SPECTR_STEPS / 5 + 10;
    Pic_Ang->Current_Y = 0;
    Pic_Ang->Print_Inline("Computing Fourier coefficients. Wait, please ... ");
    Pic_Ang->repaint();
}

// The last argument is 3 for the whole-graph view and 1 otherwise, the same factor as px in
// Draw_Harmonic and Draw_Sum.
void Spectr_Window::Set_Step() { analysis::Spectr_Set_Step(M, Period(), rules_.Fine_Steps, Whole_Graph() ? 3 : 1); }

// Without busy roots the interval is 2 * Speed + 1 ms, e.g. 21 ms at speed 10. Otherwise it is the
// simulated time of Fine_Steps * Busy_Roots_Per_Step * Speed roots, at BUSY_ROOT_MICROSECONDS
// each, in ms, capped at 60000 and at least 1.
int Spectr_Window::Tick_Interval() const {
    if (rules_.Busy_Roots_Per_Step <= 0) return 2 * S.Speed + 1;
    // The roots a tick computed, as time; at least a millisecond, so a
    // running animation leaves the event loop its turn.
    const double roots = static_cast<double>(rules_.Fine_Steps) * rules_.Busy_Roots_Per_Step * S.Speed;
    return std::max(1, num::nint(std::min(roots * BUSY_ROOT_MICROSECONDS / 1000, 60000.0)));
}

void Spectr_Window::Deactivate() {
    // Leaving the window for another of the program's windows stops what runs.
    glide_.End();
    // Both the flag and the stop request end a "Draw all" loop; Go_Click switches a running
    // animation off and resets its caption.
    abort_all_ = true;
    all_guard_.Request_Stop();
    if (running_) Go_Click();
}

// The close box goes through Exit_Click, so the motion is restored as for Exit; the call returns
// true for every reason.
bool Spectr_Window::Query_Unload(plat::Unload_Reason reason) {
    if (reason == plat::Unload_Reason::Close_Box) Exit_Click();
    return true;
}

void Spectr_Window::changeEvent(QEvent* e) {
    // Minimising the window while it runs pauses it.
    if (e->type() == QEvent::WindowStateChange && isMinimized()) {
        // Stop halts the timer but leaves the Go caption as "Pause"; Go_Click also sets it back to
        // "&Go".
        if (rules_.Minimise_Stops_Timer) Stop();
        else if (running_) Go_Click();
    }
    plat::Form::changeEvent(e);
}

void Spectr_Window::Problems_Click() {
    // The problems are a topic of the help file, which is not part of the
    // package; F1 keeps to that topic until the window loads again.
    help_context_ = PROBLEMS_CONTEXT;
    if (!rules_.Problems_Silent) plat::Help_Not_Available();
}

// ------------------------------------------------------------ Labels, colours

void Spectr_Window::Show_Params() {
    // The quality factor is shown only while friction is on.
    if (S.Friction_On == TRUE_FLAG) {
        Quality_Value->Set_Text(" " + S.Q_Text);
        Label_Quality->Set_Text(" Quality Factor:");
    } else {
        Quality_Value->Set_Text("    -  ");
        Label_Quality->Set_Text(" No friction");
    }
    // The typed texts are shown when they parse in the locale; otherwise the window falls back to
    // the drive frequency, or to the amplitude converted to degrees with 180 / Pi.
    Label_Frequency->Set_Text(" " + num::Format(num::read_locale(S.Freq_Text).value_or(S.Drive_Freq), "0.0###"));
    Label_Amplitude->Set_Text(
        " " + num::Format(num::read_locale(S.Ampl_Text).value_or(S.Drive_Ampl * 180 / S.Pi), "#0.0##"));
    Label_Angle->Set_Text(" " + num::Format(S.Spectr_Start_Angle * 180 / S.Pi, "##0.0#"));
    // The start velocity is shown multiplied by the drive frequency.
    Label_Velocity->Set_Text(" " + num::Format(S.Spectr_Start_Velocity * S.Drive_Freq, "#0.0##"));
    for (int k = 1; k <= 6; ++k)
        Label_Info[static_cast<size_t>(k - 1)]->Set_Text(analysis::Spectr_Info_Label(S, *data_, k, rules_.Harmonics));
}

void Spectr_Window::Set_Colors() {
    for (plat::Picture* p : {Pic_Ang, Pic_Vel, Pic_HrmA, Pic_HrmV, Pic_Dial, Pic_DialV})
        p->Set_Back_Color(S.Graph_Back_Color);
    Pic_Dial->Fore_Color = Pic_DialV->Fore_Color = S.Curve_Color;
    for (const char* name : {"Label_Aharm", "Label_Vharm"})
        if (auto* l = Frame_Plots->findChild<QWidget*>(name)) plat::Set_Fore_Color(l, S.Curve_Color);
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    // Indexed by harmonic number in Draw_Harmonic (k from 1 to HARMONICS); entry 3 also colours
    // the line of the constant term.
    static const std::array<Color, 17> dark = {
        rgb(160, 180, 0),   rgb(255, 128, 128), rgb(128, 180, 255), rgb(128, 160, 128), rgb(200, 160, 0),
        rgb(0, 160, 255),   rgb(128, 160, 128), rgb(128, 160, 128), rgb(128, 160, 128), rgb(128, 160, 128),
        rgb(128, 160, 128), rgb(128, 160, 128), rgb(160, 180, 0),   rgb(255, 128, 128), rgb(128, 180, 255),
        rgb(128, 160, 128), rgb(200, 160, 0)};
    static const std::array<Color, 17> light = {
        rgb(255, 0, 0),   rgb(0, 0, 255),   rgb(255, 0, 255), rgb(128, 128, 0), rgb(0, 128, 0), rgb(0, 128, 128),
        rgb(128, 0, 0),   SYSTEM_DESKTOP_COLOR, rgb(0, 0, 128), rgb(0, 255, 255), rgb(255, 0, 255), rgb(0, 128, 0),
        rgb(255, 0, 0),   rgb(0, 0, 255),   rgb(255, 0, 255), rgb(128, 128, 0), rgb(0, 128, 0)};
    // S.Dark_Back chooses the whole palette.
    harmonic_colors_ = S.Dark_Back == TRUE_FLAG ? dark : light;
}

void Spectr_Window::Captions() {
    Command_Draw->Set_Caption(analysis::Draw_Caption(next_draw_));
    Command_Add->Set_Caption(analysis::Add_Caption(next_add_));
    Label_UpTo->Set_Text(analysis::Up_To_Caption(up_to_));
}

void Spectr_Window::Draw_Dial() {
    // This dial marks the drive amplitude but not the initial angle.
    picture_->Draw_Dial();
}

// ------------------------------------------------------------------ Drawing

void Spectr_Window::Layout() {
    // Each graph is scaled from y = h + 1 at the top to -h - 2 at the bottom, one unit per pixel
    // (91 to -92 for h 90). All six pictures are then cleared, and the axes, bars, grid and
    // numbers are drawn again.
    const int hA = angle_half_height_, hV = velocity_half_height_;
    Pic_Ang->Scale(0, hA + 1, GRAPH_PX_W, -hA - 2);
    Pic_Vel->Scale(0, hV + 1, GRAPH_PX_W, -hV - 2);
    Pic_HrmA->Scale(0, hA + 1, chart_width_, -hA - 2);
    Pic_HrmV->Scale(0, hV + 1, chart_width_, -hV - 2);
    Pic_Dial->Scale_Pixels();
    Pic_DialV->Scale_Pixels();
    for (plat::Picture* p : {Pic_HrmA, Pic_HrmV, Pic_Dial, Pic_DialV, Pic_Ang, Pic_Vel}) p->Cls();

    // The angle's bars and curves are drawn only when Angle_Harmonics_Shown allows; the velocity's
    // are always drawn.
    const bool no_rev = analysis::Angle_Harmonics_Shown(S, rules_.Harmonics);
    Pic_HrmA->Line(0, 0, chart_width_, 0, S.Axis_Color);
    Pic_HrmV->Line(0, 0, chart_width_, 0, S.Axis_Color);
    for (int k = 1; k <= 6; ++k) {
        const int x = k * bar_spacing_;
        const auto i = static_cast<size_t>(k);
        if (no_rev) Pic_HrmA->Line(x, 0, x, scales_.Angle_Scale * S.Angle_Harm_Ampl[i], S.Curve_Color);
        Pic_HrmV->Line(x, 0, x, scales_.Velocity_Scale * S.Vel_Harm_Ampl[i], S.Curve_Color2);
    }

    for (plat::Picture* p : {Pic_Ang, Pic_Vel}) {
        const int h = p == Pic_Ang ? hA : hV;
        p->Line(0, 0, Graph_Width, 0, S.Axis_Color);
        for (const double x : Separators()) p->Line(x, h + 1, x, -h - 2, S.Grid_Color);
        // Dotted lines at half the height above and below the axis.
        p->Style = plat::Draw_Style::Dot;
        p->Line(0, h / 2.0, Graph_Width, h / 2.0, S.Axis_Color);
        p->Line(0, -h / 2.0, Graph_Width, -h / 2.0, S.Axis_Color);
        p->Style = plat::Draw_Style::Solid;
    }

    // Shifts each number left by 80 twips in pixels, so that it stands under its bar; with Twips_X
    // 15 that is about 5.3 pixels.
    const double shift = 80.0 / (S.Twips_X > 0 ? S.Twips_X : T);
    for (plat::Picture* p : {Pic_Dial, Pic_DialV}) {
        p->Fore_Color = S.Curve_Color;
        for (int k = 1; k <= 6; ++k) {
            p->Current_X = k * bar_spacing_ - shift;
            p->Current_Y = 0;
            p->Print(std::to_string(k));
        }
    }

    // A nonzero constant term shows as a bar at x 1, left of the harmonics.
    if (S.Angle_Cos_Coef[0] != 0)
        Pic_HrmA->Line(1, 0, 1, scales_.Angle_Scale * S.Angle_Cos_Coef[0], S.Curve_Color);
    if (S.Vel_Cos_Coef[0] != 0)
        Pic_HrmV->Line(1, 0, 1, scales_.Velocity_Scale * S.Vel_Cos_Coef[0], S.Curve_Color);
}

// k is clamped to 1..HARMONICS and picks its colour from harmonic_colors_. Bars exist only for k
// below 7, drawn two pixels wide, and the curve of harmonic k is drawn over the time graphs.
void Spectr_Window::Draw_Harmonic(int k) {
    k = std::clamp(k, 1, HARMONICS);
    const bool no_rev = analysis::Angle_Harmonics_Shown(S, rules_.Harmonics);
    const auto i = static_cast<size_t>(k);
    const Color col = harmonic_colors_[i];
    // Only the first harmonic adds the period text and the horizontal line of the constant term,
    // on the angle graph or else on the velocity graph.
    if (k == 1) {
        Pic_HrmA->Fore_Color = S.Curve_Color2;
        Pic_HrmA->Current_X = chart_width_ / 2.0;
        Pic_HrmA->Current_Y = angle_half_height_ - 3;
        Pic_HrmA->Print("Period = " + std::to_string(Period()));
        if (no_rev && S.Angle_Cos_Coef[0] != 0) {
            const double y = scales_.Angle_Scale * S.Angle_Cos_Coef[0];
            Pic_Ang->Line(0, y, Graph_Width, y, harmonic_colors_[3]);
        } else if (!no_rev && S.Vel_Cos_Coef[0] != 0) {
            const double y = scales_.Velocity_Scale * S.Vel_Cos_Coef[0];
            Pic_Vel->Line(0, y, Graph_Width, y, harmonic_colors_[3]);
        }
    }
    if (k < 7) {
        const int x = k * bar_spacing_;
        if (no_rev) {
            const double y = scales_.Angle_Scale * S.Angle_Harm_Ampl[i];
            Pic_HrmA->Line(x, 0, x, y, col);
            Pic_HrmA->Line(x + 1, 0, x + 1, y, col);
        }
        const double y = scales_.Velocity_Scale * S.Vel_Harm_Ampl[i];
        Pic_HrmV->Line(x, 0, x, y, col);
        Pic_HrmV->Line(x + 1, 0, x + 1, y, col);
    }
    // Three repetitions of the period, or one across the whole graph.
    const int repeats = Whole_Graph() ? 1 : 3, px = Whole_Graph() ? 3 : 1;
    auto curve = [&](plat::Picture* p, analysis::Curve c, Single scale) {
        double last_x = 0, last_y = analysis::Harmonic_Y(S, tables_, c, scale, k, 0);
        for (int r = 0; r < repeats; ++r)
            for (int j = 1; j <= TICKS; ++j) {
                const double x = px * j + TICKS * r, y = analysis::Harmonic_Y(S, tables_, c, scale, k, j);
                p->Line(last_x, last_y, x, y, col);
                last_x = x;
                last_y = y;
            }
    };
    if (no_rev) curve(Pic_Ang, analysis::Curve::Angle, scales_.Angle_Scale);
    curve(Pic_Vel, analysis::Curve::Velocity, scales_.Velocity_Scale);
}

void Spectr_Window::Draw_Sum(int n_h) {
    n_h = std::clamp(n_h, 1, HARMONICS);
    // The angle's sum is drawn from the graphs' zero, as the trace (samples
    // taken from that zero already are).
    const double zero = rules_.Samples_From_Zero ? 0 : Angle_Zero();
    const int repeats = Whole_Graph() ? 1 : 3, px = Whole_Graph() ? 3 : 1;
    auto curve = [&](plat::Picture* p, analysis::Curve c, Single scale, Color col) {
        const double from = c == analysis::Curve::Angle ? zero : 0;
        double last_x = 0, last_y = analysis::Sum_Start_Y(S, c, scale, n_h, from);
        for (int r = 0; r < repeats; ++r)
            for (int j = 1; j <= TICKS; ++j) {
                const double x = px * j + TICKS * r, y = analysis::Sum_Y(S, tables_, c, scale, n_h, j, from);
                p->Line(last_x, last_y, x, y, col);
                last_x = x;
                last_y = y;
            }
    };
    // The full sum stands out in the curve colours; partial sums are silver.
    if (analysis::Angle_Harmonics_Shown(S, rules_.Harmonics))
        curve(Pic_Ang, analysis::Curve::Angle, scales_.Angle_Scale, n_h == HARMONICS ? S.Curve_Color : SILVER);
    curve(Pic_Vel, analysis::Curve::Velocity, scales_.Velocity_Scale, n_h == HARMONICS ? S.Curve_Color2 : SILVER);
}

// Drawn when a replay starts at column 0 and after each full graph, so the axis shows over the
// curves.
void Spectr_Window::Draw_Zero_Lines() {
    Pic_Ang->Line(0, 0, Graph_Width, 0, S.Axis_Color);
    Pic_Vel->Line(0, 0, Graph_Width, 0, S.Axis_Color);
}

// ------------------------------------------------------- Harmonic buttons

void Spectr_Window::Draw_Click() {
    // Draws harmonic next_draw_, then hands that number to next_add_ and moves next_draw_ on.
    // Starting from 1, Draw gives add 1, draw 2, and Add then sums harmonic 1. At HARMONICS the
    // counters stay, so a further click draws the last harmonic again.
    if (next_draw_ > HARMONICS) return;
    plat::Set_Busy(true);
    Draw_Harmonic(next_draw_);
    if (next_draw_ < HARMONICS) {
        next_add_ = next_draw_;
        ++next_draw_;
        Captions();
    }
    plat::Set_Busy(false);
}

// Sums up to next_add_, then moves both counters to the next harmonic; at HARMONICS they stay.
void Spectr_Window::Add_Click() {
    if (next_add_ > HARMONICS) return;
    plat::Set_Busy(true);
    Draw_Sum(next_add_);
    if (next_add_ < HARMONICS) {
        ++next_add_;
        next_draw_ = next_add_;
        Captions();
    }
    plat::Set_Busy(false);
}

void Spectr_Window::Skip_Click() {
    // Also ends a running "Draw all" loop; the counters move only while next_draw_ is below
    // HARMONICS.
    abort_all_ = true;
    if (next_draw_ <= HARMONICS - 1) {
        next_add_ = next_draw_;
        ++next_draw_;
        Captions();
    }
}

void Spectr_Window::All_Click() {
    // A second "Dra&w all" while one runs is ignored.
    auto run = all_guard_.Start();
    if (!run) return;
    abort_all_ = false;
    next_draw_ = next_add_ = 1;
    Captions();
    // Each pass serves events first, so that the drawing shows and the stop commands are seen,
    // then draws harmonic i and adds the sum up to it.
    for (int i = 1; i <= up_to_; ++i) {
        plat::Do_Events();
        // Skip, Add all, Go, Erase, leaving or closing the window end the loop.
        if (abort_all_ || all_guard_.Stop_Requested() || !isVisible()) return;
        Draw_Click();
        Add_Click();
    }
    // Only a loop that ran through every pass starts the animation.
    if (!running_) Go_Click();
}

void Spectr_Window::Add_All_Click() {
    abort_all_ = true;
    // up_to_ never exceeds HARMONICS, so the sum drawn here is the one the label names.
    up_to_ = std::min(up_to_, HARMONICS);
    Draw_Sum(up_to_);
}

void Spectr_Window::Up_To_Up() {
    if (up_to_ < HARMONICS) ++up_to_;
    Label_UpTo->Set_Text(analysis::Up_To_Caption(up_to_));
}

void Spectr_Window::Harmonics_Menu_Click() {
    if (!Mnu_Harmonics || !Label_Harmonics) return;
    // The window sets the mark (a triggered item keeps it as it was).
    const bool on = !Mnu_Harmonics->isChecked();
    Mnu_Harmonics->setChecked(on);
    Label_Instr->setVisible(!on);
    Label_Harmonics->setVisible(on);
    if (on) Label_Harmonics->Set_Text(analysis::Harmonic_Ratios_Text(S));
}

// Whole graph: n - 1 lines cut Graph_Width into n equal parts. Otherwise a line every TICKS / n
// columns for the three periods; with n = 2 there are five lines, at TICKS/2, TICKS, ...
// 5*TICKS/2.
std::vector<double> Spectr_Window::Separators() const {
    std::vector<double> xs;
    const int n = Period();
    if (Whole_Graph()) {
        for (int i = 1; i < n; ++i) xs.push_back(static_cast<double>(Graph_Width) * i / n);
        return xs;
    }
    for (int i = 1; i < graph_periods_; ++i) xs.push_back(static_cast<double>(i) * TICKS / n);
    return xs;
}

void Spectr_Window::Axis_Captions() {
    Caption_Frequency->Set_Text(" Axis Frequency");
    Unit_Frequency->Set_Text(" (in natural frequency)");
    Caption_Amplitude->Set_Text(" Axis Amplitude");
    Unit_Amplitude->Set_Text(" (in percent)");
    // The units are longer than the driven pendulum's empty ones: they take
    // the row up to a narrower value.
    for (plat::Label* l : {Unit_Frequency, Unit_Amplitude}) plat::Place(l, 8 * T, l->y() * T, 140 * T, 18 * T);
    // Place takes twips, so each label's pixel y is multiplied by T.
    for (plat::Label* l : {Label_Frequency, Label_Amplitude}) plat::Place(l, 150 * T, l->y() * T, 52 * T, 18 * T);
}

void Spectr_Window::Up_To_Down() {
    if (up_to_ > 1) --up_to_;
    Label_UpTo->Set_Text(analysis::Up_To_Caption(up_to_));
}

// Toggles the animation. A start at column 0 takes the current angle and velocity as the first
// trace point and draws the zero lines; a start in mid-graph goes on from the point where it
// stopped.
void Spectr_Window::Go_Click() {
    glide_.End();
    abort_all_ = true;
    if (running_) {
        Stop();
        Command_Go->Set_Caption("&Go");
        return;
    }
    if (trace_column_ == 0) {
        prev_angle_y_ = Angle_Y(S.Angle);
        prev_velocity_y_ = num::nint(S.Velocity * scales_.Velocity_Scale);
        Draw_Zero_Lines();
    }
    Command_Go->Set_Caption("&Pause");
    running_ = true;
    timer_.Set_Interval(Tick_Interval());
    timer_.Set_Enabled(true);
}

// Halts only the timer and the flag; the callers set the Go caption.
void Spectr_Window::Stop() {
    running_ = false;
    timer_.Set_Enabled(false);
}

// Ends a glide, a "Draw all" loop and a running animation.
void Spectr_Window::Pause() {
    glide_.End();
    abort_all_ = true;
    all_guard_.Request_Stop();
    if (running_) Go_Click();
}

// Puts the motion back to the start of the period and redraws the whole layout, so any harmonic or
// trace drawn before is lost; the harmonic counters go back to 1.
void Spectr_Window::Erase_Click() {
    glide_.End();
    abort_all_ = true;
    Stop();
    plat::Set_Busy(true);
    Restart_Drawing();
    Layout();
    picture_->Draw_Pendulum();
    Command_Go->Set_Caption("&Go");
    next_draw_ = next_add_ = 1;
    Captions();
    plat::Set_Busy(false);
}

void Spectr_Window::Speed_Changed() {
    // The scroll value becomes S.Speed, and the next tick uses the new interval.
    S.Speed = static_cast<Integer>(Speed_Scroll1->Value());
    timer_.Set_Interval(Tick_Interval());
    Command_Go->setFocus();
    plat::Do_Events();
}

// ---------------------------------------------------------------- Animation

void Spectr_Window::Timer_Event() {
    glide_.End();
    // At least one tick per timer event; running_ is checked before each one because Plot_Full may
    // pause the animation.
    for (int i = 0; i < std::max(1, rules_.Ticks_Per_Timer); ++i) {
        // A tick that fills the graphs may pause the animation.
        if (!running_ || !isVisible()) return;
        Tick();
    }
}

void Spectr_Window::Tick() {
    Fine_Steps();
    Draw_Trace();
    // One pass is TICKS ticks; after three passes, which fill the three periods of the graph,
    // Plot_Full decides what happens next.
    if (++pass_tick_ < TICKS) return;
    pass_tick_ = 0;
    if (++pass_count_ < 3) return;
    Plot_Full();
    pass_count_ = 0;
}

void Spectr_Window::Fine_Steps() {
    // Advances one tick of the period: Fine_Steps steps, with TICKS * Fine_Steps steps in a
    // period.
    analysis::Spectr_Fine_Steps(M, swing_, Drive_Rule(TICKS * rules_.Fine_Steps), rules_.Fine_Steps);
    picture_->Draw_Pendulum();
}

Spectr_Window::Dot_Heights Spectr_Window::Drive_Dots() {
    // The same height serves both graphs: the angle scale times the drive's displayed value.
    const int t = num::nint(scales_.Angle_Scale * M.Drive_Display());
    return {t, t};
}

int Spectr_Window::Angle_Y(double angle) const {
    // Measured from the angle zero and rounded to whole pixels.
    return num::nint((angle - Angle_Zero()) * scales_.Angle_Scale);
}

void Spectr_Window::Trace_Line(plat::Picture* p, int x1, int y1, int x2, int y2, int half_height, Color col) {
    // A trace that runs away from its graph (a motion that turns over and
    // is not wrapped) is cut a half height beyond the edges: the picture
    // never gets coordinates far outside it, and what it shows is the same.
    const double reach = 2.0 * half_height + 3;
    if (const auto seg = analysis::Clip_To_Rows({static_cast<double>(x1), static_cast<double>(y1),
                                                 static_cast<double>(x2), static_cast<double>(y2)},
                                                -reach, reach))
        p->Line(seg->X1, seg->Y1, seg->X2, seg->Y2, col);
}

void Spectr_Window::Draw_Trace() {
    const Single as = scales_.Angle_Scale, vs = scales_.Velocity_Scale;
    const Dot_Heights dots = Drive_Dots();
    // The previous points are taken before prev_* is updated, so the segment runs from column c to
    // c + 1.
    int a = prev_angle_y_;
    const int b = prev_velocity_y_, c = trace_column_;
    prev_angle_y_ = Angle_Y(S.Angle);
    prev_velocity_y_ = num::nint(S.Velocity * vs);
    ++trace_column_;
    for (plat::Picture* p : {Pic_Ang, Pic_Vel}) {
        p->PSet(c, 0, S.Axis_Dot_Color);
        p->PSet(c, p == Pic_Ang ? dots.Angle : dots.Velocity, S.Drive_Color2);
        // Lines are drawn thicker for the trace and set back to 1 pixel at the end, so that the
        // other drawings stay thin.
        p->Draw_Width = S.Thin_Lines + 3;
    }
    Trace_Line(Pic_Ang, c, a, trace_column_, prev_angle_y_, angle_half_height_, S.Curve_Color);
    Trace_Line(Pic_Vel, c, b, trace_column_, prev_velocity_y_, velocity_half_height_, S.Curve_Color2);
    if (rules_.Trace_Wraps) {
        // The angle trace wraps at the edges of the graphs' frame (no
        // revolutions are counted here): the segment continues from the
        // other edge.
        const model::Wrap_Frame frame = M.Frame(model::Frame_Use::Graph);
        // turn is the pixel height of one span of the frame; with Angle_Scale 30 and a span of 2π
        // it is 188. Both ends of the segment are moved by the turns returned, and the segment is
        // drawn again.
        const double turn = num::nint(as * frame.Span());
        const double turns = model::Wrap(S.Angle, frame, model::Wrap_Edge::Open);
        if (turns != 0) {
            a = num::nint(a - turns * turn);
            prev_angle_y_ = num::nint(prev_angle_y_ - turns * turn);
            Trace_Line(Pic_Ang, c, a, trace_column_, prev_angle_y_, angle_half_height_, S.Curve_Color);
        }
    }
    Pic_Ang->Draw_Width = Pic_Vel->Draw_Width = 1;
}

void Spectr_Window::Plot_Full() {
    trace_column_ = 0;
    Draw_Zero_Lines();
    // Full_Mode 1 erases and goes on running, 2 pauses, and any other value draws the next passes
    // over the old trace from column 0.
    switch (S.Full_Mode) {
        case 1: {
            // Erase and go on.
            const bool was_running = running_;
            Erase_Click();
            if (was_running) Go_Click();
            break;
        }
        case 2:
            if (running_) Go_Click();
            break;
        default: break;
    }
}

void Spectr_Window::Restart_Drawing() {
    // The angle shown is kept, so the glide can run from it to the start of the period.
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    S.Angle = S.Spectr_Start_Angle;
    S.Velocity = S.Spectr_Start_Velocity;
    Start_Drive();
    pass_count_ = pass_tick_ = trace_column_ = 0;
    Glide();
    prev_angle_y_ = Angle_Y(S.Angle);
    prev_velocity_y_ = num::nint(S.Velocity * scales_.Velocity_Scale);
    // The replay's swing begins at its start: a release from rest is no
    // reversal.
    swing_ = model::Start_Swing(S.Angle, S.Velocity);
}

void Spectr_Window::Start_Drive() {
    M.Start_Drive();
    // A held drive counts its halves again from the start.
    if (M.Drive() == model::Drive_Kind::Held) held_drive_.Start(S);
}

analysis::Spectr_Drive_Rule Spectr_Window::Drive_Rule(int steps_per_period) {
    // Only a held drive has a rule; any other drive gets the default one.
    if (M.Drive() != model::Drive_Kind::Held) return {};
    return held_drive_.Rule(Period(), steps_per_period);
}

void Spectr_Window::Glide() {
    // The glide runs from the last shown angle to S.Saved_Angle at the program's Glide_Step, one
    // frame per tick interval.
    glide_.Start(
        *picture_, [this] { picture_->Draw_Pendulum(); }, [this] { return isVisible(); },
        {S.Last_Shown_Angle, S.Saved_Angle, rules_.Glide_Step}, Tick_Interval());
}

void Spectr_Window::Leave_Motion() {
    // The motion left behind resumes at a period boundary: its restore point
    // as the window found it, the start of the analysed steady period, with
    // the counts and the swing it had there. The window's replays moved only
    // the state; put back exactly, the visit changes no later count, where a
    // start a rounding away set a pendulum at rest swinging.
    M.Drive_Boundary();
    M.Restore_Checkpoint();
    M.Push_Checkpoint();
    pass_count_ = pass_tick_ = 0;
}

void Spectr_Window::Leave(const std::function<void()>& target, bool hide) {
    // Every running activity stops before the motion is put back, so that no tick or loop changes
    // it afterwards.
    glide_.End();
    abort_all_ = true;
    all_guard_.Request_Stop();
    Stop();
    Command_Go->Set_Caption("&Go");
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    Leave_Motion();
    if (hide) Hide();
    Go_To(target);
}

void Spectr_Window::Options_Click() {
    plat::Set_Busy(true);
    // The options open without hiding this window; the busy cursor covers the change.
    Leave(targets_.Options_Modal, false);
    plat::Set_Busy(false);
}

// Exit goes to the title and hides this window.
void Spectr_Window::Exit_Click() { Leave(targets_.Title, true); }

void Spectr_Window::Quit_Click() {
    // Everything is paused before the program quits.
    Pause();
    M.Quit_Program();
}

}  // namespace views
