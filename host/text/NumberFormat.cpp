/*
 * Turns integers and floating values into text in two steps: the value is reduced to a
 * DecimalNumber, which is then rounded in place and printed. ParseStandard picks the path: a
 * letter leads to AppendStandard, except that hexadecimal, plain integer and round-trip output
 * have printers of their own, and anything else goes to AppendCustom. RoundNumber runs before
 * printing wherever a precision applies, and the printers fill with zeros once the digits run out.
 * NaN and infinities are answered before any digits are made.
 */
#include "host/text/NumberFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/text/FormatPattern.h"

namespace host {
namespace {

constexpr int kDoublePrecision = 15;
constexpr int kFloatPrecision = 7;
// Room for the 20 digits of the largest 64-bit unsigned value; floating values bring at most 17.
constexpr int kMaxDigits = 24;
// Marks a format without a "0" placeholder; as the largest int it fails the firstDigit <
// decimalPos test in AppendCustom and becomes 0 there.
constexpr int kNoDigit = std::numeric_limits<int>::max();

// A number as 0.d1d2d3... x 10^scale: the digits the formatters place, round and group.
struct DecimalNumber {
    char digits[kMaxDigits + 1] = {};  // NUL-terminated
    // 1234.5 is "12345" with scale 4, and 0.05 is "5" with scale -1. Zero is an empty digit string
    // with scale 0.
    int scale = 0;
    bool negative = false;
    int precision = 0;  // significant digits the value carries, for "G" without a precision
};

// Trailing zeros leave the digits but stay counted in scale and precision: 1200 becomes "12" with
// scale 4 and precision 4. Zero returns early with no digits, which is how the printers recognise
// it.
DecimalNumber FromMagnitude(std::uint64_t magnitude, bool negative) {
    DecimalNumber n;
    n.negative = negative;
    if (magnitude == 0) return n;
    auto [end, ec] = std::to_chars(n.digits, n.digits + kMaxDigits, magnitude);
    (void)ec;
    int count = static_cast<int>(end - n.digits);
    n.scale = count;
    n.precision = count;
    while (count > 0 && n.digits[count - 1] == '0') --count;
    n.digits[count] = '\0';
    return n;
}

// Takes the digits and the exponent of a non-zero magnitude that to_chars wrote in scientific form.
void ReadScientific(DecimalNumber& n, const char* text, const char* end) {
    int count = 0;
    const char* p = text;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') n.digits[count++] = *p;
    int exponent = 0;
    // from_chars accepts a minus but no plus, so a plus is stepped over first.
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, end, exponent);
    // Scientific form has one digit before the point and DecimalNumber has none: 1.234e+03 is
    // 0.1234 x 10^4.
    n.scale = exponent + 1;
    while (count > 0 && n.digits[count - 1] == '0') --count;
    n.digits[count] = '\0';
}

// A finite value rounded to `precision` significant digits, as C# does before it formats a floating value.
DecimalNumber FromFloating(double value, int precision) {
    DecimalNumber n;
    n.negative = std::signbit(value);
    n.precision = precision;
    // ReadScientific would give a zero scale 1, so zero keeps the defaults.
    if (value == 0) return n;
    char text[64];
    // One digit stands before the point, so precision - 1 decimals give precision significant
    // digits. At 15 digits 1.005 comes out as 1005, and the binary error behind it is gone before
    // any later rounding.
    auto [end, ec] = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                                   precision - 1);
    (void)ec;
    ReadScientific(n, text, end);
    return n;
}

// Keeps `pos` digits, rounding half away from zero; a result of zero loses its sign.
void RoundNumber(DecimalNumber& n, int pos) {
    char* dig = n.digits;
    int i = 0;
    while (i < pos && dig[i] != 0) ++i;
    // The first dropped digit alone decides. With pos 0, 0.5 goes from "5" with scale 0 to "1"
    // with scale 1. A negative pos always ends in zero.
    if (i == pos && dig[i] >= '5') {
        while (i > 0 && dig[i - 1] == '9') --i;
        if (i > 0) {
            // The nines passed over are cut off below: 1996 kept to three digits becomes "2" with
            // scale 4, which is 2000.
            ++dig[i - 1];
        } else {
            // No digit is left to raise, so a new leading 1 moves the scale up: 9.99 at one
            // decimal goes from "999" with scale 1 to "1" with scale 2, printed as 10.0.
            ++n.scale;
            dig[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && dig[i - 1] == '0') --i;
    }
    // Without digits the value is zero, and the printers rely on its scale being 0.
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    dig[i] = '\0';
}

// The sign is written on its own, so minDigits counts digits only.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    FormatPattern::AppendPadded(out, value, static_cast<std::size_t>(minDigits));
}

void AppendGrouped(std::string& out, std::string_view digits) {
    // The leading group takes the remainder, or a full three when the length divides evenly, so
    // 123456 gets no comma in front.
    std::size_t first = digits.size() % 3;
    if (first == 0) first = 3;
    out.append(digits.substr(0, first));
    for (std::size_t i = first; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits.substr(i, 3));
    }
}

void AppendFixed(std::string& out, const DecimalNumber& n, int decimals, bool grouped) {
    int digPos = n.scale;
    const char* dig = n.digits;
    if (digPos > 0) {
        std::string whole;
        do {
            // Dropped trailing zeros come back here: 1200 is "12" with scale 4, so two zeros are
            // added.
            whole += *dig != 0 ? *dig++ : '0';
        } while (--digPos > 0);
        if (grouped)
            AppendGrouped(out, whole);
        else
            out += whole;
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale counts the zeros between the point and the first digit: 0.00123 has
        // scale -2, so "00" comes before 123.
        if (digPos < 0) {
            const int zeroes = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeroes), '0');
            digPos += zeroes;
            decimals -= zeroes;
        }
        for (; decimals > 0; --decimals) out += *dig != 0 ? *dig++ : '0';
    }
}

void AppendScientific(std::string& out, const DecimalNumber& n, int digits, char expChar) {
    const char* dig = n.digits;
    out += *dig != 0 ? *dig++ : '0';
    if (digits != 1) out += '.';
    while (--digits > 0) out += *dig != 0 ? *dig++ : '0';
    // The digit before the point takes one off the scale: 1234.5 has scale 4 and prints E+003.
    // Zero would otherwise show an exponent of -1.
    AppendExponent(out, n.digits[0] == 0 ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const DecimalNumber& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and prints in full, while 0.00001 turns into 1E-05. On the large side
    // 1e20 has scale 21, above the 15 digits of a double.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    const char* dig = n.digits;
    if (digPos > 0) {
        do {
            out += *dig != 0 ? *dig++ : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (*dig != 0 || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (*dig != 0) out += *dig++;
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// A standard format is a letter and at most two digits; anything else is custom (answered as '\0').
char ParseStandard(std::string_view format, int& digits) {
    // -1 means no precision was given, which keeps "F" with its default apart from "F0".
    digits = -1;
    if (format.empty()) return 'G';
    // A bare count of decimals ("2") reads as fixed point with that many decimals.
    if (format.size() <= 2 && format.find_first_not_of("123456789") == std::string_view::npos) {
        std::from_chars(format.data(), format.data() + format.size(), digits);
        return 'F';
    }
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return '\0';
    std::size_t i = 1;
    if (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        int n = format[i++] - '0';
        if (i < format.size() && format[i] >= '0' && format[i] <= '9') n = n * 10 + (format[i++] - '0');
        digits = n;
    }
    // Left-over characters make the whole text custom: "F123" has a third digit, so its F is
    // printed as a literal.
    if (i != format.size()) {
        digits = -1;
        return '\0';
    }
    return letter;
}

// "N", "F", "E" and "G" on a decimal number; false for any other letter.
bool AppendStandard(std::string& out, DecimalNumber& n, char letter, int digits) {
    switch (letter) {
        case 'N':
        case 'n':
        case 'F':
        case 'f':
            if (digits < 0) digits = 2;
            // scale digits stand before the point, so 1234.5 with two decimals keeps up to 4 + 2
            // digits.
            RoundNumber(n, n.scale + digits);
            // The sign is read after rounding, because RoundNumber clears it when the value
            // becomes zero.
            if (n.negative) out += '-';
            AppendFixed(out, n, digits, letter == 'N' || letter == 'n');
            return true;
        case 'E':
        case 'e':
            if (digits < 0) digits = 6;
            // The digit before the point is kept as well, so "E2" keeps three.
            ++digits;
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendScientific(out, n, digits, letter);
            return true;
        case 'G':
        case 'g':
            // "G0" counts as "G".
            if (digits < 1) digits = n.precision;
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendGeneral(out, n, digits, letter == 'G' ? 'E' : 'e');
            return true;
        case 'C':
        case 'c':
            if (digits < 0) digits = 2;
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            out += '$';
            AppendFixed(out, n, digits, true);
            return true;
        case 'P':
        case 'p':
            if (digits < 0) digits = 2;
            // 0.256 goes from scale 0 to 2 and prints 25.6. This comes before the rounding, which
            // then counts decimals of the percentage and also resets the scale of a zero, so that
            // it prints one zero before the point and not two.
            n.scale += 2;  // times 100
            RoundNumber(n, n.scale + digits);
            if (n.negative) out += '-';
            AppendFixed(out, n, digits, true);
            out += '%';
            return true;
        default:
            return false;
    }
}

// The sign takes three bytes in UTF-8, so one char cannot match it. at must not lie past the end,
// where substr throws.
bool IsPerMille(std::string_view format, std::size_t at) {
    return format.substr(at, 3) == "\xE2\x80\xB0";
}

// Moves `src` past the rest of a quoted literal or the character a backslash escapes; `ch` is the quote or
// backslash just read.
void SkipLiteral(std::string_view format, char ch, std::size_t& src) {
    // Also stops at the end, so an unclosed quote or a final backslash runs no further than the
    // format.
    auto more = [&] { return src < format.size() && format[src] != '\0'; };
    if (ch == '\\') {
        if (more()) ++src;
        return;
    }
    while (more() && format[src++] != ch) {
    }
}

// The start of section 0, 1 or 2 of a ";"-separated custom format; 0 when that section is absent or empty.
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    auto at = [&](std::size_t i) { return i < format.size() ? format[i] : '\0'; };
    std::size_t src = 0;
    for (;;) {
        const char ch = at(src++);
        switch (ch) {
            case '\'':
            case '"':
            case '\\':
                // A ";" inside a literal does not end a section.
                SkipLiteral(format, ch, src);
                break;
            case ';':
                if (--section != 0) break;
                // An empty section counts as absent: with "0;;zero" a negative value falls back to
                // section 0, while a zero value finds the text after the second ";".
                if (at(src) != 0 && at(src) != ';') return src;
                return 0;
            case '\0':
                return 0;
            default:
                break;
        }
    }
}

// Walks one section twice: first to count placeholders and scaling so that the number can be
// rounded, then to print. Both walks must skip literals and exponents alike, or the counted places
// no longer match the printed ones.
void AppendCustom(std::string& out, DecimalNumber& number, std::string_view format) {
    auto at = [&](std::size_t i) { return i < format.size() ? format[i] : '\0'; };
    char* dig = number.digits;
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = kNoDigit;
    int lastDigit = 0;
    int thousandPos = -1;
    int thousandCount = 0;
    int scaleAdjust = 0;
    bool scientific = false;
    bool thousandSeps = false;
    std::size_t section = 0;
    char ch = 0;

    // Measure the chosen section; a value that rounds to zero switches to the zero section when there is one.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = kNoDigit;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        section = FindSection(format, dig[0] == 0 ? 2 : number.negative ? 1 : 0);
        std::size_t src = section;
        while ((ch = at(src++)) != 0 && ch != ';') {
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit counts the placeholders before the first "0", lastDigit those up
                    // to and including the last one.
                    if (firstDigit == kNoDigit) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // A comma counts only after a placeholder and before the point. With
                    // placeholders after it, it asks for groups; right before the point or the end
                    // it divides by 1000, and adjacent ones add up, so "0,," divides by a million.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            // A comma further on shows that the earlier one had placeholders after
                            // it, so "#,##0," both groups and divides.
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                case '\\':
                    SkipLiteral(format, ch, src);
                    break;
                case 'E':
                case 'e':
                    // Only an E followed by a zero, with or without a sign between, is an
                    // exponent. Its zeros are skipped here so that they are not counted as
                    // placeholders.
                    if (at(src) == '0' || ((at(src) == '+' || at(src) == '-') && at(src + 1) == '0')) {
                        while (at(++src) == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMille(format, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // 1234567 with "#,##0," gets scale 7 - 3 = 4 and prints 1,235.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (dig[0] != 0) {
            number.scale += scaleAdjust;
            // Scientific output keeps one digit per placeholder; otherwise the integer digits plus
            // the decimals of the format are kept.
            RoundNumber(number, scientific ? digitCount : number.scale + digitCount - decimalPos);
            // Happens at most once, since the digits are then empty and the else branch follows:
            // 0.004 with "0.00;-0.00;none" prints none.
            if (dig[0] == 0 && FindSection(format, 2) != section) continue;
        } else {
            number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here both are relative to the point: the integer places that must be filled, and the
    // required decimals as a negative number. "#,##0.0#" gives 1 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
    } else {
        // digPos is the place of the next digit: 1 for units, 0 for the first decimal, then
        // downwards. adjust is the integer digits beyond the placeholders or, when negative, the
        // places before the number's first digit: 5 with "000" gives -2.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }
    // Separators go after the digit at every position 3k + 1 (k >= 1) that is printed.
    const int groupedDigits = thousandSeps ? std::max(firstDigit, digPos + std::min(adjust, 0)) : 0;
    // 1234567 gets commas after places 7 and 4; 12 with "#,##0" gets none, as it has only two
    // integer digits.
    auto separatorAfter = [&](int pos) { return pos > 1 && (pos - 1) % 3 == 0 && pos - 1 < groupedDigits; };

    // A negative section of its own supplies any sign it wants, so the minus belongs to section 0
    // only.
    if (number.negative && section == 0) out += '-';
    bool decimalWritten = false;
    const char* cur = dig;
    std::size_t src = section;
    while ((ch = at(src++)) != 0 && ch != ';') {
        // The point is included for formats such as ".00", which have no integer placeholder.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go before the first one.
            for (; adjust > 0; --adjust, --digPos) {
                out += *cur != 0 ? *cur++ : '0';
                if (separatorAfter(digPos)) out += ',';
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c = 0;
                // Places left of the first digit print a zero only from the format's first "0" on:
                // 5 gives 005 with "000" but 5 with "##0". After the point they are always zeros,
                // so 0.05 with "#.##" prints .05.
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros are filled in down to the last "0" only: 1.5
                    // with "0.00#" gives 1.50.
                    c = *cur != 0 ? *cur++ : digPos > lastDigit ? '0' : '\0';
                }
                if (c != 0) {
                    out += c;
                    if (separatorAfter(digPos)) out += ',';
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point is printed only when a decimal follows: 5 gives 5 with "0.##" and 5.0
                // with "0.0".
                if (lastDigit < 0 || (decimalPos < digitCount && *cur != 0)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (at(src) != 0 && at(src) != ch) out += at(src++);
                if (at(src) != 0) ++src;
                break;
            case '\\':
                if (at(src) != 0) out += at(src++);
                break;
            case 'E':
            case 'e': {
                // A second exponent in the section is plain text, as the first one clears
                // scientific.
                if (!scientific) {
                    out += ch;
                    if (at(src) == '+' || at(src) == '-') out += at(src++);
                    while (at(src) == '0') out += at(src++);
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                if (at(src) == '0') {
                    ++minDigits;
                } else if (at(src) == '+' && at(src + 1) == '0') {
                    positiveSign = true;
                } else if (!(at(src) == '-' && at(src + 1) == '0')) {
                    out += ch;
                    break;
                }
                while (at(++src) == '0') ++minDigits;
                // The integer placeholders already account for decimalPos powers of ten: 12345
                // with "0.00E+00" has scale 5 and prints 1.23E+04.
                AppendExponent(out, dig[0] == 0 ? 0 : number.scale - decimalPos, ch, std::min(minDigits, 10),
                               positiveSign);
                scientific = false;
                break;
            }
            default:
                out += ch;  // literals, "%" and the bytes of "‰" print as they stand
                break;
        }
    }
}

std::optional<std::string> SpecialValue(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return std::nullopt;
}

std::string CustomFloating(double value, std::string_view format, int precision) {
    if (auto special = SpecialValue(value)) return *special;
    std::string out;
    DecimalNumber n = FromFloating(value, precision);
    AppendCustom(out, n, format);
    return out;
}

// The shortest digits that read back as the same value ("R"), printed as "G" prints them.
std::string RoundTrip(double value, bool single) {
    char text[64];
    // A float is narrowed back first, so that the shortest digits are sought among floats and 0.1f
    // gives 0.1.
    const auto [end, ec] = single ? std::to_chars(text, text + sizeof text, static_cast<float>(std::fabs(value)),
                                                  std::chars_format::scientific)
                                  : std::to_chars(text, text + sizeof text, std::fabs(value),
                                                  std::chars_format::scientific);
    (void)ec;
    DecimalNumber n;
    n.negative = std::signbit(value);
    if (value != 0) ReadScientific(n, text, end);
    std::string out;
    // Nothing is rounded here, so a negative zero loses its sign by this test of the digits.
    if (n.negative && n.digits[0] != '\0') out += '-';
    AppendGeneral(out, n, single ? 9 : 17, 'E');
    return out;
}

std::optional<std::string> FormatFloating(double value, std::string_view format, int precision) {
    if (auto special = SpecialValue(value)) return special;
    int digits = -1;
    const char letter = ParseStandard(format, digits);
    std::string out;
    if (letter == '\0') return CustomFloating(value, format, precision);
    if (letter == 'R' || letter == 'r') return RoundTrip(value, precision == kFloatPrecision);
    // precision also tells the type, so it is tested before it is raised below.
    const bool single = precision == kFloatPrecision;
    // "E14" needs 15 significant digits, which a double is cut to anyway; "E15" needs more, so 17
    // are taken, or 9 for a float.
    if ((letter == 'E' || letter == 'e') && digits > (single ? 6 : 14)) precision = single ? 9 : 17;
    if ((letter == 'G' || letter == 'g') && digits > precision) precision = single ? 9 : 17;
    DecimalNumber n = FromFloating(value, precision);
    if (!AppendStandard(out, n, letter, digits)) return std::nullopt;
    return out;
}

// "X": hexadecimal digits, a negative value in two's complement at the width of its type.
std::string Hexadecimal(std::uint64_t magnitude, bool negative, std::size_t bytes, bool upper, int digits) {
    // Unsigned subtraction from zero gives the two's complement in 64 bits, and the mask cuts it
    // to the type's width.
    std::uint64_t bits = negative ? std::uint64_t(0) - magnitude : magnitude;
    // Eight bytes skip the mask, as shifting a 64-bit value by 64 is undefined.
    if (bytes < 8) bits &= (std::uint64_t(1) << (8 * bytes)) - 1;
    char text[24];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, bits, 16);
    (void)ec;
    std::string out;
    const int length = static_cast<int>(end - text);
    if (digits > length) out.append(static_cast<std::size_t>(digits - length), '0');
    for (const char* c = text; c != end; ++c) out += upper ? static_cast<char>(std::toupper(*c)) : *c;
    return out;
}

std::optional<std::string> FormatInteger(std::uint64_t magnitude, bool negative, std::string_view format,
                                         std::size_t bytes) {
    int digits = -1;
    const char letter = ParseStandard(format, digits);
    std::string out;
    if (letter == 'X' || letter == 'x') return Hexadecimal(magnitude, negative, bytes, letter == 'X', digits);
    DecimalNumber n = FromMagnitude(magnitude, negative);
    if (letter == '\0') {
        AppendCustom(out, n, format);
        return out;
    }
    // These print every digit and never an exponent. "G" with a precision may round instead: 12345
    // with "G2" gives 1.2E+04.
    const bool plain = letter == 'D' || letter == 'd' || ((letter == 'G' || letter == 'g') && digits < 1);
    if (plain) {
        char text[24];
        auto [end, ec] = std::to_chars(text, text + sizeof text, magnitude);
        (void)ec;
        const int length = static_cast<int>(end - text);
        if (negative) out += '-';
        // The sign is outside the width: -42 with "D5" prints -00042.
        if (digits > length) out.append(static_cast<std::size_t>(digits - length), '0');
        out.append(text, end);
        return out;
    }
    if (!AppendStandard(out, n, letter, digits)) return std::nullopt;
    return out;
}

// Negating the smallest int64 as a signed number would overflow; unsigned arithmetic gives 2^63.
std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
}

}  // namespace

std::optional<std::string> NumberFormat::Format(double value, std::string_view format) {
    return FormatFloating(value, format, kDoublePrecision);
}

// Widening to double shows digits the float never had; cutting at seven removes them.
std::optional<std::string> NumberFormat::Format(float value, std::string_view format) {
    return FormatFloating(value, format, kFloatPrecision);
}

// Skips ParseStandard, so a leading letter does not select a standard format.
std::string NumberFormat::Custom(double value, std::string_view format) {
    return CustomFloating(value, format, kDoublePrecision);
}

std::string NumberFormat::Custom(float value, std::string_view format) {
    return CustomFloating(value, format, kFloatPrecision);
}

std::optional<std::string> NumberFormat::FormatSigned(std::int64_t value, std::string_view format,
                                                      std::size_t bytes) {
    return FormatInteger(Magnitude(value), value < 0, format, bytes);
}

std::optional<std::string> NumberFormat::FormatUnsigned(std::uint64_t value, std::string_view format,
                                                        std::size_t bytes) {
    return FormatInteger(value, false, format, bytes);
}

std::string NumberFormat::CustomSigned(std::int64_t value, std::string_view format) {
    std::string out;
    DecimalNumber n = FromMagnitude(Magnitude(value), value < 0);
    AppendCustom(out, n, format);
    return out;
}

std::string NumberFormat::CustomUnsigned(std::uint64_t value, std::string_view format) {
    std::string out;
    DecimalNumber n = FromMagnitude(value, false);
    AppendCustom(out, n, format);
    return out;
}

}  // namespace host
