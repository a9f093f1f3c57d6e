#pragma once
// UISceneMenu: the menu scene's controller, one per menu scene. Opening the scene builds the Room tab's
// record of every theme (its rooms, bundle and theme map), then opens the tab the scene parameter names
// (or hands a tutorial step to the menu's tutorial linker) and ends the scene change. After that come the
// welcome-back check, the reward popups the parameter asks for and three notices. An opening without a
// parameter, or one that fails part-way, still opens the Room tab and ends the change, so the overlay
// never stays up; each later step that fails is logged and the next one still runs.
//
//   VelmoSceneManager::Instance()->ChangeScene("scene_menu", tip,
//   UISceneMenu::Param(UISceneMenu::MenuTab::Room));

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "game/Scripts/UI/MainMenu/UIRoomTab.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/ui/RectTransform.h"
#include "kit/ConfigSystem/ConfigEnum.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class BottomMenuUI;
class TutLinkerSceneMenu;
class UIMainMenuShopView;
class UIMainMenuTopBar;

class UISceneMenu : public tarn::ManualSingletonActor<UISceneMenu> {
public:
    // The value names are the names of the menu's views and bottom tabs.
    enum class MenuTab { Room = 0, Theme = 1, Wonder = 2, Shop = 3, Hive = 4, Challenge = 5 };

    struct Param {
        // "showRewardInstant" goes to the error log when the reward is asked for.
        explicit Param(UISceneMenu::MenuTab menuTab = UISceneMenu::MenuTab::Room, int targetRoomTypeId = 0,
                       bool showRewardInstant = false, int idWonder = 0, std::string lstReward = {},
                       bool showPopupClaimTheme = false, bool showTabChallenge = false,
                       bool showGachaShop = false);
        // Only the tutorial step; the menu hands over to the tutorial linker.
        explicit Param(TutorialBigStepType bigStepType);

        UISceneMenu::MenuTab MenuTab = UISceneMenu::MenuTab::Room;
        int TargetRoomTypeId = 0;  // a room id the room tab scrolls to
        TutorialBigStepType TutorialBigStep = TutorialBigStepType::None;
        bool ShowRewardInstant = false;
        int IDWonder = 0;
        std::string LstReward;  // item-list text
        bool ShowPopupClaimTheme = false;
        bool ShowTabChallenge = false;
        bool ShowTabGacha = false;
    };

    // What the opened view receives when ShowTabGacha is set (the shop then opens on its gacha tab).
    struct TabParam : tarn::ui::UIParam {
        bool ShowGacha = true;
    };

    static std::string TabName(MenuTab tab);

    // Opens the popup "Setting".
    void OnSettingClick();
    // Shows the "Shop" view and selects its bottom tab.
    void OnShopClick();
    // The popup "Reward" with the gift a cloud message brought; nothing calls it yet.
    void HandleReceivedCloudNotiGift();
    // Moves the top part of the room view 100 units down.
    void MoveTopPartRoomView();

    // One per room theme, in table order; rebuilt each time the scene opens.
    const std::vector<UIRoomTab::RoomTypeData>& LstRoomTypeData() const { return *lstRoomTypeData_; }
    // The same list, which the Room tab works on (its cards' expand flags live in it).
    const std::shared_ptr<UIRoomTab::RoomTypeList>& SharedRoomTypeData() const { return lstRoomTypeData_; }
    // The parameter the scene opened with (the default one when it came without).
    const Param& OpenedWith() const { return param_; }
    tarn::ui::UIViewManager* ViewManager() const { return uiViewManager_.Get(); }
    BottomMenuUI* BottomMenu() const;
    UIMainMenuTopBar* TopBar() const;
    // The menu's "Shop" view; none until the scene has one.
    UIMainMenuShopView* ShopView() const;

    // Scene data.
    void SetViewManager(tarn::ui::UIViewManager* views) { uiViewManager_ = views; }
    void SetTutorialLinker(TutLinkerSceneMenu* linker);
    void SetTopPart(host::RectTransform* top) { rectTransformTop_ = top; }
    void SetBottomMenu(BottomMenuUI* bottomMenu);
    void SetTopBar(UIMainMenuTopBar* topBar);
    void SetShopView(UIMainMenuShopView* shopView);

protected:
    void Awake() override;
    void Start() override;

private:
    static host::Task<> Open(host::Ref<UISceneMenu> self);
    static host::Task<> BuildRoomTypeData(host::Ref<UISceneMenu> self);
    // The tab of the parameter, or the linker's step; the scene change ends either way.
    void OpenTab();
    // On the first opening of a new UTC day: "WelcomePopup" with the days since the last one (none on the
    // very first day), and the day kept at once ("current_day"). A day not after the kept one (the same
    // day, or a clock set back) does nothing.
    void CheckWelcomeBack();
    // "WonderReward" with a completed wonder's reward.
    void ShowPopupWonderReward();
    // "WonderReward" announcing the hive theme the last unlocked room theme opens; skipped, with a log
    // line, when there is no such theme.
    void ShowPopupClaimTheme();
    void RaiseNotices();

    host::Ref<tarn::ui::UIViewManager> uiViewManager_;
    host::Ref<TutLinkerSceneMenu> tutLinker_;
    host::Ref<host::RectTransform> rectTransformTop_;
    host::Ref<BottomMenuUI> bottomMenuUI_;
    host::Ref<UIMainMenuTopBar> topMenuBar_;
    host::Ref<UIMainMenuShopView> shopView_;
    std::shared_ptr<UIRoomTab::RoomTypeList> lstRoomTypeData_ = std::make_shared<UIRoomTab::RoomTypeList>();
    Param param_;
};

constexpr auto ConfigEnumNames(UISceneMenu::MenuTab) {
    using T = UISceneMenu::MenuTab;
    using N = EnumValueName<T>;
    return std::array{N{"Room", T::Room}, N{"Theme", T::Theme},  N{"Wonder", T::Wonder},
                      N{"Shop", T::Shop}, N{"Hive", T::Hive},    N{"Challenge", T::Challenge}};
}

}  // namespace velmo
