/*
 * Runs two things side by side while the step is shown: a repeating timer that counts idle time,
 * and a subscription to successful placements. A placement resets the count and, if it wins the
 * game, advances the step. Hidden ends both, the timer by changing serial_ and the subscription
 * through fillSub_. Skip places one item and does not call Next itself.
 */
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomWaitComplete.h"

#include <cmath>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"

namespace velmo {

void TutStepFirstRoomWaitComplete::Bind() {
    TutorialStep* step = _stepComp.Get();
    if (!step) return;
    const host::Ref<TutStepFirstRoomWaitComplete> self(this);
    step->OnShown.Subscribe(this, [self] { if (self) self->Shown(); });
    step->OnHidden.Subscribe(this, [self] { if (self) self->Hidden(); });
    step->OnSkip.Subscribe(this, [self] { if (self) self->Skip(); });
}

void TutStepFirstRoomWaitComplete::Shown() {
    _idleTimeCount = 0;
    if (TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current())
        if (FillShadowGame* game = linker->GameController.Get()) {
            // A repeated show replaces the old subscription, so one placement is not handled
            // twice.
            game->OnFillSuccess.Unsubscribe(fillSub_);
            fillSub_ = game->OnFillSuccess.Subscribe(this, [self = host::Ref<TutStepFirstRoomWaitComplete>(this)](
                                                               const QLXDecoShadow& shadow) {
                if (self) self->OnFillSuccess(shadow);
            });
        }
    Loop(++serial_);
}

void TutStepFirstRoomWaitComplete::Loop(std::uint64_t serial) {
    // Seconds to whole milliseconds, rounded instead of cut off: 0.1 gives 100.
    const int wait = static_cast<int>(std::lround(_timeLoop * 1000));
    TutorialWait::Then(wait, [self = host::Ref<TutStepFirstRoomWaitComplete>(this), serial] {
        // A stale turn returns without arming another. If the show took serial 1 and Hidden has
        // since made it 2, the turn still waiting with 1 ends its loop here.
        if (!self || self->serial_ != serial) return;
        self->CountIdle();
        self->Loop(serial);
    });
}

void TutStepFirstRoomWaitComplete::CountIdle() {
    _idleTimeCount += _timeLoop;
    // A small margin: fifty additions of a tenth fall just short of five.
    if (_idleTimeCount + 1e-4f < _hintAfterIdleTime) return;
    // Reset before the hint is tried, so an attempt that shows nothing also waits the full idle
    // time again.
    _idleTimeCount = 0;
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    FillShadowGameHint* hint = linker ? linker->HintController.Get() : nullptr;
    // ShowHint returning false leaves the tray item unlit as well. Index 0 is used for both the
    // silhouette and the tray item.
    if (!hint || !hint->ShowHint(0)) return;
    if (UIDecoScroll* tray = linker->DecoScroll.Get())
        if (UIDecoScrollItem* item = tray->GetUIItemByItemIndex(0)) item->SetHintEffect(true);
}

void TutStepFirstRoomWaitComplete::OnFillSuccess(const QLXDecoShadow&) {
    _idleTimeCount = 0;
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    FillShadowGame* game = linker ? linker->GameController.Get() : nullptr;
    if (game && game->IsWinGame())
        if (TutorialStep* step = _stepComp.Get()) step->Next();
}

void TutStepFirstRoomWaitComplete::Hidden() {
    ++serial_;
    if (TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current())
        if (FillShadowGame* game = linker->GameController.Get()) game->OnFillSuccess.Unsubscribe(fillSub_);
    fillSub_ = 0;
}

void TutStepFirstRoomWaitComplete::Skip() {
    if (_lockSkip) return;
    SkipOne(host::Ref<TutStepFirstRoomWaitComplete>(this));
}

// Static, with the Ref taken by value, so the coroutine keeps its own copy across the await
// instead of relying on a bare this. The behaviour may be gone when AutoFill finishes, hence the
// second test of self before the lock is cleared. With no game there is no await, and the lock is
// released at once.
host::Task<> TutStepFirstRoomWaitComplete::SkipOne(host::Ref<TutStepFirstRoomWaitComplete> self) {
    self->_lockSkip = true;
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    if (UIDecoScroll* tray = linker ? linker->DecoScroll.Get() : nullptr) tray->JumpToIndex(0);
    const host::Ref<FillShadowGame> game(linker ? linker->GameController.Get() : nullptr);
    if (game) co_await game->AutoFill(0);
    if (self) self->_lockSkip = false;
}

}  // namespace velmo
