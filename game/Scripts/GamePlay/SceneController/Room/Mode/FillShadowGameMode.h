#pragma once
// FillShadowGameMode: the puzzle's mode object. It keeps the room's play mode, starts the controller that
// deals that mode, passes it every filled silhouette and every found item, and tells the puzzle whether
// every turn has been dealt. Normal rooms need no controller.
//
//   mode->Init(record, silhouettes);      // a turn mode: its controller deals the tray
//   if (mode->IsCompleteAllTurns()) ...   // the puzzle's win check
//
// A turn mode whose controller the scene lacks is played as Normal, with one log line.

#include <vector>

#include "game/Scripts/Configs/Findout/ConfigFindoutRecord.h"
#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/Configs/Room/FillShadowPlayMode.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/IFillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/IFindoutTurnModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ITurnModeController.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"

namespace velmo {

class FillShadowGame;

class FillShadowGameMode : public IFillShadowGameMode {
public:
    // The scene's controllers; any may be absent.
    struct Controllers {
        host::Ref<ITurnModeController> DecoTurn;
        host::Ref<ITurnModeController> ShadowTurn;
        host::Ref<ITurnModeController> ShadowTurnLimitDeco;
        host::Ref<IFindoutTurnModeController> Findout;
    };

    // ---- scene data ----
    void SetFillShadowGame(FillShadowGame* game) { game_ = game; }
    FillShadowGame* fillShadowGame() const { return game_.Get(); }
    void SetControllers(Controllers controllers) { controllers_ = std::move(controllers); }
    const Controllers& controllers() const { return controllers_; }

    // Stores the record's play mode, follows the puzzle's fills and starts the mode's controller.
    void Init(const ConfigRoomRecord& record, const std::vector<QLXDecoShadow>& shadows);
    // Starts the find-out controller and follows the puzzle's finds; the play mode stays Normal. False
    // when the scene has no find-out controller or it could not choose the wanted items.
    bool InitFindout(const ConfigFindoutRecord& record, const std::vector<QLXDecoShadow>& shadows);

    FillShadowPlayMode PlayMode() const override { return playMode_; }
    // Normal: true; a turn mode: its controller's answer; any other mode: an error line and false.
    bool IsCompleteAllTurns() const override;
    // The current turn of the limited-tray shadow turns; empty in any other mode.
    std::vector<QLXDecoShadow> LstShadowNeedFill() const override;

    void OnFillShadowSuccess(const QLXDecoShadow& shadow);
    void OnFindShadowSuccess();

protected:
    void OnDestroy() override;

private:
    // The controller that deals a turn mode; none for any other mode or when the scene has none.
    ITurnModeController* TurnController(FillShadowPlayMode mode) const;

    host::Ref<FillShadowGame> game_;
    Controllers controllers_;
    FillShadowPlayMode playMode_ = FillShadowPlayMode::Normal;
    host::SubscriptionId fillSubscription_ = 0;
    host::SubscriptionId findSubscription_ = 0;
};

}  // namespace velmo
