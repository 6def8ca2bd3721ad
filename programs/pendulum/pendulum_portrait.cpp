// pendulum's phase portrait with the period-versus-energy table: one period
// (or one revolution) of the frictionless pendulum launched from the bottom
// at a chosen energy, drawn at once in the well, the phase plane, the
// energies against time and the dial; the list of energies, amplitudes and
// measured periods; the T(E) curve; a demonstration of six energies.
#include <QDir>
#include <QFontMetrics>
#include <QMenuBar>
#include <QSignalBlocker>
#include <cmath>

#include "dialogs.hpp"
#include "help.hpp"
#include "help_texts.hpp"
#include "pendulum_help.hpp"
#include "numbers.hpp"
#include "pendulum_program.hpp"
#include "pendulum_windows.hpp"

namespace pendulum {

namespace {
// Layout positions in this file are written in pixels and multiplied by T to give the twips the
// framework's geometry calls take.
constexpr int T = plat::TWIPS_PER_PIXEL;
// RED draws the separatrix and the pointer's outer strokes, WHITE the pointer's middle stroke, and
// SILVER is the window's back color.
constexpr Color RED = 0x0000FF, WHITE = 0xFFFFFF, SILVER = 0xC0C0C0;
// One message serves every refusal in Energy_Validate; the checks themselves compare against
// PORTRAIT_MIN_ENERGY and PORTRAIT_MAX_ENERGY.
constexpr const char* ENERGY_RANGE = "Admissible values of E/Em are from 0.0001 to 1.5";

// Takes a rectangle in pixels and sets it in twips, so each Place call below reads as a pixel
// layout.
void Place(plat::Picture* p, int left, int top, int width, int height) {
    p->Set_Twips_Geometry(left * T, top * T, width * T, height * T);
}

// A box ticked by the program changes its state only: its click steps are
// taken where they are wanted.
void Set_Quietly(plat::Check_Box* box, bool on) {
    // The blocker lasts until the function returns, so Set_Checked runs while the box's signals
    // are held back.
    const QSignalBlocker quiet(box);
    box->Set_Checked(on);
}

}  // namespace

// The picture draws whatever S.Angle holds. The given angle is swapped in only for the drawing,
// and the shared value is restored afterwards for everyone else who reads S.
void Draw_Pendulum_At(views::Pendulum_Picture& picture, Shared_State& S, double angle) {
    const double shared = S.Angle;
    S.Angle = angle;
    picture.Draw_Pendulum();
    S.Angle = shared;
}

Free_Window::Free_Window(model::Model_Module& model, const views::Program& program, const views::Targets& targets)
    : M(model), S(model.S), program_(program), targets_(targets) {
    // The lambda captures this, so the timer must be stopped before the window goes; the
    // destructor does that.
    timer_.On_Tick = [this] { Tick(); };
}

Free_Window::~Free_Window() { timer_.Set_Enabled(false); }

// The close box quits the program and refuses this unload. Every other reason lets the window
// unload.
bool Free_Window::Query_Unload(plat::Unload_Reason reason) {
    if (reason == plat::Unload_Reason::Close_Box) {
        Quit();
        return false;
    }
    return true;
}

views::Extra_Window Pendulum_Program::Make_Portrait(model::Model_Module& model, const views::Targets& targets) const {
    // The raw pointer is taken before the unique_ptr moves into the Extra_Window, so the pause
    // callback reaches the form for as long as the Extra_Window owns it.
    auto w = std::make_unique<Portrait_Window>(model, *this, targets);
    Portrait_Window* form = w.get();
    return {PORTRAIT_WINDOW, std::move(w), [form] { form->Pause(); }};
}

Portrait_Window::Portrait_Window(model::Model_Module& model, const views::Program& program,
                                 const views::Targets& targets)
    : Free_Window(model, program, targets) {
    // The demo timer works as a one-shot. Its handler disables it first, so each Set_Enabled(true)
    // in Run_End gives exactly one tick, one second later.
    demo_timer_.Set_Interval(1000);
    demo_timer_.On_Tick = [this] {
        demo_timer_.Set_Enabled(false);
        if (!isVisible()) return;
        // Run_End has left run_pending_ true, so this starts a fresh run with the energy that
        // Run_End copied from the next row.
        Go_Click();
        // Both hold only after Run_End has passed the last row and ticked Clockwise. Go_Click has
        // already read the box, so this run goes clockwise, and the demo ends before it finishes;
        // its own Run_End then returns early.
        if (Check_Clockwise->Checked() && demo_on_) {
            // The last energy again, clockwise, beside its T(E) curve.
            if (!plot_t_on_) {
                Plot_Period_Curve();
                // The box is ticked quietly so Plot_T_Click does not draw the curve a second time.
                // plot_t_on_ makes Clear_Pictures redraw the curve later.
                Set_Quietly(Check_PlotT, true);
                plot_t_on_ = true;
            }
            Demo_Off();
            Set_Quietly(Check_Clockwise, false);
        }
    };
}

Portrait_Window::~Portrait_Window() { demo_timer_.Set_Enabled(false); }

// ------------------------------------------------------------------ Layout

void Portrait_Window::Build() {
    Set_Caption("Phase Portrait");
    Set_Geometry_Twips(0, 0, 960 * T, 684 * T);
    Set_Back_Color(SILVER);
    QWidget* c = Client();
    // The well and the phase plane have one pixel column for each integer x from -w_ to w_.
    const int well_w = 2 * w_ + 1;

    // The frame holds the energy scale right of the pointer clear of its
    // border, and ends a little left of the energy graph's frame.
    auto* f_well = new plat::Frame(c, "      Potential Well and Phase Plane", 8 * T, 4 * T, 416 * T, 560 * T);
    // The pictures are children of the frame's inner container, while the labels are created on
    // the frame itself.
    QWidget* fw = plat::Container_Of(f_well);
    Pic_Well = new plat::Picture(fw);
    Place(Pic_Well, 40, 24, well_w, h_ + 3);
    Pic_Pointer = new plat::Picture(fw);
    Place(Pic_Pointer, 40 + well_w + 2, 24, 14, h_ + 3);
    // The pointer's scale: each label as narrow as its mark, so the first
    // one's "E/Em" stands on a line of its own above "--- 1.5 ---".
    const char* e_labels[] = {"    E/Em --- 1.5 ---", "--- 1.0 ---", "--- 0.5 --- ", "--- 0.0 ---"};
    for (int k = 0; k < 4; ++k) {
        // The labels sit at k·h_/3 from the picture's top. For example, h_ = 300 and k = 1 give 24
        // + 100 - 7 = 117. The two-line first label moves up one line height (14) so that its
        // second line stays on its mark.
        const int lines = k == 0 ? 2 : 1, top = 24 + k * h_ / 3 - 7 - 14 * (lines - 1);
        auto* l = new plat::Label(f_well, e_labels[k], (40 + well_w + 16) * T, top * T, 1 * T, 14 * lines * T);
        l->setWordWrap(true);
        // The width of 1 given at creation is replaced by the width of one mark, which forces word
        // wrap to break the first label's text after "E/Em".
        l->resize(QFontMetrics(l->font()).horizontalAdvance(QString::fromLatin1("--- 1.5 ---")) + 2, l->height());
    }
    const char* a_labels[] = {"-180", "-90", "0", "90", "180"};
    for (int k = 0; k < 5; ++k) {
        // The angle labels fall at k·w_/2 from the left edge, that is at -180, -90, 0, 90 and 180
        // degrees, since sA_ = w_/π maps ±π to ±w_. Each 30-pixel label is centred on its mark.
        auto* l = new plat::Label(f_well, a_labels[k], (40 + k * w_ / 2 - 15) * T, (28 + h_ + 3) * T, 30 * T, 14 * T);
        l->Set_Alignment(plat::Align::Center);
    }
    Pic_Phase = new plat::Picture(fw);
    Place(Pic_Phase, 40, 290, well_w, 2 * hp_ + 1);
    const char* v_labels[] = {"2", "1", "0", "-1", "-2"};
    // The same value as sV_ in Load: hp_ pixels stand for a velocity of √6. This is the velocity
    // at the bottom when v² = 6, which is 4·1.5, the highest energy allowed.
    const double sv = hp_ / std::sqrt(6.0);
    for (int k = 0; k < 5; ++k)
        new plat::Label(f_well, v_labels[k], 12 * T, num::nint(290 + hp_ - (2 - k) * sv - 7) * T, 24 * T, 14 * T);
    for (int k = 0; k < 5; ++k) {
        auto* l = new plat::Label(f_well, a_labels[k], (40 + k * w_ / 2 - 15) * T, (294 + 2 * hp_) * T, 30 * T,
                                  14 * T);
        l->Set_Alignment(plat::Align::Center);
    }

    auto* f_plots = new plat::Frame(c, "  Energy vs Time", 426 * T, 4 * T, 526 * T, 300 * T);
    QWidget* fp = plat::Container_Of(f_plots);
    Pic_Plots = new plat::Picture(fp);
    Place(Pic_Plots, 20, 40, 3 * p_, h_ + 3);
    for (int k = 0; k <= 3; ++k)
        new plat::Label(f_plots, std::to_string(k), (20 + k * p_ - (k == 3 ? 10 : 0)) * T, (44 + h_ + 3) * T, 14 * T,
                        14 * T);
    new plat::Label(f_plots, "time  t / To", (20 + 3 * p_ / 2 - 30) * T, (44 + h_ + 3) * T, 100 * T, 14 * T);
    // The legend stands over the graph, beside its three strokes.
    const int stroke_top = 40 + num::nint((h_ + 1) - 5.64 * h_ / 6.0);
    // One text, as narrow as its longest word pair allows: a name a line.
    auto* legend = new plat::Label(f_plots, "Kinetic  Potential Full Energy", (20 + num::nint(2.56 * p_)) * T,
                                   (stroke_top - 8) * T, 70 * T, 46 * T);
    legend->setObjectName("Label_Legend");
    legend->setFont(plat::Make_Font("Arial", 8));
    legend->setWordWrap(true);
    legend->resize(QFontMetrics(legend->font()).horizontalAdvance(QString::fromLatin1("Full Energy")) + 2,
                   legend->height());
    // The filled background takes the graph's back color from Set_Colors, and raise keeps the
    // label above its siblings.
    legend->setAutoFillBackground(true);
    legend->raise();
    Label_Plot = new plat::Label(f_plots, "Period --Energy  plot  T(E)", 20 * T, 18 * T, 220 * T, 16 * T);
    Label_Plot->hide();

    auto* f_pend = new plat::Frame(c, "  Pendulum", 426 * T, 310 * T, 200 * T, 226 * T);
    QWidget* fo = plat::Container_Of(f_pend);
    // Pic_Osc stays hidden and is the picture the dial is drawn into. The copy callback moves each
    // finished frame to the visible Pic_Osc1 in the same place.
    Pic_Osc = new plat::Picture(fo);
    Place(Pic_Osc, 10, 30, 180, 180);
    Pic_Osc->Auto_Redraw = true;
    Pic_Osc->hide();
    Pic_Osc1 = new plat::Picture(fo);
    Place(Pic_Osc1, 10, 30, 180, 180);
    new plat::Label(f_pend, "180", 92 * T, 16 * T, 30 * T, 14 * T);
    new plat::Label(f_pend, "0", 96 * T, 210 * T, 20 * T, 14 * T);
    views::Dial_Params dial = views::Spectr_Dial();
    dial.Radius_Divisor = 2.7;
    dial.Pivot_Divisor = 13;
    dial.Initial_Mark = false;
    // The copy lambda captures this and Pic_Osc1, so picture_ must not outlive the window.
    picture_ = program_.Make_Pendulum_Picture(S, *Pic_Osc, [this] { Pic_Osc1->Copy_From(*Pic_Osc); }, dial);

    // The list and its buttons.
    auto* f_list = new plat::Frame(c, "", 634 * T, 310 * T, 318 * T, 226 * T);
    new plat::Label(f_list, "E/Em  |  Ampl  |  T/To", 10 * T, 10 * T, 200 * T, 16 * T);
    List_Data = new plat::List_Box(f_list, 10 * T, 28 * T, 200 * T, 190 * T);
    List_Data->setFont(plat::Make_Font("Courier New", 9));
    Command_Clear = new plat::Command_Button(f_list, "Clear", 218 * T, 28 * T, 90 * T, 28 * T);
    Command_Remove = new plat::Command_Button(f_list, "Remove", 218 * T, 62 * T, 90 * T, 28 * T);
    Speed_Scroll = new plat::Scroll_Bar(f_list, Qt::Vertical, 226 * T, 120 * T, 18 * T, 96 * T);
    // The speed runs from 0 to 50. The timer interval is 2·Speed+1 ms, so 0 gives a tick every 1
    // ms and 50 one every 101 ms.
    Speed_Scroll->Set_Range(0, 50);
    new plat::Label(f_list, "Speed Up", 248 * T, 120 * T, 66 * T, 14 * T);
    new plat::Label(f_list, " Slow down", 246 * T, 200 * T, 70 * T, 14 * T);

    // The energy and the run.
    auto* f_run = new plat::Frame(c, "", 8 * T, 568 * T, 944 * T, 76 * T);
    new plat::Label(f_run, "Energy value E/Em for the next curve:", 10 * T, 10 * T, 230 * T, 16 * T);
    Text_Energy = new plat::Text_Box(f_run, " 0.25", 10 * T, 30 * T, 90 * T, 24 * T);
    Text_Energy->setMaxLength(12);
    Scroll_Energy = new plat::Scroll_Bar(f_run, Qt::Vertical, 104 * T, 26 * T, 18 * T, 44 * T);
    // One scroll unit is 0.0001 of E/Em, so 15000 stands for 1.5 and 1 for 0.0001. The small step
    // of 10 is 0.001 and the large step of 100 is 0.01.
    Scroll_Energy->Set_Range(15000, 1);
    Scroll_Energy->Set_Small_Change(10);
    Scroll_Energy->Set_Large_Change(100);
    new plat::Label(f_run, "Maximal deflection:", 250 * T, 10 * T, 130 * T, 16 * T);
    Label_MaxAng = new plat::Label(f_run, "", 380 * T, 10 * T, 70 * T, 16 * T);
    new plat::Label(f_run, "Maximal Velocity:", 250 * T, 30 * T, 130 * T, 16 * T);
    Label_MaxVel = new plat::Label(f_run, "", 380 * T, 30 * T, 70 * T, 16 * T);
    new plat::Label(f_run, "Current time:", 250 * T, 50 * T, 130 * T, 16 * T);
    Label_Time = new plat::Label(f_run, "", 380 * T, 50 * T, 70 * T, 16 * T);
    Check_Clockwise = new plat::Check_Box(f_run, "Clockwise", 460 * T, 8 * T, 110 * T, 18 * T);
    Check_PlotT = new plat::Check_Box(f_run, "Plot  T (E)", 460 * T, 30 * T, 110 * T, 18 * T);
    new plat::Label(f_run, "(Period vs Energy)", 478 * T, 50 * T, 120 * T, 16 * T);
    Check_Demo = new plat::Check_Box(f_run, "Demo Mode", 600 * T, 8 * T, 110 * T, 18 * T);
    Command_Go = new plat::Command_Button(f_run, "Go", 600 * T, 32 * T, 100 * T, 34 * T);
    Command_Erase = new plat::Command_Button(f_run, "&Erase", 710 * T, 32 * T, 100 * T, 34 * T);
    Command_Exit = new plat::Command_Button(f_run, "Exit", 820 * T, 32 * T, 110 * T, 34 * T);

    Command_Go->On_Click = [this] { Go_Click(); };
    Command_Erase->On_Click = [this] { Erase_Click(); };
    Command_Clear->On_Click = [this] { Clear_Click(); };
    Command_Remove->On_Click = [this] { Remove_Click(); };
    Command_Exit->On_Click = [this] { Exit_Click(); };
    // Esc leaves the window as Exit does.
    plat::Click_On_Esc(Command_Exit);
    Check_Clockwise->On_Click = [this](bool) { Clockwise_Click(); };
    Check_PlotT->On_Click = [this](bool) { Plot_T_Click(); };
    Check_Demo->On_Click = [this](bool) { Demo_Click(); };
    List_Data->On_Click = [this] { List_Click(); };
    Scroll_Energy->On_Change = [this] { Energy_Scrolled(); };
    Scroll_Energy->On_Scroll = [this] { Energy_Scrolled(); };
    // Deselecting the row makes the next Run_End append its result instead of overwriting the
    // chosen row; with no row chosen, Remove has nothing to act on.
    Scroll_Energy->On_Got_Focus = [this] {
        List_Data->Set_List_Index(-1);
        Command_Remove->setEnabled(false);
    };
    Scroll_Energy->On_Lost_Focus = [this] {
        // The energy level is 4·E/Em. If the box cannot be read, the current level goes through
        // the same formula unchanged.
        energy_level_ = static_cast<float>(4 * Energy_Text_Value().value_or(energy_level_ / 4.0));
        Draw_Pointer();
        Show_Amplitude();
    };
    Speed_Scroll->On_Change = [this] {
        S.Speed = static_cast<Integer>(Speed_Scroll->Value());
        timer_.Set_Interval(2 * S.Speed + 1);
    };
    Text_Energy->On_Got_Focus = [this] {
        // The text is saved so that Energy_Validate can put it back if the entry is blank or
        // unreadable.
        saved_energy_text_ = Text_Energy->Text();
        std::string t = saved_energy_text_;
        // Leading spaces are removed for editing; a text of spaces only is erased whole.
        t.erase(0, t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
        Text_Energy->Set_Text(t);
        // Typing an energy by hand ends the demo and releases the chosen row, so the typed run is
        // appended to the list.
        Demo_Off();
        List_Data->Set_List_Index(-1);
        Command_Remove->setEnabled(false);
    };
    Text_Energy->On_Key_Press = [this](int key) {
        // Enter moves focus to Go, and the box's lost focus then runs Energy_Validate. Returning 0
        // swallows a key.
        if (key == 13) {
            Command_Go->setFocus();
            return 0;
        }
        if (key == 8 || (key >= '0' && key <= '9')) return key;
        const char sep = num::Decimal_Separator();
        // Only digits, backspace and a single locale decimal separator pass. A minus sign or an
        // exponent can never be typed.
        if (key == sep && Text_Energy->Text().find(sep) == std::string::npos) return key;
        return 0;
    };
    Text_Energy->On_Lost_Focus = [this] { Energy_Validate(); };

    QMenuBar* bar = Menu_Bar();
    plat::Add_Bar_Command(bar, "&Tutorial", [this] {
        // When no tutorial window is registered, Leave receives an empty function.
        const auto it = targets_.Extra.find(TUTOR_WINDOW);
        Leave(it == targets_.Extra.end() ? std::function<void()>{} : it->second);
    });
    QMenu* view = plat::Add_Menu(bar, "&View");
    plat::Add_Item(view, "&Physical System", [this] { Leave(targets_.Syst); });
    plat::Add_Item(view, "&Plots of Time Dependence", [this] { Leave(targets_.Plots); });
    plat::Add_Item(view, "Phase &Trajectory", [this] { Leave(targets_.Phase); });
    plat::Add_Item(view, "&Energy Transformations", [this] { Leave(targets_.Energy); });
    plat::Add_Separator(view);
    plat::Add_Item(view, "Spectrum of &Oscillations", [this] { Leave(targets_.Spectr); });
    plat::Add_Bar_Command(bar, "&Settings")->setEnabled(false);
    plat::Add_Bar_Command(bar, "&Options", [this] {
        // Options stops the run but does not hide this window.
        Stop();
        views::Go_To(targets_.Options_Modal);
    });
    plat::Add_Bar_Command(bar, "E&xplanation", [] { Help_Portrait_Explain(); });
    plat::Add_Bar_Command(bar, "&Problems", [this] {
        // The problems context stays in force for Help on Physics and the help key until Activate
        // sets the portrait context again.
        help_context_ = PROBLEMS_HELP_CONTEXT;
        Show_Help_Context(help_context_);
    });
    QMenu* help = plat::Add_Menu(bar, "&Help");
    plat::Add_Item(help, "&General Instructions", [] { Help_General(); });
    plat::Add_Item(help, "&Screen Configuration", [] { Help_Screen_Config(); });
    plat::Add_Item(help, "&On-Screen Controls", [] { Help_Portrait_Controls(); });
    plat::Add_Item(help, "&Choosing Options", [] { Help_Options(); });
    plat::Add_Separator(help);
    // The help at the window's context: its own, or the problems after them.
    plat::Add_Item(help, "&Help on Physics", [this] { Show_Help_Context(help_context_); });
    Set_Help([this] { Show_Help_Context(help_context_); });
    plat::Add_Separator(help);
    plat::Add_Item(help, "&About", [this] { M.Show_About(); });
    // A disabled blank command that only takes up space on the bar.
    plat::Add_Bar_Command(bar, " ")->setEnabled(false);
    plat::Add_Bar_Command(bar, "&Quit", [this] { Quit(); });

    auto* context = new QMenu(this);
    plat::Add_Item(context, "Start / Stop", [this] { Go_Click(); });
    plat::Add_Item(context, "Erase", [this] { Erase_Click(); });
    plat::Add_Item(context, "Explain", [] { Help_Portrait_Explain(); });
    plat::Add_Separator(context);
    plat::Add_Item(context, "Plot T(E)", [this] {
        // The box is ticked quietly, so Plot_T_Click does not run as well. Setting the flag makes
        // Clear_Pictures redraw the curve.
        plot_t_on_ = true;
        Plot_Period_Curve();
        Set_Quietly(Check_PlotT, true);
        Label_Plot->show();
    });
    // Unlike the Demo Mode box, this item asks nothing and does not start the first run; Go does
    // that.
    Mnu_Demo = plat::Add_Item(context, "Demo mode", [this] { Demo_Menu_Click(); });
    Mnu_Demo->setCheckable(true);
    plat::Add_Item(context, "Exit", [this] { Exit_Click(); });
    // Pic_Osc is hidden, so Pic_Osc1 is the one that carries the menu over the dial.
    for (QWidget* wdg : std::initializer_list<QWidget*>{this, c, f_well, f_plots, f_pend, f_list, f_run, Pic_Well,
                                                        Pic_Phase, Pic_Plots, Pic_Osc1, List_Data, legend})
        plat::On_Right_Release(wdg, context);
}

// --------------------------------------------------------- Load, activation

void Portrait_Window::Load() {
    plat::Set_Busy(true);
    // Build runs only on the first Load; later Loads reset the existing controls.
    if (!built_) {
        Build();
        built_ = true;
    }
    Text_Energy->Set_Text(num::Format(0.25, "0.0###"));
    saved_energy_text_ = Text_Energy->Text();
    S.Form_Code = "Pr";
    run_pending_ = true;
    // Drawing coordinates used below: the well runs from x = -w_ to w_ with y from 0 up to h_, the
    // phase plane has v from -hp_ to hp_, and the plots have x from 0 to 3·p_.
    Pic_Well->Scale(-(w_ + 1), h_ + 1, w_ + 1, -2);
    Pic_Phase->Scale(-(w_ + 1), hp_ + 1, w_ + 1, -(hp_ + 1));
    Pic_Plots->Scale(0, h_ + 1, 3 * p_, -2);
    Pic_Pointer->Scale(0, h_ + 1, 1, -2);
    for (plat::Picture* p : {Pic_Well, Pic_Phase, Pic_Plots, Pic_Pointer}) p->Auto_Redraw = true;
    // Pixels per radian, so ±π reaches ±w_. sE_ puts energy level 6, which is E/Em 1.5, at the top
    // h_.
    sA_ = static_cast<float>(w_ / S.Pi);
    sV_ = static_cast<float>(hp_ / std::sqrt(6.0));
    sE_ = static_cast<float>(h_ / 6.0);
    picture_->Setup_Scale();
    Command_Go->Set_Caption("Go");
    Set_Quietly(Check_Clockwise, false);
    Set_Quietly(Check_Demo, false);
    Mnu_Demo->setChecked(false);
    demo_on_ = results_listed_ = false;
    // The table file stands beside the program, which is the current folder.
    table_ = Build_Period_Table(QDir::currentPath().toStdString(), h_, p_);
    List_Data->Clear();
    Fill_Demo_List();
    // Fill_Demo_List selected row 0, and List_Click copies that row's energy into the box.
    List_Click();
    energy_level_ = static_cast<float>(4 * Energy_Text_Value().value_or(0.25));
    // Setting the scroll fires Energy_Scrolled, which rewrites the box with four decimals and ends
    // the demo. The second List_Click restores the row's own text, and the level is read again
    // from it.
    Scroll_Energy->Set_Value(num::nint(energy_level_ / 4 * 10000));
    List_Click();
    energy_level_ = static_cast<float>(4 * Energy_Text_Value().value_or(0.25));
    Show_Amplitude();
    Center_On_Screen();
    running_ = false;
    timer_.Set_Enabled(false);
    timer_.Set_Interval(2 * S.Speed + 1);
    plat::Set_Busy(false);
}

void Portrait_Window::Activate() {
    help_context_ = PORTRAIT_HELP_CONTEXT;
    Stop();
    demo_timer_.Set_Enabled(false);
    // The text is saved afresh so that a failed entry falls back to what the box shows now.
    saved_energy_text_ = Text_Energy->Text();
    Command_Remove->setEnabled(false);
    demo_on_ = false;
    M.Set_Colors();
    Set_Colors();
    Clear_Pictures();
    run_pending_ = true;
    // A fresh default run replaces any paused one, and run_pending_ makes the next Go start a new
    // run instead of resuming.
    run_ = Portrait_Run();
    Draw_Pointer();
    picture_->Draw_Dial();
    Draw_Pendulum();
    Set_Quietly(Check_Demo, false);
    Mnu_Demo->setChecked(false);
    Speed_Scroll->Set_Value(S.Speed);
    timer_.Set_Interval(2 * S.Speed + 1);
}

void Portrait_Window::Deactivate() {
    Stop();
    demo_timer_.Set_Enabled(false);
}

void Portrait_Window::Set_Colors() {
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
    for (plat::Picture* p : {Pic_Well, Pic_Phase, Pic_Plots, Pic_Pointer}) p->Set_Back_Color(S.Graph_Back_Color);
    // The legend is found by the object name given in Build.
    if (auto* l = findChild<QWidget*>("Label_Legend")) {
        plat::Set_Back_Color(l, S.Graph_Back_Color);
        plat::Set_Fore_Color(l, S.Curve_Color);
    }
    plat::Set_Fore_Color(Label_Plot, S.Curve_Color2);
    // The T(E) label is shown only while the curve is switched on.
    Label_Plot->setVisible(plot_t_on_);
}

// ------------------------------------------------------------- Commands

void Portrait_Window::Stop() {
    running_ = false;
    timer_.Set_Enabled(false);
    // The check lets Stop run before Build has made the button, for example through the pause
    // callback.
    if (Command_Go) Command_Go->Set_Caption("Go");
}

void Portrait_Window::Pause() { Stop(); }

void Portrait_Window::Leave(const std::function<void()>& target) {
    Stop();
    // Both timers stop before the window hides, so no run step and no demo run happen while it is
    // away.
    demo_timer_.Set_Enabled(false);
    Hide();
    views::Go_To(target);
}

void Portrait_Window::Exit_Click() { Leave(targets_.Title); }

void Portrait_Window::Go_Click() {
    if (running_) {
        Stop();
        return;
    }
    // After Run_End, Erase or Activate a new run starts; otherwise the paused run resumes where it
    // left off.
    if (run_pending_) Start_Run();
    Command_Go->Set_Caption("Pause");
    running_ = true;
    timer_.Set_Interval(2 * S.Speed + 1);
    timer_.Set_Enabled(true);
}

void Portrait_Window::Erase_Click() {
    Stop();
    if (demo_on_) Demo_Off();
    run_pending_ = true;
    Clear_Pictures();
}

void Portrait_Window::Clear_Click() {
    // results_listed_ is set only by Run_End, so a list holding only demo rows without periods is
    // cleared without asking.
    if (results_listed_) {
        const plat::Msg_Answer a = plat::Msg_Box(
            "Clearing the list, you will lose the results of your \nprevious experiments!  Proceed anyway?",
            "Warning!", plat::Msg_Icon::Exclamation, plat::Msg_Buttons::OK_Cancel);
        if (a == plat::Msg_Answer::Cancel) return;
    }
    Erase_Click();
    List_Data->Clear();
    Command_Remove->setEnabled(false);
    results_listed_ = false;
}

void Portrait_Window::Remove_Click() {
    Stop();
    if (demo_on_) Demo_Off();
    const int i = List_Data->List_Index();
    // With no row chosen, only the selection is reset.
    if (i >= 0) List_Data->Remove_Item(i);
    List_Data->Set_List_Index(-1);
    Command_Remove->setEnabled(false);
}

void Portrait_Window::Clockwise_Click() {
    if (demo_on_) Demo_Off();
}

void Portrait_Window::Plot_T_Click() {
    // Unticking only hides the label. The drawn curve stays until Clear_Pictures, which then
    // leaves it out.
    plot_t_on_ = Check_PlotT->Checked();
    if (plot_t_on_) Plot_Period_Curve();
    Label_Plot->setVisible(plot_t_on_);
}

void Portrait_Window::Demo_Off() {
    demo_on_ = false;
    Set_Quietly(Check_Demo, false);
    Mnu_Demo->setChecked(false);
}

void Portrait_Window::Demo_Prepare() {
    Mnu_Demo->setChecked(true);
    Set_Quietly(Check_Demo, true);
    Command_Go->Set_Caption("Go");
    run_pending_ = true;
    Set_Quietly(Check_Clockwise, false);
    demo_on_ = true;
    // The list is replaced by the demo energies, row 0 is selected, and the box takes its energy.
    // The first run goes counterclockwise.
    List_Data->Clear();
    Clear_Pictures();
    results_listed_ = false;
    Fill_Demo_List();
    List_Click();
}

void Portrait_Window::Demo_Click() {
    if (demo_on_) {
        Demo_Off();
        return;
    }
    // This branch is reached when the box is unticked while the demo is off; the menu is kept in
    // step with it.
    if (!Check_Demo->Checked()) {
        demo_on_ = false;
        Mnu_Demo->setChecked(false);
        return;
    }
    if (results_listed_) {
        const plat::Msg_Answer a = plat::Msg_Box(
            "Choosing the demo mode, you will lose the results \nof your previous experiments!  Proceed anyway? ",
            "Warning!", plat::Msg_Icon::Exclamation, plat::Msg_Buttons::OK_Cancel);
        if (a == plat::Msg_Answer::Cancel) {
            // On cancel the box is unticked quietly, so its click handler does not run again.
            Set_Quietly(Check_Demo, false);
            Mnu_Demo->setChecked(false);
            return;
        }
    }
    Stop();
    Demo_Prepare();
    // The Demo Mode box, unlike the menu item, starts the first demo run at once.
    Go_Click();
}

void Portrait_Window::Demo_Menu_Click() {
    if (demo_on_) {
        Demo_Off();
        return;
    }
    Stop();
    Demo_Prepare();
}

void Portrait_Window::List_Click() {
    const int i = List_Data->List_Index();
    if (i < 0) return;
    // Only the text box is written; Start_Run reads the energy from there.
    Text_Energy->Set_Text(Portrait_Row_Energy(List_Data->Item_Text(i)));
    Command_Remove->setEnabled(true);
}

void Portrait_Window::Energy_Scrolled() {
    if (setting_scroll_) return;
    Demo_Off();
    // For example, 2500 gives 0.25, so the box shows " 0.25" and the level is 1.0, which puts the
    // pointer at sE_ = h_/6.
    const double e = Scroll_Energy->Value() * 0.0001;
    Text_Energy->Set_Text(" " + num::Format(e, "0.0###"));
    energy_level_ = static_cast<float>(4 * e);
    Draw_Pointer();
}

std::optional<double> Portrait_Window::Energy_Text_Value() const {
    // Unreadable or infinite text gives nullopt, so each caller keeps its previous value.
    const std::optional<double> v = num::read_locale(Text_Energy->Text());
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

void Portrait_Window::Energy_Validate() {
    std::string t = Text_Energy->Text();
    // A blank entry counts as the saved text, which brings no warning.
    if (t.empty() || t == " ") t = saved_energy_text_;
    const std::optional<double> v = num::read_locale(t);
    if (!v || !std::isfinite(*v)) {
        // A pasted text that is no number: the message, and the last value back.
        plat::Msg_Box(ENERGY_RANGE, "Warning!", plat::Msg_Icon::Information, plat::Msg_Buttons::OK);
        t = saved_energy_text_;
    } else if (*v < PORTRAIT_MIN_ENERGY) {
        plat::Msg_Box(ENERGY_RANGE, "Warning!", plat::Msg_Icon::Information, plat::Msg_Buttons::OK);
        t = num::Format(PORTRAIT_MIN_ENERGY, "0.0####");
    } else if (*v > PORTRAIT_MAX_ENERGY) {
        plat::Msg_Box(ENERGY_RANGE, "Warning!", plat::Msg_Icon::Information, plat::Msg_Buttons::OK);
        t = "1.5";
    }
    // The leading space keeps the box's text in the same form that Energy_Scrolled writes.
    if (t.empty() || t[0] != ' ') t = " " + t;
    saved_energy_text_ = t;
    const double value = num::read_locale(t).value_or(0.25);
    energy_level_ = static_cast<float>(4 * value);
    // For example, 0.123456 gives position 1235. The scroll's handler then writes " 0.1235" into
    // the box and sets the level from the rounded value.
    const int pos = num::nint(value * 10000);
    if (pos != Scroll_Energy->Value()) {
        Scroll_Energy->Set_Value(pos);  // its change handler writes four decimals
    }
    Draw_Pointer();
    // More than four typed decimals survive.
    Text_Energy->Set_Text(saved_energy_text_);
    // This undoes the level that the scroll handler set from the rounded value.
    energy_level_ = static_cast<float>(4 * value);
    Show_Amplitude();
    Command_Go->setFocus();
}

void Portrait_Window::Show_Amplitude() {
    // Takes the level, 4·E/Em, and shows the largest deflection in degrees and the speed at the
    // bottom.
    const Energy_Amplitude e = Amplitude_Of_Energy(energy_level_);
    Label_MaxAng->Set_Text(num::Format(e.Amplitude_Deg, "##0.0#"));
    Label_MaxVel->Set_Text(num::Format(e.Start_Speed, "0.0###"));
}

// ------------------------------------------------------------------ The run

void Portrait_Window::Start_Run() {
    run_pending_ = false;
    // The time axis is redrawn whole, covering the dotted progress marks that Draw_Column left
    // along it during the previous run.
    Pic_Plots->Line(0, -1, 3 * p_, -1, S.Axis_Color);
    energy_level_ = static_cast<float>(4 * Energy_Text_Value().value_or(energy_level_ / 4.0));
    // The energy may come from a row's click, which writes only the box:
    // the extremes shown are this run's, as the box writes them.
    Show_Amplitude();
    run_ = Portrait_Run(energy_level_, Check_Clockwise->Checked(), p_);
    Label_Time->Set_Text(num::Format(0, "0.0###"));
    // swing_ follows the direction of motion, so that Turning_Marks can detect each reversal.
    swing_ = model::Start_Swing(run_.Angle, run_.Start_Speed);
    const double v = run_.Velocity;
    // The run starts at the bottom: the angle and the potential are 0, all the energy is kinetic
    // (v²), and these are the first segment's starting points.
    prev_k_ = num::nint(v * v * sE_);
    prev_u_ = 0;
    prev_e_ = num::nint(energy_level_ * sE_);
    prev_x_ = 0;
    prev_v_ = num::nint(v * sV_);
}

void Portrait_Window::Tick() {
    // Each tick draws two columns. Each column takes 6 blocks of 16 steps, 96 steps in all, and
    // the time, the marks and the dial are updated after every block. A finished run returns at
    // once.
    for (int pass = 0; pass < 2; ++pass) {
        for (int block = 0; block < 6; ++block) {
            for (int i = 0; i < 16; ++i)
                if (run_.Step()) {
                    Run_End();
                    return;
                }
            Label_Time->Set_Text(num::Format(run_.Time, "0.0000"));
            Turning_Marks();
            Draw_Pendulum();
        }
        Draw_Column();
    }
}

void Portrait_Window::Turning_Marks() {
    // At a reversal, a dotted line at the turning angle marks the phase plane up to hp_+1 and the
    // well up to the energy's height.
    if (!model::Reverses(swing_, run_.Angle, run_.Velocity)) return;
    const double x = run_.Angle * sA_;
    for (plat::Picture* p : {Pic_Phase, Pic_Well}) p->Style = plat::Draw_Style::Dot;
    Pic_Phase->Line(x, 0, x, hp_ + 1, S.Curve_Color2);
    Pic_Well->Line(x, 0, x, energy_level_ * sE_, S.Curve_Color2);
    for (plat::Picture* p : {Pic_Phase, Pic_Well}) p->Style = plat::Draw_Style::Solid;
}

void Portrait_Window::Draw_Column() {
    const double x = run_.Angle, v = run_.Velocity;
    // The level is v² + 2(1-cos x). At the top, with x = π and v = 0, it is 4, which is E/Em 1.0.
    const double k = v * v, u = 2 * (1 - std::cos(x));
    energy_level_ = static_cast<float>(k + u);
    const int vp = num::nint(v * sV_);
    int xp = num::nint(x * sA_);
    const int up = num::nint(u * sE_), kp = num::nint(k * sE_), ep = num::nint(energy_level_ * sE_);
    const int turns = run_.Column_Done();
    const int col = run_.Column;
    const int shift = num::nint(2 * S.Pi * sA_);
    // Both ends of the segment shift by turns·2π·sA_ pixels, so a revolving trace comes back into
    // the well without a jump across it.
    xp -= turns * shift;
    prev_x_ -= turns * shift;
    const int width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 2;
    for (plat::Picture* p : {Pic_Plots, Pic_Phase, Pic_Well}) p->Draw_Width = width;
    // Each column draws potential and kinetic as lines and the full energy as points, in the
    // colors of the legend strokes.
    Pic_Plots->Line(col - 1, prev_u_, col, up, S.Extra_Color2);
    Pic_Plots->Line(col - 1, prev_k_, col, kp, S.Trajectory_Color);
    Pic_Plots->PSet(col - 1, prev_e_, S.Extra_Color3);
    Pic_Plots->PSet(col, ep, S.Curve_Color);
    Pic_Phase->Line(prev_x_, prev_v_, xp, vp, S.Extra_Color1);
    Pic_Phase->PSet(xp, vp, S.Curve_Color);
    Pic_Well->Line(prev_x_, prev_k_, xp, kp, S.Trajectory_Color);
    Pic_Well->Line(prev_x_, prev_e_, xp, ep, S.Extra_Color3);
    Pic_Well->PSet(prev_x_, ep, S.Extra_Color3);
    Pic_Well->PSet(xp, ep, S.Curve_Color);
    for (plat::Picture* p : {Pic_Plots, Pic_Phase, Pic_Well}) p->Draw_Width = 1;
    // A dotted step along the time axis shows how far the run has come.
    Pic_Plots->Line(col - 1, -1, col, -1, S.Axis_Dot_Color);
    prev_k_ = kp;
    prev_u_ = up;
    prev_e_ = ep;
    prev_x_ = xp;
    prev_v_ = vp;
}

void Portrait_Window::Run_End() {
    Stop();
    // The period ends at the bottom, where the run began, so the last column and the dial are
    // drawn at angle 0.
    run_.Angle = 0;
    Draw_Column();
    Draw_Pendulum();
    results_listed_ = true;
    run_pending_ = true;
    Label_Time->Set_Text(num::Format(run_.Time, "0.0###"));
    const std::string row = Portrait_Row(run_.Energy_Level, run_.Amplitude_Deg, run_.Time);
    const int i = List_Data->List_Index();
    // A chosen row receives this run's result in place of its own.
    if (i >= 0 && i < List_Data->List_Count()) {
        List_Data->item(i)->setText(QString::fromLatin1(row.c_str()));
    } else {
        // No row chosen: the result joins the list at its end.
        List_Data->Add_Item(row);
    }
    if (!demo_on_) return;
    // In the demo, the next row is chosen. After the last row, Clockwise is ticked so that the
    // demo timer repeats that energy in the other direction.
    if (i >= 0 && i < List_Data->List_Count() - 1) {
        List_Data->Set_List_Index(i + 1);
    } else {
        Set_Quietly(Check_Clockwise, true);
    }
    List_Click();
    // A second's pause, on the timers' monotonic clock, before the next run.
    demo_timer_.Set_Enabled(true);
}

// ------------------------------------------------------------- Pictures

void Portrait_Window::Clear_Pictures() {
    for (plat::Picture* p : {Pic_Plots, Pic_Phase, Pic_Well}) p->Cls();
    const int width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 2;
    Pic_Plots->Draw_Width = width;
    // The legend's three strokes, at 5.64, 5.28 and 4.92·sE_, use the same colors as kinetic,
    // potential and full energy in Draw_Column.
    Pic_Plots->Line(2.3 * p_, 5.64 * sE_, 2.53 * p_, 5.64 * sE_, S.Trajectory_Color);
    Pic_Plots->Line(2.3 * p_ + 1, 5.28 * sE_, 2.53 * p_, 5.28 * sE_, S.Extra_Color2);
    Pic_Plots->Line(2.3 * p_ + 2, 4.92 * sE_, 2.53 * p_, 4.92 * sE_, S.Extra_Color3);
    Pic_Plots->Draw_Width = 1;
    Pic_Phase->Line(0, -hp_, 0, hp_, S.Grid_Color);
    Pic_Well->Line(0, 0, 0, h_, S.Grid_Color);
    Pic_Plots->Line(p_, 0, p_, h_, S.Grid_Color);
    Pic_Plots->Line(2 * p_, 0, 2 * p_, h_, S.Grid_Color);
    for (plat::Picture* p : {Pic_Plots, Pic_Phase, Pic_Well}) p->Style = plat::Draw_Style::Dot;
    // Dotted level lines at h_/3 and 2h_/3 mark E/Em 0.5 and 1.0.
    for (double y : {h_ / 3.0, 2 * h_ / 3.0}) {
        Pic_Plots->Line(0, y, 3 * p_, y, S.Axis_Color);
        Pic_Well->Line(-w_, y, w_, y, S.Axis_Color);
    }
    // Dotted verticals at ±w_/2 mark ±90 degrees in the well and the phase plane.
    for (double x : {-w_ / 2.0, w_ / 2.0}) {
        Pic_Well->Line(x, 0, x, h_, S.Grid_Color);
        Pic_Phase->Line(x, -hp_, x, hp_, S.Grid_Color);
    }
    for (int v = -2; v <= 2; ++v) Pic_Phase->Line(-w_, v * sV_, w_, v * sV_, S.Axis_Color);
    for (plat::Picture* p : {Pic_Plots, Pic_Phase, Pic_Well}) p->Style = plat::Draw_Style::Solid;
    Pic_Phase->Line(-w_, 0, w_, 0, S.Axis_Color);
    Pic_Plots->Line(0, -1, 3 * p_, -1, S.Axis_Color);
    Draw_Well();
    // Cls has erased the T(E) curve, so it is drawn again while switched on.
    if (plot_t_on_) Plot_Period_Curve();
}

void Portrait_Window::Draw_Well() {
    Pic_Well->Draw_Width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 2;
    // Maps a pixel column to the angle c/sA_ and returns the potential height. At c = ±w_ the
    // angle is ±π and u is 4·sE_, the E/Em 1.0 line.
    const auto u = [this](double c) { return num::nint(sE_ * 2 * (1 - std::cos(c / sA_))); };
    for (int c = -w_; c < w_; ++c) Pic_Well->Line(c, u(c), c + 1, u(c + 1), S.Extra_Color2);
    Pic_Well->Draw_Width = 1;
    Draw_Separatrix();
}

void Portrait_Window::Draw_Separatrix() {
    Pic_Phase->Draw_Width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 2;
    float prev = 0;
    for (int c = -w_; c <= w_; ++c) {
        // The angle for column c+1: at c = -w_ this is -π + π/w_.
        const float x = static_cast<float>(-S.Pi + (c + w_ + 1) * S.Pi / w_);
        // At level 4, v² = 4 - 2(1-cos x) = 4cos²(x/2), so the separatrix velocity is 2cos(x/2).
        // It is drawn above and mirrored below.
        const float y = 2 * std::cos(x / 2) * sV_;
        Pic_Phase->Line(c, prev, c + 1, y, RED);
        Pic_Phase->Line(c, -prev, c + 1, -y, RED);
        prev = y;
    }
    Pic_Phase->Draw_Width = 1;
}

void Portrait_Window::Draw_Pointer() {
    // The pointer is cleared first, so only one mark shows at the current level.
    Pic_Pointer->Cls();
    const double y = energy_level_ * sE_;
    // Red, white, red: a three-pixel mark at the energy's height.
    Pic_Pointer->Line(0, y + 1, 1, y + 1, RED);
    Pic_Pointer->Line(0, y, 1, y, WHITE);
    Pic_Pointer->Line(0, y - 1, 1, y - 1, RED);
}

void Portrait_Window::Plot_Period_Curve() {
    Label_Plot->show();
    Pic_Plots->Draw_Width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 2;
    Pic_Plots->PSet(p_, 0, S.Curve_Color2);
    // The curve starts at (p_, 0). Table entry i is the x reached at height i+2, so the curve
    // climbs one unit per entry.
    double x = p_, y = 0;
    for (size_t i = 0; i < table_.size(); ++i) {
        const double nx = table_[i], ny = static_cast<double>(i) + 2;
        Pic_Plots->Line(x, y, nx, ny, S.Curve_Color2);
        x = nx;
        y = ny;
    }
    // A level stroke from 2.5·p_ to 3·p_ at height 4·sE_, the E/Em 1.0 line.
    Pic_Plots->Line(2.5 * p_, 4 * sE_, 3 * p_, 4 * sE_, S.Curve_Color2);
    Pic_Plots->Draw_Width = 1;
}

void Portrait_Window::Fill_Demo_List() {
    // Each demo row is made without a period; Run_End writes the measured period into it.
    for (float e : DEMO_ENERGIES) List_Data->Add_Item(Portrait_Row(e, Amplitude_Of_Energy(e).Amplitude_Deg));
    List_Data->Set_List_Index(0);
}

}  // namespace pendulum
