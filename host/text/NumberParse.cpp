/*
 * Reads integers, floating values, booleans and hexadecimal, and accepts a text only when all of
 * it, apart from trimmed ends, fits the grammar. Integers take one hand-written pass, while
 * floating text is first copied without separators and then converted by from_chars. ParseFloating
 * tells malformed text from overflow, because Double and Float try the words for infinity and NaN
 * only after malformed text.
 */
#include "host/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "host/text/Utf8.h"

namespace host {
namespace {

// Space and the ASCII controls from tab to carriage return, whatever the locale.
bool IsNumberWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimNumberWhite(std::string_view text) {
    while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
    return text;
}

// [sign]digits in the range of Integer. Table columns are full of these, so it is one pass with no division:
// past the leading zeros, no more digits than Integer's largest value has fit in 64 bits unsigned, and the
// range is checked once at the end.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
    // digits10 is one less than the length of the largest value: 9 + 1 for 32 bits, 18 + 1 for 64.
    // Nineteen nines still fit in 64 bits unsigned, so the loop cannot wrap.
    constexpr std::ptrdiff_t maxDigits = std::numeric_limits<Integer>::digits10 + 1;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && IsNumberWhite(*p)) ++p;
    while (p != end && IsNumberWhite(end[-1])) --end;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end) return std::nullopt;
    while (end - p > 1 && *p == '0') ++p;
    if (end - p > maxDigits) return std::nullopt;  // too long to be in range, or not a number at all
    std::uint64_t magnitude = 0;
    for (; p != end; ++p) {
        // Unsigned arithmetic turns characters below "0" into huge values, so one comparison
        // rejects both sides.
        const auto digit = static_cast<std::uint64_t>(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
    // The negative side reaches one further: -2147483648 passes as 32 bits, 2147483648 does not.
    if (magnitude > max + (negative ? 1 : 0)) return std::nullopt;
    return static_cast<Integer>(negative ? std::uint64_t(0) - magnitude : magnitude);
}

enum class FloatResult { Ok, Bad, Overflow };

// The number grammar C# reads with its default floating styles, then a correctly rounded conversion.
FloatResult ParseFloating(std::string_view text, double& value) {
    text = TrimNumberWhite(text);
    std::size_t i = 0;
    // Past the end this gives a NUL, which no branch accepts, so the loops stop there.
    auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    bool negative = false;
    if (at(i) == '+' || at(i) == '-') negative = text[i++] == '-';

    std::string clean;  // digits, point and exponent, without sign or separators
    clean.reserve(text.size());
    bool digits = false;
    bool point = false;
    int integerDigits = 0;  // significant digits before the point, to tell overflow from underflow
    for (;; ++i) {
        const char c = at(i);
        if (IsDigit(c)) {
            digits = true;
            if (!point && (integerDigits > 0 || c != '0')) ++integerDigits;
            clean += c;
        } else if (c == '.' && !point) {
            point = true;
            clean += c;
        } else if (c == ',' && digits && !point) {
            // Group sizes are not checked: after a digit and before the point commas are simply
            // dropped, so "1,2,3" reads as 123.
            continue;
        } else {
            break;
        }
    }
    if (!digits) return FloatResult::Bad;
    long exponent = 0;
    if (at(i) == 'e' || at(i) == 'E') {
        std::size_t k = i + 1;
        const bool signedExponent = at(k) == '+' || at(k) == '-';
        // An e without digits is not consumed, and the check for left-over text below rejects it.
        if (IsDigit(at(signedExponent ? k + 1 : k))) {
            clean += 'e';
            if (at(k) == '-') clean += '-';
            if (signedExponent) ++k;
            for (; IsDigit(at(k)); ++k) {
                clean += text[k];
                // Capped so that a long run of digits cannot overflow; it serves only to tell
                // overflow from underflow, while from_chars reads the full exponent.
                exponent = std::min(exponent * 10 + (text[k] - '0'), 100'000L);
            }
            if (at(i + 1) == '-') exponent = -exponent;
            i = k;
        }
    }
    if (i != text.size()) return FloatResult::Bad;

    double magnitude = 0;
    const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), magnitude);
    if (end != clean.data() + clean.size()) return FloatResult::Bad;
    // from_chars reports too large and too small alike. The sum decides: 1e400 gives 1 + 400 and
    // overflows, 1e-400 gives 1 - 400 and becomes zero.
    if (ec == std::errc::result_out_of_range) {
        if (integerDigits + exponent > 0) return FloatResult::Overflow;
        magnitude = 0;
    }
    // A zero result drops the minus, so "-0" reads as plain zero.
    value = negative && magnitude != 0 ? -magnitude : magnitude;
    return FloatResult::Ok;
}

// The words must match in exact case, and "+Infinity" is not among them.
std::optional<double> SpecialFloating(std::string_view text) {
    text = Utf8::Trim(text);
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

// Folds ASCII letters only; other bytes must be equal.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

bool NumberParse::ReadInt(std::string_view text, std::int32_t& value) {
    const auto read = ParseInteger<std::int32_t>(text);
    // On failure the caller's value stays as it was.
    if (read) value = *read;
    return read.has_value();
}

std::optional<std::int64_t> NumberParse::Long(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<double> NumberParse::Double(std::string_view text) {
    double value = 0;
    switch (ParseFloating(text, value)) {
        case FloatResult::Ok:
            return value;
        case FloatResult::Overflow:
            return std::nullopt;
        case FloatResult::Bad:
            break;
    }
    return SpecialFloating(text);
}

std::optional<float> NumberParse::Float(std::string_view text) {
    double value = 0;
    switch (ParseFloating(text, value)) {
        case FloatResult::Ok: {
            // Read as a double, then narrowed; what does not fit a float is out of range.
            const auto narrowed = static_cast<float>(value);
            // 1e39 fits a double but not a float. The word "Infinity" does not pass here; it comes
            // through SpecialFloating below.
            if (std::isinf(narrowed)) return std::nullopt;
            return narrowed;
        }
        case FloatResult::Overflow:
            return std::nullopt;
        case FloatResult::Bad:
            break;
    }
    if (auto special = SpecialFloating(text)) return static_cast<float>(*special);
    return std::nullopt;
}

std::optional<bool> NumberParse::Bool(std::string_view text) {
    text = Utf8::Trim(text);
    while (!text.empty() && text.front() == '\0') text.remove_prefix(1);
    while (!text.empty() && text.back() == '\0') text.remove_suffix(1);
    // Removing the NULs can expose more white space, so the ends are trimmed again.
    text = Utf8::Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

// The digits are a 32-bit pattern, so "FFFFFFFF" reads as -1. A sign or a "0x" prefix is rejected.
std::optional<std::int32_t> NumberParse::HexInt(std::string_view text) {
    text = TrimNumberWhite(text);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        int digit = 0;
        if (IsDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so value cannot wrap however long the text is, and leading
        // zeros are harmless.
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace host
