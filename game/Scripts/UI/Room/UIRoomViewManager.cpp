/*
 * Maps each room view kind to its registered name and forwards show, hide and visibility calls to
 * the scene's view manager, which must be set first through SetViewManager. Without one, a call
 * logs an error and changes nothing, and a visibility query answers false.
 */
#include "game/Scripts/UI/Room/UIRoomViewManager.h"

#include <string>

#include "host/core/Debug.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace velmo {

std::string_view UIRoomViewManager::ViewName(RoomViewType type) {
    switch (type) {
        case RoomViewType::RoomPlay: return "RoomPlay";
        case RoomViewType::RoomCompleted: return "RoomCompleted";
        case RoomViewType::RoomCards: return "RoomCards";
    }
    // Reached only by a value outside the enum, such as a cast integer; callers pass the empty
    // name on unchecked.
    return "";
}

tarn::ui::UIViewManager* UIRoomViewManager::Views() const {
    tarn::ui::UIViewManager* views = viewManager_.Get();
    if (!views) host::Debug::LogError("UIRoomViewManager has no view manager");
    return views;
}

void UIRoomViewManager::ShowView(RoomViewType type, tarn::ui::UIParameter param) {
    if (auto* views = Views()) views->ShowView(ViewName(type), std::move(param));
}

void UIRoomViewManager::HideView(RoomViewType type, bool instant) {
    if (auto* views = Views()) views->HideView(ViewName(type), instant);
}

bool UIRoomViewManager::IsViewVisible(RoomViewType type) const {
    auto* views = Views();
    if (!views) return false;
    tarn::ui::UIViewController* controller = views->GetViewControllerByName(ViewName(type));
    // A missing controller and a missing view both count as not visible.
    tarn::ui::UIView* view = controller ? controller->View() : nullptr;
    return view && view->IsVisible();
}

void UIRoomViewManager::HideAllViews() {
    HideView(RoomViewType::RoomPlay);
    HideView(RoomViewType::RoomCompleted);
}

}  // namespace velmo
