/*
 * Builds the daily challenge display from one list of today's rooms, kept in _lstData. Setup
 * refills that list first, because the number of gifts, the grid's cards and the slider's range
 * are all taken from it. A countdown routine then ticks once a second, and when it runs out on a
 * later day than the one noted with the list, it runs Setup again, which starts the next
 * countdown.
 */
#include "game/Scripts/UI/MainMenu/UIChallengeTab.h"

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/UIChallengeGiftConoller.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuChallengeItem.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/text/Format.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/LoopGridView.h"
#include "host/ui/scroll/LoopListItem.h"

namespace velmo {

void UIChallengeTab::SetWidgets(const Widgets& w) {
    _txtCountdown = w.Countdown;
    _gridView = w.GridView;
    _giftController = w.GiftController;
    _sliderMilestone = w.SliderMilestone;
    _txtLevel = w.Level;
    itemTemplate_ = w.ItemTemplate;
}

void UIChallengeTab::Show() {
    // The object has to be active before Setup, since SetupTimer starts no countdown on an object
    // that is inactive in the hierarchy.
    gameObject()->SetActive(true);
    Setup();
}

void UIChallengeTab::Hide() { gameObject()->SetActive(false); }

void UIChallengeTab::Setup() {
    SetupData();
    // Integer division drops an odd room: 7 rooms give 3 gifts.
    if (UIChallengeGiftConoller* gifts = _giftController.Get()) gifts->Setup(static_cast<int>(_lstData.size()) / 2);
    SetupGridView();
    SetupTimer();
    SetupSliderMilestone();
    if (host::Text* level = _txtLevel.Get(); level && PlayerDatabase::IsInstanceValid())
        level->SetText(host::Format("{0}", PlayerDatabase::Instance()->Challenge().GetCurrentLevel()));
}

void UIChallengeTab::SetupData() {
    // Countdown compares this day with the current one to tell whether the list has gone stale.
    day_ = QLXTimeUtil::UtcDayNow();
    _lstData = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance()->Challenge().GetCurrentListRoomChallenge()
                                                 : std::vector<RoomChallengeModel::RoomChallengeData>{};
}

void UIChallengeTab::SetupGridView() {
    host::LoopGridView* grid = _gridView.Get();
    if (!grid) return;
    const int count = static_cast<int>(_lstData.size());
    // The grid is initialised once; later setups change its count and refresh the shown cards,
    // which is needed even at an equal count because the rooms behind the indexes may differ.
    if (!_isInited) {
        _isInited = true;
        // The grid keeps this callback, so it holds a Ref and yields no item once the tab is gone.
        const host::Ref<UIChallengeTab> self(this);
        grid->InitGridView(count, [self](host::LoopGridView& g, int index, int row, int column) -> host::LoopListItem* {
            return self ? self->OnGetItemByRowColumn(g, index, row, column) : nullptr;
        });
        return;
    }
    grid->SetListItemCount(count, true);
    grid->RefreshAllShownItem();
}

host::LoopListItem* UIChallengeTab::OnGetItemByRowColumn(host::LoopGridView& grid, int index, int, int) {
    // An index outside the current list gets no card, which also guards the unchecked element
    // access below.
    if (_lstData.empty() || index < 0 || index >= static_cast<int>(_lstData.size())) return nullptr;
    host::LoopListItem* item = grid.NewListViewItem(itemTemplate_);
    if (!item) return nullptr;
    auto* card = item->GetComponent<UIMainMenuChallengeItem>();
    if (!card) {
        host::Debug::LogError("Can't get Challenge Item !!!");
        return item;
    }
    card->SetMoneyEnergy(moneyEnergy_.Get());
    card->Setup(_lstData[static_cast<std::size_t>(index)].ID);
    return item;
}

void UIChallengeTab::SetupTimer() {
    // Stopping the earlier routine keeps a repeated Setup from leaving two countdowns that both
    // lower remaining_.
    if (countdown_) StopRoutine(countdown_);
    countdown_ = {};
    if (gameObject()->activeInHierarchy()) countdown_ = StartRoutine(Countdown());
}

void UIChallengeTab::SetupSliderMilestone() {
    host::Slider* slider = _sliderMilestone.Get();
    if (!slider) return;
    // Progress is measured in rooms, not gifts: with 8 rooms and 3 done the slider stands at 3 of
    // 8, past the first gift's milestone of 2. The value is set without notifying, as this is a
    // display update and not player input.
    slider->SetMaxValue(static_cast<float>(_lstData.size()));
    slider->SetMinValue(0);
    const int done = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance()->Challenge().GetTotalRoomCompleted() : 0;
    slider->SetValueWithoutNotify(static_cast<float>(done));
}

host::Routine UIChallengeTab::Countdown() {
    // The clock is read once here and the loop then counts waits. At 23:59:50 UTC, with a day of
    // 86400 seconds, this gives 86400 - 86390 = 10.
    remaining_ = static_cast<int>(QLXTimeUtil::SecondPerDay) - GetTotalSecondInCurrent();
    if (host::Text* label = _txtCountdown.Get()) label->SetText(CountdownText(remaining_));
    while (remaining_ > 0) {
        co_await host::WaitSeconds{1.0f};
        --remaining_;
        if (host::Text* label = _txtCountdown.Get()) label->SetText(CountdownText(remaining_));
    }
    // The handle is cleared before Setup can run below, so SetupTimer does not try to stop the
    // very routine that is calling it.
    countdown_ = {};
    if (!PlayerDatabase::IsInstanceValid()) co_return;
    // Called for its effect of rolling the day over; the returned list is dropped, and Setup reads
    // it again.
    PlayerDatabase::Instance()->Challenge().GetCurrentListRoomChallenge();
    // Yesterday's cards would charge for rooms no longer offered.
    if (QLXTimeUtil::UtcDayNow() != day_) Setup();
}

UIChallengeTab::Duration UIChallengeTab::HandleTime(int seconds) {
    return {seconds / 3600, seconds % 3600 / 60, seconds % 60};
}

int UIChallengeTab::GetTotalSecondInCurrent() {
    const std::int64_t day = QLXTimeUtil::SecondPerDay;
    // In C++ the remainder takes the sign of the dividend, so a second before the epoch would come
    // out negative; adding a day and reducing again maps -1 to 86399.
    return static_cast<int>((QLXTimeUtil::UtcSecondNow() % day + day) % day);
}

std::string UIChallengeTab::CountdownText(int seconds) {
    // Negative input shows as zero; 3725 seconds split into 1, 2 and 5 and read "01:02:05".
    const Duration d = HandleTime(seconds < 0 ? 0 : seconds);
    return host::Format("{0:00}:{1:00}:{2:00}", d.Hours, d.Minutes, d.Seconds);
}

}  // namespace velmo
