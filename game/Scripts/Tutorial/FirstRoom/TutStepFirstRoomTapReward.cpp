/*
 * Polls for the room's result popup and swaps its reward controls for the step's single button.
 * Showing hides that button and writes the amount, Shown starts the polling, and Hidden stops it
 * and gives the popup its controls back. The popup found by Watch is kept in _roomResultPopup,
 * which the tap and the restore both use. serial_ ties each pending timer to the show that started
 * it.
 */
#include "game/Scripts/Tutorial/FirstRoom/TutStepFirstRoomTapReward.h"

#include <algorithm>
#include <climits>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "host/core/Debug.h"
#include "host/core/Transform.h"
#include "host/ui/Button.h"
#include "tutorial-base/Tutorial/Basic/TutorialStep.h"
#include "tutorial-base/Tutorial/Basic/TutorialWait.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

void TutStepFirstRoomTapReward::Bind(TutorialStep& step) {
    const host::Ref<TutStepFirstRoomTapReward> self(this);
    step.OnShowing.Subscribe(this, [self] { if (self) self->Showing(); });
    step.OnShown.Subscribe(this, [self] { if (self) self->Shown(); });
    step.OnHidden.Subscribe(this, [self] { if (self) self->Hidden(); });
    if (host::Button* button = _objBtnReward ? _objBtnReward->GetComponent<host::Button>() : nullptr)
        button->onClick().Subscribe(this, [self] { if (self) self->OnFirstRoomTapRewardClick(); });
}

void TutStepFirstRoomTapReward::Showing() {
    if (host::GameObject* button = _objBtnReward.Get()) button->SetActive(false);
    // The product is formed in long long and then clamped to 0..INT_MAX, so it cannot wrap as an
    // int would: 2,000,000,000 times 3 is 6,000,000,000 and is shown as 2147483647.
    const long long coins = static_cast<long long>(UIRoomResultDlg::CoinReward(QLXTutorialDefine::FirstRoomId, 0)) *
                            QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::end_game_ads_factor);
    if (host::Text* text = _txtCoin.Get()) text->SetText(std::to_string(std::clamp<long long>(coins, 0, INT_MAX)));
}

void TutStepFirstRoomTapReward::Shown() {
    const std::uint64_t serial = ++serial_;
    // The first check is immediate; a timer is needed only when the popup is not ready yet.
    if (!Watch()) WatchLater(serial);
}

void TutStepFirstRoomTapReward::WatchLater(std::uint64_t serial) {
    TutorialWait::Then(_watchMilliseconds, [self = host::Ref<TutStepFirstRoomTapReward>(this), serial] {
        // Each failed check arms one more timer. The chain ends when Watch succeeds, the behaviour
        // is gone, or serial_ has moved on through Hidden or a newer Shown.
        if (self && self->serial_ == serial && !self->Watch()) self->WatchLater(serial);
    });
}

bool TutStepFirstRoomTapReward::Watch() {
    if (!_roomResultPopup && tarn::ui::UIManager::IsInstanceValid()) {
        _roomResultPopup =
            dynamic_cast<UIRoomResultDlg*>(tarn::ui::UIManager::Instance()->GetPopup(UIRoomResultDlg::kPopupName));
        // Done on the check that first finds the popup, before its state is tested, so its own
        // rewards are already hidden if it is still opening.
        if (_roomResultPopup) SetPopupRewardsShown(false);
    }
    UIRoomResultDlg* popup = _roomResultPopup.Get();
    if (!popup || popup->VisibilityState() != tarn::ui::VisibilityState::Shown) return false;
    if (host::GameObject* button = _objBtnReward.Get()) button->SetActive(true);
    return true;
}

void TutStepFirstRoomTapReward::SetPopupRewardsShown(bool shown) {
    UIRoomResultDlg* popup = _roomResultPopup.Get();
    if (!popup) return;
    const float scale = shown ? 1.0f : 0.0f;
    // These buttons are scaled to zero on x and y, which leaves their active flags alone; of the
    // three, only the voucher button is also switched on and off below.
    for (host::Button* button : {popup->GetButtonReward(), popup->GetButtonAdsReward(), popup->GetButtonVoucherReward()})
        if (button) button->transform()->SetLocalScale({scale, scale, 1});
    if (host::GameObject* reward = popup->GetObjReward()) reward->SetActive(shown);
    if (host::Button* voucher = popup->GetButtonVoucherReward()) voucher->gameObject()->SetActive(shown);
}

void TutStepFirstRoomTapReward::OnFirstRoomTapRewardClick() {
    UIRoomResultDlg* popup = _roomResultPopup.Get();
    if (!popup) return;
    // Compared with the value after the call: only a tap that turns CanGetReward from true to
    // false records the stage. A further tap, with nothing left to claim, starts from false and
    // records nothing.
    const bool couldPay = popup->CanGetReward();
    popup->OnGetRewardInTutorialClick(TutorialBigStepType::SecondRoom);
    // Recorded with the payment, not when the menu's step starts: a quit in between keeps both.
    if (couldPay && !popup->CanGetReward() && PlayerDatabase::IsInstanceValid())
        PlayerDatabase::Instance()->Tutorial().FinishBigStep(TutorialBigStepType::FirstRoom);
}

void TutStepFirstRoomTapReward::Hidden() {
    // Makes any pending timer stale, so a late check cannot bring the button back after the step
    // is hidden.
    ++serial_;
    SetPopupRewardsShown(true);
}

}  // namespace velmo
