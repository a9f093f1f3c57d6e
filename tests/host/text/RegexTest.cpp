/*
 * Checks pattern compilation, matching and replacement of Regex on UTF-8 byte strings. Most tests
 * build a pattern, run it once and compare the whole answer, while the word filter tests take
 * theirs from WordPattern. Failures come in two kinds: a bad pattern is reported at construction
 * or through TryCreate, and runaway matching only when a search runs.
 */
#include "host/text/Regex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using host::Regex;
using host::RegexOptions;

// The pattern of one filtered word: each letter followed by any run of punctuation.
std::string WordPattern(const std::string& word) {
    // Letters go in unescaped, so the word must hold no regex metacharacters.
    std::string pattern = "\\b(";
    for (const char c : word) {
        pattern += c;
        // The star also accepts no punctuation, so plain "bad" matches. The hyphen stands last in
        // the class to be taken literally.
        pattern += "[\"!#$%&'()*+,./:;<=>?@^_`~-]*";
    }
    // The closing boundary is optional, which is why "badge" is caught as well, while the leading
    // one is required and keeps "abad" out.
    return pattern + ")\\b?";
}

TEST(Regex, CaseInsensitiveMatchingKnowsUnicode) {
    EXPECT_TRUE(Regex("\xC4\x91\xE1\xBA\xB9p", RegexOptions::IgnoreCase)
                    .IsMatch("R\xE1\xBA\xA4T \xC4\x90\xE1\xBA\xB8P"));
    EXPECT_FALSE(Regex("\xC4\x91\xE1\xBA\xB9p").IsMatch("R\xE1\xBA\xA4T \xC4\x90\xE1\xBA\xB8P"));
    // A word boundary sees letters of any script.
    EXPECT_FALSE(Regex("\\bp", RegexOptions::IgnoreCase).IsMatch("\xC4\x91p"));
    EXPECT_TRUE(Regex("\\w+").IsMatch("\xE4\xBD\xA0\xE5\xA5\xBD"));
}

TEST(Regex, WordPatternsCatchPunctuatedWordsAtAWordStart) {
    const Regex bad(WordPattern("bad"), RegexOptions::IgnoreCase);
    EXPECT_TRUE(bad.IsMatch("bad"));
    EXPECT_TRUE(bad.IsMatch("B.a.d!"));
    EXPECT_TRUE(bad.IsMatch("badge"));
    EXPECT_FALSE(bad.IsMatch("abad"));
    // The run after the last letter takes the full stop too, so the output ends without one.
    EXPECT_EQ(bad.Replace("so B-A-D.", "*beep*"), "so *beep*");
    EXPECT_EQ(bad.Replace("bad, badge and abad", "*beep*"), "*beep* *beep*ge and abad");
}

TEST(Regex, QuantifiedAssertionsAreAccepted) {
    EXPECT_TRUE(Regex("x\\b?y").IsMatch("xy"));
    EXPECT_TRUE(Regex("^?a$*").IsMatch("ba"));
    EXPECT_TRUE(Regex("a[\\b]?c").IsMatch("ac"));  // inside a class \b is a backspace
    EXPECT_TRUE(Regex("a[\\b]c").IsMatch("a\bc"));
    // A bracket placed first in a class is a literal member, so the class holds "]" and backspace.
    EXPECT_TRUE(Regex("[]\\b]+").IsMatch("]"));
    EXPECT_TRUE(Regex("[[:alpha:]\\b]?z").IsMatch("z"));
}

TEST(Regex, SinglelineLetsTheDotMatchLineBreaks) {
    EXPECT_FALSE(Regex("a.b").IsMatch("a\nb"));
    EXPECT_TRUE(Regex("a.b", RegexOptions::Singleline).IsMatch("a\nb"));
    EXPECT_TRUE(Regex("A.B", RegexOptions::Singleline | RegexOptions::IgnoreCase).IsMatch("a\nb"));
}

TEST(Regex, CompileErrorsAreReported) {
    std::string error;
    EXPECT_EQ(Regex::TryCreate("(abc", RegexOptions::None, &error), std::nullopt);
    EXPECT_FALSE(error.empty());
    try {
        Regex("ab[c");
        FAIL() << "no error";
    } catch (const host::RegexError& e) {
        EXPECT_LE(e.offset(), 4u);
    }
    EXPECT_THROW(Regex("\xFF"), host::RegexError);  // not UTF-8
    EXPECT_TRUE(Regex::TryCreate("a+", RegexOptions::None));
}

TEST(Regex, ReplaceWithAnEvaluatorSeesEachMatch) {
    const Regex numbers("(\\d)(\\d)?");
    // Group 2 takes no part in the match at index 1 and reads as empty text. In "22" each group
    // holds one digit.
    const std::string out = numbers.Replace("a1b22", [](const Regex::Match& m) {
        return "<" + std::string(m.groups[1]) + "|" + std::string(m.groups[2]) + "@" +
               std::to_string(m.index) + ">";
    });
    EXPECT_EQ(out, "a<1|@1>b<2|2@3>");
}

TEST(Regex, EmptyMatchesStepOnOneCharacter) {
    EXPECT_EQ(Regex("x*").Replace("abc", "-"), "-a-b-c-");
    // Empty at 0, "b" at 1, empty at 2 and at the end: four replacements, two of them side by
    // side.
    EXPECT_EQ(Regex("b*").Replace("abc", "-"), "-a--c-");
    EXPECT_EQ(Regex("x*").Replace("\xC3\xA9", "-"), "-\xC3\xA9-");
    EXPECT_EQ(Regex("x*").Replace("", "-"), "-");
}

TEST(Regex, InvalidUtf8InputNeverMatchesButDoesNotStopTheSearch) {
    EXPECT_FALSE(Regex("^.$").IsMatch("\xFF"));
    EXPECT_TRUE(
        Regex("a").IsMatch("\xFF"
                           "a"));
    EXPECT_EQ(Regex("a").Replace("\xFF"
                                 "a",
                                 "b"),
              "\xFF"
              "b");
}

}  // namespace

namespace {

TEST(Regex, RunawayBacktrackingGivesUpWithAMatchLimitError) {
    // The nested plus signs can split a run of x in exponentially many ways, and the final "w"
    // makes each of them fail.
    const Regex nested("(x+x+)+[yz]");
    const std::string input = std::string(40, 'x') + "w";
    EXPECT_THROW(nested.IsMatch(input), host::RegexMatchLimitError);
    EXPECT_THROW(nested.Replace(input, "-"), host::RegexMatchLimitError);
    // A short input of the same shape still answers.
    EXPECT_FALSE(nested.IsMatch("xxxw"));
    EXPECT_TRUE(nested.IsMatch("xxxy"));
}

}  // namespace
