#pragma once
// RichText: splits a text into characters with their style. Known tags take effect and their characters
// are kept, marked as tag characters (they are laid out with no width but still own their place in the
// mesh); anything else, and a closing tag with nothing open, is plain text.
//   <b> </b>  <i> </i>  <size=N> </size>  <color=#RRGGBB[AA] or a name> </color>  <material=N> </material>
//   <quad name=X size=N width=W />  and  <sprite=X> or <sprite name=X>: an inline image N (the current
//   size when absent) tall and W x N wide, held by the tag's first character.
// Characters are Unicode code points read from UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Color.h"

namespace host {

struct TextChar {
    char32_t code = 0;
    bool isTag = false;
    // The first character of a quad or sprite tag: an inline image.
    bool isQuad = false;
    std::string quadName;
    float quadWidth = 1.0f;  // in units of the size
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

class RichText {
public:
    static std::vector<TextChar> Parse(std::string_view text, float baseSize, bool richText);
    static std::u32string DecodeUtf8(std::string_view text);
    static std::string EncodeUtf8(std::u32string_view text);
    // The colour names the color tag knows ("red", "blue", ...).
    static std::optional<Color> ColorByName(std::string_view name);
};

}  // namespace host
