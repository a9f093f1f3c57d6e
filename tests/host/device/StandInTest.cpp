/*
 * Tests the desktop counterparts of device services: the activity bridge, notifications, file name
 * cleaning, sharing and user reports. Each service keeps a record of what was asked of it, so
 * tests call it as the game would and then read the record, the events it raised or the files it
 * wrote. Time comes from the fixture's clock, which tests set or advance by hand, and files go
 * below the fixture's own folder. Messages to the game and finished reports arrive with a later
 * frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/device/AndroidActivity.h"
#include "host/device/Application.h"
#include "host/device/NotificationScheduler.h"
#include "host/device/SafeFileName.h"
#include "host/device/ShareSheet.h"
#include "host/device/UserReportService.h"
#include "tests/host/device/FileText.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using StandIns = testing::EngineTest;

TEST_F(StandIns, ActivityRecordsMessagesAndHandsThemToTheNativeSide) {
    auto& activity = AndroidActivity::Instance();
    std::vector<int> seen;
    activity.SetMessageHandler([&](const AndroidActivity::Message& m) { seen.push_back(m.code); });
    activity.Call(AndroidActivity::kMessageMethod, {28, std::string("500")});
    ASSERT_EQ(activity.messages().size(), 1u);
    EXPECT_EQ(activity.messages()[0].code, 28);
    EXPECT_EQ(activity.messages()[0].text, "500");
    EXPECT_EQ(seen, std::vector<int>{28});

    // Argument types are checked, not converted: a code passed as the text "28" is refused.
    EXPECT_THROW(activity.Call(AndroidActivity::kMessageMethod, {std::string("28"), std::string("x")}),
                 AndroidException);
    EXPECT_THROW(activity.Call("noSuchMethod", {}), AndroidException);
    EXPECT_EQ(activity.calls().size(), 3u);  // failed calls are recorded too
}

// A query without a scripted answer gives the empty value of its type. The type belongs to the
// query: reading or scripting it as another type throws, and so does an unknown name.
TEST_F(StandIns, ActivityQueriesAnswerWhatWasScriptedInTheirOwnType) {
    auto& activity = AndroidActivity::Instance();
    EXPECT_FALSE(activity.Call<bool>("getVideoFlag"));
    EXPECT_EQ(activity.Call<std::string>("requestDeviceID"), "");
    activity.SetAnswer("getVideoFlag", true);
    activity.SetAnswer("requestChannelValue", 7);
    activity.SetAnswer("getNewTime", std::int64_t{1700000000000});
    EXPECT_TRUE(activity.Call<bool>("getVideoFlag"));
    EXPECT_EQ(activity.Call<int>("requestChannelValue"), 7);
    EXPECT_EQ(activity.Call<std::int64_t>("getNewTime"), 1700000000000);

    EXPECT_THROW(activity.Call<int>("getVideoFlag"), AndroidException);
    EXPECT_THROW(activity.Call<bool>("getNoSuchFlag"), AndroidException);
    EXPECT_THROW(activity.SetAnswer("getVideoFlag", 1), AndroidException);
}

TEST_F(StandIns, ActivitySystemLookupsComeFromTheClockAndTheApplication) {
    auto& activity = AndroidActivity::Instance();
    clock->SetSecondsSinceBoot(1234.5678);
    // Seconds become whole milliseconds by cutting off: 1234567.8 gives 1234567, not 1234568.
    EXPECT_EQ(activity.CallStatic<std::int64_t>(AndroidActivity::kSystemClock, "elapsedRealtime"), 1234567);
    EXPECT_THROW(activity.CallStatic<std::int64_t>("android.os.Other", "elapsedRealtime"), AndroidException);
    Application::SetVersionCode(42);
    EXPECT_EQ(activity.PackageVersionCode(), 42);
}

class Receiver : public Behaviour {
public:
    std::vector<std::string> got;

protected:
    // AddComponent runs this at once outside a template build, so the handler is in place before
    // the test sends its message.
    void Awake() override {
        RegisterMessage("recieveMessageFromAndroid", [this](const std::string& t) { got.push_back(t); });
    }
};

TEST_F(StandIns, NativeMessagesReachTheGameOnALaterFrame) {
    auto* receiver = GameObject::Create("VeyReceive")->AddComponent<Receiver>();
    AndroidActivity::Instance().SendToGame("VeyReceive", "recieveMessageFromAndroid",
                                           R"({"type":7,"msg":"1"})");
    EXPECT_TRUE(receiver->got.empty());
    Frame();
    EXPECT_EQ(receiver->got, std::vector<std::string>{R"({"type":7,"msg":"1"})"});
    EXPECT_EQ(AndroidActivity::Instance().sentToGame().size(), 1u);
}

class Notifications : public testing::EngineTest {
public:
    // Member initialisers run ahead of this body, so the scheduler reference is already bound
    // here. The handlers note ids in order of arrival.
    Notifications() {
        scheduler.onNotificationDelivered.Subscribe(
            [this](const GameNotification& n) { delivered.push_back(n.id); });
        scheduler.onNotificationExpired.Subscribe(
            [this](const GameNotification& n) { expired.push_back(n.id); });
    }
    // Needs Initialize to have been called, because CreateNotification gives nothing before that
    // and its result is dereferenced. Negative seconds give a time in the past.
    GameNotification At(int id, double seconds) {
        GameNotification n = *scheduler.CreateNotification();
        n.id = id;
        n.deliveryTimeMs = scheduler.LocalNowMs() + static_cast<std::int64_t>(seconds * 1000);
        return n;
    }
    static GameNotificationChannel Channel(const char* id) {
        GameNotificationChannel c;
        c.id = id;
        return c;
    }
    std::vector<int> Pending() const {
        std::vector<int> ids;
        for (const auto& n : scheduler.pending()) ids.push_back(n.id);
        return ids;
    }
    NotificationScheduler& scheduler = NotificationScheduler::Instance();
    std::vector<int> delivered, expired;
};

TEST_F(Notifications, NothingIsScheduledBeforeTheChannelIsSetUp) {
    EXPECT_FALSE(scheduler.CreateNotification());
    EXPECT_FALSE(scheduler.Schedule(GameNotification{}));
    EXPECT_TRUE(scheduler.pending().empty());
}

TEST_F(Notifications, SameIdReplacesAndCancelRemoves) {
    scheduler.Initialize(Channel("game-channel"));
    EXPECT_EQ(scheduler.CreateNotification()->group, "game-channel");
    scheduler.Schedule(At(1, 100));
    scheduler.Schedule(At(10, 50));
    // Replaces the first request for id 1, so the id is listed once and its time is now + 20 *
    // 1000 ms.
    scheduler.Schedule(At(1, 20));
    EXPECT_EQ(Pending(), (std::vector<int>{1, 10}));
    EXPECT_EQ(scheduler.pending().front().deliveryTimeMs, scheduler.LocalNowMs() + 20000);
    scheduler.Cancel(1);
    EXPECT_EQ(Pending(), std::vector<int>{10});
    scheduler.CancelAll();
    EXPECT_TRUE(scheduler.pending().empty());
    // Three schedules, one Cancel and one CancelAll make five; index 3 is therefore the Cancel.
    // Replaced requests stay on record.
    EXPECT_EQ(scheduler.requests().size(), 5u);
    EXPECT_EQ(scheduler.requests()[3].kind, NotificationScheduler::Request::Kind::Cancel);
}

TEST_F(Notifications, DueOnesAreDeliveredInTheForegroundAndExpiredAfterTheBackground) {
    // Delivery times are in local time, so the check for due ones must use the same offset;
    // otherwise they would be off by 480 minutes, or eight hours.
    clock->SetLocalOffsetMinutes(480);
    scheduler.Initialize(Channel("c"));
    scheduler.Schedule(At(1, 10));
    scheduler.Schedule(At(10, 30));
    scheduler.Schedule(At(11, -5));  // already past: handed over unchanged, due at once
    Frame();
    EXPECT_EQ(delivered, std::vector<int>{11});
    clock->Advance(10);
    Frame();
    EXPECT_EQ(delivered, (std::vector<int>{11, 1}));

    // In the background nothing is delivered, though id 10 falls due at 30 s and the clock moves
    // on by 60. Returning to the foreground reports it as expired instead and clears it.
    scheduler.SetInForeground(false);
    clock->Advance(60);
    Frame();
    EXPECT_EQ(delivered.size(), 2u);
    scheduler.SetInForeground(true);
    EXPECT_EQ(expired, std::vector<int>{10});
    EXPECT_TRUE(scheduler.pending().empty());
}

struct NameCase {
    const char* input;
    const char* expected;  // nullptr: refused
};

class SafeName : public ::testing::TestWithParam<NameCase> {};

// A null expectation means the result must be empty. Otherwise two optionals are compared, so a
// refusal fails the test instead of being dereferenced.
TEST_P(SafeName, KeepsTheFileInsideItsFolder) {
    const auto name = SafeFileName::From(GetParam().input);
    if (!GetParam().expected) {
        EXPECT_FALSE(name);
    } else {
        EXPECT_EQ(name, std::optional<std::string>(GetParam().expected));
    }
}

// The part after the last slash or backslash is kept, then the space and the semicolon become
// underscores, while dot, hyphen and underscore stay. Names that end up empty or as ".." are
// refused: "dir/" leaves nothing, "x/.." leaves "..".
INSTANTIATE_TEST_SUITE_P(Names, SafeName,
                         ::testing::Values(NameCase{"room_5.png", "room_5.png"},
                                           NameCase{"../../etc/passwd", "passwd"},
                                           NameCase{"a\\b\\c.txt", "c.txt"},
                                           NameCase{"sp ace;rm -rf", "sp_ace_rm_-rf"},
                                           NameCase{"..", nullptr}, NameCase{"x/..", nullptr},
                                           NameCase{"", nullptr}, NameCase{"dir/", nullptr}));

class Sharing : public testing::EngineTest {
public:
    std::filesystem::path data() const { return DataFolders::Under(folder.path()).dataPath(); }
};

TEST_F(Sharing, CopiesTheFileAndTextIntoTheShareFolder) {
    auto& sheet = ShareSheet::Instance();
    const auto shared = data() / ShareSheet::kFolderName;
    const auto picture = folder.path() / "cache" / "room_5.png";
    std::filesystem::create_directories(picture.parent_path());
    testing::WriteText(picture, "PNG1");

    EXPECT_TRUE(sheet.Share(picture, "#tag"));
    EXPECT_EQ(testing::ReadText(shared / "room_5.png"), "PNG1");
    EXPECT_EQ(testing::ReadText(shared / "room_5.png.txt"), "#tag");

    testing::WriteText(picture, "PNG2");
    // Sharing the same name again replaces the earlier copy.
    EXPECT_TRUE(sheet.Share(picture, "#again"));
    EXPECT_EQ(testing::ReadText(shared / "room_5.png"), "PNG2");
    // Source and target are one file here. Opening the target for writing first would empty the
    // source, so the content must still be PNG2.
    EXPECT_TRUE(sheet.Share(shared / "room_5.png", "#copy"));  // the shared copy itself
    EXPECT_EQ(testing::ReadText(shared / "room_5.png"), "PNG2");
    EXPECT_FALSE(sheet.Share(folder.path() / "missing.png", "x"));
    EXPECT_FALSE(sheet.Share(folder.path() / "..", "x"));
    // The two refused calls, a missing file and a path without a usable name, are on record as
    // well.
    EXPECT_EQ(sheet.requests().size(), 5u);
    EXPECT_EQ(sheet.requests()[1].copy, shared / "room_5.png");
}

TEST_F(Sharing, UserReportArrivesOnALaterFrameAndIsWrittenToItsFolder) {
    auto& service = UserReportService::Instance();
    const auto reports = data() / UserReportService::kFolderName;
    // Replaces the screen capture with a picture of 2 x 1 pixels in 3 channels, hence 6 bytes. It
    // answers at once, yet the report must still wait for the next frame.
    service.SetCapture([](std::function<void(PixelImage)> done) {
        PixelImage shot;
        shot.width = 2;
        shot.height = 1;
        shot.channels = 3;
        shot.pixels = {255, 0, 0, 0, 255, 0};
        done(shot);
    });
    std::optional<UserReport> made;
    service.CreateUserReport([&](UserReport r) { made = std::move(r); });
    EXPECT_FALSE(made);
    Frame();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->screenshot.width, 2);

    made->description = "The door will not open, (map: 12)";
    EXPECT_TRUE(service.SendUserReport(*made));
    EXPECT_EQ(testing::ReadText(reports / made->id / "description.txt"), "The door will not open, (map: 12)");
    EXPECT_TRUE(std::filesystem::exists(reports / made->id / "screenshot.png"));

    // The id names the report's folder, so it is cut to its last part: the files land in "escape"
    // inside the reports folder.
    made->id = "../../escape";
    EXPECT_TRUE(service.SendUserReport(*made));
    EXPECT_TRUE(std::filesystem::exists(reports / "escape" / "description.txt"));
    EXPECT_EQ(service.sent().size(), 2u);
}

}  // namespace
}  // namespace host
