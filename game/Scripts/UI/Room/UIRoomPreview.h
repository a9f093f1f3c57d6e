#pragma once
// UIRoomPreview: the panel of the in-room view that shows the finished room while the player plays,
// toggled by the preview button.
//
//   preview->Init();          // hidden, its picture loading (a wonder room shows the wonder's)
//   preview->OnShowClick();   // shown (logged as "preview_room"), again: hidden

#include <cstdint>
#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace tarn::ui {
class UIAnimationComponent;
}

namespace velmo {

class UIIcon;
class UISceneRoom;

class UIRoomPreview : public host::Behaviour {
public:
    // Scene data.
    void SetWidgets(UISceneRoom* scene, UIIcon* icon, tarn::ui::UIAnimationComponent* panel);

    void Init();
    void OnShowClick();
    void Show();
    void Hide();
    bool IsShowing() const { return isShowing_; }

    // The event's context: seconds since boot taken as seconds after 1970-01-01 UTC, "MM/dd/yyyy H:mm".
    static std::string PreviewContext(std::int64_t secondsSinceBoot);

private:
    host::Ref<UISceneRoom> scene_;
    host::Ref<UIIcon> icon_;
    host::Ref<tarn::ui::UIAnimationComponent> panel_;
    bool isShowing_ = false;
};

}  // namespace velmo
