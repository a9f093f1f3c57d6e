/*
 * Guides one drag from the tray to the room. Shown locks the view, subscribes to the game's events
 * and, after a wait, SetUpItem finds the tray item and its silhouette, places the copy and starts
 * the hand. LateUpdate then keeps copy and hand on the real item, while the game's events hide the
 * hand during a drag and end the step on a placement. hasPath_ tells whether both ends of the
 * hand's path are known, and serial_ cancels a set-up whose show is over. Hidding undoes the list
 * lock and the subscriptions.
 */
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomDragItem.h"

#include <cmath>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/ui/RectTransform.h"
#include "host/tween/Ease.h"
#include "kit/Fingers/OxPanZoom.h"
#include "tutorial-base/Tutorial/Basic/TutorialHand.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"

namespace velmo {

namespace {

// Milliseconds between the step being shown and the search for its tray item.
constexpr int kSetUpWait = 500;

}  // namespace

void TutStepFirstRoomDragItem::Bind() {
    TutorialStep* step = _stepHandler.Get();
    if (!step) return;
    const host::Ref<TutStepFirstRoomDragItem> self(this);
    step->OnShown.Subscribe(this, [self] { if (self) self->Shown(); });
    step->OnHiding.Subscribe(this, [self] { if (self) self->Hidding(); });
    step->OnSkip.Subscribe(this, [self] { if (self) self->Skip(); });
}

void TutStepFirstRoomDragItem::Shown() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    // Without a room nothing is locked or subscribed, and no set-up is queued.
    if (!linker) return;
    if (OxPanZoom* pan = linker->PanZoom.Get()) {
        pan->IsLockedPan = true;
        pan->IsLockZoom = true;
    }
    if (UIDecoScroll* tray = linker->DecoScroll.Get()) tray->SetIsLockScroll(true);
    if (host::LoopListView* list = linker->Scroll.Get()) list->SetScrollEnabled(false);
    if (FillShadowGame* game = linker->GameController.Get()) {
        const host::Ref<TutStepFirstRoomDragItem> self(this);
        // The ids are kept because Hidding needs them to unsubscribe; otherwise a later step's
        // drags and placements would still reach this one.
        decoSub_ = game->OnChangeCurrentDeco.Subscribe(this, [self](QLXDeco* deco) {
            if (self) self->OnChangeCurrentDeco(deco);
        });
        fillSub_ = game->OnFillSuccess.Subscribe(this, [self](const QLXDecoShadow& shadow) {
            if (self) self->OnFillSuccess(shadow);
        });
    }
    // A path left from an earlier show is dropped, so LateUpdate and ShowHand stay idle until this
    // show's set-up has found a new one.
    hasPath_ = false;
    const std::uint64_t serial = ++serial_;
    TutorialWait::Then(kSetUpWait, [self = host::Ref<TutStepFirstRoomDragItem>(this), serial] {
        if (self && self->serial_ == serial) self->SetUpItem();
    });
}

void TutStepFirstRoomDragItem::SetUpItem() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    UIDecoScroll* tray = linker ? linker->DecoScroll.Get() : nullptr;
    // A non-null item also proves that linker and tray are non-null, since it was reached through
    // them; the lines below rely on that.
    UIDecoScrollItem* real = tray ? tray->GetUIItemByItemIndex(_itemIndex) : nullptr;
    if (!real) {
        host::Debug::LogWarning("TutStepFirstRoomDragItem: no tray item shown at " + std::to_string(_itemIndex));
        return;
    }
    _realDecoItem = real;
    if (UIDecoScrollItem* fake = _fakeDecoItem.Get()) {
        fake->gameObject()->SetActive(true);
        fake->InitForTutorial(linker->HintController.Get(), tray, real->ItemInfo());
    }
    PlaceCopy();
    if (FillShadowGameHint* hint = linker->HintController.Get()) hint->ShowHint(_itemIndex);
    real->SetHintEffect(true);
    FillShadowGame* game = linker->GameController.Get();
    const QLXDecoShadow* shadow = game ? game->GetShadow(_itemIndex) : nullptr;
    QLXDeco* deco = shadow ? shadow->Deco() : nullptr;
    // The copy and the hints are already in place here, but with hasPath_ still false the hand
    // does not appear.
    if (!deco) {
        host::Debug::LogWarning("TutStepFirstRoomDragItem: no silhouette at " + std::to_string(_itemIndex));
        return;
    }
    const host::Vector2 from = ItemMiddle();
    // The start is moved sideways by _deltaPosX; LateUpdate adds the same offset, so its
    // comparison sees only real movement of the item.
    _handFromPos = {from.x + _deltaPosX, from.y};
    _handToPos = TutLinkerSceneRoom::DecoCentreOnUi(*deco);
    hasPath_ = true;
    ShowHand();
}

host::Vector2 TutStepFirstRoomDragItem::ItemMiddle() const {
    const UIDecoScrollItem* real = _realDecoItem.Get();
    if (!real) return {};
    // The middle of the item as it shows, whatever its pivot.
    host::Vector3 middle = real->transform()->position();
    if (auto* rect = dynamic_cast<host::RectTransform*>(real->transform())) {
        const auto corners = rect->GetWorldCorners();
        // Opposite corners give the middle: (10, 20) and (110, 80) give (60, 50). A transform that
        // is not a RectTransform falls back to its position.
        middle = (corners[0] + corners[2]) * 0.5f;
    }
    return {middle.x, middle.y};
}

void TutStepFirstRoomDragItem::PlaceCopy() {
    UIDecoScrollItem* real = _realDecoItem.Get();
    UIDecoScrollItem* fake = _fakeDecoItem.Get();
    if (!real || !fake) return;
    // Over the real one: the same box about the same point.
    auto* from = dynamic_cast<host::RectTransform*>(real->transform());
    auto* to = dynamic_cast<host::RectTransform*>(fake->transform());
    if (from && to) {
        // With both anchors on one point, the size delta is the full size, so the real item's
        // measured box can be used directly even if its own anchors are stretched.
        to->SetAnchorMin({0.5f, 0.5f});
        to->SetAnchorMax({0.5f, 0.5f});
        to->SetPivot(from->pivot());
        const host::Rect box = from->rect();
        to->SetSizeDelta({box.width, box.height});
        const host::Vector3 want = from->lossyScale();
        const host::Vector3 under = to->parent() ? to->parent()->lossyScale() : host::Vector3{1, 1, 1};
        // The local scale is worked out so that the scale on screen matches: a wanted 2 under a
        // parent scaled 0.5 gives 4. A zero parent scale is skipped to avoid dividing by it.
        if (under.x != 0 && under.y != 0) to->SetLocalScale({want.x / under.x, want.y / under.y, 1});
    }
    // Set last, since changing the anchors, pivot or size can shift the box; with equal pivots,
    // equal positions make the two boxes coincide.
    fake->transform()->SetPosition(real->transform()->position());
}

// Runs after the frame's ordinary updates, when the list may already have moved its items.
void TutStepFirstRoomDragItem::LateUpdate() {
    UIDecoScrollItem* fake = _fakeDecoItem.Get();
    if (!hasPath_ || !fake || !fake->gameObject()->activeSelf()) return;
    // The list may hand the item another view once it lays out again.
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    UIDecoScroll* tray = linker ? linker->DecoScroll.Get() : nullptr;
    if (UIDecoScrollItem* real = tray ? tray->GetUIItemByItemIndex(_itemIndex) : nullptr;
        real && real != _realDecoItem.Get()) {
        _realDecoItem = real;
        // The copy and the hint effect are set up anew for the new view; the position is dealt
        // with below.
        fake->InitForTutorial(linker->HintController.Get(), tray, real->ItemInfo());
        real->SetHintEffect(true);
    }
    if (!_realDecoItem) return;
    const host::Vector2 middle = ItemMiddle();
    const host::Vector2 from{middle.x + _deltaPosX, middle.y};
    // Shifts under half a unit on both axes are ignored, so the hand's move isn't restarted by
    // jitter. The stored start is left as it was, so slow drift adds up: 0.3 is skipped, but a
    // further 0.3 makes 0.6 and moves the copy.
    if (std::abs(from.x - _handFromPos.x) < 0.5f && std::abs(from.y - _handFromPos.y) < 0.5f) return;
    _handFromPos = from;
    PlaceCopy();
    TutorialHand* hand = _hand.Get();
    if (hand && hand->gameObject()->activeSelf()) ShowHand();  // not while the item is carried
}

void TutStepFirstRoomDragItem::ShowHand() {
    TutorialHand* hand = _hand.Get();
    if (!hand || !hasPath_) return;
    // The hand moves relative to its container: this step's own object.
    const host::Vector3 root = transform()->position();
    hand->ShowMove(transform(), {_handFromPos.x - root.x, _handFromPos.y - root.y, 0},
                   {_handToPos.x - root.x, _handToPos.y - root.y, 0}, _handMoveDuration, 0, -1, host::Ease::Linear,
                   _handEulerAngle, {1, 1});
}

void TutStepFirstRoomDragItem::OnChangeCurrentDeco(QLXDeco* deco) {
    UIDecoScrollItem* fake = _fakeDecoItem.Get();
    // An inactive copy means that set-up hasn't run or the item is already placed, so letting go
    // must not bring the hand back.
    if (!fake || !fake->gameObject()->activeSelf()) return;
    if (deco) {
        if (TutorialHand* hand = _hand.Get()) hand->Hide();
    } else {
        ShowHand();
    }
}

void TutStepFirstRoomDragItem::OnFillSuccess(const QLXDecoShadow&) {
    // Switched off before Next, so that OnChangeCurrentDeco ignores a release reported after the
    // placement.
    if (UIDecoScrollItem* fake = _fakeDecoItem.Get()) fake->gameObject()->SetActive(false);
    if (TutorialStep* step = _stepHandler.Get()) step->Next();
}

void TutStepFirstRoomDragItem::Hidding() {
    // Makes a set-up still waiting from Shown do nothing, for instance when the step is hidden
    // within the first 500 ms.
    ++serial_;
    if (TutorialHand* hand = _hand.Get()) hand->Hide();
    if (UIDecoScrollItem* fake = _fakeDecoItem.Get()) fake->gameObject()->SetActive(false);
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    if (!linker) return;
    // The pan, zoom and tray locks stay: the next steps keep the room still.
    if (host::LoopListView* list = linker->Scroll.Get()) list->SetScrollEnabled(true);
    if (FillShadowGame* game = linker->GameController.Get()) {
        // Done while hiding begins, so placements made from here on no longer call Next on this
        // step.
        game->OnChangeCurrentDeco.Unsubscribe(decoSub_);
        game->OnFillSuccess.Unsubscribe(fillSub_);
    }
}

void TutStepFirstRoomDragItem::Skip() {
    TutLinkerSceneRoom* linker = TutLinkerSceneRoom::Current();
    FillShadowGame* game = linker ? linker->GameController.Get() : nullptr;
    // Depends on the subscription made in Shown: the placement comes back through OnFillSuccess,
    // which calls Next, so calling it here too would advance twice.
    if (game) game->AutoFill(_itemIndex);  // its placement ends the step
}

}  // namespace velmo
