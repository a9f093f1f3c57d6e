#pragma once
// UIManager: the single entry through which the game shows toast alerts and the loading blocker, on a
// scene's UI root with the alert manager below it. It also holds the camera of the UI canvases, which
// each UICanvas and AutoSetUiCamera hand to canvases that have none, and the framework's trace hook.
//
//   auto* ui = uiRoot->AddComponent<tarn::ui::UIManager>();   // before the canvases below it
//   ui->loadingObject = blocker;                               // deactivated when the manager wakes
//   tarn::ui::UIManager::ShowAlertMessage("Not enough coins", tarn::ui::AlertType::Error);
//   tarn::ui::UIManager::ShowLoading(2);                      // blocks input for 2 s of game time
//
// The static operations do nothing, after the singleton's error line, while no manager is registered.
// Creating the manager sets the host's log filter to errors for the whole process: information and
// warning lines are dropped from then on (tests that read them set the filter back).

#include <string>
#include <string_view>

#include "host/core/Ref.h"
#include "host/render/Camera.h"
#include "ui-framework/UI/Scripts/UIAlert/AlertType.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace host {
class RectTransform;
}

namespace tarn::ui {

class UIAlertManager;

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

    // A one-line toast.
    static void ShowAlertMessage(const std::string& message, AlertType type);
    // Shows the blocker. With timeToHide > 0 it hides again after that many seconds of game time (an
    // earlier pending auto-hide still comes first); with 0 or less it stays until HideLoading.
    static void ShowLoading(float timeToHide);
    // Cancels every pending auto-hide, then hides the blocker.
    static void HideLoading();
    // The blocker exists and is itself active.
    static bool IsShowingLoading();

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
