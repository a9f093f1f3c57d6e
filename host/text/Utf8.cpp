/*
 * Decodes, encodes, measures and trims UTF-8 text. Decode, Utf16Length and Trim all read through
 * DecodeAt, which moves the offset it is given past what it read. A byte that starts no valid
 * sequence reads as U+FFFD and is passed alone, so broken text neither stops a scan nor hides the
 * characters after it.
 */
#include "host/text/Utf8.h"

namespace host {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// C0 and C1 could only begin overlong forms, and F5 and up only values past U+10FFFF. These and
// stray continuation bytes answer 1, so a caller stepping by the result always moves on.
std::size_t Utf8::SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 1;
}

// The offset must be inside the text; it grows by at least one.
char32_t Utf8::DecodeAt(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    const std::size_t length = SequenceLength(lead);
    if (length == 1) {
        ++offset;
        return lead < 0x80 ? char32_t(lead) : kReplacement;
    }
    if (offset + length > text.size()) {
        ++offset;
        return kReplacement;
    }
    // The shift leaves the lead byte's payload bits. For E2 82 AC the value goes from 2 to 0x82 to
    // 0x20AC, the euro sign.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte)) {
            // Only the lead is skipped, so in C3 41 the "A" is still read after the U+FFFD.
            ++offset;
            return kReplacement;
        }
        c = (c << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++offset;
        return kReplacement;
    }
    offset += length;
    return c;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    // Each character takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += DecodeAt(text, i);
    return out;
}

std::string Utf8::Encode(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: the top bits give 3 and the low six give 0x29.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::size_t Utf8::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // Characters past U+FFFF are surrogate pairs in UTF-16 and count 2; a broken byte counts 1, as
    // its U+FFFD.
    for (std::size_t i = 0; i < text.size();) units += DecodeAt(text, i) > 0xFFFF ? 2 : 1;
    return units;
}

bool Utf8::IsWhiteSpace(char32_t c) {
    if (c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680) return true;
    if (c >= 0x2000 && c <= 0x200A) return true;
    return c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The result is a view into the given text. When all of it is white space, begin reaches the end,
// the second loop does not run and the view is empty.
std::string_view Utf8::Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!IsWhiteSpace(DecodeAt(text, next))) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Step back to the start of the last sequence.
        std::size_t start = end - 1;
        while (start > begin && IsContinuation(static_cast<unsigned char>(text[start]))) --start;
        std::size_t next = start;
        const char32_t c = DecodeAt(text, next);
        // If decoding stops short of end, the tail is broken UTF-8 and is kept: a space followed
        // by a stray 80 byte must not be cut off as a space.
        if (next != end || !IsWhiteSpace(c)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

}  // namespace host
