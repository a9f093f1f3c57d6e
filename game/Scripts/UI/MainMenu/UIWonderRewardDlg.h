#pragma once
// UIWonderRewardDlg: the popup "WonderReward", which pays a wonder's reward and announces a newly unlocked
// decoration theme. For now it shows the description with an OK button and keeps every parameter it was
// shown with; OK grants a wonder reward (never a theme claim), then runs the close callback and hides.
//
//   auto param = std::make_shared<UIWonderRewardDlg::Param>();
//   param->Description = text;
//   param->ListItems = QLXItemUtils::ParseStringToListItem(reward);
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderReward), param);

#include <functional>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXItem.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UIWonderRewardDlg : public tarn::ui::UIPopup {
public:
    struct Param : tarn::ui::UIParam {
        QLXItemList ListItems;
        std::string Description;
        std::function<void()> OnCloseCallback;  // after the reward is claimed; may be empty
        std::string AnalyticSource;
        int IDWonder = 0;
        bool IsCompletedWonder = false;  // a completed wonder's reward rather than a turn's
        bool IsThemeClaim = false;       // announces an unlocked theme; nothing is paid
    };

    // The template: a panel with the description and an OK button. Register it under kTemplate.
    static constexpr const char* kTemplate = "WonderRewardPopup";
    static host::GameObject* BuildTemplate();

    // Every parameter the popup was shown with, oldest first.
    const std::vector<Param>& Shown() const { return shown_; }
    const std::string& DescriptionText() const;

    void OnOkClick();

    // Scene data.
    void SetDescription(host::Text* text) { description_ = text; }

protected:
    void OnShowing() override;

private:
    host::Ref<host::Text> description_;
    std::vector<Param> shown_;
    bool claimed_ = false;
};

}  // namespace velmo
