/*
 * Checks the gem reward for trying other games and the flags that tell whether a social page's
 * reward is still due. The reward passes from the social part to the hub's currencies, so both
 * must be loaded before it can be paid. Paying leads to a saved SocialModel record, while a
 * refused or empty collect leaves the store without one.
 */
#include "game/Scripts/Network/Controllers/PlayerSocial.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/Scripts/Network/Controllers/PlayerPartFixture.h"

namespace velmo {
namespace {

class PlayerSocialTest : public testing::PlayerPartFixture {
protected:
    PlayerSocial& social() { return hub->Social(); }
    // Loads the currencies along with the social part, since the gems are paid into them.
    void Start() {
        AwaitDone(hub->Properties().Init());
        AwaitDone(social().Init());
    }
};

TEST_F(PlayerSocialTest, EveryMoreGamesCallPaysTenGemsThroughTheHubAndSavesTheSocialRecord) {
    Start();
    int gemEvents = 0;
    hub->Properties().EventChangeGem.Subscribe([&](int, int) { ++gemEvents; });
    // The same game name is used twice on purpose: nothing limits the reward per game, so two
    // calls give 2 * 10 = 20 gems, two change events and record version 2.
    for (int call = 1; call <= 2; ++call) {
        const auto reward = social().CollectMoreGame("Puzzle Town");
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->Id, "2");
        EXPECT_EQ(reward->Type, ItemType::Gem);
        EXPECT_EQ(reward->Count, 10);
    }
    EXPECT_EQ(hub->Properties().Gem(), 20);
    EXPECT_EQ(gemEvents, 2);
    Settle();
    EXPECT_EQ(StoredVersion("SocialModel"), 2);
    EXPECT_EQ(Stored("SocialModel")->at("GotRewardFacebook"), 0);
    EXPECT_TRUE(social().CanGetSocialReward(SocialType::Facebook));
}

TEST_F(PlayerSocialTest, MoreGamesThatCannotPayAnswerNoneAndSaveNothing) {
    AwaitDone(social().Init());  // the currencies are not loaded
    EXPECT_FALSE(social().CollectMoreGame("Puzzle Town"));
    Settle();
    EXPECT_FALSE(Stored("SocialModel"));
}

// Collecting answers none and does not set the page's flag either, so the reward still reads as
// due afterwards.
TEST_F(PlayerSocialTest, FollowingAPagePaysNothing) {
    Start();
    EXPECT_FALSE(social().CollectSocialReward(SocialType::Instagram));
    EXPECT_EQ(hub->Properties().Gem(), 0);
    EXPECT_TRUE(social().CanGetSocialReward(SocialType::Instagram));
    Settle();
    EXPECT_FALSE(Stored("SocialModel"));
}

TEST_F(PlayerSocialTest, ARewardIsDueUnlessItsFlagIsSetAndAnUnknownPageIsLogged) {
    EXPECT_TRUE(social().CanGetSocialReward(SocialType::Discord));  // nothing recorded before the load
    PutRecordFile("SocialModel", R"({"Version":1,"RunVersion":1,"GotRewardInstagram":1})");
    Start();
    EXPECT_TRUE(social().CanGetSocialReward(SocialType::Facebook));
    EXPECT_FALSE(social().CanGetSocialReward(SocialType::Instagram));
    EXPECT_TRUE(social().CanGetSocialReward(SocialType::Discord));
    // A value outside the handled pages is answered as due, with its number in the log.
    EXPECT_TRUE(social().CanGetSocialReward(static_cast<SocialType>(7)));
    EXPECT_TRUE(Logged("other type 7"));
}

// The first reload finds the Discord flag in the store again. The second deletes the record, so
// the flag is gone and the reward is due once more.
TEST_F(PlayerSocialTest, AReloadFollowsTheStore) {
    PutRecordFile("SocialModel", R"({"Version":1,"RunVersion":1,"GotRewardDiscord":1})");
    Start();
    EXPECT_TRUE(Await(social().Reload(false)));
    EXPECT_FALSE(social().CanGetSocialReward(SocialType::Discord));
    EXPECT_TRUE(Await(social().Reload(true)));
    EXPECT_TRUE(social().CanGetSocialReward(SocialType::Discord));
}

}  // namespace
}  // namespace velmo
