#pragma once
// UIWonderDlg: the wonder message popup "WonderMessage": the pause, turn-completed, opens-in and
// come-back message of a wonder run. One of four panels shows by the mode; the pause panel carries the
// music and sound switches. Continue and Back to home close the popup first, then run their action.
//
//   auto param = std::make_shared<UIWonderDlg::Param>();
//   param->Mode = UIWonderDlg::Mode::Pause;
//   param->Turn = turn;
//   param->Continue = [] { ... };
//   tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderMessage), param);
//
// The close of the back key continues, so a paused wonder never stays paused behind a closed popup.

#include <functional>
#include <memory>
#include <string>

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Button;
class Text;
class Toggle;
}  // namespace host

namespace velmo {

class UIWonderDlg : public tarn::ui::UIPopup {
public:
    enum class Mode { Pause = 0, CompletedTurn = 1, OpenIn = 2, Comback = 3 };

    struct Param : tarn::ui::UIParam {
        std::function<void()> BackToHome;  // may be empty
        std::function<void()> Continue;    // may be empty
        int Turn = 0;                      // the turn number shown
        UIWonderDlg::Mode Mode = UIWonderDlg::Mode::Pause;
        int TimeOpenIn = 0;                // seconds
    };

    // Scene data.
    struct Widgets {
        host::Ref<host::Toggle> toggleMusic;
        host::Ref<host::Toggle> toggleSoundEffect;
        host::Ref<host::Text> txtContentPause;
        host::Ref<host::Text> txtContentComeBack;
        host::Ref<host::Text> txtContentCompletedTurn;
        host::Ref<host::Text> txtTurnComeBackLabel;
        host::Ref<host::Text> txtTurnComeBackNumber;
        host::Ref<host::Text> txtOpenInLabel;
        host::Ref<host::Text> txtOpenInTime;
        host::Ref<host::Text> txtCompletedTurnNumber;
        host::Ref<host::Text> txtNextTurn;
        host::Ref<host::GameObject> containerPause;
        host::Ref<host::GameObject> containerCompletedTurn;
        host::Ref<host::GameObject> containerOpenIn;
        host::Ref<host::GameObject> containerComeBack;
        host::Ref<host::Button> btnContinue;
        host::Ref<host::Button> btnBackToHome;
        host::Ref<host::Button> btnOk;  // the opens-in panel's only button
        host::Ref<host::Text> txtTitle;
    };

    static constexpr const char* kTemplateName = "WonderMessagePopup";
    static host::GameObject* BuildTemplate();
    void Bind(const Widgets& widgets) { w_ = widgets; }
    const Widgets& Bound() const { return w_; }

    // "3h 45m" for 13,500 s; "1m" when both are 0.
    static std::string OpenInText(int seconds);

    void OnContinueClick();
    void OnBackToHomeClick();
    void OnToggleMusicClick();
    void OnToggleSoundEffectClick();
    void OnCloseClick() override { OnContinueClick(); }
    bool OnBackClick() override;

    void OnShowing() override;

private:
    Widgets w_;
};

}  // namespace velmo
