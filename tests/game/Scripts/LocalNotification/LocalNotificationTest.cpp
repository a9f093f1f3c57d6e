// The local notifications on the host's scheduler: the full-energy reminder that follows the energy, the
// wonder reminders, the settings' switch, and the scheduler's deliveries in the log.
#include "game/Scripts/LocalNotification/LocalNotification.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/Scripts/CloudFunction/WonderGetActiveRequest.h"
#include "game/Scripts/Common/KeyPlayerPrefSetting.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Network/Controllers/PlayerEnergy.h"
#include "game/Scripts/Network/Controllers/PlayerNotification.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/device/NotificationScheduler.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/DateTime.h"
#include "tests/game/Scripts/Network/Controllers/PlayerPartFixture.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using Status = UIMainMenuWonderView::Status;

// Gives each test a player data hub with loaded energy and a notification component that is not
// yet initialised, so a test can choose whether Init() runs.
class LocalNotificationTest : public testing::PlayerPartFixture {
protected:
    LocalNotificationTest() {
        host::Debug::SetFilter(host::LogType::Log);
        // The energy must have finished loading before a test changes it, because the reminder's
        // delay is worked out from the missing points.
        AwaitDone(hub->Energy().Init());
        notifications = host::GameObject::Create("Process")->AddComponent<LocalNotification>();
    }
    ~LocalNotificationTest() override { host::Debug::SetFilter(host::LogType::Log); }

    host::NotificationScheduler& scheduler() { return host::NotificationScheduler::Instance(); }
    // Finds the pending notification whose id is the kind's number, or null when there is none.
    // The pointer refers to an element of the scheduler's list, so fetch it again after a send, a
    // cancel or a frame.
    const host::GameNotification* Pending(LocalNotiType type) {
        for (const host::GameNotification& n : scheduler().pending())
            if (n.id == static_cast<int>(type)) return &n;
        return nullptr;
    }
    // Seconds from now until the pending notification of the kind; none when there is none.
    std::optional<double> DueIn(LocalNotiType type) {
        const host::GameNotification* n = Pending(type);
        if (!n) return std::nullopt;
        // Both times are milliseconds on the local clock, so the offset cancels out. The result is
        // negative for a delivery time already past.
        return static_cast<double>(n->deliveryTimeMs - scheduler().LocalNowMs()) / 1000.0;
    }
    // Looks the wording up by key, so the tests do not depend on the translated text.
    static std::string Text(const char* key) {
        return LingoLocalizationManager::GetString(key, LocalizationCategory::Notification);
    }

    LocalNotification* notifications = nullptr;
};

TEST_F(LocalNotificationTest, InitSetsUpTheOneChannelAndFollowsTheEnergyOnce) {
    EXPECT_EQ(notifications->_manager, &scheduler());
    notifications->Init();
    // The second call must not subscribe to the energy again; if it did, the single change below
    // would cause four scheduler requests instead of two.
    notifications->Init();
    ASSERT_TRUE(scheduler().channel());
    const host::GameNotificationChannel& channel = *scheduler().channel();
    EXPECT_EQ(channel.id, "QLXNotiChannelId");
    EXPECT_EQ(channel.name, "QLX Channel");
    EXPECT_EQ(channel.description, "Channel notification for QLX game");
    EXPECT_EQ(channel.style, host::GameNotificationChannel::Style::Default);
    EXPECT_TRUE(channel.showsBadge);
    EXPECT_FALSE(channel.showLights);
    EXPECT_TRUE(channel.vibrates);
    EXPECT_EQ(channel.priority, host::GameNotificationChannel::Priority::Medium);
    EXPECT_TRUE(channel.publicOnLockScreen);
    EXPECT_TRUE(channel.vibrationPattern.empty());

    const std::size_t before = scheduler().requests().size();
    ASSERT_TRUE(hub->Energy().SubtractEnergy(1, "PlayRoom"));
    EXPECT_EQ(scheduler().requests().size(), before + 2) << "one cancel and one schedule, not two of each";
}

TEST_F(LocalNotificationTest, TheFullEnergyReminderFollowsEveryChange) {
    notifications->Init();
    ASSERT_TRUE(hub->Energy().SubtractEnergy(1, "PlayRoom"));
    // Each missing point counts 180 seconds: one point short of 50 gives 180, and 40 points short
    // give 40 * 180 = 7200 further down.
    EXPECT_EQ(DueIn(LocalNotiType::FullEnergy), 180);
    const host::GameNotification& n = *Pending(LocalNotiType::FullEnergy);
    EXPECT_EQ(n.title, Text("title_FullEnergy"));
    EXPECT_EQ(n.body, Text("body_FullEnergy"));
    EXPECT_EQ(n.group, "QLXNotiChannelId");
    EXPECT_EQ(n.smallIcon, "small_icon");
    EXPECT_EQ(n.largeIcon, "large_icon");
    EXPECT_TRUE(n.autoCancel);

    ASSERT_TRUE(hub->Energy().AddEnergy(1, "Test"));  // 49 -> 50
    EXPECT_FALSE(Pending(LocalNotiType::FullEnergy)) << "cancelled, and none at full energy";

    ASSERT_TRUE(hub->Energy().SubtractEnergy(40, "PlayRoom"));  // 50 -> 10
    EXPECT_EQ(DueIn(LocalNotiType::FullEnergy), 7200);
    EXPECT_EQ(scheduler().pending().size(), 1u);
}

// The soon-close reminder is due at RemainSecond - 1800. If that leaves 60 seconds or less,
// LifeSecond is added to reach the next round: 1861 gives 61, but 1860 gives 60 and so 60 + 86400
// = 86460. In the CloseIn row 600 - 1800 = -1200 becomes 85200.
TEST_F(LocalNotificationTest, WonderRemindersAreComputedFromTheSchedule) {
    notifications->Init();
    const struct {
        Status status;
        std::int64_t remain;
        int prepare;
        int life;
        double soonClose;
        // For CloseIn the begin reminder is due at RemainSecond + PrepareSecond, 600 + 3600 =
        // 4200. For OpenIn it is RemainSecond - LifeSecond + PrepareSecond, 90000 - 86400 + 3600 =
        // 7200. The None and Cheat rows get no begin reminder.
        std::optional<double> begin;
    } cases[] = {
        {Status::None, 1861, 0, 0, 61, std::nullopt},
        {Status::None, 1860, 0, 86400, 86460, std::nullopt},
        {Status::CloseIn, 600, 3600, 86400, 85200, 4200},
        {Status::OpenIn, 90000, 3600, 86400, 88200, 7200},
        {Status::Cheat, 7200, 3600, 86400, 5400, std::nullopt},
    };
    // The rows run on one component without clearing in between, so each also checks that the
    // reminders of the row before are replaced or cancelled. The Cheat row follows one with a
    // begin reminder for that reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remain);
        QLX::CloudFunc::WonderGetActiveResponse record;
        record.RemainSecond = c.remain;
        record.PrepareSecond = c.prepare;
        record.LifeSecond = c.life;
        notifications->OnResponseWonder(c.status, record);
        EXPECT_EQ(DueIn(LocalNotiType::WonderSoonClose), c.soonClose);
        EXPECT_EQ(DueIn(LocalNotiType::WonderBegin), c.begin) << "and an earlier begin reminder is gone";
        EXPECT_EQ(scheduler().pending().size(), c.begin ? 2u : 1u);
    }
    EXPECT_EQ(Pending(LocalNotiType::WonderSoonClose)->title, Text("title_WonderSoonClose"));
    EXPECT_TRUE(log->Contains(
        R"(wonder response Cheat, data {"ListIds":[],"RemainSecond":7200,"PrepareSecond":3600,"LifeSecond":86400})"));
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 5u) << "one line per record";
}

TEST_F(LocalNotificationTest, AReminderAlreadyPastIsHandedOnAndDeliveredAtOnce) {
    notifications->Init();
    QLX::CloudFunc::WonderGetActiveResponse record;
    record.RemainSecond = 3600;
    record.PrepareSecond = 600;
    record.LifeSecond = 86400;
    notifications->OnResponseWonder(Status::OpenIn, record);  // begins 3600 - 85800 s from now
    // The computed time, 3600 - 86400 + 600 = -82200, is not raised to zero or dropped; the
    // notification stays pending until the next frame delivers it.
    EXPECT_EQ(DueIn(LocalNotiType::WonderBegin), -82200);
    Frame();
    EXPECT_FALSE(Pending(LocalNotiType::WonderBegin));
    // The response itself is logged as an error too, so the delivery line is searched for instead
    // of expected at a fixed place. The soon-close reminder is still 1800 seconds away and cannot
    // be the one delivered.
    bool delivered = false;
    for (const std::string& line : log->Texts(host::LogType::Error))
        delivered = delivered || line.starts_with(R"(delivered noti: {"id":10,"title":")");
    EXPECT_TRUE(delivered);
}

TEST_F(LocalNotificationTest, ASentNotificationIsLoggedAndRememberedByKind) {
    notifications->Init();
    notifications->SendNotification("test noti title", "test noti body", LocalNotiType::Test, 180);
    ASSERT_TRUE(Pending(LocalNotiType::Test));
    EXPECT_EQ(DueIn(LocalNotiType::Test), 180);
    // The delivery time is already on the local clock, so only the kind is set and no offset is
    // applied a second time.
    const host::DateTime delivery = host::DateTime::SpecifyKind(
        host::DateTime::FromUnixMilliseconds(Pending(LocalNotiType::Test)->deliveryTimeMs),
        host::DateTimeKind::Local);
    const std::string text = PlayerNotification::TimeText(delivery);
    // The hub keeps the formatted time under the notification's kind, and the same text ends the
    // log line.
    EXPECT_EQ(hub->Notification().CachedNotis.at(LocalNotiType::Test), text);
    EXPECT_TRUE(log->Contains("push local noti: test noti title at " + text));

    // The same kind replaces the pending one.
    notifications->SendNotification("again", "body", LocalNotiType::Test, 60);
    EXPECT_EQ(scheduler().pending().size(), 1u);
    EXPECT_EQ(Pending(LocalNotiType::Test)->title, "again");
}

// Init() is left out on purpose: without it there is no channel, so the send ends with one log
// line, and no delivery time is remembered for the kind either.
TEST_F(LocalNotificationTest, WithoutAChannelTheSchedulerGivesNoNotificationAndNothingIsSent) {
    notifications->SendNotification("title", "body", LocalNotiType::Test, 10);
    EXPECT_EQ(log->Count("Noti is null ???"), 1u);
    EXPECT_TRUE(scheduler().pending().empty());
    EXPECT_TRUE(hub->Notification().CachedNotis.empty());
}

TEST_F(LocalNotificationTest, RemindersAreScheduledOnlyWhileNotificationsAreOnAndCancelsStillRun) {
    notifications->Init();
    EXPECT_TRUE(LocalNotification::IsScheduling());  // absent: on
    ASSERT_TRUE(hub->Energy().SubtractEnergy(2, "PlayRoom"));
    ASSERT_TRUE(Pending(LocalNotiType::FullEnergy));

    // The stored value works the opposite way to a plain on switch: 1 turns reminders off, while 0
    // or no entry leaves them on.
    host::PlayerPrefs::SetInt(KeyPlayerPrefSetting::NOTICE_KEY, 1);
    EXPECT_FALSE(LocalNotification::IsScheduling());
    // The energy change still cancels the old reminder while the switch is off. Otherwise a time
    // that no longer fits the energy would stay scheduled.
    ASSERT_TRUE(hub->Energy().SubtractEnergy(1, "PlayRoom"));
    EXPECT_FALSE(Pending(LocalNotiType::FullEnergy)) << "cancelled, and nothing new";
    notifications->SendNotification("title", "body", LocalNotiType::Test, 10);
    EXPECT_TRUE(scheduler().pending().empty());

    host::PlayerPrefs::SetInt(KeyPlayerPrefSetting::NOTICE_KEY, 0);
    ASSERT_TRUE(hub->Energy().SubtractEnergy(1, "PlayRoom"));
    // The point spent while the switch was off counts as well: 2 + 1 + 1 = 4 missing points, so
    // 720 seconds.
    EXPECT_EQ(DueIn(LocalNotiType::FullEnergy), 180 * 4);
}

TEST_F(LocalNotificationTest, DeliveriesAndExpiriesAreLoggedOnlyWhileEnabled) {
    notifications->Init();
    notifications->SendNotification("soon", "body", LocalNotiType::Test, 1);
    // The delivery is due after 1 second, so 2 seconds put it safely past; the frame then lets the
    // scheduler hand it over.
    Pass(2);
    Frame();
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
    EXPECT_TRUE(
        log->Texts(host::LogType::Error).at(0).starts_with(R"(delivered noti: {"id":999,"title":"soon")"));

    notifications->SendNotification("away", "body", LocalNotiType::Test, 1);
    // A notification that falls due while the game is in the background is reported as expired on
    // the return to the foreground, not as delivered.
    scheduler().SetInForeground(false);
    Pass(2);
    scheduler().SetInForeground(true);
    ASSERT_EQ(log->Texts(host::LogType::Error).size(), 2u);
    EXPECT_TRUE(
        log->Texts(host::LogType::Error).at(1).starts_with(R"(Expired noti: {"id":999,"title":"away")"));

    // Disabling the component stops only its logging: the notification is still sent and leaves
    // the pending list, but the count of error lines stays at 2.
    notifications->SetEnabled(false);
    notifications->SendNotification("unheard", "body", LocalNotiType::Test, 1);
    Pass(2);
    Frame();
    EXPECT_TRUE(scheduler().pending().empty());
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u);
}

using LocalNotificationAlone = host::testing::EngineTest;

// Runs on the bare engine fixture, without a player data hub. Init() still has to set up the
// channel after its warning, because a send without one would produce nothing.
TEST_F(LocalNotificationAlone, WithoutPlayerDataInitSaysSoOnceAndANotificationIsStillSent) {
    auto* notifications = host::GameObject::Create("Process")->AddComponent<LocalNotification>();
    notifications->Init();
    EXPECT_EQ(log->Texts(host::LogType::Warning).size(), 1u);
    // The two arguments are not enough to schedule from; the delay needs the energy part, which is
    // absent here.
    notifications->OnEnergyChange(12, 11);  // no energy to count from: cancelled only
    EXPECT_TRUE(host::NotificationScheduler::Instance().pending().empty());
    notifications->SendNotification("title", "body", LocalNotiType::Test, 5);
    EXPECT_EQ(host::NotificationScheduler::Instance().pending().size(), 1u);
}

TEST_F(LocalNotificationAlone, TheDeliveryTimeIsOnTheLocalClock) {
    // 14:00:00 UTC plus the 60 minute offset is 15:00:00 local time, and 245 seconds are 4 minutes
    // 5 seconds, which gives 3:04:05 PM.
    clock->SetUtcNowMs(host::DateTime(2027, 1, 5, 14, 0, 0).ToUnixMilliseconds());
    clock->SetLocalOffsetMinutes(60);
    auto* notifications = host::GameObject::Create("Process")->AddComponent<LocalNotification>();
    host::Debug::SetFilter(host::LogType::Log);
    // Sets up just the channel that a send needs, without following the energy, which this test
    // does not have.
    notifications->InitManagerAndChannel();
    notifications->SendNotification("title", "body", LocalNotiType::Test, 245);
    EXPECT_TRUE(log->Contains("push local noti: title at 1/5/2027 3:04:05 PM"));
}

}  // namespace
}  // namespace velmo
