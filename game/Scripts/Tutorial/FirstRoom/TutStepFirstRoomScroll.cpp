/*
 * Holds the room locked between Shown and Hidden while it waits for a drag of the tray to end.
 * OnEndDrag advances the step only if the hinted item has a tray item to show for it; Skip jumps
 * to it and advances without that check. Hidden releases both the lock and the drag subscription,
 * whose id is kept in endDragSub_.
 */
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomScroll.h"

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"

namespace velmo {

void TutStepFirstRoomScroll::Bind() {
    TutorialStep* step = _stepComp.Get();
    if (!step) return;
    const host::Ref<TutStepFirstRoomScroll> self(this);
    step->OnShown.Subscribe(this, [self] { if (self) self->Shown(); });
    step->OnHidden.Subscribe(this, [self] { if (self) self->Hidden(); });
    step->OnSkip.Subscribe(this, [self] { if (self) self->Skip(); });
}

void TutStepFirstRoomScroll::Shown() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    if (!linker) return;
    if (FillShadowGame* game = linker->GameController.Get()) game->IsLock = true;
    if (FillShadowGameHint* hint = linker->HintController.Get()) hint->ShowHint(_hintItemIndex);
    if (host::LoopListView* list = linker->Scroll.Get()) {
        // Drops the subscription of an earlier show first. With two of them alive, one drag end
        // would run OnEndDrag twice and could call Next twice.
        list->onEndDrag().Unsubscribe(endDragSub_);
        endDragSub_ = list->onEndDrag().Subscribe(this, [self = host::Ref<TutStepFirstRoomScroll>(this)] {
            if (self) self->OnEndDrag();
        });
    }
}

void TutStepFirstRoomScroll::OnEndDrag() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    UIDecoScroll* tray = linker ? linker->DecoScroll.Get() : nullptr;
    // No UI item for that index means the drag ended elsewhere in the list. The step stays, and
    // the subscription is still there for the next drag.
    if (!tray || !tray->GetUIItemByItemIndex(_hintItemIndex)) return;
    // The next step drags this item with the tray held still: brought wholly into view, not left half
    // under the tray's edge.
    tray->JumpToIndex(_hintItemIndex);
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

void TutStepFirstRoomScroll::Hidden() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    if (!linker) return;
    // Pairs with the lock taken in Shown; left set, it would carry over into the steps that
    // follow.
    if (FillShadowGame* game = linker->GameController.Get()) game->IsLock = false;
    if (host::LoopListView* list = linker->Scroll.Get()) list->onEndDrag().Unsubscribe(endDragSub_);
    endDragSub_ = 0;
}

void TutStepFirstRoomScroll::Skip() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    // The jump comes before Next, so the tray has already been sent to the item when the following
    // step starts.
    if (UIDecoScroll* tray = linker ? linker->DecoScroll.Get() : nullptr) tray->JumpToIndex(_hintItemIndex);
    if (TutorialStep* step = _stepComp.Get()) step->Next();
}

}  // namespace velmo
