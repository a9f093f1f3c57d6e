/*
 * Pins down the game's fixed numbers and names: prices, ad rewards, remote-config defaults,
 * welcome-back rewards and saved keys. The lookups are plain functions over constant tables, so
 * the tests need no fixture and share no state. Lists of inputs and expected values are run
 * through them, with amounts and types that are not in the tables among the inputs.
 */
#include "game/Scripts/Common/QLXDefine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "game/Scripts/Common/KeyPlayerPrefSetting.h"
#include "game/Scripts/Common/LayerIdDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"

namespace velmo {
namespace {

TEST(QLXDefine, PricesMatchExactAmountsAndReverseLookupsTakeTheFirstMatch) {
    // An amount has to match a table entry exactly: 5 energy costs 10 gems, but 6 gives 0 and is
    // not rounded to a neighbouring pack. So 0 means that there is no such offer, also for zero or
    // negative input. The reverse lookups follow the same rule, with 250 gems giving 10000 coins
    // and 26 giving 0.
    const struct {
        const char* what;
        std::function<int(int)> lookup;
        int in;
        int out;
    } cases[] = {
        {"energy 5", QLXDefine::GetGemCostForEnergy, 5, 10},
        {"energy 6", QLXDefine::GetGemCostForEnergy, 6, 0},
        {"energy 50", QLXDefine::GetGemCostForEnergy, 50, 80},
        {"coin 25000", QLXDefine::GetGemCostForCoin, 25000, 500},
        {"gem 1500", QLXDefine::GetVoucherCostForGem, 1500, 1288},
        {"gem 0", QLXDefine::GetVoucherCostForGem, 0, 0},
        {"hint 12", QLXDefine::GetGemCostForHint, 12, 200},
        {"hint -2", QLXDefine::GetGemCostForHint, -2, 0},
        {"coins for 250", QLXDefine::GetCoinAmountFromGemCost, 250, 10000},
        {"coins for 26", QLXDefine::GetCoinAmountFromGemCost, 26, 0},
        {"energy for 40", QLXDefine::GetEnergyAmountFromGemCost, 40, 20},
        {"gems for 488", QLXDefine::GetGemAmountFromVoucherCost, 488, 500},
        {"gems for 0", QLXDefine::GetGemAmountFromVoucherCost, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.lookup(c.in), c.out) << c.what;
}

TEST(QLXDefine, AdRewardsComeFromTheirTablesAndEverythingElsePaysNothing) {
    // The two columns belong to two separate functions and often differ: Free_Coin pays 400 from
    // GetRewardAds and 1000 from GetVeySDKRewardAds. The casts of -1 and 29 cover values outside
    // the tables, which have to give 0 instead of reading past an end.
    const struct {
        AdsType type;
        int local;
        int channel;
    } cases[] = {
        {AdsType::Unknow, 0, 0},         {AdsType::Free_Coin, 400, 1000}, {AdsType::Free_Gem, 2, 5},
        {AdsType::Free_Energy, 4, 5},    {AdsType::Free_Hint, 1, 2},      {AdsType::Ingame_Hint, 1, 1},
        {AdsType::End_Game, 0, 1},       {AdsType::Bonus_Time, 30, 30},   {AdsType::End_Game_Replay, 0, 1},
        {AdsType::Wonder_End, 0, 0},     {AdsType::Free_Gacha, 1, 1},     {AdsType::Booster, 1, 1},
        {AdsType::Draw_Card, 0, 1},      {AdsType::FindOut_Hint, 0, 0},   {AdsType::Free_Decor_Item, 0, 1},
        {AdsType::Voucher_Reward, 0, 0}, {AdsType::Scene_Menu, 0, 0},     {static_cast<AdsType>(-1), 0, 0},
        {static_cast<AdsType>(29), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QLXDefine::GetRewardAds(c.type), c.local) << static_cast<int>(c.type);
        EXPECT_EQ(QLXDefine::GetVeySDKRewardAds(c.type), c.channel) << static_cast<int>(c.type);
    }
}

TEST(QLXDefine, RemoteDefaultsReadAsTheirTypeAndAMissingOrMistypedKeyThrows) {
    // The template argument has to be the type the default is stored as, since the values sit in a
    // variant.
    EXPECT_EQ(QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::energy_consume), 5);
    EXPECT_EQ(QLXDefine::GetRemoteConfigValue<float>(RemoteConfigKey::delay_show_normal_reward_button), 1.5f);
    EXPECT_FALSE(QLXDefine::GetRemoteConfigValue<bool>(RemoteConfigKey::turn_off_shadow));
    EXPECT_TRUE(QLXDefine::GetRemoteConfigValue<bool>(RemoteConfigKey::more_game));
    EXPECT_EQ(QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::pubscale_main), 1);
    // Caught by hand because the message is checked too, which has to name the missing key. FAIL()
    // covers the case where nothing is thrown.
    try {
        QLXDefine::GetRemoteConfigValue<bool>(RemoteConfigKey::skip_basic_tutorial);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Key skip_basic_tutorial not found in RemoteConfigDefaults.");
    }
    // The key exists but holds an int, and a variant does not convert it to float on reading. A
    // wrong type therefore throws a different exception from a missing key.
    EXPECT_THROW(QLXDefine::GetRemoteConfigValue<float>(RemoteConfigKey::energy_consume), std::bad_variant_access);
    EXPECT_EQ(QLXDefine::DefaultRemoteConfigKey().size(), 15u);
}

TEST(QLXDefine, WelcomeBackRewardsAreListedInOrderAndRead) {
    int lastDays = 0;
    for (const auto& [days, text] : QLXDefine::DictRewardReturn) {
        // Starting from 0, this demands positive day counts that rise strictly, so a duplicate or
        // misplaced entry fails.
        EXPECT_GT(days, lastDays);
        lastDays = days;
        const auto items = QLXItemUtils::ParseStringToListItem(text);
        ASSERT_TRUE(items);
        // The count is asserted first because the next line reads the fourth item by index.
        ASSERT_EQ(items->size(), 4u);
        EXPECT_EQ((*items)[3].Type, ItemType::Coin);
    }
    // The 3 is a position in the list, so this is the fourth entry and not the reward for three
    // days. Its text splits at the semicolons into four items of type and amount; the last,
    // 1_10000, is 10000 coins.
    EXPECT_STREQ(QLXDefine::DictRewardReturn[3].second, "3_30;2_5;6_1;1_10000");
}

// Values stored under a key are found again only by the same text, so changing one of these
// strings would cut off what is already saved.
TEST(QLXDefine, KeysAndLayersKeepTheirSavedTexts) {
    EXPECT_STREQ(KeyPlayerPrefSetting::NOTICE_KEY, "Tarn_Notice");
    EXPECT_STREQ(QLXDefine::KeyCountMinutePass, "minute_pass_since_player_play");
    EXPECT_STREQ(QLXDefine::KeyWonderData, "key_time_wonder");
    EXPECT_EQ(LayerIdDefine::DecoUI, 15);
    // KeyText gives the enumerator's name as spelled in the code, so renaming an enumerator also
    // changes its text.
    EXPECT_EQ(CellConverter::KeyText(QLXDefine::SceneName::scene_theme), "scene_theme");
    EXPECT_EQ(CellConverter::KeyText(RemoteConfigKey::inters_ads_rewards), "inters_ads_rewards");
}

}  // namespace
}  // namespace velmo
