#include "settings_dialog.hpp"

#include <QMenuBar>
#include <algorithm>
#include <cmath>

#include "dialogs.hpp"
#include "model_roles.hpp"
#include "numbers.hpp"

namespace views {
namespace {

constexpr Color LIGHT_YELLOW = 0x0080FFFF, WHITE = 0xFFFFFF, SILVER = 0xC0C0C0;

std::string trim_left(const std::string& s) {
    const size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

std::string trim(const std::string& s) {
    std::string t = trim_left(s);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

// The slide of each value: its range, the factor from the value and the
// format of the text it writes.
struct Slide_Spec {
    int min, max;
    double factor;
    const char* pattern;
};
constexpr Slide_Spec SLIDES[5] = {
    {10, 32000, 1000, "#0.0####"},          // frequency
    {0, 10000, 100, "##0.0###"},            // amplitude, degrees
    {100, 30000, 100, "###0.0##"},          // Q
    {-18000, 18000, 100, "##0.0#####"},     // angle, degrees
    {-10000, 10000, 2000, "##0.0#######"},  // velocity
};

}  // namespace

Settings_Dialog::Settings_Dialog(model::Model_Module& model) : M(model), S(model.S) {}

void Settings_Dialog::Build() {
    Set_Caption(" Settings");
    Set_Geometry_Twips(0, 0, 4320, 7350);
    Set_Back_Color(SILVER);
    Set_Dialog(false);
    QWidget* c = Client();
    const QFont box_font = plat::Make_Font("Arial", 12, true);
    auto make_box = [&](QWidget* parent, Field f, int top, const char* l1, const char* l2) {
        new plat::Label(parent, l1, 120, top, 2400, 260);
        if (l2) new plat::Label(parent, l2, 120, top + 240, 2600, 260);
        auto* b = new plat::Text_Box(parent, "", 2640, top, 1260, 420);
        b->setFont(box_font);
        plat::Set_Back_Color(b, LIGHT_YELLOW);
        auto* s = new plat::Scroll_Bar(parent, Qt::Horizontal, 120, top + 560, 3780, 240);
        s->Set_Range(SLIDES[f].min, SLIDES[f].max);
        s->Set_Small_Change(10);
        s->Set_Large_Change(100);
        boxes_[f] = b;
        slides_[f] = s;
        b->On_Got_Focus = [this, f] { Got_Focus(f); };
        b->On_Lost_Focus = [this, f] {
            if (!checking_) Check(f);
        };
        b->On_Key_Press = [this, f](int key) { return Key_Filter(f, key); };
        s->On_Change = [this, f] { Slide_Changed(f); };
        s->On_Scroll = [this, f] { Slide_Changed(f); };
        s->On_Got_Focus = [this, f] {
            topic_ = f + 1;
            Whiten(f, true);
        };
        s->On_Lost_Focus = [this, f] {
            std::string t = boxes_[f]->Text();
            if (t.empty() || t[0] != ' ') t = " " + t;
            boxes_[f]->Set_Text(t);
            stash_[f] = t;
            Whiten(f, false);
        };
    };
    auto* prop = new plat::Frame(c, "Properties", 120, 60, 4080, 3900);
    make_box(prop, Ampl, 300, " Driving Amplitude", " (in degrees of static displ.)");
    make_box(prop, Freq, 1260, " Driving Frequency", " ( in units of natural freq. )");
    Check3D1 = new plat::Check_Box(prop, " Viscous Friction", 120, 2220, 2400, 300);
    Check3D1->On_Click = [this](bool on) { Friction_Click(on); };
    Check3D1->On_Got_Focus = [this] { topic_ = 6; };
    Check3D1->On_Lost_Focus = [this] { boxes_[Qual]->setEnabled(friction_ != 0); };
    Label_Quality = new plat::Label(prop, " Quality Factor  Q:", 120, 2640, 2400, 260);
    make_box(prop, Qual, 2640, "", nullptr);

    auto* init = new plat::Frame(c, "Initial Conditions", 120, 4020, 4080, 2100);
    make_box(init, Angle, 300, " Deflection Angle:", " ( in degrees )");
    make_box(init, Vel, 1200, " Angular Velocity:", " (natural frequency units) ");

    Command_OK = new plat::Command_Button(c, "OK", 120, 6240, 1260, 420);
    Command_Help = new plat::Command_Button(c, "Help", 1530, 6240, 1260, 420);
    Command_Cancel = new plat::Command_Button(c, "Cancel", 2940, 6240, 1260, 420);
    Command_OK->On_Click = [this] { OK_Click(); };
    Command_OK->On_Got_Focus = [this] { topic_ = 0; };
    Command_Cancel->On_Click = [this] { Cancel_Click(); };
    plat::Set_Skips_Checks(Command_Cancel);
    Command_Cancel->On_Got_Focus = [this] { topic_ = 0; };
    Command_Cancel->On_Key_Down = [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        Cancel_Click();
        return true;
    };
    Command_Help->setFocusPolicy(Qt::NoFocus);  // the topic stays the one of the control before
    Command_Help->On_Click = [this] { Help_Click(); };

    QMenuBar* bar = Menu_Bar();
    plat::Add_Bar_Command(bar, "&Instructions", [this] { Help_Click(); });
    plat::Add_Bar_Command(bar, "Info", [this] { Info_Click(); });
    plat::Add_Bar_Command(bar, "&Return", [this] { OK_Click(); });
    plat::Add_Bar_Command(bar, "&Quit", [this] { M.Quit_Program(); });
}

void Settings_Dialog::Load() { Build(); }

bool Settings_Dialog::Query_Unload(plat::Unload_Reason) {
    M.Quit_Program();
    return false;
}

void Settings_Dialog::Whiten(Field f, bool white) { plat::Set_Back_Color(boxes_[f], white ? WHITE : LIGHT_YELLOW); }

void Settings_Dialog::Set_Slide(Field f, int value) {
    programmatic_ = true;
    slides_[f]->Set_Value(std::clamp(value, std::min(SLIDES[f].min, SLIDES[f].max), std::max(SLIDES[f].min, SLIDES[f].max)));
    programmatic_ = false;
}

void Settings_Dialog::Slide_Changed(Field f) {
    // The dialog's own moves of a slide keep the pending text as it is.
    if (programmatic_) return;
    const std::string t = " " + num::Format(slides_[f]->Value() / SLIDES[f].factor, SLIDES[f].pattern);
    stash_[f] = t;
    boxes_[f]->Set_Text(t);
}

void Settings_Dialog::Show_Quality(bool friction) {
    boxes_[Qual]->setEnabled(friction);
    slides_[Qual]->setEnabled(friction);
    if (friction) {
        boxes_[Qual]->Set_Text(stash_[Qual]);
        Label_Quality->Set_Text(" Quality Factor Q: ");
    } else {
        boxes_[Qual]->Set_Text("");
        Label_Quality->Set_Text(" No friction ");
    }
    checked_[Qual] = boxes_[Qual]->Text();
}

void Settings_Dialog::Activate() {
    plat::Set_Busy(true);
    stash_[Freq] = S.Freq_Text;
    stash_[Ampl] = S.Ampl_Text;
    stash_[Qual] = S.Q_Text;
    stash_[Angle] = S.Angle0_Text;
    stash_[Vel] = S.Velocity0_Text;
    if (S.Friction_On != friction_) friction_ = S.Friction_On;
    Check3D1->blockSignals(true);
    Check3D1->Set_Checked(friction_ != 0);
    Check3D1->blockSignals(false);
    Show_Quality(friction_ != 0);
    const double ampl_deg = S.Drive_Ampl * 180 / S.Pi, q = 1 / S.Inv_Q, angle_deg = S.Angle0 * 180 / S.Pi,
                 vel = S.Velocity0 * S.Drive_Freq;
    Set_Slide(Ampl, num::nint(100 * ampl_deg));
    Set_Slide(Qual, q <= 300 ? num::nint(100 * q) : SLIDES[Qual].max);
    Set_Slide(Angle, num::nint(100 * angle_deg));
    Set_Slide(Vel, std::fabs(vel) <= 5 ? num::nint(2000 * vel) : (vel > 0 ? SLIDES[Vel].max : SLIDES[Vel].min));
    boxes_[Freq]->Set_Text(" " + trim_left(S.Freq_Text));
    boxes_[Ampl]->Set_Text(S.Drive_Ampl >= 0 ? " " + trim_left(S.Ampl_Text) : S.Ampl_Text);
    boxes_[Angle]->Set_Text(S.Angle0 >= 0 ? " " + trim_left(S.Angle0_Text) : S.Angle0_Text);
    boxes_[Vel]->Set_Text(S.Velocity0 >= 0 ? " " + trim_left(S.Velocity0_Text) : S.Velocity0_Text);
    for (int f = 0; f < 5; ++f) {
        Whiten(static_cast<Field>(f), false);
        checked_[static_cast<size_t>(f)] = boxes_[static_cast<size_t>(f)]->Text();
    }
    Command_OK->setFocus();
    topic_ = 0;
    plat::Set_Busy(false);
}

void Settings_Dialog::Got_Focus(Field f) {
    Whiten(f, true);
    const std::string t = trim_left(boxes_[f]->Text());
    boxes_[f]->Set_Text(t);
    if (f != Vel && !t.empty()) stash_[f] = t;
    topic_ = f + 1;
}

int Settings_Dialog::Key_Filter(Field f, int key) {
    plat::Text_Box* b = boxes_[f];
    const std::string t = b->Text();
    if (key == 13) {
        Command_OK->setFocus();
        return 0;
    }
    if (key == 8) return key;
    const bool signed_box = f == Angle || f == Vel;
    const int caret = b->Sel_Start();
    if (key >= '0' && key <= '9') {
        // Nothing stands in front of a leading minus.
        if (signed_box && caret == 0 && b->Sel_Length() == 0 && !t.empty() && t[0] == '-') return 0;
        return key;
    }
    const char sep = S.Comma_Decimal == TRUE_FLAG ? ',' : '.';
    if (key == sep && t.find(sep) == std::string::npos) return key;
    if (key == '-' && signed_box && caret == 0 && (t.empty() || t[0] != '-')) return key;
    return 0;
}

bool Settings_Dialog::Check(Field f, bool on_ok) {
    if (on_ok && boxes_[f]->Text() == checked_[f]) return true;
    const bool ok = Check_Value(f, on_ok);
    checked_[f] = boxes_[f]->Text();
    return ok;
}

bool Settings_Dialog::Check_Value(Field f, bool on_ok) {
    plat::Text_Box* b = boxes_[f];
    const std::string typed = trim(b->Text());
    auto refuse = [&](const std::string& text, const std::string& title) {
        checking_ = true;
        plat::Msg_Box(text, title, model::Msg_Icon::Exclamation);
        checking_ = false;
        b->setFocus();
        return false;
    };
    if (f == Qual && friction_ == 0) return true;
    if (f == Qual || f == Angle || f == Vel) Whiten(f, false);
    const std::optional<double> value = num::read_locale(typed);
    // An empty box (or a lone minus, or anything that is no number) returns
    // to the pending text.
    if (typed.empty() || typed == "-" || !value || !std::isfinite(*value)) {
        b->Set_Text(" " + trim_left(stash_[f]));
        if (f == Ampl || f == Angle || f == Vel || f == Qual) Whiten(f, false);
        return true;
    }
    const double v = *value;
    switch (f) {
        case Freq: {
            b->Set_Text(num::Format(v, "0.0#######"));
            if (v > 32) {
                Set_Slide(Freq, SLIDES[Freq].max);
                return refuse("Admissible values of the axis frequency lie in the range 0.1 - 32 units of natural "
                              "frequency.",
                              "Warning !");
            }
            if (v < 0.01) {
                Set_Slide(Freq, SLIDES[Freq].min);
                return refuse("Admissible values of the axis frequency lie in the range 0.01 - 32 units of "
                              "natural frequency.",
                              "Warning !");
            }
            if (v >= 0.1) Set_Slide(Freq, num::nint(1000 * v));
            stash_[Freq] = num::Format(v, "#0.0#####");
            b->Set_Text(" " + stash_[Freq]);
            Whiten(Freq, false);
            return true;
        }
        case Ampl: {
            if (!model::Ampl_Usable(v)) {
                Set_Slide(Ampl, SLIDES[Ampl].max);
                // The box keeps the refused text as typed.
                return refuse("Admissible values of the driving amplitude lie in the range 0 - " +
                                  num::plain(model::MAX_AMPL_DEG).substr(1) + " degrees.",
                              "Warning !");
            }
            Set_Slide(Ampl, v <= 100 ? num::nint(100 * v) : SLIDES[Ampl].max);
            stash_[Ampl] = num::Format(v, "#0.0#####");
            b->Set_Text(" " + stash_[Ampl]);
            Whiten(Ampl, false);
            return true;
        }
        case Qual: {
            b->Set_Text(num::Format(v, "0.0#######"));
            if (v < 0.1) {
                Set_Slide(Qual, SLIDES[Qual].min);
                return refuse("Values of Q smaller than 0.1 are inadmissible. ", "WARNING !");
            }
            if (!model::Q_Usable(v)) {
                Set_Slide(Qual, SLIDES[Qual].max);
                return refuse("Values of Q larger than " + num::plain(model::MAX_Q).substr(1) +
                                  " are inadmissible. ",
                              "WARNING !");
            }
            Set_Slide(Qual, v <= 300 ? num::nint(100 * v) : SLIDES[Qual].max);
            b->Set_Text(" " + num::Format(v, "0.0#######"));
            stash_[Qual] = typed;
            return true;
        }
        case Angle: {
            // One remainder brings any angle into [-180, 180].
            double a = std::fmod(v, 360.0);
            if (a > 180) a -= 360;
            if (a < -180) a += 360;
            Set_Slide(Angle, num::nint(100 * a));
            stash_[Angle] = num::Format(a, "##0.0#######");
            b->Set_Text(" " + stash_[Angle]);
            return true;
        }
        case Vel: {
            if (!model::Velocity_Usable(v)) {
                Set_Slide(Vel, v > 0 ? SLIDES[Vel].max : SLIDES[Vel].min);
                // The box keeps the refused text as typed.
                return refuse("Admissible values of the initial angular velocity \nlie in the interval (-" +
                                  num::plain(model::MAX_VELOCITY).substr(1) + ", " +
                                  num::plain(model::MAX_VELOCITY).substr(1) + ") units of natural frequency.",
                              "Warning!");
            }
            stash_[Vel] = num::Format(v, "0.0#######");
            b->Set_Text(" " + stash_[Vel]);
            if (std::fabs(v) > 5) {
                Set_Slide(Vel, v > 0 ? SLIDES[Vel].max : SLIDES[Vel].min);
                if (!on_ok) {
                    checking_ = true;
                    plat::Msg_Box("Recommended values of the initial angular velocity \nlie in the interval (-5, 5) "
                                  "units of natural frequency.",
                                  "Warning!", model::Msg_Icon::Exclamation);
                    checking_ = false;
                }
            } else {
                Set_Slide(Vel, num::nint(2000 * v));
            }
            return true;
        }
    }
    return true;
}

void Settings_Dialog::Friction_Click(bool ticked) {
    friction_ = ticked ? TRUE_FLAG : FALSE_FLAG;
    Show_Quality(ticked);
    if (ticked) boxes_[Qual]->setFocus();
}

void Settings_Dialog::OK_Click() {
    // Every box again, the focused one included: nothing refused is applied.
    for (Field f : {Freq, Ampl, Qual, Angle, Vel})
        if (!Check(f, true)) return;
    const bool changed = stash_[Freq] != S.Freq_Text || stash_[Ampl] != S.Ampl_Text ||
                         stash_[Qual] != S.Q_Text || stash_[Vel] != S.Velocity0_Text ||
                         stash_[Angle] != S.Angle0_Text || friction_ != S.Friction_On;
    if (changed) {
        if (On_Before_Apply) On_Before_Apply();
        S.Form_Code = "St";
        plat::Set_Busy(true);
        S.Freq_Text = stash_[Freq];
        S.Ampl_Text = stash_[Ampl];
        S.Q_Text = stash_[Qual];
        S.Velocity0_Text = stash_[Vel];
        S.Angle0_Text = stash_[Angle];
        S.Friction_On = static_cast<Flag>(friction_);
        M.Apply_Settings();
    }
    Hide();
    plat::Set_Busy(false);
}

void Settings_Dialog::Cancel_Click() {
    friction_ = S.Friction_On;
    Check3D1->blockSignals(true);
    Check3D1->Set_Checked(friction_ != 0);
    Check3D1->blockSignals(false);
    stash_[Freq] = S.Freq_Text;
    stash_[Ampl] = S.Ampl_Text;
    stash_[Qual] = S.Q_Text;
    stash_[Angle] = S.Angle0_Text;
    stash_[Vel] = S.Velocity0_Text;
    Show_Quality(friction_ != 0);
    boxes_[Freq]->Set_Text(S.Freq_Text);
    boxes_[Ampl]->Set_Text(S.Ampl_Text);
    boxes_[Angle]->Set_Text(S.Angle0_Text);
    boxes_[Vel]->Set_Text(S.Velocity0_Text);
    for (size_t f = 0; f < 5; ++f) checked_[f] = boxes_[f]->Text();
    Hide();
    plat::Set_Busy(false);
}

void Settings_Dialog::Help_Click() {
    using model::Msg_Icon;
    struct Topic {
        const char* title;
        Msg_Icon icon;
        const char* text;
        QWidget* focus;
    };
    const Topic topics[7] = {
        {"Settings", Msg_Icon::None,
         "This control panel allows you to change the properties of the system (the amplitude of the driving "
         "torque, the driving frequency and the quality factor Q) and the initial conditions (the deflection "
         "angle and the angular velocity).\n\nType the values into the boxes, or set them with the slides by the "
         "mouse or the arrow keys. Tab and Shift+Tab move between the controls. OK accepts the new values, Cancel "
         "restores the old ones.",
         nullptr},
        {"Settings", Msg_Icon::Information,
         "The frequency of the sinusoidal external torque must be expressed in units of the natural frequency "
         "and lie somewhere in the interval 0.1 -- 32. ",
         boxes_[Freq]},
        {"Settings", Msg_Icon::Information,
         "The amplitutude of the driving torque which you are going to input must be expressed in degrees of "
         "the pendulum's displacement under a static torque of the same value and should not exceed 40 degrees.",
         boxes_[Ampl]},
        {"Settings", Msg_Icon::None,
         "The strength of viscous friction in an oscillatory system can be characterized either by the damping "
         "constant or by the dimensionless quality factor Q, the ratio of the natural frequency to twice the "
         "damping constant. Q/pi is the number of full oscillations during which the amplitude of natural "
         "oscillations is reduced by a factor of e = 2.72.",
         boxes_[Qual]},
        {"Context Help", Msg_Icon::Information,
         "The initial deflection which you are going to input must be expressed in degrees of angle and  lie "
         "somewhere within the interval (-360, 360). ",
         boxes_[Angle]},
        {"Context Help", Msg_Icon::Information,
         "The initial angular velocity which you are going to input must be expressed in units of the frequency "
         "of natural oscillations. ",
         boxes_[Vel]},
        {"Settings", Msg_Icon::Information,
         "Click the check-box marked  Viscous Friction  to choose between the idealized case of full absence of "
         "friction and the case of viscous friction.",
         Check3D1},
    };
    const Topic& t = topics[std::clamp(topic_, 0, 6)];
    plat::Msg_Box(t.text, t.title, t.icon);
    if (t.focus) t.focus->setFocus();
}

void Settings_Dialog::Info_Click() {
    if (friction_ == 0) return;
    const std::optional<double> q = num::read_locale(stash_[Qual]);
    const std::optional<double> a = num::read_locale(stash_[Ampl]);
    if (!q || *q <= 0) return;
    std::string text = "For Q = " + stash_[Qual] + "  the critical value of the amplitude " +
                       "of axis oscillations equals " + num::Format(4 * std::pow(1 / *q, 1.5) * 100, "#0.0") +
                       "%. \n";
    // The critical Q needs a positive amplitude.
    if (a && *a > 0)
        text += "For the amplitude " + stash_[Ampl] + "% of constrained oscillations of the axis the critical " +
                "value of the quality factor is Q = " + num::Format(std::pow(400 / *a, 2.0 / 3.0), "#0.0#") + ".";
    plat::Msg_Box(text, "Info", model::Msg_Icon::Information);
}

}  // namespace views
