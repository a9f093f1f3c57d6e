#include "game/Scripts/Notice/NoticeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

class NoticeManagerTest : public host::testing::EngineTest {
protected:
    NoticeManager* MakeHub() { return host::GameObject::Create("Notice")->AddComponent<NoticeManager>(); }
};

TEST_F(NoticeManagerTest, BeforeInitATriggerOnlyLogsTheError) {
    NoticeManager* hub = MakeHub();
    int calls = 0;
    hub->RegisterNotice(Notice::Journey, [&](Notice, int) { ++calls; });
    hub->TriggerEvent(Notice::Journey, true);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(hub->CachedValue(Notice::Journey));
    EXPECT_EQ(log->Texts(host::LogType::Error), std::vector<std::string>{"Notice Manager not init yet"});
}

TEST_F(NoticeManagerTest, ATriggerStoresTheValueAndCallsTheCodesActionsThenTheHubCallback) {
    NoticeManager* hub = MakeHub();
    hub->Init();
    std::vector<std::pair<int, int>> calls;  // (code, value); code 0 marks the hub-wide callback
    hub->RegisterNotice(Notice::Room_Challenge, [&](Notice n, int v) { calls.emplace_back(static_cast<int>(n), v); });
    const auto removed = hub->RegisterNotice(Notice::Journey, [&](Notice, int) { calls.emplace_back(-1, -1); });
    hub->UnregisterNotice(Notice::Journey, removed);
    const auto hubWide = NoticeManager::OnTriggerNotice().Subscribe([&](Notice, int v) { calls.emplace_back(0, v); });

    hub->TriggerEvent(Notice::Room_Challenge, 3);
    hub->TriggerEvent(Notice::Journey, false);
    NoticeManager::OnTriggerNotice().Unsubscribe(hubWide);

    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{4001, 3}, {0, 3}, {0, 0}}));
    EXPECT_EQ(hub->CachedValue(Notice::Room_Challenge), 3);
    EXPECT_EQ(hub->CachedValue(Notice::Journey), 0);
}

TEST_F(NoticeManagerTest, ANewSubscriberHearsTheLastValueAtOnceAndAnOwnerIsSubscribedOnce) {
    NoticeManager* hub = MakeHub();
    hub->Init();
    hub->TriggerEvent(Notice::Shop, 2);
    host::GameObject* widget = host::GameObject::Create("Badge");
    std::vector<int> heard;
    const auto first = hub->RegisterNotice(Notice::Shop, widget, [&](Notice, int v) { heard.push_back(v); });
    const auto again = hub->RegisterNotice(Notice::Shop, widget, [&](Notice, int v) { heard.push_back(-v); });
    EXPECT_EQ(first, again);
    EXPECT_EQ(heard, std::vector<int>{2});  // replayed once, not duplicated

    hub->TriggerEvent(Notice::Shop, 1);
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
    hub->UnregisterNotice(Notice::Shop, widget);
    hub->TriggerEvent(Notice::Shop, 0);
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
    EXPECT_FALSE(hub->IsNoticeEnable(Notice::Shop));
}

TEST_F(NoticeManagerTest, ADestroyedOwnerIsNeverCalledAndAnUnsubscribeDuringARaiseIsSafe) {
    NoticeManager* hub = MakeHub();
    hub->Init();
    host::GameObject* gone = host::GameObject::Create("Gone");
    int goneCalls = 0;
    hub->RegisterNotice(Notice::New_Deco, gone, [&](Notice, int) { ++goneCalls; });
    host::Object::Destroy(gone);
    Frame();

    std::vector<std::string> calls;
    host::SubscriptionId self = 0;
    self = hub->RegisterNotice(Notice::New_Deco, [&](Notice, int) {
        calls.push_back("first");
        hub->UnregisterNotice(Notice::New_Deco, self);
    });
    hub->RegisterNotice(Notice::New_Deco, [&](Notice, int) { calls.push_back("second"); });
    hub->TriggerEvent(Notice::New_Deco, 1);
    hub->TriggerEvent(Notice::New_Deco, 1);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_TRUE(hub->IsNoticeEnable(Notice::New_Deco));
}

TEST_F(NoticeManagerTest, OpeningAScreenClearsItsNoticeAndResetAllowsInitAgain) {
    NoticeManager* hub = MakeHub();
    hub->Init();
    for (Notice n : {Notice::Hive_Unlock, Notice::Wonder_Unlock, Notice::Findout_Unlock}) hub->TriggerEvent(n, 1);
    hub->OnShowHive();
    hub->OnShowWonder();
    hub->OnShowFindout();
    for (Notice n : {Notice::Hive_Unlock, Notice::Wonder_Unlock, Notice::Findout_Unlock})
        EXPECT_EQ(hub->CachedValue(n), 0);
    hub->Reset();
    EXPECT_FALSE(hub->IsInit());
    hub->Init();
    EXPECT_TRUE(hub->IsInit());
}

}  // namespace
}  // namespace velmo
