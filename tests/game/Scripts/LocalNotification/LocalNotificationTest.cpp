// The local notifications follow the settings' switch: while it is off nothing new is scheduled, and the
// pending reminder is still cancelled.
#include "game/Scripts/LocalNotification/LocalNotification.h"

#include <gtest/gtest.h>

#include "game/Scripts/Common/KeyPlayerPrefSetting.h"
#include "host/core/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using LocalNotificationSwitch = host::testing::EngineTest;

TEST_F(LocalNotificationSwitch, RemindersAreScheduledOnlyWhileNotificationsAreOn) {
    auto* notifications = host::GameObject::Create("Process")->AddComponent<LocalNotification>();
    EXPECT_TRUE(LocalNotification::IsScheduling());  // absent: on
    notifications->OnEnergyChange(12, 11);
    EXPECT_EQ(notifications->LastEnergyChange(), std::make_pair(12, 11));

    host::PlayerPrefs::SetInt(KeyPlayerPrefSetting::NOTICE_KEY, 1);
    EXPECT_FALSE(LocalNotification::IsScheduling());
    notifications->OnEnergyChange(11, 10);
    EXPECT_FALSE(notifications->LastEnergyChange()) << "cancelled, and nothing new";

    host::PlayerPrefs::SetInt(KeyPlayerPrefSetting::NOTICE_KEY, 0);
    notifications->OnEnergyChange(10, 9);
    EXPECT_EQ(notifications->LastEnergyChange(), std::make_pair(10, 9));
}

}  // namespace
}  // namespace velmo
