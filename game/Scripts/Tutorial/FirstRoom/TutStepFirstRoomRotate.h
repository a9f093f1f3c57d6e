#pragma once
// TutStepFirstRoomRotate: the first-room step that teaches turning the room: both rotate buttons come
// back, one silhouette is hinted, and the step's own rotate button turns the room as the view's does
// and moves on.
//
//   auto* rotate = step->gameObject()->AddComponent<TutStepFirstRoomRotate>();
//   rotate->_stepComp = step;  rotate->Bind(stepButton);

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Button;
}

namespace velmo {

class TutorialStep;

class TutStepFirstRoomRotate : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;
    int _hintItemIndex = 1;

    void Bind(host::Button* rotateButton);
    void Shown();
    void OnFirstRoomRotateButtonClick();
};

}  // namespace velmo
