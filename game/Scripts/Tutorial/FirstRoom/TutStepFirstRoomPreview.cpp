/*
 * Bind wires two events: the step's showing and the tap on the copied button. Showing stores the
 * current room linker in _linker, and the tap handler reads that stored reference, so the step has
 * to show before a tap can open anything.
 */
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomPreview.h"

#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomCommonStep.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIRoomPreview.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

void TutStepFirstRoomPreview::Bind() {
    const host::Ref<TutStepFirstRoomPreview> self(this);
    if (TutorialStep* step = _stepComp.Get()) step->OnShowing.Subscribe(this, [self] { if (self) self->Showing(); });
    TutStepFirstRoomCommonStep::OnClick(_fakeBtnPreview.Get(), this, [self] {
        if (self) self->OnFirstRoomPreviewButtonClick();
    });
}

void TutStepFirstRoomPreview::Showing() {
    _linker = TutLinkerSceneRoom::Current();
    if (TutLinkerSceneRoom* linker = _linker.Get())
        TutStepFirstRoomCommonStep::CoverAndShow(linker->BtnPreview.Get(), _fakeBtnPreview.Get(), true);
}

void TutStepFirstRoomPreview::OnFirstRoomPreviewButtonClick() {
    if (TutLinkerSceneRoom* linker = _linker.Get())
        if (UIRoomPreview* preview = linker->UIPreview.Get()) preview->Show();
    // Outside the linker check on purpose of order: the preview opens first, and the step still
    // advances when no linker or preview was found.
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

}  // namespace velmo
