#pragma once
// UIWonderDlg: the wonder message popup "WonderMessage": the pause, turn-completed, opens-in and
// come-back message of a wonder run. For now it shows the message's title and a close button, which
// continues; the panels with their texts and the music and sound switches come with the wonder views.
//
//   auto param = std::make_shared<UIWonderDlg::Param>();
//   param->Mode = UIWonderDlg::Mode::Pause;
//   param->Turn = group;
//   param->Continue = [] { ... };
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderMessage), param);

#include <functional>

#include "game/Scripts/UI/Common/UIRecordingPopup.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"

namespace velmo {

class UIWonderDlg : public UIRecordingPopup {
public:
    enum class Mode { Pause = 0, CompletedTurn = 1, OpenIn = 2, Comback = 3 };

    struct Param : tarn::ui::UIParam {
        std::function<void()> BackToHome;  // may be empty
        std::function<void()> Continue;    // may be empty
        int Turn = 0;                      // the turn number shown
        UIWonderDlg::Mode Mode = UIWonderDlg::Mode::Pause;
        int TimeOpenIn = 0;                // seconds
    };

    static constexpr const char* kTemplateName = "WonderMessagePopup";
    static host::GameObject* BuildTemplate();

    // Each closes the popup, then calls its action when the parameter has one.
    void OnContinueClick();
    void OnBackToHomeClick();
    // The close button continues: a paused wonder must not stay paused behind a closed popup.
    void OnCloseClick() override { OnContinueClick(); }

    void OnShowing() override;
};

}  // namespace velmo
