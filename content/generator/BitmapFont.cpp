/*
 * Turns text into blocks of canvas pixels, using a built-in table of dot patterns. Draw walks the
 * string byte by byte, asks GlyphOf for the pattern and fills one square of the canvas for each
 * '#' in it. Width repeats the same spacing arithmetic without drawing, so a caller can place a
 * label before writing it; the two must change together. Nothing is cached or kept between calls.
 */
#include "content/generator/BitmapFont.h"

#include <array>
#include <cctype>

namespace content::generator {

namespace {

using Glyph = std::array<const char*, 7>;

// Returns the seven rows of a character, top row first. Every string must hold exactly five
// characters, because Draw reads columns 0 to 4 without checking the length. The strings are
// literals, so the pointers stay valid after the array is copied out.
Glyph GlyphOf(char c) {
    // The cast matters: toupper is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case '0': return {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "};
    case '1': return {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "};
    case '2': return {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"};
    case '3': return {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "};
    case '4': return {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "};
    case '5': return {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "};
    case '6': return {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "};
    case '7': return {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "};
    case '8': return {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "};
    case '9': return {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "};
    case 'A': return {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"};
    case 'B': return {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "};
    case 'C': return {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "};
    case 'D': return {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "};
    case 'E': return {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"};
    case 'F': return {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "};
    case 'G': return {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"};
    case 'H': return {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"};
    case 'I': return {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "};
    case 'J': return {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "};
    case 'K': return {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"};
    case 'L': return {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"};
    case 'M': return {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"};
    case 'N': return {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"};
    case 'O': return {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "};
    case 'P': return {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "};
    case 'Q': return {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"};
    case 'R': return {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"};
    case 'S': return {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "};
    case 'T': return {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "};
    case 'U': return {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "};
    case 'V': return {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "};
    case 'W': return {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "};
    case 'X': return {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"};
    case 'Y': return {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "};
    case 'Z': return {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"};
    case '_': return {"     ", "     ", "     ", "     ", "     ", "     ", "#####"};
    case '-': return {"     ", "     ", "     ", "#####", "     ", "     ", "     "};
    case '.': return {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "};
    case ':': return {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "};
    case '/': return {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "};
    case '#': return {" # # ", " # # ", "#####", " # # ", "#####", " # # ", " # # "};
    // A space needs its own blank pattern, or it would fall through to the box below.
    case ' ': return {"     ", "     ", "     ", "     ", "     ", "     ", "     "};
    // The choice is made per byte, so a UTF-8 letter stored in two bytes prints as two boxes. A
    // line break prints as a box too, since Draw has no notion of lines.
    default: return {"#####", "#   #", "#   #", "#   #", "#   #", "#   #", "#####"};
    }
}

}  // namespace

// Here `top` counts pixel rows downwards from the top edge, unlike the y-up points of the polygon
// calls. Text that runs off the canvas is cut, because FillPixelRect clips each dot.
void BitmapFont::Draw(Canvas& canvas, int left, int top, const std::string& text, const Colour& colour, int scale) {
    int x = left;
    for (char c : text) {
        const Glyph glyph = GlyphOf(c);
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (glyph[row][column] == '#')
                    canvas.FillPixelRect(x + column * scale, top + row * scale, scale, scale, colour);
        // Five columns and a one-dot gap make the step: at scale 2 the next character starts 12
        // pixels further right.
        x += kAdvance * scale;
    }
}

int BitmapFont::Width(const std::string& text, int scale) {
    // The gap after the last character is not counted: three characters at scale 2 take (3 * 6 -
    // 1) * 2 = 34 pixels. Empty text is handled apart because the formula would give a negative
    // width.
    return text.empty() ? 0 : (int(text.size()) * kAdvance - 1) * scale;
}

}  // namespace content::generator
