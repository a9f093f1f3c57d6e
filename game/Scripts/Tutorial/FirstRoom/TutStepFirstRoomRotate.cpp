/*
 * Prepares the room when the step is shown, then passes the tap on the step's button to the room
 * view and advances. Both handlers ask for the current linker afresh instead of storing it, and
 * pass over whatever it does not hold.
 */
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomRotate.h"

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

// _stepComp must be set before this call, because the subscription to OnShown is made here once. A
// null rotateButton is accepted, but then nothing in this class advances the step.
void TutStepFirstRoomRotate::Bind(host::Button* rotateButton) {
    const host::Ref<TutStepFirstRoomRotate> self(this);
    if (TutorialStep* step = _stepComp.Get()) step->OnShown.Subscribe(this, [self] { if (self) self->Shown(); });
    if (rotateButton)
        rotateButton->onClick().Subscribe(this, [self] { if (self) self->OnFirstRoomRotateButtonClick(); });
}

void TutStepFirstRoomRotate::Shown() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    if (!linker) return;
    for (const host::Ref<host::Button>& button : {linker->BtnRotateLeft, linker->BtnRotateRight})
        if (button) button->gameObject()->SetActive(true);
    if (FillShadowGameHint* hint = linker->HintController.Get()) hint->ShowHint(_hintItemIndex);
    if (host::LoopListView* list = linker->Scroll.Get()) list->RefreshAllShownItem();
}

void TutStepFirstRoomRotate::OnFirstRoomRotateButtonClick() {
    if (TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current())
        if (UIViewRoomPlay* view = linker->ViewRoomPlay.Get()) view->OnButtonRotateClick();
    // Called after the turn has been requested, and also when there is no linker or view, so the
    // tap still moves the tutorial on.
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

}  // namespace velmo
