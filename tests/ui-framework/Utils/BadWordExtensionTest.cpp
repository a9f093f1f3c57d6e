/*
 * Checks a word filter that finds listed words in a text, replaces them with *beep*, and has a
 * separate test for accepted characters. The word list is static state shared by the whole
 * process: Init sets it, later calls read it, and Reset empties it.
 */
#include "ui-framework/Utils/BadWordExtension/BadWordExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Debug.h"

namespace {

using tarn::utils::BadWordExtension;

// Resets on both sides of each test, so words neither leak in from earlier code nor stay behind
// for later tests.
class BadWordExtensionTest : public ::testing::Test {
protected:
    BadWordExtensionTest() { BadWordExtension::Reset(); }
    ~BadWordExtensionTest() override { BadWordExtension::Reset(); }
    host::ScopedLogCapture log;
};

TEST_F(BadWordExtensionTest, NothingIsFilteredBeforeAnyWordsAreGiven) {
    EXPECT_FALSE(BadWordExtension::initialized());
    EXPECT_FALSE(BadWordExtension::IsContainBadwords("bad"));
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "bad");
}

TEST_F(BadWordExtensionTest, AWordIsFoundAtAWordStartThroughPunctuationAndCase) {
    BadWordExtension::Init({"bad"});
    EXPECT_TRUE(BadWordExtension::initialized());
    for (const char* text : {"bad", "B.a.d!", "badge", "a bad day"})
        EXPECT_TRUE(BadWordExtension::IsContainBadwords(text)) << text;
    // Punctuation between the letters is skipped but spaces are not, and a match cannot begin in
    // the middle of a word.
    for (const char* text : {"abad", "", "b a d"}) EXPECT_FALSE(BadWordExtension::IsContainBadwords(text)) << text;
    EXPECT_EQ(BadWordExtension::FilterBadwords("so B-A-D."), "so *beep*");
    // The comma after "bad" is swallowed with the match. In "badge" just the matched letters go,
    // leaving "ge".
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad, badge and abad"), "*beep* *beep*ge and abad");
}

TEST_F(BadWordExtensionTest, WordsApplyInListOrder) {
    BadWordExtension::Init({"bad", "beep"});
    // The second word sees the first one's replacement.
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "**beep*");
}

TEST_F(BadWordExtensionTest, AnEmptyListKeepsTheEarlierWords) {
    BadWordExtension::Init({"bad"});
    BadWordExtension::Init({});
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad"), "*beep*");
    BadWordExtension::Init({"ugly"});
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad ugly"), "bad *beep*");
}

TEST_F(BadWordExtensionTest, TheListIsCopiedAtInit) {
    std::vector<std::string> words{"bad"};
    BadWordExtension::Init(words);
    words[0] = "good";
    EXPECT_EQ(BadWordExtension::FilterBadwords("bad good"), "*beep* good");
}

TEST_F(BadWordExtensionTest, PatternCharactersInWordsMeanThemselves) {
    // Read as pattern syntax, "a|b" would match the a of "abc", "c.d" would match "cxd", and "("
    // alone would be malformed.
    BadWordExtension::Init({"a|b", "(", "c.d", "đẹp"});
    EXPECT_FALSE(BadWordExtension::IsContainBadwords("abc"));
    EXPECT_FALSE(BadWordExtension::IsContainBadwords("cxd"));
    EXPECT_TRUE(BadWordExtension::IsContainBadwords("x a|b"));
    EXPECT_TRUE(BadWordExtension::IsContainBadwords("RẤT ĐẸP"));
    EXPECT_EQ(BadWordExtension::FilterBadwords("c.d and cxd"), "*beep* and cxd");
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

TEST_F(BadWordExtensionTest, AnEmptyWordIsSkippedWithOneLine) {
    BadWordExtension::Init({"", "bad"});
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    EXPECT_EQ(BadWordExtension::FilterBadwords("a bad b"), "a *beep* b");
}

TEST_F(BadWordExtensionTest, ASearchThatGivesUpCountsAsFoundAndLeavesTheText) {
    BadWordExtension::Init({"!!!!a"});
    const std::string text = "x" + std::string(3000, '!') + "ba";
    // A b stands between the marks and the a, so the word is not really there. The true comes from
    // the search being abandoned: a text that cannot be checked counts as bad.
    EXPECT_TRUE(BadWordExtension::IsContainBadwords(text));
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    // Filtering does the opposite and returns the text unchanged, so the two calls must not be
    // taken as equivalent on such input. Each logs its own line.
    EXPECT_EQ(BadWordExtension::FilterBadwords(text), text);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u);
}

TEST(BadWordExtensionAcceptChars, GoesByCodePoints) {
    EXPECT_TRUE(BadWordExtension::IsMatchAcceptChars("Xin chào_1"));
    EXPECT_TRUE(BadWordExtension::IsMatchAcceptChars(""));
    // Capital Vietnamese letters pass, as do the tilde and caret, while the hyphen and ß below are
    // refused.
    EXPECT_TRUE(BadWordExtension::IsMatchAcceptChars("ĐẶNG Thị Ỷ~^"));
    EXPECT_FALSE(BadWordExtension::IsMatchAcceptChars("a-b"));
    EXPECT_FALSE(BadWordExtension::IsMatchAcceptChars("ß"));
    // One byte of a two-byte letter is not that letter.
    EXPECT_FALSE(BadWordExtension::IsMatchAcceptChars("\xC3"));
}

}  // namespace
