// pendulum's spectrum of free oscillations: how the swing of a frictionless
// pendulum departs from a sine as its amplitude grows. The window has its own
// pendulum, started at rest at the chosen amplitude; it measures the period,
// splits one period into the odd harmonics 1 .. 21 of the angle and of the
// velocity, draws them and their sums, and animates the swing with traces.
#include <QMenuBar>
#include <cmath>

#include "dialogs.hpp"
#include "harmonics_window.hpp"
#include "numbers.hpp"
#include "pendulum_help.hpp"
#include "pendulum_program.hpp"
#include "pendulum_windows.hpp"
#include "rk4.hpp"

namespace pendulum {

namespace {
// Geometry in this file is written in pixels and converted to twips by multiplying by T, as Place
// and every widget constructor below do.
constexpr int T = plat::TWIPS_PER_PIXEL;
constexpr Color SILVER = 0xC0C0C0;
// Packs the channels with red in the lowest byte, then green, then blue, so rgb(255, 0, 0) is
// 0x0000FF and rgb(0, 0, 255) is 0xFF0000.
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
// The time graphs' designed inner width and half-heights, the charts' width.
constexpr int GRAPH_PX_W = 632;
// HALF is the half-height in pixels of the time graphs and harmonic charts, which are 2 * HALF + 3
// = 183 pixels tall.
constexpr int HALF = 90;
constexpr int CHART_PX_W = 150;
constexpr int STRIP_PX_H = 18;
constexpr int GRAPH_LEFT = 8, ANG_TOP = 38, VEL_TOP = 268;

// Takes pixel values and scales each by T before setting the picture's geometry.
void Place(plat::Picture* p, int left, int top, int width, int height) {
    p->Set_Twips_Geometry(left * T, top * T, width * T, height * T);
}

void Warn(const std::string& text, const std::string& title, plat::Msg_Icon icon) {
    plat::Msg_Box(text, title, icon, plat::Msg_Buttons::OK);
}
}  // namespace

// The raw pointer is taken before the unique_ptr is moved into the result, so the pause callback
// can still reach the window after ownership has passed to the returned Extra_Window.
views::Extra_Window Pendulum_Program::Make_Own_Spectr(model::Model_Module& model,
                                                      const views::Targets& targets) const {
    auto w = std::make_unique<Free_Spectr_Window>(model, *this, targets);
    Free_Spectr_Window* form = w.get();
    return {"Spectr", std::move(w), [form] { form->Pause(); }};
}

// Requests a stop so that an All_Click loop, which checks Stop_Requested after each Do_Events,
// leaves its loop.
Free_Spectr_Window::~Free_Spectr_Window() { all_guard_.Request_Stop(); }

// ------------------------------------------------------------------ Layout

void Free_Spectr_Window::Build() {
    Set_Caption(" Spectrum of Oscillations");
    Set_Geometry_Twips(0, 0, 1064 * T, 712 * T);
    Set_Back_Color(SILVER);
    QWidget* c = Client();

    auto* f_plots = new plat::Frame(c, "Harmonics of the Deflection Angle and of the Angular Velocity", 8 * T, 4 * T,
                                    830 * T, 474 * T);
    QWidget* fp = plat::Container_Of(f_plots);
    auto* aharm = new plat::Label(f_plots, "Angle harmonics", 662 * T, 20 * T, 150 * T, 16 * T);
    auto* vharm = new plat::Label(f_plots, "Velocity harmonics", 662 * T, 250 * T, 150 * T, 16 * T);
    aharm->setObjectName("Label_Aharm");
    vharm->setObjectName("Label_Vharm");
    auto make_pic = [fp](int left, int top, int w, int h) {
        auto* p = new plat::Picture(fp);
        Place(p, left, top, w, h);
        p->Auto_Redraw = true;
        return p;
    };
    // The angle and velocity graphs start 632 pixels wide, and Set_Periods later resizes them to
    // the analysed width. The charts sit at x = 662, and each dial strip sits directly under its
    // chart, at top + 183.
    Pic_Ang = make_pic(GRAPH_LEFT, ANG_TOP, GRAPH_PX_W, 2 * HALF + 3);
    Pic_HrmA = make_pic(662, ANG_TOP, CHART_PX_W, 2 * HALF + 3);
    Pic_Dial = make_pic(662, ANG_TOP + 2 * HALF + 3, CHART_PX_W, STRIP_PX_H);
    Pic_Vel = make_pic(GRAPH_LEFT, VEL_TOP, GRAPH_PX_W, 2 * HALF + 3);
    Pic_HrmV = make_pic(662, VEL_TOP, CHART_PX_W, 2 * HALF + 3);
    Pic_DialV = make_pic(662, VEL_TOP + 2 * HALF + 3, CHART_PX_W, STRIP_PX_H);
    Pic_Dial->Font.Size = Pic_DialV->Font.Size = 8;
    new plat::Label(f_plots, "angle", 12 * T, 20 * T, 100 * T, 16 * T);
    new plat::Label(f_plots, "angular velocity", 12 * T, 250 * T, 200 * T, 16 * T);

    auto* props = new plat::Frame(c, "Properties", 850 * T, 4 * T, 206 * T, 262 * T);
    new plat::Label(props, " Amplitude:", 8 * T, 20 * T, 90 * T, 16 * T);
    new plat::Label(props, " (in degrees)", 8 * T, 36 * T, 90 * T, 16 * T);
    Text_Amplitude = new plat::Text_Box(props, " 170", 104 * T, 22 * T, 90 * T, 24 * T);
    Scroll_Amplitude = new plat::Scroll_Bar(props, Qt::Horizontal, 8 * T, 56 * T, 188 * T, 16 * T);
    // The scroll bar counts hundredths of a degree. Its range of 10 .. 17999 covers 0.1 to 179.99
    // degrees, and a value of 17000 is shown as " 170.0".
    Scroll_Amplitude->Set_Range(10, 17999);
    Scroll_Amplitude->Set_Large_Change(10);
    new plat::Label(props, "Period of oscillations", 8 * T, 80 * T, 190 * T, 16 * T);
    new plat::Label(props, " (in natural periods  To)", 8 * T, 96 * T, 150 * T, 16 * T);
    Label_Frequency = new plat::Label(props, "", 120 * T, 114 * T, 76 * T, 18 * T);
    Label_Frequency->setFont(plat::Make_Font("Arial", 10, true));
    new plat::Label(props, "Max. angul. velocity", 8 * T, 138 * T, 190 * T, 16 * T);
    new plat::Label(props, " (in nat. frequency units)", 8 * T, 154 * T, 150 * T, 16 * T);
    Label_MaxVel = new plat::Label(props, "", 120 * T, 172 * T, 76 * T, 18 * T);
    Label_MaxVel->setFont(plat::Make_Font("Arial", 10, true));
    Command_OK = new plat::Command_Button(props, "&OK", 8 * T, 206 * T, 90 * T, 30 * T);
    Command_Change = new plat::Command_Button(props, "&Change", 106 * T, 206 * T, 90 * T, 30 * T);

    auto* pend = new plat::Frame(c, "", 850 * T, 270 * T, 206 * T, 214 * T);
    QWidget* pc = plat::Container_Of(pend);
    Pic_Osc = new plat::Picture(pc);
    Place(Pic_Osc, 13, 20, 180, 180);
    Pic_Osc->hide();
    Pic_Osc->Auto_Redraw = true;
    Pic_Osc1 = new plat::Picture(pc);
    Place(Pic_Osc1, 13, 20, 180, 180);
    views::Dial_Params dial = views::Spectr_Dial();
    dial.Radius_Divisor = 2.7;
    dial.Pivot_Divisor = 12;
    dial.Initial_Mark = false;
    // The pendulum is drawn into the hidden Pic_Osc. The callback copies that picture into the
    // visible Pic_Osc1, which occupies the same place in the frame.
    picture_ = program_.Make_Pendulum_Picture(S, *Pic_Osc, [this] { Pic_Osc1->Copy_From(*Pic_Osc); }, dial);

    auto* anim = new plat::Frame(c, "Animation", 850 * T, 490 * T, 206 * T, 130 * T);
    Speed_Scroll1 = new plat::Scroll_Bar(anim, Qt::Vertical, 16 * T, 22 * T, 18 * T, 96 * T);
    Speed_Scroll1->Set_Range(0, 50);
    new plat::Label(anim, "Speed Up", 44 * T, 22 * T, 150 * T, 16 * T);
    new plat::Label(anim, "Slow Down", 44 * T, 102 * T, 150 * T, 16 * T);
    Command_Exit = new plat::Command_Button(c, "E&xit", 850 * T, 628 * T, 206 * T, 34 * T);

    auto* f_amps = new plat::Frame(c, "Amplitudes of harmonics (in degrees):", 8 * T, 484 * T, 830 * T, 180 * T);
    for (int k = 0; k < 3; ++k) {
        Label_Info[k] = new plat::Label(f_amps, "", 12 * T, (22 + 22 * k) * T, 200 * T, 20 * T);
        Label_Info[k]->setFont(plat::Make_Font("Arial", 10, true));
    }
    new plat::Label(f_amps,
                    "Click <Draw> to plot the harmonic components, <Skip> to pass over the next harmonic, <Add> "
                    "for the sum of harmonics and <Go> to start the simulation.",
                    230 * T, 18 * T, 580 * T, 52 * T);
    Command_Draw = new plat::Command_Button(f_amps, "&Draw 1-st", 12 * T, 90 * T, 116 * T, 30 * T);
    Command_Add = new plat::Command_Button(f_amps, "&Add up to 1", 134 * T, 90 * T, 116 * T, 30 * T);
    new plat::Label(f_amps, "harmonic component", 256 * T, 96 * T, 140 * T, 18 * T);
    Command_All = new plat::Command_Button(f_amps, "Dra&w all", 12 * T, 130 * T, 116 * T, 30 * T);
    Command_AddAll = new plat::Command_Button(f_amps, "Add a&ll", 134 * T, 130 * T, 116 * T, 30 * T);
    Label_UpTo = new plat::Label(f_amps, "up to 21", 262 * T, 136 * T, 70 * T, 18 * T);
    Spin_UpTo = new plat::Spin_Button(f_amps, 334 * T, 130 * T, 18 * T, 30 * T);
    Command_Skip = new plat::Command_Button(f_amps, "&Skip", 400 * T, 90 * T, 90 * T, 30 * T);
    Command_Go = new plat::Command_Button(f_amps, "&Go", 540 * T, 110 * T, 120 * T, 40 * T);
    Command_Erase = new plat::Command_Button(f_amps, "E&rase", 680 * T, 110 * T, 120 * T, 40 * T);

    Command_OK->On_Click = [this] { OK_Click(); };
    Command_Change->On_Click = [this] { Change_Click(); };
    views::Wire_Harmonics_Commands(*this);
    Command_Exit->On_Click = [this] { Leave(targets_.Title, true); };
    // Esc leaves the window as Exit does, from the amplitude box too.
    plat::Click_On_Esc(Command_Exit);
    // The timer interval is 2 * Speed + 1, so Speed 0 gives 1 and Speed 50 gives 101; a larger
    // scroll value means slower animation.
    Speed_Scroll1->On_Change = [this] {
        S.Speed = static_cast<Integer>(Speed_Scroll1->Value());
        timer_.Set_Interval(2 * S.Speed + 1);
    };
    // Converts hundredths to degrees for the box, so 12345 becomes " 123.45", and then recomputes
    // the maximum velocity label from the new text.
    auto scrolled = [this] {
        Text_Amplitude->Set_Text(" " + num::Format(Scroll_Amplitude->Value() * 0.01, "##0.0##"));
        Take_Amplitude_Text();
    };
    Scroll_Amplitude->On_Change = scrolled;
    Scroll_Amplitude->On_Scroll = scrolled;
    // The period and maximum velocity shown belong to the last analysed amplitude, so they are
    // blanked once the amplitude starts to change.
    Scroll_Amplitude->On_Got_Focus = [this] {
        Label_Frequency->Set_Text("");
        Label_MaxVel->Set_Text("");
    };
    // Setting editing_ makes On_Change only remember the typed text, rather than take it as the
    // amplitude on every keystroke.
    Text_Amplitude->On_Got_Focus = [this] {
        remembered_text_ = Text_Amplitude->Text();
        Label_Frequency->Set_Text("");
        Label_MaxVel->Set_Text("");
        editing_ = true;
    };
    // Returning 0 swallows the key and returning the key lets it through. 13 is Enter, which
    // commits the amplitude, and 8 is Backspace, which always passes.
    Text_Amplitude->On_Key_Press = [this](int key) {
        if (key == 13) {
            Amplitude_Enter();
            return 0;
        }
        if (key == 8) return key;
        // Seven characters at most are typed.
        if (Text_Amplitude->Text().size() >= 7 && Text_Amplitude->Sel_Length() == 0) return 0;
        if (key >= '0' && key <= '9') return key;
        const char sep = num::Decimal_Separator();
        const bool present = Text_Amplitude->Text().find(sep) != std::string::npos;
        if (key == sep) {
            if (!present) return key;
            Warn("The decimal delimiter already present!", "WARNING!", plat::Msg_Icon::Exclamation);
            return 0;
        }
        // The separator of the other locale is dropped without a warning. Any other character gets
        // a warning, worded according to whether a separator is already present.
        if (key == '.' || key == ',') return 0;  // the other locale's separator
        if (!present)
            Warn("You ought to input a digit or the decimal\ndelimiter, or to erase existing digits.", "WARNING !",
                 plat::Msg_Icon::Exclamation);
        else
            Warn("You ought to input a digit\nor to erase existing digits.", "Warning!", plat::Msg_Icon::Exclamation);
        return 0;
    };
    // While the user types, the text is only remembered. Text set by code, with editing_ cleared,
    // is taken as the amplitude at once.
    Text_Amplitude->On_Change = [this] {
        if (editing_) remembered_text_ = Text_Amplitude->Text();
        else Take_Amplitude_Text();
    };
    Text_Amplitude->On_Lost_Focus = [this] { Amplitude_Focus_Lost(); };

    QMenuBar* bar = Menu_Bar();
    // When no tutorial target is registered, an empty function is handed to Leave, which still
    // pauses and hides this window.
    plat::Add_Bar_Command(bar, "&Tutorial", [this] {
        const auto it = targets_.Extra.find(TUTOR_WINDOW);
        Leave(it == targets_.Extra.end() ? std::function<void()>{} : it->second, true);
    });
    QMenu* view = plat::Add_Menu(bar, "&View");
    // Opening the View menu stops the animation before any item is chosen.
    QObject::connect(view, &QMenu::aboutToShow, this, [this] { Stop(); });
    plat::Add_Item(view, "The Physical &System", [this] { Leave(targets_.Syst, true); });
    plat::Add_Item(view, "Plots of Time &Dependence", [this] { Leave(targets_.Plots, true); });
    plat::Add_Item(view, "Phase &Trajectory", [this] { Leave(targets_.Phase, true); });
    plat::Add_Item(view, "&Energy Transformations", [this] { Leave(targets_.Energy, true); });
    plat::Add_Item(view, "&Phase Portrait and T(E)", [this] {
        const auto it = targets_.Extra.find(PORTRAIT_WINDOW);
        Leave(it == targets_.Extra.end() ? std::function<void()>{} : it->second, true);
    });
    plat::Add_Bar_Command(bar, "&Options", [this] { Leave(targets_.Options_Modal, false); });
    plat::Add_Bar_Command(bar, "Explanatio&n", [] { Help_Spectr_Explain(); });
    plat::Add_Bar_Command(bar, "Proble&ms", [] { Show_Help_Context(PROBLEMS_HELP_CONTEXT); });
    Fill_Help_Menu(*this, plat::Add_Menu(bar, "&Help"),
                   {.Properties = "Changing &Prorerties",
                    .About = "A&bout...",
                    .Controls = Help_Spectr_Controls,
                    .Physics = [] { Show_Help_Context(SPECTR_HELP_CONTEXT); }},
                   [this] { M.Show_About(); });
    plat::Add_Bar_Command(bar, "&Quit", [this] { Quit(); });

    auto* context = new QMenu(this);
    plat::Add_Item(context, "Start / Stop", [this] { Go_Click(); });
    plat::Add_Item(context, "Draw next", [this] { Draw_Click(); });
    plat::Add_Item(context, "Add", [this] { Add_Click(); });
    plat::Add_Item(context, "Add all", [this] { Add_All_Click(); });
    plat::Add_Item(context, "Erase", [this] { Erase_Click(); });
    plat::Add_Item(context, "Explain", [] { Help_Spectr_Explain(); });
    plat::Add_Item(context, "Exit", [this] { Leave(targets_.Title, true); });
    // The same context menu opens on a right-button release over any of these widgets.
    for (QWidget* w : std::initializer_list<QWidget*>{this, c, f_plots, props, pend, anim, f_amps, Pic_Ang, Pic_Vel,
                                                      Pic_HrmA, Pic_HrmV, Pic_Osc1})
        plat::On_Right_Release(w, context);
}

// --------------------------------------------------------- Load, activation

void Free_Spectr_Window::Load() {
    plat::Set_Busy(true);
    // Build runs only on the first load; later loads reuse the widgets and only reset state.
    if (!built_) {
        Build();
        built_ = true;
    }
    // The analysis width is the designed graph width plus 6, that is 638 columns, and it is passed
    // to Spectr_Analyse.
    graph_width_ = GRAPH_PX_W + 6;
    ha_ = hv_ = HALF;
    // bar_ is 15 pixels, and harmonic i's bar stands at x = (2i + 1) * 15 + 1. For example, the
    // first harmonic is at 16 and the ninth (i = 4) at 136.
    bar_ = CHART_PX_W / 10;
    picture_->Setup_Scale();
    u_ = 10;
    amplitude_deg_ = 170;
    editing_ = false;
    // The text must hold the starting amplitude before OK_Click, because OK_Click reads the box
    // rather than amplitude_deg_.
    Text_Amplitude->Set_Text(" 170");
    M.Set_Colors();
    Set_Colors();
    OK_Click();
    Center_On_Screen();
    Show_Params();
    Stop();
    timer_.Set_Interval(2 * S.Speed + 1);
    plat::Set_Busy(false);
}

// Each activation stops the swing and resets the Draw and Add counters to the first harmonic. It
// also restores the amplitude text and scroll bar from the last analysis a_, which discards any
// unconfirmed edit.
void Free_Spectr_Window::Activate() {
    plat::Set_Busy(true);
    Stop();
    M.Set_Colors();
    Set_Colors();
    Layout();
    Command_Go->Set_Caption("&Go");
    d_ = s_ = 0;
    Show_Params();
    u_ = 10;
    Captions();
    // editing_ is cleared first, so that a change notification caused by Set_Text is treated as an
    // amplitude rather than merely remembered.
    editing_ = false;
    Text_Amplitude->Set_Text(" " + num::Format(a_.Amplitude_Deg, "0.0###"));
    // The scroll value is in hundredths, so 170 degrees becomes 17000.
    Scroll_Amplitude->Set_Value(num::nint(a_.Amplitude_Deg * 100));
    Speed_Scroll1->Set_Value(S.Speed);
    timer_.Set_Interval(2 * S.Speed + 1);
    Draw_Dial();
    Restart_Drawing();
    S.Form_Code = "Sp";
    plat::Set_Busy(false);
}

void Free_Spectr_Window::Deactivate() {
    // Both flags are set so that an All_Click loop in progress ends at its next check.
    abort_ = true;
    all_guard_.Request_Stop();
    Stop();
}

// ------------------------------------------------------------ The amplitude

void Free_Spectr_Window::Take_Amplitude_Text() {
    // Rejects unreadable, non-finite, zero, negative or over-limit text without any message,
    // leaving amplitude_deg_ unchanged.
    const std::optional<double> v = num::read_locale(Text_Amplitude->Text());
    if (!v || !std::isfinite(*v) || *v <= 0 || *v > SPECTR_MAX_AMPLITUDE) return;
    amplitude_deg_ = *v;
    const double rad = *v * S.Pi / 180;
    // Energy conservation from rest at amplitude a, in natural units, gives a maximum angular
    // velocity of sqrt(2(1 − cos a)). For 90 degrees that is sqrt(2) = 1.4142, and it approaches 2
    // near 180 degrees.
    Label_MaxVel->Set_Text(" " + num::Format(std::sqrt(2 * (1 - std::cos(rad))), "0.0###"));
}

void Free_Spectr_Window::Amplitude_Enter() {
    const std::optional<double> v = Spectr_Read_Amplitude(Text_Amplitude->Text(), SPECTR_MIN_AMPLITUDE, 179.99);
    if (!v) {
        Warn("Admissible values of the amplitude are from 0.001 to 179.99", "Warning!", plat::Msg_Icon::Information);
        Text_Amplitude->setFocus();
        return;
    }
    // The format may produce no leading space; for example 12.5 can come out as "12.500", which
    // then becomes " 12.500", matching the box's other texts.
    std::string text = num::Format(*v, "##0.000");
    if (text.empty() || text[0] != ' ') text = " " + text;
    editing_ = false;
    Text_Amplitude->Set_Text(text);
    remembered_text_ = text;
    Scroll_Amplitude->Set_Value(num::nint(*v * 100));
    // The text is written again after the scroll bar is set. If the scroll bar reports the change,
    // its handler rewrites the box from hundredths with at most two decimals, and restoring the
    // text keeps the three decimals just written.
    Text_Amplitude->Set_Text(remembered_text_);
    amplitude_deg_ = *v;
    Take_Amplitude_Text();
    Command_OK->setFocus();
}

bool Free_Spectr_Window::Amplitude_Focus_Lost() {
    const std::optional<double> v = num::read_locale(Text_Amplitude->Text());
    const float single = v ? static_cast<float>(*v) : -1.0f;
    // The value is compared as a float against 0.001 and 179.999. On failure the method returns
    // false and keeps the focus in the box.
    if (!v || !std::isfinite(*v) || single < 0.001f || single > 179.999f) {
        Warn("Admissible values of the amplitude are from 0.001 to 179.999", "Warning!", plat::Msg_Icon::Information);
        Text_Amplitude->setFocus();
        return false;
    }
    editing_ = false;
    std::string text = num::Format(*v, "##0.000");
    if (text.empty() || text[0] != ' ') text = " " + text;
    Text_Amplitude->Set_Text(text);
    remembered_text_ = text;
    amplitude_deg_ = *v;
    Take_Amplitude_Text();
    Scroll_Amplitude->Set_Value(num::nint(*v * 100));
    Text_Amplitude->Set_Text(remembered_text_);
    return true;
}

void Free_Spectr_Window::Change_Click() {
    Stop();
    abort_ = true;
    // Stores the displayed angle in the shared state, then hands the focus to the amplitude box
    // for a new value.
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    Text_Amplitude->setFocus();
}

// ------------------------------------------------------------------ OK

void Free_Spectr_Window::OK_Click() {
    const std::optional<double> v = num::read_locale(Text_Amplitude->Text());
    // Unreadable or non-finite input becomes −1, so it fails the range test together with values
    // outside 0.001 .. 180.
    const float single = v && std::isfinite(*v) ? static_cast<float>(*v) : -1.0f;
    if (single < 0.001f || single > 180.0f) {
        Warn("Admissible values of the amplitude are from 0.001 to 180", "Warning!", plat::Msg_Icon::Information);
        Text_Amplitude->setFocus();
        return;
    }
    plat::Set_Busy(true);
    amplitude_deg_ = *v;
    Pic_Ang->Cls();
    Pic_Ang->Scale_Pixels();
    Pic_Ang->Font.Size = 10;
    Pic_Ang->Fore_Color = S.Curve_Color;
    Pic_Ang->Current_X = 200;
    Pic_Ang->Current_Y = 10;
    Pic_Ang->Print_Inline("Computing the period. Wait, please ... ");
    // The whole analysis happens in this single call. The progress texts printed around it appear
    // in Pic_Ang until Erase_Click clears the pictures below.
    a_ = Spectr_Analyse(amplitude_deg_, graph_width_);
    Pic_Ang->Print("Ready");
    Pic_Ang->Current_X = 200;
    Pic_Ang->Print_Inline("Computing Fourier coefficients.  Wait, please ... ");
    Pic_Ang->Print("Ready");
    // The order matters: Set_Periods sizes the graphs from a_, Spectr_Scale derives the pixel
    // scales that Erase_Click and Layout use, and only then are the axes and bars drawn.
    Set_Periods();
    scales_ = Spectr_Scale(a_, ha_, hv_);
    Show_Params();
    Erase_Click();
    Draw_Dial();
    // The computed period, a dot every tenth sample.
    for (int i = 10; i <= a_.M; i += 10) {
        // Sample i is drawn at column i / 10, so sample 10 lands in column 1. The sample arrays
        // are read up to index a_.M inclusive.
        Pic_Ang->PSet(i / 10, a_.Angle[static_cast<size_t>(i)] * scales_.Angle, S.Curve_Color);
        Pic_Vel->PSet(i / 10, a_.Velocity[static_cast<size_t>(i)] * scales_.Velocity, S.Curve_Color);
    }
    plat::Set_Busy(false);
}

void Free_Spectr_Window::Set_Periods() {
    // The graphs are Np periods of Pp columns each; for example, 3 periods of 200 columns make the
    // graphs 600 pixels wide.
    const int w = a_.Np * a_.Pp;
    Place(Pic_Ang, GRAPH_LEFT, ANG_TOP, w, 2 * HALF + 3);
    Place(Pic_Vel, GRAPH_LEFT, VEL_TOP, w, 2 * HALF + 3);
    Pic_Ang->Scale(0, ha_, w, -(ha_ + 1));
    Pic_Vel->Scale(0, hv_ + 1, w, -(hv_ + 2));
}

void Free_Spectr_Window::Show_Params() {
    // These labels always show the last analysis a_, not the amplitude currently typed.
    Label_Frequency->Set_Text(" " + num::Format(a_.Period, "0.0###"));
    Label_MaxVel->Set_Text(" " + num::Format(a_.Max_Speed, "0.0###"));
    const auto lines = Spectr_Info_Lines(a_);
    for (int k = 0; k < 3; ++k) Label_Info[k]->Set_Text(lines[static_cast<size_t>(k)]);
}

// ------------------------------------------------------------- Commands

void Free_Spectr_Window::Stop() {
    // Stop leaves the Go caption unchanged; Pause and Go_Click set it themselves.
    glide_.End();
    running_ = false;
    timer_.Set_Enabled(false);
}

void Free_Spectr_Window::Pause() {
    abort_ = true;
    all_guard_.Request_Stop();
    Stop();
    // Pause can arrive through the Extra_Window callback before Build has run, when Command_Go is
    // still null.
    if (Command_Go) Command_Go->Set_Caption("&Go");
}

void Free_Spectr_Window::Leave(const std::function<void()>& target, bool hide) {
    Pause();
    // The displayed angle is stored in the shared state before leaving. The Options target is
    // opened with hide false, so this window stays visible behind it.
    S.Last_Shown_Angle = static_cast<Single>(S.Angle);
    period_column_ = periods_traced_ = 0;
    if (hide) Hide();
    views::Go_To(target);
}

void Free_Spectr_Window::Captions() {
    // d_, s_ and u_ are zero-based indexes into the odd harmonics, so index 2 stands for the 5th
    // harmonic.
    Command_Draw->Set_Caption(Spectr_Draw_Caption(d_));
    Command_Add->Set_Caption(Spectr_Add_Caption(s_));
    Label_UpTo->Set_Text(Spectr_Up_To_Caption(u_));
}

void Free_Spectr_Window::Draw_Click() {
    plat::Set_Busy(true);
    Draw_Harmonic(d_);
    if (d_ < SPECTR_HARMONICS - 1) {
        // After harmonic d_ is drawn, s_ takes its index so that the next Add sums up to it, and
        // d_ moves on. At the last index neither changes, and a further click redraws the same
        // harmonic.
        s_ = d_;
        ++d_;
    }
    Captions();
    plat::Set_Busy(false);
}

void Free_Spectr_Window::Add_Click() {
    plat::Set_Busy(true);
    Draw_Sum(s_);
    // After the sum through s_ is drawn, both counters point at the next harmonic. For example, s_
    // = 2 sums the 1st, 3rd and 5th harmonics and then leaves s_ = d_ = 3.
    if (s_ < SPECTR_HARMONICS - 1) {
        ++s_;
        d_ = s_;
    }
    Captions();
    plat::Set_Busy(false);
}

void Free_Spectr_Window::Skip_Click() {
    abort_ = true;
    // Both counters advance together, but never past SPECTR_HARMONICS − 1. Setting abort_ also
    // ends an All_Click loop in progress.
    if (d_ <= SPECTR_HARMONICS - 2) {
        ++d_;
        s_ = d_;
    }
    Captions();
}

void Free_Spectr_Window::All_Click() {
    auto run = all_guard_.Start();
    if (!run) {
        // A second click while it draws stops it.
        abort_ = true;
        all_guard_.Request_Stop();
        return;
    }
    // Draw_Click and Add_Click do not touch abort_, so only Do_Events can let another handler set
    // it, which is why the check follows Do_Events.
    abort_ = false;
    d_ = s_ = 0;
    Captions();
    bool ended = true;
    // Up to the harmonic that "up to" names, each followed by its sum.
    for (int i = 0; i <= u_; ++i) {
        plat::Do_Events();
        if (abort_ || all_guard_.Stop_Requested() || !isVisible()) {
            ended = false;
            break;
        }
        Draw_Click();
        Add_Click();
    }
    // The animation starts only when every harmonic up to u_ has been drawn, and not if the user
    // has already started it.
    if (ended && !running_) Go_Click();
    plat::Set_Busy(false);
}

void Free_Spectr_Window::Add_All_Click() {
    plat::Set_Busy(true);
    Draw_Sum(u_);
    plat::Set_Busy(false);
}

void Free_Spectr_Window::Up_To_Up() {
    // u_ stays between 1 and SPECTR_HARMONICS − 1; it cannot be lowered below 1.
    if (u_ < SPECTR_HARMONICS - 1) ++u_;
    Label_UpTo->Set_Text(Spectr_Up_To_Caption(u_));
}

void Free_Spectr_Window::Up_To_Down() {
    if (u_ > 1) --u_;
    Label_UpTo->Set_Text(Spectr_Up_To_Caption(u_));
}

void Free_Spectr_Window::Go_Click() {
    // Go toggles between running and paused. Setting abort_ also stops an All_Click loop if Go is
    // pressed while that loop is drawing.
    glide_.End();
    if (running_) {
        Stop();
        Command_Go->Set_Caption("&Go");
        return;
    }
    abort_ = true;
    // The axis lines are redrawn only when the trace starts again from column 0.
    if (trace_column_ == 0) {
        const int w = a_.Np * a_.Pp;
        Pic_Ang->Line(0, 0, w, 0, S.Axis_Color);
        Pic_Vel->Line(0, 0, w, 0, S.Axis_Color);
    }
    Command_Go->Set_Caption("&Pause");
    running_ = true;
    timer_.Set_Interval(2 * S.Speed + 1);
    timer_.Set_Enabled(true);
}

void Free_Spectr_Window::Erase_Click() {
    Stop();
    abort_ = true;
    plat::Set_Busy(true);
    // Restart_Drawing resets the swing state before Layout clears and redraws the axes and bars.
    Restart_Drawing();
    Layout();
    Command_Go->Set_Caption("&Go");
    d_ = s_ = 0;
    Captions();
    plat::Set_Busy(false);
}

// ------------------------------------------------------------- Drawing

Color Free_Spectr_Window::Harmonic_Color(int i) const {
    static const Color dark[] = {rgb(160, 180, 0),   rgb(255, 128, 128), rgb(128, 180, 255), rgb(128, 160, 128),
                                 rgb(200, 160, 0),   rgb(0, 160, 255),   rgb(128, 160, 128), rgb(128, 160, 128),
                                 rgb(128, 160, 128), rgb(128, 160, 128), rgb(128, 160, 128)};
    static const Color light[] = {rgb(255, 0, 0),   rgb(0, 0, 255),   rgb(255, 0, 255), rgb(128, 128, 0),
                                  rgb(0, 128, 0),   rgb(0, 128, 128), rgb(128, 0, 0),   plat::SYSTEM_DESKTOP_COLOR,
                                  rgb(0, 0, 128),   rgb(0, 255, 255), rgb(255, 0, 255)};
    // The index is clamped into the table. The dark-background table holds lighter tones, so each
    // harmonic stays visible against the graph background.
    const int k = std::clamp(i, 0, SPECTR_HARMONICS - 1);
    return S.Dark_Back == TRUE_FLAG ? dark[k] : light[k];
}

void Free_Spectr_Window::Set_Colors() {
    for (plat::Picture* p : {Pic_Ang, Pic_Vel, Pic_HrmA, Pic_HrmV, Pic_Dial, Pic_DialV})
        p->Set_Back_Color(S.Graph_Back_Color);
    Pic_Dial->Fore_Color = Pic_DialV->Fore_Color = S.Curve_Color;
    for (const char* name : {"Label_Aharm", "Label_Vharm"})
        if (auto* l = findChild<QWidget*>(name)) plat::Set_Fore_Color(l, S.Curve_Color);
    Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
}

void Free_Spectr_Window::Layout() {
    const int w = a_.Np * a_.Pp, W = CHART_PX_W;
    Pic_HrmA->Scale(0, ha_, W, -(ha_ + 1));
    Pic_HrmV->Scale(0, hv_, W, -(hv_ + 1));
    Pic_Dial->Scale(0, 0, W, 1);
    Pic_DialV->Scale(0, 0, W, 1);
    for (plat::Picture* p : {Pic_HrmA, Pic_HrmV, Pic_Dial, Pic_DialV, Pic_Ang, Pic_Vel}) p->Cls();
    Pic_HrmA->Line(0, 0, W, 0, S.Axis_Color);
    Pic_HrmV->Line(0, 0, W, 0, S.Axis_Color);
    for (int i = 0; i < SPECTR_HARMONICS; ++i) {
        // Each bar is drawn from the absolute value of its coefficient. The angle bars use A and
        // the velocity bars use B.
        const int x = (2 * i + 1) * bar_ + 1;
        Pic_HrmA->Line(x, 0, x, std::fabs(a_.A[i]) * scales_.Angle, S.Curve_Color);
        Pic_HrmV->Line(x, 0, x, std::fabs(a_.B[i]) * scales_.Velocity, S.Curve_Color2);
    }
    for (plat::Picture* p : {Pic_Ang, Pic_Vel}) {
        p->Line(0, 0, w, 0, S.Axis_Color);
        // Solid grid lines at multiples of Pp separate the periods of the computed swing.
        for (int k = 1; k < a_.Np; ++k) p->Line(k * a_.Pp, -(HALF + 1), k * a_.Pp, HALF + 1, S.Grid_Color);
    }
    Pic_Ang->Style = Pic_Vel->Style = plat::Draw_Style::Dot;
    Pic_Ang->Line(0, ha_ / 2.0, w, ha_ / 2.0, S.Axis_Color);
    Pic_Ang->Line(0, -ha_ / 2.0, w, -ha_ / 2.0, S.Axis_Color);
    if (a_.Period > 1) {
        // Period is measured in natural periods To, so one To spans Pp / Period columns. For
        // example, Pp = 200 and Period = 1.6 give a line every 125 columns.
        for (int k = 1; k * a_.Pp / a_.Period < w; ++k) {
            const double x = k * a_.Pp / a_.Period;
            Pic_Ang->Line(x, -(ha_ + 1), x, ha_, S.Grid_Color);
            // The velocity graph is switched to solid for its vertical lines only, then set back
            // to dotted for its half-height lines.
            Pic_Vel->Style = plat::Draw_Style::Solid;
            Pic_Vel->Line(x, -(hv_ + 2), x, hv_ + 1, S.Grid_Color);
            Pic_Vel->Style = plat::Draw_Style::Dot;
        }
    }
    Pic_Vel->Line(0, hv_ / 2.0, w, hv_ / 2.0, S.Axis_Color);
    Pic_Vel->Line(0, -hv_ / 2.0, w, -hv_ / 2.0, S.Axis_Color);
    Pic_Ang->Style = Pic_Vel->Style = plat::Draw_Style::Solid;
    // 80 twips are converted to pixels so that each number is centred under its bar. The labels 1
    // .. 9 name the first five odd harmonics.
    const double shift = 80.0 / T;
    for (plat::Picture* p : {Pic_Dial, Pic_DialV}) {
        p->Font.Size = 8;
        for (int i = 0; i < 5; ++i) {
            p->Current_X = (2 * i + 1) * bar_ - shift;
            p->Current_Y = 0;
            p->Print_Inline(std::to_string(2 * i + 1));
        }
    }
}

void Free_Spectr_Window::Draw_Harmonic(int i) {
    const Color col = Harmonic_Color(i);
    const double ya = a_.A[i] * scales_.Angle, yv = a_.B[i] * scales_.Velocity;
    if (i <= 9) {
        // Drawing at offsets 2 and 1 thickens the bar in the harmonic's colour beside the plain
        // bar that Layout drew at offset 1.
        for (int dx : {2, 1}) {
            const int x = (2 * i + 1) * bar_ + dx;
            Pic_HrmA->Line(x, 0, x, std::fabs(ya), col);
            Pic_HrmV->Line(x, 0, x, std::fabs(yv), col);
            Pic_HrmA->PSet(x, 0, col);
            Pic_HrmV->PSet(x, 0, col);
        }
    }
    // The angle harmonic starts at its full height (cosine at 0) and the velocity harmonic at 0
    // (sine at 0). Column j of every period reads table entry 10 * j, so each period repeats the
    // same values.
    double xa = 0, pa = ya, pv = 0;
    for (int k = 0; k < a_.Np; ++k)
        for (int j = 1; j <= a_.Pp; ++j) {
            const double x = k * a_.Pp + j;
            const double na = ya * a_.Cos[i][static_cast<size_t>(10 * j)];
            const double nv = yv * a_.Sin[i][static_cast<size_t>(10 * j)];
            Pic_Ang->Line(xa, pa, x, na, col);
            Pic_Vel->Line(xa, pv, x, nv, col);
            xa = x;
            pa = na;
            pv = nv;
        }
}

void Free_Spectr_Window::Draw_Sum(int s) {
    double xa = 0;
    // The sums use the same column-to-sample mapping as Draw_Harmonic. The angle sum is drawn in
    // Curve_Color2 and the velocity sum in Curve_Color, the reverse of the live trace.
    double pa = Spectr_Sum_Angle_Px(a_, s, 0, scales_.Angle), pv = 0;
    for (int k = 0; k < a_.Np; ++k)
        for (int j = 1; j <= a_.Pp; ++j) {
            const double x = k * a_.Pp + j;
            const double na = Spectr_Sum_Angle_Px(a_, s, j, scales_.Angle);
            const double nv = Spectr_Sum_Velocity_Px(a_, s, j, scales_.Velocity);
            Pic_Ang->Line(xa, pa, x, na, S.Curve_Color2);
            Pic_Vel->Line(xa, pv, x, nv, S.Curve_Color);
            xa = x;
            pa = na;
            pv = nv;
        }
}

void Free_Spectr_Window::Draw_Dial() {
    picture_->Draw_Dial();
    if (amplitude_deg_ > 0) {
        // The amplitude's mark on the positive side.
        const views::Dial_Geometry& g = picture_->Geometry();
        const double a = amplitude_deg_ * S.Pi / 180;
        // The mark is 3 wide when Thin_Lines is set and 2 otherwise. The width is reset to 1
        // afterwards so that later drawing in Pic_Osc is unaffected.
        Pic_Osc->Draw_Width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 2;
        Pic_Osc->Line(g.R * std::sin(a), -g.R * std::cos(a), g.R2 * std::sin(a), -g.R2 * std::cos(a),
                      S.Init_Mark_Color);
        Pic_Osc->Draw_Width = 1;
    }
    Draw_Pendulum();
}

void Free_Spectr_Window::Restart_Drawing() {
    S.Last_Shown_Angle = static_cast<Single>(angle_);
    const double from = angle_;
    // The swing restarts from rest at the analysed amplitude, so the trace begins at the first
    // sample of the computed period.
    angle_ = a_.Amplitude;
    velocity_ = 0;
    trace_column_ = period_column_ = periods_traced_ = 0;
    // The pendulum glides from where it was shown to the amplitude, as
    // Syst's does: 0.01 rad a frame, the distance times that beyond 3 rad.
    glide_.Start(
        *picture_, [this] { Draw_Pendulum(); }, [this] { return isVisible(); }, {from, angle_, 0.01, true},
        2 * S.Speed + 1);
    // Seeds the previous trace point, so that the first traced segment starts from the amplitude.
    prev_angle_px_ = num::nint(angle_ * scales_.Angle);
    prev_velocity_px_ = 0;
}

// ------------------------------------------------------------- Animation

void Free_Spectr_Window::Tick() {
    // Each tick takes 2 × 6 × 8 = 96 RK4 steps of x'' = −sin x, redraws the pendulum 12 times and
    // adds one trace column. The phase is reset on each step because the force does not depend on
    // time.
    glide_.End();
    const model::RK4_Coeffs c = model::Make_Coeffs(2 * S.Pi * Spectr_Anim_Dt(a_));
    for (int pass = 0; pass < 2; ++pass)
        for (int block = 0; block < 6; ++block) {
            for (int i = 0; i < 8; ++i) {
                double phase = 0;
                model::RK4_Step(
                    angle_, velocity_, phase, c, [](double x, double) { return -std::sin(x); }, [](double) {});
            }
            Draw_Pendulum();
        }
    Draw_Trace();
    // Pp trace columns make one period. After Np periods the graph is full, and Plot_Full decides
    // what happens next.
    if (++period_column_ >= a_.Pp) {
        period_column_ = 0;
        if (++periods_traced_ >= a_.Np) {
            Plot_Full();
            periods_traced_ = 0;
        }
    }
}

void Free_Spectr_Window::Draw_Trace() {
    const int pa = prev_angle_px_, pv = prev_velocity_px_;
    prev_angle_px_ = num::nint(angle_ * scales_.Angle);
    prev_velocity_px_ = num::nint(velocity_ * scales_.Velocity);
    ++trace_column_;
    const int c = trace_column_;
    // The previous column is marked on the axis, and the new segment joins the previous pixel
    // values to the current ones. The width is 4 when Thin_Lines is set and 3 otherwise, and it is
    // reset to 1 afterwards.
    Pic_Ang->PSet(c - 1, 0, S.Axis_Dot_Color);
    Pic_Vel->PSet(c - 1, 0, S.Axis_Dot_Color);
    Pic_Ang->Draw_Width = Pic_Vel->Draw_Width = (S.Thin_Lines == TRUE_FLAG ? 1 : 0) + 3;
    Pic_Ang->Line(c - 1, pa, c, prev_angle_px_, S.Curve_Color);
    Pic_Vel->Line(c - 1, pv, c, prev_velocity_px_, S.Curve_Color2);
    Pic_Ang->Draw_Width = Pic_Vel->Draw_Width = 1;
}

void Free_Spectr_Window::Plot_Full() {
    // Mode 1 erases everything and returns the pendulum to the amplitude. Mode 2 calls Go_Click
    // while running, which pauses. Any other mode pauses and restarts at once, so the trace begins
    // again at column 0 over the old one, with fresh axis lines.
    trace_column_ = 0;
    switch (S.Full_Mode) {
        case 1: Erase_Click(); break;
        case 2: Go_Click(); break;
        default:
            Go_Click();
            Go_Click();
            break;
    }
}

}  // namespace pendulum
