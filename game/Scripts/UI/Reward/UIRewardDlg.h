#pragma once
// UIRewardDlg: the game's general reward popup, opened under the name "Reward". For now only its parameter
// record, which every screen that hands the player something builds; the popup itself comes with the menu.
//
//   auto param = std::make_shared<UIRewardDlg::Param>();
//   param->ListItems = granted;
//   param->OnCloseCallback = [] { ... };
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), param);

#include <functional>

#include "game/Scripts/Common/QLXItem.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"

namespace velmo {

class UIRewardDlg {
public:
    // Which view the popup shows.
    enum class ViewType { Congratulation = 0, Preview = 1, Claim = 2, Buy = 3, ClaimAndAds = 4 };

    struct Param : tarn::ui::UIParam {
        ViewType Type = ViewType::Congratulation;
        QLXItemList ListItems;
        // Run when the popup closes; may be empty.
        std::function<void()> OnCloseCallback;
    };
};

}  // namespace velmo
