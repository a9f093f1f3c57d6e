#pragma once
// TutStepFirstRoomWaitComplete: the first room's free play. The player fills the rest of the room; after
// each 5 s without a placement the first remaining silhouette is hinted (once: a hinted silhouette is not
// hinted again) with its tray item. The win moves on. Each skip places the first tray item; a skip while
// the last one is still placing is ignored.
//
//   auto* wait = step->gameObject()->AddComponent<TutStepFirstRoomWaitComplete>();
//   wait->_stepComp = step;  wait->Bind();

#include <cstdint>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace velmo {

class QLXDecoShadow;
class TutorialStep;

class TutStepFirstRoomWaitComplete : public host::Behaviour {
public:
    static constexpr float _hintAfterIdleTime = 5.0f;
    host::Ref<TutorialStep> _stepComp;
    float _timeLoop = 0.1f;
    bool _lockSkip = false;
    float _idleTimeCount = 0;

    void Bind();
    void Shown();
    void Hidden();
    void Skip();
    void OnFillSuccess(const QLXDecoShadow& shadow);
    // One turn of the idle count: _timeLoop more, and the hint once the count reaches _hintAfterIdleTime.
    void CountIdle();

private:
    void Loop(std::uint64_t serial);
    static host::Task<> SkipOne(host::Ref<TutStepFirstRoomWaitComplete> self);

    host::SubscriptionId fillSub_ = 0;
    std::uint64_t serial_ = 0;  // the routine runs only for the show that started it
};

}  // namespace velmo
