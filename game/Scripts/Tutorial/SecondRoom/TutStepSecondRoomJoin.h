#pragma once
// TutStepSecondRoomJoin: the second stage's join, in the menu: a card of room 101001 with its picture,
// its name and a join button with the room's energy cost. The join first makes sure the room loads
// (input blocked meanwhile; a room that does not load costs nothing and leaves the card for another
// try), then takes the energy (only when the counter is at or above its cap: below it the join is free),
// flies an energy icon with "-cost" from the money bar's counter to the card, and at the landing opens
// the room scene for the stage and moves on. It acts once per showing.
//
//   auto* join = step->gameObject()->AddComponent<TutStepSecondRoomJoin>();
//   join->_stepComp = step;  join->_uiIconRoom = icon;  ...;  join->Bind(joinButton);

#include <cstdint>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace host {
class Button;
class RectTransform;
class Text;
}  // namespace host

namespace velmo {

class TutorialStep;
class UIIcon;

class TutStepSecondRoomJoin : public host::Behaviour {
public:
    host::Ref<TutorialStep> _stepComp;
    host::Ref<UIIcon> _uiIconRoom;
    host::Ref<host::Text> _txtRoomName;
    host::Ref<host::RectTransform> _rTransFakeRoomItem;
    host::Ref<host::RectTransform> _rTransEnergyMoney;
    host::Ref<host::RectTransform> _energyJumpEffect;
    host::Ref<host::Text> _txtEnergyCost;
    // The join button's cost, and the energy icons of the button and of the flight.
    host::Ref<host::Text> _txtButtonCost;
    std::vector<host::Ref<UIIcon>> _uiIconsEnergy;
    float _jumpSeconds = 0.8f;

    void Bind(host::Button* join);
    // Over the menu's energy counter, the card filled in, the join open again.
    void Showing();
    void OnSecondRoomJoinButtonClick();

    // Whether a join of this showing has begun.
    bool Joining() const { return joining_; }

private:
    static host::Task<> Join(host::Ref<TutStepSecondRoomJoin> self, std::uint64_t showing);
    // The energy taken as the join's rule says, then the flight; the room scene at its landing.
    void PayAndFly(std::uint64_t showing);
    void Land(std::uint64_t showing);

    host::Ref<host::Button> join_;
    std::uint64_t showing_ = 0;
    bool joining_ = false;
};

}  // namespace velmo
