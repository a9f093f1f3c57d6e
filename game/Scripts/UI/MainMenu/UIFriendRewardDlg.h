#pragma once
// UIFriendRewardDlg: the popup "FriendReward" of the friends' daily energy gifts, with its parameter. No
// friend source exists, so nothing opens it; its template is registered with the other popups.

#include <functional>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXItem.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UIFriendRewardDlg : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "FriendRewardPopup";
    static host::GameObject* BuildTemplate();

    struct Param : tarn::ui::UIParam {
        std::vector<std::string> lstFriendReceive;
        QLXItemList lstItem;
        int AmountEnergy = 0;
        std::string source;
        std::function<void()> OnCloseClick;
    };
};

}  // namespace velmo
