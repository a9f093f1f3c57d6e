/*
 * Translates between Color and hex text, with Color32 as the step in between. Parsing builds whole
 * bytes and converts them to floats; formatting lets Color32 clamp and round before Hex writes the
 * digits.
 */
#include "host/math/ColorUtility.h"

#include <cstdint>
#include <optional>

#include "host/math/Color32.h"

namespace host {

namespace {
std::optional<std::uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    return std::nullopt;
}

std::string Hex(std::initializer_list<std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t byte : bytes) {
        // The high four bits come first, so 0xA5 becomes "A5".
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0xF];
    }
    return out;
}
}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view html, Color& color) {
    if (html.empty() || html.front() != '#') return false;
    std::string_view digits = html.substr(1);
    std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;

    // Short forms repeat each digit: "#F80" is "#FF8800".
    std::size_t width = n <= 4 ? 1 : 2;
    std::uint8_t channels[4] = {0, 0, 0, 0xFF};
    for (std::size_t i = 0; i * width < n; ++i) {
        auto high = HexDigit(digits[i * width]);
        // With width 1 this is the same digit as high, so 'F' gives 0xFF; with width 2 it is the
        // digit after it.
        auto low = HexDigit(digits[i * width + width - 1]);
        if (!high || !low) return false;
        channels[i] = static_cast<std::uint8_t>(*high << 4 | *low);
    }
    // Assigned only once every digit has parsed, so a bad digit halfway through leaves the
    // caller's colour alone.
    color = Color32(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    Color32 c = color;
    return Hex({c.r, c.g, c.b});
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    Color32 c = color;
    return Hex({c.r, c.g, c.b, c.a});
}

}  // namespace host
