#pragma once
// TutStepFindoutRoomWaitComplete: the find-out stage's last step: the room played on the running clock to
// its end, then the tutorial reward in the menu, whose grant records FindoutRoom (TutStepWaitComplete).
//
//   auto* wait = step->gameObject()->AddComponent<TutStepFindoutRoomWaitComplete>();
//   wait->_stepComp = step;  wait->Bind();

#include "game/Scripts/Tutorial/TutStepWaitComplete.h"

namespace velmo {

class TutStepFindoutRoomWaitComplete : public TutStepWaitComplete {
public:
    TutStepFindoutRoomWaitComplete() : TutStepWaitComplete(TutorialBigStepType::FindoutRoom) {}
};

}  // namespace velmo
