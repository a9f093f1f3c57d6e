// The login scene's opening of local notifications, and its account button: the popup "Login" with its
// labels and platform row, and sign-in buttons that only block input.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/GamePlay/SceneController/Login/UILoginDlg.h"
#include "game/Scripts/LocalNotification/LocalNotification.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "host/device/NotificationScheduler.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"

namespace velmo {
namespace {

using testing::LoginFlow;

// The energy event is raised by hand, so a pending notification shows that the listener is in
// place before Play is pressed.
TEST_F(LoginFlow, OpeningTheLoginSceneStartsLocalNotificationsOnTheEnergyBeforeThePlayerLoads) {
    OpenLogin();
    ASSERT_TRUE(LocalNotification::IsInstanceValid());
    host::NotificationScheduler& scheduler = host::NotificationScheduler::Instance();
    ASSERT_TRUE(scheduler.channel());
    EXPECT_EQ(scheduler.channel()->id, "QLXNotiChannelId");
    // Holds because nothing has pressed Play yet; it fixes the order that the rest of the test
    // relies on.
    EXPECT_FALSE(PlayerDatabase::Instance()->IsLoadedData());
    PlayerDatabase::Instance()->Energy().EventChangeEnergy.Invoke(12, 11);
    ASSERT_EQ(scheduler.pending().size(), 1u);
    // The notification's id is the enum value of its type.
    EXPECT_EQ(scheduler.pending().front().id, static_cast<int>(LocalNotiType::FullEnergy));
}

TEST_F(LoginFlow, TheAccountButtonOpensTheLoginPopupWithItsLabelsOnTheGooglePlayRow) {
    OpenLogin();
    Tap(button("Account"));
    // Thirty frames let the opening animation end, so the state is Shown and no longer Showing.
    Run(30);
    auto* popup = PopupNamed<UILoginDlg>("Login");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Shown);
    EXPECT_TRUE(popup->GooglePlayRowShown());
    EXPECT_FALSE(popup->AppleRowShown());
    // Both lookups include inactive objects, so the Apple label can be read although its row is
    // hidden. A missing button gives "none", which fails the comparison instead of crashing.
    const auto label = [](const char* buttonName) {
        host::GameObject* go = button(buttonName);
        return go ? go->GetComponentInChildren<host::Text>(true)->text() : std::string("none");
    };
    // Puts the service's name into the localized sentence, as the popup's labels must.
    const auto text = [](const char* key, const char* service) {
        return LingoLocalizationManager::GetString(key, LocalizationCategory::SceneLogin, service);
    };
    EXPECT_EQ(label("BtnFacebook"), text("txtLoginWith", "Facebook"));
    EXPECT_EQ(label("BtnGooglePlay"), text("txtLoginWith", "Google play"));
    EXPECT_EQ(label("BtnApple"), text("txtSignInWith", "Apple"));
    // The lines above compare with the localization lookup; this one pins the wording itself.
    EXPECT_EQ(label("BtnFacebook"), "Log in with Facebook");

    // A sign-in reaches no service: the blocker with its loading mark, and nothing else.
    UIInputBlockingPanel* blocker = UIInputBlockingPanel::Instance();
    ASSERT_TRUE(blocker);
    Tap(button("BtnGooglePlay"));
    EXPECT_TRUE(blocker->IsBlocking());
    EXPECT_EQ(blocker->Holds(), 1);
    EXPECT_EQ(popup->VisibilityState(), tarn::ui::VisibilityState::Shown);
    // Signing in must not start the game as Play does.
    EXPECT_FALSE(UISceneLogin::PlayStarted());
}

TEST_F(LoginFlow, EachSignInButtonShowsTheBlockerWithItsLoadingMark) {
    OpenLogin();
    login()->OnUserAccountClick();
    Run(30);
    auto* popup = PopupNamed<UILoginDlg>("Login");
    ASSERT_TRUE(popup);
    int holds = 0;
    // The handlers are called directly, so the blocker raised by the first one plays no part in
    // reaching the next two.
    for (void (UILoginDlg::*click)() :
         {&UILoginDlg::OnLoginFacebookClick, &UILoginDlg::OnLoginGPGSClick, &UILoginDlg::OnLoginIOSClick}) {
        (popup->*click)();
        // Holds add up to 1, 2 and 3, since none is released in between.
        EXPECT_EQ(UIInputBlockingPanel::Instance()->Holds(), ++holds);
    }
    // The mark must be active together with its parents, as an object under an inactive parent is
    // not seen.
    bool markShown = false;
    for (auto* image : host::GameObject::FindObjectsOfType<host::Image>())
        markShown = markShown || (image->gameObject()->name() == "Loading Icon" && image->gameObject()->activeInHierarchy());
    EXPECT_TRUE(markShown);
}

}  // namespace
}  // namespace velmo
