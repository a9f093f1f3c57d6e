#pragma once
// UIAlertManager: queued toast alerts. The first alert of an idle queue shows inside the call; each next
// one follows 0.5 s of game time after the one before, so with the default 2 s toast at most four are on
// screen at once, each rising on its own. Toasts are pooled and reused.
//
//   alerts->alertContainer = toastLayer;
//   alerts->alertItemTemplate = host::Object::Instantiate("AlertItem", hiddenTemplates)
//                                   ->GetComponent<UIAlertItem>();   // a registered template
//   alerts->ShowAlertMessage("Not enough coins", AlertType::Error);
//
// The template must be built from a registered template: copies of it are built again, so its parts
// refer to the copy's own children.

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/UIAlert/AlertType.h"

namespace host {
class Transform;
}

namespace tarn::ui {

class UIAlertItem;

class UIAlertManager : public host::Behaviour {
public:
    // One element of a toast: a text line or an icon.
    using AlertElement = std::variant<std::string, host::Ref<host::Sprite>>;

    struct AlertData {
        // In display order.
        std::vector<AlertElement> data;
        AlertType type = AlertType::Normal;
    };

    // Scene data: the parent of the toasts, and the toast copied for each new one.
    host::Ref<host::Transform> alertContainer;
    host::Ref<UIAlertItem> alertItemTemplate;
    // How long one toast lives, in seconds of game time.
    float alertTimeShow = 2;

    void ShowAlertMessage(const std::string& message, AlertType type);
    // Queues the toast; an empty list queues nothing.
    void ShowAlertMessage(AlertType type, std::vector<AlertElement> data);

    // An idle toast from the pool, or a new copy of the template under alertContainer; activated. None,
    // after an error line, without a template or a container.
    UIAlertItem* GetItemFromPool();
    // Deactivates the toast and keeps it for the next alert.
    void EnqueueAlertItem(UIAlertItem* item);

    bool IsShowingAlert() const { return showingAlert_; }
    int PendingCount() const { return static_cast<int>(pendingAlerts_.size()); }

private:
    host::Routine ShowRoutine();

    bool showingAlert_ = false;
    std::deque<host::Ref<UIAlertItem>> alertItemPool_;
    std::deque<AlertData> pendingAlerts_;
};

}  // namespace tarn::ui
