#pragma once
// TutStepFirstRoomCommonStep: the first-room behaviour of two steps: the close-preview step (a copy of a
// close button over the preview button: tapping it closes the preview and moves on) and the continue
// step (its button opens the room's result popup and moves on). It also holds what the steps with a
// copied button share: placing the copy over the real control and binding its press.
//
//   auto* common = step->gameObject()->AddComponent<TutStepFirstRoomCommonStep>();
//   common->_stepComp = step;  common->_fakeBtnClosePreview = copy;  common->BindClosePreview();

#include <cstdint>
#include <functional>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"

namespace host {
class Button;
}

namespace velmo {

class TutLinkerSceneRoom;
class TutorialStep;

class TutStepFirstRoomCommonStep : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;
    host::Ref<host::GameObject> _fakeBtnClosePreview;
    host::Ref<TutLinkerSceneRoom> linker;

    void BindClosePreview();
    // The continue button shows once the completion view is shown, over the view's own Continue.
    void BindContinue(host::Button* continueButton);
    void Showing();
    void OnFirstRoomClosePreviewButtonClick();
    void OnFirstRoomContinueClick();

    // The copy placed over the real control by its world transform; the real one switched on if asked.
    static void CoverAndShow(host::Button* real, host::GameObject* copy, bool showReal);
    // The copy's button press runs the action, for as long as the owner lives.
    static void OnClick(host::GameObject* copy, host::Object* owner, std::function<void()> action);

private:
    // Whether the completion view is shown and the continue button put over its Continue.
    bool PlaceContinue();
    void WatchCompleted(std::uint64_t serial);

    host::Ref<host::Button> continue_;
    std::uint64_t serial_ = 0;
};

}  // namespace velmo
