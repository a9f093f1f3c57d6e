#pragma once

#include <cstdint>
#include <string_view>

namespace content::generator {

// A straight (not premultiplied) RGBA colour with components from 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // "#RRGGBB" or "RRGGBB"; anything else is black.
    static Colour Hex(std::string_view text, double alpha = 1.0);

    // Towards white (amount 0..1) or towards black, keeping alpha.
    Colour Lighter(double amount) const;
    Colour Darker(double amount) const;
    Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // The straight mix of two colours, t = 0 gives this one.
    Colour Mix(const Colour& other, double t) const;
};

}  // namespace content::generator
