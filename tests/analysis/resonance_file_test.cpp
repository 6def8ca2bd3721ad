/*
 * Checks the resonance data file. Sweep_Data_Text turns the sweep's settings texts and curves in
 * Shared_State into a two-line heading and zoned rows in the given Resonance_Format.
 * Write_Sweep_Data writes that text to a path and returns a message only on failure. The fixture
 * pins the decimal separator to a point and fills a three-pixel sweep whose arrays are partly zero
 * or shorter than the curve.
 */
#include "resonance_file.hpp"

#include <gtest/gtest.h>

#include "numbers.hpp"
#include "temp_folder.hpp"
#include "test_guards.hpp"

namespace {

using namespace analysis;
using analysis_test::Get;
using analysis_test::Put;
using analysis_test::Temp_Folder;

// Each zoned row ends with the CRLF the expected file uses.
std::string zones(std::initializer_list<std::string> items) { return Zoned(items) + "\r\n"; }

class ResonanceFile : public ::testing::Test {
protected:
    // The number conventions of a point locale, whatever the user's.
    test_guards::Separator_Guard separator_{'.'};
    void SetUp() override {
        S.Q_Text = " 10.0";
        S.Ampl_Text = " 2.5";
        S.Sweep_Left = 0.3f;
        S.Sweep_Right = 1.3f;
        // Three pixels over 0.3 to 1.3 give four rows a third apart: .3, .633, .967 and 1.3.
        S.Sweep_Pixels = 3;
        S.Ampl_Up = {12.34f, 80.06f, 0, 0};
        S.Ampl_Down[0] = {0, 5.55f, 7, 0};
        S.Ampl_Down[1] = {0, 4.44f, 6.96f, 0};
        S.Lag_Up = {0.01234f, 0.5f, 0, 0};
        // Shorter than the curve: the missing element counts as unrecorded.
        S.Lag_Down = {0, 0.9876f, 1};
    }
    Shared_State S;
};

TEST_F(ResonanceFile, RowsInZonesRoundedAndPlain) {
    num::Set_Decimal_Separator(',');  // the rows use a point all the same
    const std::string expected =
        "Quality factor =  10.0\r\n"
        "Amplitude of the axis =  2.5\r\n" +
        zones({"Frequency", "Amplit. Up", "Ampl. Down", "Phase Lag Up", "Phase Lag Dw"}) +
        zones({" .3", " 12.3", " 0", " 0", " .012", " 0"}) +
        zones({" .633", " 80.1", " 4.4", " 5.6", " .5", " .988"}) +
        zones({" .967", " 0", " 7", " 7", " 0", " 1"}) +
        zones({" 1.3", " 0", " 0", " 0", " 0", " 0"});
    // Amplitudes are rounded to one decimal (80.06 to 80.1) and lags to three (0.9876 to .988),
    // with leading zeros dropped. The down amplitudes appear as Ampl_Down[1] before Ampl_Down[0],
    // so 4.44 comes before 5.55.
    EXPECT_EQ(Sweep_Data_Text(S, Torvik_Resonance_Format()), expected);
    // The variants leave out the down amplitude of positive angles.
    const std::string five = Sweep_Data_Text(S, Resonance_Format{false});
    EXPECT_NE(five.find(zones({" .633", " 80.1", " 4.4", " .5", " .988"})), std::string::npos);
}

TEST_F(ResonanceFile, WritesSafely) {
    Temp_Folder dir;
    const std::string path = dir.File("res.dat");
    Put(path, "old");
    // An empty result means success, and the old contents are replaced by the whole text.
    EXPECT_FALSE(Write_Sweep_Data(path, S, Torvik_Resonance_Format()));
    EXPECT_EQ(Get(path), Sweep_Data_Text(S, Torvik_Resonance_Format()));

    // Writing to the folder's own path fails; the error comes back as a message and the file
    // written before keeps its text.
    const auto failed = Write_Sweep_Data(dir.Path, S, Torvik_Resonance_Format());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->Text, "Path/File access error (Error  75).  You can try to save data once more.");
    EXPECT_EQ(failed->Title, "Save data");
    EXPECT_EQ(Get(path), Sweep_Data_Text(S, Torvik_Resonance_Format()));
}

TEST_F(ResonanceFile, NoCurveArraysYet) {
    S.Ampl_Up.clear();
    S.Ampl_Down = {};
    S.Lag_Up.clear();
    S.Lag_Down.clear();
    S.Sweep_Pixels = 0;
    // With empty arrays and no pixels, the text still ends with one row at the left frequency, all
    // values zero.
    const std::string text = Sweep_Data_Text(S, Torvik_Resonance_Format());
    EXPECT_TRUE(text.ends_with("\r\n" + zones({" .3", " 0", " 0", " 0", " 0", " 0"})));
}

}  // namespace
