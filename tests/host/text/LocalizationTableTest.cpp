/*
 * Covers a tab-separated translation table: loading it, looking up terms by language, switching
 * the language and drawing random terms from a category. The fixture loads a shared sample and
 * then listens for language changes, so a test can tell how many switches were announced and what
 * was current at each. A load that succeeds replaces the terms, while one that fails leaves the
 * previous table in use.
 */
#include "host/text/LocalizationTable.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Random.h"

namespace {

using host::LocalizationTable;

// The tabs are real separators, while the doubled backslashes in the last row reach the table as
// escape sequences for it to decode. The rows are uneven on purpose: Tip/tip1 has no description
// cell, Tip/tip2 has an empty Chinese text, Congratulations has neither a category nor a Chinese
// cell, and a blank line must not become a term.
const char* const kTable =
    "Term\ten\tzh-CN\tDescription\n"
    "SceneMenu/txtPlay\tPlay\t\xE5\xBC\x80\xE5\xA7\x8B\tThe play button\n"
    "Tip/tip1\tTip one\t\xE6\x8F\x90\xE7\xA4\xBA\n"
    "Tip/tip2\tTip two\t\n"
    "Congratulations\tWell done!\n"
    "\n"
    "Tip/tip3\tLine\\nbreak, tab\\t, slash\\\\\tx\n";

// Gives each test a freshly loaded table and an empty record of language changes.
class LocalizationTableTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed load here ends the set-up, and GoogleTest then skips the test body.
        ASSERT_TRUE(table.Load(kTable));
        // The handler reads the language back from the table at the moment of the raise, so an
        // event sent before the switch would record the old language.
        table.languageChanged().Subscribe([this] { seen.push_back(table.currentLanguage()); });
    }
    LocalizationTable table;
    std::vector<std::string> seen;  // the current language at each raise
};

TEST_F(LocalizationTableTest, LanguagesKeepTableOrderAndTheFirstIsCurrent) {
    EXPECT_EQ(table.languages(), (std::vector<std::string>{"en", "zh-CN"}));
    EXPECT_EQ(table.currentLanguage(), "en");
    EXPECT_TRUE(table.HasLanguage("zh-CN"));
    EXPECT_FALSE(table.HasLanguage("Description"));
}

TEST_F(LocalizationTableTest, SwitchingLanguageRaisesTheEventOnceAfterTheSwitch) {
    EXPECT_TRUE(table.SetCurrentLanguage("zh-CN"));
    EXPECT_EQ(seen, std::vector<std::string>{"zh-CN"});
    EXPECT_EQ(table.GetTranslation("SceneMenu/txtPlay"), "\xE5\xBC\x80\xE5\xA7\x8B");
    // Selecting the current language succeeds without raising the event; an unknown language fails
    // and changes nothing.
    EXPECT_TRUE(table.SetCurrentLanguage("zh-CN"));  // already current
    EXPECT_FALSE(table.SetCurrentLanguage("fr"));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(table.currentLanguage(), "zh-CN");
}

TEST_F(LocalizationTableTest, MissingTermsAndTextsAreTellable) {
    EXPECT_EQ(table.GetTranslation("SceneMenu/txtPlay"), "Play");
    EXPECT_EQ(table.GetTranslation("SceneMenu/txtNope"), std::nullopt);
    EXPECT_EQ(table.GetTranslation("SceneMenu/txtPlay", "fr"), std::nullopt);
    // An empty text means that the term exists but has no translation; nullopt means that the term
    // or the language is unknown.
    EXPECT_EQ(table.GetTranslation("Tip/tip2", "zh-CN"), "");
    EXPECT_EQ(table.GetTranslation("Congratulations", "zh-CN"), "");  // a short row
    EXPECT_EQ(table.GetDescription("SceneMenu/txtPlay"), "The play button");
    EXPECT_EQ(table.GetDescription("Tip/tip1"), "");
    EXPECT_EQ(table.GetDescription("nope"), std::nullopt);
}

TEST_F(LocalizationTableTest, CellsUnescapeLineBreaksTabsAndBackslashes) {
    EXPECT_EQ(table.GetTranslation("Tip/tip3"), "Line\nbreak, tab\t, slash\\");
}

TEST_F(LocalizationTableTest, TermsAndCategoriesKeepTableOrder) {
    EXPECT_EQ(table.Terms(), (std::vector<std::string>{"SceneMenu/txtPlay", "Tip/tip1", "Tip/tip2",
                                                       "Congratulations", "Tip/tip3"}));
    EXPECT_EQ(table.TermsOfCategory("Tip"), (std::vector<std::string>{"Tip/tip1", "Tip/tip2", "Tip/tip3"}));
    // Terms without a slash belong to the empty category.
    EXPECT_EQ(table.TermsOfCategory(""), std::vector<std::string>{"Congratulations"});
    EXPECT_EQ(LocalizationTable::CategoryOf("ConfigRoomName/100000"), "ConfigRoomName");
    // Only the part before the first slash is the category.
    EXPECT_EQ(LocalizationTable::CategoryOf("a/b/c"), "a");
}

TEST_F(LocalizationTableTest, RandomTermDrawsFromTheCategory) {
    std::vector<std::pair<int, int>> asked;
    // Stands in for the random generator: it notes the range it was asked for and returns the
    // highest value allowed, as the upper bound is exclusive.
    const auto last = [&](int min, int max) {
        asked.emplace_back(min, max);
        return max - 1;
    };
    EXPECT_EQ(table.RandomTerm("Tip", last), "Tip/tip3");
    // Three terms give the range 0 to 3, so the stub returns 2, the index of Tip/tip3.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(table.RandomTerm("Shop", last), std::nullopt);
    EXPECT_EQ(asked.size(), 1u);  // not drawn for an empty category
    // A generator that returns the upper bound itself is caught instead of reading past the last
    // term.
    EXPECT_THROW(table.RandomTerm("Tip", [](int, int max) { return max; }), std::out_of_range);
}

TEST_F(LocalizationTableTest, RandomTermFromTheSharedGeneratorReachesEveryTerm) {
    // The fixed seed makes the draws repeatable; with 200 of them, missing one of three terms
    // would be extremely unlikely anyway.
    host::Random::InitState(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(*table.RandomTerm("Tip"));
    EXPECT_EQ(drawn, (std::set<std::string>{"Tip/tip1", "Tip/tip2", "Tip/tip3"}));
}

TEST_F(LocalizationTableTest, ReloadingKeepsTheCurrentLanguageWhenItStillExists) {
    table.SetCurrentLanguage("zh-CN");
    ASSERT_TRUE(table.Load("Term\tvi\tzh-CN\nA/b\tx\ty\n"));
    EXPECT_EQ(table.currentLanguage(), "zh-CN");
    EXPECT_EQ(table.GetTranslation("A/b"), "y");
    EXPECT_EQ(table.GetTranslation("SceneMenu/txtPlay"), std::nullopt);
    // zh-CN is gone from this table, so the current language falls back to the first one.
    ASSERT_TRUE(table.Load("Term\ten\nA/b\tx\n"));
    EXPECT_EQ(table.currentLanguage(), "en");
    // The one entry comes from SetCurrentLanguage above; even the forced fallback to en raises
    // nothing.
    EXPECT_EQ(seen.size(), 1u);  // loading is not a switch
}

TEST(LocalizationTable, LoadRejectsATextWithoutLanguages) {
    LocalizationTable table;
    EXPECT_FALSE(table.Load(""));
    EXPECT_FALSE(table.Load("Term\n"));
    // The description column does not count as a language.
    EXPECT_FALSE(table.Load("Term\tDescription\nA/b\tx\n"));
    EXPECT_EQ(table.currentLanguage(), "");
    ASSERT_TRUE(table.Load("Term\ten\nA/b\tx\n"));
    EXPECT_FALSE(table.Load("Term\n"));
    EXPECT_EQ(table.GetTranslation("A/b"), "x");  // the failed load left the table alone
}

TEST(LocalizationTable, CarriageReturnsAndDuplicatesAreHandled) {
    LocalizationTable table;
    ASSERT_TRUE(table.Load("Term\ten\r\nA/a\tfirst\r\nB/b\tbee\r\nA/a\tsecond\r\n"));
    // A carriage return left on the line would make this language name "en\r".
    EXPECT_EQ(table.languages(), std::vector<std::string>{"en"});
    EXPECT_EQ(table.GetTranslation("A/a"), "second");
    // A repeated term takes the later text but keeps the place of its first row.
    EXPECT_EQ(table.Terms(), (std::vector<std::string>{"A/a", "B/b"}));
}

}  // namespace
