/*
 * Checks how analytics calls become publisher calls: each parameter is reduced to one text, an
 * event goes out as a UmCustomEvent line with its name and a JSON object of those texts, and user
 * properties go out as setUserProperty lines. The fixture starts the publisher glue, and the tests
 * compare what a recording fake received, string by string. Ad events also keep a view count and
 * milestone flags in PlayerPrefs, so the ad tests depend on the order of their calls. A dropped
 * event shows as an empty list of sent events plus a line in the error log.
 */
#include "game/Scripts/Analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Analytics/AnalyticUserProp.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"

namespace velmo::testing {
namespace {

using QLX::AnalyticsManager;
using Param = AnalyticsManager::Param;
using Strings = std::vector<std::string>;

// The glue has to run before the first event is logged, since an event without a handler ends as
// an error line instead of a call.
class Analytics : public PublisherGlueTest {
public:
    Analytics() { StartGlue(); }
};

// The three value fields are tried in a fixed order. 0.0 counts as no double and falls through to
// the integer, which is still 0, so the text is "0" all the same. NaN is unequal to zero and is
// therefore sent as a double.
TEST(AnalyticsParam, SendsItsTextElseANonZeroDoubleElseItsInteger) {
    struct Case {
        Param param;
        std::string text;
    };
    // Doubles are expected in the shortest form that reads back as the same value, with a large
    // exponent written as E+20. An absent optional text differs from an empty one: it leaves the
    // text unset, so the integer 0 is sent.
    const std::vector<Case> cases = {
        {Param("n", "x"), "x"},
        {Param("n", ""), ""},  // an empty text is set
        {Param("n", std::optional<std::string>()), "0"},
        {Param("n", 42), "42"},
        {Param("n", -7), "-7"},
        {Param("n", 0.1), "0.1"},
        {Param("n", 2.5), "2.5"},
        {Param("n", 1e20), "1E+20"},
        {Param("n", 1.0 / 3), "0.3333333333333333"},
        {Param("n", 0.0), "0"},
        {Param("n", std::numeric_limits<double>::quiet_NaN()), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.param.Text(), c.text) << c.param.paramName;
}

// The text field must stay unset for a number, not merely empty, because an empty text would be
// sent in the number's place.
TEST(AnalyticsParam, EnumerationNamesBecomeParameterNamesAndTheOtherValuesStayClear) {
    const Param counted(AnalyticParam::room_order, 3);
    EXPECT_EQ(counted.paramName, "room_order");
    EXPECT_FALSE(counted.valueStr);
    EXPECT_EQ(counted.valueD, 0);
    const Param named(AnalyticParam::findout_card_draw, "two");
    EXPECT_EQ(named.paramName, "findout_card_draw");
    EXPECT_EQ(named.valueInt, 0);
    EXPECT_EQ(*named.valueStr, "two");
    EXPECT_EQ(Param("free name", 1.5).paramName, "free name");
}

// The values have gaps: 0 and 75 are both in use, which spans 76 numbers, yet there are only 75
// names. Renumbering the entries in sequence would shift the later ones, and a renamed entry would
// change the name that is sent, as names go out as text.
TEST(AnalyticsEnumerations, KeepTheirValuesAndNames) {
    EXPECT_EQ(static_cast<int>(AnalyticEventID::connect_fb), 0);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::ads_watch), 5);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::replay_room), 11);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::buy_bonus_time), 15);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::booster_room), 20);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::time_wonder), 48);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::booster_wonder), 50);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::help_findout), 61);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::buy_findout_bonus_time), 63);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::play_1_minute), 70);
    EXPECT_EQ(static_cast<int>(AnalyticEventID::play_10_game), 75);
    EXPECT_EQ(QLXUtil::EnumName(AnalyticEventID::voucher_roll), "voucher_roll");
    EXPECT_EQ(ConfigEnumNames(AnalyticEventID{}).size(), 75u);
    EXPECT_EQ(static_cast<int>(AnalyticParam::findout_card_draw), 10);
    EXPECT_EQ(QLXUtil::EnumName(AnalyticParam::achievement_id), "achievement_id");
    EXPECT_EQ(static_cast<int>(AnalyticUserProp::rooms_unlocked), 14);
    EXPECT_EQ(QLXUtil::EnumName(AnalyticUserProp::utmsource), "utmsource");
    EXPECT_EQ(static_cast<int>(ContentType::Menu), 1);
    EXPECT_EQ(static_cast<int>(ContentType::WonderView), 7);
    EXPECT_EQ(QLXUtil::EnumName(ContentType::RoomThemeList), "RoomThemeList");
}

TEST_F(Analytics, EveryFormSendsTheEventNameWithItsParametersInListOrder) {
    AnalyticsManager::LogEvent("edit_hive_room");
    AnalyticsManager::LogEvent("open_shop", AnalyticsManager::Params{});
    // 9000000000 is above the 32-bit limit of 2147483647, so this fails if the integer is narrowed
    // anywhere on its way out.
    AnalyticsManager::LogEvent("hint_room", "value", std::int64_t{9000000000});
    AnalyticsManager::LogEvent("social_tap", "type", "Discord");
    AnalyticsManager::LogEvent(AnalyticEventID::buy_bonus_time, AnalyticParam::id, 100012);
    AnalyticsManager::LogEvent(AnalyticEventID::ads_watch, AnalyticParam::type, "Free_Coin");
    AnalyticsManager::LogEvent("level_end", {{"level", 12}, {"level_mode", "main"}, {"success", "true"}});
    AnalyticsManager::LogEvent(AnalyticEventID::reward_room,
                               {{AnalyticParam::type, "isAds: True"}, {AnalyticParam::id, 100001}});
    EXPECT_EQ(Events(),
              (Strings{
                  "UmCustomEvent(edit_hive_room,<none>)",
                  "UmCustomEvent(open_shop,{})",
                  "UmCustomEvent(hint_room,{\"value\":\"9000000000\"})",
                  "UmCustomEvent(social_tap,{\"type\":\"Discord\"})",
                  "UmCustomEvent(buy_bonus_time,{\"id\":\"100012\"})",
                  "UmCustomEvent(ads_watch,{\"type\":\"Free_Coin\"})",
                  "UmCustomEvent(level_end,{\"level\":\"12\",\"level_mode\":\"main\",\"success\":\"true\"})",
                  "UmCustomEvent(reward_room,{\"type\":\"isAds: True\",\"id\":\"100001\"})",
              }));
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

// Three of the nine helpers reach the publisher here; the currency, share, select content and
// tutorial begin and complete calls send nothing. The room type is counted from zero while the
// event name counts from one, so type 2 gives complete_chapter_3.
TEST_F(Analytics, TheSmallHelpersSendTheirFixedEvents) {
    AnalyticsManager::LogTutorialStep("FirstRoom_Drag");
    AnalyticsManager::LogClaimRoomTypeReward(510010);
    AnalyticsManager::LogCompletedRoomType(2);
    AnalyticsManager::LogEarnCurrency("Coin", 10, "Shop");
    AnalyticsManager::LogSpendCurrency("Gem", 10, "Hint");
    AnalyticsManager::LogShare(ContentType::RoomList, "100000");
    AnalyticsManager::LogSelectContent(ContentType::ShopView, "Gem_12");
    AnalyticsManager::LogTutorialBegin();
    AnalyticsManager::LogTutorialComplete();
    EXPECT_EQ(Events(), (Strings{
                            "UmCustomEvent(tutorial_step,{\"name\":\"FirstRoom_Drag\"})",
                            "UmCustomEvent(reward_typeroom,{\"id\":\"510010\"})",
                            "UmCustomEvent(complete_chapter_3,<none>)",
                        }));
}

// The repeated name costs the whole event; neither the first nor the last value is sent in its
// place.
TEST_F(Analytics, TwoParametersOfOneNameDropTheEventWithOneErrorLine) {
    AnalyticsManager::LogEvent("hint_room", {{"id", 1}, {"id", 2}});
    EXPECT_TRUE(Events().empty());
    const Strings errors = log->Texts(host::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix check. The rest of
    // the line is left open, except that it must quote the repeated name.
    EXPECT_EQ(errors[0].rfind("LogEvent Error:", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("\"id\""), std::string::npos) << errors[0];
}

// The bytes 0xff and 0xfe occur nowhere in valid UTF-8, so this text cannot be written into the
// JSON object.
TEST_F(Analytics, ATextThatIsNotUtf8DropsTheEventWithOneErrorLine) {
    AnalyticsManager::LogEvent("social_tap", "type", std::string("\xff\xfe"));
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

TEST_F(Analytics, WithoutTheHandlerEventsAndPropertiesAreDroppedWithAnErrorLineEach) {
    host::Object::DestroyImmediate(handler);
    // Cleared after the handler is destroyed, so that only lines from the two calls below are
    // counted.
    log->Clear();
    AnalyticsManager::LogEvent("edit_hive_room");
    AnalyticsManager::SetUserProperties("u", {{"coin", "1"}});
    EXPECT_TRUE(fake->calls.empty());
    EXPECT_EQ(log->Texts(host::LogType::Error),
              (Strings{"LogEvent Error:no VEYSDKHandler", "LogEvent Error:no VEYSDKHandler"}));
}

// Each call joins the id, the property name and the value with underscores. A value may contain
// spaces and is passed on as it is.
TEST_F(Analytics, UserPropertiesGoOutOneByOneInEntryOrder) {
    // Drops what starting the glue recorded, since the whole call list is compared below.
    fake->calls.clear();
    AnalyticsManager::SetUserProperties("dev-9",
                                        {{"coin", "300"}, {"gem", "0"}, {"country", "United States"}});
    EXPECT_EQ(fake->calls, (Strings{"setUserProperty(dev-9_coin_300)", "setUserProperty(dev-9_gem_0)",
                                    "setUserProperty(dev-9_country_United States)"}));
}

// A milestone goes out with the first ad beyond its number, not with the ad that reaches it: five
// ads leave the count at 5 and send nothing, and the sixth sends add_view_min_5. The flag
// AdViewMin_5 is then stored as 1, and later ads do not send that milestone again.
TEST_F(Analytics, AdEventsCountViewsAndSendEachMilestoneOnceWithTheAdPastIt) {
    // Reads all events sent so far, so each later expectation includes the milestones found
    // earlier.
    auto milestones = [&] {
        Strings sent;
        for (const std::string& e : Events())
            if (e.find("add_view_min_") != std::string::npos) sent.push_back(e);
        return sent;
    };
    for (int ad = 1; ad <= 5; ++ad)
        AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_inters, AnalyticParam::context, "End_Game");
    EXPECT_TRUE(milestones().empty());
    EXPECT_EQ(host::PlayerPrefs::GetInt("AdViewCount"), 5);

    AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_rewarded, AnalyticParam::context, "Free_Coin");
    EXPECT_EQ(milestones(), Strings{"UmCustomEvent(add_view_min_5,<none>)"});
    const Strings events = Events();
    // The milestone is the last event, so the one before it must be the ad that set it off.
    EXPECT_EQ(events[events.size() - 2], "UmCustomEvent(ads_rewarded,{\"context\":\"Free_Coin\"})")
        << "the ad's own event first";
    EXPECT_EQ(host::PlayerPrefs::GetInt("AdViewMin_5"), 1);

    // Ads 7 to 10 bring the count to 10 without a new milestone; the eleventh passes it.
    for (int ad = 7; ad <= 11; ++ad)
        AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_inters, AnalyticParam::context, "End_Game");
    EXPECT_EQ(milestones(),
              (Strings{"UmCustomEvent(add_view_min_5,<none>)", "UmCustomEvent(add_view_min_10,<none>)"}));

    // A count from an earlier run that already passed 20 sends the missing milestone once.
    host::PlayerPrefs::SetInt("AdViewCount", 40);
    // The first call passes 20 with the stored 40 and sends its milestone, while those for 5 and
    // 10 were sent before. The second call adds nothing, which leaves three in total.
    AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_inters, AnalyticParam::context, "End_Game");
    AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_inters, AnalyticParam::context, "End_Game");
    EXPECT_EQ(milestones().size(), 3u);
    EXPECT_EQ(milestones().back(), "UmCustomEvent(add_view_min_20,<none>)");
}

// One more would overflow a signed int, which is undefined in C++, so the count has to stay where
// it is.
TEST_F(Analytics, TheAdCountStopsAtTheLargestInteger) {
    host::PlayerPrefs::SetInt("AdViewCount", std::numeric_limits<int>::max());
    AnalyticsManager::LogAdsEvent(AnalyticEventID::ads_inters, AnalyticParam::context, "End_Game");
    EXPECT_EQ(host::PlayerPrefs::GetInt("AdViewCount"), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace velmo::testing
