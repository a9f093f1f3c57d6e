#pragma once
// Typewriter text: the part of a rich text that shows once a fraction of its characters is revealed.
// Rich-text tags (b, i, size, color, material, quad, sprite) never count as characters and never show
// in pieces: a tag appears whole with the first character after it, and tags left open at the cut are
// closed, so the shown part is always well-formed. Characters are UTF-8 code points. Anything else in
// angle brackets is plain text.

#include <string>
#include <string_view>

namespace host {

// Characters of the text, tags not counted.
int VisibleCharacterCount(std::string_view richText);

// The text with round(progress × VisibleCharacterCount) characters shown (halves round to even);
// progress 1 (or more) gives the whole text unchanged, 0 (or less) an empty text.
std::string RevealText(std::string_view richText, float progress);

}  // namespace host
