/*
 * Passes one path and one set of settings to each live jump in the group.
 */
#include "game/Scripts/UI/Room/UIDoJumpGroup.h"

#include "game/Scripts/UI/Room/UIDoJump.h"
#include "host/core/GameObject.h"

namespace velmo {

void UIDoJumpGroup::Play(const UIDoJumpManager::PathSetting& path, const UIDoJumpManager::JumpSetting* jump) {
    // Hooked up once and before the jumps play, because a jump without a usable path calls
    // OnComplete from inside its own Play.
    if (!isInit_) {
        isInit_ = true;
        const host::Ref<UIDoJumpGroup> self(this);
        for (const host::Ref<UIDoJump>& each : jumps_) {
            if (UIDoJump* j = each.Get()) {
                j->OnComplete = [self] {
                    if (self) self->gameObject()->SetActive(false);  // back to the pool
                };
            }
        }
    }
    for (const host::Ref<UIDoJump>& each : jumps_) {
        if (UIDoJump* j = each.Get()) j->Play(path, jump);
    }
}

}  // namespace velmo
