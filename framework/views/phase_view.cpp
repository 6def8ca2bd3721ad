/*
 * Runs the phase-diagram view of the driven pendulum: a phase plane, a velocity-against-time
 * graph, an angle-against-time graph, the swinging pendulum, the parameter panels, a
 * phase-trajectory window and the counters, all read from and written to the shared state S and
 * the model M. Load calls Build, fixes odd pixel sizes for the three graphs and ends in
 * Phase_Resize; Activate runs on each return and acts on S.Form_Code, the code of the view just
 * left, before it claims "Ph" again. Each animation tick advances the model and then draws along a
 * six-step schedule of velocity columns and angle rows; after Rows_Per_Period rows,
 * Phase_Period_End takes over spun parameters, marks the section point and runs period detection.
 * Every axes redraw resets the scales, hands them to trace_, and restarts drawing from the model's
 * restore point.
 */
#include "phase_view.hpp"

#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "numbers.hpp"
#include "period_clock.hpp"

namespace views {

// Builds the view on the given model with this program's rules and targets; the caller owns the
// view through the returned pointer.
std::unique_ptr<Phase_View> Program::Make_Phase(model::Model_Module& model, const Targets& targets) const {
    return std::make_unique<Phase_View>(model, *this, targets);
}
namespace {
constexpr Color SILVER = 0xC0C0C0;
// Also the width Zoom_Click restores, and the floor that Phase_Resize applies to the form's width.
constexpr int FORM_WIDTH = 11535;  // twips, also the smallest width
// The velocity graph stands far enough into its frame that the margin left
// of it holds a velocity such as -.0005 at 7 points, a pixel clear of the
// graph. Its frame is at least 8295 twips wide and 540 twips wider than the
// graph (480 left of it, 60 right of it, where the border shows): so wide it
// closes inside the window at every width the window and its time scale
// give the graph.
constexpr int VEL_GRAPH_LEFT = 480, VEL_GRAPH_RIGHT_MARGIN = 60, VEL_FRAME_MIN_W = 8295;
// The velocity labels sit on the form, not in the frame, so their right edge is counted from the
// frame's left edge (3060) plus the graph's inset (480), less one pixel: at 15 twips per pixel it
// would be 3525, a pixel short of the graph.
constexpr int VEL_SCALE_LEFT = 3080, VEL_SCALE_RIGHT = 3060 + VEL_GRAPH_LEFT - plat::TWIPS_PER_PIXEL;
using Pixel_Fn = int (*)(double);
// Turns a scaled value, in a graph's own units, into the pixel coordinate used for every point
// drawn in the three graphs.
constexpr Pixel_Fn Pixel = analysis::Phase_Pixel;

int Twips_Of(int pixels) { return plat::Pixels_To_Twips(pixels); }
// A picture resized in pixels, its image at once (a hidden picture gets no
// resize event until shown).
void Resize_Picture(plat::Picture* p, int width, int height) {
    // Keeps the picture where it is: its pixel position goes back into twips along with the new
    // size.
    p->Set_Twips_Geometry(Twips_Of(p->x()), Twips_Of(p->y()), Twips_Of(width), Twips_Of(height));
}
}  // namespace

// Gives the heights of the Properties and Initial Conditions frames, the second frame's offset and
// the rows' positions; Build takes the trace frame's height as that offset plus the second frame's
// height, so the trace covers both panels.
Phase_View::Phase_Panel_Frames Phase_View::Phase_Panel_Layout(bool unit_lines) {
    if (!unit_lines)
        return {1800, 1860, 1200,
                {120, 2600, 300, 260, 2800, 1500, 340,
                 {{{340, 300}, {840, 800}, {1340, 1300}}, {{340, 300}, {760, 720}}}}};
    // Name and unit line 260 twips apart, the next row's name 260 further;
    // the initial conditions' frame holds the last unit line's box.
    return {1700, 1760, 1380,
            {120, 2600, 300, 260, 2800, 1500, 340,
             {{{300, 260}, {820, 780}, {1340, 1300}}, {{300, 260}, {820, 780}}}}};
}

Phase_View::Phase_View(model::Model_Module& model, const Program& program, const Targets& targets)
    : Live_View(model, program, targets) {
    // Default shown until Load reads S.Time_Scale.
    periods_shown_ = 8;
}

Phase_View::~Phase_View() = default;

// The dial parameters come from the program's phase setting.
Dial_Params Phase_View::Dial() const {
    return Phase_Dial();
}

// ---------------------------------------------------------------- building

void Phase_View::Build() {
    // All coordinates below are twips inside the client widget c or inside a frame; every member
    // widget, and the handlers that use them, exist only once this has run, so Load calls it
    // first.
    Set_Caption("Phase Diagram");
    Set_Geometry_Twips(0, 0, FORM_WIDTH, Heights().Load);
    Set_Smallest_Size(FORM_WIDTH, Heights().Min);
    Set_Back_Color(SILVER);
    QWidget* c = Client();
    const QFont small = plat::Make_Font("Arial", 7);
    const QFont value_font = plat::Make_Font("Arial", 10, true);

    // The three graphs.
    P_Ph = new plat::Frame(c, "Phase Plane", 60, 0, 2955, 2880);
    P_Phase = new plat::Picture(plat::Container_Of(P_Ph));
    P_Phase->Set_Twips_Geometry(120, 300, 2700, 2350);
    // The "0" label sits near the middle of the plane's lower edge; Label_Ang, at the right end,
    // gets the largest angle from Phase_Scale_And_Labels.
    Label_Zero = new plat::Label(P_Ph, "0", 1290, 2650, 360, 220);
    Label_Zero->Set_Alignment(plat::Align::Center);
    Label_Ang = new plat::Label(P_Ph, "", 2220, 2650, 600, 220);
    Label_Ang->Set_Alignment(plat::Align::Right);
    for (plat::Label* l : {Label_Zero, Label_Ang}) l->setFont(small);

    // Starts at its smallest width; Phase_Layout widens it as the plot width needs.
    Frame_Vel = new plat::Frame(c, program_.Live_Views().Phase_Velocity_Caption, 3060, 0, VEL_FRAME_MIN_W, 2880);
    P_Vel = new plat::Picture(plat::Container_Of(Frame_Vel));
    P_Vel->Set_Twips_Geometry(VEL_GRAPH_LEFT, 300, 7815, 2350);
    // The velocity labels stand in the frame's margin left of the graph, on
    // the form itself.
    Label_Vel = new plat::Label(c, "", VEL_SCALE_LEFT, 300, VEL_SCALE_RIGHT - VEL_SCALE_LEFT, 220);
    // Its bottom edge falls at 2430 + 220 = 2650, the graph's lower edge (300 + 2350), so the two
    // labels mark the graph's top and bottom.
    Label_Vel_Neg = new plat::Label(c, "", VEL_SCALE_LEFT, 2430, VEL_SCALE_RIGHT - VEL_SCALE_LEFT, 220);
    for (plat::Label* l : {Label_Vel, Label_Vel_Neg}) {
        l->setFont(small);
        l->Set_Alignment(plat::Align::Right);
    }

    // Tall frame below the plane; its height follows the form's height in Phase_Resize and is then
    // trimmed by Phase_Layout.
    Frame_Ang = new plat::Frame(c, "Angle vs time", 60, 2940, 2955, 5705);
    P_Ang = new plat::Picture(plat::Container_Of(Frame_Ang));
    P_Ang->Set_Twips_Geometry(120, 320, 2700, 5270);

    // The pendulum and its turning angles.
    Make_Pictures(c, 3180, 3000, 3000, 3000);
    // The two turning-angle labels split the 3000-twip pendulum picture at 4680, its middle, which
    // is where Load sets their fit rooms to meet.
    Label_Neg = new plat::Label(c, "", 3180, 6020, 1200, 240);
    Label_Pos = new plat::Label(c, "", 4980, 6020, 1200, 240);
    Label_Pos->Set_Alignment(plat::Align::Right);

    // Properties with their live spins, and the initial conditions. Rows
    // with a unit line under their names take two lines each, so their
    // frames share the height down to the counters in another way: the
    // initial conditions need room for two such rows.
    const std::vector<Param_Row> rows = Panel_Rows(Param_Panel::Phase);
    const bool unit_lines =
        std::any_of(rows.begin(), rows.end(), [](const Param_Row& r) { return r.Unit != nullptr; });
    const Phase_Panel_Frames frames = Phase_Panel_Layout(unit_lines);
    auto* prop = new plat::Frame(c, "Properties", 6300, 2940, 5200, frames.Properties_Height);
    auto* init = new plat::Frame(c, "Initial Conditions", 6300, 2940 + frames.Initial_Top, 5200,
                                 frames.Initial_Height);
    Build_Param_Panel(Param_Panel::Phase, prop, init, frames.Rows, value_font);
    Name_Param_Labels(Label_Frequency, Label_Amplitude, Label_Q_Name, Label_Quality, Label_Angle, Label_Velocity);
    // The live spins beside the frequency, amplitude and Q; a program
    // without one of these rows keeps its spin hidden.
    auto spin = [&](Param_Value v) {
        // The label of the row holding this value; a spin shows only for a row of group 0, and
        // sits 20 twips above that row's value text.
        const auto p = std::find_if(Param_Labels().begin(), Param_Labels().end(),
                                    [v](const Param_Label& l) { return l.Row.Value == v; });
        const bool shown = p != Param_Labels().end() && p->Row.Group == 0;
        auto* s = new plat::Spin_Button(prop, 4380, shown ? p->Value_Top - 20 : 0, 300, 380);
        // Hidden spins are still created and wired below, so their members are never null.
        if (!shown) s->hide();
        return s;
    };
    Spin_Freq_Button = spin(Param_Value::Frequency);
    Spin_Ampl_Button = spin(Param_Value::Amplitude);
    Spin_Qual_Button = spin(Param_Value::Quality);

    // The trace window lies over the two parameter frames when it is open,
    // and no further: the counters below stay in sight.
    Frame_Trace =
        new plat::Frame(c, "Phase trajectory", 6300, 2940, 5200, frames.Initial_Top + frames.Initial_Height);
    // The trace picture and its two buttons are driven by trace_, which shows and hides this
    // frame.
    Pic_Trace = new plat::Picture(plat::Container_Of(Frame_Trace));
    Pic_Trace->Set_Twips_Geometry(120, 240, 4950, 2250);
    Command_Clear = new plat::Command_Button(Frame_Trace, "Clear -->", 120, 2580, 1400, 380);
    Command_Close = new plat::Command_Button(Frame_Trace, "Close -->", 1620, 2580, 1400, 380);
    // Hidden until the trace object opens it.
    Frame_Trace->hide();

    // Counters and the section values.
    Label_Time_Caption = new plat::Label(c, "Time:", 6300, 6100, 800, 260);
    Label_Time = new plat::Label(c, "0", 7100, 6100, 800, 260);
    Label_Osc_Caption = new plat::Label(c, "Oscillations:", 7950, 6100, 1200, 260);
    Label_Osc = new plat::Label(c, "0.0", 9150, 6100, 800, 260);
    Label_Rev = new plat::Label(c, "Revolutions:", 6300, 6400, 1200, 260);
    Label_LArrow = new plat::Label(c, "--->", 7500, 6400, 500, 260);
    // Each count has room for ten digits before the next label.
    Label_RevL = new plat::Label(c, "0", 8000, 6400, 700, 260);
    Label_RArrow = new plat::Label(c, "<---", 8720, 6400, 420, 260);
    Label_RevR = new plat::Label(c, "0", 9160, 6400, 760, 260);
    Label_Poinc1 = new plat::Label(c, "Angle", 9960, 6100, 640, 260);
    Label_Poinc_Angle = new plat::Label(c, "", 10600, 6100, 900, 260);
    Label_Poinc2 = new plat::Label(c, "Veloc.", 9960, 6400, 640, 260);
    Label_Poinc_Vel = new plat::Label(c, "", 10600, 6400, 900, 260);

    // Commands.
    const char* captions[] = {"Start", "Step", "Reset", "Erase", "Input", "Options", "Exit"};
    // Seven buttons 1200 twips apart from 3180: the last ends at 3180 + 6·1200 + 1140 = 11520,
    // inside FORM_WIDTH.
    plat::Command_Button* buttons[7];
    for (int i = 0; i < 7; ++i) buttons[i] = new plat::Command_Button(c, captions[i], 3180 + i * 1200, 6780, 1140, 420);
    Command_Go = buttons[0];
    Command_Step = buttons[1];
    Command_Rest = buttons[2];
    Command_Erase = buttons[3];
    Command_Change = buttons[4];
    Command_Options = buttons[5];
    Command_Exit = buttons[6];

    auto* scale = new plat::Frame(c, "Time Scale", 3180, 7320, 1800, 900);
    // Number of driving periods across the time graphs; wired to Periods_Changed further down.
    Text_N1 = new plat::Text_Box(scale, "", 240, 330, 600, 400);
    Text_N1->Set_Alignment(plat::Align::Center);
    Spin_N1 = new plat::Spin_Button(scale, 840, 330, 240, 400);
    Label_N1_Unit = new plat::Label(scale, "periods", 1120, 400, 640, 260);

    auto* skip = new plat::Frame(c, "Skip animation", 5040, 7320, 3600, 900);
    Command_Skip = new plat::Command_Button(skip, "Skip over", 120, 320, 1100, 420);
    Skip = new plat::Text_Box(skip, "", 1300, 330, 600, 400);
    Skip->Set_Alignment(plat::Align::Center);
    Skip_Spin = new plat::Spin_Button(skip, 1900, 330, 240, 400);
    Label_Skip_Unit = new plat::Label(skip, " driving periods", 2220, 280, 1300, 520);
    // A picture over the skip unit label, hidden until shown; Auto_Redraw keeps what is drawn on
    // it.
    Pic_Wait = new plat::Picture(plat::Container_Of(skip));
    Pic_Wait->Set_Twips_Geometry(2220, 380, 1260, 300);
    Pic_Wait->Auto_Redraw = true;
    Pic_Wait->hide();

    auto* speed = new plat::Frame(c, "Animation", 8700, 7320, 2800, 900);
    new plat::Label(speed, "Slow Down", 120, 260, 1100, 240);
    auto* up = new plat::Label(speed, "Speed Up", 1580, 260, 1100, 240);
    up->Set_Alignment(plat::Align::Right);
    Speed_Scroll = new plat::Scroll_Bar(speed, Qt::Horizontal, 120, 540, 2560, 260);
    Speed_Scroll->Set_Range(50, 0);
    Speed_Scroll->Set_Small_Change(1);
    Speed_Scroll->Set_Large_Change(5);

    // Wiring.
    Command_Go->On_Click = [this] { Go_Click(); };
    Command_Step->On_Click = [this] { Phase_Step_Click(); };
    Command_Rest->On_Click = [this] { Phase_Rest_Click(); };
    Command_Erase->On_Click = [this] { Phase_Erase_Click(); };
    Command_Skip->On_Click = [this] { Phase_Skip_Click(); };
    Command_Change->On_Click = [this] { Change_Click(); };
    Command_Options->On_Click = [this] { Options_Click(); };
    Command_Exit->On_Click = [this] { Exit_Click(); };
    Speed_Scroll->On_Change = [this] { Speed_Changed(); };
    Spin_Freq_Button->On_Up = [this] { Spin_Freq(+1); };
    Spin_Freq_Button->On_Down = [this] { Spin_Freq(-1); };
    Spin_Qual_Button->On_Up = [this] { Spin_Qual(+1); };
    Spin_Qual_Button->On_Down = [this] { Spin_Qual(-1); };
    Spin_Ampl_Button->On_Up = [this] { Spin_Ampl(true); };
    Spin_Ampl_Button->On_Down = [this] { Spin_Ampl(false); };
    Wire_Skip_Box();
    // Typed or spun period counts go through Max_Periods as the upper bound before Periods_Changed
    // sees them.
    Wire_Periods_Box(Text_N1, Spin_N1, Max_Periods(), [this](int n) { Periods_Changed(n); });
    plat::On_Esc(this, [this] { Exit_Click(); });

    // Made after the plane, the trace picture and its frame exist, since it is built on them; the
    // callbacks below let it ask whether the view runs and ask it to start, pop the menu, redraw
    // history or set up its zoom.
    trace_ = std::make_unique<Phase_Trace>(S, *P_Phase, *Pic_Trace, *Frame_Trace);
    trace_->Running = [this] { return running_; };
    trace_->Go = [this] { Go_Click(); };
    trace_->Context_Menu = [this] { plat::Popup_Menu(Mnu_Context); };
    trace_->Draw_History = [this] { Phase_Draw_History(); };
    trace_->Zoom = [this] { Phase_Zoom_Setup(); };
    P_Phase->setMouseTracking(true);
    // Mouse activity on the phase plane belongs to the trace; mouse tracking lets moves arrive
    // with no button held.
    P_Phase->On_Mouse_Down = [this](int b, double x, double y) { trace_->Mouse_Down(b, x, y); };
    P_Phase->On_Mouse_Move = [this](int b, double x, double y) { trace_->Mouse_Move(b, x, y); };
    P_Phase->On_Mouse_Up = [this](int b, double x, double y) { trace_->Mouse_Up(b, x, y); };
    P_Phase->On_Double_Click = [this] { trace_->Double_Click(); };
    Command_Clear->On_Click = [this] { trace_->Clear_Click(); };
    Command_Close->On_Click = [this] { trace_->Close_Click(); };

    Build_Menus();
    Make_Context_Menu();
    plat::Add_Item(Mnu_Context, "Start / Pause", [this] { Go_Click(); });
    Mnu_Step = plat::Add_Item(Mnu_Context, "Step", [this] { Phase_Step_Click(); });
    plat::Add_Item(Mnu_Context, "Erase", [this] { Phase_Erase_Click(); });
    // Only programs whose rules ask for it get a Skip entry in the context menu.
    if (program_.Live_Views().Context_Skip) plat::Add_Item(Mnu_Context, "Skip", [this] { Phase_Skip_Click(); });
    plat::Add_Item(Mnu_Context, "Restart", [this] { Phase_Rest_Click(); });
    Item_For(targets_.Examples, plat::Add_Item(Mnu_Context, "Examples", [this] { Examples_Click(); }));
    plat::Add_Item(Mnu_Context, "Input", [this] { Change_Click(); });
    plat::Add_Item(Mnu_Context, "Options", [this] { Options_Click(); });
    plat::Add_Item(Mnu_Context, "Exit", [this] { Exit_Click(); });
    // Each listed widget opens the same context menu, so a right click anywhere on the form shows
    // it.
    for (QWidget* w : std::initializer_list<QWidget*>{this, c, P_Ph, Frame_Vel, Frame_Ang, prop, init, scale, skip,
                                                      speed, Frame_Trace, P_Vel, P_Ang, Pic_Osc1, Pic_Trace})
        Attach_Context_Menu(w);
}

// Builds the menu bar; which optional items appear, their captions and their order come from
// Phase_Menus, the rest is fixed.
void Phase_View::Build_Menus() {
    QMenuBar* bar = Menu_Bar();
    QMenu* file = plat::Add_Menu(bar, "&File");
    const Program_Menus menus = Phase_Menus();
    plat::Add_Item(file, menus.Phase_Print, [this] { Leave(targets_.Print, false); });
    plat::Add_Item(file, "&Exit", [this] { Exit_Click(); });
    // Pauses first, so the animation does not run on behind the help; the Tutorial command and the
    // help menu can share this one handler.
    std::function<void()> physics = [this] {
        Pause();
        Go_To(targets_.Help_Physics);
    };
    if (menus.Tutorial) plat::Add_Bar_Command(bar, "&Tutorial", physics);
    Item_For(targets_.Examples, plat::Add_Bar_Command(bar, "&Examples", [this] { Examples_Click(); }));
    QMenu* view = plat::Add_Menu(bar, "&View");
    plat::Add_Item(view, "Physical &System", [this] { Leave(targets_.Syst); });
    plat::Add_Item(view, "&Plots of Time Dependence", [this] { Leave(targets_.Plots); });
    plat::Add_Item(view, "&Energy Transformations", [this] { Leave(targets_.Energy); });
    QMenu* scan = plat::Add_Submenu(view, "Parameter &Variation ...");
    plat::Add_Item(scan, "&Increase step", [this] { Increase_Spin_Steps(); });
    plat::Add_Item(scan, "&Decrease step", [this] { Decrease_Spin_Steps(); });
    Item_For(targets_.Sweep, plat::Add_Item(scan, "Driving frequency", [this] { Leave(targets_.Sweep); }));
    // An item with no action, shown or hidden by the program's menus.
    plat::Add_Item(scan, "Driving amplitude")->setVisible(menus.Phase_Amplitude_Item);
    plat::Add_Bar_Command(bar, "&Zoom", [this] { Zoom_Click(); });
    Mnu_Spectr = Item_For(targets_.Spectr, plat::Add_Bar_Command(bar, "Spectru&m", [this] { Spectr_Click(); }));
    // Disabled until period detection announces a period that opens the spectrum; Phase_Period_End
    // and Clear_Detection switch it.
    Mnu_Spectr->setEnabled(false);
    Mnu_FFT = Item_For(targets_.FFT, plat::Add_Bar_Command(bar, "FFT", [this] { FFT_Click(); }));
    plat::Add_Bar_Command(bar, "&Settings", [this] { Change_Click(); });
    plat::Add_Bar_Command(bar, "&Options", [this] { Options_Click(); });
    Phase_Menu_Extras(bar);
    QMenu* back = plat::Add_Menu(bar, "&Back");
    plat::Add_Item(back, "Skip one cycle &back", [this] { Skip_Back_Click(); });
    plat::Add_Item(back, "&Set current values as initial", [this] { Set_Initial_Click(); });
    Mnu_Increase = plat::Add_Item(back, menus.Phase_Increase_Step, [this] { Increase_Integr_Step(); });
    Mnu_Decrease = plat::Add_Item(back, menus.Phase_Decrease_Step, [this] { Decrease_Integr_Step(); });
    // Moves the Decrease item ahead of Increase in the Back menu.
    if (menus.Phase_Decrease_First) back->insertAction(Mnu_Increase, Mnu_Decrease);
    // Without these items the step density stays where the program set it.
    if (!menus.Integr_Step)
        for (QAction* a : {Mnu_Increase, Mnu_Decrease}) back->removeAction(a);
    Add_Help_Menu(bar, "Screen &Controls", menus.Physics_Help ? physics : nullptr);
    // Quits the whole program, not just this view.
    plat::Add_Bar_Command(bar, "&Quit", [this] { M.Quit_Program(); });
}

// ------------------------------------------------------------ load, activate

void Phase_View::Load() {
    // The code is set before Build, so anything built or checked during Load already sees this
    // view as the current one.
    S.Form_Code = "Ph";
    Build();
    // The numeric labels fitted below get their room before Phase_Resize fills them.
    Fit_Numbers({Label_Ang, Label_Vel, Label_Vel_Neg, Label_Poinc_Angle, Label_Poinc_Vel});
    // Room for long numbers: the velocity labels within their frame's
    // inside, up to the velocity graph, the largest angle back to the "0"
    // under the plane, the turning angles each to the middle between them.
    for (plat::Label* l : {Label_Vel, Label_Vel_Neg}) l->Set_Fit_Room(2895, VEL_SCALE_RIGHT, Frame_Vel);
    // The largest angle may widen leftward toward the "0" label under the plane, but no further
    // than 2820 inside the plane's frame.
    Label_Ang->Set_Fit_Room(1665, 2820, P_Ph);
    plat::Fit_Axis_Ends({Label_Vel, Label_Vel_Neg}, analysis::Shorter_Axis_End);
    plat::Fit_Axis_Ends({Label_Ang}, analysis::Shorter_Axis_End);
    Label_Neg->Set_Fit_Room(3180, 4680);
    Label_Pos->Set_Fit_Room(4680, 6180);
    Pic_Wait->Scale_Pixels();
    // A stored time scale above 1 is used, capped at Max_Periods; 0 or 1 gives 8 periods.
    periods_shown_ = S.Time_Scale > 1 ? std::min<int>(S.Time_Scale, Max_Periods()) : 8;
    periods_text_ = num::Format(periods_shown_, "#0");
    // Raised before each text the code itself sets in the period box, here and in Activate and
    // Phase_Layout.
    Edit_Guard = true;
    Text_N1->Set_Text(periods_text_);
    // The phase plane and the graphs beside it share odd pixel sizes, so that
    // the zero lines fall on a middle pixel.
    Plane_Half_Height = P_Vel->height() / 2;
    Plane_Half_Width = P_Ang->width() / 2;
    Resize_Picture(P_Vel, P_Vel->width(), 2 * Plane_Half_Height + 1);
    Resize_Picture(P_Ang, 2 * Plane_Half_Width + 1, P_Ang->height());
    Resize_Picture(P_Phase, 2 * Plane_Half_Width + 1, 2 * Plane_Half_Height + 1);
    // The top edge is +H and the bottom −H, so positive velocities plot upward.
    P_Phase->Scale(-Plane_Half_Width, Plane_Half_Height, Plane_Half_Width, -Plane_Half_Height);
    // The pendulum picture's half sizes go to the trace as well, which needs them for its own
    // drawing.
    Picture_Half_Width = Pic_Osc->Pixel_Width() / 2;
    Picture_Half_Height = Pic_Osc->Pixel_Height() / 2;
    trace_->Trace_Half_Width = Pic_Trace->width() / 2;
    trace_->Trace_Half_Height = Pic_Trace->height() / 2;
    trace_->Picture_Half_Width = Picture_Half_Width;
    trace_->Picture_Half_Height = Picture_Half_Height;
    Pic_Trace->Scale(-trace_->Trace_Half_Width, trace_->Trace_Half_Height, trace_->Trace_Half_Width,
                     -trace_->Trace_Half_Height);
    for (plat::Picture* p : {P_Phase, P_Ang, P_Vel, Pic_Trace}) p->Auto_Redraw = true;
    Command_Go->Set_Caption("Start");
    Skip->Set_Text(S.Skip_Count_Text);
    // The section labels and section points are on whenever the view is loaded.
    S.Poincare_On = TRUE_FLAG;
    Zoomed = false;
    Center_On_Screen();
    picture_->Draw_Dial();
    Phase_Show_Params();
    // The two items may have been removed from the menu, but their pointers remain; Increase
    // halves the density, so it needs room above the minimum, and Decrease the reverse.
    if (Mnu_Increase) Mnu_Increase->setEnabled(S.Step_Density > M.Cfg.Step_Density_Min);
    if (Mnu_Decrease) Mnu_Decrease->setEnabled(S.Step_Density < M.Cfg.Step_Density_Max);
    Speed_Scroll->Set_Value(S.Speed);
    Set_Timer_Interval();
    Stop_Animation();
    // Lays out the graphs, sets the scales and draws the axes, which also restarts drawing from
    // the restore point.
    Phase_Resize();
}

// Runs on each return to this view; S.Form_Code still holds the view just left until it is set
// back to "Ph" further down.
void Phase_View::Activate() {
    // New settings or an example have set the texts the spins had changed:
    // nothing is left to take over.
    if (S.Form_Code == "St" || S.Form_Code == "Ex") Params_Pending = false;
    Phase_Show_Params();
    Phase_Show_Poinc_Labels();
    const std::vector<std::string> restart = Restart_Codes();
    // Coming from one of the restart codes resets the run, while any other return continues with
    // "Go"; only an example also adopts its time scale on the restart path.
    if (std::find(restart.begin(), restart.end(), S.Form_Code) != restart.end()) {
        Reset();
        picture_->Draw_Dial();
        if (S.Form_Code == "Ex" && S.Time_Scale > 1) {
            periods_shown_ = std::min<int>(S.Time_Scale, Max_Periods());
            periods_text_ = num::Format(periods_shown_, "#0");
        }
        Command_Go->Set_Caption("Start");
    } else {
        // Coming back from these views, a time scale above 1 set elsewhere is taken over, capped
        // as in Load.
        if ((S.Form_Code == "Pl" || S.Form_Code == "En" || S.Form_Code == "St" || S.Form_Code == "Sp") &&
            S.Time_Scale > 1) {
            periods_shown_ = std::min<int>(S.Time_Scale, Max_Periods());
            periods_text_ = num::Format(periods_shown_, "#0");
        }
        Command_Go->Set_Caption("Go");
        Edit_Guard = true;
        Skip->Set_Text(S.Skip_Count_Text);
    }
    // Detection starts afresh on every return and the tick schedule starts at its first step.
    Clear_Detection();
    Schedule_Step = 0;
    // Layout first, so the axes are drawn at the current plot sizes.
    Phase_Layout();
    Phase_Draw_Axes();
    picture_->Draw_Dial();
    Set_Spin_Steps();
    // Q can only be spun while friction is on.
    Spin_Qual_Button->setEnabled(S.Friction_On != FALSE_FLAG);
    Spin_Freq_Button->setEnabled(true);
    S.Form_Code = "Ph";
    Stay_Paused();
    Speed_Scroll->Set_Value(S.Speed);
    Set_Timer_Interval();
    Phase_Set_Step();
    // The colours change here, after the first axes were drawn; the graphs are cleared and redrawn
    // once more below so they take the new background and line colours.
    M.Set_Colors();
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    Pic_Trace->Set_Back_Color(S.Picture_Back_Color);
    for (plat::Picture* p : {P_Ang, P_Vel, P_Phase}) p->Set_Back_Color(S.Graph_Back_Color);
    picture_->Draw_Dial();
    Phase_Draw_Axes();
    Command_Go->setFocus();
    // A one-shot flag: cleared before the examples open, so it cannot fire again on the next
    // activation.
    if (S.Open_Examples != FALSE_FLAG) {
        S.Open_Examples = FALSE_FLAG;
        Examples_Click();
    }
    trace_->Activated();
}

// Spin increments depend on the values now in force; any doubling or halving from the Parameter
// Variation menu lasts only until the next activation.
void Phase_View::Set_Spin_Steps() {
    Q_Step = analysis::Q_Step_For(S.Inv_Q);
    Freq_Step = analysis::Freq_Step_For(S.Drive_Freq);
    Ampl_Step = analysis::Ampl_Step_For(S.Drive_Ampl);
}

void Phase_View::Phase_Show_Params() {
    Write_Param_Labels();
    // A text a spin changed stands in its label until the model takes it
    // over at the next period end, whatever window was shown meanwhile.
    if (Params_Pending) {
        if (freq_spun_) Label_Frequency->Set_Text(Spin_Label(&Shared_State::Freq_Text));
        if (q_spun_ && S.Friction_On != FALSE_FLAG) Label_Quality->Set_Text(Spin_Label(&Shared_State::Q_Text));
    }
    Show_Counters();
}

// While sections are on, the values stay blank until the next period end prints them.
void Phase_View::Phase_Show_Poinc_Labels() {
    const bool on = S.Poincare_On != FALSE_FLAG;
    for (plat::Label* l : {Label_Poinc1, Label_Poinc2, Label_Poinc_Angle, Label_Poinc_Vel}) l->setVisible(on);
    if (on) {
        Label_Poinc_Angle->Set_Text("");
        Label_Poinc_Vel->Set_Text("");
    }
}

// Clears the detector's memory and disables the spectrum, since no period is then known.
void Phase_View::Clear_Detection() {
    Period_Detection().Clear(S, Detect_Memory);
    if (Mnu_Spectr) Mnu_Spectr->setEnabled(false);
}

// Detection is cleared first, so nothing from the old run survives the base reset.
void Phase_View::Reset() {
    Clear_Detection();
    Live_View::Reset();
}

// ------------------------------------------------------------------ geometry

void Phase_View::resizeEvent(QResizeEvent* e) {
    Live_View::resizeEvent(e);
    // Skips resizes before Load, while hidden, and those that bring back the size last laid out,
    // because each layout pauses the run and clears the graphs.
    if (!Is_Loaded() || !isVisible() || e->size() == laid_out_size_) return;
    Phase_Resize();
}

// Pauses even when minimized, but the laid-out size is recorded only once the window has a real
// size to lay out.
void Phase_View::Phase_Resize() {
    Pause();
    if (isMinimized()) return;
    laid_out_size_ = size();
    // At the smallest width of 11535 twips the velocity frame is 11535 − 3240 = 8295 twips,
    // VEL_FRAME_MIN_W, and its graph 8295 − 480 = 7815, the sizes Build gave them.
    const int w = std::max(Width(), FORM_WIDTH), h = std::max(Height(), Heights().Min);
    Frame_Vel->resize(plat::Twips_To_Pixels(w - 3240), Frame_Vel->height());
    Frame_Ang->resize(Frame_Ang->width(), plat::Twips_To_Pixels(h - 3555));
    Resize_Picture(P_Vel, plat::Twips_To_Pixels(w - 3240 - 480), P_Vel->height());
    Resize_Picture(P_Ang, P_Ang->width(), plat::Twips_To_Pixels(h - 3555 - 435));
    // The room left for the plots is worked out from the graph sizes now reached; Phase_Layout
    // then shrinks both graphs to whole plot sizes.
    Available_Height = analysis::Phase_Available_Height(P_Ang->height(), P_Vel->width());
    Phase_Layout();
    Phase_Set_Scale();
    Phase_Draw_Axes();
}

// Sizes the grids for the shown number of periods: the velocity graph takes Plot_Width pixels
// across, the angle graph Plot_Height pixels down, and each frame is sized to hold its graph.
void Phase_View::Phase_Layout() {
    Edit_Guard = true;
    Text_N1->Set_Text(periods_text_);
    const analysis::Phase_Graph_Layout g = analysis::Phase_Graph_Sizes(Available_Height, periods_shown_);
    Rows_Per_Period = g.Rows_Per_Period;
    Columns_Per_Period = g.Columns_Per_Period;
    Plot_Height = g.Plot_Height;
    Plot_Width = g.Plot_Width;
    Resize_Picture(P_Vel, Plot_Width, P_Vel->height());
    const int frame_width =
        std::max(VEL_FRAME_MIN_W, Twips_Of(P_Vel->width()) + VEL_GRAPH_LEFT + VEL_GRAPH_RIGHT_MARGIN);
    Frame_Vel->resize(plat::Twips_To_Pixels(frame_width), Frame_Vel->height());
    Resize_Picture(P_Ang, P_Ang->width(), Plot_Height);
    Frame_Ang->resize(Frame_Ang->width(), plat::Twips_To_Pixels(Twips_Of(P_Ang->height()) + 480));
    P_Vel->Scale(0, Plane_Half_Height, Plot_Width, -Plane_Half_Height);
    // The angle graph's y runs from 0 at the top to Plot_Height at the bottom, so time grows
    // downward while the angle runs across like the plane's.
    P_Ang->Scale(-Plane_Half_Width, 0, Plane_Half_Width, Plot_Height);
    P_Phase->Scale(-Plane_Half_Width, Plane_Half_Height, Plane_Half_Width, -Plane_Half_Height);
    Phase_Set_Step();
}

// Two ticks draw one velocity column, and each tick integrates about Step_Density / 2 steps; with
// this step size a column spans 2π / Columns_Per_Period, so Columns_Per_Period columns make one
// driving period, e.g. 40 columns at density 16 gives a step of 2π/640.
void Phase_View::Phase_Set_Step() { M.Set_Anim_Step(S.Two_Pi / Columns_Per_Period / S.Step_Density); }

void Phase_View::Periods_Changed(int n) {
    // Nothing is redrawn when the count has not changed.
    if (n == periods_shown_) return;
    periods_shown_ = n;
    periods_text_ = num::Format(n, "#0");
    // Stored as the time scale, so Load and other views take the same number.
    S.Time_Scale = static_cast<Integer>(n);
    Phase_Layout();
    Phase_Draw_Axes();
}

// Toggles between a window that nearly fills the screen and the normal size; either change reaches
// Phase_Resize through the resize event.
void Phase_View::Zoom_Click() {
    QScreen* scr = screen() ? screen() : QGuiApplication::primaryScreen();
    if (Zoomed) {
        if (isMaximized()) showNormal();
        Zoomed = false;
        Set_Geometry_Twips(0, 0, FORM_WIDTH, Heights().Normal);
        Center_On_Screen();
    } else {
        Zoomed = true;
        // When maximized, minimized or without a screen, only the flag changes and the window
        // keeps its size.
        if (!isMaximized() && !isMinimized() && scr) {
            const QRect r = scr->availableGeometry();
            Set_Geometry_Twips(0, 0, Twips_Of(r.width()) - 500, Twips_Of(r.height()) - 200);
        }
    }
}

// ------------------------------------------------------------------ drawing

void Phase_View::Phase_Clear_Pictures() {
    // Whether the trace window is cleared with the graphs is a rule of the program.
    if (program_.Live_Views().Phase_Axes_Clear_Trace) Pic_Trace->Cls();
    for (plat::Picture* p : {P_Vel, P_Ang, P_Phase, Pic_Trace}) p->Auto_Redraw = true;
    for (plat::Picture* p : {P_Vel, P_Ang, P_Phase}) {
        p->Mode = plat::Draw_Mode::Copy;
        p->Draw_Width = 1;
        p->Style = plat::Draw_Style::Solid;
        // Each graph is reset to solid one-pixel copy drawing before it is cleared, so later lines
        // start from a known pen.
        p->Cls();
    }
    // The clear removed any printed period text, so there is nothing left to erase.
    Last_Announcement.clear();
}

// Clears and draws the grid of all three graphs, then resets the scales, which also returns the
// model to its restore point and restarts drawing; the plot period count and the tick schedule
// start at zero.
void Phase_View::Phase_Draw_Axes() {
    Phase_Clear_Pictures();
    const int W = Plane_Half_Width, H = Plane_Half_Height;
    P_Vel->Line(0, 0, Plot_Width, 0, S.Axis_Color);
    // One divider per period boundary inside the graph: with 8 periods, 7 lines,
    // Columns_Per_Period pixels apart.
    for (int i = 1; i < periods_shown_; ++i)
        P_Vel->Line(i * Columns_Per_Period, H, i * Columns_Per_Period, -H, S.Grid_Color);
    P_Ang->Line(0, 0, 0, Plot_Height, S.Grid_Color);
    for (int i = 1; i < periods_shown_; ++i) P_Ang->Line(-W, i * Rows_Per_Period, W, i * Rows_Per_Period, S.Axis_Color);
    P_Phase->Line(-W, 0, W, 0, S.Axis_Color);
    P_Phase->Line(0, H, 0, -H, S.Grid_Color);
    // Dotted lines at half the plane's range on both axes, the same in all three graphs.
    for (plat::Picture* p : {P_Vel, P_Ang, P_Phase}) p->Style = plat::Draw_Style::Dot;
    P_Vel->Line(0, H / 2.0, Plot_Width, H / 2.0, S.Axis_Color);
    P_Vel->Line(0, -H / 2.0, Plot_Width, -H / 2.0, S.Axis_Color);
    P_Ang->Line(W / 2.0, 0, W / 2.0, Plot_Height, S.Grid_Color);
    P_Ang->Line(-W / 2.0, 0, -W / 2.0, Plot_Height, S.Grid_Color);
    P_Phase->Line(-W, H / 2.0, W, H / 2.0, S.Axis_Color);
    P_Phase->Line(-W, -H / 2.0, W, -H / 2.0, S.Axis_Color);
    P_Phase->Line(W / 2.0, H, W / 2.0, -H, S.Grid_Color);
    P_Phase->Line(-W / 2.0, H, -W / 2.0, -H, S.Grid_Color);
    for (plat::Picture* p : {P_Vel, P_Ang, P_Phase}) p->Style = plat::Draw_Style::Solid;
    Phase_Time_Caption();
    Phase_Axes_Extras();
    Phase_Set_Scale();
    S.Plot_Periods = 0;
    Schedule_Step = 0;
    Phase_Reprint_Known_Period();
}

// Prints the steady period again after a redraw, but only with detection on, a steady state and a
// period of at least 1.
void Phase_View::Phase_Reprint_Known_Period() {
    if (!program_.Detection().On || S.Steady_State == FALSE_FLAG || S.Steady_Period < 1) return;
    const std::string text = analysis::Period_Text(S.Steady_Period);
    Phase_Print_Announcement(text);
    Last_Announcement = text;
}

void Phase_View::Phase_Time_Caption() {
    P_Vel->Fore_Color = S.Time_Label_Color;
    // "time" ends one double space short of the right edge, two units below the zero line.
    P_Vel->Current_X = Plot_Width - P_Vel->Text_Width("time  ");
    P_Vel->Current_Y = -2;
    P_Vel->Print("time");
}

// Scales come first: trace_ needs them before the history circles are passed to it, and the
// separatrix and history are drawn at the new scale before drawing restarts.
void Phase_View::Phase_Set_Scale() {
    Phase_Scale_And_Labels();
    trace_->Angle_Scale = Angle_Scale;
    trace_->Velocity_Scale = Velocity_Scale;
    trace_->Frame = M.Frame(model::Frame_Use::Phase);
    if (S.Separatrix_On != FALSE_FLAG) Phase_Draw_Separatrix();
    if (S.History_On != FALSE_FLAG) Phase_Draw_History();
    if (trace_->Shown()) Phase_Zoom_Setup();
    Phase_Restart_Drawing();
}

// Sets pixels per radian and pixels per velocity unit for the plane, and writes the scale labels;
// the auto branch measures the run, the custom branch takes the stored maxima.
void Phase_View::Phase_Scale_And_Labels() {
    const Live_View_Rules rules = program_.Live_Views();
    if (S.Auto_Scale_On != FALSE_FLAG) {
        // Measured in the plane's own frame, so that all it shows lies within.
        M.Auto_Scale_In(model::Frame_Use::Phase, static_cast<Integer>(periods_shown_));
        // Pixels per radian, e.g. a half width of 135 over a largest angle of π gives about 43.
        Angle_Scale = static_cast<Single>(Plane_Half_Width / std::fabs(S.Auto_Max_Angle));
        // The largest velocity fills its part of the height; the labels name
        // the velocity at the graph's edge.
        const double fill = rules.Phase_Velocity_Fill;
        Velocity_Scale = static_cast<Single>(fill * Plane_Half_Height / std::fabs(S.Auto_Max_Velocity));
        // The velocity at the graph's edge is the largest velocity over the fill fraction, in
        // displayed units: a largest velocity 1.2, fill 0.8 and frequency 0.5 give 0.75.
        const double m = std::fabs(S.Auto_Max_Velocity / fill * S.Drive_Freq);
        // Small values get a second decimal in their labels.
        const bool small = S.Auto_Max_Velocity * S.Drive_Freq < 0.1;
        const analysis::Axis_Labels ends = analysis::Axis_End_Texts(m, Velocity_End(), small ? "0.0#" : "0.0");
        Label_Vel->Set_Text(ends.Max);
        Label_Vel_Neg->Set_Text(ends.Min);
    } else {
        // The custom angle becomes the auto maximum as well, so the separatrix and the
        // reached-angle label use it.
        S.Auto_Max_Angle = S.Custom_Max_Angle;
        Angle_Scale = static_cast<Single>(Plane_Half_Width / static_cast<double>(S.Custom_Max_Angle));
        Velocity_Scale =
            static_cast<Single>(Plane_Half_Height / static_cast<double>(S.Custom_Max_Velocity) * S.Drive_Freq);
        S.Angle_Label_Deg = num::nint64(180 / S.Pi * S.Custom_Max_Angle);
        const analysis::Axis_Labels ends = analysis::Axis_End_Texts(S.Custom_Max_Velocity, Velocity_End(), "0.0");
        Label_Vel->Set_Text(ends.Max);
        Label_Vel_Neg->Set_Text(ends.Min);
    }
    Label_Zero->Set_Text("0");
    LongLong shown = std::abs(S.Angle_Label_Deg);
    // If the phase frame's limit were π, a largest angle of 2 would be labelled 115.
    if (rules.Phase_Angle_Label_Reached) {
        // The largest angle reached (close to the limit with revolutions).
        const double limit = M.Frame(model::Frame_Use::Phase).Limit;
        shown = num::nint64(std::fabs(180 / limit * S.Auto_Max_Angle));
    }
    Label_Ang->Set_Text(analysis::Angle_Axis_Texts(static_cast<double>(shown), Angle_End_Deg()).Max);
    if (Is_Held_Drive()) {
        // The two levels of the held torque, marked on the angle axis at the
        // scale just set.
        const double x = Angle_Scale * S.Drive_Ampl;
        P_Phase->Draw_Width = 1;
        P_Phase->Style = plat::Draw_Style::Solid;
        P_Phase->Line(x, 3, x, -3, S.Drive_Color);
        P_Phase->Line(-x, 3, -x, -3, S.Drive_Color);
    }
}

// Degrees at the plane's edge: a half width of 135 at 43 pixels per radian gives about 180.
double Phase_View::Angle_End_Deg() const {
    return Plane_Half_Width / std::fabs(static_cast<double>(Angle_Scale)) * 180 / S.Pi;
}

// Displayed velocity at the graph's top edge, the inverse of the velocity scale times the
// frequency.
double Phase_View::Velocity_End() const {
    return Plane_Half_Height / std::fabs(static_cast<double>(Velocity_Scale)) * S.Drive_Freq;
}

void Phase_View::Phase_Draw_Separatrix() {
    // The separatrix of the free pendulum, velocity = +-2 cos(angle / 2) in
    // natural units; the angle advances in single precision as it always has.
    const Single A = S.Auto_Max_Angle;
    // Starts at the left edge; each of the columns adds A / W, so the curve crosses 2A of angle
    // over the plane's width.
    Single c = static_cast<Single>(-Separatrix_Zero()) - A;
    const double k = 2 * static_cast<double>(Velocity_Scale) / S.Drive_Freq;
    double d = k * std::cos(c / 2);
    // Nothing is drawn when the first value already exceeds the largest velocity.
    if (d > S.Auto_Max_Velocity) return;
    const int W = Plane_Half_Width;
    P_Phase->PSet(-W, d, S.Init_Mark_Color);
    P_Phase->PSet(-W, -d, S.Init_Mark_Color);
    // Guards a zero half width against dividing by zero.
    const Single dc = A / static_cast<Single>(W > 0 ? W : 1);
    // Runs from −W + 1 to W + 1 inclusive, one point past the right edge.
    for (int x = -W + 1; x <= W + 1; ++x) {
        c += dc;
        d = k * std::cos(c / 2);
        P_Phase->PSet(x, d, S.Init_Mark_Color);
        P_Phase->PSet(x, -d, S.Init_Mark_Color);
    }
}

// Each stored section point, from index 1 up to S.Period_Count, is drawn as a filled circle of
// radius 2 and passed on to the trace.
void Phase_View::Phase_Draw_History() {
    P_Phase->Draw_Width = 1;
    P_Phase->Fill_Solid = true;
    P_Phase->Fill_Color = S.Graph_Back_Color;
    for (int i = 1; i <= S.Period_Count; ++i) {
        const auto k = static_cast<size_t>(i);
        const auto angle = static_cast<Single>(Graph_Angle(S.Ring_Angle[k]));
        P_Phase->Circle(Pixel(angle * Angle_Scale), Pixel(S.Ring_Velocity[k] * Velocity_Scale), 2, S.Drive_Color);
        trace_->History_Circle(angle, S.Ring_Velocity[k]);
    }
    // The trace goes back to the current state after its history points.
    if (trace_->Shown()) trace_->Move_To_State();
    P_Phase->Fill_Solid = false;
}

// Restarts the drive, zeroes the schedule and pens, restores the checkpoint, then takes every
// previous pen position from the restored state, so the first segments start there instead of
// where drawing stopped.
void Phase_View::Phase_Restart_Drawing() {
    M.Start_Drive();
    Schedule_Step = Column = Row = 0;
    M.Restore_Checkpoint();
    picture_->Draw_Pendulum();
    Glide();
    // Torque and position pens are set after the restore, from the restored drive and state.
    Prev_Torque_X = Pixel(Angle_Scale * M.Drive_Display());
    Plane_X = Pixel(Graph_Angle(S.Angle) * Angle_Scale);
    Plane_Y = Pixel(S.Velocity * Velocity_Scale);
    P_Phase->Draw_Width = 1;
    P_Phase->Fill_Solid = true;
    P_Phase->Fill_Color = S.Graph_Back_Color;
    P_Phase->Circle(Plane_X, Plane_Y, 2, S.Curve_Color);
    P_Phase->Fill_Solid = false;
    Prev_Angle_X = Plane_X;
    Prev_Velocity_Y = Plane_Y;
    Prev_Torque_Y = 0;
    // The dial again: the torque mark starts from its rest position.
    picture_->Draw_Dial();
    trace_->Mark_Region();
    // The trace goes on from the restored state, not from where it stopped.
    if (trace_->Shown()) trace_->Move_To_State();
    picture_->Draw_Pendulum();
}

// Redraws the two time graphs' zero lines, which the curves may have covered.
void Phase_View::Draw_Zero_Lines() {
    P_Vel->Draw_Width = 1;
    P_Ang->Draw_Width = 1;
    P_Vel->Line(0, 0, Plot_Width, 0, S.Axis_Color);
    P_Ang->Line(0, 0, 0, Plot_Height, S.Grid_Color);
}

// ------------------------------------------------------------ the animation

void Phase_View::Start_Animation() {
    // At the first column of a sweep the zero lines are restored before the base class starts the
    // timer.
    if (Column == 0) Draw_Zero_Lines();
    Live_View::Start_Animation();
}

// Below 100 periods the paused time shows one decimal; from 100 on the usual time text is used.
std::string Phase_View::Paused_Time_Text() const {
    if (S.Elapsed_Periods >= 100) return Time_Text();
    return num::Format(model::Elapsed_Time(S), "##0.0");
}

void Phase_View::Phase_Step_Click() {
    // Stepping works only while paused.
    if (running_) return;
    End_Glide();
    for (int i = 0; i < Step_Sub_Ticks(); ++i) Phase_Tick();
}

// Ticks cycle through six schedule steps, 0 to 5: velocity columns on 1, 3 and 5, angle rows on 2
// and 5, so each cycle draws three columns and two rows.
void Phase_View::Phase_Tick() {
    Phase_Advance();
    const int k = Schedule_Step++;
    bool row = false;
    switch (k) {
        case 1:
        case 3: Phase_Draw_Velocity_Column(); return;
        case 2:
            Phase_Draw_Angle_Row();
            row = true;
            break;
        case 5:
            Phase_Draw_Velocity_Column();
            Phase_Draw_Angle_Row();
            Schedule_Step = 0;
            row = true;
            break;
        default: return;
    }
    if (!row) return;
    // Only rows count toward a period; after Rows_Per_Period rows the period ends and the row
    // count starts again.
    Drive_Count(++S.Tick_Count, Rows_Per_Period);
    if (S.Tick_Count >= Rows_Per_Period) {
        Phase_Period_End();
        S.Tick_Count = 0;
        // When the shown periods are full, Phase_Plot_Full decides whether to erase, pause or draw
        // over.
        if (S.Plot_Periods >= periods_shown_) {
            Phase_Plot_Full();
            S.Plot_Periods = 0;
        }
    }
}

void Phase_View::Phase_Advance() {
    // Each block integrates Step_Density / (2·blocks) steps, at least one, and redraws the
    // pendulum: density 16 over 2 blocks gives 4 steps a block, 8 a tick; density 2 over 4 blocks
    // is raised to 1 a block, 4 a tick.
    const int blocks = Advance_Blocks();
    const int steps = std::max(1, S.Step_Density / (2 * blocks));
    for (int b = 0; b < blocks; ++b) {
        for (int i = 0; i < steps; ++i) M.View_Step();
        picture_->Draw_Pendulum();
    }
    Phase_Draw_Trajectory();
    Reversal_Test();
}

// Draws the plane's segment to the new state, then, if the angle left the phase frame, wraps it,
// counts the turns and draws the pieces again from the opposite edge.
void Phase_View::Phase_Draw_Trajectory() {
    int a = Plane_X;
    const int b = Plane_Y;
    Plane_X = Pixel(Graph_Angle(S.Angle) * Angle_Scale);
    Plane_Y = Pixel(S.Velocity * Velocity_Scale);
    P_Phase->Draw_Width = S.Thin_Lines + 2;
    P_Phase->Line(a, b, Plane_X, Plane_Y, Phase_Trajectory_Color());
    // All the turns made since the last wrap, however many.
    const model::Wrap_Frame frame = M.Frame(model::Frame_Use::Phase);
    trace_->Frame = frame;
    double wrapped = S.Angle;
    // Turns holds how many spans were taken off, with the angle's sign; wrapped holds the angle
    // back inside the frame.
    const double turns = model::Wrap(wrapped, frame, model::Wrap_Edge::Open);
    const int wrap = model::sign_of(turns);
    int x_unwrapped = 0;
    if (wrap != 0) {
        trace_->Before_Wrap(wrap);
        // The angle graph carries the unwrapped segment to the edge.
        const int old_x = Prev_Angle_X;
        // The angle graph gets the segment out to the unwrapped position before the state's angle
        // is replaced.
        x_unwrapped = Pixel(Graph_Angle(S.Angle) * Angle_Scale);
        P_Ang->Draw_Width = S.Thin_Lines + 2;
        P_Ang->Line(old_x, Row, x_unwrapped, Row + 1, S.Curve_Color);
        S.Angle = wrapped;
    }
    // A crossing that rounding alone makes at an edge counts nothing.
    const double counted = model::Counted_Turns(turns, S.Angle, frame, S.Edge_Turns);
    if (counted != 0) {
        // A counted turn updates only its own side's label, and clears both turning-angle labels.
        model::Count_Turns(counted, S.Rev_Right, S.Rev_Left);
        if (counted > 0)
            Label_RevR->Set_Text(std::to_string(S.Rev_Right));
        else
            Label_RevL->Set_Text(std::to_string(S.Rev_Left));
        Label_Pos->Set_Text("");
        Label_Neg->Set_Text("");
    }
    if (wrap != 0) {
        // Pixels to move by: one turn of a 2π span at 40 pixels per radian moves everything about
        // 251 pixels the other way.
        const double shift = -turns * static_cast<double>(Angle_Scale) * frame.Span();
        Prev_Angle_X = Pixel(Prev_Angle_X + shift);
        a = Pixel(a + shift);
        Plane_X = Pixel(Plane_X + shift);
        // The angle graph's segment is drawn again from the shifted previous position, so it
        // enters at the opposite edge.
        P_Ang->Line(Prev_Angle_X, Row, Pixel(x_unwrapped + shift), Row + 1, S.Curve_Color);
        P_Ang->Draw_Width = 1;
        P_Phase->Line(a, b, Plane_X, Plane_Y, Phase_Trajectory_Color());
        trace_->After_Wrap(wrap);
    }
    P_Phase->Draw_Width = 1;
    trace_->Trajectory_Segment();
}

// Draws the angle graph's next row: a dot on the zero line, the torque mark, then the curve from
// the previous row's angle to the current one.
void Phase_View::Phase_Draw_Angle_Row() {
    const int a = Prev_Angle_X, r = Row, t = Prev_Torque_X;
    Prev_Angle_X = Pixel(Graph_Angle(S.Angle) * Angle_Scale);
    Prev_Torque_X = Pixel(Angle_Scale * M.Drive_Display());
    ++Row;
    P_Ang->Draw_Width = 1;
    P_Ang->PSet(0, Row, S.Axis_Dot_Color);
    Phase_Draw_Angle_Torque(t, r);
    P_Ang->Draw_Width = S.Thin_Lines + 2;
    P_Ang->Line(a, r, Prev_Angle_X, Row, S.Curve_Color);
    P_Ang->Draw_Width = 1;
}

// Draws the velocity graph's next column in the same order; the torque here is also scaled by the
// angle scale.
void Phase_View::Phase_Draw_Velocity_Column() {
    const int v = Prev_Velocity_Y, c = Column, t = Prev_Torque_Y;
    Prev_Velocity_Y = Pixel(S.Velocity * Velocity_Scale);
    Prev_Torque_Y = Pixel(Angle_Scale * M.Drive_Display());
    ++Column;
    P_Vel->Draw_Width = 1;
    P_Vel->PSet(Column, 0, S.Axis_Dot_Color);
    Phase_Draw_Velocity_Torque(c, t);
    P_Vel->Draw_Width = S.Thin_Lines + 2;
    P_Vel->Line(c, v, Column, Prev_Velocity_Y, S.Curve_Color2);
    P_Vel->Draw_Width = 1;
}

// Draws the angle graph's torque from the previous row to the current one.
void Phase_View::Phase_Draw_Angle_Torque(int t, int r) {
    Draw_Drive(P_Ang, t, r, Prev_Torque_X, Row, S.Drive_Color, S.Drive_Color);
}

void Phase_View::Phase_Draw_Velocity_Torque(int c, int t) {
    // The held drive's dots are in the angle graph's colour.
    Draw_Drive(P_Vel, c, t, Column, Prev_Torque_Y, S.Drive_Color2, S.Drive_Color);
}

// Marks the held torque's edge across both time graphs at the current row and column, between its
// negative and positive values.
void Phase_View::Draw_Held_Edge() {
    P_Ang->Draw_Width = 1;
    P_Ang->Line(-Prev_Torque_X, Row, Prev_Torque_X, Row, S.Drive_Color);
    P_Vel->Draw_Width = 1;
    P_Vel->Line(Column, -Prev_Torque_Y, Column, Prev_Torque_Y, S.Drive_Color);
}

// Applies the frequency and Q texts the spins left pending; it runs at a period end or before a
// skip, so a period never changes parameters midway.
void Phase_View::Phase_Take_Over_Params() {
    if (!Params_Pending) return;
    const std::optional<double> w = num::read_locale(S.Freq_Text);
    const std::optional<double> q = num::read_locale(S.Q_Text);
    // The spins keep both within the settings' range; a text that does not
    // read back leaves the model as it was.
    if (w && q && *w >= analysis::SPIN_FREQ_MIN && *q >= analysis::SPIN_Q_MIN) {
        const bool friction = S.Friction_On != FALSE_FLAG;
        // The spins square W first, and damp by 1/(Q W), a product first as
        // well: each number keeps the last bit it always had.
        M.Set_Frequency(*w, 1 / *q, friction, true);
        // With Q 5 and frequency 0.8 the damping becomes 1 / (5·0.8) = 0.25.
        if (friction) S.Damping = 1 / (*q * *w);
        // The initial velocity is typed in natural units: a restart runs it
        // at the new frequency as the settings and the panel show it.
        M.Initial_Velocity_From_Text();
    }
    // Cleared even when a text did not read back, so that text is dropped.
    Params_Pending = false;
}

// Parameters are taken over first, so the next period runs with them; the section values printed
// are degrees and velocity times the frequency.
void Phase_View::Phase_Period_End() {
    Phase_Take_Over_Params();
    if (S.Poincare_On != FALSE_FLAG) {
        Label_Poinc_Angle->Set_Text(num::Format(S.Angle * 180 / S.Pi, "##0.0##"));
        Label_Poinc_Vel->Set_Text(num::Format(S.Velocity * S.Drive_Freq, "#0.0###"));
        Phase_Draw_Section_Point();
    }
    // Compared before the restore point moves to this boundary.
    const analysis::Detection_Result r =
        program_.Detection().On ? Detector().Detect(S, Detect_Memory) : analysis::Detection_Result{};
    if (r.Withdrawn) {
        Mnu_Spectr->setEnabled(false);
        Erase_Announcement();
    }
    // When both texts are present and differ, the second erases the first, so only the period text
    // stays on the graph.
    if (r.Announced()) {
        // The menu follows the period now shown: a period that replaces one
        // which opened the harmonics may be one that opens none.
        Mnu_Spectr->setEnabled(Spectrum_Enabled_By(r));
        for (const std::string& text : {r.Search_Text, r.Period_One_Text}) {
            if (text.empty()) continue;
            // Another number printed over the old one would read as neither.
            if (text != Last_Announcement) Erase_Announcement();
            Phase_Print_Announcement(text);
            Last_Announcement = text;
        }
        Phase_Announced(r);
    }
    // The base period end runs last, after detection has compared the boundary just reached.
    Live_View::Period_End();
}

// Prints 5 units from the left and 15 units above the velocity graph's bottom edge.
void Phase_View::Print_At_Announcement(const std::string& text, Color color) {
    P_Vel->Fore_Color = color;
    P_Vel->Current_X = 5;
    P_Vel->Current_Y = 15 - Plane_Half_Height;
    P_Vel->Print(text);
}

void Phase_View::Phase_Print_Announcement(const std::string& text) { Print_At_Announcement(text, S.Curve_Color); }

void Phase_View::Erase_Announcement() {
    // Pictures draw without antialiasing: the text printed again in the
    // background takes exactly its own pixels away.
    if (!Last_Announcement.empty()) Print_At_Announcement(Last_Announcement, S.Graph_Back_Color);
    Last_Announcement.clear();
}

// The section point is a filled circle of radius 2 at the plane's current position, passed on to
// the trace as well.
void Phase_View::Phase_Draw_Section_Point() {
    P_Phase->Draw_Width = 1;
    P_Phase->Fill_Solid = true;
    P_Phase->Fill_Color = S.Graph_Back_Color;
    P_Phase->Circle(Plane_X, Plane_Y, 2, S.Curve_Color);
    P_Phase->Fill_Solid = false;
    trace_->Section_Point();
}

// Pens return to the first column and row; mode 1 erases and restarts from the restore point, mode
// 2 pauses, any other mode draws over the old curves.
void Phase_View::Phase_Plot_Full() {
    Draw_Zero_Lines();
    Column = 0;
    Row = 0;
    switch (S.Full_Mode) {
        case 1: Phase_Erase_Click(); break;
        case 2: Pause(); break;
        default: break;
    }
}

// ----------------------------------------------------------------- commands

void Phase_View::Show_Counter_Labels() {
    Label_Osc->Set_Text(num::plain(S.Osc_Count));
    Label_Time->Set_Text(Time_Text());
    Label_RevR->Set_Text(std::to_string(S.Rev_Right));
    Label_RevL->Set_Text(std::to_string(S.Rev_Left));
}

// The angle shown is kept before the restore; redrawing the axes then restarts drawing from the
// restore point.
void Phase_View::Phase_Erase_To_Restore_Point() {
    End_Glide();
    Stop_Animation();
    Schedule_Step = 0;
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    M.Restore_Checkpoint();
    Phase_Draw_Axes();
    Command_Go->Set_Caption("Go");
}

void Phase_View::Phase_Erase_Click() {
    // Taken before the erase stops the animation, so a running view resumes afterwards.
    const bool was_running = running_;
    Phase_Erase_To_Restore_Point();
    Show_Counter_Labels();
    if (was_running) Go_Click();
}

// Resets the run but keeps the previous run's section points: their count survives the reset long
// enough to draw them, then drops to 0 so the new run's points start at index 1.
void Phase_View::Phase_Rest_Click() {
    End_Glide();
    Stop_Animation();
    const Integer p = S.Period_Count;
    Reset();
    Schedule_Step = 0;
    Phase_Draw_Axes();
    // The sections of the previous run stay on the new axes.
    if (S.History_On != FALSE_FLAG) {
        S.Period_Count = p;
        Phase_Draw_History();
    }
    S.Period_Count = 0;
    Label_Time->Set_Text("0");
    Command_Go->Set_Caption("Start");
    Command_Go->setFocus();
}

// The base class runs the periods; the history is drawn again so sections reached during the skip
// show.
void Phase_View::Phase_Skip_Periods(int periods) {
    Live_View::Skip_Periods(periods);
    if (S.History_On != FALSE_FLAG) Phase_Draw_History();
}

void Phase_View::Phase_Skip_Click() {
    // Guards against a second skip starting while this one runs, as Do_Events below serves pending
    // events.
    if (skipping_) return;
    skipping_ = true;
    const bool was_running = running_;
    End_Glide();
    Command_Go->Set_Caption("Wait");
    // Stopped before events are served, so no tick runs into the skip.
    Stop_Animation();
    Phase_Skip_Run();
    Phase_Draw_Axes();
    Command_Go->Set_Caption("Go");
    skipping_ = false;
    if (was_running) Go_Click();
}

// Do_Events lets the "Wait" caption show; the skip starts from the restore point with any spun
// parameters applied.
void Phase_View::Phase_Skip_Run() {
    plat::Do_Events();
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    M.Restore_Checkpoint();
    Schedule_Step = 0;
    Phase_Take_Over_Params();
    Phase_Skip_Periods(S.Skip_Periods);
    S.Plot_Periods = 0;
    // The state after the skip becomes the new restore point, so later redraws return here and not
    // before the skip.
    M.Push_Checkpoint();
    // The skipped boundaries are not in the back history: while no period is
    // known, detection starts afresh from here, so that a gap in the history
    // cannot be taken for a period; a known period, and any search after it,
    // is tested only against the boundaries after the skip.
    if (S.Steady_Period == -1) Clear_Detection();
    Detect_Memory.Skip();
    Show_Counter_Labels();
    Show_Revs_If_Counted();
    if (S.Poincare_On != FALSE_FLAG) {
        // After a skip the angle shows whole degrees and the velocity two decimals at most.
        Label_Poinc_Angle->Set_Text(num::Format(S.Angle * 180 / S.Pi, "###"));
        Label_Poinc_Vel->Set_Text(num::Format(S.Velocity * S.Drive_Freq, "#0.0#"));
    }
}

void Phase_View::Skip_Back_Click() {
    // The redraw returns the state to the restore point, so this erases the
    // graphs and goes on from the last boundary; counters and history stay.
    const bool was_running = running_;
    End_Glide();
    Stop_Animation();
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    M.Restore_Checkpoint();
    Schedule_Step = 0;
    // The state is set from entry 2 of the back history.
    S.Angle = S.Back_Angle[2];
    S.Velocity = S.Back_Velocity[2];
    Phase_Draw_Axes();
    Command_Go->Set_Caption("Go");
    Show_Counter_Labels();
    if (was_running) Go_Click();
}

// Current saved values become the initial conditions; the texts are in degrees and in velocity
// times the frequency.
void Phase_View::Set_Initial_Click() {
    S.Angle0 = S.Saved_Angle;
    S.Velocity0 = S.Saved_Velocity;
    S.Angle0_Text = num::Format(S.Saved_Angle * 180 / S.Pi, "#0.0#############");
    S.Velocity0_Text = num::Format(S.Saved_Velocity * S.Drive_Freq, "#0.0##############");
    Phase_Show_Params();
}

// A smaller integration step: doubling the density halves the step, e.g. 16 to 32; bounded by the
// configured maximum, then the graphs erase and restart from the restore point.
void Phase_View::Decrease_Integr_Step() {
    if (S.Step_Density >= M.Cfg.Step_Density_Max) return;
    S.Step_Density = static_cast<Integer>(S.Step_Density * 2);
    Mnu_Decrease->setEnabled(S.Step_Density < M.Cfg.Step_Density_Max);
    Mnu_Increase->setEnabled(true);
    Phase_Set_Step();
    Phase_Erase_Click();
}

// A larger integration step, halving the density down to the configured minimum.
void Phase_View::Increase_Integr_Step() {
    if (S.Step_Density <= M.Cfg.Step_Density_Min) return;
    S.Step_Density = static_cast<Integer>(S.Step_Density / 2);
    Mnu_Increase->setEnabled(S.Step_Density > M.Cfg.Step_Density_Min);
    Mnu_Decrease->setEnabled(true);
    Phase_Set_Step();
    Phase_Erase_Click();
}

// The range the program's settings admit for the setting held in the given text member.
Setting_Range Phase_View::Spin_Range(std::string Shared_State::*text) const {
    return Admitted_Range(program_.Settings(), text);
}

bool Phase_View::Spin_Admits(std::string Shared_State::*text, double value) const {
    const Setting_Range r = Spin_Range(text);
    // A value outside the admitted range beeps and is refused.
    if (analysis::Spin_Within(value, r.Min, r.Max)) return true;
    plat::Beep();
    return false;
}

void Phase_View::Spin_Freq(int dir) {
    const std::optional<double> w = num::read_locale(S.Freq_Text);
    const Setting_Range range = Spin_Range(&Shared_State::Freq_Text);
    // No value when the text does not read as a number or the step would leave the range; either
    // case beeps.
    const std::optional<double> v = w ? analysis::Spin_Step(*w, Freq_Step, dir, range.Min, range.Max) : std::nullopt;
    if (!v) {
        plat::Beep();
        return;
    }
    Spun(freq_spun_);
    // Only the text changes here, prefixed by a space; the model takes the value at the next
    // period end.
    S.Freq_Text = " " + num::Format(*v, "#0.0###");
    Label_Frequency->Set_Text(Spin_Label(&Shared_State::Freq_Text));
}

void Phase_View::Spin_Qual(int dir) {
    const std::optional<double> q = num::read_locale(S.Q_Text);
    const Setting_Range range = Spin_Range(&Shared_State::Q_Text);
    const std::optional<double> v = q ? analysis::Spin_Step(*q, Q_Step, dir, range.Min, range.Max) : std::nullopt;
    if (!v) {
        plat::Beep();
        return;
    }
    Spun(q_spun_);
    // Whole numbers once the Q now in force, 1 / Inv_Q, is 1000 or more; otherwise up to four
    // decimals.
    S.Q_Text = " " + num::Format(*v, 1 / S.Inv_Q >= 1000 ? "##0" : "#0.0###");
    Label_Quality->Set_Text(Spin_Label(&Shared_State::Q_Text));
}

// The first spin after a take-over clears both flags, so the flags mark only what was spun since
// the last take-over.
void Phase_View::Spun(bool& which) {
    if (!Params_Pending) freq_spun_ = q_spun_ = false;
    Params_Pending = true;
    which = true;
}

void Phase_View::Spin_Ampl(bool up) {
    // Unlike frequency and Q, the amplitude takes effect at once; its range is checked in degrees.
    const std::optional<double> a = analysis::Ampl_Spin(S.Drive_Ampl, Ampl_Step, up);
    if (!a || !Spin_Admits(&Shared_State::Ampl_Text, 180 / S.Pi * *a)) return;
    S.Drive_Ampl = *a;
    const std::string text = num::Format(180 / S.Pi * S.Drive_Ampl, "#0.0#");
    const std::optional<double> from = program_.Live_Views().Ampl_Label_Blank_From;
    // With the program's threshold, a space prefixes amplitudes of at least that size; without
    // one, positive amplitudes get it.
    const bool blank = from ? std::fabs(S.Drive_Ampl) >= *from : S.Drive_Ampl > 0;
    Label_Amplitude->Set_Text(blank ? " " + text : text);
    S.Ampl_Text = text;
}

void Phase_View::Increase_Spin_Steps() {
    // Doubles every spin increment until the next Set_Spin_Steps.
    Q_Step *= 2;
    Freq_Step *= 2;
    Ampl_Step *= 2;
}

void Phase_View::Decrease_Spin_Steps() {
    Q_Step /= 2;
    Freq_Step /= 2;
    Ampl_Step /= 2;
}

void Phase_View::Change_Click() {
    // Leaves for the settings, and the ring is marked not full once Go_To returns.
    Leave({}, false);
    Go_To(targets_.Settings_Modal);
    S.Ring_Full = 0;
}

void Phase_View::Options_Click() {
    Leave({}, false);
    Command_Go->Set_Caption("&Go");
    Go_To(targets_.Options_Modal);
}

void Phase_View::Examples_Click() { Leave(targets_.Examples, false); }

void Phase_View::Exit_Click() { Leave(targets_.Title); }

// Does nothing while detection has not enabled the spectrum.
void Phase_View::Spectr_Click() {
    if (!Mnu_Spectr->isEnabled()) return;
    Leave(targets_.Spectr);
}

void Phase_View::FFT_Click() {
    // Needs at least some elapsed period before the FFT opens.
    if (S.Elapsed_Periods <= 0) return;
    Pause();
    Go_To(targets_.FFT);
}

// Closing the window pauses the run and quits the whole program; false is what is returned.
bool Phase_View::Query_Unload(plat::Unload_Reason) {
    Pause();
    M.Quit_Program();
    return false;
}

}  // namespace views
