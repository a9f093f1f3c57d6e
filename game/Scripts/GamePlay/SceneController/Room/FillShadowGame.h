#pragma once
// FillShadowGame: the puzzle of a room play. In the fill modes it keeps the silhouettes still to fill,
// turns a pan that starts on a tray item into a loose deco under the finger and fills the silhouette it is
// dropped on; in find-out it shows the room complete and matches each tap in the room against the wanted
// items in the tray, with a time penalty for a run of wrong taps. It decides the win, and turns a time-up
// into the lose sequence with a continue offer.
//
//   game->Init(silhouettes, false);   // the mode controller hands over what may be filled now
//   game->Init(all, wanted, false);   // find-out: the room shown complete, the wanted items to find
//   game->OnFillSuccess.Subscribe(this, [](const QLXDecoShadow& s) { ... });
//
// The scene hands over its companions in one Scene record before the first frame; the pan handler and the
// wonder's completion are followed from the first frame on. Every wait checks that the loose deco, the
// tray and the scene still exist.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/Effects/FillShadowGameEffect.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameHint.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowTimesUp.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "game/Scripts/UI/Room/RoomWinRecorder.h"
#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/core/Task.h"
#include "host/input/GestureRecognizer.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/render/Camera.h"
#include "host/ui/RectTransform.h"
#include "kit/Fingers/FingerEventSystem.h"
#include "kit/Fingers/OxPanZoom.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"

namespace velmo {

class FillShadowGame : public host::Behaviour, public IFillShadowTimesUp {
public:
    // A move with less upward than this share of its sideways movement scrolls the tray.
    static constexpr float kScrollSlope = 0.125f;
    // A pan over a tray item is judged on its whole travel once it has come this far (screen units): one
    // sideways jitter at the start of a slanted lift does not turn it into a scroll. No travel at all lifts.
    static constexpr float kLiftJudgeDistance = 12.0f;
    // Continues before a time-up goes straight to the result.
    static constexpr int kMaxContinues = 10;
    static constexpr const char* kPlayCounterKey = "key_time_any_room_be_played";

    // The companions of the room scene; any may be absent.
    struct Scene {
        host::Ref<FillShadowGameEffect> EffectController;
        host::Ref<FillShadowGameTimer> TimerController;
        host::Ref<IFillShadowGameHint> HintController;
        host::Ref<IFillShadowGameMode> ModeController;
        host::Ref<UIDecoScroll> RoomDecoScroll;
        host::Ref<AreaManager> areaManager;
        host::Ref<RoomManager> roomManager;
        host::Ref<UISceneRoom> sceneManager;
        host::Ref<FingerEventSystem> fingerEventSystem;
        host::Ref<OxPanZoom> oxPanZoom;
        host::Ref<host::Camera> mainCamera;
        host::Ref<FillShadowGameScreenBound> boundController;
        host::Ref<host::RectTransform> rectTransformBottom;
        host::Ref<host::RectTransform> rectTransformTop;
    };
    void SetScene(Scene scene) { scene_ = std::move(scene); }
    const Scene& scene() const { return scene_; }

    // ---- events ----
    host::Event<const QLXDecoShadow&> OnFillSuccess;
    // A wanted item was found (find-out rooms).
    host::Event<> OnFindSuccess;
    host::Event<QLXDeco*> OnChangeCurrentDeco;

    // ---- a play ----
    // The silhouettes that may be filled now (showBannerAd is not used).
    void Init(const std::vector<QLXDecoShadow>& shadows, bool showBannerAd);
    // A find-out play: every silhouette filled at once and numbered, the wanted ones to find by tapping.
    void Init(const std::vector<QLXDecoShadow>& all, const std::vector<QLXDecoShadow>& wanted, bool showBannerAd);
    bool IsFindoutMode() const { return isFindout_; }
    // Bars, silhouettes: operations the scene may bind to controls.
    void MoveTopPartRoomView();
    void MoveBottomPartRoomView();
    void HideAllShadow();

    // ---- fills ----
    // Commits a fill; none does nothing.
    void FillDecoShadow(const QLXDecoShadow* shadow);
    void FillDecoShadowAt(int index);
    // The first silhouette, in list order, that accepts the deco (which the test may turn and snap).
    const QLXDecoShadow* FindFitShadow(QLXDeco* deco) const;
    const QLXDecoShadow* GetShadow(int index) const;
    const std::vector<QLXDecoShadow>& ListDecoShadows() const { return lstDecoShadows_; }

    // A loose deco of the row for dragging, at (x, y, 0) on the DecoUI layer; none without a row or atlas.
    host::Task<host::Ref<QLXDeco>> CreateDeco(int id, int color, int worldDirect, float x, float y);

    // ---- automatic fills (hints, the help booster, tutorial steps) ----
    // A tray item flies from the tray onto the last silhouette that accepts it; each task answers whether
    // it was placed. Every one is refused while a drag or another automatic fill runs.
    // The item at a tray index (less than the silhouettes left); refused while IsLock is set.
    host::Task<bool> AutoFill(int index);
    // The first tray item of the id, scrolled into view first; refused while IsLock is set.
    host::Task<bool> AutoFillById(int id);
    // The help booster: the tray's first item (with limited-tray turns, the turn's first silhouette's
    // item). It does not look at IsLock, which tutorial steps hold.
    host::Task<bool> AutoFill();
    // A finger drags a deco, one is being made for it, or an automatic fill runs.
    bool IsDragging() const { return static_cast<bool>(curDeco_) || creating_ || autoFilling_; }

    // ---- find-out ----
    // A tap at a screen point, as the tap handler hands on an ended tap: the first hit that is a decoration
    // of a wanted item in the tray is found; hits of anything else count as wrong. A tap whose first hit is
    // an element of the UI is no tap in the room. Ignored while locked.
    void OnFindoutTap(host::Vector2 screenPoint);
    // A wrong tap at the point: the third within the window costs the penalty seconds, while the clock
    // runs (a tutorial's guided find holds it: its wrong taps are only marked).
    void FindingFailure(host::Vector2 screenPoint);
    // Closes the wrong-tap window: off, no count, no time.
    void RestartFindingFailureTimer();
    // The cheat: nothing left to find, the win.
    void CheatFindout();
    // The first wanted silhouette not yet found of the view's item; none without one.
    const QLXDecoShadow* GetFindoutShadow(const UIDecoScrollItem* view) const;
    // Taps count only for this silhouette's item while it is set; none counts every wanted item again.
    void SetLockedQLX(std::optional<QLXDecoShadow> shadow) { lockedQLX_ = std::move(shadow); }
    const std::optional<QLXDecoShadow>& LockedQLX() const { return lockedQLX_; }
    // Logs what is left to find, the tray and what was found.
    void CurrentInfo() const;
    // `amount` of the list drawn at random; none (logged) for 0 or more than the list holds.
    static std::optional<std::vector<QLXDecoShadow>> SelectRandomDecos(int amount, std::vector<QLXDecoShadow> list);
    // The help booster's find: the first tray item not found flies back and counts as found. True once
    // done, found or not.
    host::Task<bool> AutoFind();
    // The fill indexes of the decos found in this play; a hint passes over them.
    std::vector<int> FoundoutDecos;
    const std::vector<QLXDecoShadow>& DecosShadowNeeded() const { return decosShadowNeeded_; }
    const std::vector<host::Ref<QLXDeco>>& TappedDecos() const { return tappedDeco_; }
    bool IsFindLocked() const { return isFindLocked_; }
    int FailCounter() const { return failCounter_; }
    bool IsFailWindowOpen() const { return timerRun_; }
    int AutoFindCount() const { return autoFindCount_; }
    // The wrong-tap window and the taps of a run that cost the penalty, and the penalty in seconds.
    static constexpr float kThresholdTime = 10.0f;
    static constexpr int kFailsForPenalty = 3;
    static constexpr int kPenaltyAmount = 5;

    // ---- the end of a play ----
    // Once per play: the clock stops, the win is recorded in the player's data, the fireworks run, then
    // the completion view.
    void SetupWinGame();
    // What the win recorded and what held before it; none before the win.
    const std::optional<RoomWinRecorder::Snapshot>& WinRecord() const { return winRecord_; }
    // Counts the plays handed over by Init, so a screen can act once per play.
    int PlayNumber() const { return playNumber_; }
    // The room's atlas loads and holds its map text.
    static host::Task<bool> CanLoadRoom(int roomId);
    void SetupTimesUp() override;
    void AskBuyContinueGame();
    void ContinueGameWithBonusTime();
    void ShowResultLoseGame();
    host::Task<> Replay();

    // ---- readings ----
    QLXDeco* CurrentDeco() const { return curDeco_.Get(); }
    bool IsPlaying() const;
    bool IsWinGame() const;
    bool IsLoseGame() const;
    // The win of this play has been set up (the fireworks and the completion view follow): nothing is left
    // to lose by leaving.
    bool IsWon() const { return won_; }
    int BonusTime();
    int FillCount = 0;
    int ContinueCount = 0;
    // Pans are ignored while set (automatic fills, tutorial steps).
    bool IsLock = false;

protected:
    void Start() override;
    // The wrong-tap window's clock.
    void Update() override;

private:
    void SubscribeTap();
    void UnsubscribeTap();
    void OnTap(host::GestureRecognizer& gesture);
    // The tray entry a tapped deco finds; none when the deco counts as a wrong tap.
    // `wantedAt` is then the wanted silhouette's place in the list.
    UIDecoScrollItem::InfoPtr MatchTapped(QLXDeco* deco, std::size_t& wantedAt) const;
    // The wanted silhouette (at its place in the list) and its entry are found through this deco: counted,
    // the entry flies back, the win follows a second later when nothing is left.
    void FoundDeco(QLXDeco* deco, std::size_t wantedAt, const UIDecoScrollItem::InfoPtr& entry);
    host::Task<> JumpDecoBackToScroll(UIDecoScrollItem::InfoPtr entry, host::Vector3 from);
    host::Routine WinAfter(float seconds);
    void SetCurrentDeco(QLXDeco* deco);
    void OnPan(host::GestureRecognizer& gesture);
    void PanBegin(host::Vector2 focus);
    void PanMove(host::Vector2 focus, host::Vector2 delta);
    void PanEnd();
    void MoveDragged(host::Vector2 focus);
    UIDecoScrollItem* TrayItemAt(host::Vector2 focus) const;
    host::Task<> StartDrag(UIDecoScrollItem::InfoPtr entry, int pan, host::Vector2 focus);
    void RevealChildren(QLXDeco* filled) const;
    void LogLevelEnd(int roomId) const;
    host::Routine LoseSequence();
    // The answer the lose sequence shows, in find-out and in the fill modes.
    host::Routine FindoutAnswer();
    host::Routine FillAnswer();
    void ShowAnswerAt(const QLXDeco* deco);
    // The refusals shared by the automatic fills, with their error lines; true when it may go on.
    bool CanAutoFill(bool checkLock) const;
    // The automatic fill of the view's entry (placed as `placed`) onto the target: the loose deco, the
    // turn of the room when asked, the jump, then the fill.
    host::Task<bool> AutoFillOnto(host::Ref<UIDecoScrollItem> view, UIDecoScrollItem::Info placed,
                                  QLXDecoShadow target, bool turnRoom, bool removeMatching);
    // The indexed and by-id fills once their view is looked up; `what` names it in the error lines.
    host::Task<bool> AutoFillView(UIDecoScrollItem* view, std::string what);
    // The last silhouette, in list order, that accepts the entry; none when none does.
    const QLXDecoShadow* LastShadowAccepting(const UIDecoScrollItem::Info& info) const;
    void EndAutoFill(host::Ref<QLXDeco> loose);

    Scene scene_;
    std::vector<QLXDecoShadow> lstDecoShadows_;
    host::Ref<UIDecoScrollItem> curScrollItem_;
    host::Ref<QLXDeco> curDeco_;
    bool isFindout_ = false;
    int bonusTime_ = 0;

    // The pan in progress: its number, whether its fingers are still down, its last focus, and whether
    // its deco is being made.
    int pan_ = 0;
    bool panDown_ = false;
    bool creating_ = false;
    host::Vector2 lastFocus_{};
    host::Vector2 panOrigin_{};  // where the pan began, for judging a lift from the tray
    bool won_ = false;
    int playNumber_ = 0;
    std::optional<RoomWinRecorder::Snapshot> winRecord_;
    bool autoFilling_ = false;

    // Find-out.
    int findoutIndex_ = 0;
    std::vector<QLXDecoShadow> decosShadowNeeded_;
    std::vector<host::Ref<QLXDeco>> tappedDeco_;
    bool isFindLocked_ = false;
    int autoFindCount_ = 0;
    float thresholdTime_ = kThresholdTime;
    float currentTime_ = 0;
    bool timerRun_ = false;
    int failCounter_ = 0;
    int penaltyAmount_ = kPenaltyAmount;
    std::optional<QLXDecoShadow> lockedQLX_;
    host::SubscriptionId tapSubscription_ = 0;
    host::SubscriptionId panSubscription_ = 0;
};

}  // namespace velmo
