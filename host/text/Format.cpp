/*
 * Fills the placeholders of a composite format text with the texts of their arguments. Compose
 * moves one position through the format, taking in turn a run of literal text and one placeholder,
 * until the format ends. It hands back a reason instead of throwing, so both entry points share
 * it: TryFormat drops the reason, Format puts it into a FormatError. Each of them composes into a
 * string of its own, so a half-written text never reaches the caller.
 */
#include "host/text/Format.h"

#include "host/text/Utf8.h"

namespace host {
namespace {

constexpr int kLimit = 1'000'000;  // index and alignment stop growing here, as in C#

// Writes the composed text into `out`; on failure answers why.
std::optional<std::string> Compose(std::string_view format, std::span<const FormatArg> args,
                                   std::string& out) {
    const std::size_t length = format.size();
    std::size_t pos = 0;
    out.reserve(length + 16 * args.size());
    auto bad = [](const char* why) { return std::optional<std::string>(why); };
    while (true) {
        // Literal text up to the next placeholder.
        while (pos < length) {
            const char ch = format[pos++];
            if (ch == '}') {
                if (pos < length && format[pos] == '}')
                    ++pos;
                else
                    return bad("a lone '}'");
            } else if (ch == '{') {
                if (pos < length && format[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the '{', so that pos == length below means the text is
                    // finished. A format ending in a lone '{' thus goes on to the placeholder part
                    // and fails there for want of an index.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == length) return std::nullopt;

        ++pos;  // past '{'
        // At the end of the text '\0' takes the place of a character, and the digit test rejects
        // it.
        char ch = pos < length ? format[pos] : '\0';
        if (ch < '0' || ch > '9') return bad("a placeholder without an index");
        int index = 0;
        do {
            index = index * 10 + (ch - '0');
            if (++pos == length) return bad("an unclosed placeholder");
            ch = format[pos];
        } while (ch >= '0' && ch <= '9' && index < kLimit);
        if (index >= static_cast<int>(args.size())) return bad("a placeholder without its argument");

        while (pos < length && (ch = format[pos]) == ' ') ++pos;
        bool leftAlign = false;
        int width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < length && format[pos] == ' ') ++pos;
            if (pos == length) return bad("an unclosed placeholder");
            ch = format[pos];
            if (ch == '-') {
                leftAlign = true;
                if (++pos == length) return bad("an unclosed placeholder");
                ch = format[pos];
            }
            if (ch < '0' || ch > '9') return bad("a bad alignment");
            // The limit keeps width within an int: at most 999,999 gains one more digit, giving
            // 9,999,999. Digits left over after that are neither ':' nor '}', so the placeholder
            // is rejected below.
            do {
                width = width * 10 + (ch - '0');
                if (++pos == length) return bad("an unclosed placeholder");
                ch = format[pos];
            } while (ch >= '0' && ch <= '9' && width < kLimit);
        }
        while (pos < length && (ch = format[pos]) == ' ') ++pos;

        std::string itemFormat;
        if (ch == ':') {
            ++pos;
            while (true) {
                if (pos == length) return bad("an unclosed placeholder");
                ch = format[pos++];
                if (ch == '{') {
                    if (pos < length && format[pos] == '{')
                        ++pos;
                    else
                        return bad("a '{' inside a format");
                } else if (ch == '}') {
                    if (pos < length && format[pos] == '}') {
                        ++pos;
                    } else {
                        // Steps back so that both forms, with and without a format, leave pos on
                        // the closing brace. A doubled brace does not close: "{0:a}}b}" gives the
                        // item format "a}b".
                        --pos;
                        break;
                    }
                }
                itemFormat += ch;
            }
        }
        if (ch != '}') return bad("an unclosed placeholder");
        ++pos;

        const std::optional<std::string> text = args[static_cast<std::size_t>(index)].ToString(itemFormat);
        if (!text) return bad("a format its argument does not take");
        const std::size_t shown = Utf8::Utf16Length(*text);
        // The sizes are unsigned, so they are compared before subtracting; a text longer than its
        // width would otherwise wrap round to a huge pad. Longer texts are never cut.
        const std::size_t pad =
            static_cast<std::size_t>(width) > shown ? static_cast<std::size_t>(width) - shown : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += *text;
        if (leftAlign) out.append(pad, ' ');
    }
}

}  // namespace

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    // A filled optional from Compose is the failure reason, so the test is true when composing
    // failed.
    if (Compose(format, args, out)) return std::nullopt;
    return out;
}

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    if (auto error = Compose(format, args, out))
        throw FormatError("Bad composite format (" + *error + "): " + std::string(format));
    return out;
}

}  // namespace host
