#pragma once
// UIViewRoomCompleted: the room scene's view "RoomCompleted", shown when a room is won. It shows the finish
// time, the room's (or wonder's) name and the share reward, reveals its title, buttons and time in steps,
// offers a screenshot share for coins, and on Continue goes on: to the find-out cards, the result popup
// for a first completion, or back to the menu.
//
//   UIViewRoomCompleted* view = UIViewRoomCompleted::Build(views->transform());   // inside the scene build
//   view->SetScene(sceneRoom, puzzle, effects);
//
// It writes no progress: the puzzle's win recorded it (FillShadowGame::WinRecord), and the view reads
// what held before the play from that snapshot. Each show acts once: one share, one next step; its
// analytics are sent once per play.

#include <string>
#include <vector>

#include "game/Scripts/UI/Room/RoomWinRecorder.h"
#include "host/assets/Sprite.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Routine.h"
#include "host/math/Color.h"
#include "ui-framework/UI/Scripts/UIView/UIView.h"

namespace host {
class Button;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace host

namespace tarn::ui {
class UIAnimationComponent;
}

namespace velmo {

class FillShadowGame;
class FillShadowGameEffect;
class UIItem;
class UIMoney;
class UISceneRoom;

class UIViewRoomCompleted : public tarn::ui::UIView {
public:
    static constexpr const char* kViewName = "RoomCompleted";
    // A share pays this much in a wonder room, as the share item shows it.
    static constexpr int kWonderShareCoins = 100;

    // The view for the 540 x 960 portrait window, registered under kViewName with the view manager
    // above `views` (call inside the scene's build).
    static UIViewRoomCompleted* Build(host::Transform* views);

    // Scene data.
    void SetScene(UISceneRoom* scene, FillShadowGame* puzzle, FillShadowGameEffect* effects);
    struct Widgets {
        host::RectTransform* CoinTarget = nullptr;  // where share coins fly
        UIMoney* Money = nullptr;
        host::Text* MapName = nullptr;
        tarn::ui::UIAnimationComponent* TitleBar = nullptr;
        tarn::ui::UIAnimationComponent* Buttons = nullptr;
        tarn::ui::UIAnimationComponent* TimerPanel = nullptr;
        UIItem* ShareRewardItem = nullptr;
        host::Text* HighScore = nullptr;
        host::Text* FinishTime = nullptr;
        host::Button* Continue = nullptr;
        host::Button* Share = nullptr;
        std::vector<host::GameObject*> HiddenInShare;
        host::SpriteRenderer* Sky = nullptr;  // none where the scene has no sky
        host::Ref<host::Sprite> WonderBackground;
        host::Text* RewardWarning = nullptr;
        host::Color WonderWarningColor{1, 1, 1, 1};
    };
    void SetWidgets(const Widgets& widgets);

    float totalShowTime = 0.7f;  // the reveal's two pauses are half of it each

    // ---- buttons ----
    // Continue: on after 0.1 s, without a reward.
    void OnContinueClick();
    void OnShareClick();
    // The device back key: Continue once the buttons are revealed; before that the key does nothing. The
    // win is recorded already, so the key never asks to leave the room.
    void OnBackKey();
    // The next step; once per show.
    void GoNextStep();

    // ---- readings ----
    bool IsBetterTime() const { return isBetterTime_; }
    const RoomWinRecorder::Snapshot& Played() const { return played_; }
    UIItem* ShareRewardItem() const;
    tarn::ui::UIAnimationComponent* TitleBar() const;
    tarn::ui::UIAnimationComponent* Buttons() const;
    tarn::ui::UIAnimationComponent* TimerPanel() const;
    host::Text* HighScore() const;
    host::Button* ContinueButton() const;

    void OnShowing() override;
    void OnShown() override;
    void OnHiding() override;

private:
    void ShowTexts();
    void LogPlay();
    host::Routine Reveal();
    host::Routine ContinueRoutine(int reward);
    void OnShared();
    int ShadowHintCount() const;

    host::Ref<UISceneRoom> scene_;
    host::Ref<FillShadowGame> puzzle_;
    host::Ref<FillShadowGameEffect> effects_;
    host::Ref<host::RectTransform> coinTarget_;
    host::Ref<UIMoney> money_;
    host::Ref<host::Text> mapName_, highScore_, finishTime_, rewardWarning_;
    host::Ref<tarn::ui::UIAnimationComponent> titleBar_, buttons_, timerPanel_;
    host::Ref<UIItem> shareRewardItem_;
    host::Ref<host::Button> continue_, share_;
    std::vector<host::Ref<host::GameObject>> hiddenInShare_;
    host::Ref<host::SpriteRenderer> sky_;
    host::Ref<host::Sprite> wonderBackground_;
    host::Color wonderWarningColor_{1, 1, 1, 1};

    RoomWinRecorder::Snapshot played_;
    bool isBetterTime_ = false;
    bool revealed_ = false;  // the reveal of this show has started
    bool sharing_ = false;
    bool leaving_ = false;   // the continue routine of this show has started
    bool steppedOn_ = false; // GoNextStep of this show has acted
    int loggedPlay_ = 0;     // the puzzle's play whose analytics went out
};

}  // namespace velmo
