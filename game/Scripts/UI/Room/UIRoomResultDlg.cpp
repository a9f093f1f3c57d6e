/*
 * Drives the popup around a room play: it offers the reward after a win, or the start of a room,
 * which costs energy until the room is completed and is free afterwards. OnShowing takes the
 * Param, works out what the player had before this play and fills the widgets for the mode. Claim
 * and play handlers share canGetReward_ and acted_, which change before any waiting work starts,
 * so a second press does nothing. A claim pays and records in one save scope, flies the coins and
 * ends in BackToMenu; a play ends in StartRoom, with PaidPlay charging the energy first when the
 * room is not yet completed. BuildTemplate lays out the widgets and binds the buttons to these
 * handlers.
 */
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/VEYSDK/AdsType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "game/Scripts/UI/Money/UIMoney.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "game/Scripts/UI/Room/UIRoomPreviewItem.h"
#include "game/Scripts/Utils/NativeShareManager.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Templates.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

// Both names are compared with CurrentScene(): BackToMenu skips the scene change when the menu is
// already open, and OnCloseClick leaves for the menu when the room scene is current.
constexpr const char* kMenuScene = "scene_menu";
constexpr const char* kRoomScene = "scene_room";

// Gives null when no database instance exists, so each caller tests the result before using it.
PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

template <class T>
void Activate(const host::Ref<T>& widget, bool on) {
    // An unset or destroyed widget is skipped, so a layout may leave any of these out.
    if (T* w = widget.Get()) w->gameObject()->SetActive(on);
}

std::string RoomName(int roomId) {
    return LingoLocalizationManager::GetString(std::to_string(roomId), LocalizationCategory::ConfigRoomName);
}

}  // namespace

// ---- set-up ----

void UIRoomResultDlg::Register(host::Templates& templates, tarn::ui::UIPopupManager& popups) {
    // Both names are looked up before they are added, so calling Register again neither replaces
    // the template nor lists the popup twice.
    if (!templates.Has(kTemplateName)) templates.Register(kTemplateName, BuildTemplate);
    if (!popups.database.Find(kPopupName)) popups.database.database.push_back({kPopupName, kTemplateName});
}

// Hands over the widgets that BuildTemplate made. It has to run before the first OnShowing; the
// set-up steps skip a widget that is missing rather than fail.
void UIRoomResultDlg::SetWidgets(const Widgets& w) {
    roomName_ = w.RoomName;
    roomNameBackground_ = w.RoomNameBackground;
    nameSpriteLocked_ = w.NameSpriteLocked;
    nameSpriteCompleted_ = w.NameSpriteCompleted;
    bestTime_ = w.BestTime;
    roomCard_ = w.RoomCard;
    roomCardAnimation_ = w.RoomCardAnimation;
    hint_ = w.Hint;
    money_ = w.Money;
    screenShot_ = w.ScreenShot;
    adsReward_ = w.AdsReward;
    voucherReward_ = w.VoucherReward;
    playCost_ = w.PlayCost;
    playCostLabel_ = w.PlayCostLabel;
    energyCost_ = w.EnergyCost;
    playFree_ = w.PlayFree;
    norReward_ = w.NorReward;
    norRewardObject_ = w.NorRewardObject;
    close_ = w.Close;
    closeObject_ = w.CloseObject;
    norQuantity_ = w.NorQuantity;
    adsQuantity_ = w.AdsQuantity;
    norIcon_ = w.NorIcon;
    adsIcon_ = w.AdsIcon;
    voucherCost_ = w.VoucherCost;
    adsUnavailable_ = w.AdsUnavailable;
    // Cleared first, so that a second call replaces the list instead of adding to it.
    hiddenInScreenshot_.clear();
    for (host::GameObject* go : w.HiddenInScreenshot) hiddenInScreenshot_.emplace_back(go);
}

// The reward label and the claim both take their base amount from here, so what the player reads
// and what Claim computes start from the same number.
int UIRoomResultDlg::CoinReward(int roomId, int finishTimeSec) {
    return RoomWinRecorder::CoinReward(roomId, finishTimeSec);
}

// A challenge room is any id without a row in the main room table. OnShowing has already refused
// ids found in neither table, and an id found in both counts as a main room. Without a Param both
// this and IsMainRoom answer false.
bool UIRoomResultDlg::IsChallengeRoom() const {
    return param_ && !ConfigManager::ConfigRoom().GetById(param_->RoomId);
}

bool UIRoomResultDlg::IsMainRoom() const { return param_ && ConfigManager::ConfigRoom().GetById(param_->RoomId); }

// Resets the state of the previous showing, since the same popup object can be shown again, then
// validates the Param before any set-up step reads it.
void UIRoomResultDlg::OnShowing() {
    UIPopup::OnShowing();
    param_ = ParameterAs<Param>();
    canGetReward_ = false;
    acted_ = false;
    firstCompletion_ = false;
    if (!param_) {
        host::Debug::LogError("Parameter null !!!");
        return;
    }
    const int id = param_->RoomId;
    if (!ConfigManager::ConfigRoom().GetById(id) && !ConfigManager::ConfigRoomChallenge().GetById(id)) {
        host::Debug::LogError("Room config null " + std::to_string(id));
        // With the Param dropped and canGetReward_ still false, the claim and play buttons do
        // nothing, while Close keeps working.
        param_.reset();
        return;
    }
    // After a win the data already holds this play; what held before it is in the snapshot.
    const RoomWinRecorder::Snapshot before = param_->Won ? *param_->Won : RoomWinRecorder::Peek(id, 0, false, 0, 0);
    // Both flags describe the time before this play. After a first win the room is already stored
    // as completed, yet the snapshot still says it was not, so isNeverComplete_ is true here.
    isNeverComplete_ = !before.WasCompleted;
    isNeverGetCompletedBonus_ = !before.BonusTakenBefore;
    // Stays false without a win, even for a room never completed; RecordClaim sets it later if the
    // claim itself records the completion.
    firstCompletion_ = param_->Won && !param_->Won->WasCompleted;
    // SetupMode goes first because it chooses adsBonusRewardRatio_, which SetupRewardTexts
    // multiplies by. The steps between rely on isNeverComplete_, set above.
    SetupMode();
    SetupTitle();
    SetupFinishTime();
    SetupRoomCard();
    SetupRewardTexts();
}

// Starts from everything hidden and then switches on what the mode needs, so nothing from an
// earlier showing is left visible.
void UIRoomResultDlg::SetupMode() {
    if (hint_) hint_->SetText("");
    for (const auto* button : {&screenShot_, &adsReward_, &voucherReward_, &playCost_, &playFree_, &close_})
        Activate(*button, false);
    if (closeObject_) closeObject_->SetActive(false);
    isShowPopupClaimTheme_ = false;
    // The button's holder is hidden at once, without its animation, before it is deactivated, so
    // the next ShowNormalReward starts from the hidden pose.
    if (tarn::ui::UIAnimationComponent* reward = norRewardObject_.Get(); reward && reward->gameObject()->activeSelf()) {
        reward->Hide(true);
        reward->gameObject()->SetActive(false);
    }
    // A delayed reveal from an earlier showing may still be waiting. Left running, it would bring
    // the claim button into a mode that does not offer it.
    if (normalReward_) {
        StopRoutine(normalReward_);
        normalReward_ = {};
    }
    // The popup's top bar lies over the screen's own: the counters of the mode show in their own slots.
    UIMoney* money = money_.Get();

    switch (param_->Mode) {
        case ShowMode::RoomResult:
            Activate(voucherReward_, true);
            normalReward_ = StartRoutine(ShowNormalReward());
            // The multiplier for the voucher claim comes from remote config. It must be set before
            // SetupRewardTexts writes the multiplied amount.
            adsBonusRewardRatio_ = QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::end_game_ads_factor);
            if (hint_) hint_->SetText(LingoLocalizationManager::GetString("txtGetRewardHint", LocalizationCategory::RoomResultPopup));
            canGetReward_ = true;
            if (money) money->ShowOnly(false, true, false, false);
            break;
        case ShowMode::ReadyToPlay: {
            if (closeObject_) closeObject_->SetActive(true);
            Activate(close_, true);
            // A room not completed before costs energy; a completed one is free and may still
            // offer its bonus, or else the screenshot share.
            if (isNeverComplete_) {
                if (money) money->ShowOnly(false, false, true, false);
                if (energyCost_) {
                    energyCost_->SetText(std::to_string(EnergyCostOf(param_->RoomId)));
                    // Finds the icon through the label's parent, the play button. BuildTemplate
                    // puts one UIIcon under that button; a second one placed earlier would be
                    // picked up here instead.
                    if (auto* icon = energyCost_->transform()->parent()->GetComponentInChildren<UIIcon>())
                        icon->Setup("3", ItemType::Energy, false);
                }
                Activate(playCost_, true);
                if (param_->IsLoseGamne) {
                    if (playCostLabel_) playCostLabel_->SetText(LingoLocalizationManager::GetString("Replay", LocalizationCategory::NONE));
                    if (hint_) hint_->SetText(LingoLocalizationManager::GetString("txtLoseGameHint", LocalizationCategory::RoomResultPopup));
                } else if (playCostLabel_) {
                    playCostLabel_->SetText(LingoLocalizationManager::GetString("Play", LocalizationCategory::NONE));
                }
            } else {
                Activate(playFree_, true);
                if (money) money->ShowOnly(false, false, false, false);
                // After a loss the free replay is all that is offered: canGetReward_ stays false,
                // and SetupRewardTexts returns early for the same case.
                if (param_->IsLoseGamne) break;
                if (isNeverGetCompletedBonus_) {
                    if (hint_) hint_->SetText(LingoLocalizationManager::GetString("txtGetCoinAdsHint", LocalizationCategory::RoomResultPopup));
                    Activate(voucherReward_, true);
                    PlayerDatabase* hub = Hub();
                    const bool ready = hub && hub->Advertising().HasAdsRewardedVideo(AdsType::End_Game_Replay, false);
                    Activate(adsUnavailable_, !ready);
                    if (money) money->ShowOnly(false, true, false, false);
                    // The bonus of a room completed earlier is paid once over, not multiplied. The
                    // claim still goes through the multiplied path, so that RecordClaim marks the
                    // bonus as taken: 50 coins at ratio 1 stay 50.
                    adsBonusRewardRatio_ = 1;
                    canGetReward_ = true;
                } else {
                    Activate(screenShot_, true);
                }
            }
            break;
        }
        default:
            host::Debug::LogError("something wrong: " + std::to_string(static_cast<int>(param_->Mode)));
            break;
    }
}

// Uses the challenge row's own price unless the id is also a main room, matching IsChallengeRoom.
// Other ids ask the player's room data, and the answer is 0 when there is no database.
int UIRoomResultDlg::EnergyCostOf(int roomId) {
    if (const ConfigRoomChallengeRecord* row = ConfigManager::ConfigRoomChallenge().GetById(roomId);
        row && !ConfigManager::ConfigRoom().GetById(roomId))
        return row->Energy;
    PlayerDatabase* hub = Hub();
    return hub ? hub->Room().GetEnergyCost(roomId) : 0;
}

void UIRoomResultDlg::SetupTitle() {
    if (roomName_) roomName_->SetText(RoomName(param_->RoomId));
    // A result has the completed look even on a first win, where isNeverComplete_ is still true;
    // that flag decides the look in ReadyToPlay alone.
    bool completedLook = true;
    switch (param_->Mode) {
        case ShowMode::RoomResult: break;
        case ShowMode::ReadyToPlay: completedLook = !isNeverComplete_; break;
        default:
            host::Debug::LogError("other mode " + std::to_string(static_cast<int>(param_->Mode)));
            return;
    }
    if (host::Image* background = roomNameBackground_.Get()) {
        const host::Ref<host::Sprite>& sprite = completedLook ? nameSpriteCompleted_ : nameSpriteLocked_;
        if (sprite) background->SetSprite(sprite.Get());
    }
}

void UIRoomResultDlg::SetupFinishTime() {
    if (!bestTime_) return;
    // A time of 0 means there is nothing to show, and the label is hidden rather than showing a
    // zero time.
    const bool shown = param_->CompletedTime > 0;
    bestTime_->gameObject()->SetActive(shown);
    if (shown) bestTime_->SetText(QLXTimeUtil::ParseSecondToTime(static_cast<float>(param_->CompletedTime), ":"));
}

void UIRoomResultDlg::SetupRoomCard() {
    UIRoomPreviewItem* card = roomCard_.Get();
    tarn::ui::UIAnimationComponent* popIn = roomCardAnimation_.Get();
    switch (param_->Mode) {
        case ShowMode::RoomResult: break;
        case ShowMode::ReadyToPlay:
            // A room not completed yet gets its locked card and returns here, so the pop-in below
            // is kept for completed rooms.
            if (isNeverComplete_) {
                if (card) card->Setup(param_->RoomId, false);
                return;
            }
            break;
        default:
            host::Debug::LogError("other mode " + std::to_string(static_cast<int>(param_->Mode)));
            return;
    }
    if (card) card->Setup(param_->RoomId, true);
    if (popIn) {
        // Hidden instantly first, so the pop-in plays from its start even when the card is still
        // visible from an earlier showing.
        popIn->Hide(true);
        popIn->Show();
    }
}

void UIRoomResultDlg::SetupRewardTexts() {
    if (param_->IsLoseGamne) return;
    const int coins = CoinReward(param_->RoomId, param_->CompletedTime);
    if (norQuantity_) norQuantity_->SetText(std::to_string(coins));
    // Widened to long long before multiplying, since a large reward times the ratio could overflow
    // an int.
    if (adsQuantity_) adsQuantity_->SetText(std::to_string(static_cast<long long>(coins) * adsBonusRewardRatio_));
    if (voucherCost_) voucherCost_->SetText(std::to_string(QLXDefine::DefaultVoucherToWatchAds));
    for (const host::Ref<host::RectTransform>& icon : {norIcon_, adsIcon_})
        if (icon)
            if (auto* coin = icon->gameObject()->GetComponent<UIIcon>()) coin->Setup("1", ItemType::Coin, false);
    // The template gives this button two icons, so the voucher one is picked by name. The string
    // must match the one MakeRewardButton uses, or the icon gets no picture. Inactive children are
    // included in the search.
    if (voucherReward_)
        for (UIIcon* icon : voucherReward_->gameObject()->GetComponentsInChildren<UIIcon>(true))
            if (icon->gameObject()->name() == "VoucherIcon") icon->Setup("13", ItemType::Voucher, false);
}

// Brings in the plain claim button some seconds after the voucher one, by the remote delay. A
// delay of zero or less shows it at once, with no animation.
host::Routine UIRoomResultDlg::ShowNormalReward() {
    const float delay = QLXDefine::GetRemoteConfigValue<float>(RemoteConfigKey::delay_show_normal_reward_button);
    tarn::ui::UIAnimationComponent* reward = norRewardObject_.Get();
    if (!reward) co_return;
    reward->gameObject()->SetActive(true);
    // The holder must be active for its animation to play, so it is activated and then put in the
    // hidden pose at once, which keeps the button out of sight during the wait.
    reward->Hide(true);
    if (delay <= 0) {
        reward->ShowBehavior.InstantAnimation = true;
        reward->Show();
        co_return;
    }
    co_await host::WaitSeconds{delay};
    // The reference is read again because the popup may have been destroyed during the wait; the
    // pointer taken before it could dangle.
    if (tarn::ui::UIAnimationComponent* still = norRewardObject_.Get()) still->Show();
}

// ---- claims ----

void UIRoomResultDlg::OnGetRewardClick() {
    // Claim clears canGetReward_ as its first step after the Param check, so a double tap pays
    // once.
    if (canGetReward_) Claim(false, TutorialBigStepType::None);
}

void UIRoomResultDlg::OnGetAdsRewardClick() {
    if (!canGetReward_ || !param_) return;
    PlayerDatabase* hub = Hub();
    const int price = QLXDefine::DefaultVoucherToWatchAds;
    // When the player has too few vouchers, or taking them fails, control drops to the switch
    // below, which opens the voucher popup and leaves the claim available for another try.
    if (hub && hub->Properties().IsEnoughVoucher(price)) {
        // The vouchers and what they buy reach the disk together.
        SaveScope one;
        // The claim runs while the outer scope is still open. Claim opens a scope of its own
        // inside it, so moving this call out of the block would let the price be saved without the
        // reward.
        if (hub->Properties().SubtractVoucher(price, "TripleReward", true)) {
            Claim(true, TutorialBigStepType::None);
            return;
        }
    }
    switch (param_->Mode) {
        case ShowMode::RoomResult: {
            const std::string voucher = LingoLocalizationManager::GetString("txtVoucher", LocalizationCategory::NONE);
            tarn::ui::UIManager::ShowAlertMessage(
                LingoLocalizationManager::GetString("txtNotEnoughCurrency", LocalizationCategory::NONE, voucher),
                tarn::ui::AlertType::Error);
            tarn::ui::UIManager::ShowPopup("VoucherPopup");
            break;
        }
        case ShowMode::ReadyToPlay:
            tarn::ui::UIManager::ShowPopup("VoucherPopup");
            break;
        default:
            host::Debug::LogError("Do something with other mode " + std::to_string(static_cast<int>(param_->Mode)));
            break;
    }
}

// The tutorial's claim is multiplied without taking vouchers, and its step travels through Claim
// to the menu scene.
void UIRoomResultDlg::OnGetRewardInTutorialClick(TutorialBigStepType bigStepType) {
    if (canGetReward_) Claim(true, bigStepType);
}

void UIRoomResultDlg::Claim(bool multiplied, TutorialBigStepType bigStep) {
    if (!param_) return;
    // Both flags change before anything is paid: canGetReward_ blocks another claim, while acted_
    // blocks replay and close until the popup has left.
    canGetReward_ = false;
    acted_ = true;
    // For a base of 50 and a ratio of 3, a voucher claim gives 150 and a plain claim 50. The
    // product is made in long long, and the clamp below brings it into the range from 0 to
    // INT_MAX.
    const long long raw = static_cast<long long>(CoinReward(param_->RoomId, param_->CompletedTime)) *
                          (multiplied ? adsBonusRewardRatio_ : 1);
    const int coins = static_cast<int>(std::clamp<long long>(raw, 0, INT_MAX));
    const QLXItem item(ItemType::Coin, "1", coins);
    {
        // The win paid the first completion already; the press pays what a multiplier adds, with its record,
        // so leaving the room during the fly-in loses nothing.
        SaveScope one;
        // With 150 claimed and 50 granted at the win, 100 is still owed. A plain claim of 50
        // leaves 0, so nothing is added and the claim is just recorded. Without a win snapshot the
        // whole amount is owed.
        const int owed = coins - (param_->Won ? param_->Won->CoinsGranted : 0);
        if (PlayerDatabase* hub = Hub(); hub && owed > 0)
            hub->AddAResource(QLXItem(ItemType::Coin, "1", owed), "CompleteRoom");
        // Recorded inside the scope, so that coins and record are saved together; otherwise a
        // bonus could be paid and still look untaken.
        RecordClaim(multiplied);
    }
    // Tutorial claims and challenge rooms are left out of this event.
    if (IsMainRoom() && bigStep == TutorialBigStepType::None)
        QLX::AnalyticsManager::LogEvent(
            "reward_room", QLX::AnalyticsManager::Params{{"id", std::to_string(param_->RoomId)},
                                                         {"type", std::string("isAds: ") + (multiplied ? "True" : "False")}});

    // The callback may run after the popup is gone, so it holds a Ref and checks it instead of
    // capturing a bare pointer.
    const host::Ref<UIRoomResultDlg> self(this);
    const auto leave = [self, bigStep] {
        if (UIRoomResultDlg* dlg = self.Get()) dlg->StartRoutine(dlg->BackToMenu(kBackToMenuWait, bigStep));
    };
    UIDoJumpManager* jumps = UIDoJumpManager::IsInstanceValid() ? UIDoJumpManager::Instance() : nullptr;
    // Without the fly-in manager the popup still has to leave, so the callback is run directly.
    if (!jumps) {
        leave();
        return;
    }
    host::RectTransform* from = (multiplied ? adsIcon_ : norIcon_).Get();
    host::RectTransform* to = money_ ? money_->RectTranCoin() : nullptr;
    // The flight carries the full reward, 150 in the example above, even when just 100 of it was
    // added by this press. The coins are already paid by now, so the animation decides nothing but
    // when the popup leaves.
    jumps->Play(UIDoJumpManager::Type::Single, {item, from, to, {}}, leave, UIDoJumpManager::RewardFlight());
}

// Stores the completion if no win did, and the bonus when the claim was multiplied. Main and
// challenge rooms keep separate records, and the theme check applies to main rooms alone.
void UIRoomResultDlg::RecordClaim(bool multiplied) {
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    const int id = param_->RoomId;
    if (IsChallengeRoom()) {
        PlayerRoomChallenge& challenge = hub->Challenge();
        // A room that no win recorded (the tutorial's opener) is recorded here.
        if (challenge.GetRoomData(id) && !challenge.CheckRoomCompleted(id)) challenge.HandleCompletedRoom(id);
        if (multiplied) challenge.HandleBonusRoom(id);
        return;
    }
    PlayerRoom& rooms = hub->Room();
    if (!rooms.IsCompletedRoom(id)) {
        // CompleteRoom receives the bonus flag itself, so the separate bonus update is needed just
        // for rooms already recorded.
        rooms.CompleteRoom(id, param_->CompletedTime, multiplied, true);
        firstCompletion_ = true;
    } else if (multiplied) {
        rooms.UpdateCompletedBonus(id);
    }
    // True when the win completed the room for the first time or when the lines above just did. A
    // repeat win cannot announce the theme again.
    if (firstCompletion_) CheckThemeClaim();
}

// Decides whether the menu should open the theme claim. It must run after the completion is
// recorded, because the status it reads depends on that record. The theme must be completed, not
// yet listed, and among those that a hive theme unlock requires.
void UIRoomResultDlg::CheckThemeClaim() {
    PlayerDatabase* hub = Hub();
    const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(param_->RoomId);
    if (!hub || !row || hub->Room().GetStatusOfRoomTheme(row->ThemeId) != RoomThemeStatus::Completed) return;
    if (!NoticeManager::IsInstanceValid()) return;
    // Taken by reference, so the push_back below changes the notice manager's own list. That entry
    // is what stops the same theme from being announced twice.
    std::vector<int>& listed = NoticeManager::Instance()->LstThemeIDUnlock;
    if (std::find(listed.begin(), listed.end(), row->ThemeId) != listed.end()) return;
    const std::vector<int> required = ConfigManager::ConfigHiveThemeUnlock().GetAllListThemeUnlockRequires();
    if (std::find(required.begin(), required.end(), row->ThemeId) == required.end()) return;
    isShowPopupClaimTheme_ = true;
    listed.push_back(row->ThemeId);
}

// Waits, hides the popup and changes to the menu scene. A tutorial step goes to the menu with
// nothing else; otherwise the menu opens on the tab of the room's kind, with the room id and the
// theme claim flag.
host::Routine UIRoomResultDlg::BackToMenu(float wait, TutorialBigStepType bigStep) {
    if (wait > 0) co_await host::WaitSeconds{wait};
    Hide(false);
    VelmoSceneManager* scenes = VelmoSceneManager::IsInstanceValid() ? VelmoSceneManager::Instance() : nullptr;
    if (!scenes || scenes->CurrentScene() == kMenuScene) co_return;
    const std::string tip = LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip);
    if (bigStep != TutorialBigStepType::None) {
        scenes->ChangeScene(kMenuScene, tip, UISceneMenu::Param(bigStep));
        co_return;
    }
    const bool challenge = IsChallengeRoom();
    scenes->ChangeScene(kMenuScene, tip,
                        UISceneMenu::Param(challenge ? UISceneMenu::MenuTab::Challenge : UISceneMenu::MenuTab::Room,
                                           param_ ? param_->RoomId : 0, false, 0, {}, isShowPopupClaimTheme_));
}

// ---- play ----

void UIRoomResultDlg::OnReplayClick() {
    // acted_ also blocks replay while a paid start is still loading or a claim is on its way to
    // the menu.
    if (!param_ || acted_) return;
    const int id = param_->RoomId;
    if (const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(id)) {
        const std::string order =
            LingoLocalizationManager::GetString(std::to_string(row->ThemeId), LocalizationCategory::ConfigRoomThemeName) +
            "_" + RoomName(id);
        QLX::AnalyticsManager::LogEvent("replay_room", QLX::AnalyticsManager::Params{{"id", id}, {"room_order", order}});
    }
    // A completed room starts at once, with no energy taken and without going through LoadFirst.
    if (!isNeverComplete_) {
        acted_ = true;
        StartRoom(param_);
        return;
    }
    const int cost = EnergyCostOf(id);
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    if (!hub->Energy().IsEnoughEnergy(cost)) {
        // Asks the shop for the shortfall: a cost of 5 with 2 in hand passes 3. acted_ is still
        // false, so the player can press play again after buying.
        UIShopDlg::Open({ItemType::Energy, cost - hub->Energy().Energy(), true, false, ItemType::None});
        return;
    }
    // Set before the load begins, so that further presses cannot start a second paid play;
    // PaidPlay clears it again if the play falls through.
    acted_ = true;
    PaidPlay(host::Ref<UIRoomResultDlg>(this), param_, cost);
}

// Loads, charges, then starts, in that order, so a room that cannot be opened costs nothing. The
// Ref and the shared Param are taken by value because a coroutine keeps its own copies across a
// wait, whereas references could outlive what they point to.
host::Task<> UIRoomResultDlg::PaidPlay(host::Ref<UIRoomResultDlg> self, std::shared_ptr<Param> param, int cost) {
    if (param->LoadFirst) {
        const bool loaded = co_await param->LoadFirst();
        // Nothing has been charged yet, so giving up here is free. acted_ is left alone: a new
        // showing has already reset it and may be using it for its own play.
        if (!self || self->param_ != param) co_return;  // gone, or shown again for another play
        if (!loaded) {
            host::Debug::LogError("RoomResult: room " + std::to_string(param->RoomId) + " could not be opened");
            tarn::ui::UIManager::ShowAlertMessage(UISceneRoom::kInvalidRoomData, tarn::ui::AlertType::Normal);
            // Frees the buttons again, so the player can retry or close the popup.
            self->acted_ = false;
            co_return;
        }
    }
    PlayerDatabase* hub = Hub();
    // The energy may have changed while the room loaded.
    if (!hub || !hub->Energy().IsEnoughEnergy(cost) || !hub->Energy().SubtractEnergy(cost, "ReplayRoom", true)) {
        // Covers a missing database, too little energy and a refused subtraction. No room starts,
        // and the buttons work again.
        self->acted_ = false;
        co_return;
    }
    UIDoJumpManager* jumps = UIDoJumpManager::IsInstanceValid() ? UIDoJumpManager::Instance() : nullptr;
    if (!jumps) {
        // The energy is spent by this point, so a missing fly-in manager must not stop the room
        // from starting.
        self->StartRoom(param);
        co_return;
    }
    // The energy flies from the top bar counter to the price on the play button; either end may be
    // null when its widget is missing.
    host::RectTransform* from = self->money_ ? self->money_->RectTranEnergy() : nullptr;
    host::RectTransform* to = self->energyCost_ ? self->energyCost_->rectTransform() : nullptr;
    jumps->Play(UIDoJumpManager::Type::Single, {QLXItem(ItemType::Energy, "3", cost), from, to, {}}, [self, param] {
        if (UIRoomResultDlg* dlg = self.Get())
            dlg->StartRoom(param);
        else if (param->ActionConfirmPlay)
            param->ActionConfirmPlay();  // paid: the room starts even if the popup went meanwhile
    });
}

// Hides the popup before handing control to the confirm action supplied by whoever opened it. A
// missing Param or action just closes the popup.
void UIRoomResultDlg::StartRoom(const std::shared_ptr<Param>& param) {
    Hide(false);
    if (param && param->ActionConfirmPlay) param->ActionConfirmPlay();
}

// ---- the rest ----

void UIRoomResultDlg::OnScreenShotClick() {
    if (!NativeShareManager::IsInstanceValid()) {
        host::Debug::LogError("RoomResult: no share manager");
        return;
    }
    // Names the picture by the current UTC second and passes the widgets that should stay out of
    // it.
    NativeShareManager::Instance()->TakeSSAndShare(std::to_string(QLXTimeUtil::UtcSecondNow()), hiddenInScreenshot_, [] {
        tarn::ui::UIManager::ShowAlertMessage(LingoLocalizationManager::GetString("Success", LocalizationCategory::NONE),
                                              tarn::ui::AlertType::Normal);
    });
}

// In the room scene there is nothing to return to behind the popup, so closing leaves for the
// menu; in any other scene it just hides. Once a claim or play has begun, the press is ignored.
void UIRoomResultDlg::OnCloseClick() {
    if (acted_) return;
    VelmoSceneManager* scenes = VelmoSceneManager::IsInstanceValid() ? VelmoSceneManager::Instance() : nullptr;
    if (scenes && scenes->CurrentScene() == kRoomScene) {
        acted_ = true;
        canGetReward_ = false;
        StartRoutine(BackToMenu(0, TutorialBigStepType::None));
        return;
    }
    Hide(false);
}

bool UIRoomResultDlg::OnBackClick() {
    // Answers true without passing Back on to the base popup, so a result is left through its
    // claim buttons and the reward cannot be skipped by accident.
    if (param_ && param_->Mode == ShowMode::RoomResult) return true;
    return UIPopup::OnBackClick();
}

host::Button* UIRoomResultDlg::GetButtonReward() const { return norReward_.Get(); }
host::Button* UIRoomResultDlg::GetButtonAdsReward() const { return adsReward_.Get(); }
host::Button* UIRoomResultDlg::GetButtonVoucherReward() const { return voucherReward_.Get(); }
// Returns the holder that the animation shows and hides, not the button inside it; null when the
// widget is unset.
host::GameObject* UIRoomResultDlg::GetObjReward() const {
    return norRewardObject_ ? norRewardObject_->gameObject() : nullptr;
}

}  // namespace velmo

// ---- the template ----

namespace velmo {

namespace {

using L = SceneLook;

constexpr host::Color kCoin{0xF5 / 255.0f, 0xB8 / 255.0f, 0x2E / 255.0f, 1};
constexpr host::Color kTextSecondary{0x8C / 255.0f, 0x6F / 255.0f, 0x5A / 255.0f, 1};

// A button with the face of the role whose colour `color` is and a white label stretched over it; the
// label is returned beside it.
host::Button* MakeButton(std::string_view name, host::Transform* parent, host::Color color, host::Vector2 anchor,
                         host::Vector2 position, host::Vector2 size, host::Text** label = nullptr) {
    host::Button* button = host::DefaultControls::CreateButton(name, parent);
    L::Place(button->gameObject(), anchor, position, size);
    // The default control's own sprite is dropped before the skin puts on the face for the colour.
    if (auto* image = button->GetComponent<host::Image>()) image->SetSprite(nullptr);
    L::Skin(*button, color);
    host::Text* text = button->GetComponentInChildren<host::Text>(true);
    if (text) {
        // Starts empty, so a button whose caller sets no text shows none; the reward buttons draw
        // their own labels instead.
        text->SetText("");
        text->SetFontSize(26);
        text->SetColor({1, 1, 1, 1});
        text->SetAlignment(host::TextAnchor::MiddleCenter);
        // The label takes no raycasts, so a tap on the words lands on the button's own image.
        text->SetRaycastTarget(false);
    }
    if (label) *label = text;
    return button;
}

// A flat icon of the item's colour.
host::Image* MakeIcon(std::string_view name, host::Transform* parent, host::Color color, host::Vector2 anchor,
                      host::Vector2 position, float size) {
    host::Image* icon = host::DefaultControls::CreateImage(name, parent);
    L::Place(icon->gameObject(), anchor, position, {size, size});
    icon->SetColor(color);
    icon->SetRaycastTarget(false);
    return icon;
}

// Pops in from nothing (OutBack) and hides by shrinking back, on real time.
tarn::ui::UIAnimationComponent* PopIn(host::GameObject* go) {
    auto* anim = go->AddComponent<tarn::ui::UIAnimationComponent>();
    L::PopInAndOut(anim->ShowBehavior.Animation, anim->HideBehavior.Animation, 0, 0.3f, 0.15f);
    return anim;
}

// A reward button: the coin icon, the amount beside it, and what it costs below when it has a price.
struct RewardButton {
    host::Button* button = nullptr;
    host::Text* quantity = nullptr;
    host::RectTransform* icon = nullptr;
    // Stays null for a button built without a price.
    host::Text* cost = nullptr;
};
RewardButton MakeRewardButton(std::string_view name, host::Transform* parent, host::Color color, host::Vector2 position,
                              bool priced) {
    RewardButton r;
    r.button = MakeButton(name, parent, color, {0.5f, 1}, position, {200, 112});
    host::Transform* box = r.button->transform();
    host::Image* coin = MakeIcon("CoinIcon", box, {1, 1, 1, 1}, {0.5f, 1}, {-48, -36}, 44);
    coin->SetPreserveAspect(true);
    // The icon has no picture yet. SetupRewardTexts finds this UIIcon through the rect returned
    // below and sets it up at each showing that offers a reward.
    coin->gameObject()->AddComponent<UIIcon>()->SetImage(coin);
    r.icon = coin->rectTransform();
    r.quantity = L::Label("Quantity", box, 28, {1, 1, 1, 1});
    L::Place(r.quantity->gameObject(), {0.5f, 1}, {40, -36}, {120, 44});
    r.quantity->SetAlignment(host::TextAnchor::MiddleLeft);
    if (priced) {
        // SetupRewardTexts looks this object up by its name, so renaming it here means changing it
        // there too.
        host::Image* voucher = MakeIcon("VoucherIcon", box, {1, 1, 1, 1}, {0.5f, 0}, {-24, 26}, 28);
        voucher->SetPreserveAspect(true);
        voucher->gameObject()->AddComponent<UIIcon>()->SetImage(voucher);
        r.cost = L::Label("VoucherCost", box, 22, {1, 1, 1, 1});
        L::Place(r.cost->gameObject(), {0.5f, 0}, {16, 26}, {56, 32});
    } else {
        host::Text* claim = L::Label("Claim", box, 22, {1, 1, 1, 1});
        L::Place(claim->gameObject(), {0.5f, 0}, {0, 26}, {180, 32});
        claim->SetText(LingoLocalizationManager::GetString("Claim", LocalizationCategory::NONE));
    }
    return r;
}

}  // namespace

// Builds the whole popup in code and returns its root. The widgets are gathered in one struct and
// handed to the dialog near the end, so a new widget needs a place in that struct, in SetWidgets
// and here.
host::GameObject* UIRoomResultDlg::BuildTemplate() {
    host::GameObject* root = host::DefaultControls::CreateUIObject(kPopupName);
    root->AddComponent<host::Canvas>();
    // The popup has its own Canvas, and a nested canvas needs its own raycaster for its buttons to
    // receive taps.
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    L::Stretch(root);

    host::Image* overlay = host::DefaultControls::CreateImage("Overlay", root->transform());
    L::Stretch(overlay->gameObject());
    overlay->SetColor({0, 0, 0, 0.55f});

    // The panel: 480 x 720, centred; title band, time, room card, hint, then the buttons of the mode.
    host::Image* panel = L::Panel("Container", root->transform());
    L::Place(panel->gameObject(), {0.5f, 0.5f}, {0, -24}, {480, 720});
    host::Transform* box = panel->transform();

    Widgets w;
    w.RoomNameBackground = host::DefaultControls::CreateImage("TitleBackground", box);
    L::Place(w.RoomNameBackground->gameObject(), {0.5f, 1}, {0, -56}, {336, 64});
    tarn::ui::UISkin::Face(*w.RoomNameBackground, tarn::ui::UISkin::Role::Secondary);
    w.RoomNameBackground->SetRaycastTarget(false);
    w.RoomName = L::Label("RoomName", w.RoomNameBackground->transform(), 28, {1, 1, 1, 1});
    L::Stretch(w.RoomName->gameObject());
    w.RoomName->SetResizeTextForBestFit(true);

    w.BestTime = L::Label("BestTime", box, 26, L::kTextPrimary);
    L::Place(w.BestTime->gameObject(), {0.5f, 1}, {0, -112}, {240, 36});

    // The room card: its picture inside a frame that is outlined in the state's colour.
    host::Image* card = host::DefaultControls::CreateImage("RoomCard", box);
    L::Place(card->gameObject(), {0.5f, 1}, {0, -268}, {352, 256});
    // The outline is the frame's own colour showing around the fill. The 352 x 256 frame holds a
    // fill inset by 4, which is 344 x 248, and a picture inset by 12, which is 328 x 232, leaving
    // 8 of paper around the picture.
    card->SetColor(L::kBorder);
    card->SetRaycastTarget(false);
    host::Image* cardFill = host::DefaultControls::CreateImage("CardBackground", card->transform());
    host::RectTransform* fillRect = L::Stretch(cardFill->gameObject());
    fillRect->SetOffsetMin({4, 4});
    fillRect->SetOffsetMax({-4, -4});
    cardFill->SetColor(L::kPaper);
    cardFill->SetRaycastTarget(false);
    host::Image* picture = host::DefaultControls::CreateImage("Picture", card->transform());
    host::RectTransform* pictureRect = L::Stretch(picture->gameObject());
    pictureRect->SetOffsetMin({12, 12});
    pictureRect->SetOffsetMax({-12, -12});
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    auto* pictureView = picture->gameObject()->AddComponent<UIRoomPreviewImage>();
    pictureView->SetImage(picture, pictureRect);
    w.RoomCard = card->gameObject()->AddComponent<UIRoomPreviewItem>();
    // The card view receives both the fill and the outer frame, the latter being the image whose
    // colour serves as the outline.
    w.RoomCard->SetWidgets({pictureView, nullptr, nullptr, cardFill, card});
    w.RoomCard->outlineColorLocked = L::kBorder;
    w.RoomCard->outlineColorCompleted = kCoin;
    w.RoomCardAnimation = PopIn(card->gameObject());

    w.Hint = L::Label("Hint", box, 20, kTextSecondary);
    L::Place(w.Hint->gameObject(), {0.5f, 1}, {0, -428}, {432, 48});

    // RoomResult: the two claims side by side; the normal one comes in after a delay.
    host::GameObject* norObject = host::DefaultControls::CreateUIObject("ObjNorReward", box);
    // The two claims sit at x -112 and 112, each 200 wide, so 24 is left between them. Changing
    // either width or position means checking the other.
    L::Place(norObject, {0.5f, 1}, {-112, -520}, {200, 112});
    w.NorRewardObject = PopIn(norObject);
    const RewardButton normal = MakeRewardButton("BtnNorReward", norObject->transform(), L::kPrimary, {0, 0}, false);
    // The button fills its holder, which replaces the size and position given at creation. The
    // pop-in belongs to the holder, so button, icon and amount scale together.
    L::Stretch(normal.button->gameObject());
    w.NorReward = normal.button;
    w.NorQuantity = normal.quantity;
    w.NorIcon = normal.icon;
    const RewardButton voucher = MakeRewardButton("BtnVoucherReward", box, L::kSecondary, {112, -520}, true);
    w.VoucherReward = voucher.button;
    w.AdsQuantity = voucher.quantity;
    w.AdsIcon = voucher.icon;
    w.VoucherCost = voucher.cost;
    // The ad claim is not offered (vouchers take its place); its cover stays with it.
    w.AdsReward = MakeButton("BtnAdsReward", box, L::kSecondary, {0.5f, 1}, {112, -520}, {200, 112});
    w.AdsUnavailable = host::DefaultControls::CreateImage("AdsUnavailable", w.AdsReward->transform());
    L::Stretch(w.AdsUnavailable->gameObject());
    w.AdsUnavailable->SetColor({0.5f, 0.5f, 0.5f, 0.6f});

    // ReadyToPlay: play (with its energy cost, or free), the screenshot share beside a completed room.
    host::Text* playLabel = nullptr;
    // Shares its place with BtnPlayFree below; SetupMode shows one of the two, depending on
    // whether the room was completed before.
    w.PlayCost = MakeButton("BtnPlayCost", box, L::kPrimary, {0.5f, 0}, {0, 72}, {280, 88}, &playLabel);
    w.PlayCostLabel = playLabel;
    // Moved out of its stretched default to the left part of the button, to make room for the
    // energy icon and the price.
    L::Place(playLabel->gameObject(), {0.5f, 0.5f}, {-44, 0}, {160, 56});
    host::Image* energy = MakeIcon("EnergyIcon", w.PlayCost->transform(), {1, 1, 1, 1}, {0.5f, 0.5f}, {64, 0}, 36);
    energy->SetPreserveAspect(true);
    energy->gameObject()->AddComponent<UIIcon>()->SetImage(energy);
    w.EnergyCost = L::Label("EnergyCost", w.PlayCost->transform(), 26, {1, 1, 1, 1});
    L::Place(w.EnergyCost->gameObject(), {0.5f, 0.5f}, {108, 0}, {48, 44});
    host::Text* freeLabel = nullptr;
    w.PlayFree = MakeButton("BtnPlayFree", box, L::kPrimary, {0.5f, 0}, {0, 72}, {280, 88}, &freeLabel);
    freeLabel->SetText(LingoLocalizationManager::GetString("Play", LocalizationCategory::NONE));
    host::Text* shotLabel = nullptr;
    w.ScreenShot = MakeButton("BtnScreenShot", box, L::kSecondary, {0.5f, 0}, {0, 176}, {200, 64}, &shotLabel);
    shotLabel->SetFontSize(22);
    shotLabel->SetText(LingoLocalizationManager::GetString("Share", LocalizationCategory::NONE));

    host::GameObject* closeObject = host::DefaultControls::CreateUIObject("ObjClose", box);
    L::Place(closeObject, {1, 1}, {-36, -36}, {56, 56});
    w.CloseObject = closeObject;
    host::Text* closeLabel = nullptr;
    w.Close = MakeButton("BtnClose", closeObject->transform(), L::kWarning, {0.5f, 0.5f}, {0, 0}, {56, 56}, &closeLabel);
    closeLabel->SetText("X");

    // The top bar over the backdrop, where it covers the screen's own.
    w.Money = UIMoney::CreateTopBand(root->transform());
    // The share button is offered together with the free play button and the close button, so
    // these three are what must vanish from the picture. The paid play button is already hidden in
    // that case.
    w.HiddenInScreenshot = {w.ScreenShot->gameObject(), closeObject, w.PlayFree->gameObject()};

    // Pops in from 0.85 and shrinks back out, on real time; the back key is answered by the popup.
    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    // A tap beside the panel must not dismiss the popup, since that would bypass the checks in
    // OnCloseClick and OnBackClick.
    controller->CloseByClickOutside = false;
    tarn::ui::animation::UIAnimation& show = controller->ShowBehavior.Animation;
    show.Scale.Enabled = true;
    show.Scale.UseCustomFromAndTo = true;
    show.Scale.From = {0.85f, 0.85f, 1};
    show.Scale.To = {1, 1, 1};
    show.Scale.Ease = host::Ease::OutBack;
    show.Scale.Duration = 0.25f;
    tarn::ui::animation::UIAnimation& hide = controller->HideBehavior.Animation;
    hide.Scale.Enabled = true;
    hide.Scale.UseCustomFromAndTo = true;
    hide.Scale.From = {1, 1, 1};
    hide.Scale.To = {0.85f, 0.85f, 1};
    hide.Scale.Ease = host::Ease::InBack;
    hide.Scale.Duration = 0.15f;

    auto* dlg = root->AddComponent<UIRoomResultDlg>();
    dlg->SetWidgets(w);
    // The buttons start hidden and wait for SetupMode. The plain claim button is not in this list
    // because its holder is deactivated below instead; ShowNormalReward activates just the holder,
    // so a hidden button inside would stay invisible.
    for (host::Button* button : {w.ScreenShot, w.AdsReward, w.VoucherReward, w.PlayCost, w.PlayFree, w.Close})
        button->gameObject()->SetActive(false);
    closeObject->SetActive(false);
    norObject->SetActive(false);
    const host::Ref<UIRoomResultDlg> self(dlg);
    // Each listener keeps a Ref to the dialog and checks it at the click, so a press that arrives
    // after the dialog is gone does nothing.
    const auto on = [self](host::Button* button, void (UIRoomResultDlg::*action)()) {
        button->onClick().Subscribe([self, action] {
            if (UIRoomResultDlg* d = self.Get()) (d->*action)();
        });
    };
    on(w.NorReward, &UIRoomResultDlg::OnGetRewardClick);
    // The voucher and ad buttons share one handler, which takes vouchers in either case.
    on(w.VoucherReward, &UIRoomResultDlg::OnGetAdsRewardClick);
    on(w.AdsReward, &UIRoomResultDlg::OnGetAdsRewardClick);
    // Both play buttons call the same handler; isNeverComplete_ decides there whether energy is
    // charged, not the button that was pressed.
    on(w.PlayCost, &UIRoomResultDlg::OnReplayClick);
    on(w.PlayFree, &UIRoomResultDlg::OnReplayClick);
    on(w.ScreenShot, &UIRoomResultDlg::OnScreenShotClick);
    on(w.Close, &UIRoomResultDlg::OnCloseClick);
    return root;
}

}  // namespace velmo
