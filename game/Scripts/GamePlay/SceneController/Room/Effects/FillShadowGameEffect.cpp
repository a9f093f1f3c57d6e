#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"

namespace velmo {

void FillShadowGameEffect::SetupTimePopupEffect(int /*cost*/) {}

void FillShadowGameEffect::ShowEffectFitShadow(const QLXDecoShadow& /*shadow*/) {}

void FillShadowGameEffect::ShowEffectCompleteARoom(CompleteGameEffectType type, std::function<void()> onCompleted) {
    if (type != CompleteGameEffectType::Fireworks) return;
    StartRoutine(CompleteNextFrame(std::move(onCompleted)));
}

void FillShadowGameEffect::ShowEffectFireworkFlash() {}

void FillShadowGameEffect::ActiveEffectCompleteARoom() {}

void FillShadowGameEffect::StopEffectCompleteARoom() {}

host::Routine FillShadowGameEffect::CompleteNextFrame(std::function<void()> onCompleted) {
    co_await host::NextFrame{};
    if (onCompleted) onCompleted();
}

}  // namespace velmo
