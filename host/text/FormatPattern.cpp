/*
 * Reads the shared pieces of custom patterns and writes padded numbers and second fractions. The
 * readers leave the position alone and report how many pattern characters they used, so the caller
 * advances. Output is appended as it is read, so after a failed ReadQuoted the string may hold
 * part of the literal.
 */
#include "host/text/FormatPattern.h"

#include <charconv>

#include "host/text/Utf8.h"

namespace host {

std::size_t FormatPattern::RepeatCount(std::string_view format, std::size_t at) {
    std::size_t n = 1;
    while (at + n < format.size() && format[at + n] == format[at]) ++n;
    return n;
}

bool FormatPattern::ReadQuoted(std::string_view format, std::size_t at, std::string& literal,
                               std::size_t& length) {
    const char quote = format[at];
    std::size_t i = at + 1;
    for (;; ++i) {
        if (i >= format.size()) return false;
        if (format[i] == quote) break;
        // Skips the backslash and takes the next character as it stands, so an escaped quote does
        // not close the literal.
        if (format[i] == '\\' && ++i >= format.size()) return false;
        literal += format[i];
    }
    length = i - at + 1;
    return true;
}

bool FormatPattern::AppendEscaped(std::string& out, std::string_view format, std::size_t at,
                                  std::size_t& length) {
    if (at + 1 >= format.size()) return false;
    // Takes the whole UTF-8 sequence, so a character of several bytes is not split.
    const std::size_t next = Utf8::SequenceLength(static_cast<unsigned char>(format[at + 1]));
    out.append(format.substr(at + 1, next));
    length = 1 + next;
    return true;
}

std::size_t FormatPattern::SingleSpecifier(std::string_view format, std::size_t at) {
    if (at + 1 >= format.size() || format[at + 1] == '%') return 0;
    return Utf8::SequenceLength(static_cast<unsigned char>(format[at + 1]));
}

void FormatPattern::AppendPadded(std::string& out, std::int64_t value, std::size_t width) {
    char text[24];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    (void)ec;
    const auto length = static_cast<std::size_t>(end - text);
    if (length < width) out.append(width - length, '0');
    out.append(text, end);
}

bool FormatPattern::AppendFraction(std::string& out, std::int64_t ticksWithinSecond, std::size_t digits,
                                   bool trim) {
    std::int64_t value = ticksWithinSecond;
    // Drops the digits not asked for: 500,000 ticks (0.05 s) with two digits becomes 5, and
    // AppendPadded restores the leading zero, "05". With trim, 1,230,000 ticks and five digits go
    // from 12300 to 123 with three digits.
    for (std::size_t k = digits; k < 7; ++k) value /= 10;
    if (trim) {
        while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
        }
        if (digits == 0) return false;
    }
    AppendPadded(out, value, digits);
    return true;
}

}  // namespace host
