/*
 * Formats and reads decimal numbers with a chosen decimal separator, independent of the C locale.
 * Format turns the value into 15 significant digits with decompose, rounds those digits with
 * round_fixed, and lays them out by a pattern of '0', '#' and '.' placeholders. plain and general
 * give a fixed form, and plain switches to E notation for far exponents. read_plain scans the
 * point form loosely, while read_locale takes the whole text strictly with the given separator.
 * The separator is probed once from the user's locale and cached in g_separator, which
 * Set_Decimal_Separator overrides.
 */
#include "numbers.hpp"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <locale>
#include <sstream>

namespace num {
namespace {

// The magnitude of x as decimal digits: `digits` holds the 15 significant
// digits without the point, and the point stands after `int_len` of them
// (int_len may be negative or larger than the digit count).
struct Decimal {
    std::string digits;
    int int_len = 0;
};

// snprintf does the rounding to `significant` digits. For example, 1234.5 gives
// "1.23450000000000e+03", so digits is "123450000000000" and int_len is 4.
Decimal decompose(double mag, int significant) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, mag);
    // buf: d.ddddde[+-]XX
    Decimal d;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    int exp10 = 0;
    if (*p == 'e') exp10 = std::atoi(p + 1);
    d.int_len = exp10 + 1;
    if (mag == 0.0) d.int_len = 1;
    return d;
}

// Digit at position i of the decimal form (0 = first significant digit);
// positions outside the stored digits are zeros.
char digit_at(const Decimal& d, int i) {
    if (i < 0 || i >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<size_t>(i)];
}

// Rounds the magnitude to `decimals` places, half away from zero, and returns
// the integer digits (no leading zeros, possibly empty) and exactly
// `decimals` fraction digits.
void round_fixed(const Decimal& d, int decimals, std::string& int_part, std::string& frac_part) {
    // Positions from the units digit (or the first significant digit, when
    // that lies before it) down to the last kept decimal place.
    const int first = d.int_len > 0 ? 0 : d.int_len - 1;
    // For 0.05 (digits "5000…", int_len -1) at one decimal, first is -2 and last is -1, so all
    // starts as "00". The next digit, '5', rounds it to "01", which gives an empty int_part and
    // frac_part "1", that is .1.
    const int last = d.int_len - 1 + decimals;
    std::string all;
    for (int i = first; i <= last; ++i) all.push_back(digit_at(d, i));
    // Only the next stored digit decides, so rounding is half away from zero on the 15-digit
    // decimal, not on the binary value. A carry through all nines grows the string: 9.96 at one
    // place gives "99", then "00", then "100", which is int "10" and frac "0".
    if (digit_at(d, last + 1) >= '5') {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0 && all[static_cast<size_t>(i)] == '9'; --i) all[static_cast<size_t>(i)] = '0';
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[static_cast<size_t>(i)];
    }
    const size_t int_digits = all.size() - static_cast<size_t>(decimals);
    int_part = all.substr(0, int_digits);
    frac_part = all.substr(int_digits);
    const size_t nz = int_part.find_first_not_of('0');
    int_part = nz == std::string::npos ? std::string() : int_part.substr(nz);
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Zero means not probed yet, so Decimal_Separator probes on its first call.
char g_separator = 0;  // 0: not probed yet

}  // namespace

std::string Format(double x, std::string_view pattern, char sep) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";

    // The numeric section runs from the first to the last placeholder
    // ('0', '#', '.'); literals before and after it stand as they are.
    const size_t npos = std::string_view::npos;
    // With no placeholder at all, the pattern is returned as it is and x is not shown.
    size_t begin = pattern.find_first_of("0#.");
    if (begin == npos) return std::string(pattern);
    size_t end = pattern.find_last_of("0#.") + 1;
    const std::string_view prefix = pattern.substr(0, begin);
    const std::string_view suffix = pattern.substr(end);
    const std::string_view body = pattern.substr(begin, end - begin);

    const size_t point = body.find('.');
    const std::string_view int_pat = point == npos ? body : body.substr(0, point);
    const std::string_view frac_pat = point == npos ? std::string_view() : body.substr(point + 1);
    int min_int = 0;
    for (char c : int_pat)
        if (c == '0') ++min_int;
    int max_frac = 0, min_frac = 0;
    for (char c : frac_pat) {
        if (c == '0' || c == '#') ++max_frac;
        // For "##0.0#", min_int is 1, max_frac 2 and min_frac 1. So Format(10, "##0.0#") rounds to
        // "10" and "00", then trims to "10" sep "0".
        if (c == '0') min_frac = max_frac;  // zeros force every digit before them
    }

    std::string int_part, frac_part;
    round_fixed(decompose(std::fabs(x), 15), max_frac, int_part, frac_part);
    while (static_cast<int>(frac_part.size()) > min_frac && frac_part.back() == '0') frac_part.pop_back();
    while (static_cast<int>(int_part.size()) < min_int) int_part.insert(int_part.begin(), '0');
    // An all-'#' pattern with a value that rounds to nothing, such as 0 with "#", still shows "0".
    if (int_part.empty() && frac_part.empty()) int_part = "0";

    // The sign is written only when the rounded text is non-zero, so -0.04 with "0.0" gives "0.0".
    // It goes before any literal prefix.
    const bool zero = int_part.find_first_not_of('0') == std::string::npos &&
                      frac_part.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (x < 0 && !zero) out.push_back('-');
    out.append(prefix);
    out += int_part;
    if (!frac_part.empty()) {
        out.push_back(sep);
        out += frac_part;
    }
    out.append(suffix);
    return out;
}

std::string Format(double x, std::string_view pattern) { return Format(x, pattern, Decimal_Separator()); }

namespace {
// The first character is '-' or a space. E form is used when the exponent is below -5 or at least
// max_fixed_exp. For example, 1e-6 gives " 1E-06", 0.5 gives " .5" with no leading zero, and 123
// gives " 123".
std::string plain_digits(double x, int significant, int max_fixed_exp) {
    if (std::isnan(x)) return " NaN";
    if (std::isinf(x)) return x > 0 ? " Infinity" : "-Infinity";
    std::string out(1, x < 0 ? '-' : ' ');
    if (x == 0.0) return out + "0";
    Decimal d = decompose(std::fabs(x), significant);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int exp10 = d.int_len - 1;
    if (exp10 < -5 || exp10 >= max_fixed_exp) {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', exp10 < 0 ? -exp10 : exp10);
        return out + e;
    }
    if (d.int_len <= 0) {
        out += ".";
        out.append(static_cast<size_t>(-d.int_len), '0');
        return out + d.digits;
    }
    const size_t il = static_cast<size_t>(d.int_len);
    if (d.digits.size() <= il) return out + d.digits + std::string(il - d.digits.size(), '0');
    return out + d.digits.substr(0, il) + "." + d.digits.substr(il);
}
}  // namespace

std::string plain(double x) { return plain_digits(x, 15, 15); }

std::string general(double x) {
    // Up to 14 decimals, with trailing zeros dropped. A whole number gets no separator, because
    // Format writes one only before fraction digits.
    std::string t = Format(x, "0.##############");
    if (!t.empty() && !std::isdigit(static_cast<unsigned char>(t.back()))) t.pop_back();
    return t;
}
// For a float, 7 significant digits, and E form from exponent 7.
std::string plain(float x) { return plain_digits(static_cast<double>(x), 7, 7); }

// This reads loosely, with '.' only. It skips leading blanks, takes digits and the first point,
// and stops at any other character. So "1.2.3" gives 1.2, and text without digits gives 0.
double read_plain(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && is_blank(text[i])) ++i;
    std::string s;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') s.push_back('-');
        ++i;
    }
    bool point = false, digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            s.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            s.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    // An exponent only when it is complete: "1E-05" is one number, "3Ex" is 3.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        size_t j = i + 1;
        std::string e = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) e.push_back(text[j++]);
        size_t k = j;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') e.push_back(text[k++]);
        if (k > j) s += e;
    }
    double v = 0.0;
    const char* b = s.data();
    // The magnitude is parsed without the sign and negated afterwards, so an overflow becomes an
    // infinity of the right sign.
    if (*b == '-') {
        auto r = std::from_chars(b + 1, b + s.size(), v);
        if (r.ec == std::errc::result_out_of_range) return -std::numeric_limits<double>::infinity();
        return -v;
    }
    auto r = std::from_chars(b, b + s.size(), v);
    if (r.ec == std::errc::result_out_of_range) return std::numeric_limits<double>::infinity();
    return v;
}

// The whole text, once outer blanks are trimmed, must be one number written with sep. With sep
// ',', " 1,5 " gives 1.5, but "1.5" gives nothing. An exponent without digits, trailing text, or a
// value out of range also gives nothing.
std::optional<double> read_locale(std::string_view text, char sep) {
    size_t b = 0, e = text.size();
    while (b < e && is_blank(text[b])) ++b;
    while (e > b && is_blank(text[e - 1])) --e;
    const std::string_view t = text.substr(b, e - b);
    std::string s;
    size_t i = 0;
    bool negative = false;
    // A '+' is accepted and dropped.
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    bool point = false;
    int digits = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            s.push_back(c);
            ++digits;
        } else if (c == sep && !point) {
            s.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        s.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) s.push_back(t[i++]);
        const size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') s.push_back(t[i++]);
        if (i == start) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    double v = 0.0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc()) return std::nullopt;
    return negative ? -v : v;
}

std::optional<double> read_locale(std::string_view text) { return read_locale(text, Decimal_Separator()); }

// 1.2 is written through the user's locale, and any comma in the result means ','. If constructing
// the locale throws, the separator falls back to '.'.
char Probe_User_Separator() {
    try {
        std::ostringstream os;
        os.imbue(std::locale(""));
        os << 1.2;
        const std::string s = os.str();
        return s.find(',') != std::string::npos ? ',' : '.';
    } catch (...) {
        return '.';
    }
}

// Set_Decimal_Separator before the first call skips the probe. Setting 0 makes the next call probe
// again.
char Decimal_Separator() {
    if (g_separator == 0) g_separator = Probe_User_Separator();
    return g_separator;
}

void Set_Decimal_Separator(char sep) { g_separator = sep; }

}  // namespace num
