#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardDlg.h"

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/Debug.h"

namespace velmo {

host::GameObject* UIWonderRewardDlg::BuildTemplate() {
    host::GameObject* root = UIRecordingPopup::BuildTemplate<UIWonderRewardDlg>("");
    auto* dlg = root->GetComponent<UIWonderRewardDlg>();
    if (host::Button* ok = dlg->CloseButton())
        if (auto* label = ok->GetComponentInChildren<host::Text>()) label->SetText("OK");
    return root;
}

void UIWonderRewardDlg::OnShowing() {
    UIRecordingPopup::OnShowing();
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param) return;
    shown_.push_back(*param);
    claimed_ = false;
    SetTitle(param->Description);
}

void UIWonderRewardDlg::OnCloseClick() {
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param) {
        UIRecordingPopup::OnCloseClick();
        return;
    }
    if (claimed_) return;
    if (!param->IsThemeClaim && !param->ListItems.empty()) {
        PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
        if (!hub || !hub->AddListResources(param->ListItems, param->AnalyticSource)) {
            host::Debug::LogError("Wonder reward not granted: the popup stays open");
            return;
        }
    }
    claimed_ = true;
    UIRecordingPopup::OnCloseClick();
    if (param->OnCloseCallback) param->OnCloseCallback();
}

}  // namespace velmo
