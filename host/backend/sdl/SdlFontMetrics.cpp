/*
 * Turns the fonts' integer metrics into fractional ones, giving 0 for a size of zero or less.
 */
#include "host/backend/sdl/SdlFontMetrics.h"

#include <algorithm>
#include <cmath>

#include "host/backend/sdl/SdlFonts.h"

namespace host {

namespace {
// At least 1, since the callers divide by it: 0.3 rounds to 0 and becomes 1, while 12.5 becomes 13
// and its metrics are scaled by 12.5/13.
int Whole(float size) { return std::max(1, static_cast<int>(std::lround(size))); }
}  // namespace

float SdlFontMetrics::Advance(char32_t character, float size, bool bold, bool italic) const {
    if (size <= 0) return 0;
    const int whole = Whole(size);
    return static_cast<float>(fonts_.GlyphAdvance(character, whole, bold, italic)) * size / static_cast<float>(whole);
}

float SdlFontMetrics::LineHeight(float size) const {
    if (size <= 0) return 0;
    const int whole = Whole(size);
    return static_cast<float>(fonts_.LineSkip(whole)) * size / static_cast<float>(whole);
}

}  // namespace host
