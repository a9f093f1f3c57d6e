#pragma once
// TutStepFirstRoomScroll: the first-room step that teaches scrolling the tray: item drags are blocked,
// one silhouette is hinted, and the step moves on once a scroll of the tray ends with the hinted item
// in view. The skip scrolls there itself.
//
//   auto* scroll = step->gameObject()->AddComponent<TutStepFirstRoomScroll>();
//   scroll->_stepComp = step;  scroll->_hintItemIndex = 7;  scroll->Bind();

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"

namespace velmo {

class TutorialStep;

class TutStepFirstRoomScroll : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;
    int _hintItemIndex = 6;

    void Bind();
    void Shown();
    void Hidden();
    void Skip();
    // The tray's end of a drag.
    void OnEndDrag();

private:
    host::SubscriptionId endDragSub_ = 0;
};

}  // namespace velmo
