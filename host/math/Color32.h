#pragma once
// Color32: an RGBA colour with a byte per component, as stored in textures and written in hex.
// Converts implicitly to and from Color; Color components are clamped to [0, 1] and rounded half to even.

#include <cstdint>
#include <iosfwd>

#include "host/math/Color.h"

namespace host {

class Color32 {
public:
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    Color32(Color c);                   // NOLINT: implicit; round(clamp01(c) * 255), NaN gives 0
    constexpr operator Color() const {  // NOLINT: implicit; component / 255
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

std::ostream& operator<<(std::ostream& out, Color32 c);

}  // namespace host
