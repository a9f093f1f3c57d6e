/*
 * Lays out text in passes over one character array: parse the tags, look up the advances, break
 * into lines, measure them, drop those that do not fit, then place glyphs from the top down with y
 * pointing up. Lines are index ranges into that array, and advances runs parallel to it, so the
 * passes share positions without copying text.
 */
#include "host/ui/TextGenerator.h"

#include <algorithm>

namespace host {

namespace {

// Each line begins where the one before ended, so the '\n' or spaces at a break belong to the line
// they close and no character is lost.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;  // one past the last character
    float width = 0.0f;
    float height = 0.0f;
};

float Advance(const TextChar& c, const IFontMetrics& m) {
    // Tested before isTag, because a quad that is also a tag still takes up room.
    if (c.isQuad) return c.size * c.quadWidth;
    if (c.isTag || c.code == U'\n') return 0.0f;
    return m.Advance(c.code, c.size, c.bold, c.italic);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// The width of [begin, end) without trailing spaces.
float MeasuredWidth(const std::vector<TextChar>& chars, const std::vector<float>& advances, std::size_t begin,
                    std::size_t end) {
    std::size_t last = end;
    while (last > begin &&
           (IsSpace(chars[last - 1].code) || chars[last - 1].isTag || chars[last - 1].code == U'\n')) {
        // A quad is visible content, so trimming stops at it even when it counts as a tag.
        if (chars[last - 1].isQuad) break;
        --last;
    }
    float w = 0.0f;
    for (std::size_t i = begin; i < last; ++i) w += advances[i];
    return w;
}

}  // namespace

TextLayout TextGenerator::Generate(std::string_view text, const TextGenerationSettings& s) {
    TextLayout layout;
    const std::vector<TextChar> chars = RichText::Parse(text, s.fontSize, s.richText);
    layout.characterCount = static_cast<int>(chars.size());
    const IFontMetrics& metrics = s.font.metrics();
    std::vector<float> advances(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) advances[i] = Advance(chars[i], metrics);

    // Break into lines.
    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxWidth = s.rect.width;
    std::vector<Line> lines;
    Line line;
    float x = 0.0f;
    std::size_t lastBreak = 0;  // one past the last space on the line, 0 when none
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const TextChar& c = chars[i];
        if (c.code == U'\n' && !c.isTag) {
            // A '\n' at the very end leaves an empty last line, so "a\n" has two lines.
            line.end = i + 1;
            lines.push_back(line);
            line = Line{i + 1, i + 1};
            x = 0.0f;
            lastBreak = 0;
            continue;
        }
        const float a = advances[i];
        // Spaces never start a new line; they may hang over the edge. The x > 0 test lets a
        // character wider than the rect stay on a line of its own instead of leaving an empty line
        // before it.
        if (wrap && a > 0.0f && !IsSpace(c.code) && x + a > maxWidth + 0.001f && x > 0.0f) {
            // With a width of 50 and 10 per character, "ab cdef" overflows at 'e' (index 5). The
            // last break is 3, so the line closes as "ab " and "cd" moves down, restarting x at 20
            // before 'e' is added.
            const std::size_t at = lastBreak > line.begin ? lastBreak : i;
            line.end = at;
            lines.push_back(line);
            line = Line{at, at};
            x = 0.0f;
            for (std::size_t k = at; k < i; ++k) x += advances[k];
            lastBreak = 0;
        }
        x += a;
        if (IsSpace(c.code)) lastBreak = i + 1;
    }
    line.end = chars.size();
    lines.push_back(line);

    // Measure lines; a line's height comes from its tallest character (the base size when empty).
    for (Line& l : lines) {
        float tallest = 0.0f;
        for (std::size_t i = l.begin; i < l.end; ++i)
            tallest = std::max(tallest, metrics.LineHeight(chars[i].size));
        if (tallest == 0.0f) tallest = metrics.LineHeight(s.fontSize);
        l.height = tallest * s.lineSpacing;
        l.width = MeasuredWidth(chars, advances, l.begin, l.end);
    }

    // Keep what fits.
    std::size_t kept = lines.size();
    float total = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Stops at the first line that does not fit, even if a later one is shorter: three lines
        // of 20 in a height of 50 keep two.
        if (s.verticalOverflow == VerticalWrapMode::Truncate &&
            total + lines[i].height > s.rect.height + 0.001f) {
            kept = i;
            layout.fitsHeight = false;
            break;
        }
        total += lines[i].height;
    }
    // All lines are kept in this mode, but the caller still learns whether they fit; Text's best
    // fit depends on it.
    if (s.verticalOverflow == VerticalWrapMode::Overflow) {
        float all = 0.0f;
        for (const Line& l : lines) all += l.height;
        layout.fitsHeight = all <= s.rect.height + 0.001f;
    }
    layout.lineCount = static_cast<int>(kept);
    layout.height = total;
    for (std::size_t i = 0; i < kept; ++i) layout.width = std::max(layout.width, lines[i].width);

    // Place.
    const int column = static_cast<int>(s.alignment) % 3;
    const int row = static_cast<int>(s.alignment) / 3;
    float top = s.rect.yMax();
    // For a rect from 0 to 100 and a total of 40, the block starts at 70 in the middle row and at
    // 40 in the lower one.
    if (row == 1) top = s.rect.center().y + total / 2.0f;
    if (row == 2) top = s.rect.yMin() + total;
    layout.glyphs.reserve(kept ? lines[kept - 1].end - lines[0].begin : 0);
    for (std::size_t li = 0; li < kept; ++li) {
        const Line& l = lines[li];
        float left = s.rect.xMin();
        // The width leaves out trailing spaces, so they do not pull the visible text off centre.
        if (column == 1) left = s.rect.center().x - l.width / 2.0f;
        if (column == 2) left = s.rect.xMax() - l.width;
        const float bottom = top - l.height;
        float pen = left;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const TextChar& c = chars[i];
            TextGlyph g;
            g.charIndex = static_cast<int>(i);
            g.source = c;
            // Line spacing is not part of the quad: quads stand on the line's bottom, and extra
            // spacing opens above them.
            const float h = (c.isTag && !c.isQuad) ? 0.0f : metrics.LineHeight(c.size);
            g.quad = Rect(pen, bottom, advances[i], h);
            g.color = c.color ? *c.color : s.color;
            pen += advances[i];
            layout.glyphs.push_back(std::move(g));
        }
        top = bottom;
    }
    return layout;
}

}  // namespace host
