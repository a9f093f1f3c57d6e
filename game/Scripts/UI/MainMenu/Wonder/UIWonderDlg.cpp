#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"

#include <string>

namespace velmo {

host::GameObject* UIWonderDlg::BuildTemplate() { return UIRecordingPopup::BuildTemplate<UIWonderDlg>("Wonder"); }

void UIWonderDlg::OnShowing() {
    UIRecordingPopup::OnShowing();
    const auto param = ParameterAs<Param>();
    if (!param) return;
    const std::string turn = std::to_string(param->Turn);
    switch (param->Mode) {
        case Mode::Pause:
            SetTitle("Paused");
            break;
        case Mode::CompletedTurn:
            SetTitle("Turn " + turn + " done");
            break;
        case Mode::OpenIn:
            SetTitle("Opens in " + std::to_string(param->TimeOpenIn) + " s");
            break;
        case Mode::Comback:
            SetTitle("Welcome back: turn " + turn);
            break;
    }
}

void UIWonderDlg::OnContinueClick() {
    const auto param = ParameterAs<Param>();
    Hide(false);
    if (param && param->Continue) param->Continue();
}

void UIWonderDlg::OnBackToHomeClick() {
    const auto param = ParameterAs<Param>();
    Hide(false);
    if (param && param->BackToHome) param->BackToHome();
}

}  // namespace velmo
