/*
 * Builds and runs the Plots window: a parameter panel with the pendulum's picture above two
 * graphs, angle and velocity against time, drawn one pixel column per tick. Load and Activate
 * settle the number of periods, then Plots_Layout sizes both graphs to a whole number of columns
 * per period and sets the model's step from that count, and Plots_Draw_Axes clears the graphs,
 * sets the scales and restarts the motion from its restore point. Each tick advances the model and
 * draws one column, joining it to the y values the previous column left in prev_angle_y_,
 * prev_velocity_y_ and prev_torque_y_. A resize or a newly committed period count reruns the
 * layout and the axes.
 */
#include "plots_view.hpp"

#include <QEvent>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "numbers.hpp"

namespace views {

// The caller owns the returned view; it is built on the model, this program and the targets it may
// leave for.
std::unique_ptr<Plots_View> Program::Make_Plots(model::Model_Module& model, const Targets& targets) const {
    return std::make_unique<Plots_View>(model, *this, targets);
}
namespace {
// HALF_SCALE_GREY colours the dotted lines drawn at half of each graph's height.
constexpr Color SILVER = 0xC0C0C0, HALF_SCALE_GREY = 0x8C8C8C;
// The graphs' frame stands 60 twips in from the form's edge; the graphs
// stand far enough into it that the scale labels' margin left of them holds
// an axis end such as -.0005 or -4E-06 at 7 points, a pixel clear of the
// graph, and no further: pendulum's graphs, 740 pixels wide as its Plots
// opens, end with their frame where the panel above does. The frame
// reaches two pixels beyond the graphs on the right.
constexpr int FRAME_PLOTS_LEFT = 60, FRAME_PLOTS_TOP = 4020, FRAME_PLOTS_MIN_W = 11535;
// Positions in twips inside the graphs' frame: the velocity graph starts 150 twips below the angle
// graph's foot (300 + 1950 = 2250, then 2400).
constexpr int GRAPH_LEFT = 510, GRAPH_RIGHT_MARGIN = 30, GRAPH_H = 1950, ANG_TOP = 300, VEL_TOP = 2400;
// SCALE_RIGHT adds the frame's and the graph's left offsets less one pixel, because the scale
// labels are placed on the form, not in the frame.
constexpr int SCALE_LEFT = 80, SCALE_RIGHT = FRAME_PLOTS_LEFT + GRAPH_LEFT - plat::TWIPS_PER_PIXEL;
constexpr int TW = plat::TWIPS_PER_PIXEL;
}  // namespace

using analysis::Pixel;

Plots_View::Plots_View(model::Model_Module& model, const Program& program, const Targets& targets)
    : Live_View(model, program, targets) {
    // Matches the " 12" the periods box is built with; Load replaces it with the program's default
    // for the drive frequency.
    periods_shown_ = 12;
}

Dial_Params Plots_View::Dial() const {
    return Plots_Dial();
}

// Creates every control at fixed twip positions, wires the handlers and menus, and sets built_
// last, so resizeEvent ignores the resizes that construction itself causes.
void Plots_View::Build() {
    Set_Caption(" Plots of Time Dependence");
    const Live_View_Rules rules = program_.Live_Views();
    // The window opens at the program's Plots size; Load also makes that the smallest size the
    // window can take.
    Set_Geometry_Twips(0, 0, rules.Plots_Width, rules.Plots_Height);
    Set_Back_Color(SILVER);
    QWidget* c = Client();

    auto* panel = new plat::Panel(c, 60, 60, 11640, 3900, plat::Panel::Border::Raised);
    const QFont value_font = plat::Make_Font("Arial", 10, true);
    Param_Place own;
    own.Properties = {"Properties", 60, 60, 3900, 2000};
    own.Initial = Param_Frame{"Initial Conditions", 60, 2100, 3900, 1300};
    own.Rows = {60, 2600, 240, 220, 2700, 1100, 330,
                {{{260, 320}, {860, 920}, {1540, 1500}}, {{260, 320}, {760, 820}}}};
    // The two frames returned here are kept only so the context menu can be attached to them
    // below.
    const auto [prop, init] = Build_Placed_Panel(Param_Panel::Plots, panel, own, value_font);
    Name_Param_Labels(Label_Frequency, Label_Amplitude, Label_Q_Name, Label_Quality, Label_Angle, Label_Velocity);

    auto* osc = new plat::Frame(panel, rules.Picture_Frame_Caption, 4020, 60, 3300, 3340);
    Make_Pictures(osc, 240, 460, 2820, 2520);
    Label_Dial_Up = new plat::Label(osc, "180", 1500, 220, 400, 240);
    Label_Dial_Down = new plat::Label(osc, "0", 1600, 3000, 200, 240);
    // The turning-angle labels start empty; Plots_Turning_Rooms later gives each its room left and
    // right of Label_Dial_Down.
    Label_Neg = new plat::Label(osc, "", 120, 3000, 1000, 240);
    Label_Pos = new plat::Label(osc, "", 2200, 3000, 1000, 240);
    Label_Time_Caption = new plat::Label(panel, "Time:", 4080, 3480, 560, 260);
    Label_Time = new plat::Label(panel, "0", 4640, 3480, 760, 260);
    Label_Osc_Caption = new plat::Label(panel, "Osc.:", 5400, 3480, 500, 260);
    Label_Osc = new plat::Label(panel, "0.0", 5900, 3480, 760, 260);
    Label_Rev = new plat::Label(panel, "Rev.:", 6660, 3480, 500, 260);
    Label_RArrow = new plat::Label(panel, "--->", 7160, 3480, 500, 260);
    // Each count has room for nine digits before the next arrow.
    Label_RevR = new plat::Label(panel, "0", 7660, 3480, 1100, 260);
    Label_LArrow = new plat::Label(panel, "<---", 8860, 3480, 500, 260);
    Label_RevL = new plat::Label(panel, "0", 9360, 3480, 1100, 260);

    Command_Go = new plat::Command_Button(panel, "Start", 7440, 120, 960, 420);
    Command_Step = new plat::Command_Button(panel, "Step", 8460, 120, 960, 420);
    Command_Rest = new plat::Command_Button(panel, rules.Restart_Caption, 9480, 120, 960, 420);
    Command_Change = new plat::Command_Button(panel, "Input", 10500, 120, 1020, 420);

    auto* anim = new plat::Frame(panel, " Animation", 7440, 620, 4080, 760);
    new plat::Label(anim, "Slow Down", 100, 320, 1100, 260);
    Speed_Scroll = new plat::Scroll_Bar(anim, Qt::Horizontal, 1220, 320, 1800, 260);
    Speed_Scroll->Set_Range(50, 0);
    Speed_Scroll->Set_Small_Change(1);
    Speed_Scroll->Set_Large_Change(5);
    new plat::Label(anim, "Speed Up", 3100, 320, 900, 260);

    auto* skip = new plat::Frame(panel, "", 7440, 1440, 4080, 700);
    Command_Skip = new plat::Command_Button(skip, "Skip over", 120, 200, 1100, 420);
    Skip = new plat::Text_Box(skip, "", 1300, 200, 600, 420);
    Skip->Set_Alignment(plat::Align::Center);
    Skip_Spin = new plat::Spin_Button(skip, 1900, 200, 240, 420);
    Label_Skip_Unit = new plat::Label(skip, rules.Plots_Skip_Unit, 2200, 280, 1800, 280);
    Fit_Unit_Label(Label_Skip_Unit, Skip);
    // Pic_Wait sits in the skip frame over the unit label's row and stays hidden; Load hides it
    // again.
    Pic_Wait = new plat::Picture(plat::Container_Of(skip));
    Pic_Wait->Set_Twips_Geometry(2240, 260, 1700, 300);
    Pic_Wait->Auto_Redraw = true;
    Pic_Wait->hide();

    auto* scale = new plat::Frame(panel, "Time Scale", 7440, 2200, 2340, 1200);
    Text_N1 = new plat::Text_Box(scale, " 12", 80, 320, 520, 420);
    Text_N1->Set_Alignment(plat::Align::Center);
    Spin_N1 = new plat::Spin_Button(scale, 600, 320, 240, 420);
    Label_N1_Unit = new plat::Label(scale, rules.Plots_N1_Unit, 880, 400, 1440, 280);
    Fit_Unit_Label(Label_N1_Unit, Text_N1);
    Command_Options = new plat::Command_Button(panel, rules.Plots_Options_Caption, 9860, 2260, 1660, 420);
    Command_Erase = new plat::Command_Button(panel, "Erase", 9860, 2740, 780, 420);
    Command_Exit = new plat::Command_Button(panel, "Exit", 10720, 2740, 800, 420);

    Frame_Plots = new plat::Frame(
        c, program_.Live_Views().Plots_Graphs_Caption, FRAME_PLOTS_LEFT, FRAME_PLOTS_TOP,
        FRAME_PLOTS_MIN_W, 4500);
    // Each graph lives inside the plots frame and starts 800 twips narrower than the form;
    // Plots_Layout later trims its width to a whole number of columns per period.
    auto graph = [&](int top) {
        auto* p = new plat::Picture(plat::Container_Of(Frame_Plots));
        p->Set_Twips_Geometry(GRAPH_LEFT, top, rules.Plots_Width - 800, GRAPH_H);
        p->Auto_Redraw = true;
        return p;
    };
    P_Ang = graph(ANG_TOP);
    P_Vel = graph(VEL_TOP);
    // The scale labels stand in the frame's margin left of the graphs, on
    // the form itself.
    auto scale_label = [&](int top, const char* text) {
        // The label's top adds FRAME_PLOTS_TOP because the label is a child of the form while the
        // graph tops are measured inside the frame.
        auto* l = new plat::Label(c, text, SCALE_LEFT, FRAME_PLOTS_TOP + top, SCALE_RIGHT - SCALE_LEFT, 240);
        l->Set_Alignment(plat::Align::Right);
        return l;
    };
    Label_Ang = scale_label(ANG_TOP, "");
    // Centres a 240-twip label on the graph's zero line: 300 + 975 - 120 = 1155, so the label
    // spans 1155 to 1395 around the middle at 1275.
    Label_Zero = scale_label(ANG_TOP + GRAPH_H / 2 - 120, "0");
    // Ends flush with the graph's foot: 300 + 1950 - 240 = 2010, and 2010 + 240 = 2250.
    Label_AngN = scale_label(ANG_TOP + GRAPH_H - 240, "");
    Label_Vel = scale_label(VEL_TOP, "");
    Label_Vel_Zero = scale_label(VEL_TOP + GRAPH_H / 2 - 120, "0");
    Label_Vel_Neg = scale_label(VEL_TOP + GRAPH_H - 240, "");
    // The "time" captions are children of the graphs themselves; Plots_Layout colours and places
    // them once the graph widths are known.
    Label2 = new plat::Label(P_Ang, "time", 0, 0, 600, 240);
    Label21 = new plat::Label(P_Vel, "time", 0, 0, 600, 240);

    // Commands.
    Command_Go->On_Click = [this] { Go_Click(); };
    Command_Step->On_Click = [this] { Plots_Step(); };
    Command_Skip->On_Click = [this] { Skip_Click(); };
    Command_Rest->On_Click = [this] { Restart_Click(); };
    Command_Change->On_Click = [this] { Change_Click(); };
    Command_Options->On_Click = [this] { Options_Click(); };
    Command_Erase->On_Click = [this] { Erase_Click(); };
    Command_Exit->On_Click = [this] { Exit_Click(); };
    plat::Click_On_Focused_Esc(Command_Exit);
    Speed_Scroll->On_Change = [this] { Speed_Changed(); };
    Wire_Skip_Box();
    // The periods box admits up to Max_Periods (36) and commits a new number through
    // Apply_Periods, which ignores an unchanged value.
    Wire_Periods_Box(Text_N1, Spin_N1, Max_Periods(), [this](int n) { Apply_Periods(n); });
    // 33 and more periods can be typed but not reached by the spin.
    Spin_N1->On_Up = [this] {
        Pause();
        Command_Go->Set_Caption("Go");
        const int v = num::nint(num::read_plain(Text_N1->Text()));
        if (v < Spin_Max_Periods()) {
            // Edit_Guard is raised only when the text is written, just before the write.
            Edit_Guard = true;
            Text_N1->Set_Text(num::plain(static_cast<double>(v + 1)));
        }
        Text_N1->setFocus();
    };

    Build_Menus();
    Make_Context_Menu();
    plat::Add_Item(Mnu_Context, "Start / Pause", [this] { Go_Click(); });
    QAction* step = plat::Add_Item(Mnu_Context, "Step", [this] { Plots_Step(); });
    // Where Step pauses with the view, Go disables and enables the item too.
    if (!rules.Plots_Step_While_Running) Mnu_Step = step;
    // The Erase item goes either before Skip and Restart or right after Restart, as the program's
    // rule says; the lambda avoids building it twice.
    auto erase = [this] { plat::Add_Item(Mnu_Context, "Erase", [this] { Erase_Click(); }); };
    if (!rules.Plots_Erase_After_Restart) erase();
    if (rules.Context_Skip) plat::Add_Item(Mnu_Context, "Skip", [this] { Skip_Click(); });
    plat::Add_Item(Mnu_Context, "Restart", [this] { Restart_Click(); });
    if (rules.Plots_Erase_After_Restart) erase();
    Item_For(targets_.Examples, plat::Add_Item(Mnu_Context, "Examples", [this] { Leave(targets_.Examples, false); }));
    plat::Add_Item(Mnu_Context, "Input", [this] { Change_Click(); });
    plat::Add_Item(Mnu_Context, "Options", [this] { Options_Click(); });
    plat::Add_Item(Mnu_Context, "Exit", [this] { Exit_Click(); });
    // Only the widgets listed get the context menu; buttons, labels and boxes keep their own.
    for (QWidget* w : std::initializer_list<QWidget*>{this, c, P_Ang, P_Vel, Pic_Osc1, panel, Frame_Plots, osc,
                                                       prop, init, anim, skip, scale})
        Attach_Context_Menu(w);
    built_ = true;
}

void Plots_View::Build_Menus() {
    QMenuBar* bar = Menu_Bar();
    Add_File_Menu(bar, [this] { Exit_Click(); });
    // One lambda serves both the Tutorial bar command and the help menu's entry; each pauses the
    // run before going to the physics help.
    auto physics = [this] {
        Pause();
        Go_To(targets_.Help_Physics);
    };
    const bool doc = program_.Menus().View_Physics;
    if (doc) plat::Add_Bar_Command(bar, "&Tutorial", physics);
    Add_Examples_Command(bar);
    Add_View_Menu(bar,
                  {{"Physical &System", &targets_.Syst},
                   {"Phase &Trajectory", &targets_.Phase},
                   {"&Energy Transformations", &targets_.Energy}},
                  program_.Live_Views().Graphs_Sweep_Item);
    plat::Add_Bar_Command(bar, "&Zoom", [this] { Zoom_Click(); });
    plat::Add_Bar_Command(bar, "&Settings", [this] { Change_Click(); });
    plat::Add_Bar_Command(bar, "&Options", [this] { Options_Click(); });
    // Without the physics help the help menu gets no such entry at all (a null function).
    Add_Help_Menu(bar, "Screen &Controls", doc ? std::function<void()>(physics) : nullptr, false);
    plat::Add_Bar_Command(bar, "&Quit", [this] { M.Quit_Program(); });
}

// ---- Running -------------------------------------------------------------

void Plots_View::Plots_Tick() {
    // A tick is two advances and one drawn column; Count_Column gets the columns per period and
    // the periods shown, with Period_End and Plots_Plot_Full as its two callbacks.
    Plots_Advance();
    Plots_Advance();
    Plots_Draw_Column();
    Count_Column(columns_per_period_, periods_shown_, [this] { Period_End(); }, [this] { Plots_Plot_Full(); });
}

void Plots_View::Plots_Step() {
    End_Glide();
    // At least one tick is run even when the program's step count is zero or negative.
    const int ticks = std::max(1, program_.Live_Views().Plots_Step_Ticks);
    for (int k = 0; k < ticks; ++k) Plots_Tick();
}

void Plots_View::Plots_Advance() {
    const Live_View_Rules rules = program_.Live_Views();
    Advance_In_Blocks(rules.Plots_Advance_Blocks, 0, rules.Reversal_Each_Block);
}

// n is the column before the increment, so each segment spans column n to n + 1; the y values are
// pixels above the zero line under the Scale set in Plots_Layout.
void Plots_View::Plots_Draw_Column() {
    const int n = column_;
    const int thick = 2 + S.Thin_Lines;
    const int v1 = Pixel(S.Velocity * velocity_scale_);
    // The drive is put on the angle scale, so it reads as the deflection it would cause.
    const int t1 = Pixel(angle_scale_ * M.Drive_Display());
    ++column_;
    // A dot on the zero line at each new column keeps the axis showing where curves are drawn.
    P_Vel->PSet(column_, 0, S.Axis_Dot_Color);
    P_Vel->Draw_Width = 1;
    // The torque goes first at width 1 and the curve over it at full width, so the curve stays on
    // top where they cross.
    Plots_Draw_Torque(P_Vel, n, t1);
    P_Vel->Draw_Width = thick;
    P_Vel->Line(n, prev_velocity_y_, column_, v1, S.Curve_Color2);
    P_Vel->Draw_Width = 1;

    int a1 = Pixel(Graph_Angle() * angle_scale_);
    int a0 = prev_angle_y_;
    P_Ang->PSet(column_, 0, S.Axis_Dot_Color);
    P_Ang->Draw_Width = 1;
    Plots_Draw_Torque(P_Ang, n, t1);
    P_Ang->Draw_Width = thick;
    P_Ang->Line(n, a0, column_, a1, S.Curve_Color);
    // Through the top: the angle comes back from -pi, and the same segment
    // shifted a full turn down enters from the bottom.
    const double turn = static_cast<double>(angle_scale_) * Angle_Frame().Span();
    const int wrap = Wrap_Revolution();
    if (wrap != 0) {
        a1 = Pixel(a1 + wrap * turn);
        a0 = Pixel(a0 + wrap * turn);
        P_Ang->Line(n, a0, column_, a1, S.Curve_Color);
    }
    P_Ang->Draw_Width = 1;
    // When the curve wrapped, the shifted end is kept, so the next column continues from the side
    // it re-entered.
    prev_angle_y_ = a1;
    prev_velocity_y_ = v1;
    prev_torque_y_ = t1;
}

void Plots_View::Plots_Draw_Torque(plat::Picture* p, int n, int t1) {
    // Draws from the previous column's torque level to t1, with the same colour passed for both of
    // Draw_Drive's colour arguments.
    Draw_Drive(p, n, prev_torque_y_, column_, t1, S.Drive_Color2, S.Drive_Color2);
}

// A vertical mark at the current column from -prev_torque_y_ to +prev_torque_y_, on both graphs.
void Plots_View::Draw_Held_Edge() {
    for (plat::Picture* p : {P_Ang, P_Vel}) {
        p->Draw_Width = 1;
        p->Line(column_, -prev_torque_y_, column_, prev_torque_y_, S.Drive_Color2);
    }
}

void Plots_View::Draw_Zero_Lines() {
    for (plat::Picture* p : {P_Ang, P_Vel}) p->Line(0, 0, plot_width_, 0, S.Axis_Color);
}

// When the graph is full, drawing restarts at column 0 over the old curves, which are not cleared;
// only the zero lines are drawn afresh.
void Plots_View::Plots_Plot_Full() {
    Draw_Zero_Lines();
    column_ = 0;
    Full_Mode_Action();
}

void Plots_View::Start_Animation() {
    // Starting from the graph's left edge, the zero lines are drawn first so the first columns lie
    // over them.
    if (column_ == 0) Draw_Zero_Lines();
    Live_View::Start_Animation();
    // Step may stay available while running: it adds a column between ticks.
    if (program_.Live_Views().Plots_Step_While_Running) Command_Step->setEnabled(true);
}

// Example: with Label_Dial_Down at 1600 twips, 200 wide, Label_Neg may reach 1580 and Label_Pos
// starts at 1820, up to 3280; positions pass through pixels, so they can move by a pixel's twips.
void Plots_View::Plots_Turning_Rooms() {
    constexpr int gap = 20, frame_right = 3280;
    const int dial_left = plat::Pixels_To_Twips(Label_Dial_Down->x());
    const int dial_right = dial_left + plat::Pixels_To_Twips(Label_Dial_Down->width());
    Label_Neg->Set_Fit_Room(plat::Pixels_To_Twips(Label_Neg->x()), dial_left - gap);
    Label_Pos->Set_Fit_Room(dial_right + gap, frame_right);
}

// After a skip the graphs are cleared and redrawn, which restarts the drawing at the restore
// point; the revolutions are shown only if they are counted.
void Plots_View::Skip_Extras() {
    Plots_Draw_Axes();
    Show_Revs_If_Counted();
}

// ---- Geometry and scales -------------------------------------------------

void Plots_View::Plots_Layout() {
    // The period count is read from periods_text_ and clamped to 1..36; a box reading 0 gives 1
    // period.
    Text_N1->Set_Text(periods_text_);
    periods_shown_ = std::clamp(num::nint(num::read_plain(periods_text_)), 1, Max_Periods());
    // Halves the pixel height through twips with integer division: 131 pixels at 15 twips give
    // 1965 / 2 = 982, then 65; never below 1.
    velocity_half_height_ = std::max(1, P_Vel->height() * TW / 2 / TW);
    angle_half_height_ = std::max(1, P_Ang->height() * TW / 2 / TW);
    columns_per_period_ = analysis::Columns_Per_Period(available_width_, periods_shown_);
    // The plot width is an exact multiple of the columns per period, so each period's grid line
    // falls on a column.
    plot_width_ = periods_shown_ * columns_per_period_;
    P_Ang->Set_Twips_Geometry(GRAPH_LEFT, ANG_TOP, plot_width_ * TW, 2 * angle_half_height_ * TW);
    P_Vel->Set_Twips_Geometry(GRAPH_LEFT, VEL_TOP, plot_width_ * TW, 2 * velocity_half_height_ * TW);
    // The top-left corner is (0, +half) and the bottom-right (width, -half): y grows upward with
    // zero at mid-height.
    P_Ang->Scale(0, angle_half_height_, plot_width_, -angle_half_height_);
    P_Vel->Scale(0, velocity_half_height_, plot_width_, -velocity_half_height_);
    // The frame grows with the graphs but never below its minimum: 800 columns at 15 twips give
    // 12000 + 510 + 30 = 12540 twips.
    const int frame_width = std::max(FRAME_PLOTS_MIN_W, plot_width_ * TW + GRAPH_LEFT + GRAPH_RIGHT_MARGIN);
    Frame_Plots->resize(plat::Twips_To_Pixels(frame_width), Frame_Plots->height());
    for (plat::Label* l : {Label2, Label21}) {
        plat::Set_Fore_Color(l, S.Time_Label_Color);
        l->Set_Text("time");
        Place_Time_Caption(l, plot_width_, 2);
    }
    // The step comes last because it depends on the columns per period just computed.
    Plots_Set_Step();
}

void Plots_View::Plots_Set_Step() {
    // Each column takes Column_Steps() steps and a period columns_per_period_ columns of 2π in
    // all: 60 columns of 8 steps give a step of 2π / 480.
    M.Set_Anim_Step(S.Two_Pi / columns_per_period_ / Column_Steps());
}

// Clears both graphs and draws the zero axis, a grid line at each inner period boundary (11 lines
// for 12 periods) and dotted lines at half the height, then resets the scales and the drawing.
void Plots_View::Plots_Draw_Axes() {
    for (auto [p, half] : {std::pair{P_Ang, angle_half_height_}, std::pair{P_Vel, velocity_half_height_}}) {
        p->Auto_Redraw = true;
        p->Back_Color = S.Graph_Back_Color;
        p->Cls();
        p->Line(0, 0, plot_width_, 0, S.Axis_Color);
        for (int i = 1; i < periods_shown_; ++i)
            p->Line(i * columns_per_period_, half, i * columns_per_period_, -half, S.Grid_Color);
        p->Style = plat::Draw_Style::Dot;
        p->Line(0, half / 2.0, plot_width_, half / 2.0, HALF_SCALE_GREY);
        p->Line(0, -half / 2.0, plot_width_, -half / 2.0, HALF_SCALE_GREY);
        // The style goes back to solid so the curves drawn later are not dotted.
        p->Style = plat::Draw_Style::Solid;
    }
    Plots_Set_Scale();
    S.Plot_Periods = 0;
}

void Plots_View::Plots_Set_Scale() {
    Plots_Scale_And_Labels();
    Plots_Restart_Drawing();
}

void Plots_View::Plots_Scale_And_Labels() {
    // The automatic scale fits the extremes of a pre-run over the periods shown; the custom one
    // uses the user's maxima directly.
    if (S.Auto_Scale_On == TRUE_FLAG) {
        M.Auto_Scale(static_cast<Integer>(periods_shown_));
        angle_scale_ = static_cast<Single>(angle_half_height_ / std::fabs(S.Auto_Max_Angle));
        velocity_scale_ = static_cast<Single>(velocity_half_height_ / std::fabs(S.Auto_Max_Velocity));
        // Model velocities are scaled by Drive_Freq for display, so the automatic maximum is
        // multiplied by it for its label.
        Write_Velocity_Labels(S.Auto_Max_Velocity * S.Drive_Freq);
    } else {
        angle_scale_ = static_cast<Single>(angle_half_height_ / S.Custom_Max_Angle);
        // A custom maximum is in displayed units: half height 65, maximum 2 and Drive_Freq 0.5
        // give a scale of 16.25, and Velocity_End reads 65 / 16.25 × 0.5 = 2.
        velocity_scale_ = static_cast<Single>(velocity_half_height_ / S.Custom_Max_Velocity * S.Drive_Freq);
        // Custom_Max_Angle is in radians: 1.5708 rounds to 90 degrees.
        S.Angle_Label_Deg = num::nint64(180 / S.Pi * S.Custom_Max_Angle);
        Write_Velocity_Labels(S.Custom_Max_Velocity);
    }
    const analysis::Axis_Labels ends =
        analysis::Angle_Axis_Texts(static_cast<double>(S.Angle_Label_Deg), Angle_End_Deg());
    Label_Zero->Set_Text("0");
    Label_Ang->Set_Text(ends.Max);
    Label_AngN->Set_Text(ends.Min);
}

double Plots_View::Angle_End_Deg() const {
    // The half height over the scale is the edge angle in radians: 65 pixels at a scale of 65 give
    // 1 radian, about 57.3 degrees.
    return angle_half_height_ / std::fabs(static_cast<double>(angle_scale_)) * 180 / S.Pi;
}

void Plots_View::Plots_Floor_Velocity_Scale() {
    // Only the automatic scale is floored; a custom scale stays as the user set it.
    if (S.Auto_Scale_On != TRUE_FLAG) return;
    const double bound = analysis::Velocity_Bound(S.Auto_Max_Velocity, S.Drive_Freq);
    velocity_scale_ = static_cast<Single>(velocity_half_height_ / bound);
    Write_Velocity_Labels(bound * S.Drive_Freq);
}

double Plots_View::Velocity_End() const {
    return velocity_half_height_ / std::fabs(static_cast<double>(velocity_scale_)) * S.Drive_Freq;
}

void Plots_View::Write_Velocity_Labels(double shown) {
    const analysis::Axis_Labels ends = analysis::Axis_End_Texts(shown, Velocity_End(), "0.0");
    Label_Vel->Set_Text(ends.Max);
    Label_Vel_Neg->Set_Text(ends.Min);
}

void Plots_View::Plots_Restart_Drawing() {
    // The order matters: the drive restarts, the motion returns to its restore point, and only
    // then are the first y values taken, so the first segment starts from the restored state
    // rather than the last drawn column.
    M.Start_Drive();
    prev_torque_y_ = 0;
    column_ = 0;
    M.Restore_Checkpoint();
    Glide();
    Into_Graph_Frame();
    prev_angle_y_ = Pixel(Graph_Angle() * angle_scale_);
    prev_velocity_y_ = Pixel(S.Velocity * velocity_scale_);
}

void Plots_View::Plots_Show_Params() {
    Write_Param_Labels();
    Show_Counters();
}

// ---- Number of periods ---------------------------------------------------


void Plots_View::Take_Time_Scale() {
    // Only a time scale above 1 sets the count; 0 or 1 leaves the current number of periods.
    if (S.Time_Scale > 1) Set_Periods(analysis::Plots_Periods_From_Time_Scale(S.Time_Scale, Max_Periods()));
}

void Plots_View::Apply_Periods(int n) {
    // An unchanged count does nothing; any other clears the graphs, because the layout and axes
    // are redone.
    if (n == periods_shown_) return;
    Set_Periods(n);
    // The shared time scale is written back from the new count so the other views follow it.
    S.Time_Scale = static_cast<Integer>(analysis::Time_Scale_From_Plots_Periods(periods_shown_));
    Plots_Layout();
    Plots_Draw_Axes();
}

// ---- Life cycle ----------------------------------------------------------

void Plots_View::Load() {
    // The form code is set before building so the shared state names this view while Load runs.
    S.Form_Code = "Pl";
    Build();
    Fit_Numbers({Label_Ang, Label_AngN, Label_Vel, Label_Vel_Neg});
    // Room for long numbers: the scale labels back to the frame's inside,
    // the two ends of each axis alike, the turning angles under the dial.
    for (plat::Label* l : {Label_Ang, Label_AngN, Label_Vel, Label_Vel_Neg})
        l->Set_Fit_Room(0, SCALE_RIGHT, Frame_Plots);
    // Each axis's two ends are fitted together, so both read at the same precision.
    plat::Fit_Axis_Ends({Label_Ang, Label_AngN}, analysis::Shorter_Axis_End);
    plat::Fit_Axis_Ends({Label_Vel, Label_Vel_Neg}, analysis::Shorter_Axis_End);
    Plots_Turning_Rooms();
    Pic_Wait->hide();
    // The default count comes from the drive frequency; a shared time scale above 1 then overrides
    // it.
    Set_Periods(analysis::Plots_Default_Periods(S.Drive_Freq));
    Take_Time_Scale();
    // Both twips-per-pixel values in the shared state take the platform's value.
    S.Twips_X = TW;
    S.Twips_Y = TW;
    const Live_View_Rules rules = program_.Live_Views();
    // Read from P_Vel while it still has its Build width, before Plots_Layout trims it to whole
    // periods.
    available_width_ = P_Vel->Pixel_Width() + rules.Plots_Load_Width_Add;
    Command_Go->Set_Caption("Start");
    Edit_Guard = true;
    Skip->Set_Text(S.Skip_Count_Text);
    // The skip count follows the text just shown in the box.
    S.Skip_Periods = num::cint(num::read_plain(S.Skip_Count_Text));
    zoomed_ = false;
    // No smaller than it opens: the graphs' frame reaches down to the
    // window's foot there.
    Set_Smallest_Size(rules.Plots_Width, rules.Plots_Height);
    Center_On_Screen();
    picture_->Draw_Dial();
    Plots_Show_Params();
    Speed_Scroll->Set_Value(S.Speed);
    Set_Timer_Interval();
    // The layout gives the columns per period that the view step needs.
    Plots_Layout();
    // The view opens stopped, with the Start caption set above.
    Stop_Animation();
}

void Plots_View::Activate() {
    Plots_Show_Params();
    const std::vector<std::string> codes = Restart_Codes();
    // Arriving from a view whose code is in Restart_Codes resets the motion; any other arrival
    // continues where it stood.
    const bool restart = std::find(codes.begin(), codes.end(), S.Form_Code) != codes.end();
    if (!restart) {
        // Arrivals from these three views take the shared time scale; others keep this view's
        // count.
        if (S.Form_Code == "Ph" || S.Form_Code == "Sp" || S.Form_Code == "En") Take_Time_Scale();
        Command_Go->Set_Caption("Go");
        Edit_Guard = true;
        Skip->Set_Text(S.Skip_Count_Text);
    } else {
        Reset();
        picture_->Draw_Dial();
        // A restart from the examples also takes the shared time scale.
        if (S.Form_Code == "Ex") Take_Time_Scale();
        Command_Go->Set_Caption("Start");
    }
    // Set only after the checks above, which read the code of the view left.
    S.Form_Code = "Pl";
    Speed_Scroll->Set_Value(S.Speed);
    Set_Timer_Interval();
    Stay_Paused();
    M.Set_Colors();
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    P_Ang->Set_Back_Color(S.Graph_Back_Color);
    P_Vel->Set_Back_Color(S.Graph_Back_Color);
    // Layout and axes are redone on each activation, clearing the graphs.
    Plots_Layout();
    Plots_Draw_Axes();
    picture_->Draw_Dial();
    Command_Go->setFocus();
}

// Closing this window ends the whole program; false keeps the view itself from unloading.
bool Plots_View::Query_Unload(plat::Unload_Reason) {
    M.Quit_Program();
    return false;
}

void Plots_View::resizeEvent(QResizeEvent* e) {
    Live_View::resizeEvent(e);
    // Ignored before Build ends, while this handler is resizing children, and while hidden;
    // re-entry is blocked by resizing_.
    if (!built_ || resizing_ || !isVisible()) return;
    Pause();
    // A minimized window is paused but not laid out, since its sizes say nothing about the graphs.
    if (isMinimized()) return;
    resizing_ = true;
    const int w = Width();
    // The frame is resized to the form less 330 twips and the graphs to the form less 800;
    // Plots_Layout may then widen the frame to its minimum or trim the graphs to whole periods.
    Frame_Plots->resize(plat::Twips_To_Pixels(w - 330), Frame_Plots->height());
    for (plat::Picture* p : {P_Ang, P_Vel}) p->resize(plat::Twips_To_Pixels(w - 800), p->height());
    available_width_ = P_Ang->Pixel_Width() + program_.Live_Views().Plots_Resize_Width_Add;
    Plots_Layout();
    Plots_Draw_Axes();
    resizing_ = false;
}

void Plots_View::Zoom_Click() {
    // Unzooming returns to the program's width and zoom height and recentres; a maximized window
    // is first restored.
    if (zoomed_) {
        if (isMaximized()) showNormal();
        zoomed_ = false;
        const Live_View_Rules rules = program_.Live_Views();
        Set_Geometry_Twips(Left(), Top(), rules.Plots_Width, rules.Plots_Zoom_Height);
        Center_On_Screen();
    } else {
        zoomed_ = true;
        // Zooming widens only a window in its normal state with a screen: it moves to the left
        // edge and takes the screen's available width, keeping its height.
        if (windowState() == Qt::WindowNoState && screen()) {
            Set_Left(0);
            Set_Width(plat::Pixels_To_Twips(screen()->availableGeometry().width()));
        }
    }
}

// ---- Leaving -------------------------------------------------------------

void Plots_View::Change_Click() { Leave(targets_.Settings_Modeless, false); }

void Plots_View::Options_Click() {
    // Leaves with no target first, then shows the options window as a modal.
    Leave({}, false);
    Command_Go->Set_Caption("&Go");
    Go_To(targets_.Options_Modal);
}

// Exit leaves for the title view.
void Plots_View::Exit_Click() { Leave(targets_.Title); }

}  // namespace views
