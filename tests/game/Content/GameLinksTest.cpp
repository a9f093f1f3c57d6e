// The game's links as shipped: every page an https address, the cross-promotion named, every promoted
// game a store package with a banner the built skin has.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/Scripts/Common/GameLinks.h"
#include "host/assets/Sprite.h"
#include "host/device/StorePage.h"
#include "tests/game/Content/GameContentFixture.h"
#include "tests/support/BuildTree.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {
namespace {

using GameLinksContent = testing::GameContentFixture;

// The links and the skin go into the streaming assets before anything reads them; without a built
// skin the test is skipped, not failed.
TEST_F(GameLinksContent, PagesCampaignAndPromotedGamesAreSetAndEveryBannerIsInTheSkin) {
    PackResource(GameLinks::kResource);
    const std::filesystem::path skin = std::filesystem::path(host::testing::StreamingAssetsDir()) / "Resources" / "UISkin";
    if (!std::filesystem::exists(skin)) GTEST_SKIP() << "no built skin at " << skin;
    std::filesystem::copy(skin, folder.path() / "streaming-assets" / "Resources" / "UISkin",
                          std::filesystem::copy_options::recursive);
    // Drops the lines written so far, so the next check sees just what Load writes.
    log->Clear();
    const GameLinks links = GameLinks::Load();
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // on an empty log.
    EXPECT_TRUE(log->Texts().empty()) << log->Texts().front();
    // rfind with position 0 can match only at the start: it gives 0 for an https address and npos
    // for anything else.
    for (const std::string* page : {&links.TermsOfUse, &links.Facebook, &links.Instagram, &links.Discord})
        EXPECT_EQ(page->rfind("https://", 0), 0u) << *page;
    EXPECT_FALSE(links.GameName.empty());
    EXPECT_FALSE(links.Campaign.empty());
    ASSERT_GE(links.MoreGames.size(), 2u);
    std::set<std::string> names;
    for (const GameLinks::PromotedGame& game : links.MoreGames) {
        // insert reports false in second when the name is already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(names.insert(game.GameName).second) << "two games named " << game.GameName;
        EXPECT_TRUE(host::StorePage::IsPackageName(game.PackageName)) << game.GameName;
        EXPECT_TRUE(tarn::ui::UISkin::Current().Sprite(game.Banner)) << game.Banner;
    }
    for (const char* sprite : {"switch_on", "switch_off", "social_facebook", "social_instagram", "social_discord",
                               "icon_music", "icon_sound", "icon_bell", "icon_globe", "icon_tick", "icon_heart",
                               "icon_games", "icon_page", "icon_gift"})
        EXPECT_TRUE(tarn::ui::UISkin::Current().Sprite(sprite)) << sprite;
}

TEST(GameLinksText, MembersOfAnotherKindStayEmptyAndNamelessGamesAreLeftOut) {
    std::string error;
    EXPECT_FALSE(GameLinks::Parse("[1, 2]", &error));
    // Checked straight away, because the next Parse is handed the same string.
    EXPECT_EQ(error, "not a JSON object");
    EXPECT_FALSE(GameLinks::Parse("{\"GameName\":", &error));
    // The number 5 is no text, so GameName stays empty. Of the three games, 1 is no object and the
    // second has an empty name, so both drop out; "A" stays, with its array Banner read as empty
    // text.
    const auto links = GameLinks::Parse(
        R"({"GameName": 5, "Facebook": "https://f", "MoreGames": [1, {"GameName": ""}, {"GameName": "A", "Banner": []}]})");
    ASSERT_TRUE(links);
    EXPECT_EQ(links->GameName, "");
    EXPECT_EQ(links->SocialPage(SocialType::Facebook), "https://f");
    // A number cast to the enum must give an empty page, not a failure.
    EXPECT_EQ(links->SocialPage(static_cast<SocialType>(7)), "");
    ASSERT_EQ(links->MoreGames.size(), 1u);
    EXPECT_EQ(links->MoreGames[0].GameName, "A");
    EXPECT_EQ(links->MoreGames[0].Banner, "");
}

}  // namespace
}  // namespace velmo
