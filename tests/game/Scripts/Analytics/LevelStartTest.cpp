/*
 * Checks that a level start event is sent for an open room but not for a completed one, and that
 * its level is the room's index in the room table, not its id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "tests/game/Scripts/Network/Controllers/ProgressFixture.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"

namespace velmo::testing {
namespace {

using Strings = std::vector<std::string>;

// The recorder is installed before the handler is created, so the glue starts up against it. The
// manager owns the recorder; fake only borrows it and must not be used after the reset in the
// destructor.
class LevelStart : public ProgressFixture {
public:
    LevelStart() {
        auto backEnd = std::make_unique<VeySDK::testing::RecordingVeySDKInterface>();
        // Taken before the move below, which leaves backEnd empty.
        fake = backEnd.get();
        VeySDK::VeySDKManager::ResetForTests(std::move(backEnd));
        host::GameObject* glue = host::GameObject::Create("VEYSDKHandler");
        glue->AddComponent<IAPManager>();
        glue->AddComponent<VEYSDKHandler>();
        Load(room());
        fake->calls.clear();
    }
    ~LevelStart() override { VeySDK::VeySDKManager::ResetForTests(); }

    VeySDK::testing::RecordingVeySDKInterface* fake = nullptr;
};

TEST_F(LevelStart, IsSentForARoomNotYetCompletedWithItsTablePosition) {
    room().CompleteRoom(100001, 50, false);
    // Completing the room may send calls of its own, which must not count here.
    fake->calls.clear();
    QLX::AnalyticsManager::LogLevelStart(520010, 100001);
    EXPECT_TRUE(fake->calls.empty()) << "completed already";
    QLX::AnalyticsManager::LogLevelStart(520011, 100002);
    const int level = ConfigManager::ConfigRoom().GetIndexById(100002);
    EXPECT_EQ(fake->calls,
              Strings{"UmCustomEvent(level_start,{\"chapter\":\"520011\",\"level_mode\":\"main\","
                      "\"level\":\"" +
                      std::to_string(level) + "\"})"});
}

}  // namespace
}  // namespace velmo::testing
