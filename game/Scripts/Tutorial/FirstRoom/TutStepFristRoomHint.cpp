/*
 * Bind connects the step's showing and the tap on the copied button. Showing stores the linker and
 * places the copy over the real hint button; the tap then reaches the room view through that
 * stored linker, so Showing has to run first.
 */
#include "game/Scripts/Tutorial/FirstRoom/TutStepFristRoomHint.h"

#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomCommonStep.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

void TutStepFristRoomHint::Bind() {
    const host::Ref<TutStepFristRoomHint> self(this);
    if (TutorialStep* step = _stepComp.Get()) step->OnShowing.Subscribe(this, [self] { if (self) self->Showing(); });
    TutStepFirstRoomCommonStep::OnClick(_fakeBtnHint.Get(), this, [self] {
        if (self) self->OnFirstRoomHintButtonClick();
    });
}

void TutStepFristRoomHint::Showing() {
    _linker = TutLinkerSceneRoom::Current();
    if (TutLinkerSceneRoom* linker = _linker.Get())
        TutStepFirstRoomCommonStep::CoverAndShow(linker->BtnHint.Get(), _fakeBtnHint.Get(), true);
}

void TutStepFristRoomHint::OnFirstRoomHintButtonClick() {
    if (TutLinkerSceneRoom* linker = _linker.Get())
        if (UIViewRoomPlay* view = linker->ViewRoomPlay.Get()) view->OnHintClick();
    // Advances even if no view was found, so the player is not held on this step.
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

}  // namespace velmo
