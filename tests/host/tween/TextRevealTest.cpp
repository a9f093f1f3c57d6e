/*
 * Checks the typewriter effect that cuts a text with markup tags at a fraction of its visible
 * characters. The fraction is clamped to 0 to 1 and multiplied by the count of characters outside
 * tags. Tags are copied whole and those left open at the cut are closed.
 */
#include "host/tween/TextReveal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host {
namespace {

struct RevealCase {
    const char* text;
    float progress;
    const char* shown;
};

// "Red text" has 8 visible characters, so 0.25 shows two of them. An unknown tag counts as text:
// "<unknown>x" has 10 characters and half of it is "<unkn".
TEST(TextReveal, ShowsWholeTagsAndClosesWhatTheCutLeavesOpen) {
    const std::vector<RevealCase> cases = {
        {"Hello", 0.0f, ""},
        {"Hello", 0.4f, "He"},
        {"Hello", 1.0f, "Hello"},
        {"Hello", 2.0f, "Hello"},
        {"Hello", -1.0f, ""},
        {"<color=#ff0000>Red</color> text", 0.25f, "<color=#ff0000>Re</color>"},
        {"<color=#ff0000>Red</color> text", 3.0f / 8, "<color=#ff0000>Red</color>"},
        {"<color=#ff0000>Red</color> text", 0.5f, "<color=#ff0000>Red</color> "},
        {"<b><i>deep</i></b>", 0.5f, "<b><i>de</i></b>"},
        {"a<size=40>b</size>", 0.5f, "a"},  // a tag shows with the first character after it
        {"<quad material=1 size=20 x=0 y=0 width=1 height=1/>icon", 0.25f,
         "<quad material=1 size=20 x=0 y=0 width=1 height=1/>i"},
        {"1 < 2 > 0", 5.0f / 9, "1 < 2"},  // not a tag: plain characters
        {"<unknown>x", 0.5f, "<unkn"},
        {"héllo wörld", 5.0f / 11, "héllo"},  // characters, not bytes
        {"<b>bold</b>", 1.0f, "<b>bold</b>"},
        {"<b>unclosed", 1.0f, "<b>unclosed"},  // the whole text is never changed
    };
    for (const auto& c : cases)
        EXPECT_EQ(RevealText(c.text, c.progress), c.shown) << c.text << " at " << c.progress;
}

TEST(TextReveal, HalfCharactersRoundToEven) {
    // Both products are exact in binary, so these are true ties: 0.5 goes to 0 and 1.5 to 2.
    EXPECT_EQ(RevealText("abcd", 0.125f), "");    // 0.5 characters
    EXPECT_EQ(RevealText("abcd", 0.375f), "ab");  // 1.5 characters
}

TEST(TextReveal, CountsCharactersWithoutTags) {
    // Three letters, the space between the tags and "x".
    EXPECT_EQ(VisibleCharacterCount("<color=red>Red</color> <b>x</b>"), 5);
    EXPECT_EQ(VisibleCharacterCount("日本"), 2);
    EXPECT_EQ(VisibleCharacterCount(""), 0);
}

}  // namespace
}  // namespace host
