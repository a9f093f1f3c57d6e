#pragma once
// TextGenerator: lays rich text out in a rect. Lines break at '\n' and, when wrapping, after the last
// space that fits (inside a word when no space does). A line is as tall as its tallest character's line
// height, times the line spacing. With vertical truncation the lines that do not fit whole are dropped,
// and their characters get no glyphs. Every character of a kept line gets a glyph, tag characters too
// (with no width), in text order.

#include <string_view>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Rect.h"
#include "host/ui/Font.h"
#include "host/ui/RichText.h"
#include "host/ui/TextAnchor.h"

namespace host {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    Font font;
    float fontSize = 14.0f;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The rect in the text's local space.
    Rect rect;
};

struct TextGlyph {
    // The index of the character in the text (in code points).
    int charIndex = 0;
    TextChar source;
    // Lower left to upper right in local space.
    Rect quad;
    Color color;
};

struct TextLayout {
    std::vector<TextGlyph> glyphs;
    int lineCount = 0;
    int characterCount = 0;
    // The width of the widest line and the height of all kept lines.
    float width = 0.0f;
    float height = 0.0f;
    // True when every line fits the rect's height.
    bool fitsHeight = true;
};

class TextGenerator {
public:
    static TextLayout Generate(std::string_view text, const TextGenerationSettings& settings);
};

}  // namespace host
