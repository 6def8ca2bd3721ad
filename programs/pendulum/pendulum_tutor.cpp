// pendulum's tutorial: a contents page and five items, each a page of text,
// a prepared example that runs on the shared motion (friction included) and,
// once it runs, the potential well with a marker that follows the angle.
// One T0 is 5760 steps: 96 a timer tick, and the restore point moves every
// half T0.
#include <QMenuBar>
#include <cmath>

#include "dialogs.hpp"
#include "help.hpp"
#include "help_texts.hpp"
#include "pendulum_help.hpp"
#include "numbers.hpp"
#include "pendulum_program.hpp"
#include "pendulum_windows.hpp"
#include "rk4.hpp"

namespace pendulum {

namespace {
// Layout figures in this file are pixels; each is multiplied by T to give the twips that the
// platform geometry calls take.
constexpr int T = plat::TWIPS_PER_PIXEL;
constexpr Color SILVER = 0xC0C0C0, LIGHT_YELLOW = 0xC0FFFF, MAGENTA = 0xFF00FF;
// The well picture spans angles -180..180 degrees over x = -WELL_W..WELL_W, which is why it is 2 *
// WELL_W + 1 pixels wide; WELL_H is the height that potential energy 1 (the top of the pendulum's
// well) reaches.
constexpr int WELL_H = 120, WELL_W = 150;

void Place(plat::Picture* p, int left, int top, int width, int height) {
    p->Set_Twips_Geometry(left * T, top * T, width * T, height * T);
}

// Indexed by item - 1: items run 1..TUTOR_ITEMS, and S.Tutor_Item 0 stands for the contents page.
const char* const ITEM_NAMES[TUTOR_ITEMS] = {"The Physical System", "Small Oscillations", "Large Amplitudes",
                                             "Limiting Motion", "Revolutions"};

// The five pages.
const char* const PAGES[TUTOR_ITEMS] = {
    "      An ordinary pendulum is the most familiar example of a nonlinear oscillator. The simulated pendulum "
    "is a massive bob on a light rigid rod that turns freely about a horizontal axis; the rod (instead of a "
    "thread) lets the pendulum make full revolutions as well as oscillations.\n"
    "      Gravity gives a restoring torque proportional to the sine of the deflection angle. At small swings the "
    "sine is nearly the angle itself, and the pendulum is a linear oscillator; at large swings the period "
    "depends on the amplitude, and at large energies the pendulum rotates all the way round.\n"
    "      The program lets you watch and study these motions with and without viscous friction.\n"
    "Click  <Go>  button below to see an example of the motion. ",

    "      Small oscillations of the pendulum without friction are nearly sinusoidal. Their frequency is set by "
    "gravity and by the length of the pendulum alone; their period T0 serves as the natural unit of time.\n"
    "      Viscous friction, a torque proportional to the angular velocity, makes the oscillations decay "
    "exponentially. The quality factor Q divided by pi is the number of cycles during which the amplitude "
    "decreases e = 2.72 times.\n"
    "      Near its bottom the potential well of the pendulum is nearly a parabola, and on average the kinetic "
    "and potential energies of small oscillations are equal.\n"
    "Click  <Go>  button to see an example of small oscillations. ",

    "      At large angular displacements, distinctions between the parabolic potential well of a linear "
    "oscillator and the actual well of the pendulum become essential. The pendulum's well is lower and flatter "
    "away from the bottom, so the restoring torque is weaker than that of the linear oscillator.\n"
    "      The period of the pendulum is therefore longer than that of the linear oscillator, and it grows with "
    "the swing. At large swings the oscillations are noticeably non-sinusoidal.\n"
    "Click  <Go>  button to see an example of large oscillations. ",

    "      The case of motion without friction with the swing approaching 180 degrees is a limiting motion. "
    "Released near the inverted position, the pendulum starts very slowly, passes the bottom fast, and slows "
    "down again as it climbs to the other side.\n"
    "      Most of the period is spent near the top, so the period grows without limit as the swing approaches "
    "180 degrees, and the mean potential energy is much greater than the mean kinetic energy.\n"
    "Click <Go> button to see an example of the motion. \n(Note that the motion starts very slowly.)",

    "      If the energy delivered to the pendulum at the initial excitation exceeds the height of the potential "
    "barrier, the pendulum goes over the top and revolves. Started from the bottom, it revolves when the initial "
    "velocity exceeds 2 in units of the small-oscillation frequency.\n"
    "      The rotation is not uniform: the pendulum is faster at the bottom and slower at the top. Friction "
    "takes the energy away little by little, and the rotation turns into oscillations. The angle is taken "
    "modulo 360 degrees and shown between -180 and 180 degrees.\n"
    "Click <Go> button to see an example of the motion. ",
};
}  // namespace

// The returned pause callback keeps a raw pointer to the window whose ownership moves into the
// Extra_Window, so it refers to that same object for as long as the entry holds it.
views::Extra_Window Pendulum_Program::Make_Tutor(model::Model_Module& model, const views::Targets& targets) const {
    auto w = std::make_unique<Tutor_Window>(model, *this, targets);
    Tutor_Window* form = w.get();
    return {TUTOR_WINDOW, std::move(w), [form] { form->Pause(); }};
}

// ------------------------------------------------------------------ Layout

void Tutor_Window::Build() {
    // Build runs once, from the first Load; it creates every widget, wires the buttons, the menus
    // and the right-click menu, and makes picture_ draw into Pic_Osc.
    Set_Caption(" Tutorial: Free Oscillations and Rotations of a Rigid Pendulum");
    Set_Geometry_Twips(0, 0, 900 * T, 600 * T);
    Set_Back_Color(SILVER);
    QWidget* c = Client();

    // Frame_Text and Frame_Contents share one rectangle: the contents page raises Frame_Contents
    // over the text, and an item page hides it.
    Frame_Text = new plat::Frame(c, "", 8 * T, 4 * T, 520 * T, 470 * T);
    Label_1 = new plat::Label(Frame_Text, "", 10 * T, 22 * T, 500 * T, 360 * T);
    Label_1->setWordWrap(true);
    Label_1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    plat::Set_Back_Color(Label_1, LIGHT_YELLOW);
    Label_1->setAutoFillBackground(true);
    Label_1->setFont(plat::Make_Font("Times New Roman", 10));
    auto* inf = new plat::Label(Frame_Text,
                                "To begin the simulation click  < Go >  button. \n"
                                "To get further information click  More >>  button.\n"
                                "To return to the previous item click  << Back  button.\n",
                                10 * T, 392 * T, 500 * T, 70 * T);
    inf->setObjectName("Label_Inf");

    Frame_Contents = new plat::Frame(c, "Free Oscillations of the Pendulum", 8 * T, 4 * T, 520 * T, 470 * T);
    // The gray copy sits 2 pixels right of and below the transparent heading, so it shows as a
    // drop shadow.
    auto* shadow = new plat::Label(Frame_Contents, "C O N T E N T S", 152 * T, 32 * T, 240 * T, 30 * T);
    shadow->setFont(plat::Make_Font("Times New Roman", 18, true));
    plat::Set_Fore_Color(shadow, 0x808080);
    auto* heading = new plat::Label(Frame_Contents, "C O N T E N T S", 150 * T, 30 * T, 240 * T, 30 * T);
    heading->setFont(plat::Make_Font("Times New Roman", 18, true));
    heading->Set_Transparent(true);
    // Row i stands 66 pixels below the one before it (item 3, i = 2, at top 222); its button and
    // its name both open item i + 1.
    for (int i = 0; i < TUTOR_ITEMS; ++i) {
        const int top = 90 + 66 * i;
        auto* b = new plat::Command_Button(Frame_Contents, std::to_string(i + 1), 60 * T, top * T, 44 * T, 44 * T);
        auto* l = new plat::Label(Frame_Contents, ITEM_NAMES[i], 120 * T, (top + 10) * T, 320 * T, 26 * T);
        l->setFont(plat::Make_Font("Times New Roman", 15));
        b->On_Click = [this, i] { Item_Click(i + 1); };
        l->On_Click = [this, i] { Item_Click(i + 1); };
        b->On_Mouse_Move = [this](int, int) { Label_Hot->Set_Text("Choose an item to study"); };
    }

    // Pic_Osc is hidden and takes the drawing; the copy callback passed to Make_Pendulum_Picture
    // copies it into Pic_Osc1, the picture the user sees at the same place.
    auto* f_pend = new plat::Frame(c, "", 536 * T, 4 * T, 356 * T, 236 * T);
    QWidget* fo = plat::Container_Of(f_pend);
    Pic_Osc = new plat::Picture(fo);
    Place(Pic_Osc, 78, 24, 200, 200);
    Pic_Osc->Auto_Redraw = true;
    Pic_Osc->hide();
    Pic_Osc1 = new plat::Picture(fo);
    Place(Pic_Osc1, 78, 24, 200, 200);
    // "180" above and "0" below the dial: angle 0 hangs straight down.
    new plat::Label(f_pend, "180", 166 * T, 8 * T, 30 * T, 14 * T);
    new plat::Label(f_pend, "0", 172 * T, 222 * T, 20 * T, 14 * T);
    // Turning points at negative angles are written on the left, positive ones on the right.
    Label_Neg = new plat::Label(f_pend, "", 8 * T, 110 * T, 66 * T, 18 * T);
    Label_Pos = new plat::Label(f_pend, "", 284 * T, 110 * T, 66 * T, 18 * T);
    for (plat::Label* l : {Label_Neg, Label_Pos}) l->setFont(plat::Make_Font("Arial", 10, true));
    views::Dial_Params dial = views::Syst_Dial();
    dial.Radius_Divisor = 2.8;
    dial.Pivot_Divisor = 14;
    picture_ = program_.Make_Pendulum_Picture(S, *Pic_Osc, [this] { Pic_Osc1->Copy_From(*Pic_Osc); }, dial);

    // The properties frame and the well share one area; Show_Well(true) hides this frame, and the
    // callers that hide the well show it again.
    Frame_Prop = new plat::Frame(c, "Properties and Initial Conditions", 536 * T, 246 * T, 356 * T, 156 * T);
    Label_Q_Name = new plat::Label(Frame_Prop, " Quality Factor Q:", 10 * T, 26 * T, 200 * T, 18 * T);
    Label_Quality = new plat::Label(Frame_Prop, "", 240 * T, 26 * T, 100 * T, 18 * T);
    new plat::Label(Frame_Prop, " Initial Deflection", 10 * T, 58 * T, 200 * T, 18 * T);
    new plat::Label(Frame_Prop, "  ( in degrees )", 10 * T, 74 * T, 200 * T, 18 * T);
    Label_Angle = new plat::Label(Frame_Prop, "", 240 * T, 62 * T, 100 * T, 18 * T);
    new plat::Label(Frame_Prop, " Init. Ang. Velocity", 10 * T, 100 * T, 200 * T, 18 * T);
    new plat::Label(Frame_Prop, "  ( in natural frequency units )", 10 * T, 116 * T, 220 * T, 18 * T);
    Label_Velocity = new plat::Label(Frame_Prop, "", 240 * T, 104 * T, 100 * T, 18 * T);
    for (plat::Label* l : {Label_Quality, Label_Angle, Label_Velocity}) l->setFont(plat::Make_Font("Arial", 10, true));

    // The well stands where the properties stand.
    Pic_Marker = new plat::Picture(c);
    // A 10-pixel strip above the well carries the marker that follows the angle along the same x
    // scale as the well.
    Place(Pic_Marker, 563, 250, 2 * WELL_W + 1, 10);
    Pic_Well = new plat::Picture(c);
    Place(Pic_Well, 563, 262, 2 * WELL_W + 1, WELL_H + 3);
    well_parts_ = {Pic_Marker, Pic_Well};
    // Label k is centred at x = 563 + 75k pixels: "-180" at the well's left edge 563, "0" at 713
    // over x = 0, "180" at 863; the -15 centres the 30-pixel label.
    const char* a_labels[] = {"-180", "-90", "0", "90", "180"};
    for (int k = 0; k < 5; ++k) {
        auto* l = new plat::Label(c, a_labels[k], (563 + k * WELL_W / 2 - 15) * T, (266 + WELL_H + 3) * T, 30 * T,
                                  14 * T);
        l->Set_Alignment(plat::Align::Center);
        // Kept in well_parts_ so that Show_Well shows and hides them with the well.
        well_parts_.push_back(l);
    }

    auto* anim = new plat::Frame(c, "Animation", 536 * T, 408 * T, 356 * T, 66 * T);
    Speed_Scroll = new plat::Scroll_Bar(anim, Qt::Horizontal, 80 * T, 26 * T, 196 * T, 18 * T);
    // The range runs from 50 at the left to 0 at the right, so the "Speed Up" end gives the
    // shortest timer interval: Speed 0 gives 1, Speed 50 gives 101.
    Speed_Scroll->Set_Range(50, 0);
    auto* slow = new plat::Label(anim, "Slow Down", 8 * T, 28 * T, 70 * T, 14 * T);
    auto* fast = new plat::Label(anim, "Speed Up", 282 * T, 28 * T, 70 * T, 14 * T);
    slow->setFont(plat::Make_Font("Arial", 8));
    fast->setFont(plat::Make_Font("Arial", 8));
    anim->On_Mouse_Move = [this](int, int) {
        Label_Hot->Set_Text("Move the slide to speed up or to slow down the animation");
    };
    // The speed goes into the shared state, so other views and the next Activate find it, and the
    // timer takes the new interval at once.
    Speed_Scroll->On_Change = [this] {
        S.Speed = static_cast<Integer>(Speed_Scroll->Value());
        timer_.Set_Interval(2 * S.Speed + 1);
    };

    Label_Hot = new plat::Label(c, "Choose an item to study", 8 * T, 480 * T, 884 * T, 20 * T);
    Command_Go = new plat::Command_Button(c, "Go", 8 * T, 508 * T, 160 * T, 40 * T);
    Command_Back = new plat::Command_Button(c, "<< &Back", 186 * T, 508 * T, 160 * T, 40 * T);
    Command_More = new plat::Command_Button(c, "&More >>", 364 * T, 508 * T, 160 * T, 40 * T);
    Command_Contents = new plat::Command_Button(c, "&Contents", 542 * T, 508 * T, 160 * T, 40 * T);
    Command_Exit = new plat::Command_Button(c, "E&xit", 720 * T, 508 * T, 172 * T, 40 * T);
    Command_Go->On_Click = [this] { Go_Click(); };
    Command_Back->On_Click = [this] { Back_Click(); };
    Command_More->On_Click = [this] { More_Click(); };
    Command_Contents->On_Click = [this] { Contents_Click(); };
    Command_Exit->On_Click = [this] { Exit_Click(); };
    plat::Click_On_Focused_Esc(Command_Exit);
    const std::pair<plat::Command_Button*, const char*> hints[] = {
        {Command_Back, "Click this button to return to the previous item"},
        {Command_Contents, "Click this button to open the Contents of the Tutorial"},
        {Command_Exit, "Click this button to return to the Title page"},
        {Command_More, "Click this button to go further"},
    };
    // The hint text is copied into a string owned by each lambda; focus moves only to a button
    // that is enabled.
    for (const auto& [button, hint] : hints) {
        const std::string text = hint;
        button->On_Mouse_Move = [this, button, text](int, int) {
            Label_Hot->Set_Text(text);
            if (button->isEnabled()) button->setFocus();
        };
    }
    // The hint follows running_, so it reads "pause" only while the timer drives the motion.
    Command_Go->On_Mouse_Move = [this](int, int) {
        Label_Hot->Set_Text(running_ ? "Click this button to make pause in the simulation"
                                     : "Click this button to start or to proceed the simulation");
        if (Command_Go->isEnabled()) Command_Go->setFocus();
    };

    QMenuBar* bar = Menu_Bar();
    plat::Add_Bar_Command(bar, "&Tutorial", [this] { Contents_Click(); });
    QMenu* view = plat::Add_Menu(bar, "&View");
    plat::Add_Item(view, "Physical &System", [this] { Leave(targets_.Syst); });
    plat::Add_Item(view, "Plots of Time &Dependence", [this] { Leave(targets_.Plots); });
    plat::Add_Item(view, "Phase &Trajectory", [this] { Leave(targets_.Phase); });
    plat::Add_Item(view, "&Energy Transformations", [this] { Leave(targets_.Energy); });
    plat::Add_Item(view, "&Phase Portrait and T(E)", [this] {
        const auto it = targets_.Extra.find(PORTRAIT_WINDOW);
        Leave(it == targets_.Extra.end() ? std::function<void()>{} : it->second);
    });
    plat::Add_Item(view, "Spectrum of &Oscillations", [this] { Leave(targets_.Spectr); });
    // Settings stays disabled here: each item writes its own Q, friction and initial conditions in
    // Item_Click.
    plat::Add_Bar_Command(bar, "&Settings")->setEnabled(false);
    // The motion stops before the options dialog opens over it.
    plat::Add_Bar_Command(bar, "&Options", [this] {
        Paused();
        views::Go_To(targets_.Options_Modal);
    });
    plat::Add_Bar_Command(bar, "&Explanation", [this] { Explain(); });
    QMenu* help = plat::Add_Menu(bar, "&Help");
    plat::Add_Item(help, "&General Instructions", [] { Help_General(); });
    plat::Add_Item(help, "&Screen Configuration", [] { Help_Screen_Config(); });
    plat::Add_Item(help, "On-Screen &Controls", [] { Help_Tutor_Controls(); });
    plat::Add_Item(help, "&Help on Physics", [] { Show_Help_Context(SYST_HELP_CONTEXT); });
    plat::Add_Item(help, "&About...", [this] { M.Show_About(); });
    // F1: the help of the page's context (the physical system's on the
    // contents).
    Set_Help([this] {
        Show_Help_Context(S.Tutor_Item >= 1 ? Tutor_Item_Example(S.Tutor_Item).Help_Context : SYST_HELP_CONTEXT);
    });
    plat::Add_Bar_Command(bar, "&Quit", [this] { Quit(); });

    // One context menu serves the window and its main widgets, each opening it on a right-button
    // release.
    auto* context = new QMenu(this);
    plat::Add_Item(context, "Start / Stop", [this] { Go_Click(); });
    plat::Add_Item(context, "Next item -->", [this] { More_Click(); });
    plat::Add_Item(context, "<-- Prev. item", [this] { Back_Click(); });
    plat::Add_Item(context, "Contents", [this] { Contents_Click(); });
    plat::Add_Item(context, "Explain", [this] { Explain(); });
    plat::Add_Item(context, "Exit", [this] { Exit_Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{this, c, Frame_Text, Frame_Prop, f_pend, anim, Pic_Osc1,
                                                      Pic_Well, Label_1, inf, Label_Hot})
        plat::On_Right_Release(w, context);
}

// --------------------------------------------------------- Load, activation

void Tutor_Window::Load() {
    // The busy cursor brackets the whole load; Build runs only on the first load, later loads
    // reuse its widgets.
    plat::Set_Busy(true);
    if (!built_) {
        Build();
        built_ = true;
    }
    // Every load opens on the contents page.
    S.Tutor_Item = 0;
    // The contents page shows the settings as they stand until an item
    // writes its own.
    Show_Params();
    Pic_Well->Auto_Redraw = Pic_Marker->Auto_Redraw = true;
    Pic_Well->Scale(-(w_ + 1), h_ + 1, w_ + 1, -2);
    Pic_Marker->Scale(-(w_ + 1), 1, w_ + 1, 0);
    picture_->Setup_Scale();
    Command_Go->Set_Caption("Go");
    Center_On_Screen();
    Speed_Scroll->Set_Value(S.Speed);
    running_ = false;
    timer_.Set_Enabled(false);
    // h_ and w_ take the well's sizes and both pictures are scaled again with them, so the scales
    // below are the ones the drawing uses.
    h_ = WELL_H;
    w_ = WELL_W;
    // Pic_Well runs x from -151 to 151 and y from h_ + 1 at the top down to -2, so y grows upward
    // and the well's bottom is at y = 0; Pic_Marker keeps the same x scale with y from 1 to 0.
    Pic_Well->Scale(-(w_ + 1), h_ + 1, w_ + 1, -2);
    Pic_Marker->Scale(-(w_ + 1), 1, w_ + 1, 0);
    plat::Set_Busy(false);
}

// Activate restarts the motion from the settings, repaints the dial and the well in the current
// colors and leaves the window paused; on an item page the well stays hidden until Go.
void Tutor_Window::Activate() {
    plat::Set_Busy(true);
    Reset();
    M.Set_Colors();
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    Pic_Well->Set_Back_Color(S.Picture_Back_Color);
    Pic_Marker->Set_Back_Color(S.Picture_Back_Color);
    Draw_Dial();
    Draw_Well();
    Command_Go->Set_Caption("Go");
    running_ = false;
    timer_.Set_Enabled(false);
    Speed_Scroll->Set_Value(S.Speed);
    timer_.Set_Interval(2 * S.Speed + 1);
    Set_Step();
    // "Tut" tells the Syst view, on its next activation, to reset its motion rather than restore
    // its checkpoint.
    S.Form_Code = "Tut";
    if (S.Tutor_Item == 0) Show_Contents();
    else {
        Show_Params();
        Show_Well(false);
        Frame_Contents->hide();
        well_pending_ = true;
    }
    plat::Set_Busy(false);
}

// Leaving focus or being covered stops the timer.
void Tutor_Window::Deactivate() { Paused(); }

// The close box acts as Exit, back to the title page; every reason returns true.
bool Tutor_Window::Query_Unload(plat::Unload_Reason reason) {
    if (reason == plat::Unload_Reason::Close_Box) Exit_Click();
    return true;
}

// Anim_Dt is one step in periods T0; in time units where the small-oscillation frequency is 1, T0
// is 2 pi, so the RK4 step is 2 pi * Anim_Dt. The coefficients are kept in S, and Integrate builds
// its RK4_Coeffs from them.
void Tutor_Window::Set_Step() {
    S.Anim_Dt = 1.0 / TUTOR_STEPS_PER_T0;
    const model::RK4_Coeffs c = model::Make_Coeffs(2 * S.Pi * S.Anim_Dt);
    S.Anim_Step = c.h;
    S.Anim_Half_Step = c.half;
    S.Anim_Step_Sq2 = c.sq2;
    S.Anim_Step_Sq4 = c.sq4;
    S.Anim_Step_Sixth = c.sixth;
}

// ------------------------------------------------------------- Pages

bool Tutor_Window::Well_Shown() const { return Pic_Well && Pic_Well->isVisible(); }

// Out-of-range items are ignored. The item's example texts go into S, and Apply_Settings runs
// before Show_Params and Reset, which starts the motion from S.Angle0 and S.Velocity0.
void Tutor_Window::Item_Click(int item) {
    if (item < 1 || item > TUTOR_ITEMS) return;
    Paused();
    plat::Set_Busy(true);
    const Tutor_Example e = Tutor_Item_Example(item);
    S.Tutor_Item = static_cast<Integer>(item);
    Frame_Contents->hide();
    Label_Hot->Set_Text("");
    // Back only from item 2 on, More only below the last item: on item 5, More is disabled.
    Command_Back->setEnabled(item > 1);
    Command_Go->setEnabled(true);
    Command_More->setEnabled(item < TUTOR_ITEMS);
    Command_Contents->setEnabled(true);
    Label_1->Set_Text(PAGES[item - 1]);
    Frame_Prop->show();
    Frame_Text->Set_Caption(e.Title);
    // The well is shown only on the first Go of this page.
    well_pending_ = true;
    Show_Well(false);
    S.Q_Text = e.Q_Text;
    S.Friction_On = e.Friction ? TRUE_FLAG : FALSE_FLAG;
    S.Velocity0_Text = e.Velocity0_Text;
    S.Angle0_Text = e.Angle0_Text;
    M.Apply_Settings();
    Show_Params();
    Reset();
    Draw_Dial();
    Draw_Pendulum();
    plat::Set_Busy(false);
    Speed_Scroll->Set_Value(S.Speed);
    Command_Go->Set_Caption("Go");
    if (item == 1) Command_Go->setFocus();
}

// Shows at most 8 characters of each setting text; without friction the Q row reads "No Viscous
// Friction" and its value is blank.
void Tutor_Window::Show_Params() {
    Label_Pos->Set_Text("");
    Label_Neg->Set_Text("");
    if (S.Friction_On == TRUE_FLAG) {
        Label_Q_Name->Set_Text(" Quality Factor Q:");
        Label_Quality->Set_Text(S.Q_Text.substr(0, 8));
    } else {
        Label_Q_Name->Set_Text(" No Viscous Friction");
        Label_Quality->Set_Text("");
    }
    Label_Angle->Set_Text(S.Angle0_Text.substr(0, 8));
    Label_Velocity->Set_Text(S.Velocity0_Text.substr(0, 8));
}

// Last_Shown_Angle takes the angle before the reset. The period count goes back to zero, the angle
// and velocity return to their starts, and the pushed checkpoint makes the start the restore
// point; a start at rest is a turning point and is labelled at once.
void Tutor_Window::Reset() {
    Label_Pos->Set_Text("");
    Label_Neg->Set_Text("");
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    S.Tick_Count = 0;
    model::Reset_Periods(S);
    S.Angle = S.Angle0;
    M.Start_In_Frame();
    S.Velocity = S.Velocity0;
    Set_Step();
    M.Push_Checkpoint();
    if (S.Velocity0 == 0) Turning_Label(S.Angle * 180 / S.Pi);
}

// The sign chooses the side: 0 degrees and above go to the right-hand label.
void Tutor_Window::Turning_Label(double degrees) {
    (degrees >= 0 ? Label_Pos : Label_Neg)->Set_Text(Tutor_Turning_Text(degrees));
}

// On the contents page Go, More, Back and Contents stay disabled until an item is chosen.
void Tutor_Window::Show_Contents() {
    Paused();
    Show_Well(false);
    Frame_Prop->show();
    Frame_Contents->show();
    Frame_Contents->raise();
    for (plat::Command_Button* b : {Command_Go, Command_More, Command_Back, Command_Contents}) b->setEnabled(false);
    Command_Go->Set_Caption("Go");
}

// Hiding the well does not show Frame_Prop again; More, Back, Contents and Item_Click show it
// themselves.
void Tutor_Window::Show_Well(bool shown) {
    for (QWidget* w : well_parts_) w->setVisible(shown);
    if (shown) {
        Frame_Prop->hide();
        for (QWidget* w : well_parts_) w->raise();
    }
}

// ------------------------------------------------------------- Commands

void Tutor_Window::Paused() {
    // Does nothing when already paused; Command_Go is checked because this can run before Build
    // has created it.
    if (!running_) return;
    running_ = false;
    timer_.Set_Enabled(false);
    if (Command_Go) Command_Go->Set_Caption("Go");
}

// The public pause used by the extra-window entry that Make_Tutor returns.
void Tutor_Window::Pause() { Paused(); }

void Tutor_Window::Go_Click() {
    // Pressed while running, Go pauses and draws the frame where the motion stopped.
    if (running_) {
        Paused();
        Draw_Pendulum();
        return;
    }
    Command_Go->Set_Caption("Pause");
    // The first Go on a page swaps the properties frame for the potential well and draws it.
    if (well_pending_) {
        well_pending_ = false;
        Show_Well(true);
        Draw_Well();
    }
    running_ = true;
    timer_.Set_Interval(2 * S.Speed + 1);
    timer_.Set_Enabled(true);
}

void Tutor_Window::More_Click() {
    Paused();
    Show_Well(false);
    Frame_Prop->show();
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    // Only from items 1..TUTOR_ITEMS - 1; on the contents page or the last item it does nothing
    // beyond the pause.
    if (S.Tutor_Item >= 1 && S.Tutor_Item < TUTOR_ITEMS) Item_Click(S.Tutor_Item + 1);
}

void Tutor_Window::Back_Click() {
    Show_Well(false);
    Paused();
    Frame_Prop->show();
    if (S.Tutor_Item > 1) Item_Click(S.Tutor_Item - 1);
}

void Tutor_Window::Contents_Click() {
    Paused();
    S.Tutor_Item = 0;
    Show_Contents();
}

void Tutor_Window::Exit_Click() {
    Paused();
    Hide();
    views::Go_To(targets_.Title);
}

// Other views take over from here: the angle as last shown is recorded, a Pendulum_Model restores
// its own motion, and the window hides before the target is shown.
void Tutor_Window::Leave(const std::function<void()>& target) {
    Paused();
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    if (auto* m = dynamic_cast<model::Pendulum_Model*>(&M)) m->Restore_Motion();
    Hide();
    views::Go_To(target);
}

// ------------------------------------------------------------- Animation

void Tutor_Window::Tick() {
    // A tick makes two step calls: the first always, the second only if, after Do_Events has
    // handled pending clicks, the window still runs and is visible, so a Pause click stops the
    // second one.
    Step_Call();
    plat::Do_Events();
    if (!running_ || !isVisible()) return;
    Step_Call();
}

void Tutor_Window::Step_Call() {
    Integrate();
    Count();
}

// The step uses the free pendulum with viscous damping, acceleration -sin(x) - damping * v, with
// no drive (phase stays 0). Six blocks of 8 RK4 steps, 48 per call, each block ending with the
// turn count, a turning-point check and one drawn frame.
void Tutor_Window::Integrate() {
    const model::RK4_Coeffs c{S.Anim_Step, S.Anim_Half_Step, S.Anim_Step_Sq4, S.Anim_Step_Sq2, S.Anim_Step_Sixth};
    const double damping = S.Damping;
    const auto accel = [damping](double x, double v) { return -std::sin(x) - v * damping; };
    for (int block = 0; block < 6; ++block) {
        for (int i = 0; i < 8; ++i) {
            double phase = 0;
            model::RK4_Step(S.Angle, S.Velocity, phase, c, accel, [](double) {});
            S.Time_Periods += S.Anim_Dt;
        }
        // The turns as every other loop of the program counts them; the
        // turning point then reads within -180 .. 180 degrees.
        model::Wrap_Counting_Turns(S.Angle, S.Pi, S.Revolution_Count, S.Edge_Turns);
        // A reversal of velocity is half an oscillation; its angle is written on the side of its
        // sign.
        if (model::Reverses(S.Swing, S.Angle, S.Velocity)) {
            const double d = S.Angle * 180 / S.Pi;
            if (d > 0) Label_Pos->Set_Text(Tutor_Turning_Text(d));
            else Label_Neg->Set_Text(Tutor_Turning_Text(d));
            S.Osc_Count += 0.5;
        }
        Draw_Pendulum();
    }
}

void Tutor_Window::Count() {
    // Counted once per step call: 60 calls are 60 * 48 = 2880 steps, half a T0 when T0 is 5760
    // steps, and each one counts a period in S and moves the restore point.
    if (++S.Tick_Count >= 60) {
        S.Tick_Count = 0;
        model::Count_Period(S, model::Period_Ring::None);
        M.Push_Checkpoint();
    }
}

// ------------------------------------------------------------- Pictures

void Tutor_Window::Draw_Pendulum() {
    // The old marker is erased by redrawing it in the background color, then drawn at marker_ =
    // nint(angle * w_ / pi): angle pi/2 gives 75, under the "90" label. The line is 6 wide when
    // the Thin_Lines flag is true, 5 otherwise.
    Pic_Marker->Draw_Width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 5;
    Pic_Marker->Line(marker_, 0, marker_, 1, S.Graph_Back_Color);
    marker_ = num::nint(S.Angle * w_ / S.Pi);
    Pic_Marker->Line(marker_, 0, marker_, 1, S.Curve_Color2);
    Pic_Marker->Draw_Width = 1;
    picture_->Draw_Pendulum();
}

// Clears the marker strip and draws the grid: the centre line at angle 0, the top line at height
// h_, dotted lines at half height and at plus and minus 90 degrees.
void Tutor_Window::Well_Axes() {
    Pic_Marker->Set_Back_Color(S.Graph_Back_Color);
    Pic_Marker->Cls();
    Pic_Well->Line(0, 0, 0, h_, S.Grid_Color);
    Pic_Well->Line(-w_, h_, w_, h_, S.Axis_Color);
    Pic_Well->Style = plat::Draw_Style::Dot;
    Pic_Well->Line(-w_, h_ / 2.0, w_, h_ / 2.0, S.Axis_Color);
    Pic_Well->Line(-w_ / 2.0, 0, -w_ / 2.0, h_, S.Grid_Color);
    Pic_Well->Line(w_ / 2.0, 0, w_ / 2.0, h_, S.Grid_Color);
    Pic_Well->Style = plat::Draw_Style::Solid;
}

// Each pixel column x stands for angle x * c with c = pi / w_. The pendulum's well 2(1 - cos a) *
// h_ / 4 runs from 0 at the bottom to h_ at plus or minus 180 degrees. The optional parabola a * a
// * h_ / 4 matches it near the bottom but reaches pi squared / 4, about 2.47 h_, at plus or minus
// 180 degrees.
void Tutor_Window::Draw_Well() {
    Pic_Well->Set_Back_Color(S.Graph_Back_Color);
    Pic_Well->Cls();
    Well_Axes();
    Pic_Well->Fore_Color = S.Rod_Color;
    const std::string title = "Potential Well";
    Pic_Well->Font.Size = 10;
    Pic_Well->Current_X = -Pic_Well->Text_Width(title) / 2;
    Pic_Well->Current_Y = h_;
    Pic_Well->Print_Inline(title);
    // The current angle is kept in Saved_Angle before the angle returns to the start that
    // M.Start_Angle gives for Angle0, so the marker and the frame drawn next stand at the start.
    S.Saved_Angle = S.Angle;
    const double c = S.Pi / w_;
    Pic_Well->Draw_Width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 2;
    if (S.Tutor_Item >= 1 && Tutor_Item_Example(S.Tutor_Item).Parabola)
        for (int x = -w_; x < w_; ++x) {
            const double a = x * c, b = (x + 1) * c;
            Pic_Well->Line(x, a * a * h_ / 4, x + 1, b * b * h_ / 4, S.Drive_Color);
        }
    for (int x = -w_; x < w_; ++x)
        Pic_Well->Line(x, 2 * (1 - std::cos(x * c)) * h_ / 4, x + 1, 2 * (1 - std::cos((x + 1) * c)) * h_ / 4,
                       S.Extra_Color2);
    Pic_Well->Draw_Width = 1;
    S.Angle = M.Start_Angle(S.Angle0);
    Draw_Pendulum();
}

void Tutor_Window::Draw_Dial() {
    picture_->Draw_Dial();
    // The amplitude of a start with velocity, when it stays below the top.
    if (S.Velocity0 != 0 && std::fabs(S.Velocity0) != 2 && S.Max_Angle_Init < static_cast<Single>(S.Pi - 1e-6)) {
        const views::Dial_Geometry& g = picture_->Geometry();
        const double a = S.Max_Angle_Init;
        Pic_Osc->Draw_Width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 2;
        // With angle 0 hanging down, a point at radius r lies at (r sin a, -r cos a): a = 0 gives
        // (0, -R), the bottom of the dial.
        Pic_Osc->Line(g.R * std::sin(a), -g.R * std::cos(a), g.R2 * std::sin(a), -g.R2 * std::cos(a), MAGENTA);
        Pic_Osc->Draw_Width = 1;
    }
    // The frame is drawn again after the mark, over the freshly drawn dial.
    Draw_Pendulum();
}

void Tutor_Window::Explain() {
    // The contents and the first page are explained by the physical
    // system's box; the other pages by their help context.
    if (S.Tutor_Item <= 1)
        Help_Syst_Explain();
    else
        Show_Help_Context(Tutor_Item_Example(S.Tutor_Item).Help_Context);
}

}  // namespace pendulum
