/*
 * Takes one penalty text through rise, wait and hide: Awake finds the text, DoAnimation starts the
 * rise, and the end of that tween starts the routine that hides the object.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Effects/UITapWrongFindoutEffect.h"

#include "game/Scripts/GamePlay/SceneController/Room/Effects/UIPopupTimer.h"
#include "host/core/Debug.h"

namespace velmo {

void UITapWrongFindoutEffect::Awake() {
    glyTimePenalty_ = GetComponentInChildren<host::Text>(true);
    if (!glyTimePenalty_) host::Debug::LogError("UITapWrongFindoutEffect: no text among the children");
}

host::GameObject* UITapWrongFindoutEffect::TextObject() const {
    // The template's object wins over the text's own; with neither, DoAnimation does nothing.
    if (host::GameObject* object = objTimePenalty_.Get()) return object;
    host::Text* text = Text();
    return text ? text->gameObject() : nullptr;
}

void UITapWrongFindoutEffect::DoAnimation(int cost) {
    host::GameObject* object = TextObject();
    if (!object) return;
    // The tween may end after this effect is gone, so its callback checks a Ref instead of using
    // this.
    const host::Ref<UITapWrongFindoutEffect> self(this);
    UIPopupTimer::ShowRising(object, Text(), cost, transform()->position()).OnComplete([self] {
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
