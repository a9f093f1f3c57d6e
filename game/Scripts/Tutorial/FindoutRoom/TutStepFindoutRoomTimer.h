#pragma once
// TutStepFindoutRoomTimer: the find-out room's clock lesson, above the dimmed room: the room's time-out as
// clock text ("02:00") and a Start button, so the clock starts when the player is ready. Leaving the step
// shows the room's clock and starts it, lets every wanted item be found again and shows the view's hint
// button. The back key works again from here on; a room left by it while the step shows ends the lesson
// in the menu as a room left during play does: the last step takes over there.
//
//   auto* timer = step->gameObject()->AddComponent<TutStepFindoutRoomTimer>();
//   timer->_stepComp = step;  timer->_txtTime = label;  timer->Bind(start);

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "kit/SceneManager/LoadState.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace velmo {

class TutorialStep;

class TutStepFindoutRoomTimer : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;
    host::Ref<host::Text> _txtTime;

    // The step's events, and the button that hands over to the play.
    void Bind(host::Button* start);
    void Shown();
    void Hidden();
    void OnFindoutRoomTimeStartClick();
    // A scene change's phase while the step shows.
    void OnChangeScene(const std::string& scene, LoadState state);

private:
    host::SubscriptionId sceneSub_ = 0;
};

}  // namespace velmo
