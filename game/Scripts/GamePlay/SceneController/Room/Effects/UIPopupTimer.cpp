#include "game/Scripts/GamePlay/SceneController/Room/Effects/UIPopupTimer.h"

#include <string>

#include "host/core/Transform.h"
#include "host/tween/Tweens.h"

namespace velmo {

void UIPopupTimer::SetText(host::GameObject* objTimePenalty, host::Text* glyTimePenalty) {
    objTimePenalty_ = objTimePenalty;
    glyTimePenalty_ = glyTimePenalty;
}

void UIPopupTimer::OnEnable() {
    host::GameObject* object = objTimePenalty_.Get();
    if (!object) return;
    object->SetActive(true);
    if (host::Text* text = glyTimePenalty_.Get()) text->SetText("-" + std::to_string(cost_) + "s");
    host::Transform* t = object->transform();
    host::Tweens::Kill(t);  // a pooled popup may come back before its last rise ended
    t->SetPosition(transform()->position());
    const host::Vector3 start = t->localPosition();
    host::Tweens::LocalMove(t, {start.x, kRiseTo, start.z}, kRiseSeconds);
}

}  // namespace velmo
