/*
 * Formats a span by splitting it into absolute components and then printing them. Format treats an
 * empty or one-character format as a standard one and writes the sign itself; longer formats go to
 * AppendCustom, which walks the pattern and leaves the sign out. A bad format gives nullopt, and
 * text built up to then is dropped.
 */
#include "host/text/TimeSpanFormat.h"

#include <cstdint>

#include "host/text/FormatPattern.h"

namespace host {
namespace {

// The absolute components of a span.
struct Parts {
    std::int64_t days;
    int hours;
    int minutes;
    int seconds;
    int fraction;  // ticks within the second
};

// Divides before negating, because negating the smallest tick count would overflow while its
// quotient and remainder can be negated. For -36 hours the quotient is -1 day and the remainder
// -12 hours, giving 1 and 12.
Parts Split(TimeSpan span) {
    std::int64_t days = span.ticks() / TimeSpan::TicksPerDay;
    std::int64_t time = span.ticks() % TimeSpan::TicksPerDay;
    if (span.ticks() < 0) {
        days = -days;
        time = -time;
    }
    return Parts{days, static_cast<int>(time / TimeSpan::TicksPerHour % 24),
                 static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
                 static_cast<int>(time / TimeSpan::TicksPerSecond % 60),
                 static_cast<int>(time % TimeSpan::TicksPerSecond)};
}

// Returns false at the first bad part, with out possibly half written, so the caller must discard
// it.
bool AppendCustom(std::string& out, const Parts& parts, std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        std::size_t literalLength = 0;
        // Literals are tried before specifiers. The callback formats a piece of the pattern with
        // this same function, appending to the same text.
        const auto literal =
            FormatPattern::AppendLiteral(out, format, i, literalLength,
                                         [&](std::string_view one) { return AppendCustom(out, parts, one); });
        if (literal == FormatPattern::Literal::Malformed) return false;
        if (literal == FormatPattern::Literal::Appended) {
            i += literalLength;
            continue;
        }
        std::size_t length = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                length = FormatPattern::RepeatCount(format, i);
                if (length > 2) return false;
                // Hours here are those within the day; whole days show only through "d".
                const int value = ch == 'h' ? parts.hours : ch == 'm' ? parts.minutes : parts.seconds;
                FormatPattern::AppendPadded(out, value, length);
                break;
            }
            case 'd':
                length = FormatPattern::RepeatCount(format, i);
                if (length > 8) return false;
                FormatPattern::AppendPadded(out, parts.days, length);
                break;
            case 'f':
            case 'F':
                length = FormatPattern::RepeatCount(format, i);
                // A tick is a ten-millionth of a second, so there are at most seven fraction
                // digits.
                if (length > 7) return false;
                FormatPattern::AppendFraction(out, parts.fraction, length, ch == 'F');
                break;
            default:
                return false;  // an unescaped literal
        }
        i += length;
    }
    return true;
}

}  // namespace

std::optional<std::string> TimeSpanFormat::Format(TimeSpan span, std::string_view format) {
    const Parts parts = Split(span);
    std::string out;
    // Length alone decides: "d" is refused below as an unknown standard format, while "%d" has two
    // characters and is custom.
    if (format.size() > 1) {
        if (!AppendCustom(out, parts, format)) return std::nullopt;
        return out;
    }
    const char kind = format.empty() ? 'c' : format[0];
    if (kind != 'c' && kind != 't' && kind != 'T' && kind != 'g' && kind != 'G') return std::nullopt;
    if (span.ticks() < 0) out += '-';
    // "G" prints the days even when they are zero; the other kinds leave them out. For 1 day,
    // 2:03:04.5, "c" gives 1.02:03:04.5000000, "g" 1:2:03:04.5 and "G" 1:02:03:04.5000000.
    if (kind == 'G') {
        FormatPattern::AppendPadded(out, parts.days, 1);
        out += ':';
    } else if (parts.days != 0) {
        FormatPattern::AppendPadded(out, parts.days, 1);
        out += kind == 'g' ? ':' : '.';
    }
    FormatPattern::AppendPadded(out, parts.hours, kind == 'g' ? 1 : 2);
    out += ':';
    FormatPattern::AppendPadded(out, parts.minutes, 2);
    out += ':';
    FormatPattern::AppendPadded(out, parts.seconds, 2);
    if (kind == 'G' || (kind == 'g' && parts.fraction != 0)) {
        out += '.';
        FormatPattern::AppendFraction(out, parts.fraction, 7, kind == 'g');
    } else if (parts.fraction != 0 && kind != 'g') {
        // The "c" family keeps all seven digits, with leading zeros: 50 ticks print as .0000050.
        out += '.';
        FormatPattern::AppendPadded(out, parts.fraction, 7);
    }
    return out;
}

}  // namespace host
