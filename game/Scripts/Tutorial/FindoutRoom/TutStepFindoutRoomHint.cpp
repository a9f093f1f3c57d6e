/*
 * Places the step's own button over the room view's hint button on showing, then lets a tap on it
 * run the view's setup and advance the tutorial.
 */
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomHint.h"

#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomCommonStep.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/Debug.h"
#include "host/ui/Button.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

void TutStepFindoutRoomHint::Bind(host::Button* hint) {
    hint_ = hint;
    // The handlers capture a Ref and test it before use, so an event that comes after the
    // behaviour is gone does nothing.
    const host::Ref<TutStepFindoutRoomHint> self(this);
    if (TutorialStep* step = _stepComp.Get()) step->OnShowing.Subscribe(this, [self] { if (self) self->Showing(); });
    if (hint) hint->onClick().Subscribe(this, [self] { if (self) self->OnFindoutRoomHintClick(); });
}

void TutStepFindoutRoomHint::Showing() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    host::Button* hint = hint_.Get();
    // False leaves the real button's active state alone; the view's setup runs only on the tap.
    if (linker && hint) TutStepFirstRoomCommonStep::CoverAndShow(linker->BtnHint.Get(), hint->gameObject(), false);
}

void TutStepFindoutRoomHint::OnFindoutRoomHintClick() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    if (UIViewRoomPlay* view = linker ? linker->ViewRoomPlay.Get() : nullptr)
        view->PostIntroFindoutTutorialSetup();
    else
        host::Debug::LogWarning("TutStepFindoutRoomHint: no tutorial room");
    // Outside the branch above, so the tutorial moves on even when no room view was found.
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

}  // namespace velmo
