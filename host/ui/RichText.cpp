/*
 * Turns UTF-8 text into one styled entry per code point, tag characters included. Parse decodes
 * the text, takes what lies between a '<' and the next '>', and hands it to ApplyTag, which splits
 * it with Attributes and changes a running Style held as open counts and stacks. A recognised tag
 * is emitted as marked characters under the style before it; a rejected one falls through as
 * ordinary text. The running style lives for one call, so tags left open have no effect on the
 * next text.
 */
#include "host/ui/RichText.h"

#include <cstdlib>
#include <utility>

#include "host/math/ColorUtility.h"

namespace host {

// The lead byte gives the length and top bits, and each continuation byte adds six more: E2 82 AC
// becomes 2, then 0x82, then 0x20AC.
std::u32string RichText::DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = b;
        if (b >= 0xF0 && b < 0xF8) {
            extra = 3;
            cp = b & 0x07;
        } else if (b >= 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if (b >= 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if (b >= 0x80) {
            out.push_back(U'\uFFFD');  // a stray continuation byte
            ++i;
            continue;
        }
        // Checked before the continuation loop so that it can't read past the end; for ASCII,
        // extra is 0 and the test is never true.
        if (i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');  // cut short at the end
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped, so the bytes after it are decoded again on their own:
            // C3 41 yields U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Each range picks the shortest form that holds the code point: 0xE9 is below 0x800 and becomes C3
// A9.
std::string RichText::EncodeUtf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Matching is case-sensitive, so "Red" finds nothing. The names map to hex strings, which go
// through the same parser as a literal colour.
std::optional<Color> RichText::ColorByName(std::string_view name) {
    static const std::pair<std::string_view, const char*> kNames[] = {
        {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},    {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"},   {"green", "#008000"},
        {"grey", "#808080"},    {"gray", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
        {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
        {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
        {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
    };
    for (const auto& [n, hex] : kNames)
        if (n == name) {
            Color c;
            ColorUtility::TryParseHtmlString(hex, c);
            return c;
        }
    return std::nullopt;
}

namespace {

std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A percentage is taken of relativeTo: "50%" with 20 gives 10. The whole text must be a number, so
// "12px" fails, and out is written only on success, which lets callers preset a default.
bool ParseNumber(const std::string& text, float relativeTo, float& out) {
    if (text.empty()) return false;
    std::string t = text;
    const bool percent = t.back() == '%';
    if (percent) t.pop_back();
    char* end = nullptr;
    const float v = std::strtof(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0') return false;
    out = percent ? relativeTo * v / 100.0f : v;
    return true;
}

// "name=value name2=value2" (the value may be quoted).
std::vector<std::pair<std::string, std::string>> Attributes(const std::string& body) {
    // For quad name="a b" width=2 this gives quad with an empty value, name with a b, and width
    // with 2.
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = 0;
    while (i < body.size()) {
        while (i < body.size() && body[i] == ' ') ++i;
        std::size_t eq = body.find('=', i);
        std::size_t space = body.find(' ', i);
        // A space before the next '=' means the word at i has no value of its own.
        if (eq == std::string::npos || (space != std::string::npos && space < eq)) {
            const std::size_t stop = space == std::string::npos ? body.size() : space;
            if (stop > i) out.emplace_back(body.substr(i, stop - i), "");
            i = stop;
            continue;
        }
        std::string name = body.substr(i, eq - i);
        std::size_t v = eq + 1;
        std::size_t vEnd;
        if (v < body.size() && (body[v] == '"' || body[v] == '\'')) {
            vEnd = body.find(body[v], v + 1);
            // An unclosed quote takes the rest of the body, and the opening quote then stays in
            // the value.
            vEnd = vEnd == std::string::npos ? body.size() : vEnd + 1;
        } else {
            vEnd = body.find(' ', v);
            if (vEnd == std::string::npos) vEnd = body.size();
        }
        out.emplace_back(name, Unquote(body.substr(v, vEnd - v)));
        i = vEnd;
    }
    return out;
}

// Bold, italic and material are plain depths; sizes and colours are stacks, so a closing tag
// brings back the enclosing value. An empty stack means the base size or no colour of its own.
struct Style {
    int bold = 0;
    int italic = 0;
    int material = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

struct Tag {
    bool known = false;
    bool isQuad = false;
    std::string quadName;
    float quadSize = 0;
    float quadWidth = 1;
};

// Applies a tag body (between '<' and '>') to the style; unknown or unmatched tags change nothing.
Tag ApplyTag(std::string body, Style& style, float baseSize) {
    Tag tag;
    // Percentages and inline images use the innermost open size: two nested size=50% tags over a
    // base of 20 give 10 and then 5.
    const float current = style.sizes.empty() ? baseSize : style.sizes.back();
    bool selfClosing = false;
    if (!body.empty() && body.back() == '/') {
        selfClosing = true;
        body.pop_back();
        while (!body.empty() && body.back() == ' ') body.pop_back();
    }
    // Opens a counted style; closes one when it is open.
    auto open = [&tag](int& depth) {
        ++depth;
        tag.known = true;
        return tag;
    };
    auto close = [&tag](int& depth) {
        if (depth > 0) {
            --depth;
            tag.known = true;
        }
        return tag;
    };
    auto known = [&tag] {
        tag.known = true;
        return tag;
    };
    if (body == "b") return open(style.bold);
    if (body == "i") return open(style.italic);
    if (body == "/b") return close(style.bold);
    if (body == "/i") return close(style.italic);
    if (body == "/size") {
        // Returning the untouched tag leaves known false, so Parse shows a closing tag with
        // nothing open as text.
        if (style.sizes.empty()) return tag;
        style.sizes.pop_back();
        return known();
    }
    if (body == "/color") {
        if (style.colors.empty()) return tag;
        style.colors.pop_back();
        return known();
    }
    if (body == "/material") return close(style.material);
    const auto attrs = Attributes(body);
    if (attrs.empty()) return tag;
    const auto& [first, firstValue] = attrs.front();
    if (first == "size" && attrs.size() == 1) {
        float v;
        if (!ParseNumber(firstValue, current, v)) return tag;
        style.sizes.push_back(v);
        return known();
    }
    if (first == "color" && attrs.size() == 1) {
        Color c;
        if (ColorUtility::TryParseHtmlString(firstValue, c)) {
            style.colors.push_back(c);
            return known();
        }
        if (auto named = RichText::ColorByName(firstValue)) {
            style.colors.push_back(*named);
            return known();
        }
        return tag;
    }
    if (first == "material" && attrs.size() == 1) return open(style.material);
    // A quad needs the closing slash; without it the tag stays unknown. A size or width that fails
    // to parse keeps its default, the current size or 1.
    if (first == "quad" && firstValue.empty() && selfClosing) {
        tag.known = tag.isQuad = true;
        tag.quadSize = current;
        for (const auto& [name, value] : attrs) {
            if (name == "name") tag.quadName = value;
            if (name == "size") ParseNumber(value, current, tag.quadSize);
            if (name == "width") ParseNumber(value, 1.0f, tag.quadWidth);
        }
        return tag;
    }
    if (first == "sprite") {
        tag.known = tag.isQuad = true;
        tag.quadSize = current;
        tag.quadName = firstValue;
        for (const auto& [name, value] : attrs)
            if (name == "name") tag.quadName = value;
        return tag;
    }
    return tag;
}

}  // namespace

// The result lines up index for index with the decoded text, since tags are marked and not
// removed. With richText false, a '<' gets no special treatment.
std::vector<TextChar> RichText::Parse(std::string_view text, float baseSize, bool richText) {
    const std::u32string chars = DecodeUtf8(text);
    std::vector<TextChar> out;
    out.reserve(chars.size());
    Style style;
    auto styled = [&](char32_t code) {
        TextChar c;
        c.code = code;
        c.size = style.sizes.empty() ? baseSize : style.sizes.back();
        c.bold = style.bold > 0;
        c.italic = style.italic > 0;
        if (!style.colors.empty()) c.color = style.colors.back();
        return c;
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (richText && chars[i] == U'<') {
            const std::size_t close = chars.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                const std::string body = EncodeUtf8(std::u32string_view(chars).substr(i + 1, close - i - 1));
                Style before = style;
                const Tag tag = ApplyTag(body, style, baseSize);
                if (tag.known) {
                    // The tag's characters carry the style in force before it.
                    std::swap(before, style);
                    for (std::size_t k = i; k <= close; ++k) {
                        TextChar c = styled(chars[k]);
                        c.isTag = true;
                        if (k == i && tag.isQuad) {
                            c.isQuad = true;
                            c.quadName = tag.quadName;
                            c.size = tag.quadSize;
                            c.quadWidth = tag.quadWidth;
                        }
                        out.push_back(std::move(c));
                    }
                    // Puts the new style back in force for the text after the tag. The characters
                    // of an opening b tag are therefore not made bold by it, while those of its
                    // closing tag still are.
                    std::swap(before, style);
                    i = close;
                    continue;
                }
            }
        }
        // After a rejected tag only its '<' is emitted and scanning resumes at the next character,
        // so a stray '<' does not hide a real tag that opens before the same '>'.
        out.push_back(styled(chars[i]));
    }
    return out;
}

}  // namespace host
