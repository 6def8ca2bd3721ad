// pendulum's Phase view.
#include "pendulum_phase.hpp"

#include <QMenuBar>
#include <algorithm>
#include <cmath>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "numbers.hpp"
#include "param_rows.hpp"
#include "pendulum_help.hpp"
#include "pendulum_program.hpp"
#include "pendulum_views.hpp"

namespace pendulum {

namespace {
constexpr double PI = 3.14159265358979323846;
// 96 view steps make one angle row.
constexpr int STEPS_PER_ROW = 96;
// Eight blocks of four steps make one sub-tick.
constexpr int BLOCKS_PER_SUB_TICK = 8;
constexpr int STEPS_PER_BLOCK = 4;
constexpr plat::Color SEPARATRIX_RED = 0x0000FF;
using Pixel_Fn = int (*)(double);
constexpr Pixel_Fn Pixel = analysis::Phase_Pixel;
}  // namespace

// ------------------------------------------------------------- arithmetic

int Phase_Default_Periods(bool friction, double inv_q) {
    if (!friction || !(inv_q > 0)) return 6;
    // A quality so large that the periods overflow is as long a decay as 12.
    const double half = (1 / inv_q + 2) / 2;
    if (!(half < 1e6)) return 12;
    int n = static_cast<int>(num::cint(half));
    if (n < 2) n = 2;
    if (n > 12) n = std::min(12, static_cast<int>(num::cint(0.7 * n)));
    return n;
}

Phase_Extremes Phase_Scale_Extremes(bool auto_scale, bool known, double auto_angle, double auto_velocity,
                                    double custom_angle, double custom_velocity) {
    Phase_Extremes e;
    const double floor_rad = 0.01 * PI / 180;
    if (auto_scale) {
        e.A = known ? std::fabs(auto_angle) : PI;
        e.V = known ? std::fabs(auto_velocity) : 2;
        e.Label_Deg = e.A * 180 / PI;
        if (!(e.Label_Deg >= 0.01)) {
            e.Label_Deg = 0.01;
            e.A = e.V = floor_rad;
        }
    } else {
        e.A = custom_angle;
        e.V = custom_velocity;
        e.Label_Deg = e.A * 180 / PI;
    }
    // A motion that swings without moving (or moves without swinging) still
    // gets a plane of some height and width.
    if (!(e.A > 0) || !std::isfinite(e.A)) e.A = floor_rad;
    if (!(e.V > 0) || !std::isfinite(e.V)) e.V = floor_rad;
    return e;
}

std::string Phase_Velocity_Label(double v, bool negative) {
    // The lower end negated: no minus before a number that reads zero. The
    // plane's edge is the velocity named: where hundredths read 0 (a swing of
    // a hundredth of a degree), to its first decimal that is not 0.
    const double end = negative ? -v : v;
    return analysis::Axis_End_Text(end, end, v < 1 ? "#.0#" : v < 10 ? "0.0" : "##");
}

std::string Phase_Angle_Label(double deg) { return num::Format(deg, deg < 1 ? "#.0#" : deg < 10 ? "0.0" : "###"); }

std::string Phase_Max_Angle_Text(double deg) {
    return num::Format(deg, deg < 1 ? "0.0##" : deg < 10 ? "0.0#" : deg < 100 ? "#0.0" : "###");
}

std::string Phase_Max_Velocity_Text(double v) {
    if (v < 1) return num::Format(v, "0.0##");
    if (v < 10) return num::Format(v, "0.0#");
    return num::Format(v, "#0.0");
}

std::string Phase_Turning_Text(double deg) {
    const double a = std::fabs(deg);
    return num::Format(deg, a >= 100 ? "###" : a > 10 ? "#0.0" : "0.0#");
}

void Show_Turning_Text(plat::Label* pos, plat::Label* neg, double deg) {
    (deg > 0 ? pos : neg)->Set_Text(Phase_Turning_Text(deg));
}

std::vector<Dot> Phase_Separatrix_Dots(double A, double V, int ha, double velocity_scale) {
    std::vector<Dot> dots;
    // The separatrix is lowest at the plane's edges.
    if (2 * std::cos(A / 2) > V || ha <= 0) return dots;
    const int d = static_cast<int>(2 * std::cos(A / 2) * velocity_scale);
    dots.push_back({-ha, -d});
    dots.push_back({-ha, d});
    double x = -A;
    for (int c = -ha; c <= ha; ++c) {
        x += A / ha;
        const int m = static_cast<int>(2 * std::cos(x / 2) * velocity_scale + 0.5);
        dots.push_back({c + 1, -m});
        dots.push_back({c + 1, m});
    }
    return dots;
}

// ------------------------------------------------------------- the window

Pendulum_Phase::Pendulum_Phase(model::Model_Module& model, const views::Program& program,
                               const views::Targets& targets)
    : Phase_View(model, program, targets) {
    periods_shown_ = 6;
}

std::vector<views::Param_Row> Pendulum_Phase::Panel_Rows(views::Param_Panel panel) const {
    if (panel != views::Param_Panel::Phase) return Phase_View::Panel_Rows(panel);
    using views::Param_Value;
    // The settings as typed, cut to the label.
    return {
        {0, " Quality Factor:", nullptr, Param_Value::Quality, nullptr, "",
         [](const Shared_State& s) { return views::Typed_Setting(s.Q_Text); }},
        {1, " Deflection Angle:", " (in degrees)", Param_Value::Angle, nullptr, "",
         [](const Shared_State& s) { return views::Typed_Setting(s.Angle0_Text); }},
        {1, " Angular Velocity:", " (natural frequency units)", Param_Value::Velocity, nullptr, "",
         [](const Shared_State& s) { return views::Typed_Setting(s.Velocity0_Text); }},
    };
}

void Pendulum_Phase::Build_Menus() {
    QMenuBar* bar = Menu_Bar();
    auto stop = [this] {
        Pause();
        Command_Go->Set_Caption("Go");
    };
    Add_File_Menu(bar, [this] { Exit_Click(); });
    const auto extra = [this](const char* name) {
        const auto it = targets_.Extra.find(name);
        return it == targets_.Extra.end() ? std::function<void()>() : it->second;
    };
    Item_For(extra(TUTOR_WINDOW), plat::Add_Bar_Command(bar, "&Tutorial", [this, extra] { Leave(extra(TUTOR_WINDOW)); }));
    QMenu* view = plat::Add_Menu(bar, "&View");
    QObject::connect(view, &QMenu::aboutToShow, this, stop);
    plat::Add_Item(view, "The Physical &System", [this] { Leave(targets_.Syst); });
    plat::Add_Item(view, "Plots of &Time Dependence", [this] { Leave(targets_.Plots); });
    plat::Add_Item(view, "&Energy Transformations", [this] { Leave(targets_.Energy); });
    Item_For(extra(PORTRAIT_WINDOW),
             plat::Add_Item(view, "&Phase Portrait and T(E)", [this, extra] { Leave(extra(PORTRAIT_WINDOW)); }));
    Item_For(targets_.Spectr, plat::Add_Item(view, "Spectrum of &Oscillations", [this] { Leave(targets_.Spectr); }));
    Mnu_Examples = Add_Example_Menu(bar, Example_Window::Phase, M, Window_Example_Hooks());
    plat::Add_Bar_Command(bar, "&Zoom", [this] { Zoom_Click(); });
    plat::Add_Bar_Command(bar, "&Settings", [this] { Change_Click(); });
    plat::Add_Bar_Command(bar, "&Options", [this] { Options_Click(); });
    plat::Add_Bar_Command(bar, "E&xplanation", [] { Help_Phase_Explain(); });
    plat::Add_Bar_Command(bar, "Proble&ms", [] { Show_Help_Context(PROBLEMS_HELP_CONTEXT); });
    // The help file's page of Phase is the program's phase explanation.
    Fill_Help_Menu(*this, plat::Add_Menu(bar, "&Help"), {.Physics = [] { Show_Help_Context(PHASE_HELP_CONTEXT); }},
                   [this] { M.Show_About(); });
    plat::Add_Bar_Command(bar, "&Quit", [this] { M.Quit_Program(); });
}

void Pendulum_Phase::Load() {
    // The activation that follows the load reads the code of the window that
    // came before.
    const std::string code = S.Form_Code;
    Phase_View::Load();
    S.Form_Code = code;
    Set_Caption(" Phase Trajectory");
    Frame_Vel->Set_Caption("     Angular Velocity");
    Frame_Ang->Set_Caption("Angle");
    Label_N1_Unit->Set_Text("(natural periods)");
    Label_Skip_Unit->Set_Text("periods of small oscillations");
    Command_Rest->Set_Caption("Restart");
    // No live parameters, no sections, no magnified band, one revolution
    // counter for both directions.
    for (QWidget* w : std::initializer_list<QWidget*>{Spin_Freq_Button, Spin_Ampl_Button, Spin_Qual_Button,
                                                      Frame_Trace, Label_Poinc1, Label_Poinc2, Label_Poinc_Angle,
                                                      Label_Poinc_Vel, Label_LArrow, Label_RArrow, Label_RevR})
        w->hide();
    S.Poincare_On = FALSE_FLAG;
    P_Phase->On_Mouse_Down = nullptr;
    P_Phase->On_Mouse_Move = nullptr;
    P_Phase->On_Mouse_Up = nullptr;
    P_Phase->On_Double_Click = nullptr;
    Label_Rev->show();
    Label_RevL->show();
    Name_Counter(Label_Time_Caption, "Current time:");
    Add_Context_Explain(Mnu_Context, [] { Help_Phase_Explain(); });
    // The extremes of the motion from the initial state, under the quality
    // factor (the panel has room for them there).
    QWidget* prop = Label_Q_Name->parentWidget();
    auto* max_angle = new plat::Label(prop, "Maximal Deflection:", 120, 900, 2600, 260);
    Label_MaxAngle = new plat::Label(prop, "", 2800, 900, 1500, 260);
    auto* max_velocity = new plat::Label(prop, "Maximal Velocity:", 120, 1300, 2600, 260);
    Label_MaxVelocity = new plat::Label(prop, "", 2800, 1300, 1500, 260);
    for (plat::Label* l : {max_angle, Label_MaxAngle, max_velocity, Label_MaxVelocity}) l->show();
    const QFont small = plat::Make_Font("Arial", 7);
    // The zero of the velocity graph beside its axis, halfway between the
    // graph's two ends, in a box as wide as theirs.
    Label_Vel_Zero = new plat::Label(Client(), "0", 3080, 1365, 445, 220);
    Label_Vel_Zero->setFont(small);
    Label_Vel_Zero->Set_Alignment(plat::Align::Right);
    Label_Vel_Zero->show();
    // The longer units of this view's boxes, on two lines.
    for (plat::Label* l : {Label_N1_Unit, Label_Skip_Unit}) {
        l->setWordWrap(true);
        l->setFont(small);
    }
    Label_N1_Unit->setGeometry(Label_N1_Unit->x(), plat::Twips_To_Pixels(280), plat::Twips_To_Pixels(680),
                               plat::Twips_To_Pixels(520));
    Set_Periods(Phase_Default_Periods(S.Friction_On != FALSE_FLAG, S.Inv_Q));
    Phase_Show_Params();
    Phase_Layout();
    Phase_Draw_Axes();
}

void Pendulum_Phase::Activate() {
    // Every activation starts again from the initial state.
    Reset();
    if (S.Form_Code == "St") {
        Set_Periods(Phase_Default_Periods(S.Friction_On != FALSE_FLAG, S.Inv_Q));
        Command_Go->Set_Caption("Start");
    } else {
        Command_Go->Set_Caption("Go");
        M.Restore_Checkpoint();
        Edit_Guard = true;
        Skip->Set_Text(S.Skip_Count_Text);
    }
    Show_Counters_Now();
    M.Set_Colors();
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    for (plat::Picture* p : {P_Ang, P_Vel, P_Phase}) p->Set_Back_Color(S.Graph_Back_Color);
    Phase_Show_Params();
    Phase_Layout();
    Phase_Draw_Axes();
    picture_->Draw_Dial();
    picture_->Draw_Pendulum();
    S.Form_Code = "Ph";
    Schedule_Step = 0;
    S.Plot_Periods = 0;
    Speed_Scroll->Set_Value(S.Speed);
    Stay_Paused();
    Set_Timer_Interval();
    Command_Go->setFocus();
}

void Pendulum_Phase::Show_Counters_Now() {
    Label_Time->Set_Text(std::to_string(S.Period_Count));
    Label_Osc->Set_Text(num::Format(S.Osc_Count, "#0.0"));
    Label_RevL->Set_Text(std::to_string(S.Revolution_Count));
}

void Pendulum_Phase::Reset() {
    S.Plot_Periods = 0;
    Restart_Motion(M);
    Show_Counters_Now();
    Label_Pos->Set_Text("");
    Label_Neg->Set_Text("");
    // A start at rest is a turning point: it is shown at once, and its
    // release is no reversal.
    if (S.Velocity == 0) Show_Turning_Angle();
}

void Pendulum_Phase::Show_Turning_Angle() { Show_Turning_Text(Label_Pos, Label_Neg, S.Angle * 180 / S.Pi); }

std::string Pendulum_Phase::Paused_Time_Text() const { return num::Format(S.Time_Periods, "##0.00"); }

void Pendulum_Phase::Phase_Show_Params() {
    Edit_Guard = true;
    Text_N1->Set_Text(periods_text_);
    // The turning angle of a start at rest stays on.
    const std::string pos = Label_Pos->Text(), neg = Label_Neg->Text();
    Write_Param_Labels();
    Label_Pos->Set_Text(pos);
    Label_Neg->Set_Text(neg);
    // The extremes' labels are added after the framework's part of the load.
    // They show the extremes with their sign.
    if (Label_MaxAngle) {
        Label_MaxAngle->Set_Text(Phase_Max_Angle_Text(S.Max_Angle_Init_Deg));
        Label_MaxVelocity->Set_Text(Phase_Max_Velocity_Text(S.Max_Velocity_Init));
    }
    Label_Time->Set_Text(std::to_string(S.Period_Count));
    Edit_Guard = true;
    Skip->Set_Text(std::to_string(S.Skip_Periods));
}

// ------------------------------------------------------------- the scale

void Pendulum_Phase::Phase_Set_Step() {
    const int rows = std::max(2, Rows_Per_Period);
    S.Anim_Dt = 1.0 / (STEPS_PER_ROW * rows);
    M.Set_Anim_Step(S.Two_Pi * S.Anim_Dt);
}

void Pendulum_Phase::Phase_Axes_Extras() {
    // The period separators of the angle graph in the second grid colour.
    P_Ang->Draw_Width = 1;
    P_Ang->Style = plat::Draw_Style::Solid;
    for (int i = 1; i < periods_shown_; ++i)
        P_Ang->Line(-Plane_Half_Width, i * Rows_Per_Period, Plane_Half_Width, i * Rows_Per_Period, S.Grid_Color2);
}

void Pendulum_Phase::Phase_Set_Scale() {
    const bool automatic = S.Auto_Scale_On != FALSE_FLAG;
    const bool known = S.Extremes_Known != FALSE_FLAG;
    if (automatic && known) M.Auto_Scale(1);
    const Phase_Extremes e = Phase_Scale_Extremes(automatic, known, S.Auto_Max_Angle, S.Auto_Max_Velocity,
                                                  S.Custom_Max_Angle, S.Custom_Max_Velocity);
    S.Auto_Max_Angle = static_cast<Single>(e.A);
    S.Auto_Max_Velocity = static_cast<Single>(e.V);
    S.Angle_Label_Deg = num::nint64(e.Label_Deg);
    Scale_A = e.A;
    Scale_V = e.V;
    Angle_Scale = static_cast<Single>(Plane_Half_Width / e.A);
    Velocity_Scale = static_cast<Single>(Plane_Half_Height / e.V);
    Label_Vel->Set_Text(Phase_Velocity_Label(e.V, false));
    Label_Vel_Neg->Set_Text(Phase_Velocity_Label(e.V, true));
    Label_Zero->Set_Text("0");
    Label_Ang->Set_Text(Phase_Angle_Label(e.Label_Deg));
    Phase_Draw_Separatrix();
    Phase_Restart_Drawing();
}

void Pendulum_Phase::Phase_Draw_Separatrix() {
    // Drawn whatever the separatrix option says: it is what this view shows.
    const std::vector<Dot> dots = Phase_Separatrix_Dots(Scale_A, Scale_V, Plane_Half_Width, Velocity_Scale);
    P_Phase->Draw_Width = 1;
    for (const Dot& d : dots) P_Phase->PSet(d.X, d.Y, SEPARATRIX_RED);
    Separatrix_Dot_Count = static_cast<int>(dots.size());
}

void Pendulum_Phase::Phase_Restart_Drawing() {
    Schedule_Step = Column = Row = 0;
    M.Restore_Checkpoint();
    Glide();
    picture_->Draw_Pendulum();
    Plane_X = Pixel(S.Angle * Angle_Scale);
    Plane_Y = Pixel(S.Velocity * Velocity_Scale);
    Prev_Angle_X = Plane_X;
    Prev_Velocity_Y = Plane_Y;
}

// ------------------------------------------------------------- the animation

void Pendulum_Phase::Phase_Advance() {
    for (int b = 0; b < BLOCKS_PER_SUB_TICK; ++b) {
        for (int i = 0; i < STEPS_PER_BLOCK; ++i) {
            M.View_Step();
            S.Time_Periods += S.Anim_Dt;
        }
        Half_Oscillation_Test();
        Phase_Draw_Trajectory();
        picture_->Draw_Pendulum();
    }
}

void Pendulum_Phase::Half_Oscillation_Test() {
    if (!model::Reverses(S.Swing, S.Angle, S.Velocity)) return;
    S.Osc_Count += 0.5;
    Label_Osc->Set_Text(num::Format(S.Osc_Count, "##0.0"));
    Show_Turning_Angle();
}

void Pendulum_Phase::Phase_Draw_Trajectory() {
    const int a = Plane_X, b = Plane_Y;
    Plane_X = Pixel(S.Angle * Angle_Scale);
    Plane_Y = Pixel(S.Velocity * Velocity_Scale);
    P_Phase->Draw_Width = S.Thin_Lines + 2;
    P_Phase->Line(a, b, Plane_X, Plane_Y, S.Extra_Color1);
    P_Phase->Draw_Width = 1;
}

void Pendulum_Phase::Phase_Draw_Velocity_Column() {
    const int c = ++Column;
    P_Vel->Draw_Width = 1;
    P_Vel->Line(c - 1, 0, c, 0, S.Axis_Dot_Color);
    const int v = Pixel(S.Velocity * Velocity_Scale);
    P_Vel->Draw_Width = S.Thin_Lines + 2;
    P_Vel->Line(c - 1, Prev_Velocity_Y, c, v, S.Curve_Color2);
    P_Vel->Draw_Width = 1;
    Prev_Velocity_Y = v;
}

void Pendulum_Phase::Phase_Draw_Angle_Row() {
    const int r = ++Row;
    P_Ang->Draw_Width = 1;
    P_Ang->PSet(0, r, S.Axis_Dot_Color);
    int x = Pixel(S.Angle * Angle_Scale);
    P_Ang->Draw_Width = S.Thin_Lines + 2;
    P_Ang->Line(Prev_Angle_X, r - 1, x, r, S.Curve_Color);
    // Into (-pi, pi], all the turns of the row counted (a fast rotation may
    // make more than one).
    const model::Wrap_Frame frame{0, S.Pi};
    const double turns = model::Wrap(S.Angle, frame, model::Wrap_Edge::Open);
    // A crossing that rounding alone makes at an edge counts nothing.
    const double counted = model::Counted_Turns(turns, S.Angle, frame, S.Edge_Turns);
    if (counted != 0) {
        model::Count_Turns(std::fabs(counted), S.Revolution_Count, S.Revolution_Count);
        Label_RevL->Set_Text(std::to_string(S.Revolution_Count));
    }
    if (turns != 0) {
        const int shift = Pixel(-turns * Pixel(S.Two_Pi * Angle_Scale));
        x += shift;
        Prev_Angle_X += shift;
        Plane_X += shift;
        P_Ang->Line(Prev_Angle_X, r - 1, x, r, S.Curve_Color);
        // The trajectory comes back in from beyond the opposite edge.
        P_Phase->Draw_Width = S.Thin_Lines + 2;
        P_Phase->Line(shift, Plane_Y, Plane_X, Plane_Y, S.Extra_Color1);
        P_Phase->Draw_Width = 1;
    }
    P_Ang->Draw_Width = 1;
    Prev_Angle_X = x;
}

void Pendulum_Phase::Phase_Period_End() {
    model::Count_Period(S, model::Period_Ring::None);
    Label_Time->Set_Text(std::to_string(S.Period_Count));
    M.Push_Checkpoint();
    ++S.Plot_Periods;
}

void Pendulum_Phase::Phase_Plot_Full() {
    Column = Row = 0;
    switch (S.Full_Mode) {
        case 1: Erase(running_); break;
        case 2: Pause(); break;
        default: break;
    }
}

// ------------------------------------------------------------- commands

void Pendulum_Phase::Erase(bool go_on) {
    Phase_Erase_To_Restore_Point();
    if (Command_Step) Command_Step->setEnabled(true);
    Show_Counters_Now();
    if (go_on) Go_Click();
}

void Pendulum_Phase::Phase_Erase_Click() { Erase(S.Full_Mode == 0 || S.Full_Mode == 1); }

void Pendulum_Phase::Phase_Rest_Click() {
    End_Glide();
    // A running view pauses as Go pauses it: "Go", and Step (button and
    // pop-up) available.
    if (running_) Go_Click();
    Reset();
    Phase_Draw_Axes();
    Command_Go->setEnabled(true);
    Command_Go->setFocus();
}

void Pendulum_Phase::Phase_Skip_Run() {
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    M.Restore_Checkpoint();
    Schedule_Step = 0;
    Phase_Skip_Periods(S.Skip_Periods);
    M.Push_Checkpoint();
    Show_Counters_Now();
    Label_Pos->Set_Text("");
    Label_Neg->Set_Text("");
}

void Pendulum_Phase::Examples_Menu_Opened() {
    Pause();
    S.Auto_Scale_On = TRUE_FLAG;
    Command_Go->Set_Caption("Go");
}

Example_Hooks Pendulum_Phase::Window_Example_Hooks() {
    return {[this] { Command_Go->setEnabled(true); },
            [this] { S.Last_Shown_Angle = static_cast<Single>(S.Angle); },
            [this] {
                Activate();
                Command_Go->setFocus();
            },
            [this] { Examples_Menu_Opened(); }};
}

void Pendulum_Phase::Example_Click(const Example_Entry& e) { Run_Example(M, e, Window_Example_Hooks()); }

}  // namespace pendulum
