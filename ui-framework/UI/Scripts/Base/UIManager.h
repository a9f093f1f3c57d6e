#pragma once
// UIManager: the single entry through which the game opens popups, shows message boxes and toast alerts,
// blocks input with the loading blocker and finds the topmost popup; on a scene's UI root with the popup
// and alert managers below it. It also holds the camera of the UI canvases, which each UICanvas and
// AutoSetUiCamera hand to canvases that have none, and the framework's trace hook.
//
//   auto* ui = uiRoot->AddComponent<tarn::ui::UIManager>();   // before the canvases below it
//   ui->loadingObject = blocker;                               // deactivated when the manager wakes
//   UIManager::ShowPopup("Shop", std::make_shared<UIShopDlg::Param>());
//   UIManager::ShowMessage("Leave", "Leave the room?", UIMessageBox::MessageBoxType::Yes_No, onAnswer);
//   UIManager::ShowAlertMessage("Not enough coins", AlertType::Error);
//   UIManager::ShowLoading(2);                                 // blocks input for 2 s of game time
//
// The static operations do nothing, after the singleton's error line, while no manager is registered.
// Creating the manager sets the host's log filter to errors for the whole process: information and
// warning lines are dropped from then on (tests that read them set the filter back).

#include <string>
#include <string_view>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/render/Camera.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIAlert/AlertType.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace host {
class RectTransform;
}

namespace tarn::ui {

class UIAlertManager;
class UIPopup;
class UIPopupManager;

class UIManager : public ManualSingletonActor<UIManager> {
public:
    // Kept for the trace hook; nothing reads it.
    bool showDebugLog = true;
    // Scene data; may be none or destroyed.
    host::Ref<host::Camera> UICamera;
    // The full-screen blocker; inactive while not loading.
    host::Ref<host::RectTransform> loadingObject;
    // Scene data, or the first one found on the manager's object or below it at creation.
    host::Ref<UIAlertManager> _alertManager;
    host::Ref<UIPopupManager> _popupManager;

    // Opens the named popup, building it on first use.
    static void ShowPopup(std::string_view popupName, UIParameter param = {});
    // The popup "MessageBox" with these four values.
    static void ShowMessage(std::string title, std::string message, UIMessageBox::MessageBoxType type,
                            UIMessageBox::OnMessageBoxAction callback = {});
    // A one-line toast.
    static void ShowAlertMessage(const std::string& message, AlertType type);
    // Shows the blocker. With timeToHide > 0 it hides again after that many seconds of game time (an
    // earlier pending auto-hide still comes first); with 0 or less it stays until HideLoading.
    static void ShowLoading(float timeToHide);
    // Cancels every pending auto-hide, then hides the blocker.
    static void HideLoading();
    // The blocker exists and is itself active.
    static bool IsShowingLoading();

    // The popup that finished showing last and is still shown; none when none is.
    static UIPopup* GetTopVisiblePopup();
    static bool HasVisiblePopup();
    static void DestroyAllPopups();
    // The popup manager's OnShowPopup and OnHidePopup; none without a manager.
    static host::Event<const std::string&>* OnManagerShowPopup();
    static host::Event<const std::string&>* OnManagerHidePopup();
    // A popup already built under the name; never builds one.
    UIPopup* GetPopup(std::string_view popupName) const;

    // The auto-hide, invoked by name.
    void HideLoadingCallback();

    // The framework's trace hook: popups, views, buttons and animations pass their trace texts here. It
    // writes nothing, so the traces cost no log lines in a shipped game.
    template <class T>
    static void DebugLog(std::string_view /*message*/, const T* /*component*/) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Scenes come and go under the manager; it keeps what it shows.
    void OnSceneLoaded(const std::string& sceneName);

    bool subscribed_ = false;
};

}  // namespace tarn::ui
