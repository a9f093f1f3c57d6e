#pragma once
// UIChallengeTab: the daily challenge: today's rooms as cards in a grid, the challenge level, the time
// left in the challenge day and the milestone slider with a gift for every two rooms. The same tab stands
// in the room view (behind its Challenge button) and in the Challenge view.
//
//   tab->Show();   // today's list (rolling the day over when it is due), the grid, the slider, the clock
//   tab->Hide();   // ends the countdown
//
// The countdown runs to the moment the challenge day changes, which is the UTC day change on which the
// player's data draws its rooms; there it rolls the day over and sets the tab up again with the new list.

#include <string>
#include <vector>

#include "game/Scripts/Network/Models/RoomChallengeModel.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGiftConoller.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopGridView.h"

namespace host {
class LoopListItem;
}  // namespace host

namespace velmo {

class UIChallengeTab : public host::Behaviour {
public:
    struct Widgets {
        host::Text* Countdown = nullptr;
        host::LoopGridView* GridView = nullptr;
        UIChallengeGiftConoller* GiftController = nullptr;
        host::Slider* SliderMilestone = nullptr;
        host::Text* Level = nullptr;
        std::string ItemTemplate;  // the room card's template
    };
    void SetWidgets(const Widgets& widgets);
    // Where the cards' energy fly starts: the money bar's counter.
    void SetMoneyEnergy(host::RectTransform* energy) { moneyEnergy_ = energy; }

    struct Duration {
        int Hours = 0;
        int Minutes = 0;
        int Seconds = 0;
    };

    void Show();
    void Hide();
    void Setup();
    void SetupData();
    void SetupGridView();
    void SetupTimer();
    void SetupSliderMilestone();

    host::LoopListItem* OnGetItemByRowColumn(host::LoopGridView& grid, int index, int row, int column);
    static Duration HandleTime(int seconds);
    // Seconds since the challenge day began (the UTC midnight just passed).
    static int GetTotalSecondInCurrent();
    // "hh:mm:ss" of the seconds (hours within the day).
    static std::string CountdownText(int seconds);

    const std::vector<RoomChallengeModel::RoomChallengeData>& Data() const { return _lstData; }
    int Remaining() const { return remaining_; }
    bool IsCounting() const { return countdown_ && gameObject()->activeInHierarchy(); }
    host::LoopGridView* Grid() const { return _gridView.Get(); }
    UIChallengeGiftConoller* GiftController() const { return _giftController.Get(); }
    host::Slider* Slider() const { return _sliderMilestone.Get(); }
    host::Text* LevelLabel() const { return _txtLevel.Get(); }
    host::Text* CountdownLabel() const { return _txtCountdown.Get(); }

private:
    host::Routine Countdown();

    host::Ref<host::Text> _txtCountdown;
    host::Ref<host::LoopGridView> _gridView;
    host::Ref<UIChallengeGiftConoller> _giftController;
    host::Ref<host::Slider> _sliderMilestone;
    host::Ref<host::Text> _txtLevel;
    std::vector<RoomChallengeModel::RoomChallengeData> _lstData;
    bool _isInited = false;
    std::string itemTemplate_;
    host::Ref<host::RectTransform> moneyEnergy_;
    host::RoutineHandle countdown_;
    int remaining_ = 0;
    int day_ = 0;  // the UTC day the list was read on
};

}  // namespace velmo
