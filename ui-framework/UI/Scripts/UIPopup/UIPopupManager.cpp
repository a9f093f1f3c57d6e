/*
 * Opens, caches and closes popups by name. ShowPopup takes a live controller from popups_ or
 * builds one from the database link, then shows it, waiting first if it is still hiding. A
 * separate list, visiblePopups_, is fed through AddVisiblePopup and RemoveVisiblePopup and answers
 * which popup is on top. Both lists hold host::Ref, so a destroyed popup reads as empty and is
 * skipped or rebuilt. A new popup must be named, cached and initialized before its first show,
 * which GetOrCreate does in that order.
 */
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace tarn::ui {

void UIPopupManager::ShowMessageDialog(std::string title, std::string message,
                                       UIMessageBox::MessageBoxType type,
                                       UIMessageBox::OnMessageBoxAction callback) {
    ShowPopup(ToString(UIPopupName::MessageBox),
              std::make_shared<UIMessageBox::MessageBoxParam>(type, std::move(callback), std::move(title),
                                                              std::move(message)));
}

void UIPopupManager::ShowPopup(std::string_view name, UIParameter ps) {
    UIManager::DebugLog("ShowPopup " + std::string(name), this);
    UIPopupController* controller = GetOrCreate(name, ps);
    if (!controller) {
        host::Debug::LogError("Cannot get or create popup " + std::string(name));
        return;
    }
    // The controller refuses a show while its popup hides, so the request goes to a routine that
    // shows it once the hide is over; ps is moved only on this path.
    if (controller->IsHidding()) {
        StartRoutine(WaitToShow(controller, std::move(ps)));
        return;
    }
    ShowNow(*controller, ps);
}

void UIPopupManager::ShowNow(UIPopupController& controller, const UIParameter& ps) {
    controller.Show(ps);
    OnShowPopup.Invoke(controller.name());
}

// Holding a Ref rather than a raw pointer lets the loop notice that the popup was destroyed
// between frames.
host::Routine UIPopupManager::WaitToShow(host::Ref<UIPopupController> controller, UIParameter ps) {
    while (controller && controller->IsHidding()) co_await host::NextFrame{};
    // Destroyed while it waited: nothing to show.
    if (!controller) co_return;
    ShowNow(*controller, ps);
}

UIPopupController* UIPopupManager::GetOrCreate(std::string_view name, const UIParameter& ps) {
    // An entry whose popup was destroyed fails this test and is rebuilt below.
    if (const Entry* entry = Find(name); entry && entry->controller) {
        UIManager::DebugLog("Load dialog from cache " + std::string(name), this);
        return entry->controller.Get();
    }
    UIManager::DebugLog("Create new dialog " + std::string(name), this);
    UIPopupController* controller = CreateFromDatabase(name);
    if (!controller) return nullptr;
    // The events report the object's name, so it has to be the popup name before the first show or
    // hide.
    controller->gameObject()->SetName(name);
    UIPopup* popup = controller->Popup();
    // A dead entry is refilled in place: with Shop then Reward cached, a rebuilt Shop still comes
    // first in LiveControllers.
    auto entry = std::find_if(popups_.begin(), popups_.end(), [&](const Entry& e) { return e.name == name; });
    if (entry == popups_.end()) entry = popups_.insert(popups_.end(), Entry{std::string(name), {}, {}});
    entry->controller = controller;
    entry->popup = popup;
    // The entry is cached before this call, so OnInit can already find the popup by name. The
    // iterator is not used afterwards, since a hook that opens another new popup may grow popups_.
    popup->Initialize(ps);
    // The Ref covers a popup that outlives its manager.
    popup->OnPubScaleHidingEvent = [manager = host::Ref<UIPopupManager>(this)] {
        if (manager) manager->OnHidePopup.Invoke("");
    };
    return controller;
}

UIPopupController* UIPopupManager::CreateFromDatabase(std::string_view name) {
    const UIPopupLink* link = database.Find(name);
    if (!link) return nullptr;
    host::GameObject* instance = Instantiate(link->templateName, popupsContainer.Get(), false);
    if (!instance) return nullptr;
    auto* controller = instance->GetComponent<UIPopupController>();
    const char* missing = !controller                          ? "UIPopupController"
                          : !instance->GetComponent<UIPopup>() ? "UIPopup"
                                                               : nullptr;
    if (missing) {
        // Gone at once, so it takes no place among the popups for the rest of the frame.
        DestroyImmediate(instance);
        host::Debug::LogError("Cannot instance " + std::string(name));
        host::Debug::LogError(std::string(name) + " doesn't have component " + missing + "!");
        return nullptr;
    }
    // Done before GetOrCreate initializes the popup, so PopupManager() already answers in OnInit.
    controller->Initialize(this);
    return controller;
}

const UIPopupManager::Entry* UIPopupManager::Find(std::string_view name) const {
    for (const Entry& entry : popups_)
        if (entry.name == name) return &entry;
    return nullptr;
}

UIPopupController* UIPopupManager::GetPopupController(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry || !entry->controller) {
        UIManager::DebugLog("No PopupController with name " + std::string(name), this);
        return nullptr;
    }
    return entry->controller.Get();
}

UIPopup* UIPopupManager::GetPopup(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry || !entry->popup) {
        UIManager::DebugLog("No Popup with name " + std::string(name), this);
        return nullptr;
    }
    return entry->popup.Get();
}

void UIPopupManager::HidePopup(std::string_view name, bool instantHide) {
    host::Debug::Log("HidePopup " + std::string(name));
    const Entry* entry = Find(name);
    UIPopupController* controller = entry ? entry->controller.Get() : nullptr;
    if (!controller) return;
    // Ignored unless the popup is Shown. An instant hide raises "" through OnPubScaleHidingEvent
    // before the name below; an animated one raises it later.
    controller->Hide(instantHide);
    OnHidePopup.Invoke(controller->name());
}

// Returns a copy, because hooks and listeners that run during the loops over it may add to popups_
// and invalidate its iterators.
std::vector<UIPopupController*> UIPopupManager::LiveControllers() const {
    std::vector<UIPopupController*> live;
    for (const Entry& entry : popups_)
        if (UIPopupController* controller = entry.controller.Get()) live.push_back(controller);
    return live;
}

void UIPopupManager::HideAllDialog() {
    for (UIPopupController* controller : LiveControllers()) {
        // A hook of an earlier popup may have destroyed this one.
        if (!host::IsAlive(controller)) continue;
        controller->Hide(true);
        OnHidePopup.Invoke(controller->name());
    }
}

void UIPopupManager::DestroyAllPopups() {
    StartRoutine(WaitDestroyAllDialog());
}

host::Routine UIPopupManager::WaitDestroyAllDialog() {
    // The list is taken after the wait, so popups created meanwhile are included.
    co_await host::WaitSecondsRealtime{0.01f};
    for (UIPopupController* controller : LiveControllers()) {
        if (!host::IsAlive(controller)) continue;
        OnHidePopup.Invoke(controller->name());
        if (controller->DestroyOnLoadScene)
            controller->DoDestroy();
        else
            controller->Hide(true);
    }
}

UIPopup* UIPopupManager::GetTopVisiblePopup() const {
    for (auto it = visiblePopups_.rbegin(); it != visiblePopups_.rend(); ++it)
        if (UIPopup* popup = it->Get()) return popup;
    return nullptr;
}

std::vector<UIPopup*> UIPopupManager::VisiblePopups() const {
    std::vector<UIPopup*> live;
    for (const host::Ref<UIPopup>& popup : visiblePopups_)
        if (popup) live.push_back(popup.Get());
    return live;
}

void UIPopupManager::AddVisiblePopup(UIPopup* popup) {
    const host::Ref<UIPopup> ref(popup);
    // A popup already listed keeps its place and does not move to the top.
    if (std::find(visiblePopups_.begin(), visiblePopups_.end(), ref) == visiblePopups_.end())
        visiblePopups_.push_back(ref);
}

void UIPopupManager::RemoveVisiblePopup(UIPopup* popup) {
    const host::Ref<UIPopup> ref(popup);
    auto it = std::find(visiblePopups_.begin(), visiblePopups_.end(), ref);
    if (it != visiblePopups_.end()) visiblePopups_.erase(it);
}

void UIPopupManager::RemoveHiddenAndDeadPopups() {
    // Walking down keeps the unvisited indices valid after an erase: for three entries i is 2, 1,
    // 0, and an empty list ends at once.
    for (auto i = visiblePopups_.size(); i-- > 0;)
        if (!visiblePopups_[i]) visiblePopups_.erase(visiblePopups_.begin() + static_cast<long>(i));
    // Needs the dead entries gone, because it dereferences each one left.
    for (auto i = visiblePopups_.size(); i-- > 0;)
        if (visiblePopups_[i]->VisibilityState() == VisibilityState::Hidden)
            visiblePopups_.erase(visiblePopups_.begin() + static_cast<long>(i));
}

}  // namespace tarn::ui
