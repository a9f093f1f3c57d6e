#pragma once
// TutStepFindoutRoomFind: what the find-out room's two guided finds share. While such a step shows, the
// camera and the tray stand still, the clock is held and the back key waits; the step takes the tray item
// at _itemIndex, hints its deco in the room, lets only that item be found and taps the hand on it. Any
// find ends the step. Leaving hides the hand and frees the tray; the camera lock, the find lock and the
// held clock stay for the steps after it.
//
//   class TutStepFindoutRoomBedTap : public TutStepFindoutRoomFind { ... };

#include <cstdint>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"

namespace velmo {

class QLXDecoShadow;
class TutorialHand;
class TutorialStep;
class UIDecoScrollItem;

class TutStepFindoutRoomFind : public host::Behaviour {
public:
    host::Ref<TutorialHand> _tutorialHand;
    // The tray position of the item to find.
    int _itemIndex = 0;
    // Before the hand shows, in milliseconds.
    int _handDelay = 0;
    // The tray item taken, set while the step shows.
    host::Ref<UIDecoScrollItem> _realDecoItem;

    // Binds the handlers to the step's events.
    void Bind();
    // The room held still and the find followed, then the step's own start, and half a second later its
    // set-up.
    void Shown();
    void Hidding();
    void OnFindSuccess();

protected:
    // The step this behaviour serves.
    virtual TutorialStep* Step() const = 0;
    // What the step does at once when shown, and half a second later.
    virtual void Begin() = 0;
    virtual void SetUp() = 0;
    // The item at _itemIndex taken, hinted and made the only one to find; its wanted silhouette, or none
    // (one line, every find left open) when no item is shown there or it has none.
    const QLXDecoShadow* TakeItem();
    // The hand tapping on the silhouette's deco.
    void ShowHand(const QLXDecoShadow& shadow);

private:
    host::SubscriptionId findSub_ = 0;
    std::uint64_t serial_ = 0;  // a wait acts only for the showing that started it
};

}  // namespace velmo
