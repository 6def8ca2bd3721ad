/*
 * Checks num's rounding, formatting and reading of numbers against fixed cases. nint and cint
 * round halves to the even neighbour and clamp to their integer ranges. Format fills a digit
 * pattern using a chosen decimal separator. plain writes a short form with a sign column: a blank
 * or a minus, and no zero before the point. read_plain takes the leading number of a text, while
 * read_locale accepts only a text that is wholly a number in one locale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numbers.hpp"

namespace {

// Halves go to the even neighbour, so 2.5 gives 2 and -1.5 gives -2. NaN gives 0, and values
// beyond int32 clamp to its ends. cint clamps to the 16-bit range, and 32766.5 rounds to the even
// 32766.
TEST(Numbers, NintRoundsHalfToEvenAndClamps) {
    struct Case {
        double x;
        int32_t want;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {-2.6, -3}};
    for (const Case& c : cases) EXPECT_EQ(num::nint(c.x), c.want) << c.x;
    EXPECT_EQ(num::nint(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(num::nint(INFINITY), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(num::nint(-1e300), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(num::cint(40000.0), 32767);
    EXPECT_EQ(num::cint(-40000.0), -32768);
    EXPECT_EQ(num::cint(32766.5), 32766);
}

TEST(Numbers, FormatPatterns) {
    struct Case {
        double x;
        const char* pattern;
        char sep;
        const char* want;
    } cases[] = {
        {0.55, "0.0", '.', "0.6"},
        {-0.075, "##0.0#", '.', "-0.08"},
        {0, "##0.0#", '.', "0.0"},
        {10, "##0.0#", '.', "10.0"},
        {2.5, "0", '.', "3"},
        {0.125, "0.00", '.', "0.13"},
        {0.8, "0.0", ',', "0,8"},
        {1.2, "#.#", ',', "1,2"},
        {1.2, "#.#", '.', "1.2"},
        {0.5, "#.#", '.', ".5"},
        {999.96, "##0.0", '.', "1000.0"},
        {7, "000", '.', "007"},
        {123.456, "##0", '.', "123"},
        {-0.004, "0.0", '.', "0.0"},  // rounds to zero: no minus
        {1.0 / 3, "#0.0###", '.', "0.3333"},
        {2.0, "#0.0###", '.', "2.0"},
        {12.5, "-0.0", '.', "-12.5"},  // a literal before the digits
        {45, "0.0 deg", '.', "45.0 deg"},
        {1.005, "0.00", '.', "1.01"},  // 15 digits first: 1.00500000000000
        {30.0, "#0.0#############", '.', "30.0"},
    };
    // Unlike nint, Format rounds halves away from zero: 0.125 with "0.00" gives 0.13, and 2.5 with
    // "0" gives 3. A carry may widen the integer part past its '#' places, as 999.96 becomes
    // 1000.0.
    for (const Case& c : cases) EXPECT_EQ(num::Format(c.x, c.pattern, c.sep), c.want) << c.x << " " << c.pattern;
}

TEST(Numbers, PlainForm) {
    struct Case {
        double x;
        const char* want;
    } cases[] = {{0.3, " .3"},     {12.5, " 12.5"}, {1, " 1"},          {0, " 0"},     {-0.5, "-.5"},
                 {-12, "-12"},     {0.0001, " .0001"}, {1e-6, " 1E-06"}, {1e15, " 1E+15"},
                 {123456789012345.0, " 123456789012345"}, {0.1 + 0.2, " .3"}};
    for (const Case& c : cases) EXPECT_EQ(num::plain(c.x), c.want) << c.x;
    // The float overload keeps 7 significant digits, so 1.0f/3 gives .3333333 and the 8-digit
    // 12345678 switches to exponent form. Doubles stay plain up to 15 digits, as 123456789012345
    // does.
    EXPECT_EQ(num::plain(0.1f), " .1");
    EXPECT_EQ(num::plain(1.0f / 3), " .3333333");
    EXPECT_EQ(num::plain(12345678.0f), " 1.234568E+07");
}

TEST(Numbers, PlainReader) {
    struct Case {
        const char* text;
        double want;
    } cases[] = {{" 12.5abc", 12.5}, {"", 0},     {"   ", 0},     {"-.5", -0.5}, {"1,2", 1},
                 {"1.2.3", 1.2},     {" 10", 10}, {"+7", 7},      {"x1", 0},     {" 1E-06", 1e-6},
                 {"3Ex", 3},         {"- 4", 0}};
    // read_plain skips leading blanks and stops at the first character that cannot continue the
    // number. A comma is never a separator, so "1,2" reads 1, and a dangling "E" is dropped, so
    // "3Ex" reads 3. A text with no leading number reads 0, as "x1" and "- 4" do.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(num::read_plain(c.text), c.want) << c.text;
    // Whatever plain() writes reads back.
    for (double x : {0.3, -0.5, 1e-7, 123.25, 6.02e23}) EXPECT_DOUBLE_EQ(num::read_plain(num::plain(x)), x);
}

// Surrounding blanks are allowed, but the whole rest must be one number using only the given
// separator.
TEST(Numbers, LocaleReader) {
    EXPECT_EQ(num::read_locale("1,2", ','), 1.2);
    EXPECT_EQ(num::read_locale(" 0,8 ", ','), 0.8);
    EXPECT_EQ(num::read_locale("-30", '.'), -30);
    EXPECT_EQ(num::read_locale(" .5", '.'), 0.5);
    EXPECT_EQ(num::read_locale("1e3", '.'), 1000);
    // Not numbers in that locale: reported, never a silent 0.
    for (const char* bad : {"", " ", "abc", "1.2", "1,2,3", "12a", "-", "1e", ","})
        EXPECT_FALSE(num::read_locale(bad, ',').has_value()) << bad;
    // The same text fails under the other separator, since the comma is then a stray character.
    EXPECT_FALSE(num::read_locale("1,2", '.').has_value());
}

}  // namespace
