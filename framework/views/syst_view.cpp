/*
 * Builds and drives the live view of the forced pendulum: Build lays out every control in twips,
 * wires the buttons, the hover hints, the menus and the context menu, and the animation runs
 * through Tick, which advances the model and then counts ticks towards the end of a driving
 * period. The shared state S carries what outlives the view: the form code, the tick count, the
 * speed, the skip text and the last angle shown. Load builds the controls before anything reads
 * them. Activate either resumes the kept motion or resets it, depending on the form code left by
 * the previous window, and always ends paused with Go focused.
 */
#include "syst_view.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QMenuBar>
#include <QWindowStateChangeEvent>

#include "dialogs.hpp"
#include "events.hpp"
#include "numbers.hpp"
#include "period_clock.hpp"

namespace views {

// The view keeps the model, this program and the targets for its whole life, so all three must
// outlive it.
std::unique_ptr<Syst_View> Program::Make_Syst(model::Model_Module& model, const Targets& targets) const {
    return std::make_unique<Syst_View>(model, *this, targets);
}
namespace {
constexpr Color SILVER = 0xC0C0C0;
}

Syst_View::Syst_View(model::Model_Module& model, const Program& program, const Targets& targets)
    : Live_View(model, program, targets) {}

// Mouse tracking makes moves arrive with no button held. The text is computed on each move, so
// Go's hint follows running_ as it changes. Each widget of the three handled types has its
// On_Mouse_Move replaced; any other widget gets only the tracking.
void Syst_View::Hint(QWidget* w, std::function<std::string()> text) {
    w->setMouseTracking(true);
    auto set = [this, text] { Label_Hot->Set_Text(text()); };
    if (auto* b = dynamic_cast<plat::Command_Button*>(w)) b->On_Mouse_Move = [set](int, int) { set(); };
    if (auto* f = dynamic_cast<plat::Frame*>(w)) f->On_Mouse_Move = [set](int, int) { set(); };
    if (auto* p = dynamic_cast<plat::Panel*>(w)) p->On_Mouse_Move = [set](int, int) { set(); };
}

void Syst_View::Build() {
    Set_Caption("Forced Oscillations of the Pendulum");
    // A taller window gives the panel the height it gains; the hint line and
    // Exit stay under it.
    const int height = program_.Live_Views().Syst_Height, taller = height - 8415;
    Set_Geometry_Twips(0, 0, 11745, height);
    Set_Back_Color(SILVER);
    QWidget* c = Client();
    c->setMouseTracking(true);
    Label_Heading = new plat::Label(c, Heading(), 240, 60, 11200, 300);
    auto* frame = new plat::Frame(c, "", 120, 360, 11460, 6960 + taller);
    auto* panel = new plat::Panel(frame, 60, 120, 11340, 6780 + taller, plat::Panel::Border::Raised);
    Label_Hot = new plat::Label(c, "To change  Properties  or  Initial  Conditions  press  <Change>  button", 240,
                                7440 + taller, 9400, 300);
    Command_Exit = new plat::Command_Button(c, "E&xit", 9960, 7380 + taller, 1500, 420);

    const QFont value_font = plat::Make_Font("Arial", 12, true);
    // The panel's gain goes to the two frames of the parameters, half each,
    // their rows spread over it; what stands under them moves down, and the
    // dial's column by half, so no band stays empty.
    const int half = taller / 2;
    auto* prop = new plat::Frame(panel, "Properties", 180, 120, 5400, 2700 + half);
    auto* init = new plat::Frame(panel, "Initial Conditions", 180, 2940 + half, 5400, 1800 + taller - half);
    Param_Geometry rows = Syst_Param_Geometry();
    // Each row moves to the centre of its share of the gain, gain*(2i+1)/(2n). A gain of 300 over
    // three rows moves them by 50, 150 and 250. Both values of a row's pair move by the same
    // amount.
    for (int k = 0; k < 2; ++k) {
        const int gain = k == 0 ? half : taller - half, n = static_cast<int>(rows.Tops[k].size());
        for (int i = 0; i < n; ++i) {
            const int down = gain * (2 * i + 1) / (2 * n);
            rows.Tops[k][static_cast<size_t>(i)].first += down;
            rows.Tops[k][static_cast<size_t>(i)].second += down;
        }
    }
    // Takes the rows only after they have been shifted above.
    Build_Param_Panel(Param_Panel::Syst, prop, init, rows, value_font);
    Name_Param_Labels(Label_Frequency, Label_Amplitude, Label1, Label_Quality, Label_Angle, Label_Velocity);

    Command_Go = new plat::Command_Button(panel, "&Go", 180, 4860 + taller, 1260, 480);
    Command_Step = new plat::Command_Button(panel, "Step", 1560, 4860 + taller, 1260, 480);
    Command_Rest = new plat::Command_Button(panel, "&Reset", 2940, 4860 + taller, 1260, 480);
    Command_Change = new plat::Command_Button(panel, "&Input", 4320, 4860 + taller, 1260, 480);

    auto* anim = new plat::Frame(panel, "Animation", 180, 5460 + taller, 5400, 1260);
    new plat::Label(anim, "Slow Down", 120, 280, 1100, 260);
    new plat::Label(anim, "Speed Up", 4200, 280, 1100, 260);
    Speed_Scroll = new plat::Scroll_Bar(anim, Qt::Horizontal, 1260, 280, 2880, 260);
    Speed_Scroll->Set_Range(50, 0);
    Speed_Scroll->Set_Small_Change(1);
    Speed_Scroll->Set_Large_Change(5);
    Command_Skip = new plat::Command_Button(anim, "S&kip over", 120, 720, 1200, 420);
    Skip = new plat::Text_Box(anim, "", 1440, 720, 660, 420);
    Skip->setFont(plat::Make_Font("Arial", 12));
    Skip->Set_Alignment(plat::Align::Center);
    Skip_Spin = new plat::Spin_Button(anim, 2100, 720, 240, 420);
    Pic_Wait = new plat::Picture(plat::Container_Of(anim));
    Pic_Wait->Set_Twips_Geometry(2460, 780, 1200, 300);
    Pic_Wait->Auto_Redraw = true;
    Pic_Wait->Set_Back_Color(SILVER);
    Label_Skip_Unit = new plat::Label(anim, " driving periods ", 3720, 780, 1560, 300);

    // The dial with its scale labels and the counters.
    Make_Pictures(panel, 6180, 600 + half, 4800, 4320);
    Label_Up = new plat::Label(panel, "180", 8400, 300 + half, 400, 260);
    new plat::Label(panel, "90", 11000, 2640 + half, 300, 260);
    new plat::Label(panel, "-90", 5820, 2640 + half, 360, 260);
    Label_Zero = new plat::Label(panel, "0", 8520, 4950 + half, 300, 260);
    Label_Neg = new plat::Label(panel, "", 6300, 4950 + half, 1100, 260);
    Label_Pos = new plat::Label(panel, "", 9800, 4950 + half, 1100, 260);
    Label_Time_Caption = new plat::Label(panel, "Time:", 6300, 5400 + half, 1500, 300);
    Label_Time = new plat::Label(panel, "0", 7800, 5400 + half, 1200, 300);
    Label_Osc_Caption = new plat::Label(panel, "Oscillations:", 6300, 5760 + half, 1500, 300);
    Label_Osc = new plat::Label(panel, "0.0", 7800, 5760 + half, 1200, 300);
    Label_Rev = new plat::Label(panel, "Revolutions:", 6300, 6120 + half, 1500, 300);
    Label_LArrow = new plat::Label(panel, "--->", 7800, 6000 + half, 600, 260);
    // Each count has room for ten digits.
    Label_RevL = new plat::Label(panel, "0", 7800, 6260 + half, 760, 260);
    Label_RArrow = new plat::Label(panel, "<---", 8600, 6000 + half, 600, 260);
    Label_RevR = new plat::Label(panel, "0", 8600, 6260 + half, 760, 260);

    // Commands.
    Command_Go->On_Click = [this] { Go_Click(); };
    Command_Step->On_Click = [this] { Step_Click(); };
    Command_Skip->On_Click = [this] { Skip_Click(); };
    Command_Rest->On_Click = [this] { Restart_Click(); };
    Command_Change->On_Click = [this] { Change_Click(); };
    Command_Exit->On_Click = [this] { Exit_Click(); };
    plat::Click_On_Focused_Esc(Command_Exit);
    Speed_Scroll->On_Change = [this] { Speed_Changed(); };
    Wire_Skip_Box();

    // Hover hints; the window's own background has none.
    plat::On_Mouse_Move(c, [this](int, int) { Label_Hot->Set_Text(""); });
    Hint(panel, [] { return "To change properties or init. cond. click the <Input> button"; });
    Hint(frame, [this] { return Frame_Hint(); });
    Hint(prop, [] { return "To change properties click the < Input >  button"; });
    Hint(init, [] { return "To change initial conditions click the < Input >  button"; });
    Hint(anim, [] { return "Move the slide to speed up or to slow down the animation"; });
    Hint(Command_Go, [this] {
        return running_ ? "Click to make a pause in the simulation" : "Click to start or to resume the simulation";
    });
    Hint(Command_Skip, [] { return "Click to skip animation for the indicated number of periods"; });
    Hint(Command_Rest, [] { return "Click to restart the simulation from the initial time instant"; });
    Hint(Command_Change, [] { return "Click to change properties or initial conditions"; });
    Hint(Command_Exit, [] { return "Click to return to the Title page"; });

    Build_Menus();
    Make_Context_Menu();
    Fill_Context_Menu();
    // The same context menu opens from the window, the frames, the panel and the visible
    // oscillation picture.
    for (QWidget* w : std::initializer_list<QWidget*>{this, c, frame, panel, prop, init, anim, Pic_Osc1})
        Attach_Context_Menu(w);
}

void Syst_View::Fill_Context_Menu() { Fill_Context_Items(true, "Reset"); }

// skip decides whether a Skip item is added, and restart names the restart item. The full menu
// uses (true, "Reset") and the short one (false, "Restart").
void Syst_View::Fill_Context_Items(bool skip, const char* restart) {
    plat::Add_Item(Mnu_Context, "Start / Pause", [this] { Go_Click(); });
    Mnu_Step = plat::Add_Item(Mnu_Context, "Step", [this] { Step_Click(); });
    if (skip) plat::Add_Item(Mnu_Context, "Skip", [this] { Skip_Click(); });
    plat::Add_Item(Mnu_Context, restart, [this] { Restart_Click(); });
    Item_For(targets_.Examples, plat::Add_Item(Mnu_Context, "Examples", [this] { Leave(targets_.Examples, false); }));
    plat::Add_Item(Mnu_Context, "Input", [this] { Change_Click(); });
    plat::Add_Item(Mnu_Context, "Options", [this] { Options_Click(); });
    plat::Add_Item(Mnu_Context, "Exit", [this] { Exit_Click(); });
}

// Leave gets no target here. The options then open modally through Go_To, with Go already reading
// "&Go".
void Syst_View::Options_Click() {
    Leave({}, false);
    Command_Go->Set_Caption("&Go");
    Go_To(targets_.Options_Modal);
}

void Syst_View::Build_Menus() {
    QMenuBar* bar = Menu_Bar();
    Add_File_Menu(bar, [this] { Exit_Click(); });
    Add_View_Menu(bar, {{"&Plots of Time Dependence", &targets_.Plots},
                        {"Phase &Trajectory", &targets_.Phase},
                        {"&Energy Transformations", &targets_.Energy}});
    Add_Examples_Command(bar);
    plat::Add_Bar_Command(bar, "&Options", [this] { Options_Click(); });
    plat::Add_Bar_Command(bar, "&Settings", [this] { Change_Click(); });
    // A running animation is paused through Go before help opens.
    auto physics = [this] {
        if (running_) Go_Click();
        Go_To(targets_.Help_Physics);
    };
    // Only when the program's menus ask for it is there a Tutorial command; otherwise the help
    // menu gets no physics entry (nullptr).
    const bool doc = program_.Menus().View_Physics;
    if (doc) plat::Add_Bar_Command(bar, "&Tutorial", physics);
    Add_Help_Menu(bar, "Help on &Controls", doc ? std::function<void()>(physics) : nullptr);
    plat::Add_Bar_Command(bar, "&Quit", [this] { M.Quit_Program(); });
}

// Shrinks the heading label to its own text and places each part directly after it, each part
// sized to its text plus 4 pixels. For example, a heading 300 px wide at 15 twips per pixel puts
// the first part at 240 + 304*15 = 4800. The labels are children of Client and are returned in
// order.
std::vector<plat::Label*> Syst_View::Build_Formula(const std::vector<std::string>& parts) {
    const QFontMetrics fm(Label_Heading->font());
    const int twips = plat::TWIPS_PER_PIXEL;
    int left = 240 + (fm.horizontalAdvance(QString::fromStdString(Heading())) + 4) * twips;
    plat::Place(Label_Heading, 240, 60, left - 240, 300);
    std::vector<plat::Label*> labels;
    for (const std::string& part : parts) {
        auto* l = new plat::Label(Client(), part, left, 60, 100, 300);
        l->setFont(Label_Heading->font());
        const int width = (fm.horizontalAdvance(QString::fromStdString(part)) + 4) * twips;
        plat::Place(l, left, 60, width, 300);
        // A Qt child added to an already visible parent stays hidden until shown.
        l->show();
        labels.push_back(l);
        left += width;
    }
    return labels;
}

// A modifier key pressed alone is ignored, so holding Shift or Ctrl for a shortcut does not flip
// the run state.
void Syst_View::Go_Key_Flip(int key) {
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
        key == Qt::Key_Meta)
        return;
    if (running_) {
        Stop_Animation();
        Command_Go->Set_Caption("&Go");
    } else {
        running_ = true;
        Command_Go->Set_Caption("&Pause");
    }
}

void Syst_View::Build_Tutorial_Menus() {
    QMenuBar* bar = Menu_Bar();
    Add_File_Menu(bar, [this] { Exit_Click(); });
    // The tutorial lives in the title window.
    plat::Add_Bar_Command(bar, "&Tutorial", [] {});
    Add_Examples_Command(bar);
    QMenu* view = plat::Add_Menu(bar, "&View");
    plat::Add_Item(view, "&Plots of Time Dependence", [this] {
        // Plots takes the restored angle as the one shown: it does not glide.
        End_Glide();
        Stop_Animation();
        // The restore comes before S.Angle is read, so Plots is given the restored angle, narrowed
        // to Single.
        Restore_Point();
        S.Last_Shown_Angle = static_cast<Single>(S.Angle);
        Hide();
        Go_To(targets_.Plots);
    });
    plat::Add_Item(view, "Phase &Trajectory", [this] { Leave(targets_.Phase); });
    plat::Add_Item(view, "&Energy Transformations", [this] { Leave(targets_.Energy); });
    plat::Add_Bar_Command(bar, "&Settings", [this] { Change_Click(); });
    plat::Add_Bar_Command(bar, "&Options", [this] { Options_Click(); });
    Add_Help_Menu(bar, "Help on &Controls", [this] {
        if (running_) Go_Click();
        Go_To(targets_.Help_Physics);
    });
    plat::Add_Bar_Command(bar, "&Quit", [this] { M.Quit_Program(); });
}

void Syst_View::Fill_Short_Context_Menu() { Fill_Context_Items(false, "Restart"); }

// A step of 2π/1280, about 0.00491, per animation step.
void Syst_View::Set_Step() { M.Set_Anim_Step(S.Two_Pi / 20 / 64); }

// At least one integer digit and two decimals: 0.5 gives "0.50".
std::string Syst_View::Paused_Time_Text() const { return num::Format(model::Elapsed_Time(S), "#0.00"); }

void Syst_View::Tick() {
    Advance();
    Count_Tick();
}

// Runs Blocks_Per_Tick × Steps_Per_Block model steps, testing for a reversal after each step and
// drawing the pendulum once per block. The revolution is wrapped and the counters are shown once
// per tick.
void Syst_View::Advance() {
    for (int block = 0; block < Blocks_Per_Tick; ++block) {
        for (int i = 0; i < Steps_Per_Block; ++i) {
            M.View_Step();
            Reversal_Test();
        }
        picture_->Draw_Pendulum();
    }
    Wrap_Revolution();
    Show_Revs_If_Counted();
}

// Drive_Count sees the raised count before any reset. With Ticks_Per_Period = 20, the 20th tick
// passes 20, then sets the count to 0 and calls Period_End.
void Syst_View::Count_Tick() {
    Drive_Count(++S.Tick_Count, Ticks_Per_Period);
    if (S.Tick_Count < Ticks_Per_Period) return;
    S.Tick_Count = 0;
    Period_End();
}

// Zeroing the tick count together with restarting the drive makes the period count start in step
// with the drive.
void Syst_View::Reset() {
    Live_View::Reset();
    S.Tick_Count = 0;
    M.Start_Drive();
}

void Syst_View::Restart_Drawing() {
    Glide();
    picture_->Draw_Dial();
}

void Syst_View::Show_Params() {
    Write_Param_Labels();
    Show_Counters();
}

void Syst_View::Load() {
    // The form code is set before the build, so everything run during Load sees this view's code.
    S.Form_Code = "Sy";
    Build();
    Fit_Numbers();
    // The turning angles may reach towards the "0" under the dial.
    Label_Neg->Set_Fit_Room(6300, 8380);
    Label_Pos->Set_Fit_Room(9800, 11280);
    Center_On_Screen();
    Command_Go->Set_Caption("Start");
    Edit_Guard = true;
    Skip->Set_Text(S.Skip_Count_Text);
    Show_Params();
    picture_->Draw_Dial();
    Speed_Scroll->Set_Value(S.Speed);
    Set_Timer_Interval();
    Set_Step();
    Stop_Animation();
    // Whether Load resets the motion is left to the program; without a reset the shared motion
    // stands as it was.
    if (Load_Resets()) Reset();
}

void Syst_View::Activate() {
    Show_Params();
    // The branch reads the code the previous window left, so the code is rewritten only
    // afterwards. Coming from "St", the motion is reset and Go reads "Start"; from any other
    // window, the motion comes back from the restore point, the drive restarts and Go reads "&Go".
    if (S.Form_Code != "St") {
        Command_Go->Set_Caption("&Go");
        M.Start_Drive();
        picture_->Draw_Dial();
        Restore_Point();
        Glide();
        Edit_Guard = true;
        Skip->Set_Text(S.Skip_Count_Text);
    } else {
        picture_->Draw_Dial();
        Reset();
        Glide();
        Command_Go->Set_Caption("Start");
    }
    // The step is set on both paths: printing may have changed it.
    Set_Step();
    S.Form_Code = "Sy";
    // Period counting starts afresh on every activation, whichever branch ran.
    S.Tick_Count = 0;
    M.Set_Colors();
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    picture_->Draw_Dial();
    Speed_Scroll->Set_Value(S.Speed);
    // Shown again, the view stands paused, Step at hand, however it was
    // left.
    Stay_Paused();
    Set_Timer_Interval();
    Command_Go->setFocus();
}

void Syst_View::Change_Click() {
    Pause_To_Leave();
    Leave(targets_.Settings_Modeless, false);
}

void Syst_View::Exit_Click() {
    Pause_To_Leave();
    Leave(targets_.Title);
}

// Only programs whose live views are set to leave through Go pause here; the others leave without
// pausing.
void Syst_View::Pause_To_Leave() {
    if (program_.Live_Views().Syst_Leaves_Through_Go) Pause();
}

// Closing the window is refused and turned into Exit, which goes back to the title window instead.
bool Syst_View::Query_Unload(plat::Unload_Reason) {
    Exit_Click();
    return false;
}

void Syst_View::changeEvent(QEvent* e) {
    // Minimising the window while it runs pauses it.
    if (e->type() == QEvent::WindowStateChange && isMinimized() && running_) Go_Click();
    Live_View::changeEvent(e);
}

}  // namespace views
