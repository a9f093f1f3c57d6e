#include "ui-framework/UI/Scripts/Base/UIManager.h"

#include "host/assets/SceneManager.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"

namespace tarn::ui {

namespace {
constexpr std::string_view kHideLoadingCallback = "HideLoadingCallback";
}  // namespace

void UIManager::Awake() {
    ManualSingletonActor<UIManager>::Awake();
    if (!IsRegisteredInstance()) return;
    RegisterMethod(std::string(kHideLoadingCallback), [this] { HideLoadingCallback(); });
    if (!_alertManager) _alertManager = host::Ref<UIAlertManager>(gameObject()->GetComponentInChildren<UIAlertManager>(true));
    if (loadingObject) loadingObject->gameObject()->SetActive(false);
    host::SceneManager::Current().sceneLoaded.Subscribe(this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    subscribed_ = true;
    host::Debug::SetFilter(host::LogType::Error);
}

void UIManager::OnDestroy() {
    if (subscribed_) host::SceneManager::Current().sceneLoaded.UnsubscribeOwner(this);
    ManualSingletonActor<UIManager>::OnDestroy();
}

void UIManager::OnSceneLoaded(const std::string& /*sceneName*/) {}

void UIManager::ShowAlertMessage(const std::string& message, AlertType type) {
    UIManager* manager = Instance();
    if (!manager) return;
    UIAlertManager* alerts = manager->_alertManager.Get();
    if (!alerts) {
        host::Debug::LogError("UIManager has no UIAlertManager: alert \"" + message + "\" dropped");
        return;
    }
    alerts->ShowAlertMessage(message, type);
}

void UIManager::ShowLoading(float timeToHide) {
    UIManager* manager = Instance();
    if (!manager) return;
    if (host::RectTransform* blocker = manager->loadingObject.Get()) blocker->gameObject()->SetActive(true);
    if (timeToHide <= 0)
        manager->CancelInvoke(kHideLoadingCallback);
    else
        manager->Invoke(kHideLoadingCallback, timeToHide);
}

void UIManager::HideLoading() {
    UIManager* manager = Instance();
    if (!manager) return;
    manager->CancelInvoke(kHideLoadingCallback);
    manager->HideLoadingCallback();
}

bool UIManager::IsShowingLoading() {
    UIManager* manager = Instance();
    if (!manager) return false;
    const host::RectTransform* blocker = manager->loadingObject.Get();
    return blocker && blocker->gameObject()->activeSelf();
}

void UIManager::HideLoadingCallback() {
    if (host::RectTransform* blocker = loadingObject.Get()) blocker->gameObject()->SetActive(false);
}

}  // namespace tarn::ui
