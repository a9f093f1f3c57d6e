/*
 * Feeds queued alerts to toasts one at a time. ShowAlertMessage appends to the queue and starts
 * ShowRoutine if none is running; the routine takes a toast from the pool for each alert, shows it
 * and waits before the next. Toasts come back through EnqueueAlertItem when their rise ends, which
 * is independent of the routine's pace.
 */
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"

#include <utility>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"

namespace tarn::ui {

namespace {
constexpr float kSecondsBetweenAlerts = 0.5f;
constexpr float kStartPositionY = 20;
}  // namespace

void UIAlertManager::ShowAlertMessage(const std::string& message, AlertType type) {
    ShowAlertMessage(type, {AlertElement(message)});
}

void UIAlertManager::ShowAlertMessage(AlertType type, std::vector<AlertElement> data) {
    if (data.empty()) return;
    pendingAlerts_.push_back({std::move(data), type});
    // The routine sets showingAlert_ before its first wait, so alerts added meanwhile only join
    // the queue and no second routine runs beside it.
    if (!showingAlert_) StartRoutine(ShowRoutine());
}

host::Routine UIAlertManager::ShowRoutine() {
    showingAlert_ = true;
    while (!pendingAlerts_.empty()) {
        // Moved out before pop_front, which destroys the queue's own element.
        const AlertData alert = std::move(pendingAlerts_.front());
        pendingAlerts_.pop_front();
        // Without a toast the alert is dropped; the queue keeps its pace.
        if (UIAlertItem* item = GetItemFromPool())
            item->Show(alertTimeShow, kStartPositionY, alert.type, alert.data);
        // The wait also follows the last alert, so one arriving 0.2 s later still keeps its
        // distance. Three alerts queued at once show at 0, 0.5 and 1 s, and the routine ends at
        // 1.5 s.
        co_await host::WaitSeconds{kSecondsBetweenAlerts};
    }
    showingAlert_ = false;
}

UIAlertItem* UIAlertManager::GetItemFromPool() {
    while (!alertItemPool_.empty()) {
        UIAlertItem* item = alertItemPool_.front().Get();
        alertItemPool_.pop_front();
        // Toasts destroyed while pooled are dropped here.
        if (!item) continue;
        item->gameObject()->SetActive(true);
        return item;
    }
    if (!alertItemTemplate || !alertContainer) {
        host::Debug::LogError("UIAlertManager " + name() +
                              " has no toast template or no container: alert dropped");
        return nullptr;
    }
    host::GameObject* copy = host::Object::Instantiate(alertItemTemplate->gameObject(), alertContainer.Get());
    UIAlertItem* item = copy ? copy->GetComponent<UIAlertItem>() : nullptr;
    if (!item) {
        host::Debug::LogError("UIAlertManager " + name() + ": the toast template made no UIAlertItem");
        return nullptr;
    }
    item->Manager = host::Ref<UIAlertManager>(this);
    copy->SetActive(true);
    return item;
}

// Call it once per showing: the pool does not look for duplicates, and a toast held twice would be
// handed out twice.
void UIAlertManager::EnqueueAlertItem(UIAlertItem* item) {
    if (!item) return;
    item->gameObject()->SetActive(false);
    alertItemPool_.push_back(host::Ref<UIAlertItem>(item));
}

}  // namespace tarn::ui
