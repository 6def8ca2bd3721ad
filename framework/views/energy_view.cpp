/*
 * Shows a live run of the pendulum as its energies change: the pendulum picture, time plots of
 * angle, velocity and drive, the potential, kinetic and full energy curves, the phase plane and
 * the potential well. Build creates the widgets in twips and wires their handlers; Load builds,
 * lays out and pauses; Activate either resets or resumes, depending on the Form_Code left by the
 * view it came from. Each timer tick advances the motion and draws one column, from the prev_*
 * values of the column before. Energy_Layout fixes columns, widths and picture scales, and
 * Energy_Draw_Axes clears everything and goes through Energy_Set_Scale, which draws the well and
 * restarts drawing from the checkpoint.
 */
#include "energy_view.hpp"

#include <QEvent>
#include <QMenuBar>
#include <algorithm>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "help.hpp"
#include "numbers.hpp"
#include "period_clock.hpp"

namespace views {

// Builds the view bound to this program and its navigation targets.
std::unique_ptr<Energy_View> Program::Make_Energy(model::Model_Module& model, const Targets& targets) const {
    return std::make_unique<Energy_View>(model, *this, targets);
}
namespace {
constexpr Color SILVER = 0xC0C0C0, OLIVE = 0x008080;
// The form's size in twips, as handed to Set_Geometry_Twips.
constexpr int FORM_W = 11880, FORM_H = 8520;
constexpr int TW = plat::TWIPS_PER_PIXEL;
// Twips offset and designed width of both time graphs inside their frames; Load turns PLOTS_W into
// available_width_ in pixels.
constexpr int PLOTS_LEFT = 560, PLOTS_W = 7700;
// The two graphs' frames hold the widest graph their width allows (the
// designed width and 8 pixels, 520 pixels at most) with its right end a few
// pixels clear of the frame's border, and end inside the window.
constexpr int GRAPH_FRAME_W = 8400;
// Twips heights of the energy graph and of the angle/velocity graph; Energy_Layout halves them
// into pixel half heights of at least 1.
constexpr int ENERGY_TOP = 260, ENERGY_H = 1800, PLOTS_TOP = 260, PLOTS_H = 1980;
}  // namespace

using analysis::Pixel;

Energy_View::Energy_View(model::Model_Module& model, const Program& program, const Targets& targets)
    : Live_View(model, program, targets) {
    // A placeholder only: Energy_Layout replaces it with the count read from periods_text_.
    periods_shown_ = 5;
}

Dial_Params Energy_View::Dial() const {
    return Energy_Dial();
}

// From 100 elapsed periods on, the paused time reads the same as the running one; below that it is
// the elapsed time with one decimal.
std::string Energy_View::Paused_Time_Text() const {
    if (S.Elapsed_Periods >= 100) return Time_Text();
    return num::Format(model::Elapsed_Time(S), "##0.0");
}

// All coordinates are twips inside the parent they are given, so a widget's place depends on which
// frame it is created in.
void Energy_View::Build() {
    Set_Caption(" Energy Transformations");
    Set_Geometry_Twips(0, 0, FORM_W, FORM_H);
    Set_Back_Color(SILVER);
    QWidget* c = Client();
    const Live_View_Rules rules = program_.Live_Views();

    auto* osc = new plat::Frame(c, rules.Picture_Frame_Caption, 60, 60, 2700, 2700);
    Make_Pictures(osc, 120, 240, 2460, 2200);
    // Both labels start empty; Load gives each a fit room within the picture frame.
    Label_Neg = new plat::Label(osc, "", 60, 2420, 1100, 240);
    Label_Pos = new plat::Label(osc, "", 1560, 2420, 1100, 240);
    Label_Time_Caption = new plat::Label(c, "Time:", 120, 2800, 1200, 240);
    Label_Time = new plat::Label(c, "0", 1320, 2800, 1300, 240);
    Label_Osc_Caption = new plat::Label(c, "Oscillations:", 120, 3040, 1200, 240);
    Label_Osc = new plat::Label(c, "0.0", 1320, 3040, 1300, 240);
    Label_Rev = new plat::Label(c, "Revolutions:", 120, 3280, 1200, 240);
    Label_RArrow = new plat::Label(c, "-->", 1320, 3280, 300, 240);
    // Each count has room for ten digits before the next label.
    Label_RevL = new plat::Label(c, "0", 1620, 3280, 720, 240);
    Label_LArrow = new plat::Label(c, "<--", 2360, 3280, 300, 240);
    Label_RevR = new plat::Label(c, "0", 2680, 3280, 720, 240);

    const QFont value_font = plat::Make_Font("Arial", 10, true);
    // One frame holds both groups, the initial conditions under the properties.
    Param_Place own;
    own.Properties = {"Properties and Initial Conditions", 2820, 60, 4200, 3100};
    own.Rows = {60, 2860, 220, 210, 2940, 1140, 320,
                {{{240, 280}, {720, 760}, {1260, 1210}}, {{1600, 1640}, {2080, 2120}}}};
    // Only the panel widget is kept: it parents the three buttons below.
    QWidget* prop = Build_Placed_Panel(Param_Panel::Energy, c, own, value_font).first;
    Name_Param_Labels(Label_Frequency, Label_Amplitude, Label_Quality, Quality_Value, Angle_Value, Velocity_Value);
    Command_Go = new plat::Command_Button(prop, "Go", 120, 2600, 1250, 400);
    Command_Rest = new plat::Command_Button(prop, rules.Restart_Caption, 1470, 2600, 1250, 400);
    Command_Change = new plat::Command_Button(prop, "Input", 2820, 2600, 1250, 400);
    // A click on a value, or on the Q's name, opens the settings.
    for (const Param_Label& p : Param_Labels()) {
        p.Value->On_Click = [this] { Change_Click(); };
        if (p.Row.Value == Param_Value::Quality) p.Name->On_Click = [this] { Change_Click(); };
    }

    auto* anim = new plat::Frame(c, "Animation", 7080, 60, 4680, 1300);
    new plat::Label(anim, "Slow Down", 100, 280, 1100, 260);
    Speed_Scroll = new plat::Scroll_Bar(anim, Qt::Horizontal, 1220, 280, 2440, 260);
    Speed_Scroll->Set_Range(50, 0);
    Speed_Scroll->Set_Small_Change(1);
    Speed_Scroll->Set_Large_Change(5);
    new plat::Label(anim, "Speed Up", 3700, 280, 900, 260);
    Command_Skip = new plat::Command_Button(anim, "Skip over", 100, 700, 1020, 420);
    // The initial "10" is replaced by S.Skip_Count_Text in Load and Activate.
    Skip = new plat::Text_Box(anim, "10", 1160, 700, 520, 420);
    Skip->Set_Alignment(plat::Align::Center);
    Skip_Spin = new plat::Spin_Button(anim, 1680, 700, 240, 420);
    Label_Skip_Unit = new plat::Label(anim, rules.Energy_Skip_Unit, 1920, 780, 1720, 260);
    Fit_Unit_Label(Label_Skip_Unit, Skip);
    Pic_Wait = new plat::Picture(plat::Container_Of(anim));
    Pic_Wait->Set_Twips_Geometry(3660, 760, 920, 300);
    Pic_Wait->Auto_Redraw = true;
    Pic_Wait->Set_Back_Color(SILVER);

    auto* scale = new plat::Frame(c, "Time Scale", 7080, 1420, 2300, 900);
    // The initial "12" is replaced by periods_text_ each time Energy_Layout runs.
    Text_N1 = new plat::Text_Box(scale, "12", 80, 320, 480, 420);
    Text_N1->Set_Alignment(plat::Align::Center);
    Spin_N1 = new plat::Spin_Button(scale, 560, 320, 240, 420);
    Label_N1_Unit = new plat::Label(scale, rules.Energy_N1_Unit, 820, 400, 1460, 260);
    Fit_Unit_Label(Label_N1_Unit, Text_N1);

    // Picture1 holds the three colour strokes that Energy_Draw_Axes draws at a quarter, a half and
    // three quarters of its height, matching these three labels.
    auto* legend = new plat::Frame(c, "Legend", 9440, 1420, 2320, 1300);
    Picture1 = new plat::Picture(plat::Container_Of(legend));
    Picture1->Set_Twips_Geometry(120, 260, 700, 900);
    Picture1->Auto_Redraw = true;
    new plat::Label(legend, "Potential", 900, 300, 1360, 240);
    new plat::Label(legend, "Kinetic", 900, 600, 1360, 240);
    new plat::Label(legend, "Full Energy", 900, 900, 1360, 240);

    Command_Erase = new plat::Command_Button(c, "Erase", 7080, 2780, 1100, 400);
    Command_Options = new plat::Command_Button(c, "Options", 8260, 2780, 1100, 400);
    Command_Exit = new plat::Command_Button(c, "Exit", 10660, 2780, 1100, 400);

    // Each graph picture sits inside its frame's container and keeps its drawing on redraw.
    auto picture = [](QWidget* parent, int left, int top, int width, int height) {
        auto* p = new plat::Picture(plat::Container_Of(parent));
        p->Set_Twips_Geometry(left, top, width, height);
        p->Auto_Redraw = true;
        return p;
    };
    auto* well = new plat::Frame(c, "Potential Well", 60, 3560, 3300, 2180);
    Pic_Well = picture(well, 120, 260, 3060, 1800);
    // Placed by Place_Axis_Captions after each clear, once its colour and size are known.
    Label_Well_Angle = new plat::Label(Pic_Well, "angle", 0, 0, 600, 240);
    auto* phase = new plat::Frame(c, "Phase Plane", 60, 5800, 3300, 2340);
    Pic_Phase = picture(phase, 120, 260, 3060, 1980);
    auto* energy = new plat::Frame(c, "      Potential, Kinetic, and Total Energy", 3420, 3560, GRAPH_FRAME_W, 2180);
    // The width given here is replaced in Energy_Layout by plot_width_ pixels.
    Pic_Energy = picture(energy, PLOTS_LEFT, ENERGY_TOP, PLOTS_W, ENERGY_H);
    Label_Energy_Time = new plat::Label(Pic_Energy, "time", 0, 0, 600, 240);
    // The Emax and 0 labels sit in the frame's margin, level with the top and the bottom of the
    // energy graph.
    new plat::Label(energy, "Emax", 20, ENERGY_TOP, 540, 240);
    new plat::Label(energy, "0", 20, ENERGY_TOP + ENERGY_H - 240, 540, 240);
    auto* plots = new plat::Frame(c, program_.Live_Views().Energy_Graphs_Caption, 3420, 5800,
                                  GRAPH_FRAME_W, 2340);
    Pic_Plots = picture(plots, PLOTS_LEFT, PLOTS_TOP, PLOTS_W, PLOTS_H);
    Label_Plots_Time = new plat::Label(Pic_Plots, "time", 0, 0, 600, 240);
    // The angle labels stand in the frame's margin left of the graph, on the
    // form itself.
    const int plots_left = 3420 + 20, plots_top = 5800 + PLOTS_TOP;
    Label_Max_Ang = new plat::Label(c, "", plots_left, plots_top, 520, 240);
    // Centred on the middle axis: half the graph height down, less half the 240-twip label height.
    Label_Zero = new plat::Label(c, "0", plots_left, plots_top + PLOTS_H / 2 - 120, 520, 240);
    Label_Min_Ang = new plat::Label(c, "", plots_left, plots_top + PLOTS_H - 240, 520, 240);
    for (plat::Label* l : {Label_Max_Ang, Label_Zero, Label_Min_Ang}) l->Set_Alignment(plat::Align::Right);

    Command_Go->On_Click = [this] { Go_Click(); };
    Command_Skip->On_Click = [this] { Skip_Click(); };
    Command_Rest->On_Click = [this] { Restart_Click(); };
    Command_Change->On_Click = [this] { Change_Click(); };
    Command_Options->On_Click = [this] { Options_Click(); };
    Command_Erase->On_Click = [this] { Erase_Click(); };
    Command_Exit->On_Click = [this] { Exit_Click(); };
    plat::Click_On_Focused_Esc(Command_Exit);
    Speed_Scroll->On_Change = [this] { Speed_Changed(); };
    Wire_Skip_Box();
    // Text_N1 and Spin_N1 feed Apply_Periods, within Max_Periods().
    Wire_Periods_Box(Text_N1, Spin_N1, Max_Periods(), [this](int n) { Apply_Periods(n); });

    Build_Menus();
    Make_Context_Menu();
    plat::Add_Item(Mnu_Context, "Start / Pause", [this] { Go_Click(); });
    Mnu_Step = plat::Add_Item(Mnu_Context, "Step", [this] { Step_Click(); });
    plat::Add_Item(Mnu_Context, "Erase", [this] { Erase_Click(); });
    if (rules.Context_Skip) plat::Add_Item(Mnu_Context, "Skip", [this] { Skip_Click(); });
    plat::Add_Item(Mnu_Context, "Restart", [this] { Restart_Click(); });
    Item_For(targets_.Examples, plat::Add_Item(Mnu_Context, "Examples", [this] { Leave(targets_.Examples, false); }));
    plat::Add_Item(Mnu_Context, "Input", [this] { Change_Click(); });
    plat::Add_Item(Mnu_Context, "Options", [this] { Options_Click(); });
    plat::Add_Item(Mnu_Context, "Exit", [this] { Exit_Click(); });
    // The same context menu is attached to the form, the client, every picture and every frame, so
    // a right click anywhere on the view opens it.
    for (QWidget* w : std::initializer_list<QWidget*>{this, c, Pic_Plots, Pic_Energy, Pic_Phase, Pic_Well,
                                                       Pic_Osc1, Picture1, well, osc, phase, energy, plots, prop,
                                                       anim, scale, legend})
        Attach_Context_Menu(w);
}

void Energy_View::Build_Menus() {
    QMenuBar* bar = Menu_Bar();
    Add_File_Menu(bar, [this] { Exit_Click(); });
    // With View_Physics off, no Tutorial item is added; with it on, the item acts only under
    // Energy_Tutorial_Acts and is otherwise an inert bar entry, as Examples is without
    // Energy_Examples_Acts.
    const bool doc = program_.Menus().View_Physics;
    const Live_View_Rules rules = program_.Live_Views();
    if (doc && rules.Energy_Tutorial_Acts)
        plat::Add_Bar_Command(bar, "&Tutorial", [this] { Energy_Tutorial_Click(); });
    else if (doc)
        plat::Add_Bar_Command(bar, "&Tutorial");
    if (rules.Energy_Examples_Acts)
        Add_Examples_Command(bar);
    else
        plat::Add_Bar_Command(bar, "&Examples");
    Add_View_Menu(bar,
                  {{"Physical &System", &targets_.Syst},
                   {"Plots of Time &Dependence", &targets_.Plots},
                   {"&Phase Trajectory", &targets_.Phase}},
                  program_.Live_Views().Graphs_Sweep_Item);
    plat::Add_Bar_Command(bar, "&Settings", [this] { Change_Click(); });
    plat::Add_Bar_Command(bar, "&Options", [this] { Options_Click(); });
    // The program's help file is not shipped: the physics item says so, as
    // F1 does.
    Add_Help_Menu(bar, "Help on &Controls", doc ? std::function<void()>([this] { Energy_Physics_Click(); }) : nullptr,
                  false);
    // Unlike the File menu's exit, which leaves for the title window through Exit_Click, this item
    // quits the whole program.
    plat::Add_Bar_Command(bar, "E&xit", [this] { M.Quit_Program(); });
}

// ---- Running -------------------------------------------------------------

void Energy_View::Energy_Tick() {
    // Two advances per drawn column. Count_Column is handed the columns per period and the periods
    // shown, with the period-end and full-plot handlers.
    Energy_Advance();
    Energy_Advance();
    Energy_Draw_Column();
    Count_Column(columns_per_period_, periods_shown_, [this] { Energy_Period_End(); },
                 [this] { Energy_Plot_Full(); });
}

void Energy_View::Energy_Advance() {
    const Live_View_Rules rules = program_.Live_Views();
    Advance_In_Blocks(rules.Energy_Advance_Blocks, rules.Energy_Delay_Roots, rules.Reversal_Each_Block);
}

// Caches the three energies of the present state; callers run it before reading kinetic_energy_,
// potential_energy_ or full_energy_.
void Energy_View::Compute_Energies() {
    const analysis::Energies e = analysis::Pendulum_Energies(S.Angle, S.Velocity, S.Drive_Freq);
    kinetic_energy_ = e.Kinetic;
    potential_energy_ = e.Potential;
    full_energy_ = e.Full;
}

// Draws one column: each graph gets a segment from the previous column's value to the new one,
// starting at the old column_ (kept in n) and ending at the advanced one.
void Energy_View::Energy_Draw_Column() {
    Compute_Energies();
    const int n = column_;
    const int v1 = Pixel(S.Velocity * velocity_scale_);
    const double graph_angle = Graph_Angle();
    int a1 = Pixel(graph_angle * angle_scale_);
    int x1 = Pixel(graph_angle * well_scale_);
    const Color well_kinetic = Well_Kinetic_Color(), kinetic = Kinetic_Color();
    const Color potential = Potential_Color(), full = Full_Color(), trace = Phase_Trace_Color();
    ++column_;
    // Read after column_ advances, so Energy_Draw_Torque draws from n to the new column_.
    const int t1 = Pixel(angle_scale_ * M.Drive_Display());
    // The energy values are scaled but not rounded to pixels, unlike the angle and velocity values
    // above.
    const Single u1 = energy_scale_ * potential_energy_, k1 = energy_scale_ * kinetic_energy_,
                 e1 = energy_scale_ * full_energy_;

    // The curves in the program's width (1, or the lines' 2 + Thin_Lines),
    // the axis dots and the drive in 1.
    const int width = program_.Live_Views().Energy_Thick_Curves ? 2 + S.Thin_Lines : 1;
    const auto set_width = [&](int w) {
        for (plat::Picture* p : {Pic_Plots, Pic_Energy, Pic_Phase, Pic_Well}) p->Draw_Width = w;
    };
    // Axis dots and the drive go down first at width 1, so the thicker curves drawn next lie over
    // them.
    set_width(1);
    Pic_Plots->Line(n, 0, column_, 0, S.Axis_Dot_Color);
    Energy_Draw_Torque(n, t1);
    Pic_Energy->Line(n, 0, column_, 0, S.Axis_Dot_Color);
    set_width(width);
    Pic_Plots->Line(n, prev_velocity_y_, column_, v1, S.Curve_Color2);
    Pic_Plots->Line(n, prev_angle_y_, column_, a1, S.Curve_Color);
    Pic_Energy->Line(n, prev_potential_y_, column_, u1, potential);
    Pic_Energy->Line(n, prev_kinetic_y_, column_, k1, kinetic);
    Pic_Energy->Line(n, prev_full_y_, column_, e1, full);
    int x0 = prev_well_x_, a0 = prev_angle_y_;
    Pic_Phase->Line(x0, prev_velocity_y_, x1, v1, trace);
    Pic_Well->Line(x0, prev_kinetic_y_, x1, k1, well_kinetic);
    Pic_Well->Line(x0, prev_full_y_, x1, e1, full);

    // A revolution: the traces leave at one side and re-enter at the other.
    const int wrap = Wrap_Revolution();
    if (wrap != 0) {
        const double span = Angle_Frame().Span();
        const int da = Pixel(static_cast<double>(angle_scale_) * span) * wrap;
        const int dx = Pixel(static_cast<double>(well_scale_) * span) * wrap;
        a1 += da;
        a0 += da;
        x1 += dx;
        x0 += dx;
        Pic_Plots->Line(n, a0, column_, a1, S.Curve_Color);
        Pic_Phase->Line(x0, prev_velocity_y_, x1, v1, trace);
        Pic_Well->Line(x0, prev_kinetic_y_, x1, k1, well_kinetic);
        Pic_Well->Line(x0, prev_full_y_, x1, e1, full);
    }
    set_width(1);
    // The shifted ends are kept after a wrap, so the next column continues from the side the trace
    // re-entered.
    prev_velocity_y_ = v1;
    prev_angle_y_ = a1;
    prev_well_x_ = x1;
    prev_torque_y_ = t1;
    prev_potential_y_ = u1;
    prev_kinetic_y_ = k1;
    prev_full_y_ = e1;
}

void Energy_View::Energy_Period_End() {
    // With Poincare marks on, the phase point just drawn (the stored prev_* values) gets a circle
    // of radius 2, filled only under the program's rule.
    if (S.Poincare_On == TRUE_FLAG) {
        Pic_Phase->Fill_Solid = program_.Live_Views().Energy_Marks_Filled;
        Pic_Phase->Fill_Color = S.Graph_Back_Color;
        Pic_Phase->Circle(prev_well_x_, prev_velocity_y_, 2, S.Curve_Color);
        Pic_Phase->Fill_Solid = false;
    }
    Live_View::Period_End();
}

void Energy_View::Energy_Plot_Full() {
    // Once the width is full, the zero axes are drawn again over the whole width and columns
    // restart at 0 before Full_Mode_Action runs.
    Pic_Plots->Line(0, 0, plot_width_, 0, S.Axis_Color);
    Pic_Energy->Line(0, 0, plot_width_, 0, S.Axis_Color);
    column_ = 0;
    Full_Mode_Action();
}

void Energy_View::Skip_Extras() {
    // After a skip the whole view is redrawn, which also restarts drawing from the checkpoint.
    Show_Revs_If_Counted();
    Energy_Draw_Axes();
}

// ---- Geometry and scales -------------------------------------------------

void Energy_View::Energy_Layout() {
    // The half heights are in pixels; an odd pixel height loses its last row, since Pic_Plots is
    // resized to twice the half height.
    graph_half_height_ = std::max(1, PLOTS_H / 2 / TW);
    energy_half_height_ = std::max(1, ENERGY_H / 2 / TW);
    Text_N1->Set_Text(periods_text_);
    // periods_text_ is read, rounded and clamped to 1 through Max_Periods(), so a bad text still
    // gives a usable count.
    periods_shown_ = std::clamp(num::nint(num::read_plain(periods_text_)), 1, Max_Periods());
    columns_per_period_ = analysis::Columns_Per_Period(available_width_, periods_shown_);
    // A whole number of columns per period puts every period boundary on a column: for example, 5
    // periods of 104 columns make a 520-pixel plot.
    plot_width_ = columns_per_period_ * periods_shown_;
    Pic_Plots->Set_Twips_Geometry(PLOTS_LEFT, PLOTS_TOP, plot_width_ * TW, 2 * graph_half_height_ * TW);
    Pic_Energy->Set_Twips_Geometry(PLOTS_LEFT, ENERGY_TOP, plot_width_ * TW, ENERGY_H);
    const int g = graph_half_height_, e = energy_half_height_;
    // y runs from the half height at the top to its negative at the bottom; the energy picture and
    // the well run from e down to -1 instead. The phase plane's x uses e, the same pixel range as
    // the well's angle, because both place the angle with well_scale_.
    Pic_Plots->Scale(0, g, plot_width_, -g);
    Pic_Energy->Scale(0, e, plot_width_, -1);
    Pic_Phase->Scale(-e, g, e, -g);
    Pic_Well->Scale(-e, e, e, -1);
    S.Plot_Periods = 0;
    // Last, since the step depends on the columns_per_period_ just set.
    Energy_Set_Step();
}

void Energy_View::Energy_Set_Step() {
    // One period spans columns_per_period_ columns of Column_Steps() steps each: with 104 columns
    // and 2 steps, the step is 2 pi / 208, about 0.0302.
    M.Set_Anim_Step(S.Two_Pi / columns_per_period_ / Column_Steps());
}

void Energy_View::Place_Axis_Captions() {
    constexpr int GAP = 2;  // pixels between a caption and its axis
    struct Caption {
        plat::Label* label;
        plat::Picture* picture;
        bool below_axis;  // the axis runs through the middle of the picture
    };
    for (const Caption& c : {Caption{Label_Plots_Time, Pic_Plots, true}, Caption{Label_Energy_Time, Pic_Energy, false},
                             Caption{Label_Well_Angle, Pic_Well, false}}) {
        plat::Set_Fore_Color(c.label, S.Time_Label_Color);
        c.label->adjustSize();
        const int h = c.picture->height();
        // Below the axis means GAP under the middle; otherwise the caption's bottom sits GAP and
        // one pixel above the picture's bottom. For a 132-pixel picture and a 16-pixel label these
        // give 68 and 113; max(0, y) keeps a tall label inside.
        const int y = c.below_axis ? h / 2 + GAP : h - GAP - 1 - c.label->height();
        Place_Time_Caption(c.label, c.picture->width(), std::max(0, y));
    }
}

// Always returns the picture to solid lines, so later Line calls are not left dotted.
void Energy_View::Dotted_Line(plat::Picture* p, double x1, double y1, double x2, double y2, Color c) {
    p->Style = plat::Draw_Style::Dot;
    p->Line(x1, y1, x2, y2, c);
    p->Style = plat::Draw_Style::Solid;
}

void Energy_View::Energy_Clear_Time_Axes() {
    // Clears all five pictures to the graph background before anything is drawn on them again.
    for (plat::Picture* p : {Pic_Plots, Pic_Energy, Pic_Phase, Pic_Well, Picture1}) {
        p->Auto_Redraw = true;
        p->Back_Color = S.Graph_Back_Color;
        p->Cls();
    }
    Place_Axis_Captions();
    const int g = graph_half_height_, e = energy_half_height_;
    Pic_Plots->Line(0, 0, plot_width_, 0, S.Axis_Color);
    // Grid lines only at the inner period boundaries, none at either edge; on the energy graph
    // they run from 0 up to e alone.
    for (int i = 1; i < periods_shown_; ++i) {
        const int x = i * columns_per_period_;
        Pic_Plots->Line(x, g, x, -g, S.Grid_Color);
        Pic_Energy->Line(x, 0, x, e, S.Grid_Color);
    }
    Dotted_Line(Pic_Plots, 0, g / 2.0, plot_width_, g / 2.0, S.Axis_Color);
    Dotted_Line(Pic_Plots, 0, -g / 2.0, plot_width_, -g / 2.0, S.Axis_Color);
    Dotted_Line(Pic_Energy, 0, e / 2.0, plot_width_, e / 2.0, S.Axis_Color);
}

void Energy_View::Energy_Draw_Axes() {
    Energy_Clear_Time_Axes();
    const int g = graph_half_height_, e = energy_half_height_;
    const auto dotted = Dotted_Line;
    // Well grid: a dotted level at half height, dotted verticals at plus and minus half the width,
    // a solid centre line.
    dotted(Pic_Well, -e, e / 2.0, e, e / 2.0, S.Axis_Color);
    dotted(Pic_Well, -e / 2.0, 0, -e / 2.0, e, S.Grid_Color);
    dotted(Pic_Well, e / 2.0, 0, e / 2.0, e, S.Grid_Color);
    Pic_Well->Line(0, 0, 0, e, S.Grid_Color);
    Pic_Phase->Line(-e, 0, e, 0, S.Axis_Color);
    Pic_Phase->Line(0, g, 0, -g, S.Grid_Color);
    dotted(Pic_Phase, -e, g / 2.0, e, g / 2.0, S.Axis_Color);
    dotted(Pic_Phase, -e, -g / 2.0, e, -g / 2.0, S.Axis_Color);
    dotted(Pic_Phase, -e / 2.0, g, -e / 2.0, -g, S.Grid_Color);
    dotted(Pic_Phase, e / 2.0, g, e / 2.0, -g, S.Grid_Color);
    Picture1->Scale_Pixels();
    const double w = Picture1->Scale_Width(), h = Picture1->Scale_Height();
    Picture1->Line(w / 4, h / 4, 3 * w / 4, h / 4, Potential_Color());
    Picture1->Line(w / 4, h / 2, 3 * w / 4, h / 2, Kinetic_Color());
    Picture1->Line(w / 4, 3 * h / 4, 3 * w / 4, 3 * h / 4, Full_Color());
    // Scales, the well and the restart of drawing come after the axes, because clearing the
    // pictures would wipe them.
    Energy_Set_Scale();
    S.Plot_Periods = 0;
}

void Energy_View::Energy_Set_Scale() {
    // Scales first: the well, the history and the restart all draw with them. Energy_Draw_Well
    // moves S.Angle and zeroes S.Drive_Factor, and Energy_Restart_Drawing then restores the
    // checkpoint before reading the state.
    Energy_Scale_And_Labels();
    Energy_Draw_Well();
    if (S.History_On == TRUE_FLAG) Energy_Draw_History();
    Energy_Restart_Drawing();
}

Color Energy_View::Kinetic_Color() const { return OLIVE; }

Color Energy_View::Well_Kinetic_Color() const { return program_.Live_Views().Energy_Well_Kinetic_Color; }

void Energy_View::Energy_Scale_And_Labels() {
    const double g = graph_half_height_, e = energy_half_height_;
    if (S.Auto_Scale_On == TRUE_FLAG) {
        M.Auto_Scale(static_cast<Integer>(periods_shown_));
        // Each scale is pixels per unit: the half height over the largest value. For example, a
        // half height of 66 and a largest angle of pi give 21.0 pixels per radian.
        angle_scale_ = static_cast<Single>(g / std::fabs(S.Auto_Max_Angle));
        well_scale_ = static_cast<Single>(e / std::fabs(S.Auto_Max_Angle));
        velocity_scale_ = static_cast<Single>(g / std::fabs(S.Auto_Max_Velocity));
        energy_scale_ = static_cast<Single>(analysis::Energy_Scale(e, S.Max_Energy));
    } else {
        angle_scale_ = static_cast<Single>(g / S.Custom_Max_Angle);
        well_scale_ = static_cast<Single>(e / S.Custom_Max_Angle);
        // The custom velocity bound is divided by Drive_Freq first, since g / v * f is g / (v /
        // f).
        velocity_scale_ = static_cast<Single>(g / S.Custom_Max_Velocity * S.Drive_Freq);
        energy_scale_ = static_cast<Single>(analysis::Energy_Scale(
            e, analysis::Custom_Energy_Bound(S.Custom_Max_Velocity, S.Drive_Ampl, S.Drive_Freq,
                                             S.Custom_Max_Angle)));
        // Only the custom scale sets the label angle, rounded to whole degrees: pi radians gives
        // 180.
        S.Angle_Label_Deg = num::nint64(180 / S.Pi * S.Custom_Max_Angle);
    }
    const analysis::Axis_Labels ends =
        analysis::Angle_Axis_Texts(static_cast<double>(S.Angle_Label_Deg), Angle_End_Deg());
    Label_Zero->Set_Text("0");
    Label_Max_Ang->Set_Text(ends.Max);
    Label_Min_Ang->Set_Text(ends.Min);
}

double Energy_View::Angle_End_Deg() const {
    // The angle at the graph's top edge, in degrees: with a half height of 66 and 21.0 pixels per
    // radian, 3.14 radians, or about 180.
    return graph_half_height_ / std::fabs(static_cast<double>(angle_scale_)) * 180 / S.Pi;
}

void Energy_View::Energy_Draw_Well() {
    // The well and the separatrix are drawn about the graphs' zero, where
    // the traces measure their angles from; the pendulum sweeps across the
    // same range of its own angles.
    const double zero = Angle_Frame().Zero;
    // The sweep goes one pixel at a time, d radians per pixel, from -e to e. S.Angle follows it,
    // so the pendulum picture redrawn every four pixels swings across the range.
    const int e = energy_half_height_;
    const Single d = 1 / well_scale_;
    double from_zero = -e * static_cast<double>(d);
    S.Angle = zero + from_zero;
    S.Drive_Factor = 0;
    int i = -e;
    const bool edge_dots = program_.Live_Views().Energy_Separatrix_Edge_Always;
    // The separatrix is drawn at plus and minus 2 cos(angle/2) in the phase plane. It is drawn
    // only with Separatrix_On, except for the first point, which Energy_Separatrix_Edge_Always can
    // force.
    auto separatrix = [this, &from_zero](int px, bool always) {
        if (!always && S.Separatrix_On != TRUE_FLAG) return;
        const double y = 2 * std::cos(Well_Angle(from_zero) / 2) * velocity_scale_ / S.Drive_Freq;
        Pic_Phase->PSet(px, y, S.Init_Mark_Color);
        Pic_Phase->PSet(px, -y, S.Init_Mark_Color);
    };
    separatrix(i, edge_dots);
    picture_->Draw_Pendulum();
    double a = Well_Angle(from_zero);
    for (bool more = true; more;) {
        for (int k = 0; k < 4; ++k) {
            from_zero += d;
            S.Angle = zero + from_zero;
            // Checked before drawing, so with e of 60 the segments start at x = -60 through 58
            // (119 of them) and the curve ends at x = 59; S.Angle has already moved one step
            // further.
            if (i + 1 >= e) {
                more = false;
                break;
            }
            const double a1 = Well_Angle(from_zero);
            Energy_Draw_Well_Segment(i, a, a1);
            separatrix(i + 1, false);
            ++i;
            a = a1;
        }
        picture_->Draw_Pendulum();
    }
    if (Is_Held_Drive()) {
        // The two levels of the held torque, marked on the angle axis.
        const double x = well_scale_ * S.Drive_Ampl;
        Pic_Phase->Draw_Width = 1;
        // Short ticks of 3 units above and below the angle axis, at plus and minus the held
        // amplitude.
        Pic_Phase->Line(x, 3, x, -3, S.Drive_Color);
        Pic_Phase->Line(-x, 3, -x, -3, S.Drive_Color);
    }
}

void Energy_View::Energy_Draw_Well_Segment(int x, double a0, double a1) {
    // The potential is 2(1 - cos a), from 0 at the bottom to 4 times energy_scale_ at the top.
    Pic_Well->Line(x, 2 * (1 - std::cos(a0)) * energy_scale_, x + 1, 2 * (1 - std::cos(a1)) * energy_scale_,
                   S.Curve_Color);
}

void Energy_View::Energy_Draw_History() {
    const Live_View_Rules rules = program_.Live_Views();
    Pic_Phase->Fill_Solid = rules.Energy_Marks_Filled;
    Pic_Phase->Fill_Color = S.Graph_Back_Color;
    const model::Wrap_Frame frame = Angle_Frame();
    // This rule draws entries 0 through n, wrapped open into the frame. The other draws 1 through
    // n unwrapped, with n from Ring_Full when it is positive and Period_Count otherwise. Both are
    // clamped to RING_SIZE - 1.
    if (rules.Energy_History_Since_Count) {
        // The period ends since the counter last began, the initial state
        // first, each placed like the trace: within a turn about the zero.
        const int n = std::clamp<int>(S.Period_Count, 0, RING_SIZE - 1);
        for (int i = 0; i <= n; ++i) {
            double a = S.Ring_Angle[static_cast<size_t>(i)];
            model::Wrap(a, frame, model::Wrap_Edge::Open);
            Pic_Phase->Circle(Pixel((a - frame.Zero) * well_scale_),
                              Pixel(S.Ring_Velocity[static_cast<size_t>(i)] * velocity_scale_), 2, S.Drive_Color);
        }
    } else {
        const int n = std::clamp<int>(S.Ring_Full > 0 ? S.Ring_Full : S.Period_Count, 0, RING_SIZE - 1);
        for (int i = 1; i <= n; ++i)
            Pic_Phase->Circle(Pixel((S.Ring_Angle[static_cast<size_t>(i)] - frame.Zero) * well_scale_),
                              Pixel(S.Ring_Velocity[static_cast<size_t>(i)] * velocity_scale_), 2, S.Drive_Color);
    }
    Pic_Phase->Fill_Solid = false;
}

void Energy_View::Energy_Tutorial_Click() {
    // Pauses first only under Energy_Help_Pauses.
    if (program_.Live_Views().Energy_Help_Pauses) Pause();
    Go_To(targets_.Help_Physics);
}

// Unless the program's rules send it to the physics help, the physics item
// says that the program's help file is not shipped.
void Energy_View::Energy_Physics_Click() {
    if (program_.Live_Views().Energy_Help_Pauses)
        Energy_Tutorial_Click();
    else
        plat::Help_Not_Available();
}

void Energy_View::Energy_Draw_Torque(int n, int t1) {
    // The drive segment runs from the previous torque level at column n to t1 at the advanced
    // column_.
    Draw_Drive(Pic_Plots, n, prev_torque_y_, column_, t1, S.Drive_Color, S.Drive_Color);
}

void Energy_View::Draw_Held_Edge() {
    Pic_Plots->Draw_Width = 1;
    // A vertical stroke at the current column spanning plus and minus the last torque level.
    Pic_Plots->Line(column_, -prev_torque_y_, column_, prev_torque_y_, S.Drive_Color2);
}

void Energy_View::Energy_Restart_Drawing() {
    // Order matters: the drive starts and the column returns to 0 before the checkpoint is
    // restored, and the prev_* values are taken only after Glide and Into_Graph_Frame. Done in
    // this order, the first column starts at the restored state.
    M.Start_Drive();
    prev_torque_y_ = 0;
    column_ = 0;
    M.Restore_Checkpoint();
    Glide();
    Into_Graph_Frame();
    Compute_Energies();
    prev_velocity_y_ = Pixel(S.Velocity * velocity_scale_);
    prev_angle_y_ = Pixel(Graph_Angle() * angle_scale_);
    prev_well_x_ = Pixel(Graph_Angle() * well_scale_);
    prev_potential_y_ = energy_scale_ * potential_energy_;
    prev_kinetic_y_ = energy_scale_ * kinetic_energy_;
    prev_full_y_ = energy_scale_ * full_energy_;
    picture_->Draw_Pendulum();
    if (Is_Held_Drive()) {
        // A held drive starts at its level: the wave rises at the left edge.
        prev_torque_y_ = Pixel(angle_scale_ * S.Drive_Ampl);
        Pic_Plots->Draw_Width = 1;
        Pic_Plots->Line(0, -prev_torque_y_, 0, prev_torque_y_, S.Drive_Color2);
    }
}

void Energy_View::Energy_Show_Params() {
    Write_Param_Labels();
    // The oscillation count has one decimal, so half oscillations show.
    Label_Osc->Set_Text(num::Format(S.Osc_Count, "##0.0"));
    Label_Time->Set_Text(Time_Text());
    Label_RevL->Set_Text(std::to_string(S.Rev_Left));
    Label_RevR->Set_Text(std::to_string(S.Rev_Right));
}

// ---- Number of periods ---------------------------------------------------


void Energy_View::Take_Time_Scale() {
    // Only a time scale above 1 changes the number of periods.
    if (S.Time_Scale > 1) Set_Periods(analysis::Energy_Periods_From_Time_Scale(S.Time_Scale, Max_Periods()));
}

void Energy_View::Apply_Periods(int n) {
    // The same count does nothing. A new one lays out and redraws everything, which restarts
    // drawing from the checkpoint; Energy_Layout reads the count back from periods_text_.
    if (n == periods_shown_) return;
    Set_Periods(n);
    Energy_Layout();
    Energy_Draw_Axes();
}

// ---- Life cycle ----------------------------------------------------------

void Energy_View::Load() {
    // Set before Build, so the code already names this view while its widgets are created.
    S.Form_Code = "En";
    Build();
    Fit_Numbers({Label_Max_Ang, Label_Min_Ang});
    // Room for long numbers: the angle labels within the inside of the
    // graph's frame, both ends alike, the turning angles each up to the other.
    for (plat::Label* l : {Label_Max_Ang, Label_Min_Ang}) l->Set_Fit_Room(3255, 3960, Pic_Plots->parentWidget());
    plat::Fit_Axis_Ends({Label_Max_Ang, Label_Min_Ang}, analysis::Shorter_Axis_End);
    Label_Neg->Set_Fit_Room(60, 1540);
    Label_Pos->Set_Fit_Room(1560, 2680);
    // Periods start from the drive frequency's default and may then be replaced by the time scale.
    Set_Periods(analysis::Energy_Default_Periods(S.Drive_Freq));
    Take_Time_Scale();
    S.Twips_X = TW;
    S.Twips_Y = TW;
    // The designed width in pixels plus 8, the room Energy_Layout shares out into whole periods.
    available_width_ = PLOTS_W / TW + 8;
    Center_On_Screen();
    picture_->Draw_Dial();
    Energy_Show_Params();
    Command_Go->Set_Caption("Start");
    Edit_Guard = true;
    Skip->Set_Text(S.Skip_Count_Text);
    Energy_Layout();
    Speed_Scroll->Set_Value(S.Speed);
    Set_Timer_Interval();
    Stop_Animation();
}

void Energy_View::Activate() {
    Energy_Show_Params();
    // Form_Code still holds the code of the view just left. Coming from "St", "Op" or "Ex" resets
    // the motion; any other code resumes it, and "Pl", "Ph" and "Sp" also adopt its time scale.
    const bool restart = S.Form_Code == "St" || S.Form_Code == "Op" || S.Form_Code == "Ex";
    if (!restart) {
        if (S.Form_Code == "Pl" || S.Form_Code == "Ph" || S.Form_Code == "Sp") Take_Time_Scale();
        Energy_Set_Step();
        Command_Go->Set_Caption("Go");
        Edit_Guard = true;
        Skip->Set_Text(S.Skip_Count_Text);
    } else {
        Reset();
        picture_->Draw_Dial();
        if (S.Form_Code == "Ex") Take_Time_Scale();
        Command_Go->Set_Caption("Start");
    }
    M.Set_Colors();
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    for (plat::Picture* p : {Pic_Phase, Pic_Well, Pic_Plots, Pic_Energy, Picture1})
        p->Set_Back_Color(S.Graph_Back_Color);
    picture_->Draw_Dial();
    Energy_Layout();
    // Colours are set before the layout and axes, since Energy_Draw_Axes clears to
    // S.Graph_Back_Color.
    Energy_Draw_Axes();
    // Overwritten only after the arrival code above has been read.
    S.Form_Code = "En";
    Speed_Scroll->Set_Value(S.Speed);
    Set_Timer_Interval();
    Stay_Paused();
    if (program_.Live_Views().Energy_Activation_Focuses_Go) Command_Go->setFocus();
}

bool Energy_View::Query_Unload(plat::Unload_Reason) {
    // Closing the window quits the program; false refuses the unload itself.
    M.Quit_Program();
    return false;
}

void Energy_View::changeEvent(QEvent* e) {
    // Minimising the window while it runs pauses it.
    if (e->type() == QEvent::WindowStateChange && isMinimized() && running_) Go_Click();
    Live_View::changeEvent(e);
}

// ---- Leaving -------------------------------------------------------------

void Energy_View::Change_Click() { Leave(targets_.Settings_Modeless, false); }

void Energy_View::Options_Click() {
    // Leaves with no target first, then goes to the modal or modeless options as the program's
    // rule picks.
    Leave({}, false);
    Command_Go->Set_Caption("&Go");
    Go_To(program_.Live_Views().Energy_Options_Modal ? targets_.Options_Modal : targets_.Options_Modeless);
}

void Energy_View::Exit_Click() { Leave(targets_.Title); }

}  // namespace views
