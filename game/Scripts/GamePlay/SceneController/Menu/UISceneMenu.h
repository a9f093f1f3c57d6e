#pragma once
// UISceneMenu: the menu scene. For now only what other scenes hand it: the tab to open on and the requests
// that come with it, passed as the scene change's parameter.
//
//   VelmoSceneManager::Instance()->ChangeScene("scene_menu", tip,
//   UISceneMenu::Param(UISceneMenu::MenuTab::Room));

#include <string>
#include <utility>

namespace velmo {

class UISceneMenu {
public:
    enum class MenuTab { Room = 0, Theme = 1, Wonder = 2, Shop = 3, Hive = 4, Challenge = 5 };

    struct Param {
        explicit Param(UISceneMenu::MenuTab menuTab = UISceneMenu::MenuTab::Room, int targetRoomTypeId = 0,
                       bool showRewardInstant = false, int idWonder = 0, std::string lstReward = {},
                       bool showPopupClaimTheme = false, bool showTabChallenge = false,
                       bool showGachaShop = false)
            : MenuTab(menuTab),
              TargetRoomTypeId(targetRoomTypeId),
              ShowRewardInstant(showRewardInstant),
              IDWonder(idWonder),
              LstReward(std::move(lstReward)),
              ShowPopupClaimTheme(showPopupClaimTheme),
              ShowTabChallenge(showTabChallenge),
              ShowTabGacha(showGachaShop) {}

        UISceneMenu::MenuTab MenuTab;
        int TargetRoomTypeId;  // a room id the room tab scrolls to
        bool ShowRewardInstant;
        int IDWonder;
        std::string LstReward;  // item-list text
        bool ShowPopupClaimTheme;
        bool ShowTabChallenge;
        bool ShowTabGacha;
    };
};

}  // namespace velmo
