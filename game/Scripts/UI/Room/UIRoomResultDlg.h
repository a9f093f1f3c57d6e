#pragma once
// UIRoomResultDlg: the popup "RoomResult" between a room and the menu. In RoomResult mode it follows the
// first completion of a main or challenge room (and the first-room tutorial): the room, the finish time,
// the coin reward and its two claims. In ReadyToPlay mode it stands before a play (the menu's room lists,
// the theme views, a lost room): the room, its energy cost and the play button; a completed room that
// never paid its bonus also offers the bonus for vouchers.
//
//   auto param = std::make_shared<UIRoomResultDlg::Param>();
//   param->Mode = UIRoomResultDlg::ShowMode::ReadyToPlay;
//   param->RoomId = roomId;
//   param->LoadFirst = [roomId] { return RoomLoads(roomId); };   // optional: nothing is paid unless true
//   param->ActionConfirmPlay = [roomId] { StartRoom(roomId); };
//   tarn::ui::UIManager::ShowPopup("RoomResult", param);
//
// Each show acts once: one claim, one play. A claim pays the coins (and takes the vouchers) at the press
// and records what the win did not; the fly-in only shows it. A paid play runs LoadFirst, then takes the
// energy, then starts the room.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Tutorial/TutorialBigStepType.h"
#include "game/Scripts/UI/Room/RoomWinRecorder.h"
#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/Task.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace host {
class Button;
class Image;
class RectTransform;
class Templates;
class Text;
}  // namespace host

namespace tarn::ui {
class UIAnimationComponent;
class UIPopupManager;
}  // namespace tarn::ui

namespace velmo {

class UIMoney;
class UIRoomPreviewItem;

class UIRoomResultDlg : public tarn::ui::UIPopup {
public:
    enum class ShowMode { RoomResult = 0, ReadyToPlay = 1 };

    struct Param : tarn::ui::UIParam {
        ShowMode Mode = ShowMode::RoomResult;
        int RoomId = 0;         // a ConfigRoom or ConfigRoomChallenge id
        int CompletedTime = 0;  // seconds: this play's, or the stored best before a play (-1 or 0: none)
        std::function<void()> ActionConfirmPlay;  // run when the player starts the room
        // Optional, before a paid play: answers whether the room can be opened (its atlas and map are
        // there). The energy is taken only after it answered true.
        std::function<host::Task<bool>()> LoadFirst;
        bool IsLoseGamne = false;  // opened after the room was lost
        int HintCount = 0;         // hints shown during the play (not read here)
        // What the win recorded and what held before it; none when no win recorded the room.
        std::optional<RoomWinRecorder::Snapshot> Won;
    };

    static constexpr const char* kPopupName = "RoomResult";
    static constexpr const char* kTemplateName = "RoomResultPopup";
    // The wait before leaving for the menu once a claim's fly-in has ended.
    static constexpr float kBackToMenuWait = 1.2f;

    // The popup's template, for the 540 x 960 portrait window.
    static host::GameObject* BuildTemplate();
    // Registers the template and links the popup name to it in the popup manager's database.
    static void Register(host::Templates& templates, tarn::ui::UIPopupManager& popups);

    // The coin reward of a room for a finish time: a challenge row first, else the main room's rule.
    static int CoinReward(int roomId, int finishTimeSec);
    // The energy a play takes: a challenge room's own column, else the main room's rule.
    static int EnergyCostOf(int roomId);

    // ---- buttons ----
    void OnGetRewardClick();
    void OnGetAdsRewardClick();
    // The tutorial's claim: multiplied without vouchers, then the menu for that big step.
    void OnGetRewardInTutorialClick(TutorialBigStepType bigStepType);
    void OnReplayClick();
    void OnScreenShotClick();
    void OnCloseClick() override;
    // In RoomResult mode the back key is answered by staying: the reward is still to be claimed.
    bool OnBackClick() override;

    // ---- what the tutorial and tests reach ----
    host::Button* GetButtonReward() const;
    host::Button* GetButtonAdsReward() const;
    host::Button* GetButtonVoucherReward() const;
    host::GameObject* GetObjReward() const;

    const std::shared_ptr<Param>& CurrentParam() const { return param_; }
    bool CanGetReward() const { return canGetReward_; }
    int AdsBonusRewardRatio() const { return adsBonusRewardRatio_; }
    bool IsNeverComplete() const { return isNeverComplete_; }
    bool IsNeverGetCompletedBonus() const { return isNeverGetCompletedBonus_; }
    bool IsShowPopupClaimTheme() const { return isShowPopupClaimTheme_; }

    // Template data.
    struct Widgets {
        host::Text* RoomName = nullptr;
        host::Image* RoomNameBackground = nullptr;
        host::Ref<host::Sprite> NameSpriteLocked, NameSpriteCompleted;
        host::Text* BestTime = nullptr;
        UIRoomPreviewItem* RoomCard = nullptr;
        tarn::ui::UIAnimationComponent* RoomCardAnimation = nullptr;
        host::Text* Hint = nullptr;
        UIMoney* Money = nullptr;
        host::Button* ScreenShot = nullptr;
        host::Button* AdsReward = nullptr;
        host::Button* VoucherReward = nullptr;
        host::Button* PlayCost = nullptr;
        host::Text* PlayCostLabel = nullptr;
        host::Text* EnergyCost = nullptr;
        host::Button* PlayFree = nullptr;
        host::Button* NorReward = nullptr;
        tarn::ui::UIAnimationComponent* NorRewardObject = nullptr;
        host::Button* Close = nullptr;
        host::GameObject* CloseObject = nullptr;
        host::Text* NorQuantity = nullptr;
        host::Text* AdsQuantity = nullptr;
        host::RectTransform* NorIcon = nullptr;
        host::RectTransform* AdsIcon = nullptr;
        host::Text* VoucherCost = nullptr;
        host::Image* AdsUnavailable = nullptr;
        std::vector<host::GameObject*> HiddenInScreenshot;
    };
    void SetWidgets(const Widgets& widgets);

    void OnShowing() override;

private:
    void SetupMode();
    void SetupTitle();
    void SetupFinishTime();
    void SetupRoomCard();
    void SetupRewardTexts();
    host::Routine ShowNormalReward();

    bool IsChallengeRoom() const;
    bool IsMainRoom() const;
    void Claim(bool multiplied, TutorialBigStepType bigStep);
    // What a claim records beside the coins: a bonus, or the completion no win recorded.
    void RecordClaim(bool multiplied);
    void CheckThemeClaim();
    host::Routine BackToMenu(float wait, TutorialBigStepType bigStep);
    static host::Task<> PaidPlay(host::Ref<UIRoomResultDlg> self, std::shared_ptr<Param> param, int cost);
    void StartRoom(const std::shared_ptr<Param>& param);

    host::Ref<host::Text> roomName_, bestTime_, hint_, playCostLabel_, energyCost_, norQuantity_, adsQuantity_,
        voucherCost_;
    host::Ref<host::Image> roomNameBackground_, adsUnavailable_;
    host::Ref<host::Sprite> nameSpriteLocked_, nameSpriteCompleted_;
    host::Ref<UIRoomPreviewItem> roomCard_;
    host::Ref<tarn::ui::UIAnimationComponent> roomCardAnimation_, norRewardObject_;
    host::Ref<UIMoney> money_;
    host::Ref<host::Button> screenShot_, adsReward_, voucherReward_, playCost_, playFree_, norReward_, close_;
    host::Ref<host::GameObject> closeObject_;
    host::Ref<host::RectTransform> norIcon_, adsIcon_;
    std::vector<host::Ref<host::GameObject>> hiddenInScreenshot_;

    std::shared_ptr<Param> param_;
    bool canGetReward_ = false;
    int adsBonusRewardRatio_ = 1;
    bool isNeverComplete_ = false;
    bool isNeverGetCompletedBonus_ = false;
    bool isShowPopupClaimTheme_ = false;
    // A first completion: by the win's snapshot, or by the claim that recorded it.
    bool firstCompletion_ = false;
    // Play or leave was pressed in this show.
    bool acted_ = false;
    host::RoutineHandle normalReward_;
};

}  // namespace velmo
