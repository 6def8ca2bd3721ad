/*
 * A dialog that edits the display flags, what happens when the plots fill up, and the custom plot
 * scales held in Shared_State. The constructor copies seven flags into pending_. Choice_Ref sends
 * check-box edits either to those copies, under the Pending_Copies rule, or straight to S. Load
 * builds the controls and stores the 155 degree and 2.0 defaults. Activate reloads the controls
 * from S each time the dialog is shown and saves four flags for Cancel. The text boxes and slides
 * mirror each other through the edited_ strings, and the committed_ strings hold what OK last
 * stored. OK checks the custom maxima and stores choices, extras and scales, then tells the model
 * when the motion's wrap frame changed.
 */
#include "options_dialog.hpp"

#include <QMenuBar>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "numbers.hpp"
#include "program.hpp"
#include "settings_dialog.hpp"

namespace views {

// The frame is 960 units tall, and the two buttons are stacked at 260 and 580 inside it. They come
// back as first and second.
std::pair<plat::Option_Button*, plat::Option_Button*> Options_Dialog::Build_Two_Choices(QWidget* client, int top,
                                                                                        const char* caption,
                                                                                        const char* first,
                                                                                        const char* second) {
    auto* frame = new plat::Frame(client, caption, 60, top, 4020, 960);
    auto* a = new plat::Option_Button(frame, first, 120, 260, 3800, 300);
    auto* b = new plat::Option_Button(frame, second, 120, 580, 3800, 300);
    return {a, b};
}

// Five rules are turned on. Every other rule keeps the default from Options_Rules.
Options_Rules Parametric_Options_Rules() {
    Options_Rules r;
    r.Auto_Velocity_Slide_Max = true;
    r.Strict_Velocity_Range = true;
    r.Extended_Angle_Box = true;
    r.Pending_Copies = true;
    r.Wide_Custom_Angle = true;
    return r;
}

Stored_Options Stored_Options::Of(const Shared_State& S) {
    return {S, S, S.Custom_Max_Angle, S.Custom_Max_Velocity, S};
}

// When the later state has automatic scaling on, different custom maxima do not count as a
// difference.
bool Stored_Options::Same_As(const Stored_Options& later) const {
    if (!(Flags == later.Flags && Frame == later.Frame && Params == later.Params)) return false;
    return later.Flags.Auto_Scale_On == TRUE_FLAG ||
           (Custom_Max_Angle == later.Custom_Max_Angle && Custom_Max_Velocity == later.Custom_Max_Velocity);
}

std::unique_ptr<Options_Dialog> Program::Make_Options(model::Model_Module& model) const {
    return std::make_unique<Options_Dialog>(model, Options());
}
namespace {
constexpr Color LIGHT_YELLOW = 0x0080FFFF, WHITE = 0xFFFFFF, SILVER = 0xC0C0C0;
const char* const ANGLE_RANGE = "Admissible values of maximal angle \nlie in the interval (0.5 - 180) degrees.";
// A custom maximum of a full turn, the widest range the extended graphs show.
constexpr double WIDE_CUSTOM_ANGLE = 360;
const char* const WIDE_ANGLE_RANGE = "Admissible values of maximal angle \nlie in the interval (0.5 - 360) degrees.";
const char* const VELOCITY_RANGE =
    "Admissible values of maximal angular velocity \nlie in the interval (0.1 - 10) units of natural frequency.";

// Only leading blanks are removed. A text of blanks alone gives an empty string.
std::string trim_left(const std::string& s) {
    const size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}
// Exactly one leading blank is added when none is there, so an empty text becomes " ". The boxes
// show this blank except while they are being edited.
std::string with_blank(const std::string& s) { return !s.empty() && s[0] == ' ' ? s : " " + s; }
// A box's number; a text without one (empty, a lone separator) gives none.
std::optional<double> value_of(const std::string& text) {
    // Infinite or NaN readings count as no number, just like unreadable text.
    const std::optional<double> v = num::read_locale(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}
}  // namespace

using analysis::ANGLE_SLIDE_MAX;
using analysis::VEL_SLIDE_MAX;
using analysis::VEL_SLIDE_MIN;

Options_Dialog::Options_Dialog(model::Model_Module& model, const Options_Rules& rules)
    : M(model), S(model.S), rules_(rules) {
    // Every flag a check box or OK can change gets a pending copy, Extended_Angle included.
    for (Flag Shared_State::*f : {&Shared_State::Auto_Scale_On, &Shared_State::Poincare_On, &Shared_State::Dark_Back,
                                  &Shared_State::Thin_Lines, &Shared_State::Separatrix_On, &Shared_State::History_On,
                                  &Shared_State::Extended_Angle})
        pending_.push_back({f, S.*f});
}

Flag& Options_Dialog::Choice_Ref(Flag Shared_State::*setting) {
    // A setting that has no pending copy, or any setting when Pending_Copies is off, is read and
    // written in S directly.
    if (rules_.Pending_Copies)
        for (Pending_Flag& p : pending_)
            if (p.Setting == setting) return p.Value;
    return S.*setting;
}

Flag Options_Dialog::Choice(Flag Shared_State::*setting) const {
    // The const_cast is only there to reuse the lookup; Choice_Ref itself writes nothing.
    return const_cast<Options_Dialog*>(this)->Choice_Ref(setting);
}

void Options_Dialog::Build() {
    // The extended-angle box stands under the scales, which grow to hold it;
    // a program's own options stand between the scales and "Confirm".
    const int extra = rules_.Extended_Angle_Box ? 360 : 0;
    const int own = Extras_Height();
    // Without the phase pictures' boxes their panel is left out and what
    // stands under it moves up into its place.
    const int up = rules_.Phase_Boxes ? 0 : 1140;
    Set_Caption("OPTIONS");
    // Example: extra 360, own 0 and up 0 give a height of 7125. Without the phase boxes, up is
    // 1140 and the height is 5985.
    Set_Geometry_Twips(7650, 1170, 4200, 6765 + extra + own - up);
    Set_Back_Color(SILVER);
    Set_Dialog(false);
    // The small dialog font its captions were laid out for.
    setFont(plat::Make_Font("Arial", 8));
    QWidget* c = Client();

    auto* mode = new plat::Frame(c, "Plotting Mode", 60, 60, 4020, 2280);
    new plat::Label(mode, "Background:", 120, 300, 1300, 260);
    Check_Dark = new plat::Check_Box(mode, "Dark / White", 1500, 280, 2400, 300);
    new plat::Label(mode, "Plot Lines:", 120, 640, 1300, 260);
    Check_Thin = new plat::Check_Box(mode, "Thin / Thick", 1500, 620, 2400, 300);
    new plat::Label(mode, "After all space for the plots is used:", 120, 1000, 3800, 260);
    Option_Go = new plat::Option_Button(mode, "Go on drawing new plots over the old ones", 200, 1280, 3780, 300);
    Option_Erase = new plat::Option_Button(mode, "Erase old plots and go on", 200, 1580, 3780, 300);
    Option_Pause = new plat::Option_Button(mode, "Pause and wait for a command", 200, 1880, 3780, 300);

    auto* panel = new plat::Panel(c, 60, 2400, 4020, 1080, plat::Panel::Border::Raised);
    Check_Separatrix = new plat::Check_Box(panel, "Separatrix in the phase plane", 120, 60, 3800, 300);
    Check_Poincare = new plat::Check_Box(panel, "Poincar\xC3\xA9 Sections of the Phase Trajectory", 120, 390, 3800, 300);
    Check_History = new plat::Check_Box(panel, "History of Poincar\xC3\xA9 Sections", 120, 720, 3800, 300);
    // The panel's check boxes are still built, only hidden, so the code that sets and reads them
    // works the same.
    if (!rules_.Phase_Boxes) panel->hide();

    auto* scales = new plat::Frame(c, "Scales of the Plots", 60, 3540 - up, 4020, 2120 + extra);
    Option_Auto = new plat::Option_Button(scales, "Automatic", 120, 260, 1600, 300);
    Option_Custom = new plat::Option_Button(scales, "Custom (user defined)", 1800, 260, 2160, 300);
    Label2 = new plat::Label(scales, " Max. Deflection Angle:", 120, 680, 2300, 260);
    Max_Angle = new plat::Text_Box(scales, "", 2500, 620, 1400, 380);
    Max_Angle_Scroll = new plat::Scroll_Bar(scales, Qt::Horizontal, 120, 1040, 3780, 240);
    Label3 = new plat::Label(scales, " Max. Angular Velocity:", 120, 1400, 2300, 260);
    Max_Velocity = new plat::Text_Box(scales, "", 2500, 1340, 1400, 380);
    Max_Vel_Scroll = new plat::Scroll_Bar(scales, Qt::Horizontal, 120, 1760, 3780, 240);
    for (plat::Text_Box* b : {Max_Angle, Max_Velocity}) {
        b->setFont(plat::Make_Font("Arial", 10, true));
        // The boxes start light yellow, the colour they show while not being edited.
        Box_Color(b, false);
    }

    // Check_Extended exists only when the box is wanted. Activate tests it for null before using
    // it.
    if (extra) {
        Check_Extended = new plat::Check_Box(scales, "Extended Angle", 120, 2080, 3800, 300);
        Check_Extended->On_Click = [this](bool on) { Extended_Click(on); };
    }

    auto* confirm = new plat::Frame(c, "Confirm", 60, 5700 + extra + own - up, 4020, 720);
    Command_OK = new plat::Command_Button(confirm, "OK", 120, 240, 1180, 380);
    Command_Help = new plat::Command_Button(confirm, "Help", 1420, 240, 1180, 380);
    Command_Cancel = new plat::Command_Button(confirm, "Cancel", 2720, 240, 1180, 380);

    Check_Dark->On_Click = [this](bool on) { Choice_Ref(&Shared_State::Dark_Back) = to_flag(on); };
    Check_Thin->On_Click = [this](bool on) { Choice_Ref(&Shared_State::Thin_Lines) = to_flag(on); };
    Check_Separatrix->On_Click = [this](bool on) { Choice_Ref(&Shared_State::Separatrix_On) = to_flag(on); };
    Check_Poincare->On_Click = [this](bool on) { Choice_Ref(&Shared_State::Poincare_On) = to_flag(on); };
    Check_History->On_Click = [this](bool on) { Choice_Ref(&Shared_State::History_On) = to_flag(on); };
    // Full_Mode is written to S at once, with no pending copy, and Cancel does not restore it.
    Option_Go->On_Click = [this] { S.Full_Mode = 0; };
    Option_Erase->On_Click = [this] { S.Full_Mode = 1; };
    Option_Pause->On_Click = [this] { S.Full_Mode = 2; };
    Option_Auto->On_Click = [this] {
        Choice_Ref(&Shared_State::Auto_Scale_On) = TRUE_FLAG;
        Options_Disable_Custom();
    };
    Option_Custom->On_Click = [this] {
        Choice_Ref(&Shared_State::Auto_Scale_On) = FALSE_FLAG;
        Options_Enable_Custom();
    };

    // The angle slide counts tenths of a degree and the velocity slide thousandths of a unit,
    // matching the divisors in the two Scroll_Changed routines.
    Max_Angle_Scroll->Set_Range(rules_.Angle_Slide_Min, ANGLE_SLIDE_MAX);
    Max_Angle_Scroll->Set_Small_Change(10);
    Max_Angle_Scroll->Set_Large_Change(100);
    Max_Vel_Scroll->Set_Range(VEL_SLIDE_MIN, VEL_SLIDE_MAX);
    Max_Vel_Scroll->Set_Small_Change(10);
    Max_Vel_Scroll->Set_Large_Change(100);
    // Both events update the box, so it follows the slide while it is dragged as well as after.
    Max_Angle_Scroll->On_Change = [this] { Angle_Scroll_Changed(); };
    Max_Angle_Scroll->On_Scroll = [this] { Angle_Scroll_Changed(); };
    Max_Vel_Scroll->On_Change = [this] { Velocity_Scroll_Changed(); };
    Max_Vel_Scroll->On_Scroll = [this] { Velocity_Scroll_Changed(); };
    // On focus the box turns white and loses its leading blank. The trimmed text becomes
    // edited_angle_, so OK only sees a change once something is typed.
    Max_Angle->On_Got_Focus = [this] {
        Box_Color(Max_Angle, true);
        edited_angle_ = trim_left(Max_Angle->Text());
        Max_Angle->Set_Text(edited_angle_);
    };
    Max_Velocity->On_Got_Focus = [this] {
        Box_Color(Max_Velocity, true);
        edited_velocity_ = trim_left(Max_Velocity->Text());
        Max_Velocity->Set_Text(edited_velocity_);
    };
    Max_Angle->On_Key_Press = [this](int key) { return Key_Filter(Max_Angle, key); };
    Max_Velocity->On_Key_Press = [this](int key) { return Key_Filter(Max_Velocity, key); };
    // warning_ is set while a warning message is up, so focus moving to the message does not run
    // the check a second time.
    Max_Angle->On_Lost_Focus = [this] {
        if (!warning_) Max_Angle_Lost_Focus();
    };
    Max_Velocity->On_Lost_Focus = [this] {
        if (!warning_) Max_Velocity_Lost_Focus();
    };
    // While a slide has focus, its box is shown white. When the slide loses focus, the box gets
    // its leading blank back and that text becomes the edited value.
    auto slide_focus = [this](plat::Scroll_Bar* s, plat::Text_Box* b, std::string& edited) {
        s->On_Got_Focus = [this, b] { Box_Color(b, true); };
        s->On_Lost_Focus = [this, b, &edited] {
            Box_Color(b, false);
            b->Set_Text(with_blank(b->Text()));
            edited = b->Text();
        };
    };
    slide_focus(Max_Angle_Scroll, Max_Angle, edited_angle_);
    slide_focus(Max_Vel_Scroll, Max_Velocity, edited_velocity_);

    Command_OK->On_Click = [this] { OK_Click(); };
    Command_Cancel->On_Click = [this] { Cancel_Click(); };
    plat::Set_Skips_Checks(Command_Cancel);
    // Esc clicks Cancel.
    plat::Click_On_Esc(Command_Cancel);
    Command_Help->On_Click = [this] { Options_Show_Help(); };
    QMenuBar* bar = Menu_Bar();
    plat::Add_Bar_Command(bar, "&Instructions", [this] { Options_Show_Help(); });
    plat::Add_Bar_Command(bar, "&Return", [this] { OK_Click(); });
    // Without Quit_Menu_Ends, the Quit command gets no action.
    plat::Add_Bar_Command(bar, "&Quit",
                          rules_.Quit_Menu_Ends ? std::function<void()>([this] { M.Quit_Program(); }) : nullptr);
    // F1: the dialog's own help, as its Help button gives it.
    Set_Help([this] { Options_Show_Help(); });
    // The program's own controls start where the confirm frame would stand without them; the
    // confirm frame itself is moved down by own.
    Build_Extras(c, 5700 + extra - up);
}

void Options_Dialog::Box_Color(plat::Text_Box* box, bool white) {
    plat::Set_Back_Color(box, white ? WHITE : LIGHT_YELLOW);
}

void Options_Dialog::Set_Custom_Enabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Label3, Max_Angle, Max_Velocity, Max_Angle_Scroll,
                                                       Max_Vel_Scroll})
        w->setEnabled(on);
}

void Options_Dialog::Angle_Scroll_Changed() {
    // Example: a slide value of 1550 gives " 155.0".
    edited_angle_ = " " + num::Format(Max_Angle_Scroll->Value() / 10.0, "##0.0");
    Max_Angle->Set_Text(edited_angle_);
}

void Options_Dialog::Velocity_Scroll_Changed() {
    // Example: a slide value of 2000 gives " 2.0".
    edited_velocity_ = " " + num::Format(Max_Vel_Scroll->Value() / 1000.0, "##0.0#");
    Max_Velocity->Set_Text(edited_velocity_);
}

void Options_Dialog::Load() {
    // The defaults are 155 degrees, stored in radians, and 2.0. The slides are set to 1550 and
    // 2000, and the custom controls start disabled.
    Build();
    committed_angle_ = num::Format(155, "##0.0#");
    committed_velocity_ = num::Format(2, "0.0");
    S.Custom_Max_Angle = static_cast<Single>(S.Pi * 155 / 180);
    S.Custom_Max_Velocity = 2.0f;
    Max_Angle->Set_Text(committed_angle_);
    Max_Velocity->Set_Text(committed_velocity_);
    edited_angle_ = committed_angle_;
    edited_velocity_ = committed_velocity_;
    Max_Angle_Scroll->Set_Value(num::nint(10 * 155.0));
    Max_Vel_Scroll->Set_Value(num::nint(1000 * 2.0));
    Set_Custom_Enabled(false);
}

void Options_Dialog::Activate() {
    S.Form_Code = "Op";
    // Cancel restores these four flags.
    saved_auto_ = S.Auto_Scale_On;
    saved_poincare_ = S.Poincare_On;
    saved_thin_ = S.Thin_Lines;
    saved_separatrix_ = S.Separatrix_On;
    // The pending copies are taken again from S on each showing, so choices from a closing that
    // stored nothing do not carry over.
    for (Pending_Flag& p : pending_) p.Value = S.*(p.Setting);
    // The boxes show the flags as they stand (examples and Cancel change
    // them while the dialog is hidden).
    Check_Dark->Set_Checked(S.Dark_Back == TRUE_FLAG);
    Check_Thin->Set_Checked(S.Thin_Lines == TRUE_FLAG);
    Check_Separatrix->Set_Checked(S.Separatrix_On == TRUE_FLAG);
    Check_History->Set_Checked(S.History_On == TRUE_FLAG);
    Check_Poincare->Set_Checked(S.Poincare_On == TRUE_FLAG);
    // The Extended Angle box is refreshed here only under Pending_Copies.
    if (Check_Extended && rules_.Pending_Copies) Check_Extended->Set_Checked(S.Extended_Angle == TRUE_FLAG);
    // A zero automatic maximum is replaced by 1, so the custom values taken from it below are not
    // zero.
    if (S.Auto_Max_Angle == 0) S.Auto_Max_Angle = 1;
    if (S.Auto_Max_Velocity == 0) S.Auto_Max_Velocity = 1;
    // A Full_Mode outside 0..2 leaves all three options unchecked.
    switch (S.Full_Mode) {
        case 0: Option_Go->Set_Checked(true); break;
        case 1: Option_Erase->Set_Checked(true); break;
        case 2: Option_Pause->Set_Checked(true); break;
        default: break;
    }
    if (S.Auto_Scale_On == TRUE_FLAG) {
        Option_Auto->Set_Checked(true);
        // Under automatic scaling, the custom maxima take the automatic ones. The velocity is
        // multiplied by Drive_Freq, and an angle of pi/2 shows as 90 degrees.
        S.Custom_Max_Angle = std::fabs(S.Auto_Max_Angle);
        S.Custom_Max_Velocity = static_cast<Single>(std::fabs(S.Auto_Max_Velocity) * S.Drive_Freq);
        const double deg = S.Custom_Max_Angle * 180 / S.Pi;
        committed_angle_ = num::Format(deg, analysis::Options_Angle_Pattern(deg));
        committed_velocity_ =
            num::Format(S.Custom_Max_Velocity, analysis::Options_Velocity_Pattern(S.Custom_Max_Velocity));
        Max_Angle->Set_Text(committed_angle_);
        Max_Velocity->Set_Text(committed_velocity_);
        edited_angle_ = committed_angle_;
        edited_velocity_ = committed_velocity_;
        Options_Disable_Custom();
    } else {
        Option_Custom->Set_Checked(true);
        Options_Enable_Custom();
    }
    // An unreadable committed angle puts the slide at the position for 0.
    Max_Angle_Scroll->Set_Value(analysis::Angle_Slide_Position(value_of(committed_angle_).value_or(0)));
    Activate_Velocity_Scroll();
    Activate_Extras();
    plat::Set_Busy(false);
}

void Options_Dialog::Activate_Velocity_Scroll() {
    if (rules_.Auto_Velocity_Slide_Max && S.Auto_Scale_On == TRUE_FLAG) {
        // An automatic maximum above 4 natural units puts the slide at its
        // end, and the box names that end whether the slide moved or stood
        // there already; a smaller one puts the slide at it.
        if (S.Custom_Max_Velocity > 4) {
            Max_Vel_Scroll->Set_Value(analysis::VEL_SLIDE_MAX);
            Velocity_Scroll_Changed();
        } else {
            Max_Vel_Scroll->Set_Value(analysis::Velocity_Slide_Position(S.Custom_Max_Velocity));
        }
        return;
    }
    // The slide stands at the maximum the box shows, at its end for one
    // beyond it.
    Max_Vel_Scroll->Set_Value(analysis::Velocity_Slide_Position(value_of(committed_velocity_).value_or(0)));
}

// With Strict_Ranges the limits themselves are outside the range.
bool Options_Dialog::Angle_In_Range(double x) const {
    if (rules_.Strict_Ranges) return x > analysis::MIN_CUSTOM_ANGLE && x < analysis::MAX_CUSTOM_ANGLE;
    return x >= analysis::MIN_CUSTOM_ANGLE && x <= analysis::MAX_CUSTOM_ANGLE;
}

bool Options_Dialog::Velocity_In_Range(double x) const {
    // The velocity range is strict when either of the two rules is on.
    if (rules_.Strict_Ranges || rules_.Strict_Velocity_Range)
        return x > analysis::MIN_CUSTOM_VELOCITY && x < analysis::MAX_CUSTOM_VELOCITY;
    return x >= analysis::MIN_CUSTOM_VELOCITY && x <= analysis::MAX_CUSTOM_VELOCITY;
}

bool Options_Dialog::Query_Unload(plat::Unload_Reason) {
    // Closing the window works as Cancel, which hides the dialog.
    Cancel_Click();
    return false;
}

int Options_Dialog::Key_Filter(plat::Text_Box* box, int key) {
    // Enter (13) is swallowed and moves the focus to OK, which makes the box lose focus and be
    // checked. Backspace (8) and digits pass. The decimal separator follows Comma_Decimal and
    // passes only while the text has none. Every other key, the minus sign included, returns 0.
    if (key == 13) {
        Command_OK->setFocus();
        return 0;
    }
    if (key == 8 || (key >= '0' && key <= '9')) return key;
    const char sep = S.Comma_Decimal == TRUE_FLAG ? ',' : '.';
    if (key == sep && box->Text().find(sep) == std::string::npos) return key;
    return 0;
}

bool Options_Dialog::Max_Angle_Lost_Focus() {
    Box_Color(Max_Angle, false);
    const std::optional<double> v = value_of(Max_Angle->Text());
    // An unreadable text gets the last edited text back and counts as accepted.
    if (!v) {
        Max_Angle->Set_Text(edited_angle_);
        return true;
    }
    double x = *v;
    // The slide counts tenths, so 90.25 gives nint(902.5).
    int pos = num::nint(10 * x);
    // Under Wide_Custom_Angle, out-of-range values are clamped to the range 0.5..360 without a
    // message, and the result is always true.
    if (rules_.Wide_Custom_Angle) {
        x = std::clamp(x, analysis::MIN_CUSTOM_ANGLE, WIDE_CUSTOM_ANGLE);
        Max_Angle_Scroll->Set_Value(analysis::Angle_Slide_Position(x));
        Max_Angle->Set_Text(with_blank(num::Format(x, "##0.0###")));
        edited_angle_ = Max_Angle->Text();
        return true;
    }
    const bool in_range = Angle_In_Range(x);
    // Out of range, a warning is shown and the value moves to the nearer limit. Under strict
    // ranges a value equal to the maximum counts as above. Returning false keeps OK from closing
    // the dialog.
    if (!in_range) {
        warning_ = true;
        plat::Msg_Box(ANGLE_RANGE, "Warning!", model::Msg_Icon::Exclamation);
        warning_ = false;
        const bool above = x >= analysis::MAX_CUSTOM_ANGLE;
        x = above ? analysis::MAX_CUSTOM_ANGLE : analysis::MIN_CUSTOM_ANGLE;
        pos = above ? ANGLE_SLIDE_MAX : rules_.Angle_Slide_Min;
    }
    Max_Angle_Scroll->Set_Value(pos);
    Max_Angle->Set_Text(with_blank(num::Format(x, "##0.0#######")));
    edited_angle_ = Max_Angle->Text();
    return in_range;
}

bool Options_Dialog::Max_Velocity_Lost_Focus() {
    Box_Color(Max_Velocity, false);
    const std::optional<double> v = value_of(Max_Velocity->Text());
    if (!v) {
        Max_Velocity->Set_Text(edited_velocity_);
        return true;
    }
    // The value is formatted first and then read back, so the slide and the range check use the
    // number as the box shows it.
    Max_Velocity->Set_Text(num::Format(*v, "0.0#######"));
    edited_velocity_ = Max_Velocity->Text();
    const double x = value_of(edited_velocity_).value_or(*v);
    // Only values strictly inside the range move the slide: 2.5 gives 2500.
    if (x > analysis::MIN_CUSTOM_VELOCITY && x < analysis::MAX_CUSTOM_VELOCITY)
        Max_Vel_Scroll->Set_Value(num::nint(1000 * x));
    const bool in_range = Velocity_In_Range(x);
    if (!in_range) {
        warning_ = true;
        plat::Msg_Box(rules_.Velocity_Range_Text ? rules_.Velocity_Range_Text : VELOCITY_RANGE, "Warning!",
                      model::Msg_Icon::Exclamation);
        warning_ = false;
        const bool above = x >= analysis::MAX_CUSTOM_VELOCITY;
        Max_Vel_Scroll->Set_Value(above ? VEL_SLIDE_MAX : VEL_SLIDE_MIN);
        // The box holds the limit even when the slide already stood there.
        Velocity_Scroll_Changed();
    }
    Max_Velocity->Set_Text(with_blank(Max_Velocity->Text()));
    edited_velocity_ = Max_Velocity->Text();
    return in_range;
}

void Options_Dialog::OK_Click() {
    // The wrap frame is taken before anything is stored, so it can be compared with the one
    // afterwards.
    const model::Wrap_Frame frame = M.Frame(model::Frame_Use::Motion);
    std::optional<std::pair<double, double>> custom;  // the custom maxima checked
    // The custom maxima are checked only when the choice, pending or stored, is for custom scales.
    if (Choice(&Shared_State::Auto_Scale_On) != TRUE_FLAG) {
        // A box typed into and not yet left (OK from the menu keeps the
        // focus in it) is checked first, as when it loses the focus; a value
        // brought to a limit with a message keeps the dialog open, showing
        // what OK would store.
        const auto typed_ok = [this](plat::Text_Box* box, const std::string& edited, auto check) {
            // A text equal to the edited one has already been checked when its box lost focus.
            if (box->Text() == edited || check()) return true;
            box->setFocus();
            Box_Color(box, true);
            return false;
        };
        if (!typed_ok(Max_Angle, edited_angle_, [this] { return Max_Angle_Lost_Focus(); }) ||
            !typed_ok(Max_Velocity, edited_velocity_, [this] { return Max_Velocity_Lost_Focus(); }))
            return;
        auto refuse = [this](const char* text, plat::Text_Box* box) {
            warning_ = true;
            plat::Msg_Box(text, rules_.Over_Title ? rules_.Over_Title : "Warning!", model::Msg_Icon::Exclamation);
            warning_ = false;
            box->setFocus();
        };
        // An unreadable text reads as -1, which is below every minimum, so it is refused with the
        // range message.
        const double angle = value_of(edited_angle_).value_or(-1);
        const double velocity = value_of(edited_velocity_).value_or(-1);
        if (rules_.Wide_Custom_Angle) {
            if (angle > WIDE_CUSTOM_ANGLE || angle < analysis::MIN_CUSTOM_ANGLE)
                return refuse(WIDE_ANGLE_RANGE, Max_Angle);
        } else {
            if (angle > analysis::MAX_CUSTOM_ANGLE)
                return refuse(rules_.Angle_Over_Text ? rules_.Angle_Over_Text
                                                     : "Maximal deflection can not exceed 180 degrees",
                              Max_Angle);
            if (angle < analysis::MIN_CUSTOM_ANGLE) return refuse(ANGLE_RANGE, Max_Angle);
        }
        if (velocity > analysis::MAX_CUSTOM_VELOCITY)
            return refuse(rules_.Velocity_Over_Text
                              ? rules_.Velocity_Over_Text
                              : "Maximal velocity should not exceed 10 units\nof the frequency of natural oscillations",
                          Max_Velocity);
        if (velocity < analysis::MIN_CUSTOM_VELOCITY) return refuse(VELOCITY_RANGE, Max_Velocity);
        custom = {angle, velocity};
    }
    // When Commit_Extras refuses, OK stops before any scale or flag is stored.
    if (rules_.Pending_Copies && !Commit_Extras()) return;
    if (custom) {
        committed_angle_ = edited_angle_;
        committed_velocity_ = edited_velocity_;
        // The angle is stored in radians: 155 degrees becomes about 2.705.
        S.Custom_Max_Angle = static_cast<Single>(S.Pi / 180 * custom->first);
        S.Custom_Max_Velocity = static_cast<Single>(custom->second);
    }
    if (rules_.Pending_Copies) {
        for (const Pending_Flag& p : pending_)
            if (p.Setting != &Shared_State::Extended_Angle) S.*(p.Setting) = p.Value;
        const Flag extended = Choice(&Shared_State::Extended_Angle);
        if (extended != S.Extended_Angle) {
            S.Extended_Angle = extended;
            S.Wrap_Limit = extended == TRUE_FLAG ? S.Two_Pi : S.Pi;
            S.Ring_Full = 0;
        }
    }
    const model::Wrap_Frame now = M.Frame(model::Frame_Use::Motion);
    // Frame_Changed is called only when the zero, the limit, the on state or the span of the
    // motion frame differs from before.
    if (now.Zero != frame.Zero || now.Limit != frame.Limit || now.On != frame.On || now.Span() != frame.Span())
        M.Frame_Changed();
    Hide();
}

bool Options_Dialog::Restart_From_Settings(const Settings_Layout& settings) {
    // When the model refuses the settings, they are named with warning_ set. The result is false.
    if (M.Apply_Settings()) return true;
    warning_ = true;
    Name_Refused_Settings(settings, S);
    warning_ = false;
    return false;
}

void Options_Dialog::Extended_Click(bool ticked) {
    // Under Pending_Copies the tick is only recorded and waits for OK. Otherwise the wrap limit
    // changes at once.
    if (rules_.Pending_Copies) {
        Choice_Ref(&Shared_State::Extended_Angle) = to_flag(ticked);
        return;
    }
    S.Wrap_Limit = ticked ? S.Two_Pi : S.Pi;
    S.Ring_Full = 0;
}

void Options_Dialog::Cancel_Click() {
    // Only the four flags saved in Activate are put back. Under Pending_Copies the other choices
    // never reached S.
    S.Auto_Scale_On = saved_auto_;
    S.Poincare_On = saved_poincare_;
    S.Thin_Lines = saved_thin_;
    S.Separatrix_On = saved_separatrix_;
    edited_angle_ = committed_angle_;
    edited_velocity_ = committed_velocity_;
    Max_Angle->Set_Text(committed_angle_);
    Max_Velocity->Set_Text(committed_velocity_);
    Hide();
}

void Options_Dialog::Options_Show_Help() {
    plat::Msg_Box(
        "This control panel allows you to change conditions under which the information is displayed on the "
        "screen, and what information is shown. When all the space for the plots is used up, the program goes on "
        "in the way you choose from three options: drawing new plots over the old ones, erasing the old plots, "
        "or pausing until you give a command. Poincar\xC3\xA9 sections of the phase trajectory can be shown, and "
        "their history can be restored when the plots are erased or the simulation is restarted with the same "
        "parameters and initial conditions. The scales of the plots can be chosen automatically by the program "
        "or defined by you (custom scales).",
        "Options", model::Msg_Icon::None, model::Msg_Buttons::OK);
}

}  // namespace views
