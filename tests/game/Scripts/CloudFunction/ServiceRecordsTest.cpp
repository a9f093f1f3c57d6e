// The service-facing holders and records: the cloud-function names and the JSON of their answers, the
// friend records keeping what they are given, and the social and remote-data holders, whose operations
// answer nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/CloudFunction/CommonGetUTCSecondRequest.h"
#include "game/Scripts/CloudFunction/FriendCreator.h"
#include "game/Scripts/CloudFunction/FriendGiftReceiver.h"
#include "game/Scripts/CloudFunction/FriendGiftSender.h"
#include "game/Scripts/CloudFunction/FriendReceiveGetter.h"
#include "game/Scripts/CloudFunction/FriendSendToGetter.h"
#include "game/Scripts/CloudFunction/FriendSorter.h"
#include "game/Scripts/CloudFunction/GetUTCDayRequest.h"
#include "game/Scripts/CloudFunction/WonderGetActiveRequest.h"
#include "game/Scripts/Facebook/FBManager.h"
#include "game/Scripts/Firebase/FirebaseManager.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

// The function names are compared as exact text, since they are the strings by which a request
// picks its cloud function.
TEST(CloudFunctionRecords, RequestsNameTheirFunctionsAndAnswersReadAndWriteTheirMembers) {
    EXPECT_EQ(QLX::CloudFunc::CommonGetUTCSecondRequest().FuncName(), "getUTCNowSecond");
    EXPECT_EQ(QLX::CloudFunc::GetUTCDayRequest().FuncName(), "getUTCNowDay");
    EXPECT_EQ(QLX::CloudFunc::WonderGetActiveRequest().FuncName(), "getActiveWonders");

    QLX::CloudFunc::WonderGetActiveResponse wonders;
    wonders.ListIds = {600001, 600002};
    // Larger than 2,147,483,647, the most a 32-bit int can hold, so the value survives writing and
    // reading only if a 64-bit type carries it all the way.
    wonders.RemainSecond = 5000000000;
    wonders.PrepareSecond = 3600;
    wonders.LifeSecond = 86400;
    // Comparing the whole text fixes the spelling of the members and also their order. Keys sorted
    // by name would put LifeSecond first and fail here.
    EXPECT_EQ(
        ToJson(wonders).dump(),
        R"({"ListIds":[600001,600002],"RemainSecond":5000000000,"PrepareSecond":3600,"LifeSecond":86400})");
    const auto back = FromJson<QLX::CloudFunc::WonderGetActiveResponse>(ToJson(wonders));
    // Reading gives a result that may be empty, so it is tested before it is dereferenced.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ListIds, wonders.ListIds);
    EXPECT_EQ(back->RemainSecond, 5000000000);

    QLX::CloudFunc::CommonGetUTCSecondResponse second;
    second.UtcSecond = 1800000000;
    EXPECT_EQ(ToJson(second).dump(), R"({"UtcSecond":1800000000})");
    QLX::CloudFunc::GetUTCDayRespone day;
    day.Day = 20830;
    EXPECT_EQ(ToJson(day).dump(), R"({"Day":20830})");
    // A text where a number is expected is not converted: the whole read fails and gives an empty
    // result instead of a record with Day at 0.
    EXPECT_FALSE(FromJson<QLX::CloudFunc::GetUTCDayRespone>(nlohmann::ordered_json::parse(R"({"Day":"x"})")));
}

TEST(FriendFunctionRecords, KeepWhatTheyAreGiven) {
    const QLX::FriendFunc::FriendCreator creator("fb1", "fire1", "Ada");
    EXPECT_EQ(creator._facebookID, "fb1");
    EXPECT_EQ(creator._firebaseID, "fire1");
    EXPECT_EQ(creator._nickname, "Ada");
    EXPECT_EQ(QLX::FriendFunc::FriendSendToGetter("fb2")._facebookID, "fb2");
    EXPECT_EQ(QLX::FriendFunc::FriendReceiveGetter("fb3")._facebookID, "fb3");
    // The sender takes one receiver and also a list of receivers, and keeps the two apart.
    const QLX::FriendFunc::FriendGiftSender sender("a", "b", {"c", "d"});
    EXPECT_EQ(sender._senderID, "a");
    EXPECT_EQ(sender._receiverID, "b");
    EXPECT_EQ(sender._lstReceiver, (std::vector<std::string>{"c", "d"}));
    const QLX::FriendFunc::FriendGiftReceiver receiver("a", "b", 5);
    EXPECT_EQ(receiver._energyCanEarn, 5);
    EXPECT_EQ(QLX::FriendFunc::FriendSorter({"x", "y"})._lstFriendToSort,
              (std::vector<std::string>{"x", "y"}));
    // A default Data holds 0 and an empty list, which is what a caller sees before an answer has
    // been read into it.
    EXPECT_EQ(QLX::FriendFunc::FriendGiftReceiver::Data{}.AmountEnergy, 0);
    EXPECT_TRUE(QLX::FriendFunc::FriendSorter::Data{}.LstID.empty());
}

using ServiceHolders = host::testing::EngineTest;

TEST_F(ServiceHolders, TheSocialFacadeSignsNobodyInAndCallsNoCallback) {
    auto* fb = host::GameObject::Create("FBManager")->AddComponent<FBManager>();
    EXPECT_EQ(fb->Permissions(), (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    int raised = 0;
    // Both events are subscribed before Initialize() runs, so one raised inside that call would be
    // counted too. Events and callbacks have separate counters, which tells the two kinds apart
    // when a check fails.
    fb->EventOnInitialized.Subscribe([&raised] { ++raised; });
    fb->EventOnLoggedIn.Subscribe([&raised](std::string) { ++raised; });
    int answered = 0;
    fb->Initialize();
    fb->InitCallback();
    fb->Logout();
    fb->GetUserBasicData([&answered] { ++answered; });
    fb->GetFriendsPlayingThisGame([&answered](const FBManager::Friends&) { ++answered; });
    fb->GetProfilePicture("f1", [&answered](const std::string&, host::Ref<host::Sprite>) { ++answered; });
    fb->GetBasicDataUserFB("f1", [&answered](const FBManager::FriendData&) { ++answered; });
    // Two frames give work put off to a later frame the chance to run before the counters are
    // read.
    Frames(2);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(fb->IsLoggedIn());
    EXPECT_EQ(fb->CountLstFriend(), 0);
    // The profile texts are read after the logout and the data requests, and none of those calls
    // has filled them in.
    EXPECT_TRUE(fb->FBID().empty() && fb->Email().empty() && fb->NickName().empty() &&
                fb->UtmSource().empty());

    // The argument tells whether the game is shown, not whether it is hidden: false sets the time
    // scale to 0 and so pauses, true sets it back to 1. Ending on true also leaves time running
    // again.
    FBManager::OnHideUnity(false);
    EXPECT_EQ(host::Time::timeScale(), 0);
    FBManager::OnHideUnity(true);
    EXPECT_EQ(host::Time::timeScale(), 1);
}

TEST_F(ServiceHolders, TheRemoteDataHolderStartsEmpty) {
    auto* cloud = host::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    // This flag is static and shared, while the remote config flag below belongs to the one
    // component.
    EXPECT_FALSE(FirebaseManager::IsAvalable);
    EXPECT_FALSE(cloud->IsRemoteConfigAvailable);
    EXPECT_TRUE(cloud->GiftData.empty() && cloud->GiftTitle.empty() && cloud->GiftDesc.empty());
    EXPECT_TRUE(cloud->MessageToken.empty() && cloud->UtmSource().empty());
    EXPECT_EQ(cloud->SpecialOfferData.offerId, 0);
    // The end date and the sale are kept as the texts given; nothing parses them into a date or a
    // number.
    const FirebaseSpecialOfferData offer(7, "2027-01-05", "30");
    EXPECT_EQ(offer.offerId, 7);
    EXPECT_EQ(offer.end, "2027-01-05");
    EXPECT_EQ(offer.sale, "30");
    // Pins the numbers behind the enumerators. Adding one in front of these or changing their
    // order shifts the values and fails here, which matters wherever the number rather than the
    // name is passed on.
    EXPECT_EQ(static_cast<int>(FirebaseDataType::Gift), 2);
    EXPECT_EQ(static_cast<int>(FirebaseDataKey::Description), 7);
    EXPECT_EQ(static_cast<int>(FirebaseDataKey::Reward), 4);
}

}  // namespace
}  // namespace velmo
