#pragma once
// ColorUtility: colours written as HTML hex, for content files and debug output.

#include <string>
#include <string_view>

#include "host/math/Color.h"

namespace host {

class ColorUtility {
public:
    // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; alpha defaults to FF).
    // Returns false and leaves color untouched for anything else.
    static bool TryParseHtmlString(std::string_view html, Color& color);
    // "RRGGBB" in upper case, without '#'.
    static std::string ToHtmlStringRGB(Color color);
    // "RRGGBBAA" in upper case, without '#'.
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace host
