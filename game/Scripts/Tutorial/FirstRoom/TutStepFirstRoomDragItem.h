#pragma once
// TutStepFirstRoomDragItem: a first-room step that teaches dragging one tray item onto its silhouette.
// While it shows, the camera and the tray stand still; half a second in, a copy of the tray item at
// _itemIndex is drawn over the real one, its silhouette and the item are hinted, and the hand moves from
// the item to the silhouette for ever. Dragging hides the hand, letting go shows it again; any placement
// ends the step. The skip places the item itself.
//
//   auto* drag = step->gameObject()->AddComponent<TutStepFirstRoomDragItem>();
//   drag->_stepHandler = step;  drag->_hand = manager.Hand;  drag->_itemIndex = 1;  drag->Bind();

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace velmo {

class QLXDeco;
class QLXDecoShadow;
class TutorialHand;
class TutorialStep;
class UIDecoScrollItem;

class TutStepFirstRoomDragItem : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepHandler;
    // A tray item view outside the tray list, drawn over the real one.
    host::Ref<UIDecoScrollItem> _fakeDecoItem;
    host::Ref<TutorialHand> _hand;
    int _itemIndex = 0;
    float _deltaPosX = 1;
    float _handEulerAngle = -45;
    float _handMoveDuration = 1.5f;
    // Set while the step shows.
    host::Vector2 _handFromPos;
    host::Vector2 _handToPos;
    host::Ref<UIDecoScrollItem> _realDecoItem;

    // Binds the handlers to the step's events.
    void Bind();
    void Shown();
    void Hidding();
    void Skip();
    void OnChangeCurrentDeco(QLXDeco* deco);
    void OnFillSuccess(const QLXDecoShadow& shadow);

    // Whether the hand's path was found and the hand is moving on it.
    bool HasPath() const { return hasPath_; }

protected:
    // The tray may still be laying its items out when the step sets up: the copy and the hand's start
    // follow the real item.
    void LateUpdate() override;

private:
    void SetUpItem();
    void PlaceCopy();
    host::Vector2 ItemMiddle() const;
    void ShowHand();

    host::SubscriptionId decoSub_ = 0;
    host::SubscriptionId fillSub_ = 0;
    std::uint64_t serial_ = 0;  // a set-up runs only for the show that started it
    bool hasPath_ = false;
};

}  // namespace velmo
