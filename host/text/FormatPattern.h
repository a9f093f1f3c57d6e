#pragma once
// FormatPattern: the pieces the date, time span and number formatters share when they read a custom
// pattern and write its fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

class FormatPattern {
public:
    // How many times the character at `at` repeats from there ("yyyy" -> 4).
    static std::size_t RepeatCount(std::string_view format, std::size_t at);
    // Appends the text of the 'quoted' or "quoted" literal that starts at `at` (with "\" escapes inside it)
    // to `literal` and answers the pattern characters it takes, quotes included; false when it is not closed.
    static bool ReadQuoted(std::string_view format, std::size_t at, std::string& literal,
                           std::size_t& length);

    // Quotes, "\" escapes and "%x" read alike in date and span patterns. For one of them at `at` this appends
    // what it stands for (the one specifier of a "%x" through single(specifier), which answers false for a
    // bad one), sets `length` to the pattern characters it takes and answers Appended, or Malformed; for any
    // other character None.
    enum class Literal { None, Appended, Malformed };
    template <class Single>
    static Literal AppendLiteral(std::string& out, std::string_view format, std::size_t at,
                                 std::size_t& length, Single&& single) {
        switch (format[at]) {
            case '\'':
            case '"':
                return ReadQuoted(format, at, out, length) ? Literal::Appended : Literal::Malformed;
            case '\\':
                return AppendEscaped(out, format, at, length) ? Literal::Appended : Literal::Malformed;
            case '%': {
                const std::size_t next = SingleSpecifier(format, at);
                if (next == 0 || !single(format.substr(at + 1, next))) return Literal::Malformed;
                length = 1 + next;
                return Literal::Appended;
            }
            default:
                return Literal::None;
        }
    }
    // A value of zero or more in decimal, with leading zeros to at least `width` digits.
    static void AppendPadded(std::string& out, std::int64_t value, std::size_t width);
    // The first `digits` (1 to 7) of the seven fraction digits of ticks within a second; with `trim`, without
    // trailing zeros. False when nothing was written (all zeros trimmed).
    static bool AppendFraction(std::string& out, std::int64_t ticksWithinSecond, std::size_t digits,
                               bool trim);

private:
    // The character after a "\" at `at` goes out as it stands; false when the pattern ends there.
    static bool AppendEscaped(std::string& out, std::string_view format, std::size_t at, std::size_t& length);
    // The bytes of the specifier a "%" at `at` stands for ("%d"); 0 when the pattern ends there or has "%%".
    static std::size_t SingleSpecifier(std::string_view format, std::size_t at);
};

}  // namespace host
