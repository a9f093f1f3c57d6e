#pragma once
// TutStepFirstRoomTapReward: the first room's last step: one tutorial reward button over the room's
// result popup, whose own reward buttons are hidden while the step shows. The button appears once the
// popup is fully shown; its tap claims the reward at the ads multiplier and, once paid, records the first
// stage at once, so a quit before the menu opens neither replays the room nor pays it twice. The popup
// then leaves for the menu, whose linker starts the next stage.
//
//   auto* reward = step->gameObject()->AddComponent<TutStepFirstRoomTapReward>();
//   reward->_objBtnReward = button->gameObject();  reward->_txtCoin = coinLabel;  reward->Bind(*step);

#include <cstdint>

#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"

namespace velmo {

class TutorialStep;
class UIRoomResultDlg;

class TutStepFirstRoomTapReward : public host::Behaviour {
public:
    host::Ref<host::GameObject> _objBtnReward;
    host::Ref<host::Text> _txtCoin;
    host::Ref<UIRoomResultDlg> _roomResultPopup;
    int _watchMilliseconds = 100;

    void Bind(TutorialStep& step);
    void Showing();
    void Shown();
    void Hidden();
    void OnFirstRoomTapRewardClick();

private:
    // Takes the popup when it is there, hides its own rewards, and shows the button once it is Shown.
    // Whether the watch is over.
    bool Watch();
    void WatchLater(std::uint64_t serial);
    void SetPopupRewardsShown(bool shown);

    std::uint64_t serial_ = 0;
};

}  // namespace velmo
