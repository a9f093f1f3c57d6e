/*
 * Takes one item widget from one rectangle to another inside a canvas. Play fills the widget and
 * its text, takes over the settings, turns both path ends into screen points and then into
 * anchored positions, and starts the tween. Finish ends each flight, whether the tween ran or the
 * path could not be converted, so whoever set OnComplete hears of both. The canvas and camera
 * lookups serve the conversion and fall back to the canvas above the object when none was set.
 */
#include "game/Scripts/UI/Room/UIDoJump.h"

#include "game/Scripts/UI/Room/UIItem.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UITweens.h"

namespace velmo {

void UIDoJump::SetWidgets(host::RectTransform* canvas, UIItem* item, host::GameObject* itemText,
                          host::Camera* defaultCamera) {
    canvas_ = canvas;
    item_ = item;
    itemText_ = itemText;
    defaultCamera_ = defaultCamera;
}

const host::RectTransform* UIDoJump::CanvasRect() const {
    if (canvas_) return canvas_.Get();
    const host::Canvas* canvas = gameObject()->GetComponentInParent<host::Canvas>(true);
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    return canvas ? static_cast<const host::RectTransform*>(canvas->transform()) : nullptr;
}

host::Camera* UIDoJump::DefaultCamera() const {
    if (defaultCamera_) return defaultCamera_.Get();
    const host::Canvas* canvas = gameObject()->GetComponentInParent<host::Canvas>(true);
    if (canvas && canvas->rootCanvas()) canvas = canvas->rootCanvas();
    if (canvas && canvas->renderMode() == host::Canvas::RenderMode::WorldSpace) return canvas->worldCamera();
    return nullptr;  // a screen-space canvas: its world points are screen points
}

UIItem* UIDoJump::Item() const { return item_.Get(); }
host::GameObject* UIDoJump::ItemText() const { return itemText_.Get(); }

// Scales the point from screen pixels to canvas units, then moves the origin to the rect's anchor.
// On a 1080 by 1920 screen with a 540 by 960 canvas, point (540, 960) becomes (270, 480) for an
// anchor at (0, 0) and (0, 0) for one at (0.5, 0.5). Only anchorMin is read, so both anchors must
// be the same point.
bool UIDoJump::ScreenToCanvas(host::Vector2 screen, host::Vector2& anchored) const {
    const float w = static_cast<float>(host::Screen::width());
    const float h = static_cast<float>(host::Screen::height());
    const host::RectTransform* canvas = CanvasRect();
    if (w <= 0 || h <= 0 || !canvas) return false;
    const host::Rect size = canvas->rect();
    const host::Vector2 anchorMin = static_cast<const host::RectTransform*>(transform())->anchorMin();
    anchored = {screen.x * size.width / w - size.width * anchorMin.x, screen.y * size.height / h - size.height * anchorMin.y};
    return true;
}

void UIDoJump::Play(const UIDoJumpManager::PathSetting& path, const UIDoJumpManager::JumpSetting* jump) {
    // A payment (a negative count) flies as "−5" beside the bare icon, never as a gain.
    const bool payment = path.Info.Count < 0;
    if (UIItem* item = item_.Get()) {
        QLXItem shown = path.Info;
        if (payment) shown.Count = 0;
        item->Setup(shown);
    }
    // The count is widened before it is negated, so even the lowest int value has a positive
    // counterpart. A count of -5 gives "−5" here, while the widget was given 0.
    if (host::GameObject* text = itemText_.Get()) {
        text->SetActive(payment || path.Info.Type == ItemType::Energy);
        if (auto* label = text->GetComponent<host::Text>())
            label->SetText(payment ? "\u2212" + std::to_string(-static_cast<long long>(path.Info.Count)) : "+");
    }
    if (jump) {
        power = jump->Power;
        number = jump->Number;
        duration = jump->Duration;
        delay = jump->Delay;
        ease = jump->Ease;
    }
    host::Camera* camera = path.Cam ? path.Cam.Get() : DefaultCamera();
    auto* rect = static_cast<host::RectTransform*>(transform());
    const host::RectTransform* from = path.From.Get();
    const host::RectTransform* to = path.To.Get();
    host::Vector2 start;
    host::Vector2 end;
    const auto screenOf = [camera](const host::RectTransform* r) {
        const host::Vector3 p = camera ? camera->WorldToScreenPoint(r->position()) : r->position();
        return host::Vector2(p.x, p.y);
    };
    // The null tests come first because screenOf reads the rectangle it is given.
    if (!from || !to || !ScreenToCanvas(screenOf(from), start) || !ScreenToCanvas(screenOf(to), end)) {
        // Nowhere to fly: the item lands at once.
        if (!loggedNoScreen_) {
            host::Debug::LogWarning("UIDoJump: no screen or path to convert; the item lands at its end");
            loggedNoScreen_ = true;
        }
        // The item is not activated on this path, and OnComplete runs before Play returns, so
        // callers must have it set beforehand.
        if (to) rect->SetPosition(to->position());
        Finish();
        return;
    }
    // Placed before it is activated, so it does not appear where its last flight ended.
    rect->SetAnchoredPosition(start);
    gameObject()->SetActive(true);
    const host::Ref<UIDoJump> self(this);
    host::UITweens::JumpAnchorPos(rect, end, power, number, duration)
        .SetDelay(delay)
        .SetEase(ease)
        .OnComplete([self] {
            if (self) self->Finish();
        });
}

// The object is switched off before the callback, which may therefore deactivate the parent or
// start something new.
void UIDoJump::Finish() {
    if (inactiveAfterPlay) gameObject()->SetActive(false);
    if (OnComplete) OnComplete();
}

}  // namespace velmo
