#pragma once
// TutStepWaitComplete: the last step of a stage played in a room (the second room, the find-out room). The
// room linker shows it once the room is built; it starts the room's countdown and gives the back key back.
// It stays the current step while the player plays the room and returns to the menu by the room's own
// flow (or leaves it early); once the menu shows its Room view it opens the tutorial reward popup, once.
// The popup closes only by its claim: the grant records the stage at once, then the close moves on, which
// ends the stage. A grant the popup refuses records nothing and the stage is offered again.
//
//   class TutStepSecondRoomWaitComplete : public TutStepWaitComplete { ... : TutStepWaitComplete(SecondRoom) };
//   auto* wait = step->gameObject()->AddComponent<TutStepSecondRoomWaitComplete>();
//   wait->_stepComp = step;  wait->Bind();

#include <cstdint>

#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace velmo {

class TutorialStep;

class TutStepWaitComplete : public host::Behaviour {
public:
    static constexpr const char* kRewardSource = "TutorialReward";
    host::Ref<TutorialStep> _stepComp;
    int _checkMilliseconds = 1000;

    void Bind();
    void Shown();
    void Hidden();
    // Whether the menu is ready for the reward: its scene current, its linker there and its Room view
    // shown.
    static bool IsMenuReady();
    // The reward popup for the stage's end.
    void OpenReward();
    // Whether this showing has opened the reward.
    bool RewardOpened() const { return opened_; }
    // The stage the reward's grant records.
    TutorialBigStepType Stage() const { return stage_; }

protected:
    explicit TutStepWaitComplete(TutorialBigStepType stage) : stage_(stage) {}

private:
    void WaitLater(std::uint64_t serial);

    TutorialBigStepType stage_;
    std::uint64_t serial_ = 0;  // the routine runs only for the show that started it
    bool opened_ = false;
};

}  // namespace velmo
