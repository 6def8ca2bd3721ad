// pendulum's dial and Syst, and the title's free pendulum.
#include "pendulum_syst.hpp"

#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cmath>

#include "controls.hpp"
#include "numbers.hpp"
#include "pendulum_help.hpp"
#include "pendulum_phase.hpp"
#include "pendulum_program.hpp"
#include "pendulum_views.hpp"
#include "rk4.hpp"

namespace pendulum {

namespace {

int rnd(double v) { return num::cint(v); }

// The title's pendulum swings freely about a fixed pivot from 2.5 rad: no
// rails and no friction, its step in single precision, so the swing keeps
// its amplitude.
class Free_Title_Pendulum final : public views::Title_Pendulum {
public:
    using Title_Pendulum::Title_Pendulum;

    static constexpr int STEPS_PER_TICK = 10;

    int Tick_Interval() const override { return 30; }
    double Start_X() const override { return 2.5; }
    double Start_V() const override { return 0; }
    double Title_Accel(double x, double /*v*/) const override { return -std::sin(x); }
    double Title_Drive(double /*phase*/) const override { return 0; }

    void Setup(plat::Surface& pic) override {
        Title_Pendulum::Setup(pic);
        const int p = rnd(R / 10.0);
        Bob = rnd(R / 7.0);
        Arc = rnd(0.7 * Bob);
        L = R;
        B = rnd(S.Bob_Ratio * R);
        O = 0;
        Pivot = p;
        Pivot_Inner = rnd(p / 2.0);
        Arm = p;
        for (int& r : Rail) r = 0;
    }

    void Title_Step() override {
        const model::RK4_Coeffs_Of<float> c = model::Make_Coeffs(static_cast<float>(S.Two_Pi / 100 / STEPS_PER_TICK));
        float x = static_cast<float>(X), v = static_cast<float>(V), phase = 0;
        for (int i = 0; i < STEPS_PER_TICK; ++i)
            model::RK4_Step(
                x, v, phase, c, [](float xx, float) { return -std::sin(xx); }, [](float) {});
        X = x;
        V = v;
    }

    void Title_Draw_Rails(plat::Surface& /*pic*/) override {}

    // Ticks all around (no carriage crosses the horizontal), the vertical
    // marks, no initial-angle mark, then the first frame.
    void Title_Draw_Dial(plat::Surface& pic) override {
        pic.Back_Color = S.Picture_Back_Color;
        pic.Cls();
        pic.Draw_Width = 2 + S.Thin_Lines;
        for (int i = 0; i < 36; ++i) Title_Radial(pic, i * S.Pi / 18, R, R1, S.Tick_Color);
        for (int deg = 0; deg < 360; deg += 30) Title_Radial(pic, deg * S.Pi / 180, R, R2, S.Mark_Color);
        pic.Draw_Width = 3;
        pic.Line(0, R + 1, 0, R2, S.Mark_Color);
        pic.Line(0, -R - 1, 0, -R2, S.Mark_Color);
        pic.Draw_Width = 1;
        pic.Line(0, R + 1, 0, R2, S.Init_Mark_Color);
        pic.Line(0, -R - 1, 0, -R2, S.Init_Mark_Color);
        old_ = Frame{};
        Title_Draw_Frame(pic);
    }
};

}  // namespace

std::unique_ptr<views::Title_Pendulum> Pendulum_Program::Make_Title_Pendulum(model::Model_Module& model) const {
    return std::make_unique<Free_Title_Pendulum>(model);
}

// ---- the dial -----------------------------------------------------------------

bool Free_Picture::Amplitude_Marked(const Shared_State& S) {
    return S.Velocity0 != 0 && std::fabs(S.Max_Angle_Init) < static_cast<Single>(S.Pi);
}

void Free_Picture::Paint_Dial() {
    Pendulum_Picture::Paint_Dial();
    if (!Amplitude_Marked(S)) return;
    Pic.Draw_Width = 1;
    Radial(S.Max_Angle_Init, g_.R, g_.R2, MAGENTA);
    // The frame again, so the visible picture shows the mark too.
    Draw_Pendulum();
}

std::unique_ptr<views::Pendulum_Picture> Pendulum_Program::Make_Pendulum_Picture(
    Shared_State& state, plat::Surface& hidden, std::function<void()> copy, const views::Dial_Params& params) const {
    return std::make_unique<Free_Picture>(state, hidden, std::move(copy), Dial(params));
}

views::Dial_Params Pendulum_Program::Dial(const views::Dial_Params& params) const {
    // Rod R = 2 halfH / k, the bob R/7, the pivot ring R/14 (R/17 in Syst,
    // R/12 in Spectr).
    views::Dial_Params p = params;
    p.Pivot_Add = 0;
    p.Rod_Start_Add = 1;
    p.Bob_Mul = 1;
    p.Bob_Div = 7;
    p.Pivot_Divisor = 14;
    p.Radius_Divisor = 2.7;
    switch (params.Window) {
        case views::Dial_Window::Syst:
            p.Pivot_Divisor = 17;
            p.Rod_Start_Add = 2;
            break;
        case views::Dial_Window::Plots: p.Radius_Divisor = 2.8; break;
        case views::Dial_Window::Phase: p.Radius_Divisor = 2.75; break;
        case views::Dial_Window::Spectr: p.Pivot_Divisor = 12; break;
        case views::Dial_Window::Energy:
        case views::Dial_Window::Sweep: break;
    }
    return p;
}

// ---- Syst -----------------------------------------------------------------------

std::unique_ptr<views::Syst_View> Pendulum_Program::Make_Syst(model::Model_Module& model,
                                                              const views::Targets& targets) const {
    return std::make_unique<Pendulum_Syst>(model, *this, targets);
}

namespace {

// A setting text's first nine characters, as the panel shows them.
std::string First_Chars(const std::string& text) { return text.substr(0, 9); }

std::string Q_Label(const Shared_State& S) { return First_Chars(S.Q_Text); }
std::string Angle_Label(const Shared_State& S) { return First_Chars(S.Angle0_Text); }
std::string Velocity_Label(const Shared_State& S) { return First_Chars(S.Velocity0_Text); }

}  // namespace

std::vector<views::Param_Row> Pendulum_Syst::Panel_Rows(views::Param_Panel panel) const {
    if (panel != views::Param_Panel::Syst) return Syst_View::Panel_Rows(panel);
    using V = views::Param_Value;
    return {
        {.Group = 0, .Caption = " Quality Factor:", .Unit = nullptr, .Value = V::Quality, .Off_Text = "",
         .Custom = Q_Label},
        {.Group = 1, .Caption = " Deflection Angle:", .Unit = "  (in degrees)", .Value = V::Angle,
         .Custom = Angle_Label},
        {.Group = 1, .Caption = " Angular Velocity:", .Unit = "  (natural frequency units) ", .Value = V::Velocity,
         .Custom = Velocity_Label},
    };
}

std::string Pendulum_Syst::Heading() const {
    return "The force of gravity creates a restoring torque that is proportional to the sine of the deflection "
           "angle ";
}

std::string Pendulum_Syst::Paused_Time_Text() const { return num::Format(S.Time_Periods, "##0.00"); }

void Pendulum_Syst::Set_Step() {
    S.Anim_Dt = 1.0 / Ticks_Per_Period / (Groups_Per_Tick * Steps_Per_Group);
    M.Set_Anim_Step(S.Two_Pi * S.Anim_Dt);
}

void Pendulum_Syst::Load() {
    Syst_View::Load();
    Set_Caption("Free Oscillations of the Pendulum");
    QWidget* panel = Command_Go->parentWidget();
    Command_Timer = new plat::Command_Button(panel, "Reset &Timer", 9240, 5340, 1860, 420);
    Command_Counter = new plat::Command_Button(panel, "Reset &Counters", 9240, 5880, 1860, 420);
    Command_Timer->On_Click = [this] { Timer_Click(); };
    Command_Counter->On_Click = [this] { Counter_Click(); };
    auto hint = [this](plat::Command_Button* b, const char* text) {
        b->On_Mouse_Move = [this, b, text](int, int) {
            Label_Hot->Set_Text(text);
            b->setFocus();
        };
    };
    // The frames of the quality factor and of the initial conditions name
    // the button that changes them.
    const auto frame_of = [](QWidget* w) -> plat::Frame* {
        for (QWidget* p = w; p; p = p->parentWidget())
            if (auto* f = dynamic_cast<plat::Frame*>(p)) return f;
        return nullptr;
    };
    const auto frame_hint = [this](plat::Frame* f, const char* text) {
        if (f) f->On_Mouse_Move = [this, text](int, int) { Label_Hot->Set_Text(text); };
    };
    frame_hint(frame_of(Label_Quality), "To change properties click  < Input >  button");
    frame_hint(frame_of(Label_Angle), "To change initial conditions click  < Input >  button");
    hint(Command_Timer, "Click to reset Timer to zero");
    hint(Command_Counter, "Click to reset the counters to zero");
    Label_Hot->Set_Text("To change properties or init.cond. click <Change> button");
    new plat::Label(panel, "Maximal Deflection Angle:", 300, 1500, 3300, 300);
    Label_MaxAng = new plat::Label(panel, "", 3700, 1500, 1500, 300);
    new plat::Label(panel, "Maximal Angular Velocity:", 300, 2100, 3300, 300);
    Label_MaxVel = new plat::Label(panel, "", 3700, 2100, 1500, 300);
    for (plat::Label* l : {Label_RArrow, Label_LArrow, Label_RevR}) l->hide();
    Name_Counter(Label_Time_Caption, "Current time:");
    Label_Skip_Unit->Set_Text("   periods");
    // Go, Restart: the framework's, then what the free pendulum shows.
    Command_Go->On_Click = [this] {
        Go_Click();
        Command_Timer->setEnabled(!Running());
        Command_Counter->setEnabled(!Running());
        Show_Time();
    };
    Command_Rest->On_Click = [this] {
        Restart_Click();
        Command_Timer->setEnabled(true);
        Command_Counter->setEnabled(true);
        Show_Time();
    };
    Show_Params();
}

void Pendulum_Syst::Activate() {
    // No glide: the pendulum stands at the restore point at once; paused,
    // Step (button and pop-up) at hand.
    Stay_Paused();
    Command_Timer->setEnabled(true);
    Command_Counter->setEnabled(true);
    Set_Step();
    if (S.Form_Code != "St" && S.Form_Code != "Tut") {
        Command_Go->Set_Caption("Go");
        M.Restore_Checkpoint();
        Edit_Guard = true;
        Skip->Set_Text(S.Skip_Count_Text);
    } else {
        Command_Go->Set_Caption("Start");
        Reset();
    }
    // The panel and the counters as the motion now stands; a pendulum that
    // stands at rest there stands at a turning point, shown at once as
    // Restart shows it.
    Show_Params();
    if (S.Velocity == 0) Show_Turn(S.Angle);
    M.Set_Colors();
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    picture_->Draw_Dial();
    Label_Skip_Unit->Set_Text("   periods");
    S.Form_Code = "Sy";
    S.Tick_Count = 0;
    Speed_Scroll->Set_Value(S.Speed);
    Set_Timer_Interval();
    Show_Time();
    Label_Osc->Set_Text(num::Format(S.Osc_Count, "#0.0"));
    Command_Go->setFocus();
}

void Pendulum_Syst::Reset() {
    S.Tick_Count = 0;
    Restart_Motion(M);
    Label_Time->Set_Text("0.00");
    Label_Osc->Set_Text(num::Format(S.Osc_Count, "#0.0"));
    Hide_Revs();
    Label_Pos->Set_Text("");
    Label_Neg->Set_Text("");
    // A start at rest: the start is the first turning point.
    if (S.Velocity == 0) Show_Turn(S.Angle);
    picture_->Draw_Pendulum();
}

void Pendulum_Syst::Restart_Drawing() {
    M.Restore_Checkpoint();
    Glide();
}

void Pendulum_Syst::Show_Params() {
    Write_Param_Labels();
    Show_Counts();
    // The framework's load shows the parameters before the extremes' labels stand.
    if (!Label_MaxAng) return;
    const double a = S.Max_Angle_Init_Deg, m = std::fabs(a);
    Label_MaxAng->Set_Text(num::Format(a, m < 1 ? "0.##" : m < 10 ? "0.0#" : m < 100 ? "#0.0" : "###"));
    Label_MaxVel->Set_Text(num::Format(S.Max_Velocity_Init, "#0.0#"));
}

void Pendulum_Syst::Show_Revs() {
    Label_Rev->show();
    Label_RevL->show();
}

void Pendulum_Syst::Show_Time() { Label_Time->Set_Text(num::Format(S.Time_Periods, "#0.00")); }

void Pendulum_Syst::Show_Counts() {
    Show_Time();
    Label_Osc->Set_Text(num::Format(S.Osc_Count, "#0.0"));
    if (S.Revolution_Count != 0) {
        Show_Revs();
        Label_RevL->Set_Text(std::to_string(S.Revolution_Count));
    } else {
        Hide_Revs();
    }
}

void Pendulum_Syst::Show_Turn(double angle) {
    // The angle in single precision, as the counters keep it.
    Show_Turning_Text(Label_Pos, Label_Neg, static_cast<Single>(angle * 180 / S.Pi));
}

void Pendulum_Syst::Tick() {
    Advance();
    Count_Tick();
    Show_Time();
    if (S.Revolution_Count != 0) Show_Revs();
}

void Pendulum_Syst::Advance() {
    for (int g = 0; g < Groups_Per_Tick; ++g) {
        for (int i = 0; i < Steps_Per_Group; ++i) {
            M.View_Step();
            S.Time_Periods += S.Anim_Dt;
        }
        if (model::Wrap_Counting_Turns(S.Angle, S.Pi, S.Revolution_Count, S.Edge_Turns))
            Label_RevL->Set_Text(std::to_string(S.Revolution_Count));
        if (model::Reverses(S.Swing, S.Angle, S.Velocity)) {
            S.Osc_Count += 0.5;
            Label_Osc->Set_Text(num::Format(S.Osc_Count, "##0.0"));
            Show_Turn(S.Angle);
        }
        picture_->Draw_Pendulum();
    }
}

void Pendulum_Syst::Count_Tick() {
    if (++S.Tick_Count < Ticks_Per_Period) return;
    S.Tick_Count = 0;
    model::Count_Period(S, model::Period_Ring::None);
    M.Push_Checkpoint();
}

void Pendulum_Syst::Timer_Click() {
    // The restore point keeps its count: leaving before the next period end
    // gives the count back while the time stays 0.
    S.Tick_Count = 0;
    S.Time_Periods = 0;
    model::Reset_Periods(S);
    Show_Time();
}

void Pendulum_Syst::Counter_Click() {
    S.Osc_Count = 0;
    S.Saved_Osc_Count = 0;
    S.Revolution_Count = 0;
    S.Saved_Revolution_Count = 0;
    // The counters begin again where the motion and its restore point stand.
    const model::Wrap_Frame frame = M.Frame(model::Frame_Use::Motion);
    S.Edge_Turns = model::Start_Edge_Turns(S.Angle, frame);
    S.Saved_Edge_Turns = model::Start_Edge_Turns(S.Saved_Angle, frame);
    Label_Osc->Set_Text(num::Format(S.Osc_Count, "#0.0"));
    Label_RevL->Set_Text("0");
}

void Pendulum_Syst::Skip_Extras() {
    Show_Counts();
    Label_Pos->Set_Text("");
    Label_Neg->Set_Text("");
    S.Tick_Count = 0;
}

void Pendulum_Syst::On_Paused() { picture_->Draw_Pendulum(); }

void Pendulum_Syst::Fill_Context_Menu() {
    plat::Add_Item(Mnu_Context, "Start / Stop", [this] { Command_Go->On_Click(); });
    Mnu_Step = plat::Add_Item(Mnu_Context, "Step", [this] { Step_Click(); });
    plat::Add_Item(Mnu_Context, "Reset Timer", [this] { Timer_Click(); });
    plat::Add_Item(Mnu_Context, "Restart", [this] { Command_Rest->On_Click(); });
    plat::Add_Item(Mnu_Context, "Explain", [] { Help_Syst_Explain(); });
    plat::Add_Item(Mnu_Context, "Input", [this] { Change_Click(); });
    plat::Add_Item(Mnu_Context, "Options", [this] { Options_Over_Motion(); });
    plat::Add_Item(Mnu_Context, "Exit", [this] { Exit_Click(); });
}

void Pendulum_Syst::Options_Over_Motion() {
    End_Glide();
    Stop_Animation();
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    views::Go_To(targets_.Options_Modal);
}

void Pendulum_Syst::Build_Menus() {
    QMenuBar* bar = Menu_Bar();
    // A window of pendulum's own, when it stands: otherwise the item does
    // nothing (leaving would hide Syst with nothing to show).
    auto extra = [this](const char* name) {
        const auto it = targets_.Extra.find(name);
        if (it != targets_.Extra.end() && it->second) Leave(it->second);
    };
    Add_File_Menu(bar, [this] { M.Quit_Program(); });
    plat::Add_Bar_Command(bar, "&Tutorial", [extra] { extra(TUTOR_WINDOW); });
    // The demonstrations: a running view pauses first; on OK the pendulum
    // glides from where it stood to the new start.
    Add_Example_Menu(bar, Example_Window::Syst, M,
                     {[this] {
                          Command_Go->setEnabled(true);
                          if (Running()) Command_Go->On_Click();
                      },
                      [this] { S.Last_Shown_Angle = static_cast<Single>(S.Angle); },
                      [this] {
                          // From the old angle to the new start, which is
                          // counted from zero.
                          Glide();
                          picture_->Draw_Dial();
                          Show_Params();
                          Reset();
                          Command_Go->Set_Caption("Start");
                          Speed_Scroll->Set_Value(S.Speed);
                      },
                      {}});
    QMenu* view = plat::Add_Menu(bar, "&View");
    // Opening it pauses as Go pauses: Step at hand, Go reading "Go".
    QObject::connect(view, &QMenu::aboutToShow, this, [this] {
        if (Running()) Command_Go->On_Click();
        Stay_Paused();
        Command_Go->Set_Caption("Go");
    });
    plat::Add_Item(view, "Plots of &Time Dependence", [this] { Leave(targets_.Plots); });
    plat::Add_Item(view, "Phase &Trajectory", [this] { Leave(targets_.Phase); });
    plat::Add_Item(view, "&Energy Transformations", [this] { Leave(targets_.Energy); });
    plat::Add_Item(view, "&Phase Portrait and T(E)", [extra] { extra(PORTRAIT_WINDOW); });
    Item_For(targets_.Spectr,
             plat::Add_Item(view, "Spectrum of &Oscillations", [this] { Leave(targets_.Spectr); }));
    plat::Add_Bar_Command(bar, "&Settings", [this] { Change_Click(); });
    plat::Add_Bar_Command(bar, "&Options", [this] { Options_Over_Motion(); });
    plat::Add_Bar_Command(bar, "E&xplanation", [] { Help_Syst_Explain(); });
    plat::Add_Bar_Command(bar, "Proble&ms", [] { Show_Help_Context(PROBLEMS_HELP_CONTEXT); });
    Fill_Help_Menu(*this, plat::Add_Menu(bar, "&Help"),
                   {.General = "&General Insructions", .Physics = [] { Show_Help_Context(SYST_HELP_CONTEXT); }},
                   [this] { M.Show_About(); });
    plat::Add_Bar_Command(bar, "&Quit", [this] { Exit_Click(); });
}

}  // namespace pendulum
