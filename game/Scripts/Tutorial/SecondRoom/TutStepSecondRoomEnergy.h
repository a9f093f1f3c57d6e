#pragma once
// TutStepSecondRoomEnergy: the second stage's first step, in the menu: a copy of the money bar's energy
// counter drawn over the real one, above the dimmed menu, while the step's text says what energy is for.
// The step never moves on by itself: the player reads at their own pace and taps the step's own button
// ("Got it").
//
//   auto* energy = step->gameObject()->AddComponent<TutStepSecondRoomEnergy>();
//   energy->_stepComp = step;  energy->_objFakeEnergy = copy;  energy->Bind(gotIt);

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Button;
}

namespace velmo {

class TutorialStep;

class TutStepSecondRoomEnergy : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;
    host::Ref<host::GameObject> _objFakeEnergy;

    // The step's showing, and the button that hands over to the join.
    void Bind(host::Button* next);
    // The copy over the menu linker's energy counter, switched on; without the linker it stays off.
    void Showing();
    void OnSecondRoomEnergyNextClick();

protected:
    // The menu lays its bar out after the scene's start: the copy follows the counter while it shows.
    void LateUpdate() override;

private:
    host::GameObject* Counter() const;
};

}  // namespace velmo
