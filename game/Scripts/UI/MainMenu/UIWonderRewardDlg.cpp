/*
 * Builds the reward popup and drives it from its parameter: a showing records and displays the
 * parameter, and OK pays it and closes. The claimed flag joins the two steps: a showing with a
 * parameter clears it and a successful OK sets it, so one showing pays at most once. A refused
 * grant leaves the flag clear, so OK can be pressed again.
 */
#include "game/Scripts/UI/MainMenu/UIWonderRewardDlg.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/Debug.h"
#include "host/ui/Button.h"

namespace velmo {

using L = SceneLook;

host::GameObject* UIWonderRewardDlg::BuildTemplate() {
    host::Transform* panel = L::PopupFrame("WonderReward", {460, 360});
    host::GameObject* root = panel->parent()->gameObject();
    host::Text* description = L::Label("Description", panel, 26, L::kTextPrimary);
    L::Place(description->gameObject(), {0.5f, 0.5f}, {0, 50}, {400, 200});
    host::Button* ok = L::Button("BtnOk", "OK", panel, L::kPrimary, 26);
    L::Place(ok->gameObject(), {0.5f, 0}, {0, 60}, {200, 70});

    auto* dlg = root->AddComponent<UIWonderRewardDlg>();
    dlg->SetDescription(description);
    const host::Ref<UIWonderRewardDlg> self(dlg);
    ok->onClick().Subscribe(dlg, [self] {
        if (self) self->OnOkClick();
    });
    return root;
}

const std::string& UIWonderRewardDlg::DescriptionText() const {
    static const std::string none;
    return description_ ? description_->text() : none;
}

void UIWonderRewardDlg::OnShowing() {
    UIPopup::OnShowing();
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (!param) return;
    shown_.push_back(*param);
    claimed_ = false;
    if (host::Text* text = description_.Get()) text->SetText(param->Description);
}

void UIWonderRewardDlg::OnOkClick() {
    const std::shared_ptr<Param> param = ParameterAs<Param>();
    if (claimed_ || !param) return;
    // A theme claim or an empty list skips the hub altogether and goes straight to closing.
    if (!param->IsThemeClaim && !param->ListItems.empty()) {
        PlayerDatabase* hub = PlayerDatabase::Instance();
        // A refused grant keeps the popup open, so the reward is not lost without a word.
        if (!hub || !hub->AddListResources(param->ListItems, param->AnalyticSource)) {
            host::Debug::LogError("Wonder reward not granted: the popup stays");
            return;
        }
    }
    // Set before closing, so another press during the hide returns early. The local pointer keeps
    // the parameter and its callback alive past the close.
    claimed_ = true;
    OnCloseClick();
    if (param->OnCloseCallback) param->OnCloseCallback();
}

}  // namespace velmo
