/*
 * Writes the penalty on a text and tweens its object up from a world point. ShowRising does this
 * for UIPopupTimer, which calls it through Rise, and for UITapWrongFindoutEffect, so a change
 * there affects both.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Effects/UIPopupTimer.h"

#include <string>

#include "host/core/Transform.h"
#include "host/tween/Tweens.h"

namespace velmo {

void UIPopupTimer::SetText(host::GameObject* objTimePenalty, host::Text* glyTimePenalty) {
    objTimePenalty_ = objTimePenalty;
    glyTimePenalty_ = glyTimePenalty;
}

host::Tween UIPopupTimer::ShowRising(host::GameObject* object, host::Text* text, int cost, host::Vector3 from) {
    object->SetActive(true);
    if (text) text->SetText("-" + std::to_string(cost) + "s");
    host::Transform* t = object->transform();
    host::Tweens::Kill(t);  // a pooled popup may come back before its last rise ended
    t->SetPosition(from);
    // Read after SetPosition, so x and z keep the start point's local values and only y is
    // tweened.
    const host::Vector3 start = t->localPosition();
    return host::Tweens::LocalMove(t, {start.x, kRiseTo, start.z}, kRiseSeconds);
}

void UIPopupTimer::OnEnable() { Rise(); }

void UIPopupTimer::Rise() {
    if (host::GameObject* object = objTimePenalty_.Get())
        ShowRising(object, glyTimePenalty_.Get(), cost_, transform()->position());
}

}  // namespace velmo
