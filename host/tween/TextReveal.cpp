/*
 * Cuts rich text at a character count without breaking its tags. Tokenize splits the text into
 * whole tags and single code points; RevealText copies tokens until enough characters are out,
 * then closes the tags still open. Tokens are views into the caller's text, so they must not
 * outlive it.
 */
#include "host/tween/TextReveal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace host {

namespace {

struct Token {
    std::string_view text;
    bool isTag = false;
    bool opens = false;     // a tag that needs a closing tag
    bool closes = false;    // a closing tag
    std::string_view name;  // of a tag
};

bool IsKnownTag(std::string_view name) {
    static constexpr std::array<std::string_view, 7> kNames = {"b",        "i",    "size",  "color",
                                                               "material", "quad", "sprite"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

// A rich-text tag at the start of `rest`, or an empty token.
Token ReadTag(std::string_view rest) {
    if (rest.size() < 3 || rest[0] != '<') return {};
    const std::size_t close = rest.find('>');
    if (close == std::string_view::npos) return {};
    const std::string_view inner = rest.substr(1, close - 1);
    // In "a < b <b>" the first bracket would otherwise swallow the real tag; it fails here and
    // counts as a character.
    if (inner.find_first_of("<\n") != std::string_view::npos) return {};
    Token tag;
    tag.text = rest.substr(0, close + 1);
    tag.isTag = true;
    if (inner.starts_with('/')) {
        tag.closes = true;
        // The whole rest must be a known name, so "</b >" is plain text.
        tag.name = inner.substr(1);
        return IsKnownTag(tag.name) ? tag : Token{};
    }
    // Cuts off the value: "size=20" gives "size". With no separator the whole inside is the name.
    tag.name = inner.substr(0, inner.find_first_of("= /"));
    if (!IsKnownTag(tag.name)) return {};
    const bool selfClosing = tag.name == "quad" || tag.name == "sprite" || inner.ends_with('/');
    tag.opens = !selfClosing;
    return tag;
}

std::size_t CodePointLength(std::string_view rest) {
    // At least one byte is taken, even a stray continuation byte, so Tokenize moves forward each
    // time.
    std::size_t n = 1;
    while (n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80) ++n;
    return n;
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        Token tag = ReadTag(rest);
        if (!tag.isTag) tag.text = rest.substr(0, CodePointLength(rest));
        i += tag.text.size();
        tokens.push_back(tag);
    }
    return tokens;
}

}  // namespace

int VisibleCharacterCount(std::string_view richText) {
    int count = 0;
    for (const Token& t : Tokenize(richText))
        if (!t.isTag) ++count;
    return count;
}

std::string RevealText(std::string_view richText, float progress) {
    const std::vector<Token> tokens = Tokenize(richText);
    int total = 0;
    for (const Token& t : tokens)
        if (!t.isTag) ++total;
    // NaN would pass through clamp and has no valid conversion to int.
    const float p = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    // Half of 5 characters is 2.5, which gives 2.
    const int shown = static_cast<int>(std::nearbyint(p * static_cast<float>(total)));
    // Also keeps tags after the last character, which the loop below would drop.
    if (shown == total) return std::string(richText);

    std::string out;
    std::vector<std::string_view> open;  // tags written and not yet closed
    std::vector<const Token*> pending;   // tags met since the last shown character
    int count = 0;
    for (const Token& t : tokens) {
        if (t.isTag) {
            pending.push_back(&t);
            continue;
        }
        // Tags still pending here belong to a hidden character and are left out: "<b>ab</b>" at
        // 0.5 gives "<b>a", then the closing tag from below.
        if (count == shown) break;
        for (const Token* tag : pending) {
            out += tag->text;
            if (tag->opens) {
                open.push_back(tag->name);
            } else if (tag->closes) {
                const auto it = std::find(open.rbegin(), open.rend(), tag->name);
                // Forgets the innermost tag of that name and those opened after it;
                // next(it).base() points at the match itself. A closing tag without a match is
                // written but changes nothing here.
                if (it != open.rend()) open.erase(std::next(it).base(), open.end());
            }
        }
        pending.clear();
        out += t.text;
        ++count;
    }
    // Close what the cut left open, innermost first, so that no tag shows as text.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        out += "</";
        out += *it;
        out += '>';
    }
    return out;
}

}  // namespace host
