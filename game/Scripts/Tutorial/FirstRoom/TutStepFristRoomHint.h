#pragma once
// TutStepFristRoomHint: the first-room step that teaches the hint: the real hint button comes back with
// the step's copy over it; tapping the copy uses a hint as the view's button does and moves on.
//
//   auto* hint = step->gameObject()->AddComponent<TutStepFristRoomHint>();
//   hint->_stepComp = step;  hint->_fakeBtnHint = copy->gameObject();  hint->Bind();

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace velmo {

class TutLinkerSceneRoom;
class TutorialStep;

class TutStepFristRoomHint : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;
    host::Ref<host::GameObject> _fakeBtnHint;
    host::Ref<TutLinkerSceneRoom> _linker;

    void Bind();
    void Showing();
    void OnFirstRoomHintButtonClick();
};

}  // namespace velmo
