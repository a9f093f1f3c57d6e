/*
 * Routes the puzzle's events to whichever controller deals the current mode. Init stores the mode,
 * subscribes to fills and starts a turn controller; later fills pass through OnFillShadowSuccess
 * to that controller, looked up again by mode. Find-out rooms take a parallel path through
 * InitFindout and the find event, without touching the play mode. The puzzle's question whether
 * all turns are dealt is answered from the same stored mode.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"

#include <string>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "host/core/Debug.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {

namespace {

std::string NameOf(FillShadowPlayMode mode) { return CellConverter::KeyText(mode); }

}  // namespace

// Null means either a mode without turns or a controller the scene lacks, so each caller checks
// for it.
ITurnModeController* FillShadowGameMode::TurnController(FillShadowPlayMode mode) const {
    switch (mode) {
        case FillShadowPlayMode::DecoTurn: return controllers_.DecoTurn.Get();
        case FillShadowPlayMode::ShadowTurn: return controllers_.ShadowTurn.Get();
        case FillShadowPlayMode::ShadowTurnLimitDeco: return controllers_.ShadowTurnLimitDeco.Get();
        default: return nullptr;
    }
}

void FillShadowGameMode::Init(const ConfigRoomRecord& record, const std::vector<QLXDecoShadow>& shadows) {
    playMode_ = record.PlayMode;
    if (FillShadowGame* game = game_.Get()) {
        // A repeated Init drops the earlier subscription first; otherwise one fill would reach the
        // controller twice.
        if (fillSubscription_) game->OnFillSuccess.Unsubscribe(fillSubscription_);
        const host::Ref<FillShadowGameMode> self(this);
        fillSubscription_ = game->OnFillSuccess.Subscribe(this, [self](const QLXDecoShadow& shadow) {
            if (self) self->OnFillShadowSuccess(shadow);
        });
    }
    switch (playMode_) {
        case FillShadowPlayMode::Normal: return;
        case FillShadowPlayMode::DecoTurn:
        case FillShadowPlayMode::ShadowTurn:
        case FillShadowPlayMode::ShadowTurnLimitDeco:
            if (ITurnModeController* controller = TurnController(playMode_)) {
                controller->Init(record, shadows);
            } else {
                // Without its dealer the room would never fill its tray: every silhouette at once instead.
                host::Debug::LogError("No controller for mode " + NameOf(playMode_) + ", played as Normal");
                // From here on fills are ignored and IsCompleteAllTurns answers true, so the win
                // check is not held up by turns nobody deals.
                playMode_ = FillShadowPlayMode::Normal;
            }
            return;
        default: host::Debug::LogError("other mode " + NameOf(playMode_));
    }
}

bool FillShadowGameMode::InitFindout(const ConfigFindoutRecord& record, const std::vector<QLXDecoShadow>& shadows) {
    IFindoutTurnModeController* controller = controllers_.Findout.Get();
    if (!controller) {
        host::Debug::LogError("No find-out controller in this scene");
        return false;
    }
    // The subscription follows only after the controller has accepted the room, so a refused
    // set-up adds none.
    if (!controller->Init(record, shadows)) return false;
    if (FillShadowGame* game = game_.Get()) {
        if (findSubscription_) game->OnFindSuccess.Unsubscribe(findSubscription_);
        const host::Ref<FillShadowGameMode> self(this);
        findSubscription_ = game->OnFindSuccess.Subscribe(this, [self] {
            if (self) self->OnFindShadowSuccess();
        });
    }
    return true;
}

bool FillShadowGameMode::IsCompleteAllTurns() const {
    if (playMode_ == FillShadowPlayMode::Normal) return true;
    if (ITurnModeController* controller = TurnController(playMode_)) return controller->IsCompleteAllTurns();
    host::Debug::LogError("other type: " + NameOf(playMode_));
    return false;
}

std::vector<QLXDecoShadow> FillShadowGameMode::LstShadowNeedFill() const {
    if (playMode_ != FillShadowPlayMode::ShadowTurnLimitDeco) return {};
    ITurnModeController* controller = controllers_.ShadowTurnLimitDeco.Get();
    // A missing controller gives the same empty list as any other mode, so the caller needs no
    // separate case.
    return controller ? controller->LstShadowNeedFill() : std::vector<QLXDecoShadow>{};
}

void FillShadowGameMode::OnFillShadowSuccess(const QLXDecoShadow& shadow) {
    if (playMode_ == FillShadowPlayMode::Normal) return;
    if (ITurnModeController* controller = TurnController(playMode_)) {
        controller->OnFillShadowSuccess(shadow);
        return;
    }
    host::Debug::LogError("other type: " + NameOf(playMode_));
}

void FillShadowGameMode::OnFindShadowSuccess() {
    if (IFindoutTurnModeController* controller = controllers_.Findout.Get()) controller->OnFindShadowSuccess();
}

void FillShadowGameMode::OnDestroy() {
    // If the puzzle went first there is no event left to leave. Otherwise the ids go back to 0,
    // which stands for not subscribed, so a second call would do nothing.
    FillShadowGame* game = game_.Get();
    if (!game) return;
    if (fillSubscription_) game->OnFillSuccess.Unsubscribe(fillSubscription_);
    if (findSubscription_) game->OnFindSuccess.Unsubscribe(findSubscription_);
    fillSubscription_ = findSubscription_ = 0;
}

}  // namespace velmo
