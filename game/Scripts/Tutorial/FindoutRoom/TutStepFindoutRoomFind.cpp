/*
 * Runs one guided find from the tutorial step's events. Shown holds the room still, subscribes to
 * the find and calls Begin, then SetUp after a wait; subclasses use TakeItem and ShowHand there. A
 * find calls Next on the step, and Hidding undoes part of what Shown did. The serial number ties
 * each delayed SetUp to its own showing.
 */
#include "game/Scripts/Tutorial/FindoutRoom/TutStepFindoutRoomFind.h"

#include <optional>
#include <string>

#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/MainMenu/BackButtonController.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/core/Debug.h"
#include "host/core/Transform.h"
#include "kit/Fingers/OxPanZoom.h"
#include "tutorial-base/Tutorial/Basic/TutorialHand.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"

namespace velmo {

namespace {

constexpr int kSetUpWait = 500;

}  // namespace

// Step() must already return the step, otherwise nothing is subscribed. The handlers hold a Ref
// and check it, so they do nothing once this object is gone.
void TutStepFindoutRoomFind::Bind() {
    TutorialStep* step = Step();
    if (!step) return;
    const host::Ref<TutStepFindoutRoomFind> self(this);
    step->OnShown.Subscribe(this, [self] { if (self) self->Shown(); });
    step->OnHiding.Subscribe(this, [self] { if (self) self->Hidding(); });
}

void TutStepFindoutRoomFind::Shown() {
    // Taken before the linker check, so a wait left from an earlier showing is void even when
    // there is no room. Shown makes it 1, Hidding 2: a wait holding 1 then skips SetUp.
    const std::uint64_t serial = ++serial_;
    _realDecoItem.Reset();
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    if (!linker) {
        host::Debug::LogWarning("TutStepFindoutRoomFind: no tutorial room");
        return;
    }
    if (OxPanZoom* pan = linker->PanZoom.Get()) {
        pan->IsLockedPan = true;
        pan->IsLockZoom = true;
    }
    if (host::LoopListView* list = linker->Scroll.Get()) list->SetScrollEnabled(false);
    if (FillShadowGame* game = linker->GameController.Get()) {
        // Drops the subscription of a showing that was not hidden, so one find does not call Next
        // twice.
        game->OnFindSuccess.Unsubscribe(findSub_);
        findSub_ = game->OnFindSuccess.Subscribe(this, [self = host::Ref<TutStepFindoutRoomFind>(this)] {
            if (self) self->OnFindSuccess();
        });
    }
    if (FillShadowGameTimer* timer = linker->TimerController.Get()) timer->Pause();
    // The view's back is hidden while the finds are guided: the device's back key waits with it.
    if (BackButtonController::IsInstanceValid()) BackButtonController::Instance()->CanBack = false;
    Begin();
    TutorialWait::Then(kSetUpWait, [self = host::Ref<TutStepFindoutRoomFind>(this), serial] {
        if (self && self->serial_ == serial) self->SetUp();
    });
}

const QLXDecoShadow* TutStepFindoutRoomFind::TakeItem() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    FillShadowGame* game = linker ? linker->GameController.Get() : nullptr;
    // Whatever an earlier step locked: without an item of its own the step leaves every find open.
    if (game) game->SetLockedQLX(std::nullopt);
    UIDecoScroll* tray = linker ? linker->DecoScroll.Get() : nullptr;
    UIDecoScrollItem* real = tray ? tray->GetUIItemByItemIndex(_itemIndex) : nullptr;
    if (!real) {
        host::Debug::LogWarning("TutStepFindoutRoomFind: no tray item shown at " + std::to_string(_itemIndex));
        return nullptr;
    }
    _realDecoItem = real;
    // Looked up before the hint: the hint refreshes the tray, which may give the view another entry.
    const QLXDecoShadow* shadow = game ? game->GetFindoutShadow(real) : nullptr;
    // The linker needs no check here: a tray item was found, and the tray came from the linker.
    // The hint is shown even when the item has no silhouette.
    if (FillShadowGameHint* hint = linker->HintController.Get()) hint->ShowHintFindout(real->ItemInfo());
    if (!shadow) {
        host::Debug::LogWarning("TutStepFindoutRoomFind: the tray item at " + std::to_string(_itemIndex) +
                                " is not wanted in the room");
        return nullptr;
    }
    // A silhouette can only have come from the game, so the game exists here.
    game->SetLockedQLX(*shadow);
    return shadow;
}

void TutStepFindoutRoomFind::ShowHand(const QLXDecoShadow& shadow) {
    TutorialHand* hand = _tutorialHand.Get();
    const QLXDeco* deco = shadow.Deco();
    if (!hand || !deco) return;
    // The hand taps relative to its container: this step's own object.
    const host::Vector2 at = TutLinkerSceneRoom::DecoCentreOnUi(*deco);
    // Turns the deco's centre into an offset from this object: a centre at (300, 200) with the
    // root at (100, 50) gives (200, 150).
    const host::Vector3 root = transform()->position();
    hand->ShowTouch(transform(), 0, {at.x - root.x, at.y - root.y, 0}, {1, 1}, _handDelay);
}

// Does not check which item was found; the lock set in TakeItem is what narrows the choice.
void TutStepFindoutRoomFind::OnFindSuccess() {
    if (TutorialStep* step = Step()) step->Next();
}

void TutStepFindoutRoomFind::Hidding() {
    // Comes before the linker check, so a pending SetUp is cancelled even when the room has
    // already gone.
    ++serial_;
    if (TutorialHand* hand = _tutorialHand.Get()) hand->Hide();
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    if (!linker) return;
    // The camera, the find lock and the held clock stay: the timer step lets them go.
    if (host::LoopListView* list = linker->Scroll.Get()) list->SetScrollEnabled(true);
    if (FillShadowGame* game = linker->GameController.Get()) game->OnFindSuccess.Unsubscribe(findSub_);
    findSub_ = 0;
}

}  // namespace velmo
