#pragma once
// TutStepFindoutRoomWaitHintFinish: the hinted find, after the hint button has been shown: the tray item
// at _itemIndex hinted in the room at once and made the only one to find, and half a second later the hand
// tapping on it. The room view's buttons stay as they are. Finding it moves on (TutStepFindoutRoomFind).
//
//   auto* hinted = step->gameObject()->AddComponent<TutStepFindoutRoomWaitHintFinish>();
//   hinted->_stepComp = step;  hinted->_tutorialHand = manager.Hand;  hinted->_itemIndex = 0;  hinted->Bind();

#include <optional>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomFind.h"

namespace velmo {

class TutStepFindoutRoomWaitHintFinish : public TutStepFindoutRoomFind {
public:
    host::Ref<TutorialStep> _stepComp;
    // The wanted silhouette of the item, set while the step shows.
    std::optional<QLXDecoShadow> _shadow;

protected:
    TutorialStep* Step() const override { return _stepComp.Get(); }
    void Begin() override;
    void SetUp() override;
};

}  // namespace velmo
