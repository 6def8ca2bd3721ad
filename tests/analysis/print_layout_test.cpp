/*
 * Checks the print layout. Layout turns the width, height and margin texts, the period count and
 * the paper into a Print_Geometry and the texts the boxes show. Set_Units restates those sizes in
 * another unit. Check_Size_Box and Check_Periods judge a box's new text against the current
 * geometry, and Scales_For derives the plot scales from the maxima in Shared_State. Layout changes
 * the geometry in place, and the checks and the unit switch work from what it leaves there, so
 * each test runs Layout first and later calls in a test see earlier results.
 */
#include "print_layout.hpp"

#include <gtest/gtest.h>

#include "numbers.hpp"

namespace {

using namespace analysis;

// A4 paper: 11906 by 16838 twips.
Printer_Paper a4(double twips_per_pixel) { return {11906, 16838, twips_per_pixel, twips_per_pixel}; }

// Each row fixes the unit, the typed width and margin, the periods and the figure. It expects the
// pixels per unit, the samples per period S, the plot width W, the plot left L and the page
// position, with the width text restated from W. For the non-phase figures W is S times the
// periods, so the width is rounded to whole periods. For example, 10 cm at 568 pixels per cm over
// 36 periods is 5680 / 36 = 157.8, so S = 158, W = 158 x 36 = 5688, and the width shown becomes
// 5688 / 568 = 10.01.
TEST(PrintLayout, FrameAndTextsByUnitWidthPeriodsAndFigure) {
    struct Case {
        double tpp;  // printer twips per pixel (1 for the PDF file at 1440 dpi)
        int unit;
        const char* width;
        const char* margin;
        int periods;
        int figure;
        float ppu;  // pixels per unit
        int S, W, L, page_y;
        const char* width_text;
        const char* max_x;
    } cases[] = {
        {1, UNIT_CM, "10.0", "2.5", 10, FIG_ANGLE, 568, 568, 5680, 3033, 1140, "10.0", "max 20.68"},
        {1, UNIT_CM, "10.0", "2.5", 36, FIG_ENERGY, 568, 158, 5688, 3029, 1140, "10.01", "max 20.68"},
        {1, UNIT_CM, "10.0", "2.5", 10, FIG_PHASE, 568, 113600, 5680, 3033, 1140, "10.0", "max 20.68"},
        {1, UNIT_INCH, "4", "1", 10, FIG_VELOCITY, 1440, 576, 5760, 2993, 1160, "4.0", "max 8.16"},
        {1, UNIT_POINT, "288", "72", 20, FIG_ANGVEL, 20, 288, 5760, 2993, 1160, "288.0", "max 587.3"},
        {1, UNIT_PIXEL, "5000", "1440", 7, FIG_ANGLE, 1, 714, 4998, 3374, 1160, "4998", "max 11746"},
        {1, UNIT_PIXEL, "5001", "1440", 7, FIG_PHASE, 1, 100020, 5000, 3373, 1160, "5000", "max 11746"},
        // 600 dpi: 2.4 twips per pixel counts as 2, so 10 cm are 2840 pixels.
        {2.4, UNIT_CM, "10.0", "2.5", 10, FIG_ANGLE, 284, 284, 2840, 1516, 1140, "10.0", "max 20.68"},
        // 300 dpi: 4.8 counts as 5; 113.6 pixels per cm, w 1136, 114 per period.
        {4.8, UNIT_CM, "10.0", "2.5", 10, FIG_ANGLE, 113.6f, 114, 1140, 605, 1140, "10.04", "max 20.68"},
    };
    for (const Case& c : cases) {
        Print_Geometry g;
        g.Unit_Code = c.unit;
        // The printer's twips per pixel are rounded to a whole number of at least 1 before the
        // unit's twips are derived, so 2.4 counts as 2 and 4.8 as 5.
        g.Twips_Per_Unit = Twips_Per_Unit_Of(c.unit, std::max(1, num::nint(c.tpp)));
        g.Figure_Type = c.figure;
        // The height text stays 3.3 in every row, with default sampling rules and a point
        // separator, so only the width, margin, periods, figure and paper vary.
        const Layout_Result r = Layout(g, a4(c.tpp), c.width, "3.3", c.margin, c.periods, {}, '.');
        const std::string at = std::string(c.width) + " unit " + std::to_string(c.unit) + " fig " +
                               std::to_string(c.figure) + " tpp " + std::to_string(c.tpp);
        EXPECT_EQ(r.Status, Layout_Status::OK) << at;
        EXPECT_FLOAT_EQ(g.Pixels_Per_Unit_X, c.ppu) << at;
        EXPECT_EQ(g.Samples_Per_Period, c.S) << at;
        EXPECT_EQ(g.Plot_Width, c.W) << at;
        EXPECT_EQ(g.Plot_Left, c.L) << at;
        EXPECT_EQ(g.Page_Y, c.page_y) << at;
        EXPECT_EQ(r.Texts.Width, c.width_text) << at;
        EXPECT_EQ(r.Texts.Max_X, c.max_x) << at;
        // In its rows the phase figure's S is 20 times the typed width in pixels (5680 x 20 =
        // 113600, 5001 x 20 = 100020), not a share of W, so only the other figures have a period's
        // twips checked.
        if (c.figure != FIG_PHASE) {
            EXPECT_EQ(g.Period_Twips, c.S * g.Printer_Twips_X) << at;
        }
    }
}

TEST(PrintLayout, DefaultSheetHeightMarginAndSpace) {
    Print_Geometry g;
    // A default geometry lays out in centimetres: 3.3 cm at 568 pixels per cm is 1874 pixels, and
    // Half_Height keeps half of that.
    const Layout_Result r = Layout(g, a4(1), "10.0", "3.3", "2.5", 10, {}, '.');
    EXPECT_EQ(g.Half_Height, 937);  // 3.3 cm = 1874 pixels
    EXPECT_EQ(r.Texts.Height, "3.3");
    EXPECT_EQ(r.Texts.Margin, "2.5");
    // (16678 - 1140) / 568 - 2.5
    EXPECT_EQ(r.Texts.Max_Y, "max 24.86");

    // Further down the sheet, nothing fits any more.
    g.Page_Empty = false;
    // With the page no longer empty and Page_Y near the sheet's foot, Layout reports No_Space,
    // sets Space_Left to 0 and leaves Page_Y where it was; an unreadable width text gives Bad_Text
    // instead.
    g.Page_Y = 15500;
    const Layout_Result full = Layout(g, a4(1), "10.0", "3.3", "2.5", 10, {}, '.');
    EXPECT_EQ(full.Status, Layout_Status::No_Space);
    EXPECT_EQ(g.Space_Left, 0);
    EXPECT_EQ(g.Page_Y, 15500);
    EXPECT_EQ(Layout(g, a4(1), "x", "3.3", "2.5", 10, {}, '.').Status, Layout_Status::Bad_Text);
}

TEST(PrintLayout, UnitSwitchKeepsThePhysicalSizes) {
    Print_Geometry g;
    Layout(g, a4(1), "10.0", "3.3", "2.5", 36, {}, '.');
    // The 36 periods made the width 5688 pixels, which is 3.95 inches at 1440 pixels per inch
    // rather than the 3.94 of the typed 10 cm. The 1420-pixel margin is 0.986 inch, shown as 0,99
    // with the comma asked for.
    const Box_Texts inch = Set_Units(g, UNIT_INCH, ',');
    EXPECT_EQ(inch.Margin, "0,99");
    EXPECT_EQ(inch.Width, "3,95");  // the effective 5688 pixels
    EXPECT_EQ(inch.Height, "1,3");
    EXPECT_EQ(inch.Max_X, "max 8,16");
    const Box_Texts pixel = Set_Units(g, UNIT_PIXEL, '.');
    EXPECT_EQ(pixel.Width, "5688");
    EXPECT_EQ(pixel.Margin, "1420");
    // A layout from the converted texts keeps the sizes to what they show.
    Set_Units(g, UNIT_INCH, '.');
    // 3.95 inches are 5688 pixels, which is exactly 158 per period, so the width holds. The
    // 0.99-inch margin is 1425.6 pixels, and Page_Y tracks the margin less 280 in the rows above
    // (1420 gives 1140, 1440 gives 1160), so it becomes 1146.
    Layout(g, a4(1), "3.95", "1.3", "0.99", 36, {}, '.');
    EXPECT_EQ(g.Plot_Width, 5688);
    EXPECT_EQ(g.Page_Y, 1146);
}

TEST(PrintLayout, SquareWaveAndOnePixelPhaseRules) {
    const Sampling_Rules even{1, true};
    Print_Geometry g;
    g.Unit_Code = UNIT_PIXEL;
    // 250 pixels over 10 periods: 25 per period, made even.
    Layout(g, a4(1), "250", "100", "1440", 10, even, '.');
    EXPECT_EQ(g.Samples_Per_Period, 24);
    EXPECT_EQ(g.Plot_Width, 240);
    g.Figure_Type = FIG_PHASE;
    // With these rules the phase figure takes one sample per pixel over an even width: 251 becomes
    // 250 and S equals W.
    Layout(g, a4(1), "251", "100", "1440", 10, even, '.');
    EXPECT_EQ(g.Samples_Per_Period, 250);
    EXPECT_EQ(g.Plot_Width, 250);
}

TEST(PrintLayout, SizeBoxChecks) {
    Print_Geometry g;
    Layout(g, a4(1), "10.0", "3.3", "2.5", 10, {}, '.');
    const char* no_value = "You should input some value in the box!";
    const char* no_space = "Not sufficient space on the paper sheet!";
    const char* narrow = "The plot is too narrow for this time scale: every sample needs a pixel!";
    struct Case {
        Size_Box box;
        const char* text;
        Box_Action action;
        const char* message;
        const char* title;
        bool focus;
    } cases[] = {
        {Size_Box::Width, "", Box_Action::Put_Back, "", "", false},
        {Size_Box::Width, "abc", Box_Action::Put_Back, no_value, "Print Setup", true},
        {Size_Box::Width, "21", Box_Action::Refuse, "This value exceeds the width of paper!", "Warning!", true},
        {Size_Box::Width, "0", Box_Action::Put_Back, "You should input some nonzero value in the box!",
         "Print Setup", true},
        {Size_Box::Width, "0.005", Box_Action::Refuse, narrow, "Warning!", true},
        {Size_Box::Width, "0.01", Box_Action::Accept, "", "", false},
        {Size_Box::Width, "12.5", Box_Action::Accept, "", "", false},
        {Size_Box::Height, "", Box_Action::Put_Back, "", "", false},
        {Size_Box::Height, "1,5", Box_Action::Put_Back, no_value, "Print Setup", true},
        {Size_Box::Height, "30", Box_Action::Put_Back, no_space, "Warning!", false},
        {Size_Box::Height, "0", Box_Action::Put_Back, "", "", false},
        {Size_Box::Height, "5", Box_Action::Accept, "", "", false},
        {Size_Box::Margin, "", Box_Action::Put_Back, no_value, "Print Setup", true},
        {Size_Box::Margin, "25", Box_Action::Put_Back, no_space, "Warning!", false},
        {Size_Box::Margin, "0", Box_Action::Accept_No_Layout, "", "", false},
        {Size_Box::Margin, "1.5", Box_Action::Accept, "", "", false},
    };
    for (const Case& c : cases) {
        // The separator is a point, so "1,5" is read as no number at all.
        const Box_Verdict v = Check_Size_Box(c.box, c.text, g, {}, '.');
        EXPECT_EQ(v.Action, c.action) << c.text;
        EXPECT_EQ(v.Message, c.message) << c.text;
        EXPECT_EQ(v.Title, c.title) << c.text;
        EXPECT_EQ(v.Focus_Back, c.focus) << c.text;
    }
}

TEST(PrintLayout, TimeScaleChecks) {
    Print_Geometry g;
    Layout(g, a4(1), "10.0", "3.3", "2.5", 10, {}, '.');
    struct Case {
        const char* text;
        bool accepted;
        int periods;
    } cases[] = {{"1", true, 1}, {"36", true, 36}, {" 12", true, 12}, {"0", false, 0}, {"37", false, 0},
                 {"", false, 0}};
    for (const Case& c : cases) {
        // The range runs from 1 to 36 and a leading space is allowed; every refusal here carries
        // the same range message.
        const Periods_Verdict v = Check_Periods(c.text, g, {});
        EXPECT_EQ(v.Accepted, c.accepted) << c.text;
        EXPECT_EQ(v.Periods, c.periods) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(v.Message, "Admissible values are from 1 to 36");
            EXPECT_EQ(v.Title, "TIME SCALE");
        }
    }
    // 6 pixels of width: half a pixel per period rounds to none.
    Layout(g, a4(1), "0.01", "3.3", "2.5", 1, {}, '.');
    // 0.01 cm is 5.68 pixels, so 11 periods give 0.52 per period, rounded to one, and the count
    // passes; the refusal at 12 carries a Warning! title instead of the range message.
    EXPECT_TRUE(Check_Periods("11", g, {}).Accepted);
    const Periods_Verdict narrow = Check_Periods("12", g, {});
    EXPECT_FALSE(narrow.Accepted);
    EXPECT_EQ(narrow.Title, "Warning!");
}

TEST(PrintLayout, ScalesFromMaximaHarmonicsAndTheRestingPendulum) {
    Shared_State S;
    S.Auto_Max_Angle = 0.5f;
    S.Auto_Max_Velocity = 2.0f;
    S.Max_Energy_Raw = 3.0f;
    S.Angle_Label_Deg = -29;
    // With harmonics counted but none set, the scales are the given 1000 over the pre-run maxima:
    // 1000 / 0.5 = 2000 for the angle, 1000 / 2 = 500 for the velocity and 2 x 1000 / 3 for the
    // energy. The angle label loses its sign.
    Print_Scales sc = Scales_For(S, 1000, 5680, FIG_ANGLE, true);
    EXPECT_FLOAT_EQ(sc.Angle_Scale, 2000);
    EXPECT_FLOAT_EQ(sc.Velocity_Scale, 500);
    EXPECT_FLOAT_EQ(sc.Energy_Scale, 2000.0f / 3);
    EXPECT_EQ(sc.Angle_Label_Deg, 29);
    EXPECT_FLOAT_EQ(sc.Max_Velocity, 2.0f);
    // Harmonics above the pre-run's maximum: the last of 1..5 sets the scale.
    S.Angle_Harm_Ampl[2] = 0.8f;
    // Index 2's 0.8 exceeds index 4's 0.625, yet 0.625 gives the scale (1000 / 0.625 = 1600), so
    // size alone does not pick the harmonic.
    S.Angle_Harm_Ampl[4] = 0.625f;
    S.Angle_Harm_Ampl[6] = 5.0f;  // beyond the five that count
    S.Vel_Harm_Ampl[1] = 4.0f;
    sc = Scales_For(S, 1000, 5680, FIG_ANGLE, true);
    EXPECT_FLOAT_EQ(sc.Angle_Scale, 1600);
    EXPECT_FLOAT_EQ(sc.Velocity_Scale, 250);
    // The labels go with the scales: 0.625 rad is 35.8 degrees.
    EXPECT_EQ(sc.Angle_Label_Deg, 36);
    EXPECT_FLOAT_EQ(sc.Max_Velocity, 4.0f);
    // Without harmonics the same state falls back to the pre-run's maxima and label.
    sc = Scales_For(S, 1000, 5680, FIG_ANGLE, false);
    EXPECT_FLOAT_EQ(sc.Angle_Scale, 2000);
    EXPECT_EQ(sc.Angle_Label_Deg, 29);
    EXPECT_FLOAT_EQ(sc.Max_Velocity, 2.0f);
    sc = Scales_For(S, 1000, 5680, FIG_PHASE, true);
    EXPECT_FLOAT_EQ(sc.Angle_Scale, 2838 / 0.5f);
    EXPECT_EQ(sc.Angle_Label_Deg, 29);
    // At rest with no drive the pre-run finds no energy: a finite scale.
    S.Max_Energy_Raw = 0;
    sc = Scales_For(S, 1000, 5680, FIG_ENERGY, true);
    // A zero maximum is replaced by FALLBACK_ENERGY in the same 2 x 1000 over energy formula.
    EXPECT_FLOAT_EQ(sc.Energy_Scale, 2000 / FALLBACK_ENERGY);
}

}  // namespace
