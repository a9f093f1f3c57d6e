#pragma once
// UIDoJump: one flying item of a fly-in: it shows the item, converts the path's rectangles to positions
// in its canvas, jumps from the first to the second, and reports its end through OnComplete.

#include <functional>

#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/tween/Ease.h"

namespace host {
class Camera;
class GameObject;
class RectTransform;
}  // namespace host

namespace velmo {

class UIItem;

class UIDoJump : public host::Behaviour {
public:
    // Template data: the canvas rect the positions are in (the root canvas above it when not set), the
    // item widget, the optional item text (shown for energy only) and the camera used when the path names
    // none (when not set: a world-space canvas's camera; none for a screen-space canvas, whose world
    // points are screen points).
    void SetWidgets(host::RectTransform* canvas, UIItem* item, host::GameObject* itemText,
                    host::Camera* defaultCamera);

    float power = 1.0f;
    int number = 1;
    float duration = 0.8f;
    float delay = 0.0f;
    host::Ease ease = host::Ease::Linear;
    bool inactiveAfterPlay = true;
    std::function<void()> OnComplete;

    // Settings none: the jump's own values.
    void Play(const UIDoJumpManager::PathSetting& path, const UIDoJumpManager::JumpSetting* jump);

    // A screen point as an anchored position in the canvas; false for a screen without size.
    bool ScreenToCanvas(host::Vector2 screen, host::Vector2& anchored) const;

    UIItem* Item() const;
    host::GameObject* ItemText() const;

private:
    void Finish();
    const host::RectTransform* CanvasRect() const;
    host::Camera* DefaultCamera() const;

    host::Ref<host::RectTransform> canvas_;
    host::Ref<UIItem> item_;
    host::Ref<host::GameObject> itemText_;
    host::Ref<host::Camera> defaultCamera_;
    bool loggedNoScreen_ = false;
};

}  // namespace velmo
