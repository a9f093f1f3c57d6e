/*
 * Gives callers one place to reach popups, alerts and the loading blocker. Awake finds the popup
 * and alert managers below this object, hides the blocker and subscribes to scene loads; OnDestroy
 * ends that subscription. Most popup calls go through Popups, and when it returns null they do
 * nothing or return an empty result. The loading calls show or hide the blocker and share one
 * named callback as their timer.
 */
#include "ui-framework/UI/Scripts/Base/UIManager.h"

#include <utility>

#include "host/assets/SceneManager.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace tarn::ui {

namespace {
constexpr std::string_view kHideLoadingCallback = "HideLoadingCallback";
}  // namespace

void UIManager::Awake() {
    ManualSingletonActor<UIManager>::Awake();
    // An instance that is not the registered one stops here with subscribed_ still false, so its
    // OnDestroy has no subscription to remove.
    if (!IsRegisteredInstance()) return;
    // ShowLoading and HideLoading schedule and cancel the callback by this name, so it is
    // registered before either can need it.
    RegisterMethod(std::string(kHideLoadingCallback), [this] { HideLoadingCallback(); });
    // A manager assigned beforehand is kept; the children are searched only when the reference is
    // empty.
    if (!_popupManager)
        _popupManager = host::Ref<UIPopupManager>(gameObject()->GetComponentInChildren<UIPopupManager>(true));
    if (!_alertManager)
        _alertManager = host::Ref<UIAlertManager>(gameObject()->GetComponentInChildren<UIAlertManager>(true));
    if (loadingObject) loadingObject->gameObject()->SetActive(false);
    host::SceneManager::Current().sceneLoaded.Subscribe(
        this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    subscribed_ = true;
    // The filter belongs to the shared Debug class, so it also affects logging outside this one.
    host::Debug::SetFilter(host::LogType::Error);
}

void UIManager::OnDestroy() {
    // The subscribed function holds this object's address, so it must be removed before the object
    // goes, or a later scene load would call into a destroyed manager.
    if (subscribed_) host::SceneManager::Current().sceneLoaded.UnsubscribeOwner(this);
    ManualSingletonActor<UIManager>::OnDestroy();
}

void UIManager::OnSceneLoaded(const std::string& /*sceneName*/) {}

namespace {

// The registered manager's popup manager; none, after an error line, when either is missing.
UIPopupManager* Popups() {
    UIManager* manager = UIManager::Instance();
    if (!manager) return nullptr;
    UIPopupManager* popups = manager->_popupManager.Get();
    if (!popups) host::Debug::LogError("UIManager has no UIPopupManager");
    return popups;
}

}  // namespace

void UIManager::ShowPopup(std::string_view popupName, UIParameter param) {
    if (UIPopupManager* popups = Popups()) popups->ShowPopup(popupName, std::move(param));
}

void UIManager::ShowMessage(std::string title, std::string message, UIMessageBox::MessageBoxType type,
                            UIMessageBox::OnMessageBoxAction callback) {
    if (UIPopupManager* popups = Popups())
        popups->ShowMessageDialog(std::move(title), std::move(message), type, std::move(callback));
}

UIPopup* UIManager::GetTopVisiblePopup() {
    UIPopupManager* popups = Popups();
    return popups ? popups->GetTopVisiblePopup() : nullptr;
}

bool UIManager::HasVisiblePopup() {
    UIPopupManager* popups = Popups();
    // False also when there is no popup manager to ask.
    return popups && !popups->VisiblePopups().empty();
}

void UIManager::DestroyAllPopups() {
    if (UIPopupManager* popups = Popups()) popups->DestroyAllPopups();
}

// The event belongs to the popup manager: callers must check for null and must not keep the
// pointer longer than that manager lives.
host::Event<const std::string&>* UIManager::OnManagerShowPopup() {
    UIPopupManager* popups = Popups();
    return popups ? &popups->OnShowPopup : nullptr;
}

host::Event<const std::string&>* UIManager::OnManagerHidePopup() {
    UIPopupManager* popups = Popups();
    return popups ? &popups->OnHidePopup : nullptr;
}

UIPopup* UIManager::GetPopup(std::string_view popupName) const {
    // Uses this object's own reference instead of Popups, so a missing popup manager gives null
    // without an error line.
    const UIPopupManager* popups = _popupManager.Get();
    return popups ? popups->GetPopup(popupName) : nullptr;
}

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
    // Zero or less means no time limit. The cancel matters after an earlier timed call: in
    // ShowLoading(5) followed by ShowLoading(0), the first timer would otherwise hide the blocker
    // after 5 s.
    if (timeToHide <= 0)
        manager->CancelInvoke(kHideLoadingCallback);
    else
        manager->Invoke(kHideLoadingCallback, timeToHide);
}

void UIManager::HideLoading() {
    UIManager* manager = Instance();
    if (!manager) return;
    // A timer left running could hide a blocker shown later: after ShowLoading(10) and a
    // HideLoading at 3 s, it would still fire at 10 s.
    manager->CancelInvoke(kHideLoadingCallback);
    manager->HideLoadingCallback();
}

bool UIManager::IsShowingLoading() {
    UIManager* manager = Instance();
    if (!manager) return false;
    const host::RectTransform* blocker = manager->loadingObject.Get();
    // Reads the blocker's own active flag, which is also what ShowLoading and HideLoadingCallback
    // set.
    return blocker && blocker->gameObject()->activeSelf();
}

void UIManager::HideLoadingCallback() {
    if (host::RectTransform* blocker = loadingObject.Get()) blocker->gameObject()->SetActive(false);
}

}  // namespace tarn::ui
