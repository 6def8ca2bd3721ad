/*
 * Turns the printer's paper and the three size boxes into the frame of a printed figure, measured
 * in twips and printer pixels. Set_Units fixes the unit factors and re-expresses the margin in the
 * new unit. Layout reads the accepted box texts, calls Set_Units, and derives the frame's pixel
 * width, half height, left edge and samples per period; it then reports the space left below
 * Page_Y. Check_Size_Box and Check_Periods test one edited value against the same Print_Geometry
 * before it is taken, using Samples_For as Layout does, so a width or period count they accept
 * yields at least one sample per period. Scales_For turns the pre-run maxima into pixels per unit
 * for the figure.
 */
#include "print_layout.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "numbers.hpp"

namespace analysis {

namespace {

constexpr const char* MSG_NO_VALUE = "You should input some value in the box!";
constexpr const char* MSG_NONZERO = "You should input some nonzero value in the box!";
constexpr const char* MSG_TOO_WIDE = "This value exceeds the width of paper!";
constexpr const char* MSG_NO_SPACE = "Not sufficient space on the paper sheet!";
constexpr const char* MSG_TOO_NARROW = "The plot is too narrow for this time scale: every sample needs a pixel!";
constexpr const char* MSG_PERIODS = "Admissible values are from 1 to 36";

// True for an empty text or one made only of blanks: find_first_not_of finds no other character
// and returns npos.
bool blank(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

// A maximum that scales a figure: its magnitude, or the smallest maximum the
// pre-run gives when it is 0 or no number.
float usable_max(float m) {
    const float a = std::fabs(m);
    // NaN and infinity fail isfinite, so they fall back just as 0 does. The fallback is positive,
    // so a division by it in Scales_For never gives an infinite scale.
    return std::isfinite(a) && a > 0 ? a : static_cast<float>(3.14159265358979 / 5000);
}

}  // namespace

// Any code other than inch, point or pixel, UNIT_CM included, falls to the centimetre's 568. The
// pixel's factor is held to at least 1, because Set_Units divides by Twips_Per_Unit.
int32_t Twips_Per_Unit_Of(int unit_code, int32_t printer_twips_x) {
    switch (unit_code) {
        case UNIT_INCH: return 1440;
        case UNIT_POINT: return 20;
        case UNIT_PIXEL: return std::max<int32_t>(1, printer_twips_x);
        default: return 568;
    }
}

Box_Texts Set_Units(Print_Geometry& g, int unit_code, char sep) {
    // The factor of the unit being left. A zero or negative factor counts as 1, so the margin
    // conversion below stays finite.
    const int32_t old_twips = g.Twips_Per_Unit > 0 ? g.Twips_Per_Unit : 1;
    g.Unit_Code = unit_code;
    g.Twips_Per_Unit = Twips_Per_Unit_Of(unit_code, g.Printer_Twips_X);
    const int32_t tpu = g.Twips_Per_Unit;
    if (unit_code == UNIT_PIXEL) {
        g.Pixels_Per_Unit_X = 1;
        g.Pixels_Per_Unit_Y = 1;
    } else {
        // One unit in printer pixels is twips per unit over twips per pixel. For example,
        // centimetres at 2 twips per pixel give 568 / 2 = 284 pixels per cm.
        g.Pixels_Per_Unit_X = static_cast<float>(tpu) / static_cast<float>(std::max<int32_t>(1, g.Printer_Twips_X));
        g.Pixels_Per_Unit_Y = static_cast<float>(tpu) / static_cast<float>(std::max<int32_t>(1, g.Printer_Twips_Y));
    }
    g.Max_Width = static_cast<float>(g.Page_Width) / static_cast<float>(tpu);
    // The margin keeps its length on the sheet: 2.5 cm re-expressed in inches is 2.5 x 568 / 1440
    // ≈ 0.986.
    g.Margin_Value = g.Margin_Value * static_cast<float>(old_twips) / static_cast<float>(tpu);
    // The space from Page_Y down to the page height, in the new unit, less the margin. Set_Units
    // leaves it negative when nothing fits; only Layout clamps it to 0.
    g.Space_Left = static_cast<float>(g.Page_Height - g.Page_Y) / static_cast<float>(tpu) - g.Margin_Value;
    const char* f = unit_code == UNIT_PIXEL ? "####0" : "###0.0#";
    Box_Texts t;
    // The boxes show the frame as laid out, Plot_Width and twice Half_Height in pixels, converted
    // back into the unit rather than the typed values.
    t.Width = num::Format(static_cast<double>(static_cast<float>(g.Plot_Width) / g.Pixels_Per_Unit_X), f, sep);
    t.Height = num::Format(static_cast<double>(static_cast<float>(2 * g.Half_Height) / g.Pixels_Per_Unit_Y), f, sep);
    t.Margin = num::Format(static_cast<double>(g.Margin_Value), f, sep);
    t.Max_X = "max " + num::Format(static_cast<double>(g.Max_Width), f, sep);
    t.Max_Y = "max " + num::Format(static_cast<double>(g.Space_Left), f, sep);
    return t;
}

int32_t Samples_For(const Print_Geometry& g, float width, int32_t periods, const Sampling_Rules& rules) {
    // The frame width in whole printer pixels. At 0 or below no sample fits, and 0 is what the
    // checks read as too narrow.
    const int32_t w = num::nint(static_cast<double>(width * g.Pixels_Per_Unit_X));
    if (w <= 0) return 0;
    if (g.Figure_Type == FIG_PHASE) {
        // A phase diagram samples per pixel of the whole width rather than sharing it among
        // periods. With Even_Samples the pixel count is made even first: 2841 px becomes 2840,
        // giving 2840 x 20 = 56800 samples per period.
        const int32_t pixels = rules.Even_Samples ? w / 2 * 2 : w;
        return rules.Phase_Samples_Per_Pixel * pixels;
    }
    // Time graphs share the width among the periods at one sample per pixel: 2840 px over 10
    // periods gives 284. A period count below 1 counts as 1, and with Even_Samples a count of 285
    // becomes 284.
    int32_t s = num::nint(static_cast<double>(w) / std::max<int32_t>(1, periods));
    if (rules.Even_Samples) s = s / 2 * 2;
    return s;
}

Layout_Result Layout(Print_Geometry& g, const Printer_Paper& paper, const std::string& width_text,
                     const std::string& height_text, const std::string& margin_text, int32_t periods,
                     const Sampling_Rules& rules, char sep) {
    Layout_Result r;
    const std::optional<double> width = num::read_locale(width_text, sep);
    const std::optional<double> height = num::read_locale(height_text, sep);
    const std::optional<double> margin = num::read_locale(margin_text, sep);
    // Any unreadable text returns here before g is touched, so the geometry keeps its last state.
    if (!width || !height || !margin) {
        r.Status = Layout_Status::Bad_Text;
        return r;
    }
    // The paper less its edge. The printer's twips per pixel are rounded and held to at least 1,
    // because the pixel positions below divide by them.
    g.Page_Width = paper.Width_Twips - PAPER_EDGE_TWIPS;
    g.Page_Height = paper.Height_Twips - PAPER_EDGE_TWIPS;
    g.Printer_Twips_X = std::max(1, num::nint(paper.Twips_Per_Pixel_X));
    g.Printer_Twips_Y = std::max(1, num::nint(paper.Twips_Per_Pixel_Y));
    g.Plot_Width_Value = static_cast<float>(*width);
    g.Plot_Height_Value = static_cast<float>(*height);
    g.Margin_Value = static_cast<float>(*margin);
    // With the unit unchanged the margin's old/new factor is 1, except for pixels when the
    // printer's twips per pixel changed.
    r.Texts = Set_Units(g, g.Unit_Code, sep);

    const int32_t w = num::nint(static_cast<double>(g.Plot_Width_Value * g.Pixels_Per_Unit_X));
    const int32_t h = num::nint(static_cast<double>(g.Plot_Height_Value * g.Pixels_Per_Unit_Y));
    // The period count is clamped to 1..MAX_PRINT_PERIODS whatever the caller passes.
    g.Periods = std::clamp<int32_t>(periods, 1, MAX_PRINT_PERIODS);
    g.Half_Height = num::nint(h / 2.0);
    g.Samples_Per_Period = Samples_For(g, g.Plot_Width_Value, g.Periods, rules);
    if (g.Figure_Type == FIG_PHASE) {
        // A phase diagram takes the pixel width made even. A time graph takes periods x samples,
        // which can differ from the typed width by the rounding of the samples; the boxes then
        // show the width actually laid out.
        g.Plot_Width = w / 2 * 2;
    } else {
        g.Period_Twips = g.Samples_Per_Period * g.Printer_Twips_X;
        g.Plot_Width = g.Periods * g.Samples_Per_Period;
    }
    // Centres the frame on the page: half of the page width less the frame's twips, then turned
    // into printer pixels.
    const int32_t left = num::nint((g.Page_Width - static_cast<double>(g.Plot_Width) * g.Printer_Twips_X) / 2);
    g.Plot_Left = num::nint(static_cast<double>(left) / g.Printer_Twips_X);
    // Only an empty page lets the margin set where the first element goes. On other pages Page_Y
    // stays where earlier elements left it.
    if (g.Page_Empty) g.Page_Y = num::nint(static_cast<double>(g.Margin_Value * static_cast<float>(g.Twips_Per_Unit)) - 280);
    g.Space_Left =
        static_cast<float>(g.Page_Height - g.Page_Y) / static_cast<float>(g.Twips_Per_Unit) - g.Margin_Value;
    // When nothing fits below Page_Y, Space_Left becomes 0 and No_Space is reported, but the frame
    // computed above is kept.
    if (g.Space_Left <= 0) {
        g.Space_Left = 0;
        r.Status = Layout_Status::No_Space;
    }
    const bool pixel = g.Unit_Code == UNIT_PIXEL;
    const char* f = pixel ? "####0" : "###0.0#";
    r.Texts.Width = num::Format(static_cast<double>(static_cast<float>(g.Plot_Width) / g.Pixels_Per_Unit_X), f, sep);
    r.Texts.Height =
        num::Format(static_cast<double>(static_cast<float>(2 * g.Half_Height) / g.Pixels_Per_Unit_Y), f, sep);
    r.Texts.Max_Y = "max " + num::Format(static_cast<double>(g.Space_Left), f, sep);
    r.Texts.Max_X = "max " + num::Format(static_cast<double>(g.Max_Width), pixel ? "###0" : f, sep);
    return r;
}

Box_Verdict Check_Size_Box(Size_Box box, const std::string& text, const Print_Geometry& g,
                           const Sampling_Rules& rules, char sep) {
    // Builds the answer. By default it carries no message and no title, and the focus is not sent
    // back.
    const auto verdict = [](Box_Action a, const char* msg = "", const char* title = "", bool focus = false) {
        Box_Verdict v;
        v.Action = a;
        v.Message = msg;
        v.Title = title;
        v.Focus_Back = focus;
        return v;
    };
    // A blank width or height silently restores the last accepted text. A blank margin goes on to
    // the reader below.
    if (blank(text) && box != Size_Box::Margin) return verdict(Box_Action::Put_Back);
    const std::optional<double> read = num::read_locale(text, sep);
    if (!read) return verdict(Box_Action::Put_Back, MSG_NO_VALUE, "Print Setup", true);
    // The value is taken in single precision, as Print_Geometry stores it.
    const float v = static_cast<float>(*read);
    switch (box) {
        case Size_Box::Width:
            // The paper is checked first: 20 cm is 20 x 568 = 11360 twips, refused on a page
            // narrower than that. Too_Wide marks this case for the caller.
            if (static_cast<double>(v) * g.Twips_Per_Unit > g.Page_Width) {
                Box_Verdict wide = verdict(Box_Action::Refuse, MSG_TOO_WIDE, "Warning!", true);
                wide.Too_Wide = true;
                return wide;
            }
            // A width of 0 would leave no frame at all: the last width stays.
            if (v <= 0) return verdict(Box_Action::Put_Back, MSG_NONZERO, "Print Setup", true);
            // The width must give at least one printer pixel per sample at the current period
            // count, the same test Layout's sampling applies.
            if (Samples_For(g, v, g.Periods, rules) < 1)
                return verdict(Box_Action::Refuse, MSG_TOO_NARROW, "Warning!", true);
            return verdict(Box_Action::Accept);
        case Size_Box::Height:
            // Height and margin must fit the space left below Page_Y. A zero or negative height
            // then restores the last text with no message.
            if (v > g.Space_Left) return verdict(Box_Action::Put_Back, MSG_NO_SPACE, "Warning!");
            if (v <= 0) return verdict(Box_Action::Put_Back);
            return verdict(Box_Action::Accept);
        case Size_Box::Margin:
            if (v > g.Space_Left) return verdict(Box_Action::Put_Back, MSG_NO_SPACE, "Warning!");
            // A zero or negative margin is taken, but it asks for no new layout.
            if (v <= 0) return verdict(Box_Action::Accept_No_Layout);
            return verdict(Box_Action::Accept);
    }
    // Reached only for a box value outside the three enumerators.
    return verdict(Box_Action::Accept);
}

Periods_Verdict Check_Periods(const std::string& text, const Print_Geometry& g, const Sampling_Rules& rules) {
    Periods_Verdict r;
    const double v = num::read_plain(text);
    // The range test is written as a negation, so a NaN result is refused as well.
    if (!(v >= 1 && v <= MAX_PRINT_PERIODS)) {
        r.Message = MSG_PERIODS;
        r.Title = "TIME SCALE";
        return r;
    }
    // Rounded only after the range test, so 1.4 becomes 1 and 36.4 becomes 36. The frame check
    // then uses the rounded count.
    const int32_t periods = num::nint(v);
    if (Samples_For(g, g.Plot_Width_Value, periods, rules) < 1) {
        r.Message = MSG_TOO_NARROW;
        r.Title = "Warning!";
        return r;
    }
    r.Accepted = true;
    r.Periods = periods;
    return r;
}

Print_Scales Scales_For(const Shared_State& S, int32_t half_height, int32_t plot_width, int figure_type,
                        bool use_harmonics) {
    const float h = static_cast<float>(half_height);
    Print_Scales sc;
    // The half height in pixels is spread over the pre-run maximum: a half height of 400 and a
    // maximum of 0.5 rad give 800 px per rad.
    sc.Angle_Scale = h / usable_max(S.Auto_Max_Angle);
    sc.Velocity_Scale = h / usable_max(S.Auto_Max_Velocity);
    sc.Angle_Label_Deg = std::abs(S.Angle_Label_Deg);
    sc.Max_Velocity = std::fabs(S.Auto_Max_Velocity);
    if (use_harmonics) {
        // Each harmonic is compared with the pre-run's maximum, so the last
        // one above it sets the scale.
        for (size_t k = 1; k <= 5; ++k) {
            const float a = S.Angle_Harm_Ampl[k], v = S.Vel_Harm_Ampl[k];
            // A NaN or infinite harmonic is skipped. Only indices 1..5 are read.
            if (std::isfinite(a) && a > S.Auto_Max_Angle) {
                sc.Angle_Scale = h / a;
                // The label follows the scale in whole degrees: a harmonic of 1.0 rad labels 57.
                sc.Angle_Label_Deg = num::nint64(static_cast<double>(a) * 180 / 3.14159265358979323846);
            }
            if (std::isfinite(v) && v > S.Auto_Max_Velocity) {
                sc.Velocity_Scale = h / v;
                sc.Max_Velocity = v;
            }
        }
    }
    const float e = S.Max_Energy_Raw;
    // Energy is scaled to twice the half height, the whole frame height.
    sc.Energy_Scale = 2 * h / (std::isfinite(e) && e > 0 ? e : FALLBACK_ENERGY);
    if (figure_type == FIG_PHASE) {
        // A phase diagram lays the angle across the frame, half the width less 2 pixels per
        // pre-run maximum, so any harmonic's scale and label are replaced. For example, a width of
        // 2840 gives 1418 px for the maximum.
        sc.Angle_Scale = static_cast<float>(plot_width / 2 - 2) / usable_max(S.Auto_Max_Angle);
        sc.Angle_Label_Deg = std::abs(S.Angle_Label_Deg);
    }
    return sc;
}

}  // namespace analysis
