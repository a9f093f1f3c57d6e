/*
 * Turns the silhouettes into one far-to-near list of tray entries and hands it out in batches, the
 * first at Init and the rest as fills empty the tray. The turns count as complete once the last
 * batch is dealt, even while its items still wait in the tray.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Mode/DecoTurnModeController.h"

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/TurnShadows.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/Utils/QLXUtil.h"

namespace velmo {

void DecoTurnModeController::Init(const ConfigRoomRecord& record, const std::vector<QLXDecoShadow>& shadows) {
    // The record is stored first because DealBatch reads the batch size from it.
    record_ = record;
    lstDecoNeedFill_ = TurnShadows::ItemsOf(TurnShadows::FarToNear(shadows));
    DealBatch();
    if (FillShadowGame* game = Puzzle()) game->Init(shadows, false);
}

void DecoTurnModeController::DealBatch() {
    TurnShadows::SetupTray(Tray(), QLXUtil::ExtractItems(lstDecoNeedFill_, record_.DecoEachTurn));
}

void DecoTurnModeController::OnFillShadowSuccess(const QLXDecoShadow& shadow) {
    const UIDecoScroll* tray = Tray();
    if (tray && tray->LstInfos.empty() && !lstDecoNeedFill_.empty()) DealBatch();
    TurnShadows::RevealSubtree(shadow.Deco(), true);
}

}  // namespace velmo
