/*
 * Builds and runs a settings dialog from a Settings_Layout: each row is a text box with a slide
 * under it, and the layout's check boxes are set against Shared_State. Per-row state lives in
 * parallel vectors: stash_ holds the pending text OK will store, checked_ the text last checked,
 * and refused_ whether that check refused it. Activate loads everything from the state, and a box
 * losing the focus runs Check, which passes to Check_Value by the row's rule. OK checks every row
 * again, writes the pending texts and flags into the state, and asks the model to apply them,
 * restoring the old values if it refuses. The row factories and the two shared layouts are defined
 * here as well.
 */
#include "settings_dialog.hpp"

#include <QMenuBar>
#include <algorithm>
#include <cmath>

#include "dialogs.hpp"
#include "model_roles.hpp"
#include "numbers.hpp"
#include "program.hpp"
#include "setting_row_kinds.hpp"

namespace views {
namespace {

// Whiten switches a box between LIGHT_YELLOW at rest and WHITE while it has the focus.
constexpr Color LIGHT_YELLOW = 0x0080FFFF, WHITE = 0xFFFFFF, SILVER = 0xC0C0C0;
constexpr const char* SET_REFUSED =
    "These settings cannot be applied: a value lies outside the range the simulation can use.";

// Only leading blanks go, and a text of blanks alone becomes empty.
std::string trim_left(const std::string& s) {
    const size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

std::string trim(const std::string& s) {
    std::string t = trim_left(s);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// A checked value's text in its box: behind a blank, unless its row keeps
// the blank for values of the other sign.
std::string Boxed(const Setting_Row& r, double v, const std::string& text) {
    using B = Setting_Row::Blank;
    // With Not_Negative, v = 0 gets the blank, so " 0.0" is shown. With any other setting but
    // Always, only positive values get the blank and 0 shows as "0.0".
    const bool blank = r.Box_Blank == B::Always || (r.Box_Blank == B::Not_Negative ? v >= 0 : v > 0);
    return blank ? " " + text : text;
}

}  // namespace

Setting_Row Quality_Row(int top, int slide_min, const char* slide_pattern, Setting_Rule rule) {
    // The slide runs from slide_min to 30000 at 100 steps per unit, so 1.0 to 300 for slide_min =
    // 100. Above Slide_End = 300, Slide_At puts it at 30000.
    Setting_Row q{&Shared_State::Q_Text, 0, top, "", nullptr, {slide_min, 30000, 100, slide_pattern},
                  rule, model::MIN_Q, model::MAX_Q,
                  "Values of Q smaller than 0.1 are inadmissible. ",
                  "Values of Q larger than " + num::plain(model::MAX_Q).substr(1) + " are inadmissible. ",
                  "WARNING !"};
    q.Slide_End = 300;
    q.Needs_Friction = true;
    return q;
}

Setting_Row Deflection_Angle_Row(const char* caption, const char* unit, const char* slide_pattern) {
    // The slide holds hundredths of a degree: 12.5 degrees is 1250, and the range is ±180 degrees.
    Setting_Row angle{&Shared_State::Angle0_Text, 1, 300, caption, unit, {-18000, 18000, 100, slide_pattern},
                      Setting_Rule::Degrees_Wrapped, -180, 180, "", "", ""};
    angle.Pending_Pattern = "##0.0#######";
    angle.Signed = true;
    angle.Value = [](const Shared_State& S) { return S.Angle0; };
    return angle;
}

void Admit_Velocity_Up_To(Setting_Row& vel, double max) {
    const std::string max_velocity = num::plain(max).substr(1);
    // The limits are symmetric, so one Above_Text names the range on both sides.
    vel.Min = -max;
    vel.Max = max;
    vel.Above_Text = "Admissible values of the initial angular velocity \nlie in the interval (-" + max_velocity +
                     ", " + max_velocity + ") units of natural frequency.";
}

Setting_Row Initial_Velocity_Row(const char* caption, const char* unit, const char* slide_pattern) {
    // The slide holds 2000 steps per unit: v = 2.5 stands at 5000, and v = 5, the Slide_End,
    // stands at the slide's end 10000.
    Setting_Row vel{&Shared_State::Velocity0_Text, 1, 1200, caption, unit,
                    {-10000, 10000, 2000, slide_pattern}, Setting_Rule::Warn_Beyond, 0, 0, "", "", "Warning!"};
    Admit_Velocity_Up_To(vel, model::MAX_VELOCITY);
    vel.Slide_End = 5;
    vel.Warn_Text = "Recommended values of the initial angular velocity \nlie in the interval (-5, 5) units of "
                    "natural frequency.";
    vel.Pending_Pattern = "0.0#######";
    vel.Signed = true;
    vel.Value = [](const Shared_State& S) { return S.Velocity0; };
    return vel;
}

Settings_Layout Driven_Settings() {
    using model::Msg_Icon;
    Settings_Layout l;
    // The slide's 10 to 32000 at 1000 steps per unit covers 0.01 to 32. Slide_From = 0.1 leaves
    // the slide where it is for an admitted value below 0.1.
    Setting_Row freq{&Shared_State::Freq_Text, 0, 1260, " Driving Frequency", " ( in units of natural freq. )",
                     {10, 32000, 1000, "#0.0####"}, Setting_Rule::Refuse_Outside, model::MIN_FREQ, 32,
                     "Admissible values of the axis frequency lie in the range 0.01 - 32 units of natural frequency.",
                     "Admissible values of the axis frequency lie in the range 0.1 - 32 units of natural frequency.",
                     "Warning !"};
    freq.Slide_From = 0.1;
    freq.Value = [](const Shared_State& S) { return S.Drive_Freq; };
    freq.Help = {"Settings", Msg_Icon::Information,
                 "The frequency of the sinusoidal external torque must be expressed in units of the natural "
                 "frequency and lie somewhere in the interval 0.1 -- 32. "};
    // The slide covers 0 to 100 degrees at 100 steps per degree. Values up to MAX_AMPL_DEG are
    // admitted, and those above 100 put the slide at its end.
    Setting_Row ampl{&Shared_State::Ampl_Text, 0, 300, " Driving Amplitude", " (in degrees of static displ.)",
                     {0, 10000, 100, "##0.0###"}, Setting_Rule::Refuse_Magnitude, 0, model::MAX_AMPL_DEG, "",
                     "Admissible values of the driving amplitude lie in the range 0 - " +
                         num::plain(model::MAX_AMPL_DEG).substr(1) + " degrees.",
                     "Warning !"};
    ampl.Slide_End = 100;
    ampl.Value = [](const Shared_State& S) { return S.Drive_Ampl; };
    ampl.Help = {"Settings", Msg_Icon::Information,
                 "The amplitutude of the driving torque which you are going to input must be expressed in degrees "
                 "of the pendulum's displacement under a static torque of the same value and should not exceed 40 "
                 "degrees."};
    Setting_Row q = Quality_Row(2640, 100, "###0.0##", Setting_Rule::Keep_Typed);
    q.Help = {"Settings", Msg_Icon::None,
              "The strength of viscous friction in an oscillatory system can be characterized either by the damping "
              "constant or by the dimensionless quality factor Q, the ratio of the natural frequency to twice the "
              "damping constant. Q/pi is the number of full oscillations during which the amplitude of natural "
              "oscillations is reduced by a factor of e = 2.72."};
    Setting_Row angle = Deflection_Angle_Row(" Deflection Angle:", " ( in degrees )", "##0.0#####");
    angle.Help = {"Context Help", Msg_Icon::Information,
                  "The initial deflection which you are going to input must be expressed in degrees of angle and  "
                  "lie somewhere within the interval (-360, 360). "};
    Setting_Row vel = Initial_Velocity_Row(" Angular Velocity:", " (natural frequency units) ", "##0.0#######");
    vel.Help = {"Context Help", Msg_Icon::Information,
                "The initial angular velocity which you are going to input must be expressed in units of the "
                "frequency of natural oscillations. "};
    // Moving_Axis_Settings reaches these rows through the Settings_Dialog row indices, so this
    // order and those indices must agree.
    l.Rows = {freq, ampl, q, angle, vel};
    l.General_Help = {
        "Settings", Msg_Icon::None,
        "This control panel allows you to change the properties of the system (the amplitude of the driving "
        "torque, the driving frequency and the quality factor Q) and the initial conditions (the deflection "
        "angle and the angular velocity).\n\nType the values into the boxes, or set them with the slides by the "
        "mouse or the arrow keys. Tab and Shift+Tab move between the controls. OK accepts the new values, Cancel "
        "restores the old ones."};
    // The last field marks this check as the one that enables the friction rows, the Q row here.
    l.Checks = {{&Shared_State::Friction_On, 0, 2220, " Viscous Friction",
                 {"Settings", Msg_Icon::Information,
                  "Click the check-box marked  Viscous Friction  to choose between the idealized case of full "
                  "absence of friction and the case of viscous friction."},
                 true}};
    return l;
}

Settings_Layout Moving_Axis_Settings(const std::string& direction) {
    using model::Msg_Icon;
    Settings_Layout l = Driven_Settings();
    // The driven layout is reused and changed in place through references into its Rows, so the
    // rows keep their order and indices.
    Setting_Row& freq = l.Rows[Settings_Dialog::Freq];
    Setting_Row& ampl = l.Rows[Settings_Dialog::Ampl];
    Setting_Row& angle = l.Rows[Settings_Dialog::Angle];
    Setting_Row& vel = l.Rows[Settings_Dialog::Vel];

    // The axis frequency: 0.1 .. 32, the slide following it all the way.
    const std::string freq_range = "Admissible values of the axis frequency lie in the range 0.1 - 32 units of "
                                   "natural frequency.";
    freq.Caption = " Axis Frequency";
    // 100 to 32000 at 1000 steps per unit covers 0.1 to 32. With Slide_From at minus infinity,
    // every admitted value moves the slide.
    freq.Slide = {100, 32000, 1000, "#0.0####"};
    freq.Min = 0.1;
    freq.Below_Text = freq_range;
    freq.Above_Text = freq_range;
    freq.Slide_From = -std::numeric_limits<double>::infinity();
    freq.Help = {"Settings", Msg_Icon::Information,
                 "The frequency of forced " + direction + " oscillations of the pendulum pivot must be expressed in "
                 "units of the natural frequency and lay somewhere in the interval 0.1 -- 32. "};

    // The amplitude as a ratio b/l in percent. The slide covers 0 .. 40;
    // values up to 80 are admitted with the slide at its end; beyond that
    // the pendulum would be shorter than the axis's swing to either side and
    // nothing changes.
    ampl.Caption = " Axis Amplitude";
    ampl.Unit = " ( b/l value  in percent )";
    // 800 steps per percent: 40 percent is 32000, the slide's end, which matches Slide_End = 40.
    ampl.Slide = {0, 32000, 800, "##0.0###"};
    ampl.Rule = Setting_Rule::Refuse_Magnitude;
    ampl.Min = 0;
    ampl.Max = 80;
    ampl.Slide_End = 40;
    ampl.Below_Text.clear();
    ampl.Above_Text = "Ratio of the axis amplitude to the pendulum length shouldn't exceed 80 percent!";
    ampl.Warning_Title = "Warning !";
    ampl.Refusal_Keeps_Slide = true;
    ampl.Help = {"Settings", Msg_Icon::Information,
                 "The amplitutude of oscillations of the axis which you are going to input must be expressed in "
                 "percent of the pendulum length and should not exceed 40 percent."};

    angle.Slide.Pattern = "##0.0###";
    vel.Slide.Pattern = "##0.0##";
    l.General_Help.Text =
        "This control panel allows you to change properties of the system (the amplitude of forced " + direction +
        " oscillations of the axis, the frequency of these oscillations and the quality factor Q) and the initial "
        "conditions (the deflection angle and the angular velocity).\n\nType the values into the boxes, or set them "
        "with the slides by the mouse or the arrow keys. Tab and Shift+Tab move between the controls. OK accepts "
        "the new values, Cancel restores the old ones.";
    return l;
}

std::unique_ptr<Settings_Dialog> Program::Make_Settings(model::Model_Module& model) const {
    return std::make_unique<Settings_Dialog>(model, Settings());
}

Settings_Dialog::Settings_Dialog(model::Model_Module& model, Settings_Layout layout)
    : M(model), S(model.S), layout_(std::move(layout)) {
    // The per-row vectors are sized once here and indexed by row number everywhere after this.
    const size_t n = rows_.size();
    boxes_.assign(n, nullptr);
    slides_.assign(n, nullptr);
    stash_.assign(n, {});
    checked_.assign(n, {});
    refused_.assign(n, 0);
    // quality_ is the last row needing friction and friction_check_ the last check that enables
    // such rows. The rest of the code treats a negative value as none.
    for (int f = 0; f < Rows(); ++f)
        if (Row(f).Needs_Friction) quality_ = f;
    checks_.assign(layout_.Checks.size(), nullptr);
    flags_.assign(layout_.Checks.size(), 0);
    for (int k = 0; k < Flags(); ++k)
        if (layout_.Checks[static_cast<size_t>(k)].Enables_Friction_Rows) friction_check_ = k;
}

int Settings_Dialog::Friction() const {
    // With a friction check, the dialog's unapplied tick counts; without one, the stored
    // S.Friction_On does.
    return friction_check_ < 0 ? S.Friction_On : flags_[static_cast<size_t>(friction_check_)];
}

bool Settings_Dialog::Row_On(int f) const {
    const Setting_Row& r = Row(f);
    if (r.Needs_Friction && Friction() == 0) return false;
    if (!r.Needs_Flag) return true;
    // A row bound to one of the dialog's own check boxes follows that box's pending state;
    // otherwise it follows the stored setting.
    for (int k = 0; k < Flags(); ++k)
        if (layout_.Checks[static_cast<size_t>(k)].Setting == r.Needs_Flag) return flags_[static_cast<size_t>(k)] != 0;
    return S.*(r.Needs_Flag) != 0;
}

void Settings_Dialog::Show_Flag_Rows(Flag Shared_State::*which) {
    for (int f = 0; f < Rows(); ++f) {
        const Setting_Row& r = Row(f);
        // A null `which` redraws every flag-dependent row; a setting named by a click redraws only
        // the rows bound to it.
        if (!r.Needs_Flag || (which && r.Needs_Flag != which)) continue;
        const size_t k = static_cast<size_t>(f);
        const bool on = Row_On(f);
        boxes_[k]->setEnabled(on);
        slides_[k]->setEnabled(on);
        // Ticked again, the row shows what is stored, not what was typed
        // before the box was unticked.
        stash_[k] = S.*(r.Text);
        boxes_[k]->Set_Text(on ? " " + trim_left(stash_[k]) : r.Off_Text);
        Mark_Checked(k);
    }
}

void Settings_Dialog::Show_Flags() {
    for (int k = 0; k < Flags(); ++k) {
        const size_t i = static_cast<size_t>(k);
        // checks_ are still null before Build, so only flags_ is loaded then. blockSignals keeps
        // Set_Checked from running Flag_Click.
        flags_[i] = S.*(layout_.Checks[i].Setting);
        if (!checks_[i]) continue;
        checks_[i]->blockSignals(true);
        checks_[i]->Set_Checked(flags_[i] != 0);
        checks_[i]->blockSignals(false);
    }
}

// Gives -1 when no row edits that text.
int Settings_Dialog::Row_Of(std::string Shared_State::*text) const {
    for (int f = 0; f < Rows(); ++f)
        if (Row(f).Text == text) return f;
    return -1;
}

void Settings_Dialog::Build() {
    // The frames and buttons are measured in twips. Properties_Height 3000 and Initial_Height 1800
    // give init_top 3120, buttons_top 5040 and a client 6150 high.
    const int init_top = 60 + layout_.Properties_Height + 60;
    const int buttons_top = init_top + layout_.Initial_Height + 120;
    Set_Caption(layout_.Caption);
    Set_Geometry_Twips(0, 0, 4320 + Extras_Width(), buttons_top + 1110);
    Set_Back_Color(SILVER);
    Set_Dialog(false);
    QWidget* c = Client();
    const QFont box_font = plat::Make_Font("Arial", 12, true);
    auto make_box = [&](QWidget* parent, int f, int top, const char* l1, const char* l2) {
        const Setting_Slide& slide = Row(f).Slide;
        new plat::Label(parent, l1, 120, top, 2400, 260);
        if (l2) new plat::Label(parent, l2, 120, top + 240, 2600, 260);
        auto* b = new plat::Text_Box(parent, "", 2640, top, 1260, 420);
        b->setFont(box_font);
        plat::Set_Back_Color(b, LIGHT_YELLOW);
        auto* s = new plat::Scroll_Bar(parent, Qt::Horizontal, 120, top + 560, 3780, 240);
        s->Set_Range(slide.Min, slide.Max);
        s->Set_Small_Change(10);
        s->Set_Large_Change(100);
        const size_t k = static_cast<size_t>(f);
        boxes_[k] = b;
        slides_[k] = s;
        b->On_Got_Focus = [this, f] { Got_Focus(f); };
        b->On_Lost_Focus = [this, f] {
            // While a message box of the dialog is up, checking_ is set, so the focus it takes
            // does not check the box again.
            if (!checking_) Check(f);
        };
        b->On_Key_Press = [this, f](int key) { return Key_Filter(f, key); };
        s->On_Change = [this, f] { Slide_Changed(f); };
        s->On_Scroll = [this, f] { Slide_Changed(f); };
        s->On_Got_Focus = [this, f] {
            topic_ = f + 1;
            Whiten(f, true);
        };
        // A slide leaving the focus writes the box's text, with a leading blank, into stash_ as
        // the pending value.
        s->On_Lost_Focus = [this, k] {
            std::string t = boxes_[k]->Text();
            if (t.empty() || t[0] != ' ') t = " " + t;
            boxes_[k]->Set_Text(t);
            stash_[k] = t;
            Whiten(static_cast<int>(k), false);
        };
    };
    auto make_check = [&](QWidget* frame, int k) {
        const Setting_Check& check = layout_.Checks[static_cast<size_t>(k)];
        auto* b = new plat::Check_Box(frame, check.Caption, 120, check.Top, check.Width, 300);
        checks_[static_cast<size_t>(k)] = b;
        b->On_Click = [this, k](bool on) { Flag_Click(k, on); };
        b->On_Got_Focus = [this, k] { topic_ = Rows() + 1 + k; };
        if (!check.Enables_Friction_Rows) return;
        // Check3D1 is the friction check. Leaving it brings the Q box's enabled state in line with
        // Friction().
        Check3D1 = b;
        b->On_Lost_Focus = [this] {
            if (quality_ >= 0) boxes_[static_cast<size_t>(quality_)]->setEnabled(Friction() != 0);
        };
    };
    // The rows and check boxes of each frame from the top down (the order
    // of the Tab key); the friction check stands above the row it enables.
    auto fill = [&](QWidget* frame, int group) {
        // A check k is stored as -1 - k so it sorts with the rows by top: check 0 becomes -1 and
        // check 2 becomes -3. On a tie of tops the stable sort keeps rows ahead of checks.
        std::vector<std::pair<int, int>> order;  // (top, row index or -1 - check index)
        for (int f = 0; f < Rows(); ++f)
            if (Row(f).Group == group) order.push_back({Row(f).Top, f});
        for (int k = 0; k < Flags(); ++k)
            if (layout_.Checks[static_cast<size_t>(k)].Group == group)
                order.push_back({layout_.Checks[static_cast<size_t>(k)].Top, -1 - k});
        std::stable_sort(order.begin(), order.end(), [](auto a, auto b) { return a.first < b.first; });
        for (const auto& [top, item] : order) {
            if (item < 0) {
                make_check(frame, -1 - item);
                continue;
            }
            const Setting_Row& r = Row(item);
            // The Q row carries a fixed label of its own, which Show_Quality later rewrites with
            // the friction state.
            if (r.Needs_Friction) Label_Quality = new plat::Label(frame, " Quality Factor  Q:", 120, top, 2400, 260);
            make_box(frame, item, top, r.Caption, r.Unit);
        }
    };
    fill(new plat::Frame(c, "Properties", 120, 60, 4080, layout_.Properties_Height), 0);
    fill(new plat::Frame(c, "Initial Conditions", 120, init_top, 4080, layout_.Initial_Height), 1);

    Command_OK = new plat::Command_Button(c, "OK", 120, buttons_top, 1260, 420);
    Command_Help = new plat::Command_Button(c, "Help", 1530, buttons_top, 1260, 420);
    Command_Cancel = new plat::Command_Button(c, "Cancel", 2940, buttons_top, 1260, 420);
    Command_OK->On_Click = [this] { OK_Click(); };
    Command_OK->On_Got_Focus = [this] { topic_ = 0; };
    Command_Cancel->On_Click = [this] { Cancel_Click(); };
    plat::Set_Skips_Checks(Command_Cancel);
    plat::Click_On_Esc(Command_Cancel);
    Command_Cancel->On_Got_Focus = [this] { topic_ = 0; };
    // Enter on Cancel cancels rather than passing the key on.
    Command_Cancel->On_Key_Down = [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        Cancel_Click();
        return true;
    };
    // Without focus, the topic stays the one of the control before.
    Command_Help->setFocusPolicy(Qt::NoFocus);  // the topic stays the one of the control before
    Command_Help->On_Click = [this] { Help_Click(); };

    // Extra controls stand to the right of the rows' 4320 twips.
    if (Extras_Width() > 0) Build_Extras(c, 4320, buttons_top + 540);

    QMenuBar* bar = Menu_Bar();
    plat::Add_Bar_Command(bar, "&Instructions", [this] { Help_Click(); });
    // F1: the help of the box that has the focus, as the Help button gives it.
    Set_Help([this] { Help_Click(); });
    if (layout_.Info_Menu) plat::Add_Bar_Command(bar, "Info", [this] { Info_Click(); });
    plat::Add_Bar_Command(bar, "&Return", [this] { OK_Click(); });
    // When Quit_Menu_Ends is false, the Quit command gets no action.
    plat::Add_Bar_Command(bar, "&Quit", layout_.Quit_Menu_Ends ? std::function<void()>([this] { M.Quit_Program(); })
                                                                : nullptr);
}

void Settings_Dialog::Load() { Build(); }

// Closing the window asks the model to quit the program instead of unloading the dialog.
bool Settings_Dialog::Query_Unload(plat::Unload_Reason) {
    M.Quit_Program();
    return false;
}

void Settings_Dialog::Whiten(int f, bool white) {
    plat::Set_Back_Color(boxes_[static_cast<size_t>(f)], white ? WHITE : LIGHT_YELLOW);
}

void Settings_Dialog::Set_Slide(int f, int value) {
    const Setting_Slide& r = Row(f).Slide;
    programmatic_ = true;
    // programmatic_ makes Slide_Changed ignore this move. The clamp takes min and max because a
    // slide's range may run backwards.
    slides_[static_cast<size_t>(f)]->Set_Value(std::clamp(value, std::min(r.Min, r.Max), std::max(r.Min, r.Max)));
    programmatic_ = false;
}

int Settings_Dialog::Slide_At(int f, double x) const {
    const Setting_Row& row = Row(f);
    // Past Slide_End the slide stands at its end: the velocity row gives 10000 for 7 and -10000
    // for -7. Inside it, 2.5 gives 5000.
    if (x > row.Slide_End) return row.Slide.Max;
    if (x < -row.Slide_End) return row.Slide.Min;
    // Beyond the slide's own range it stands at the nearer end.
    const double lo = std::min(row.Slide.Min, row.Slide.Max), hi = std::max(row.Slide.Min, row.Slide.Max);
    // The Q row of the driven layout scales 0.5 to 50, which the clamp raises to 100.
    return num::nint(std::clamp(row.Slide.Factor * x, lo, hi));
}

void Settings_Dialog::Slide_Changed(int f) {
    // The dialog's own moves of a slide keep the pending text as it is.
    if (programmatic_) return;
    const size_t k = static_cast<size_t>(f);
    // A slide at 1250 on a row of 100 steps per unit shows " 12.5", formatted by the slide's
    // pattern, and that text becomes pending.
    const std::string t = " " + num::Format(slides_[k]->Value() / Row(f).Slide.Factor, Row(f).Slide.Pattern);
    stash_[k] = t;
    boxes_[k]->Set_Text(t);
}

void Settings_Dialog::Show_Quality(bool friction) {
    if (quality_ < 0) return;
    const size_t q = static_cast<size_t>(quality_);
    boxes_[q]->setEnabled(friction);
    slides_[q]->setEnabled(friction);
    if (friction) {
        // Back with friction, the box shows the pending Q. Without it, the box shows the layout's
        // no-friction text.
        boxes_[q]->Set_Text(stash_[q]);
        Label_Quality->Set_Text(layout_.Quality_Caption);
    } else {
        boxes_[q]->Set_Text(layout_.No_Friction_Box);
        Label_Quality->Set_Text(layout_.No_Friction_Caption);
    }
    Mark_Checked(q);
}

void Settings_Dialog::Mark_Checked(size_t k) {
    // The text recorded here is what Check on OK compares with, to skip boxes that did not change.
    checked_[k] = boxes_[k]->Text();
    refused_[k] = 0;
}

void Settings_Dialog::Stash_From_State() {
    for (size_t k = 0; k < rows_.size(); ++k) stash_[k] = S.*(rows_[k].Text);
}

void Settings_Dialog::Activate() {
    plat::Set_Busy(true);
    Stash_From_State();
    Show_Flags();
    Show_Quality(Friction() != 0);
    // Each slide stands at its setting as the box shows it (a value another
    // window changed without applying it, a Q the Phase view's spin raised,
    // included), at its end for a value beyond it.
    for (int f = 0; f < Rows(); ++f)
        if (const std::optional<double> v = num::read_locale(trim(S.*(Row(f).Text))); v && std::isfinite(*v))
            Set_Slide(f, Slide_At(f, *v));
    for (int f = 0; f < Rows(); ++f) {
        const Setting_Row& r = Row(f);
        if (r.Needs_Friction) continue;
        // A negative value keeps its minus in front; any other gets a blank.
        const std::string& text = S.*(r.Text);
        // A row without a Value function always gets the leading blank.
        const bool non_negative = !r.Value || r.Value(S) >= 0;
        boxes_[static_cast<size_t>(f)]->Set_Text(non_negative ? " " + trim_left(text) : text);
    }
    for (int f = 0; f < Rows(); ++f) {
        Whiten(f, false);
        // Every box is marked as checked as it stands, so OK does not check stored values again
        // unless they change.
        Mark_Checked(static_cast<size_t>(f));
    }
    Show_Flag_Rows();
    Command_OK->setFocus();
    topic_ = 0;
    Activate_Extras();
    plat::Set_Busy(false);
}

void Settings_Dialog::Got_Focus(int f) {
    const size_t k = static_cast<size_t>(f);
    Whiten(f, true);
    const std::string t = trim_left(boxes_[k]->Text());
    boxes_[k]->Set_Text(t);
    // A box that may warn keeps the pending text it had, and so does a box
    // the focus comes back to after its value was refused.
    if (Row(f).Rule != Setting_Rule::Warn_Beyond && !t.empty() && !refused_[k]) stash_[k] = t;
    topic_ = f + 1;
}

int Settings_Dialog::Key_Filter(int f, int key) {
    plat::Text_Box* b = boxes_[static_cast<size_t>(f)];
    const std::string t = b->Text();
    // The key is returned to accept it and 0 drops it. Enter (13) sends the focus to OK, which
    // runs the box's check on losing the focus; backspace (8) always passes.
    if (key == 13) {
        Command_OK->setFocus();
        return 0;
    }
    if (key == 8) return key;
    const bool signed_box = Row(f).Signed;
    const int caret = b->Sel_Start();
    if (key >= '0' && key <= '9') {
        // Nothing stands in front of a leading minus.
        if (signed_box && caret == 0 && b->Sel_Length() == 0 && !t.empty() && t[0] == '-') return 0;
        return key;
    }
    const char sep = S.Comma_Decimal == TRUE_FLAG ? ',' : '.';
    // One decimal separator only, a comma when Comma_Decimal is set and a point otherwise.
    if (key == sep && t.find(sep) == std::string::npos) return key;
    if (key == '-' && signed_box && caret == 0 && (t.empty() || t[0] != '-')) return key;
    return 0;
}

bool Settings_Dialog::Check(int f, bool on_ok) {
    const size_t k = static_cast<size_t>(f);
    // On OK, a box whose text is unchanged since its last check, and was not refused then, passes
    // without a new check.
    if (on_ok && boxes_[k]->Text() == checked_[k] && !refused_[k]) return true;
    const bool ok = Check_Value(f, on_ok);
    checked_[k] = boxes_[k]->Text();
    // The text and the outcome are recorded whether it passed or not, so a refused text is checked
    // again on OK.
    refused_[k] = ok ? 0 : 1;
    return ok;
}

bool Row_Admits(const Setting_Row& r, double v) {
    // Any angle is admitted, but only one within its turn stands as it is.
    if (r.Rule == Setting_Rule::Degrees_Wrapped) return std::fabs(v) <= r.Wrap_Degrees;
    const Setting_Range range = Admitted_Range(r);
    return v >= range.Min && v <= range.Max;
}

const std::string& Row_Range_Text(const Setting_Row& r, double v) {
    // Refuse_Magnitude and Warn_Beyond rows always name their Above_Text, even below zero.
    const bool two_sided = r.Rule != Setting_Rule::Refuse_Magnitude && r.Rule != Setting_Rule::Warn_Beyond;
    return two_sided && v < r.Min ? r.Below_Text : r.Above_Text;
}

std::optional<Refused_Row> First_Refused_Row(const std::vector<Setting_Row>& rows,
                                             const std::function<std::optional<double>(int)>& value) {
    const auto refusing = [&rows](size_t k) {
        const Setting_Rule r = rows[k].Rule;
        return r != Setting_Rule::Clamped && r != Setting_Rule::Degrees_Wrapped;
    };
    // The first pass covers rows whose rule refuses; only when none of them fails do Clamped and
    // Degrees_Wrapped rows get a turn. Unreadable values are skipped.
    for (const bool first : {true, false})
        for (size_t k = 0; k < rows.size(); ++k) {
            if (refusing(k) != first) continue;
            const std::optional<double> v = value(static_cast<int>(k));
            if (v && std::isfinite(*v) && !Row_Admits(rows[k], *v)) return Refused_Row{static_cast<int>(k), *v};
        }
    return std::nullopt;
}

namespace {
// Why the model refused the set: the range message of the refused row, or,
// with none beyond its range, that the set cannot be applied.
void Name_Refused(const std::vector<Setting_Row>& rows, const std::optional<Refused_Row>& refused) {
    if (refused) {
        const Setting_Row& r = rows[static_cast<size_t>(refused->Row)];
        plat::Msg_Box(Row_Range_Text(r, refused->Value), r.Warning_Title, model::Msg_Icon::Exclamation);
        return;
    }
    plat::Msg_Box(SET_REFUSED, "Warning !", model::Msg_Icon::Exclamation);
}
}  // namespace

void Name_Refused_Settings(const Settings_Layout& layout, const Shared_State& S) {
    // It reads the stored texts, not any dialog's boxes.
    Name_Refused(layout.Rows, First_Refused_Row(layout.Rows, [&](int f) {
                     return num::read_locale(trim(S.*(layout.Rows[static_cast<size_t>(f)].Text)));
                 }));
}

bool Settings_Dialog::Refuse(int f, const std::string& text) {
    // checking_ around the box keeps the focus loss it causes from running the check again.
    checking_ = true;
    plat::Msg_Box(text, Row(f).Warning_Title, model::Msg_Icon::Exclamation);
    checking_ = false;
    // The focus back in the box, which stays white as a box with the focus.
    boxes_[static_cast<size_t>(f)]->setFocus();
    Whiten(f, true);
    return false;
}

bool Settings_Dialog::Check_Value(int f, bool on_ok) {
    const Setting_Row& row = Row(f);
    const size_t k = static_cast<size_t>(f);
    plat::Text_Box* b = boxes_[k];
    const std::string typed = trim(b->Text());
    const Setting_Rule rule = row.Rule;
    // A disabled row, such as Q without friction, always passes and keeps its text.
    if (!Row_On(f)) return true;
    const bool reformats = rule == Setting_Rule::Refuse_Outside;
    // Rows of the other rules turn yellow at once. Refuse_Outside and Refuse_Magnitude rows stay
    // white until they are accepted.
    if (!reformats && rule != Setting_Rule::Refuse_Magnitude) Whiten(f, false);
    const std::optional<double> value = num::read_locale(typed);
    // An empty box (or a lone minus, or anything that is no number) returns
    // to the pending text.
    if (typed.empty() || typed == "-" || !value || !std::isfinite(*value)) {
        b->Set_Text(" " + trim_left(stash_[k]));
        if (!reformats) Whiten(f, false);
        return true;
    }
    const double v = *value;
    const Setting_Slide& slide = row.Slide;
    auto slide_at = [&](double x) { return Slide_At(f, x); };
    switch (rule) {
        case Setting_Rule::Refuse_Outside:
        case Setting_Rule::Keep_Typed: {
            // The box shows the value in Box_Pattern before the range test, so a refused value
            // also stands reformatted.
            b->Set_Text(num::Format(v, row.Box_Pattern));
            if (!Row_Admits(row, v)) {
                // The slide goes to the end on the side that was crossed.
                Set_Slide(f, v > row.Max ? slide.Max : slide.Min);
                return Refuse(f, Row_Range_Text(row, v));
            }
            const bool slide_stays = row.Slide_Stays_Beyond && std::fabs(v) > row.Slide_End;
            // The slide follows only values from Slide_From up, and not values beyond Slide_End on
            // a row whose slide stays there.
            if (v >= row.Slide_From && !slide_stays) Set_Slide(f, slide_at(v));
            if (rule == Setting_Rule::Keep_Typed) {
                b->Set_Text(" " + num::Format(v, row.Box_Pattern));
                // Keep_Typed stores the trimmed text as typed, while the box shows it formatted.
                stash_[k] = typed;
                return true;
            }
            stash_[k] = num::Format(v, row.Pending_Pattern);
            b->Set_Text(" " + stash_[k]);
            Whiten(f, false);
            return true;
        }
        case Setting_Rule::Refuse_Magnitude: {
            if (!Row_Admits(row, v)) {
                if (!row.Refusal_Keeps_Slide) Set_Slide(f, slide.Max);
                // The box keeps the refused text as typed.
                return Refuse(f, row.Above_Text);
            }
            // On the driven amplitude, 12.5 puts the slide at 1250, and anything above Slide_End =
            // 100 puts it at its end.
            Set_Slide(f, v <= row.Slide_End ? num::nint(slide.Factor * v) : slide.Max);
            stash_[k] = num::Format(v, row.Pending_Pattern);
            b->Set_Text(" " + stash_[k]);
            // With Stores_Blank, the pending text keeps the box's leading blank.
            if (row.Stores_Blank) stash_[k] = b->Text();
            Whiten(f, false);
            return true;
        }
        case Setting_Rule::Degrees_Wrapped: {
            // One remainder brings any angle into [-w, w].
            const double w = row.Wrap_Degrees;
            // With w = 180: 370 gives 10; -190 gives fmod -190, which becomes 170; 540 gives
            // exactly 180, which stays.
            double a = std::fmod(v, 2 * w);
            if (a > w) a -= 2 * w;
            if (a < -w) a += 2 * w;
            Set_Slide(f, num::nint(slide.Factor * a));
            stash_[k] = num::Format(a, row.Pending_Pattern);
            b->Set_Text(Boxed(row, a, stash_[k]));
            return true;
        }
        case Setting_Rule::Clamped: {
            // With Min 0 and Max 80, 95 becomes 80. The warning is shown only if the value moved,
            // the row warns, the text is not empty, and this is not the check on OK.
            const double x = std::clamp(v, row.Min, row.Max);
            Set_Slide(f, slide_at(x));
            stash_[k] = num::Format(x, row.Pending_Pattern);
            b->Set_Text(Boxed(row, x, stash_[k]));
            if (row.Stores_Blank) stash_[k] = b->Text();
            Whiten(f, false);
            const std::string& warning = Row_Range_Text(row, v);
            if (row.Clamp_Warns && x != v && !on_ok && !warning.empty()) {
                checking_ = true;
                plat::Msg_Box(warning, row.Warning_Title, row.Clamp_Icon);
                checking_ = false;
            }
            return true;
        }
        case Setting_Rule::Warn_Beyond: {
            if (!Row_Admits(row, v)) {
                // Beyond the admitted range the value is refused and the slide goes to the end of
                // the value's sign.
                Set_Slide(f, v > 0 ? slide.Max : slide.Min);
                // The box keeps the refused text as typed.
                return Refuse(f, row.Above_Text);
            }
            stash_[k] = num::Format(v, row.Pending_Pattern);
            b->Set_Text(Boxed(row, v, stash_[k]));
            if (!(row.Slide_Stays_Beyond && std::fabs(v) > row.Slide_End)) Set_Slide(f, slide_at(v));
            // An admitted value beyond Slide_End, such as 7 against 5, is kept but warned about
            // when the box loses the focus; on OK the warning is left out.
            if (std::fabs(v) > row.Slide_End && !on_ok) {
                checking_ = true;
                plat::Msg_Box(row.Warn_Text, row.Warning_Title, model::Msg_Icon::Exclamation);
                checking_ = false;
            }
            return true;
        }
    }
    return true;
}

void Settings_Dialog::Flag_Click(int k, bool ticked) {
    // Only the pending flag changes; the state is written on OK.
    flags_[static_cast<size_t>(k)] = ticked ? TRUE_FLAG : FALSE_FLAG;
    Show_Flag_Rows(layout_.Checks[static_cast<size_t>(k)].Setting);
    if (k != friction_check_) return;
    Show_Quality(ticked);
    // A freshly ticked friction check sends the focus to the Q box.
    if (ticked && quality_ >= 0) boxes_[static_cast<size_t>(quality_)]->setFocus();
}

void Settings_Dialog::Friction_Click(bool ticked) {
    if (friction_check_ >= 0) Flag_Click(friction_check_, ticked);
}

void Settings_Dialog::OK_Click() {
    // Every box again, the focused one included: nothing refused is applied.
    for (int f = 0; f < Rows(); ++f)
        if (!Check(f, true)) return;
    // Accept_OK can stop OK after all the boxes have passed.
    if (!Accept_OK()) return;
    bool changed = false;
    for (size_t k = 0; k < flags_.size(); ++k) changed = changed || flags_[k] != S.*(layout_.Checks[k].Setting);
    for (size_t k = 0; k < rows_.size(); ++k) changed = changed || stash_[k] != S.*(rows_[k].Text);
    // With nothing changed, the model is not asked and the dialog only hides.
    if (changed) {
        if (On_Before_Apply) On_Before_Apply();
        // What stands now, back in place should the model refuse the set.
        const std::string form_code = S.Form_Code;
        std::vector<std::string> texts;
        std::vector<Flag> flags;
        for (const Setting_Row& r : rows_) texts.push_back(S.*(r.Text));
        for (const Setting_Check& c : layout_.Checks) flags.push_back(S.*(c.Setting));
        // Form_Code is "St" while the model applies the settings. It stays so after success and
        // goes back with the rest after a refusal.
        S.Form_Code = "St";
        plat::Set_Busy(true);
        for (size_t k = 0; k < rows_.size(); ++k) S.*(rows_[k].Text) = stash_[k];
        for (size_t k = 0; k < flags_.size(); ++k) S.*(layout_.Checks[k].Setting) = static_cast<Flag>(flags_[k]);
        if (!M.Apply_Settings()) {
            // The model is left as it was; so are the stored settings.
            for (size_t k = 0; k < rows_.size(); ++k) S.*(rows_[k].Text) = texts[k];
            for (size_t k = 0; k < flags.size(); ++k) S.*(layout_.Checks[k].Setting) = flags[k];
            S.Form_Code = form_code;
            plat::Set_Busy(false);
            // The dialog stays open, pointing to the value that caused the refusal.
            Show_Refused_Value();
            return;
        }
    }
    Hide();
    plat::Set_Busy(false);
}

void Settings_Dialog::Show_Refused_Value() {
    // A value that came from elsewhere into a box left untouched (a Q the
    // Phase view's spin raised, say) was never checked: the first value
    // that its row's check would not take as it stands is checked as when
    // its box loses the focus, which says why and where.
    const std::optional<Refused_Row> refused = First_Refused_Row(rows_, [this](int f) {
        const size_t k = static_cast<size_t>(f);
        // An enabled row is judged by its box, a disabled one by its pending text.
        return num::read_locale(trim(Row_On(f) ? boxes_[k]->Text() : stash_[k]));
    });
    if (refused && Row_On(refused->Row)) {
        const int f = refused->Row;
        // Check without on_ok shows the row's range message and leaves the focus in its box.
        Check(f);
        boxes_[static_cast<size_t>(f)]->setFocus();
        Whiten(f, true);
        return;
    }
    // A row standing disabled (Q without friction) is only named.
    checking_ = true;
    Name_Refused(rows_, refused);
    checking_ = false;
}

std::string Settings_Dialog::Pending_Text(std::string Shared_State::*text) const {
    const int f = Row_Of(text);
    // Gives an empty text when no row edits that setting.
    return f < 0 ? std::string() : stash_[static_cast<size_t>(f)];
}

void Settings_Dialog::Cancel_Click() {
    // Nothing was typed into a dialog that was never built.
    if (!Is_Loaded()) {
        Hide();
        return;
    }
    // Flags and pending texts are loaded from the state before Show_Quality, which reads both.
    Show_Flags();
    Stash_From_State();
    Show_Quality(Friction() != 0);
    for (int f = 0; f < Rows(); ++f)
        if (!Row(f).Needs_Friction) boxes_[static_cast<size_t>(f)]->Set_Text(S.*(Row(f).Text));
    // Every restored box counts as checked, so the next OK does not check it again.
    for (size_t k = 0; k < rows_.size(); ++k) Mark_Checked(k);
    Show_Flag_Rows();
    Hide();
    // Busy is cleared here too, because Cancel can be reached while busy is still set.
    plat::Set_Busy(false);
}

void Settings_Dialog::Help_Click() {
    // 0 the dialog, 1.. the rows, then the check boxes.
    const int topic = std::clamp(topic_, 0, Rows() + Flags());
    const size_t check = static_cast<size_t>(std::max(topic - Rows() - 1, 0));
    // A check box without a help of its own has the dialog's.
    const bool general = topic == 0 || (topic > Rows() && layout_.Checks[check].Help.Text.empty());
    const Setting_Help& help = general          ? layout_.General_Help
                               : topic > Rows() ? layout_.Checks[check].Help
                                                : Row(topic - 1).Help;
    QWidget* focus = general          ? nullptr
                     : topic > Rows() ? static_cast<QWidget*>(checks_[check])
                                      : static_cast<QWidget*>(boxes_[static_cast<size_t>(topic - 1)]);
    plat::Msg_Box(help.Text, help.Title, help.Icon);
    // The focus goes back to the control whose help was shown.
    if (focus) focus->setFocus();
}

void Settings_Dialog::Info_Click() {
    // The critical amplitude and Q of the driven pendulum with friction.
    const int qual = Row_Of(&Shared_State::Q_Text), ampl = Row_Of(&Shared_State::Ampl_Text);
    // Without friction, or in a layout without Q or amplitude rows, Info does nothing. The pending
    // texts are used, not the stored ones.
    if (Friction() == 0 || qual < 0 || ampl < 0) return;
    const std::string& q_text = stash_[static_cast<size_t>(qual)];
    const std::string& a_text = stash_[static_cast<size_t>(ampl)];
    const std::optional<double> q = num::read_locale(q_text);
    const std::optional<double> a = num::read_locale(a_text);
    if (!q || *q <= 0) return;
    // The critical amplitude is 4 Q^-1.5 as a percentage: Q = 4 gives 4 × 0.125 × 100 = 50.0%.
    std::string text = "For Q = " + q_text + "  the critical value of the amplitude " +
                       "of axis oscillations equals " + num::Format(4 * std::pow(1 / *q, 1.5) * 100, "#0.0") +
                       "%. \n";
    // The critical Q needs a positive amplitude.
    if (a && *a > 0)
        text += "For the amplitude " + a_text + "% of constrained oscillations of the axis the critical " +
                "value of the quality factor is Q = " + num::Format(std::pow(400 / *a, 2.0 / 3.0), "#0.0#") + ".";
    plat::Msg_Box(text, "Info", model::Msg_Icon::Information);
}

}  // namespace views
