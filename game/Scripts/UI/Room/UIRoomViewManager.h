#pragma once
// UIRoomViewManager: switches the room scene's full-screen views by kind. Each kind's name is the view's
// registered name in the scene's UIViewManager ("RoomPlay", "RoomCompleted", "RoomCards").
//
//   UIRoomViewManager::Instance()->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);

#include <string_view>

#include "host/core/Ref.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class UIRoomViewManager : public tarn::ManualSingletonActor<UIRoomViewManager> {
public:
    enum class RoomViewType { RoomPlay = 0, RoomCompleted = 1, RoomCards = 2 };
    static std::string_view ViewName(RoomViewType type);

    // Scene data.
    void SetViewManager(tarn::ui::UIViewManager* manager) { viewManager_ = manager; }
    tarn::ui::UIViewManager* ViewManager() const { return viewManager_.Get(); }

    // Hides every other visible view (animated), then shows this one; an unregistered name only logs
    // "No ViewController with name <name>".
    void ShowView(RoomViewType type, tarn::ui::UIParameter param = {});
    void HideView(RoomViewType type, bool instant = false);
    // The view exists and is visible.
    bool IsViewVisible(RoomViewType type) const;
    // RoomPlay and RoomCompleted, animated; the card view is left as it is.
    void HideAllViews();

private:
    // The view manager, or none after an error line.
    tarn::ui::UIViewManager* Views() const;

    host::Ref<tarn::ui::UIViewManager> viewManager_;
};

}  // namespace velmo
