#pragma once
// TutStepFindoutRoomBedTap: the find-out room's first step: the room view's back, rotate, help and hint
// buttons hidden, and half a second in the bed (the tray item at _itemIndex) hinted in the room, the only
// item that can be found, with the hand tapping on it. Finding it moves on (TutStepFindoutRoomFind).
//
//   auto* bed = step->gameObject()->AddComponent<TutStepFindoutRoomBedTap>();
//   bed->_stepHandler = step;  bed->_tutorialHand = manager.Hand;  bed->_itemIndex = 1;  bed->Bind();

#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomFind.h"

namespace velmo {

class TutStepFindoutRoomBedTap : public TutStepFindoutRoomFind {
public:
    host::Ref<TutorialStep> _stepHandler;

protected:
    TutorialStep* Step() const override { return _stepHandler.Get(); }
    void Begin() override;
    void SetUp() override;
};

}  // namespace velmo
