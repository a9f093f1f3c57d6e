/*
 * Turns hex text into colours and derives lighter, darker and mixed ones. Lighter and Darker both
 * go through Mix, aiming at white or black with this colour's own alpha, so alpha stays put.
 */
#include "content/generator/Colour.h"

#include <algorithm>

namespace content::generator {

namespace {

// Accepts both letter cases and gives -1 for any other character, which makes Hex fall back to
// black.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Colour Colour::Hex(std::string_view text, double alpha) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return {0, 0, 0, alpha};
    double parts[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(text[i * 2]);
        const int low = HexDigit(text[i * 2 + 1]);
        if (high < 0 || low < 0) return {0, 0, 0, alpha};
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        parts[i] = (high * 16 + low) / 255.0;
    }
    return {parts[0], parts[1], parts[2], alpha};
}

Colour Colour::Lighter(double amount) const { return Mix({1, 1, 1, a}, std::clamp(amount, 0.0, 1.0)); }

Colour Colour::Darker(double amount) const { return Mix({0, 0, 0, a}, std::clamp(amount, 0.0, 1.0)); }

// t is not clamped here, so a value outside 0 to 1 overshoots.
Colour Colour::Mix(const Colour& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

}  // namespace content::generator
