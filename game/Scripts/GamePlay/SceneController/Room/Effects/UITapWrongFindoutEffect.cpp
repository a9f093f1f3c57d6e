#include "game/Scripts/GamePlay/SceneController/Room/Effects/UITapWrongFindoutEffect.h"

#include <string>

#include "host/core/Debug.h"
#include "host/core/Transform.h"
#include "host/tween/Tweens.h"

namespace velmo {

void UITapWrongFindoutEffect::Awake() {
    glyTimePenalty_ = GetComponentInChildren<host::Text>(true);
    if (!glyTimePenalty_) host::Debug::LogError("UITapWrongFindoutEffect: no text among the children");
}

host::GameObject* UITapWrongFindoutEffect::TextObject() const {
    if (host::GameObject* object = objTimePenalty_.Get()) return object;
    host::Text* text = Text();
    return text ? text->gameObject() : nullptr;
}

void UITapWrongFindoutEffect::DoAnimation(int cost) {
    host::GameObject* object = TextObject();
    if (!object) return;
    object->SetActive(true);
    if (host::Text* text = Text()) text->SetText("-" + std::to_string(cost) + "s");
    host::Transform* t = object->transform();
    host::Tweens::Kill(t);
    t->SetPosition(transform()->position());
    const host::Vector3 start = t->localPosition();
    const host::Ref<UITapWrongFindoutEffect> self(this);
    host::Tweens::LocalMove(t, {start.x, kRiseTo, start.z}, kRiseSeconds).OnComplete([self] {
        if (UITapWrongFindoutEffect* effect = self.Get()) effect->StartRoutine(effect->HideAfterWait());
    });
}

host::Routine UITapWrongFindoutEffect::HideAfterWait() {
    host::Debug::Log("Begin");
    co_await host::WaitSecondsRealtime{kShownSeconds};
    host::Debug::Log("Wait Finish");
    if (host::GameObject* object = TextObject()) object->SetActive(false);
}

}  // namespace velmo
