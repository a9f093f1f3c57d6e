#include "host/text/TimeSpanFormat.h"

#include <charconv>
#include <cstdint>

#include "host/text/Utf8.h"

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

void AppendPadded(std::string& out, std::int64_t value, int width) {
    char text[24];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    (void)ec;
    const int length = static_cast<int>(end - text);
    if (length < width) out.append(static_cast<std::size_t>(width - length), '0');
    out.append(text, end);
}

std::size_t RepeatCount(std::string_view format, std::size_t at) {
    std::size_t n = 1;
    while (at + n < format.size() && format[at + n] == format[at]) ++n;
    return n;
}

// The fraction's first `digits` digits, with trailing zeros dropped when `trim` is set.
void AppendFraction(std::string& out, int fraction, int digits, bool trim) {
    std::int64_t value = fraction;
    for (int i = digits; i < 7; ++i) value /= 10;
    if (trim) {
        while (digits > 0 && value % 10 == 0) {
            value /= 10;
            --digits;
        }
        if (digits == 0) return;
    }
    AppendPadded(out, value, digits);
}

bool AppendCustom(std::string& out, const Parts& parts, std::string_view format) {
    std::size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        std::size_t length = 1;
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                length = RepeatCount(format, i);
                if (length > 2) return false;
                const int value = ch == 'h' ? parts.hours : ch == 'm' ? parts.minutes : parts.seconds;
                AppendPadded(out, value, static_cast<int>(length));
                break;
            }
            case 'd':
                length = RepeatCount(format, i);
                if (length > 8) return false;
                AppendPadded(out, parts.days, static_cast<int>(length));
                break;
            case 'f':
            case 'F':
                length = RepeatCount(format, i);
                if (length > 7) return false;
                AppendFraction(out, parts.fraction, static_cast<int>(length), ch == 'F');
                break;
            case '\'':
            case '"': {
                std::size_t end = i + 1;
                for (;; ++end) {
                    if (end >= format.size()) return false;  // unterminated
                    if (format[end] == ch) break;
                    if (format[end] == '\\') {
                        if (++end >= format.size()) return false;
                    }
                    out += format[end];
                }
                length = end - i + 1;
                break;
            }
            case '%': {
                if (i + 1 >= format.size() || format[i + 1] == '%') return false;
                const std::size_t next = Utf8::SequenceLength(static_cast<unsigned char>(format[i + 1]));
                if (!AppendCustom(out, parts, format.substr(i + 1, next))) return false;
                length = 1 + next;
                break;
            }
            case '\\': {
                if (i + 1 >= format.size()) return false;
                const std::size_t next = Utf8::SequenceLength(static_cast<unsigned char>(format[i + 1]));
                out.append(format.substr(i + 1, next));
                length = 1 + next;
                break;
            }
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
    if (format.size() > 1) {
        if (!AppendCustom(out, parts, format)) return std::nullopt;
        return out;
    }
    const char kind = format.empty() ? 'c' : format[0];
    if (kind != 'c' && kind != 't' && kind != 'T' && kind != 'g' && kind != 'G') return std::nullopt;
    if (span.ticks() < 0) out += '-';
    if (kind == 'G') {
        AppendPadded(out, parts.days, 1);
        out += ':';
    } else if (parts.days != 0) {
        AppendPadded(out, parts.days, 1);
        out += kind == 'g' ? ':' : '.';
    }
    AppendPadded(out, parts.hours, kind == 'g' ? 1 : 2);
    out += ':';
    AppendPadded(out, parts.minutes, 2);
    out += ':';
    AppendPadded(out, parts.seconds, 2);
    if (kind == 'G' || (kind == 'g' && parts.fraction != 0)) {
        out += '.';
        AppendFraction(out, parts.fraction, 7, kind == 'g');
    } else if (parts.fraction != 0 && kind != 'g') {
        out += '.';
        AppendPadded(out, parts.fraction, 7);
    }
    return out;
}

}  // namespace host
