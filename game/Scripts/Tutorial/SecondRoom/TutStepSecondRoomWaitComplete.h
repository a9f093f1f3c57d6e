#pragma once
// TutStepSecondRoomWaitComplete: the second stage's last step: room 101001 played to its end, then the
// tutorial reward in the menu, whose grant records SecondRoom (TutStepWaitComplete).
//
//   auto* wait = step->gameObject()->AddComponent<TutStepSecondRoomWaitComplete>();
//   wait->_stepComp = step;  wait->Bind();

#include "game/Scripts/Tutorial/TutStepWaitComplete.h"

namespace velmo {

class TutStepSecondRoomWaitComplete : public TutStepWaitComplete {
public:
    TutStepSecondRoomWaitComplete() : TutStepWaitComplete(TutorialBigStepType::SecondRoom) {}
};

}  // namespace velmo
