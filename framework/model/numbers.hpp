// Number conventions shared by every program: rounding to integers (the
// conversions of rounding.hpp, which the platform shares), the pattern
// formatter used for labels and setting texts, the plain form used in data
// files, and the two number readers (locale-independent and locale).
//
// Nothing here depends on the C or C++ global locale at run time: the user's
// decimal separator is probed once and kept, and every conversion works on
// explicit characters, so a Qt application that calls setlocale() cannot
// change what a file or a setting text reads as.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "rounding.hpp"

namespace num {

// Writes x by a pattern: "0" a digit always shown, "#" a digit shown only when
// significant, "." the decimal separator `sep`, any other character as it
// stands. x is first written with 15 significant digits, then rounded half
// away from zero on that decimal form: Format(0.55, "0.0") = "0.6".
std::string Format(double x, std::string_view pattern, char sep);

// As above with the user's decimal separator.
std::string Format(double x, std::string_view pattern);

// A setting's number in the user's form, as general as it reads: no leading
// blank, up to 14 decimals, a whole number without its separator.
std::string general(double x);

// The locale-independent form: a blank or a minus, the digits, "." whatever
// the locale, no leading zero before the point, no trailing zeros
// (0.3 -> " .3", -0.5 -> "-.5", 1 -> " 1"). 15 significant digits.
std::string plain(double x);
// The same with the 7 significant digits of a single-precision value.
std::string plain(float x);

// The locale-independent reader: skips leading blanks, takes a sign, digits
// and one ".", (and an exponent such as "E-05", which plain() may write),
// stops at the first other character. "" reads 0, " 12.5abc" reads 12.5.
double read_plain(std::string_view text);

// The locale reader: the whole text, surrounded by blanks at most, must be a
// number written with `sep` as decimal separator. Anything else is no number
// and gives nothing: the caller reports it.
std::optional<double> read_locale(std::string_view text, char sep);

// As above with the user's decimal separator.
std::optional<double> read_locale(std::string_view text);

// The user's decimal separator, probed once from the user's locale on first
// use ('.' or ',').
char Decimal_Separator();

// Replaces the probed separator (start-up of tests, or a program that wants a
// fixed one).
void Set_Decimal_Separator(char sep);

// Probes the user's locale (the environment's) by formatting 1.2 and reading
// the separator back; '.' when the locale cannot be read.
char Probe_User_Separator();

}  // namespace num
