/*
 * Checks which tab the menu's shop view opens on and how the gacha lock steers that choice.
 * BuildView creates the view, its tab manager and a bottom menu, Open passes a parameter to the
 * view, and the tests read back the active tabs, the button looks and the lock popup. The lock is
 * fixed when the view is built, so a test that wants the gacha open must complete the unlocking
 * room before BuildView. Frames are run after opening and closing so that popups and views settle.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/Scripts/GamePlay/SceneController/Menu/ShopViewBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaButtonLock.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaLockPopup.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopFixture.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"

namespace velmo {
namespace {

using Tab = UIShopTabManager::Tab;

// The menu's shop view in a 540 x 960 canvas over the shop fixture's data hub, with the real lock popup.
class UIMainMenuShopViewTest : public testing::ShopFixture {
protected:
    // The popup's template and its database entry must both exist before a locked gacha is asked
    // for. With instant animations, a couple of frames are enough to show or hide it.
    UIMainMenuShopViewTest() {
        engine->templates().Register("GachaLockPopup", [] {
            host::GameObject* root = UIGachaLockPopup::BuildTemplate();
            auto* controller = root->GetComponent<tarn::ui::UIPopupController>();
            controller->ShowBehavior.InstantAnimation = true;
            controller->HideBehavior.InstantAnimation = true;
            return root;
        });
        popupManager()->database.database.push_back({"GachaLock", "GachaLockPopup"});
    }

    // A new menu scene's shop view, the lock decided by the rooms completed so far.
    void BuildView() {
        // Each call makes a fresh canvas and view and points the members at them, so a second call
        // in a test stands for the next menu scene.
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
        canvas->GetComponent<host::RectTransform>()->SetSizeDelta({540, 960});
        view = ShopViewBuilder::Build(canvas->transform());
        tabs = view->ShopTabManager();
        // The menu gets no views of its own. A request to switch therefore ends in a log line that
        // a test can look for.
        bottomMenu = host::GameObject::Create("BottomMenu")->AddComponent<BottomMenuUI>();
        tabs->SetBottomMenu(bottomMenu);
        view->gameObject()->SetActive(false);
        Frames(1);
    }
    // Shown as the view manager shows it: a view already up is hidden first.
    void Open(tarn::ui::UIParameter param) {
        // Without the hide, a second Open would show a view that is already up, and the opening
        // logic might not be run again.
        if (view->VisibilityState() != tarn::ui::VisibilityState::Hidden) {
            view->Hide(true, false);
            Frames(2);
        }
        view->gameObject()->SetActive(true);
        view->Show(std::move(param), false);
        Frames(2);
    }
    void UnlockGacha() {
        // This only records the completion in the room data. A view that is already built keeps
        // its lock.
        room().CompleteRoom(GachaButtonLock::kUnlockRoomId, 60, false);
        Frames(2);
    }
    static std::shared_ptr<UISceneMenu::TabParam> Gacha(bool show = true) {
        auto param = std::make_shared<UISceneMenu::TabParam>();
        param->ShowGacha = show;
        return param;
    }
    // The tabs whose objects are on, in the order gacha, voucher, package, currency.
    std::vector<Tab> ShownTabs() const {
        // All four tabs are looked at, so comparing with a single-element list also proves that
        // the other three are off.
        std::vector<Tab> shown;
        const std::pair<Tab, UITab*> all[] = {{Tab::Gacha, tabs->GachaTab()},
                                              {Tab::Voucher, tabs->VoucherTab()},
                                              {Tab::Package, tabs->PackageTab()},
                                              {Tab::Currency, tabs->CurrencyTab()}};
        for (const auto& [tab, ui] : all)
            if (ui->gameObject()->activeSelf()) shown.push_back(tab);
        return shown;
    }
    // Null as long as the popup has not been opened, which tests also use to show that it never
    // was.
    UIGachaLockPopup* LockPopup() { return dynamic_cast<UIGachaLockPopup*>(popupManager()->GetPopup("GachaLock")); }
    // False both for a popup that was never made and for one that exists but is hidden.
    bool LockPopupShown() {
        UIGachaLockPopup* popup = LockPopup();
        return popup && popup->VisibilityState() == tarn::ui::VisibilityState::Shown;
    }

    UIMainMenuShopView* view = nullptr;
    UIShopTabManager* tabs = nullptr;
    BottomMenuUI* bottomMenu = nullptr;
};

TEST_F(UIMainMenuShopViewTest, WithoutAParameterItOpensTheVoucherTabAlsoAfterAnotherTab) {
    UnlockGacha();
    BuildView();
    Open({});
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Voucher});
    // Leaves the voucher tab, so the next Open has to choose it anew and not just keep what was
    // there.
    tabs->OnCurrenciesClick();
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Currency});
    Open({});
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Voucher});
    EXPECT_EQ(tabs->ActiveTab(), Tab::Voucher);

    // A parameter of another screen, or a TabParam that does not ask for the gacha, counts as none.
    tabs->OnPackageClick();
    // The reward popup's parameter is of an unrelated type, so the view must check the type before
    // it reads ShowGacha.
    Open(std::make_shared<UIRewardDlg::Param>());
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Voucher});
    tabs->OnPackageClick();
    Open(Gacha(false));
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Voucher});
}

TEST_F(UIMainMenuShopViewTest, ATabParamOpensTheGachaTabOnceRoom101001IsCompleted) {
    UnlockGacha();
    BuildView();
    EXPECT_FALSE(tabs->IsGachaLocked());
    EXPECT_FALSE(tabs->Button(Tab::Gacha)->GetComponent<GachaButtonLock>()->LockImage()->activeSelf());
    Open(Gacha());
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Gacha});
    // With the gacha open the popup must not even be created, let alone shown and hidden again.
    EXPECT_FALSE(LockPopup());
}

TEST_F(UIMainMenuShopViewTest, WhileLockedTheGachaOnlyOpensTheLockPopupAndTheFirstOpeningShowsVouchersUnderIt) {
    BuildView();
    EXPECT_TRUE(tabs->IsGachaLocked());
    EXPECT_TRUE(tabs->Button(Tab::Gacha)->GetComponent<GachaButtonLock>()->LockImage()->activeSelf());

    // No tab has been chosen yet at this point, so the vouchers fill the view while the popup lies
    // over them.
    Open(Gacha());
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Voucher}) << "never an empty shop under the popup";
    ASSERT_TRUE(LockPopupShown());
    // The popup needs this menu later to lead the player to the room tab.
    EXPECT_EQ(LockPopup()->BottomMenu(), bottomMenu);
    LockPopup()->OnCloseClick();
    Frames(2);

    // Later the tabs and buttons stay as they were.
    tabs->OnCurrenciesClick();
    // The lit sprite is remembered so that the refused opening can be shown to leave the button's
    // look alone, not just the active tab.
    const host::Sprite* lit = tabs->Button(Tab::Currency)->sprite();
    Open(Gacha());
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Currency});
    EXPECT_EQ(tabs->ActiveTab(), Tab::Currency);
    EXPECT_EQ(tabs->Button(Tab::Currency)->sprite(), lit);
    EXPECT_TRUE(LockPopupShown());
    LockPopup()->OnCloseClick();
    Frames(2);
    // Tapping the gacha button has to meet the same lock as opening the view with a parameter.
    tabs->OnGachaClick();
    Frames(2);
    EXPECT_EQ(ShownTabs(), std::vector<Tab>{Tab::Currency});
    EXPECT_TRUE(LockPopupShown());

    // The lock is decided once per menu scene: a completion shows only in the next one.
    LockPopup()->OnCloseClick();
    // The room is completed while the view is up. The old tab manager still reports locked, and
    // only the one made by the second BuildView sees the change.
    UnlockGacha();
    EXPECT_TRUE(tabs->IsGachaLocked());
    BuildView();
    EXPECT_FALSE(tabs->IsGachaLocked());
}

TEST_F(UIMainMenuShopViewTest, TheLockPopupLeadsToTheRoomTabThroughTheBottomMenu) {
    BuildView();
    Open(Gacha());
    ASSERT_TRUE(LockPopupShown());
    // Emptied so that the message looked for below can only come from this press.
    log->Clear();
    LockPopup()->GoToRoomTab();
    Frames(2);
    EXPECT_EQ(LockPopup()->VisibilityState(), tarn::ui::VisibilityState::Hidden);
    // The bottom menu of this test has no tabs: it answers that it has no Room view.
    EXPECT_TRUE(Logged("Cannot find view Room"));

    // Shown by someone else, without a bottom menu, it only hides.
    tarn::ui::UIManager::ShowPopup("GachaLock", std::make_shared<UIGachaLockPopup::Param>());
    Frames(2);
    EXPECT_FALSE(LockPopup()->BottomMenu());
    log->Clear();
    LockPopup()->GoToRoomTab();
    Frames(2);
    EXPECT_EQ(LockPopup()->VisibilityState(), tarn::ui::VisibilityState::Hidden);
    // The shorter text matches a failed search for any view, not only the Room one.
    EXPECT_FALSE(Logged("Cannot find view"));
}

TEST_F(UIMainMenuShopViewTest, TheSelectedLabelIsWhiteAndTheOthersTakeTheInactiveColour) {
    UnlockGacha();
    BuildView();
    // The colour differs from white on purpose. With the white default, selected and other labels
    // would look the same and the check would prove nothing.
    const host::Color inactive{0.8f, 0.1f, 0.2f, 1};
    tabs->_colorInactive = inactive;
    const Tab all[] = {Tab::Gacha, Tab::Voucher, Tab::Package, Tab::Currency};
    // Same order as the tabs above, since one index picks both the handler and the tab it should
    // open.
    const std::function<void()> handlers[] = {[this] { tabs->OnGachaClick(); }, [this] { tabs->OnVoucherClick(); },
                                              [this] { tabs->OnPackageClick(); }, [this] { tabs->OnCurrenciesClick(); }};
    for (int chosen = 0; chosen < 4; ++chosen) {
        handlers[chosen]();
        EXPECT_EQ(ShownTabs(), std::vector<Tab>{all[chosen]});
        // Every choice is checked against all four tabs, so the button lit in the previous round
        // must have gone dark again.
        for (int other = 0; other < 4; ++other) {
            const bool lit = other == chosen;
            EXPECT_EQ(tabs->Label(all[other])->color(), lit ? host::Color(1, 1, 1, 1) : inactive)
                << chosen << " " << other;
            EXPECT_EQ(tabs->Button(all[other])->sprite(), lit ? tabs->_sActive.Get() : tabs->_sInActive.Get())
                << chosen << " " << other;
        }
    }
    // Without scene data the inactive colour is white.
    EXPECT_EQ(UIShopTabManager()._colorInactive, host::Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace velmo
