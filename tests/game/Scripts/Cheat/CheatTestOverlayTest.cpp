// The test overlay over the login scene as the game starts: hidden until test mode, its "Push Noti"
// scheduling the test notification on the device scheduler, the cached delivery lines stacked from the
// bottom, and taps elsewhere still reaching the scene below.
#include "game/Scripts/Cheat/CheatTestOverlay.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/Cheat/CheatSetting.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerNotification.h"
#include "host/device/NotificationScheduler.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"

namespace velmo::testing {
namespace {

class CheatTestOverlayTest : public LoginFlow {
protected:
    // The overlay is built under the kept process object before the login scene opens, so it is
    // already in place when that scene appears.
    void SetUp() override {
        LoginFlow::SetUp();
        overlay = CheatTestOverlay::Build(kept.process->transform());
        OpenLogin();
    }
    // The flag is static and outlives the fixture. Without this reset, a test that ends with test
    // mode on, as the tap test below does, would hand it on to the next one.
    void TearDown() override {
        CheatSetting::IsTestMode = false;
        LoginFlow::TearDown();
    }

    host::NotificationScheduler& scheduler() { return host::NotificationScheduler::Instance(); }
    std::map<LocalNotiType, std::string>& cached() {
        return PlayerDatabase::Instance()->Notification().CachedNotis;
    }
    // Each line's text and the height of its bottom edge over the bottom of the screen.
    std::vector<std::pair<std::string, float>> DrawnLines() {
        std::vector<std::pair<std::string, float>> lines;
        for (host::Text* text : overlay->gameObject()->GetComponentsInChildren<host::Text>(false)) {
            // Texts whose parent has another name are skipped, so other texts in the overlay stay
            // out of the result.
            if (text->transform()->parent()->gameObject()->name() != "Line") continue;
            // The rectangle measured is the one of the line object, not of the text inside it.
            // Corner 0 lies on the lower edge, so its y is the height being compared.
            const auto corners =
                static_cast<host::RectTransform*>(text->transform()->parent())->GetWorldCorners();
            lines.emplace_back(text->text(), corners[0].y);
        }
        return lines;
    }

    CheatTestOverlay* overlay = nullptr;
};

TEST_F(CheatTestOverlayTest, HiddenUntilTestModeThenItsButtonsAndTheCachedLinesAreDrawn) {
    Run(2);
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_FALSE(button("BtnPushNoti")->activeInHierarchy());

    // Setting the flag changes nothing by itself here; the frame run afterwards lets the overlay
    // take it up.
    CheatSetting::IsTestMode = true;
    Run(1);
    ASSERT_TRUE(overlay->IsShown());
    EXPECT_TRUE(overlay->Lines().empty());

    Tap(button("BtnSignInGuest"));
    EXPECT_TRUE(scheduler().pending().empty()) << "signs nobody in and sends nothing";

    Tap(button("BtnPushNoti"));
    ASSERT_EQ(scheduler().pending().size(), 1u);
    const host::GameNotification& sent = scheduler().pending().front();
    EXPECT_EQ(sent.id, 999);
    EXPECT_EQ(sent.title, "test noti title");
    EXPECT_EQ(sent.body, "test noti body");
    // Delivery is due 180,000 ms, or three minutes, after the tap. The 100 ms tolerance absorbs
    // the time that passes between scheduling and reading the clock here.
    EXPECT_NEAR(static_cast<double>(sent.deliveryTimeMs - scheduler().LocalNowMs()), 180'000, 100);
    // Also guards the at() call below, which throws when the key is absent.
    ASSERT_EQ(cached().count(LocalNotiType::Test), 1u);

    // Raising the event by hand adds a FullEnergy entry to the cache without having to play a
    // room.
    PlayerDatabase::Instance()->Energy().EventChangeEnergy.Invoke(50, 49);  // a full-energy reminder too
    Run(1);
    // The lowest line sits at 20 and the next one 30 higher, at 50. FullEnergy comes first
    // although Test was cached earlier, since the cache is a std::map and is ordered by type, not
    // by arrival.
    const std::vector<std::pair<std::string, float>> expected{
        {"FullEnergy: " + cached().at(LocalNotiType::FullEnergy), 20},
        {"Test: " + cached().at(LocalNotiType::Test), 50}};
    EXPECT_EQ(overlay->Lines(), (std::vector<std::string>{expected[0].first, expected[1].first}));
    EXPECT_EQ(DrawnLines(), expected);

    CheatSetting::IsTestMode = false;
    Run(1);
    EXPECT_FALSE(overlay->IsShown());
}

TEST_F(CheatTestOverlayTest, TapsAwayFromItsButtonsReachTheSceneBelow) {
    CheatSetting::IsTestMode = true;
    // Puts one line on the screen, so the tap below is made while the overlay has its text drawn
    // as well as its buttons.
    PlayerDatabase::Instance()->Notification().UpdateCachedNoti(LocalNotiType::Test,
                                                                host::DateTime(2027, 1, 5));
    Run(1);
    ASSERT_EQ(overlay->Lines().size(), 1u);
    Tap(playButton());
    EXPECT_TRUE(UISceneLogin::PlayStarted());
}

}  // namespace
}  // namespace velmo::testing
