// lenvar's title texts, Settings with the resonance-zone advice, Options with
// the direction of the modulation, Examples and help texts: the framework's
// windows with the modulated length's numbers, codes and wording.
#include "lenvar_dialogs.hpp"

#include <cmath>
#include <limits>
#include <tuple>

#include "dialogs.hpp"
#include "examples_dialog.hpp"
#include "help_texts.hpp"
#include "lenvar_program.hpp"
#include "model_roles.hpp"
#include "numbers.hpp"

namespace lenvar {

views::Title_Texts Lenvar_Program::Title() const {
    return views::Parametric_Title_Texts(" Pendulum with Modulated Length", "Rigid Pendulum with Modulated Length");
}

// ---- the resonance-zone advice ------------------------------------------------

namespace {

constexpr double PI = 3.14159265358979323846;

// Strips spaces only at both ends, not tabs; an empty or all-space text gives an empty string.
// Example: "  12.5 " becomes "12.5". The advice quotes the typed texts in this form.
std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// 8/3 - sqrt(4/9 - x): the second-order frequency of an edge of zone 1 for
// depths up to 12 percent; NaN when the root has no real value.
double zone1_omega(double x) {
    // Example at x = 0: r = 4/9 and its root is 2/3, so the result is 8/3 - 2/3 = 2, and period_of
    // then gives 0.5.
    const double r = 4.0 / 9 - x;
    return r >= 0 ? 8.0 / 3 - std::sqrt(r) : std::numeric_limits<double>::quiet_NaN();
}

// 1/omega, or 0 for an edge that does not exist.
double period_of(double omega) { return std::isfinite(omega) && omega > 0 ? 1 / omega : 0; }

}  // namespace

// Turns the pending settings into zone edges, thresholds and three message texts. All periods are
// in natural periods. W is the modulation's frequency in natural frequencies. g is the inverse Q,
// and is 0 without friction or with Q <= 0. u0 is the velocity scaled by T. Fields that no branch
// reaches keep their Resonance_Advice defaults.
Resonance_Advice Compute_Advice(const Advice_Input& in) {
    Resonance_Advice a;
    const double p = in.Depth_Percent, m = p / 100, T = in.Period, W = 1 / T;
    const double Q = in.Q, g = in.Friction && Q > 0 ? 1 / Q : 0;
    const double phi0 = PI / 180 * in.Angle_Deg, u0 = in.Velocity * T;
    const std::string depth = trimmed(in.Depth_Text), period = trimmed(in.Period_Text);

    // With no modulation only Info1 is filled, and every other field keeps its default. The lines
    // below divide by m, as in 1/m and 4/(m*m).
    if (p == 0) {
        a.Info1 = "When there is no modulation of a parameter (m = 0), only free natural oscillations can occur in "
                  "the system after an initial excitation. \n";
        return a;
    }

    // Zone n = 1 without friction.
    const bool small = p <= 12;
    // Up to 12 percent, the edges come from zone1_omega with c shifted by plus and minus 4/3 m;
    // above that, they are a plain offset of m around Omega0. Example at 10 percent: m = 0.1 and c
    // = 0.00833, so w1 = 2.1164 and w2 = 1.9121. That gives T1 = 0.4725 < T2 = 0.5230 and T0 =
    // 0.4984: the larger frequency gives the shorter-period edge.
    const double c = 5.0 / 6 * m * m;
    double w1, w2;
    if (small) {
        w1 = zone1_omega(c + 4.0 / 3 * m);
        w2 = zone1_omega(c - 4.0 / 3 * m);
        a.Omega0 = zone1_omega(c);
    } else {
        a.Omega0 = 2 + 1.375 * m * m;
        w1 = a.Omega0 + m;
        w2 = a.Omega0 - m;
    }
    a.T1 = period_of(w1);
    a.T2 = period_of(w2);
    a.T0 = period_of(a.Omega0);
    // Zone n = 2 without friction.
    a.T3 = 1 / (1 + 13.0 / 24 * m * m);
    a.T4 = 1 / (1 + 7.0 / 24 * m * m);
    a.T5 = 1 / (1 + 5.0 / 12 * m * m);

    // The threshold at the given period.
    if (T >= a.T1 && T <= a.T2) {
        const double d = W - 2;
        const double e = 0.75 * d * d - d + 5.0 / 8 * m * m;
        // Q_Min is set only when m exceeds |e|, so the root is real and positive; otherwise Q_Min
        // keeps its default.
        if (m > std::fabs(e)) a.Q_Min = 1 / std::sqrt(m * m - e * e);
        const double t = 0.75 * d * d - d;
        const double V = 1.28 * (1 - 1.25 * t), Wt = 2.56 * (t * t + g * g);
        // Without a real root (large depths, strong friction) the least
        // depth is not known and its line is left out.
        if (V >= 0 && V * V >= Wt) {
            // x is the smaller root; only a non-negative x gives a depth, in percent.
            const double x = V - std::sqrt(V * V - Wt);
            if (x >= 0) a.Depth_Min = 100 * std::sqrt(x);
        }
    } else if (T < a.T3 || T > a.T4) {
        a.Impossible = true;
    }

    // Zone n = 1 with friction.
    if (m > g) {
        const double s = std::sqrt(m * m - g * g);
        if (small) {
            a.T1f = period_of(zone1_omega(c + 4.0 / 3 * s));
            a.T2f = period_of(zone1_omega(c - 4.0 / 3 * s));
        } else {
            a.T1f = period_of(a.Omega0 + s - 0.75 * g * g);
            a.T2f = period_of(a.Omega0 - s - 0.75 * g * g);
        }
    }
    // Zone n = 2 with friction.
    if (m * m > 4 * g) {
        // m*m > 4g is the same condition as m^4/16 > g^2, so this root is always real. Example
        // with m = 0.1 and g = 0.001: 0.01 > 0.004, and s2 = sqrt(6.25e-6 - 1e-6)/2 = 0.001146.
        const double s2 = std::sqrt(m * m * m * m / 16 - g * g) / 2;
        a.T3f = period_of(1 + 5.0 / 12 * m * m + s2);
        a.T4f = period_of(1 + 5.0 / 12 * m * m - s2);
    }

    // Initial conditions near the edges of the zones.
    bool va_too_large = false;
    // Only the first branch whose condition holds gives advice. The order is: a period within
    // 0.005 of a zone-1 edge with friction, then within 0.001 of either zone-2 edge, then strictly
    // inside zone 2 by more than 0.001. r is 1 without friction and falls toward 0 as g approaches
    // m.
    if (m >= g) {
        constexpr double eps = 0.001;
        const double r = g > 0 ? std::sqrt((m - g) / (m + g)) : 1;
        if (a.T1f > 0 && std::fabs(T - a.T1f) <= 5 * eps) {
            a.Velocity_Advice = W / 2 * phi0 / (1 + 3.0 / 8 * m * r) * (r - 9.0 / 8 * m);
        } else if (a.T2f > 0 && std::fabs(T - a.T2f) <= 5 * eps) {
            a.Velocity_Advice = W / 2 * phi0 / (1 - 3.0 / 8 * m * r) * (-r - 9.0 / 8 * m);
        } else if (a.T3f > 0 && std::fabs(T - a.T3f) <= eps) {
            a.Deflection_Advice = 2.0 / 3 * m * u0 / W * 180 / PI;
            a.Needs_Velocity = u0 < 0.2;
        } else if (a.T4f > 0 && std::fabs(T - a.T4f) <= eps) {
            a.Velocity_Advice_2 = -4.0 / 3 * m * phi0;
        } else if (a.T3f > 0 && T >= a.T3f + eps && T <= a.T4f - eps) {
            a.Inside_Zone_2 = true;
            a.Velocity_Advice_2 = W * (1 - 4.0 / 3 * m) / (1 + 2.0 / 3 * m) * phi0;
            a.Deflection_Advice = (1 + 2.0 / 3 * m) / (1 - 4.0 / 3 * m) / W * u0 * 180 / PI;
        }
        // The negated comparison also counts a NaN velocity advice as too large. When m < g this
        // flag stays false.
        va_too_large = !(std::fabs(a.Velocity_Advice) < 1000);
    }

    // The zones.
    a.Info1 = "Warning:  the information displayed below is appoximate.  It is reliable for small values of the "
              "modulation depth  m  (valid up to the terms of the second order of  m).\n\n";
    // The depth and period appear as typed (trimmed), not reformatted from the numbers.
    a.Info1 += "Conditions of excitation at  m = " + depth + "% :\n";
    a.Info1 += "Resonance  n = 1:     " + num::Format(a.T1, "0.000") + "   <  T  <   " + num::Format(a.T2, "0.000") +
               "\n";
    // Qmin is 1/m for zone 1 and 4/m^2 for zone 2: at 10 percent these are 10.0 and 400.
    a.Info1 += "Exact res. at T = " + num::Format(a.T0, "0.0000") + " To,   Qmin =   " + num::Format(1 / m, "###0.0") +
               "\n";
    a.Info1 += "Resonance  n = 2:     " + num::Format(a.T3, "0.000") + "   <  T  <   " + num::Format(a.T4, "0.000") +
               "\n";
    a.Info1 += "Exact res. at T = " + num::Format(a.T5, "0.0000") + " To,   Qmin =   " +
               num::Format(4 / (m * m), "###0") + "\n\n";
    // The Impossible line takes precedence. The Q line appears only when the threshold is positive
    // and below 99999.
    if (a.Impossible)
        a.Info1 += "At m = " + depth + "% and T = " + period + " To resonances n = 1, 2 are impossible.";
    else if (a.Q_Min > 0 && a.Q_Min < 99999)
        a.Info1 += "At m = " + depth + "% and T = " + period + " To parametric resonance occurs at  Q > " +
                   num::Format(a.Q_Min, "####0.0");

    // What friction allows.
    const std::string q_text = num::Format(Q, "##0.0");
    // With friction, the least depth for zone 1 is 100 g percent, so Q = 20 gives m > 5.0%. The
    // bracketed period comes from zone1_omega at 5/6 g^2 and is shown only when that frequency is
    // real and positive.
    if (in.Friction) {
        a.Info2 = "At   Q =  " + q_text + "   resonance   n = 1   exists  if   m > " + num::Format(100 * g, "#0.0#") +
                  "%";
        const double w_g = zone1_omega(5.0 / 6 * g * g);
        if (std::isfinite(w_g) && w_g > 0) a.Info2 += "   (at  T = " + num::Format(1 / w_g, "0.00#") + " To )";
        a.Info2 += "\n\n";
        // The least depth is quoted only below 50 percent. The impossibility line follows either
        // from a Q_Min at or above the typed Q or from the Impossible flag.
        if (a.Depth_Min > 0 && a.Depth_Min < 50)
            a.Info2 += "At   Q =  " + q_text + "   and   T = " + num::Format(T, "0.000") +
                       "  resonance  n = 1  exists  if   m > " + num::Format(a.Depth_Min, "#0.0#") + "% \n";
        if (a.Q_Min >= Q || a.Impossible)
            a.Info2 += "At   Q =  " + q_text + ",  T =  " + num::Format(T, "0.00#") + ",  and  m = " +
                       num::Format(p, "#0.0#") + "%  parametric excitation is impossible.\n\n";
        if (m > g)
            a.Info2 += "At   Q =  " + q_text + "  and  m = " + num::Format(p, "#0.0") +
                       "%  excitation is possible within the following interval of T: \n";
    } else {
        // Without friction g is 0, so for a positive depth s equals m, and T1f and T2f equal the
        // frictionless edges T1 and T2.
        a.Info2 = "\nAt   m =  " + num::Format(p, "#0.0") + "%  without friction excitation  n = 1  is possible "
                  "within the interval of T: \n\n";
    }
    // Without friction the interval is always offered; with friction only when m > g. In both
    // cases both edge periods must exist.
    if ((!in.Friction || m > g) && a.T1f > 0 && a.T2f > 0) {
        a.Info2 += num::Format(a.T1f, "0.000") + "  <  T  <  " + num::Format(a.T2f, "0.000");
        if (a.Q_Min > 0 && a.Q_Min < 999) a.Info2 += "    (Qmin = " + num::Format(a.Q_Min, "##0.0") + ")";
    }

    // The initial conditions to try.
    const std::string angle = trimmed(in.Angle_Text), velocity = trimmed(in.Velocity_Text);
    // These two openings are completed below by the advised number.
    const std::string steady_at_angle = "To get steady oscillations at initial deflection " + angle +
                                        " degrees, set the initial velocity ";
    const std::string growth = "To observe the resonant growth of oscillations, enter the initial ";
    // A velocity advice of 1000 or more in size, or a NaN one, replaces all other advice with the
    // zero-deflection hint.
    if (va_too_large) {
        a.Info3 = "To get steady oscillations, set zero initial deflection angle and nonzero initial angular "
                  "velocity";
        return a;
    }
    // Where they assign, later lines override earlier ones, so priority rises downwards. The
    // zone-1 velocity advice is lowest, then the near-zero-velocity hint, then the second velocity
    // advice, then the deflection advice, and the zone-2 growth advice is highest.
    if (a.Velocity_Advice != 0 && phi0 != 0) a.Info3 = steady_at_angle + num::Format(a.Velocity_Advice, "#0.0##");
    if (a.Needs_Velocity) a.Info3 = "Enter some initial velocity and then click on <Refresh Information>";
    if (a.Velocity_Advice_2 != 0 && !a.Inside_Zone_2)
        a.Info3 = steady_at_angle + num::Format(a.Velocity_Advice_2, "#0.0##");
    if (a.Deflection_Advice != 0 && !a.Inside_Zone_2)
        a.Info3 = "To get steady oscillations at initial velocity " + velocity + ",  set initial deflection " +
                  num::Format(a.Deflection_Advice, "##0.0") + " degrees.";
    if (a.Inside_Zone_2) {
        // The typed angle, in radians, is compared with the advised velocity. If neither branch
        // holds, Info3 keeps what the earlier lines left.
        if (phi0 > a.Velocity_Advice_2)
            a.Info3 = growth + "velocity " + num::Format(a.Velocity_Advice_2, "#0.0##");
        else if (a.Deflection_Advice != 0)
            a.Info3 = growth + "deflection " + num::Format(a.Deflection_Advice, "##0.0#");
    }
    return a;
}

// ---- Settings -------------------------------------------------------------------

views::Settings_Layout Lenvar_Program::Settings() const {
    using F = views::Settings_Dialog::Field;
    using model::Msg_Icon;
    using R = views::Setting_Rule;
    // Starts from the framework's driven layout and changes only the five rows, the first check's
    // position and the texts.
    views::Settings_Layout l = views::Driven_Settings();
    l.Caption = "Settings";
    l.Modal = true;
    l.Info_Menu = false;
    views::Setting_Row& freq = l.Rows[F::Freq];
    views::Setting_Row& ampl = l.Rows[F::Ampl];
    views::Setting_Row& q = l.Rows[F::Qual];
    views::Setting_Row& angle = l.Rows[F::Angle];
    views::Setting_Row& vel = l.Rows[F::Vel];
    // Every box brings a value beyond its range to the nearer limit and says
    // so; the typed text of an admitted value stays as typed.
    const auto clamped = [](views::Setting_Row& r, double lo, double hi, const char* pattern, std::string text,
                            const char* title) {
        // Both the below-range and above-range messages get the same text, and the slide's limits
        // are opened to infinity. A caller that wants a different message or slide end must set it
        // after the call, as the Q row does.
        r.Rule = R::Clamped;
        r.Min = lo;
        r.Max = hi;
        r.Box_Pattern = pattern;
        r.Pending_Pattern = pattern;
        r.Below_Text = text;
        r.Above_Text = text;
        r.Warning_Title = title;
        r.Clamp_Warns = true;
        r.Slide_From = -std::numeric_limits<double>::infinity();
        r.Slide_End = std::numeric_limits<double>::infinity();
        r.Value = nullptr;
    };

    // The period of the modulation T/To, 0.1 .. 10.
    freq.Caption = " Period of Modulation:";
    freq.Unit = " ( T in natural periods To)";
    freq.Slide = {100, 10000, 1000, "#0.0####"};
    clamped(freq, 0.1, 10, "#0.0#######",
            "Admissible values of the modulation period lie \nin the range 0.1 - 10 average natural periods.",
            "Warning!");
    freq.Help = {"Settings", Msg_Icon::Information,
                 "The period of modulation of the rotor inertia moment \nmust be expressed in units of the average "
                 "natural \nperiod To and lay somewhere in the interval 0.1 -- 1.6. "};

    // The depth m in percent, up to 80.
    ampl.Caption = " Depth of Modulation:";
    ampl.Unit = " ( m value  in percent )";
    ampl.Slide = {0, 32000, 400, "##0.0###"};
    clamped(ampl, 0, 80, "##0.0######", "The depth of modulation shouldn't exceed 80 percent!", "Warning !");
    ampl.Help = {"Settings", Msg_Icon::Information,
                 "The depth of modulation of the weights distance from the axis of rotation which you are going to "
                 "input must be expressed in percent and should not exceed 80 percent."};

    // Q from 0.2; above the slide's 300 the typed value stays (up to what
    // the model takes).
    q.Slide = {20, 30000, 100, "###0.0#########"};
    // Above_Text and Slide_End are set after clamped so that they replace what it wrote. A typed Q
    // between 300 and MAX_Q is admitted even though the slide stops at 300.
    clamped(q, 0.2, model::MAX_Q, "#0.0#########", "Values of Q smaller than 0.2 are inadmissible. ", "Warning!");
    // The first character of num::plain's text is dropped before it goes into the message.
    q.Above_Text = "Values of Q larger than " + num::plain(model::MAX_Q).substr(1) + " are inadmissible. ";
    q.Slide_End = 300;

    // The initial angle within one turn either way, the velocity within 10.
    angle.Slide = {-18000, 18000, 50, "##0.0###"};
    clamped(angle, -360, 360, "#0.0#########",
            "Admissible values of the initial angle \nare within the interval (-360, 360) degrees.", "Warning!");
    vel.Slide = {-10000, 10000, 1000, "##0.0##"};
    clamped(vel, -10, 10, "0.0#######",
            "Admissible values of the initial velocity are within the interval (-10, 10) units of the frequency of "
            "natural oscillations.",
            "Warning!");

    // Properties: depth, period, friction, Q.
    ampl.Top = 300;
    freq.Top = 1260;
    l.Checks[0].Top = 2220;
    q.Top = 2640;
    l.General_Help.Text =
        "This control panel allows you to change properties of the system (the depth and the period of the "
        "modulation of the pendulum length and the quality factor Q) and the initial conditions (the deflection "
        "angle and the angular velocity).\n\nThe depth of modulation m is typed in percent of the mean length "
        "(up to 80), the period T of the modulation in units of the natural period To of the pendulum of the mean "
        "length (0.1 to 10). Type the values into the boxes, or set them with the slides by the mouse or the arrow "
        "keys; Tab and Shift+Tab move between the controls.\n\nThe panel 'Information' shows where parametric "
        "resonance occurs for the values you have typed; click 'Refresh Information' after a change.\n\nOK accepts "
        "the new values, Cancel restores the old ones.";
    return l;
}

// Fills the extra area with an "Information" frame. It holds three labels stacked without overlap:
// they start at 280, 3040 and 5000, and each ends before the next begins. Near the bottom is a
// Refresh button that recomputes the advice from the boxes' pending texts.
void Lenvar_Settings::Build_Extras(QWidget* client, int left, int height) {
    auto* frame = new plat::Frame(client, "Information", left, 60, Extras_Width() - 120, height - 120);
    const int w = Extras_Width() - 360;
    Label_Info1 = new plat::Label(frame, "", 120, 280, w, 2700);
    Label_Info1->setFont(plat::Make_Font("Arial", 9));
    Label_Info2 = new plat::Label(frame, "", 120, 3040, w, 1900);
    Label_Info2->setFont(plat::Make_Font("Arial", 9));
    Label_Info3 = new plat::Label(frame, "", 120, 5000, w, 900);
    Label_Info3->setFont(plat::Make_Font("Arial", 9, true));
    Command_Refresh = new plat::Command_Button(frame, "Refresh Information", 120, height - 720, 2400, 420);
    Command_Refresh->On_Click = [this] { Settings_Show_Info(); };
}

Advice_Input Lenvar_Settings::Pending_Input() const {
    // Reads a box's pending text through a pointer to its Shared_State member. Unreadable, NaN or
    // infinite text counts as 0, so an empty box gives 0; Settings_Show_Info turns a zero period
    // into 1.
    const auto value = [this](std::string Shared_State::*text) {
        const std::optional<double> v = num::read_locale(Pending_Text(text));
        return v && std::isfinite(*v) ? *v : 0.0;
    };
    Advice_Input in;
    in.Depth_Percent = value(&Shared_State::Ampl_Text);
    in.Period = value(&Shared_State::Freq_Text);
    in.Friction = Friction_Value();
    in.Q = value(&Shared_State::Q_Text);
    in.Angle_Deg = value(&Shared_State::Angle0_Text);
    in.Velocity = value(&Shared_State::Velocity0_Text);
    // The raw texts are passed along too, so the messages quote what the user typed.
    in.Depth_Text = Pending_Text(&Shared_State::Ampl_Text);
    in.Period_Text = Pending_Text(&Shared_State::Freq_Text);
    in.Angle_Text = Pending_Text(&Shared_State::Angle0_Text);
    in.Velocity_Text = Pending_Text(&Shared_State::Velocity0_Text);
    return in;
}

Resonance_Advice Lenvar_Settings::Settings_Show_Info() {
    Advice_Input in = Pending_Input();
    // The pending values have passed their boxes' checks; the advice needs
    // a period and a Q it can divide by.
    if (!(in.Period > 0)) in.Period = 1;
    if (!(in.Q > 0)) in.Friction = false;
    Resonance_Advice a = Compute_Advice(in);
    // The advice is computed and returned even before Build_Extras has made the labels. Info1 uses
    // font size 10 for the short no-modulation text and 9 otherwise.
    if (Label_Info1) {
        Label_Info1->setFont(plat::Make_Font("Arial", in.Depth_Percent == 0 ? 10 : 9));
        Label_Info1->Set_Text(a.Info1);
        Label_Info2->Set_Text(a.Info2);
        Label_Info3->Set_Text(a.Info3);
    }
    return a;
}

// OK is accepted whenever either the angle or the velocity reads as non-zero; unreadable text
// counts as zero. Otherwise the warning is shown, focus moves to the depth box, and false refuses
// the acceptance.
bool Lenvar_Settings::Accept_OK() {
    const std::optional<double> angle = num::read_locale(Pending_Text(&Shared_State::Angle0_Text));
    const std::optional<double> vel = num::read_locale(Pending_Text(&Shared_State::Velocity0_Text));
    if (angle.value_or(0) != 0 || vel.value_or(0) != 0) return true;
    plat::Msg_Box("At zero initial conditions parametric excitation is impossible and the pendulum will remain at "
                  "rest all the time -- nothing to study! Choose non-zero initial deflection or non-zero initial "
                  "velocity. ",
                  "Warning!", model::Msg_Icon::Exclamation);
    Box(Field::Ampl)->setFocus();
    return false;
}

// ---- Options --------------------------------------------------------------------

views::Options_Rules Lenvar_Program::Options() const { return views::Parametric_Options_Rules(); }

// The two choices change only sign_; S.Mod_Sign changes only when Commit_Extras runs.
void Lenvar_Options::Build_Extras(QWidget* client, int top) {
    std::tie(Option_Ordinary, Option_Opposite) =
        Build_Two_Choices(client, top, "Direction of Modulation", "Increasing length at initial moment",
                          "Decreasing length at initial moment");
    Option_Ordinary->On_Click = [this] { sign_ = 1; };
    Option_Opposite->On_Click = [this] { sign_ = -1; };
}

void Lenvar_Options::Activate_Extras() {
    // Any Mod_Sign other than 1 is shown as the decreasing-length choice.
    sign_ = S.Mod_Sign == 1 ? 1 : -1;
    (sign_ == 1 ? Option_Ordinary : Option_Opposite)->Set_Checked(true);
}

bool Lenvar_Options::Commit_Extras() {
    // A new direction starts the run again from the initial conditions;
    // settings the model refuses keep the old one.
    if (sign_ == S.Mod_Sign) return true;
    const Integer old = S.Mod_Sign;
    S.Mod_Sign = sign_;
    // Restart_From_Settings gets the layout from a freshly built Lenvar_Program, the same one
    // Settings() builds above. If it refuses, Mod_Sign is restored to the old value before false
    // is returned.
    if (Restart_From_Settings(Lenvar_Program().Settings())) return true;
    S.Mod_Sign = old;
    return false;
}

// ---- Examples -------------------------------------------------------------------

namespace {

class Lenvar_Examples final : public views::Parametric_Examples_Dialog {
public:
    Lenvar_Examples(model::Model_Module& model, const views::Example_Texts& texts, views::Settings_Layout settings)
        : Parametric_Examples_Dialog(model, texts, Lenvar_Example_Format(), std::move(settings)) {}

protected:
    model::Wrap_Frame Example_Angle_Frame() const override { return {0, S.Wrap_Limit}; }
};

}  // namespace

// The examples dialog receives the same Settings layout that the Settings dialog uses, together
// with the program's example texts.
std::unique_ptr<views::Examples_Dialog> Lenvar_Program::Make_Examples(model::Model_Module& model) const {
    return std::make_unique<Lenvar_Examples>(model, Examples(), Settings());
}

// ---- help texts -------------------------------------------------------------------

namespace {

// The paper is the one the shaken pivot offers; the general and the
// command-button instructions name the modulated length where the shaken
// pivot names its axis; the options, the properties and the harmonics are
// the modulated length's.
class Lenvar_Help_Texts final : public views::Parametric_Help_Texts {
public:
    // Completes the framework's Options_Opening sentence with the two directions of the
    // modulation.
    std::string Options() const override {
        return Options_Opening() +
               "length of the pendulum increases or decreases at the initial moment. The choices take effect "
               "when you click 'OK'.";
    }
    std::string Properties() const override {
        return "To change the properties of the system (the depth and the period of the modulation of the "
               "pendulum length, friction and the quality factor) and the initial conditions (the deflection angle "
               "and angular velocity at t = 0), click the button <Input> or the menu item 'Settings': a panel with "
               "input boxes and scroll bars opens, and its panel 'Information' shows where parametric resonance "
               "occurs.\n\nInstead, you can choose one of the prepared examples with the menu item 'Examples'.";
    }
    std::string Spectr_Explain() const override {
        return "This screen allows you to plot separate harmonic components of the steady periodic motion of the "
               "pendulum whose length is modulated. <Draw> draws the next harmonic, <Skip> skips one, and <Add> "
               "draws the sum of the harmonics so far; the spin button sets the highest harmonic, and the buttons "
               "of the second row draw all of them at once or their sum.\n\n"
               "      In the main parametric resonance the motion repeats after two periods of the modulation: "
               "its main harmonic has half the frequency of the modulation. <Go> starts the simulation, so that "
               "you can compare the whole periodic motion with its harmonics or with their sum.";
    }

protected:
    std::string Demo_Motions() const override {
        return "the parametric resonance of a pendulum whose length is modulated, the growth of its swing from a "
               "tiny deflection, a modulation outside the zone of resonance, and rotations kept up by the "
               "modulation";
    }
    std::string Drive_Settings() const override { return "the depth and the period of the modulation"; }
    std::string Skip_Periods() const override { return "periods of the modulation"; }
    std::string Scale_Periods() const override { return "periods of the modulation"; }
};

}  // namespace

// Lenvar_Help_Texts has no state; each call returns a new object.
std::unique_ptr<views::Help_Texts> Lenvar_Program::Make_Help_Texts() const {
    return std::make_unique<Lenvar_Help_Texts>();
}

}  // namespace lenvar
