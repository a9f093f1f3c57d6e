#pragma once
// TutStepSecondRoomTimer: shown between the join and the room: the second room's time-out as clock text
// ("05:00"), while the room scene loads behind the loading overlay. When the room linker moves on to the
// room's own step this one hides and starts the room's countdown. A room that cannot be built sends the
// player back to the menu: the step then hides by itself once the menu is there, starting nothing (one
// line), so the menu is not left under its veil; the stage stays to be played at the next start.
//
//   auto* timer = step->gameObject()->AddComponent<TutStepSecondRoomTimer>();
//   timer->_stepComp = step;  timer->_txtTime = label;  timer->Bind();

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "kit/SceneManager/LoadState.h"

namespace host {
class Text;
}

namespace velmo {

class TutorialStep;

class TutStepSecondRoomTimer : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;
    host::Ref<host::Text> _txtTime;

    void Bind();
    void Showing();
    void Hidden();
    // A scene change's phase while the step shows.
    void OnChangeScene(const std::string& scene, LoadState state);

private:
    host::SubscriptionId sceneSub_ = 0;
};

}  // namespace velmo
