#pragma once
// TutStepFindoutRoomHint: the find-out room's hint lesson: the step's own hint button stands where the room
// view's hidden one is, above the dimmed room; tapping it brings the view's hint button back and moves on
// to the hinted find.
//
//   auto* hint = step->gameObject()->AddComponent<TutStepFindoutRoomHint>();
//   hint->_stepComp = step;  hint->Bind(ownHintButton);

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Button;
}

namespace velmo {

class TutorialStep;

class TutStepFindoutRoomHint : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;

    void Bind(host::Button* hint);
    // The step's button over the view's hint button.
    void Showing();
    void OnFindoutRoomHintClick();

private:
    host::Ref<host::Button> hint_;
};

}  // namespace velmo
