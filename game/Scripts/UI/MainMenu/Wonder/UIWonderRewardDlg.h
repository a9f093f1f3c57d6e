#pragma once
// UIWonderRewardDlg: the popup "WonderReward", which pays a wonder's reward and announces a newly unlocked
// decoration theme. For now it shows the description with an OK button and keeps every parameter it was
// shown with; OK grants a wonder reward (never a theme claim), then hides and runs the close callback.
// A grant the hub refuses keeps the popup open, so a reward is never dropped unseen.
//
//   auto param = std::make_shared<UIWonderRewardDlg::Param>();
//   param->Description = text;
//   param->ListItems = items;
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderReward), param);

#include <functional>
#include <string>
#include <vector>

#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/UI/Common/UIRecordingPopup.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"

namespace velmo {

class UIWonderRewardDlg : public UIRecordingPopup {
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

    static constexpr const char* kTemplateName = "WonderRewardPopup";
    static host::GameObject* BuildTemplate();

    // Every parameter the popup was shown with, oldest first.
    const std::vector<Param>& Shown() const { return shown_; }

    // The OK button.
    void OnCloseClick() override;
    void OnShowing() override;

private:
    std::vector<Param> shown_;
    bool claimed_ = false;
};

}  // namespace velmo
