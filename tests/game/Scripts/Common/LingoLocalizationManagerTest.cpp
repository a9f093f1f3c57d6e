/*
 * Covers the lookup of translated texts, from a table through the localisation manager to the
 * labels on screen. A key and a category form a term, the term picks a row, the current language
 * picks the column, and GetString then formats the text with its arguments. Labels show the raw
 * text instead and follow language changes while they are enabled. The table is shared static
 * state, so the fixture installs its own and takes it away again afterwards.
 */
#include "game/Scripts/Common/LingoLocalizationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/LoadingTips.h"
#include "game/Scripts/Common/OxUILocalizeGlyphLabel.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

// Tab-separated text with a header row; the language columns stand between the term and the
// description. The nine rows include a lone brace, doubled braces and an empty translation to
// reach the edge cases below. A term without a slash has no category, and 777 stands for a
// category value that has no name.
constexpr const char* kTable =
    "Term\ten\tzh-CN\tDescription\n"
    "ConfigWonderName/txtTurn\tTurn {0}\t第{0}轮\tthe turn label\n"
    "SceneMenu/txtTwo\t{0} of {1}\t{0}/{1}\t\n"
    "SceneMenu/txtBrace\tGet {\t{\t\n"
    "SceneMenu/txtLiteral\t{{gift}} for {0}\t\t\n"
    "SceneMenu/txtEmpty\t\t\t\n"
    "Congratulations\tWell done!\t太好了！\t\n"
    "Tip/1\tDrag the lamp\t拖动台灯\t\n"
    "Tip/2\tTap to start\t点击开始\t\n"
    "777/7\tRoom seven\t\t\n";

class LocalisationTest : public host::testing::EngineTest {
protected:
    LocalisationTest() {
        auto table = std::make_shared<host::LocalizationTable>();
        EXPECT_TRUE(table->Load(kTable));
        LingoLocalizationManager::UseTable(table);
    }
    // Drops the shared table, so that later tests do not read this one.
    ~LocalisationTest() override { LingoLocalizationManager::UseTable(nullptr); }

    host::LocalizationTable& table() { return LingoLocalizationManager::Table(); }
};

TEST_F(LocalisationTest, GetStringNamesTheTermFallsBackToTheKeyAndFormatsOrGivesEmptyText) {
    using C = LocalizationCategory;
    // There are two ways to miss. With no row, or an empty translation, the key itself comes back.
    // With a text that cannot be formatted, the result is empty: "{0} of {1}" given only 1 has
    // nothing for {1}. Surplus arguments are ignored, and doubled braces come out as single ones.
    // A category value without a name is written as its number, so 777 with key "7" finds "777/7",
    // while 778 finds no row.
    const struct {
        const char* key;
        C category;
        std::vector<host::FormatArg> args;
        const char* text;
    } cases[] = {
        {"txtTurn", C::ConfigWonderName, {3}, "Turn 3"},
        {"txtTurn", C::ConfigWonderName, {}, ""},  // {0} without its argument
        {"Congratulations", C::NONE, {}, "Well done!"},
        {"Congratulations", C::NONE, {"unused"}, "Well done!"},
        {"txtTwo", C::SceneMenu, {1}, ""},
        {"txtTwo", C::SceneMenu, {1, 5}, "1 of 5"},
        {"txtBrace", C::SceneMenu, {}, ""},
        {"txtLiteral", C::SceneMenu, {"Mia"}, "{gift} for Mia"},
        {"txtNoMoreHint", C::SceneRoom, {"x"}, "txtNoMoreHint"},
        {"txtEmpty", C::SceneMenu, {"x"}, "txtEmpty"},
        {"{0}", C::SceneRoom, {}, "{0}"},  // a missing term's key is not formatted
        {"7", static_cast<C>(777), {}, "Room seven"},
        {"7", static_cast<C>(778), {}, "7"},
    };
    for (const auto& c : cases) {
        // Names the failing case by its key and full term, as the loop runs the same check for all
        // of them.
        SCOPED_TRACE(std::string(c.key) + " in " + LingoLocalizationManager::Term(c.key, c.category));
        EXPECT_EQ(LingoLocalizationManager::GetString(c.key, c.category, c.args), c.text);
    }
    EXPECT_EQ(LingoLocalizationManager::Term("txtTurn", C::ConfigWonderName), "ConfigWonderName/txtTurn");
    EXPECT_EQ(LingoLocalizationManager::Term("x", static_cast<C>(777)), "777/x");
    // A single value may be passed directly, without wrapping it in a list.
    EXPECT_EQ(LingoLocalizationManager::GetString("txtTurn", C::ConfigWonderName, 12), "Turn 12");
    table().SetCurrentLanguage("zh-CN");
    EXPECT_EQ(LingoLocalizationManager::GetString("txtTurn", C::ConfigWonderName, 2), "第2轮");
    // Missing terms and failed formatting above leave no trace in the log.
    EXPECT_TRUE(log->Texts().empty());
}

TEST_F(LocalisationTest, ListsAndRandomTipsComeFromTheCategoryWithoutFallback) {
    EXPECT_EQ(LingoLocalizationManager::GetAllTerm(LocalizationCategory::Tip),
              (std::vector<std::string>{"Tip/1", "Tip/2"}));
    // NONE does not filter: it returns all nine rows, those with a category as well.
    EXPECT_EQ(LingoLocalizationManager::GetAllTerm(LocalizationCategory::NONE).size(), 9u);
    // The texts come back unformatted and in table order, and the untranslated one stays empty
    // instead of turning into its key.
    EXPECT_EQ(LingoLocalizationManager::GetAllString(LocalizationCategory::SceneMenu),
              (std::vector<std::string>{"{0} of {1}", "Get {", "{{gift}} for {0}", ""}));
    // The choice is random, so it is repeated and checked against both possible tips.
    for (int i = 0; i < 20; ++i) {
        const std::string tip = LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip);
        EXPECT_TRUE(tip == "Drag the lamp" || tip == "Tap to start") << tip;
    }
    // The table has no term in this category, and an empty choice gives an empty text.
    EXPECT_EQ(LingoLocalizationManager::GetRandomString(LocalizationCategory::Friend), "");
}

// The feature follows from the number of the tip alone, with or without the "Tip/" prefix, so this
// needs no table. Tips 5 and 7 belong to the home and 6 to the wonder. Without player data neither
// feature counts as reachable, so those tips are held back.
TEST(LoadingTips, TipsOfTheWonderAndTheHomeWaitUntilThePlayerCanReachThem) {
    struct Case {
        const char* tip;
        LoadingTips::Feature feature;
    };
    for (const Case& c : {Case{"Tip/1", LoadingTips::Feature::None}, Case{"Tip/4", LoadingTips::Feature::None},
                          Case{"Tip/5", LoadingTips::Feature::Home}, Case{"6", LoadingTips::Feature::Wonder},
                          Case{"Tip/7", LoadingTips::Feature::Home}}) {
        SCOPED_TRACE(c.tip);
        EXPECT_EQ(LoadingTips::FeatureOf(c.tip), c.feature);
        EXPECT_EQ(LoadingTips::IsShown(c.tip), c.feature == LoadingTips::Feature::None) << "no player data yet";
    }
}

TEST_F(LocalisationTest, ARandomTipIsNeverOneAboutAFeatureThePlayerCannotReach) {
    auto tips = std::make_shared<host::LocalizationTable>();
    ASSERT_TRUE(tips->Load("Term\ten\tzh-CN\tDescription\n"
                           "Tip/1\tDrag\t\t\n"
                           "Tip/5\tFurnish your home\t\t\n"
                           "Tip/6\tA wonder a day\t\t\n"
                           "Tip/7\tWood builds rooms\t\t\n"));
    LingoLocalizationManager::UseTable(tips);
    // The full list still holds all four tips; the filter acts when a random one is picked.
    EXPECT_EQ(LingoLocalizationManager::GetAllTerm(LocalizationCategory::Tip).size(), 4u) << "the table as authored";
    // Just one of the four tips is free of a feature. An unfiltered pick would almost surely
    // return another one within 40 draws.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip), "Drag");
}

TEST_F(LocalisationTest, OneTermPassesReadRecordsAndPointLabels) {
    LingoLocalizationManager lingo;
    const auto data = lingo.GetStringData("txtTurn", LocalizationCategory::ConfigWonderName);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Term, "ConfigWonderName/txtTurn");
    EXPECT_EQ(data->Description, "the turn label");
    EXPECT_FALSE(lingo.GetStringData("nope", LocalizationCategory::Tip));
    EXPECT_EQ(lingo.GetDescription("nope", LocalizationCategory::Tip), "");
    std::string term;
    // The term is written into the string passed in; no text is looked up.
    lingo.SetLocalizeStringTerm(term, "1", LocalizationCategory::Tip);
    EXPECT_EQ(term, "Tip/1");

    host::GameObject* go = host::GameObject::Create("Label");
    // Added before the label, which needs a Text on its own object and logs an error without one.
    auto* text = go->AddComponent<host::Text>();
    auto* label = go->AddComponent<OxUILocalizeGlyphLabel>();
    lingo.SetLocalizeTerm(*label, "2", LocalizationCategory::Tip);
    EXPECT_EQ(label->Term(), "Tip/2");
    EXPECT_EQ(text->text(), "Tap to start");
}

TEST_F(LocalisationTest, ALabelFollowsTheLanguageOnlyWhileEnabled) {
    host::GameObject* go;
    host::Text* text;
    {
        // The label's term is set inside the build scope, after the component is added. The block
        // has to close before the text is checked, as the label does its first update from the
        // finished object.
        host::BuildScope build(engine->world());
        go = host::GameObject::Create("Title");
        text = go->AddComponent<host::Text>();
        auto* label = go->AddComponent<OxUILocalizeGlyphLabel>();
        label->term = "Congratulations";
    }
    EXPECT_EQ(text->text(), "Well done!");
    table().SetCurrentLanguage("zh-CN");
    EXPECT_EQ(text->text(), "太好了！");

    // While the object is inactive the switch to English passes it by, so the Chinese text stays.
    // Activating it again makes the label look up its term afresh in the language that is current
    // by then.
    go->SetActive(false);
    table().SetCurrentLanguage("en");
    EXPECT_EQ(text->text(), "太好了！");
    go->SetActive(true);
    EXPECT_EQ(text->text(), "Well done!");

    // No fallback: an untranslated term shows nothing.
    go->GetComponent<OxUILocalizeGlyphLabel>()->SetTerm("SceneMenu/txtEmpty");
    EXPECT_EQ(text->text(), "");
    go->GetComponent<OxUILocalizeGlyphLabel>()->SetTerm("SceneMenu/txtLiteral");
    EXPECT_EQ(text->text(), "{{gift}} for {0}");  // raw, not formatted
}

TEST_F(LocalisationTest, ALabelWithoutTextLogsItsObjectAndNeverUpdates) {
    {
        host::BuildScope build(engine->world());
        host::GameObject::Create("Bare")->AddComponent<OxUILocalizeGlyphLabel>()->term = "Congratulations";
    }
    EXPECT_EQ(log->Texts(host::LogType::Error), std::vector<std::string>{"Not found Text component Bare"});
    // A second error here would mean that the label still reacts to language changes without a
    // Text to write to.
    table().SetCurrentLanguage("zh-CN");
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

TEST_F(LocalisationTest, AMissingBuiltInTableLogsOnceAndLookupsShowKeys) {
    // Removes the fixture's table first, so the lookup at the end has nothing to read and falls
    // back to its key.
    LingoLocalizationManager::UseTable(nullptr);
    EXPECT_FALSE(LingoLocalizationManager::LoadBuiltInTable());
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    EXPECT_EQ(LingoLocalizationManager::GetString("txtPlay", LocalizationCategory::SceneMenu), "txtPlay");
}

}  // namespace
}  // namespace velmo
