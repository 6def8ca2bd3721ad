// The rows of the Settings dialog as data: each a setting text of the shared
// state with its captions, slide, check and help. A program lists its rows
// (the driven pendulum's five by default); the dialog builds its frames,
// boxes and slides from the list and checks each box by its row's rule.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "kinds.hpp"
#include "shared_state.hpp"

namespace views {

// How a box checks a number typed into it (a text that is no number always
// returns to the pending text).
enum class Setting_Rule {
    Refuse_Outside,   // outside [Min, Max] refused; the box and the pending text reformatted
    Keep_Typed,       // outside [Min, Max] refused; the pending text stays as typed
    Refuse_Magnitude, // |x| > Max refused, the box keeping the refused text
    Degrees_Wrapped,  // any angle, brought into [-180, 180]
    Warn_Beyond,      // |x| > Max refused; |x| > Slide_End accepted with a warning
    Clamped,          // outside [Min, Max] brought to the nearer limit, without a message
};

struct Setting_Slide {
    int Min, Max;         // slide positions
    double Factor;        // position per unit of the value
    const char* Pattern;  // the text a moved slide writes
};

struct Setting_Help {
    const char* Title;
    plat::Msg_Icon Icon;
    std::string Text;
};

struct Setting_Row {
    std::string Shared_State::*Text;  // the setting text it edits
    int Group;                        // 0 "Properties", 1 "Initial Conditions"
    int Top;                          // twips inside its frame
    const char* Caption;              // the two caption lines (Unit may be null)
    const char* Unit;
    Setting_Slide Slide;
    Setting_Rule Rule;
    double Min, Max;                  // what the rule admits
    std::string Below_Text, Above_Text, Warning_Title;  // the refusal messages
    // The slide follows the value from Slide_From on and stands at its end
    // beyond Slide_End.
    double Slide_From = -std::numeric_limits<double>::infinity();
    double Slide_End = std::numeric_limits<double>::infinity();
    std::string Warn_Text{};          // Warn_Beyond's warning
    const char* Box_Pattern = "0.0#######";      // the box while it is checked
    const char* Pending_Pattern = "#0.0#####";   // the accepted text
    bool Signed = false;              // a minus may be typed
    bool Needs_Friction = false;      // the Q box: enabled with friction only
    double (*Value)(const Shared_State&) = nullptr;        // the model's value (its sign on activation)
    Setting_Help Help{};
    // Refuse_Magnitude: a refused value leaves the slide where it stands.
    bool Refusal_Keeps_Slide = false;
    // An accepted value beyond Slide_End leaves the slide where it stands
    // (instead of putting it at its end).
    bool Slide_Stays_Beyond = false;
    // Degrees_Wrapped: the angle is brought into [-Wrap_Degrees, Wrap_Degrees]
    // by whole multiples of twice that.
    double Wrap_Degrees = 180;
    // A row that only means something while a check box of the dialog is
    // ticked (the frequency while there is gravity): unticked, the box and
    // its slide are disabled and the box shows Off_Text; ticked again, they
    // show the stored setting. Null for a row that always stands.
    Flag Shared_State::*Needs_Flag = nullptr;
    std::string Off_Text{};
    // Clamped: a value brought to a limit is also announced, with Below_Text
    // or Above_Text under Warning_Title (the focus stays where it went).
    bool Clamp_Warns = false;
    plat::Msg_Icon Clamp_Icon = plat::Msg_Icon::Exclamation;  // that announcement's icon
    // Refuse_Magnitude and Clamped: an accepted value is stored as the box
    // shows it, with its leading blank (the panels then read the text's
    // length).
    bool Stores_Blank = false;
    // Degrees_Wrapped, Clamped and Warn_Beyond: which checked values the box
    // shows behind a blank (every one, only those not negative, or only the
    // positive ones); the others begin with their minus, or 0 with its digit.
    enum class Blank { Always, Not_Negative, Positive };
    Blank Box_Blank = Blank::Always;
};

// A check box of the dialog: a flag of the shared state, stored by OK with
// the texts. The friction box also enables the rows that need friction.
struct Setting_Check {
    Flag Shared_State::*Setting;
    int Group;                        // 0 "Properties", 1 "Initial Conditions"
    int Top;                          // twips inside its frame
    const char* Caption;
    Setting_Help Help;                // an empty text: the dialog's general help
    bool Enables_Friction_Rows = false;
    int Width = 2400;                 // twips, for a longer caption
};

// The dialog's rows, its check boxes and the texts around them.
struct Settings_Layout {
    std::vector<Setting_Row> Rows;
    std::vector<Setting_Check> Checks;  // the driven pendulum's: the friction box
    int Properties_Height = 3900, Initial_Height = 2100;  // the two frames, twips
    Setting_Help General_Help;        // the help of the dialog as a whole
    // Shown modal from every window, the views' Change buttons too (they
    // otherwise leave it open beside them).
    bool Modal = false;
    // The menu item "Info" with the critical amplitude and Q of friction.
    bool Info_Menu = true;
    std::string Caption = " Settings";
    // The quality row's caption with and without friction, and what its
    // box shows without friction.
    std::string Quality_Caption = " Quality Factor Q: ";
    std::string No_Friction_Caption = " No friction ";
    std::string No_Friction_Box;
    // "&Quit" of the menu bar ends the program (else it has no action).
    bool Quit_Menu_Ends = true;
};

// The driven pendulum's five rows: amplitude, frequency and Q; angle and
// velocity.
Settings_Layout Driven_Settings();

// The values a row admits, whatever its rule then does with them: [Min, Max],
// a magnitude up to Max either way, or any angle where angles are wrapped.
struct Setting_Range {
    double Min, Max;
};
inline Setting_Range Admitted_Range(const Setting_Row& r) {
    switch (r.Rule) {
        case Setting_Rule::Refuse_Magnitude:
        case Setting_Rule::Warn_Beyond: return {-r.Max, r.Max};
        case Setting_Rule::Degrees_Wrapped:
            return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        case Setting_Rule::Refuse_Outside:
        case Setting_Rule::Keep_Typed:
        case Setting_Rule::Clamped: break;
    }
    return {r.Min, r.Max};
}
// What the layout's row of `text` admits; any value where it has no row.
inline Setting_Range Admitted_Range(const Settings_Layout& l, std::string Shared_State::*text) {
    for (const Setting_Row& r : l.Rows)
        if (r.Text == text) return Admitted_Range(r);
    return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
}

// A pendulum whose axis is moved to and fro along a line ("horizontal",
// "vertical"), the direction named in the help texts: the amplitude in
// percent of the pendulum's length (slide 0..40, admitted up to 80), the
// axis frequency 0.1..32, Q, the angle and the velocity.
Settings_Layout Moving_Axis_Settings(const std::string& direction);

}  // namespace views
