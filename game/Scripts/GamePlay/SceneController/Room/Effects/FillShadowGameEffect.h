#pragma once
// FillShadowGameEffect: the short effects of a room play (the puff at a filled silhouette, the penalty
// texts, the finish flash, the end-of-room fireworks). For now only the fireworks' completion is
// reported, on the next frame; the pictures come with the effect pools.
//
//   effects->ShowEffectCompleteARoom(CompleteGameEffectType::Fireworks, [] { /* show the completion */ });

#include <functional>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "host/core/Behaviour.h"
#include "host/core/Routine.h"

namespace velmo {

enum class CompleteGameEffectType { None = 0, Fireworks = 1 };

class FillShadowGameEffect : public host::Behaviour {
public:
    // The penalty texts prepared with this cost.
    void SetupTimePopupEffect(int cost);
    // The puff where a silhouette was filled.
    void ShowEffectFitShadow(const QLXDecoShadow& shadow);
    // Fireworks: onCompleted once the sequence is over; any other type never calls it.
    void ShowEffectCompleteARoom(CompleteGameEffectType type, std::function<void()> onCompleted);
    void ShowEffectFireworkFlash();
    void ActiveEffectCompleteARoom();
    void StopEffectCompleteARoom();

private:
    host::Routine CompleteNextFrame(std::function<void()> onCompleted);
};

}  // namespace velmo
