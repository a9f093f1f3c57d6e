/*
 * Checks the trigger path of NoticeManager on its own, with no player data set up. The two tests
 * stand on either side of Init(): before it a trigger is refused with an error, after it the value
 * is stored and the listeners are called.
 */
#include "game/Scripts/Notice/NoticeManager.h"

#include <gtest/gtest.h>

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
    // The value is an int, so true arrives as 1; a cached value that still reads as false shows
    // that nothing was stored.
    hub->TriggerEvent(Notice::Journey, true);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(hub->CachedValue(Notice::Journey));
    EXPECT_EQ(log->Texts(host::LogType::Error), std::vector<std::string>{"Notice Manager not init yet"});
}

TEST_F(NoticeManagerTest, ATriggerStoresTheValueAndCallsTheCodesActionsThenTheHubCallback) {
    NoticeManager* hub = MakeHub();
    // Runs before the listeners are added, so nothing raised during Init() gets into calls.
    hub->Init();
    std::vector<std::pair<int, int>> calls;  // (code, value); code 0 marks the hub-wide callback
    hub->RegisterNotice(Notice::Room_Challenge, [&](Notice n, int v) { calls.emplace_back(static_cast<int>(n), v); });
    const auto removed = hub->RegisterNotice(Notice::Journey, [&](Notice, int) { calls.emplace_back(-1, -1); });
    hub->UnregisterNotice(Notice::Journey, removed);
    const auto hubWide = NoticeManager::OnTriggerNotice().Subscribe([&](Notice, int v) { calls.emplace_back(0, v); });

    hub->TriggerEvent(Notice::Room_Challenge, 3);
    hub->TriggerEvent(Notice::Journey, false);
    // The lambda holds a reference to the local calls, so it must not stay subscribed after the
    // test returns.
    NoticeManager::OnTriggerNotice().Unsubscribe(hubWide);

    // Room_Challenge has code 4001 and reaches its own action before the hub-wide callback.
    // Journey reaches only the latter, as its action was removed, so no -1 pair appears.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{4001, 3}, {0, 3}, {0, 0}}));
    EXPECT_EQ(hub->CachedValue(Notice::Room_Challenge), 3);
    EXPECT_EQ(hub->CachedValue(Notice::Journey), 0);
}

}  // namespace
}  // namespace velmo
