/*
 * Builds the rows of each live view's parameter panel and the text each row's value label shows.
 * Driven_Param_Rows picks one of four caption tables by panel and returns five rows: frequency,
 * amplitude and Q in group 0, then angle and velocity in group 1. Show_As_Typed gives a row a
 * Custom function, so that Param_Value_Text returns the typed setting instead of a number
 * formatted from the shared state. Param_Value_Text prefers Custom, except for the quality row
 * without friction, where Off_Text wins.
 */
#include "param_rows.hpp"

#include "graph_scales.hpp"
#include "numbers.hpp"

namespace views {

std::vector<Param_Row> Driven_Param_Rows(Param_Panel panel) {
    using V = Param_Value;
    // The captions of each view's panel: Syst indents by one more blank,
    // Phase has no unit lines, Plots the shortest ones.
    struct Texts {
        const char *Freq, *Freq_Unit, *Ampl, *Ampl_Unit, *Q, *Angle, *Angle_Unit, *Vel, *Vel_Unit;
        const char *Freq_Pattern, *Off;
    };
    static const Texts syst{"  Driving Frequency: ", "   (in natural frequency units)", "  Driving Amplitude:",
                            "   (in degrees of static displ.)", "  Quality Factor:", "  Deflection Angle:",
                            "   (in degrees)", "  Angular Velocity:", "   (in natural frequency units) ",
                            "#0.0###", "    -- "};
    static const Texts plots{" Driving Frequency:", "  (in natural frequency) ", " Driving Amplitude:",
                             "  (in degrees of static defl.)", " Quality Factor:", " Deflection Angle:",
                             "  (in degrees)", " Angular Velocity:", "  (in natural frequency)", "#0.0###", "    -- "};
    static const Texts energy{" Driving Frequency:", "  (in natural frequency units)", " Driving Amplitude:",
                              "  (in degrees of static defl.)", " Quality Factor:", " Deflection Angle:",
                              "  (in degrees)", " Angular Velocity:", "  (in natural frequency units)", "#0.0##",
                              "    -  "};
    static const Texts phase{" Driving Frequency:", nullptr, " Driving Amplitude:", nullptr, " Quality Factor:",
                             " Deflection Angle:", nullptr, " Angular Velocity:", nullptr, "#0.0##", "    -- "};
    // Any panel that is not Syst, Plots or Energy takes the phase table, whose null unit texts
    // leave no line under the caption.
    const Texts& t = panel == Param_Panel::Syst     ? syst
                     : panel == Param_Panel::Plots  ? plots
                     : panel == Param_Panel::Energy ? energy
                                                    : phase;
    // The quality row is built apart because Off_Text follows Pattern. Its Pattern stays null, so
    // Param_Value_Text formats Q by its size through Quality_Pattern.
    Param_Row q{0, t.Q, nullptr, V::Quality};
    q.Off_Text = t.Off;
    return {{0, t.Freq, t.Freq_Unit, V::Frequency, t.Freq_Pattern},
            {0, t.Ampl, t.Ampl_Unit, V::Amplitude, "#0.0#"},
            q,
            {1, t.Angle, t.Angle_Unit, V::Angle, "#0.0"},
            {1, t.Vel, t.Vel_Unit, V::Velocity, "0.0##"}};
}

// A text shorter than six characters comes back whole. For example, "12.3456" becomes "12.345".
std::string Typed_Setting(const std::string& text) { return text.substr(0, 6); }

// Only texts of up to four characters get the sign: "10.5" gives "10.5%", while "12.345" gives
// "12.345" without one.
std::string Typed_Percent(const std::string& text) { return text.size() > 4 ? Typed_Setting(text) : text + "%"; }

void Show_As_Typed(Param_Row& row, bool quality) {
    switch (row.Value) {
        case Param_Value::Quality:
            // Without `quality` the Q row keeps its numeric format and its Off_Text.
            if (!quality) break;
            // Param_Value_Text skips Custom for this row without friction, so this text is what
            // the label then shows.
            row.Off_Text = "    -  ";
            row.Custom = [](const Shared_State& S) { return Typed_Setting(S.Q_Text); };
            break;
        case Param_Value::Angle:
            row.Custom = [](const Shared_State& S) { return Typed_Setting(S.Angle0_Text); };
            break;
        case Param_Value::Velocity:
            row.Custom = [](const Shared_State& S) { return Typed_Setting(S.Velocity0_Text); };
            break;
        default: break;
    }
}

std::string Param_Value_Text(const Param_Row& row, const Shared_State& S) {
    // A program's own text of a row's value; Q's only with friction.
    if (row.Custom && !(row.Value == Param_Value::Quality && S.Friction_On == FALSE_FLAG)) return row.Custom(S);
    switch (row.Value) {
        case Param_Value::Frequency: return " " + num::Format(S.Drive_Freq, row.Pattern);
        case Param_Value::Amplitude: {
            // The amplitude is stored in radians. For example, 0.1 becomes 5.7296 degrees before
            // formatting; zero or a negative value gets no leading blank.
            const std::string a = num::Format(S.Drive_Ampl * 180 / S.Pi, row.Pattern);
            return S.Drive_Ampl > 0 ? " " + a : a;
        }
        case Param_Value::Quality: {
            if (S.Friction_On == FALSE_FLAG) return row.Off_Text;
            // Q is the inverse of Inv_Q: 0.05 gives 20.
            const double q = 1 / S.Inv_Q;
            return " " + num::Format(q, row.Pattern ? row.Pattern : analysis::Quality_Pattern(q));
        }
        case Param_Value::Angle: return " " + num::Format(S.Angle0 * 180 / S.Pi, row.Pattern);
        // The shown velocity is Velocity0 times the drive frequency: 0.5 at a drive of 2 shows
        // 1.0.
        case Param_Value::Velocity: return " " + num::Format(S.Velocity0 * S.Drive_Freq, row.Pattern);
        // A Custom row without a function shows an empty label.
        case Param_Value::Custom: return row.Custom ? row.Custom(S) : std::string();
    }
    return {};
}

}  // namespace views
