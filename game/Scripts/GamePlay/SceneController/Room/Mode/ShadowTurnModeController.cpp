/*
 * Shows silhouettes a few at a time while the tray offers every item from the start. Init sorts
 * the silhouettes, fills the tray from a shuffled copy and deals the first turn; after that each
 * fill reported to OnFillShadowSuccess shrinks the turn, and an emptied turn brings the next. Only
 * renderers are switched, so a silhouette still waiting exists in the room but is not drawn.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnModeController.h"

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/TurnShadows.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

void ShadowTurnModeController::Init(const ConfigRoomRecord& record, const std::vector<QLXDecoShadow>& shadows) {
    record_ = record;
    lstSortedShadowTurn_ = TurnShadows::FarToNear(shadows);
    // Init can follow an earlier play, so a turn left from that one is dropped before the new
    // deal.
    currentTurn_.clear();
    std::vector<QLXDecoShadow> shuffled = shadows;
    tarn::utils::OxUtils::ShuffleList(shuffled);
    TurnShadows::SetupTray(Tray(), TurnShadows::ItemsOf(shuffled));
    SetupShadowTurn(true);
}

void ShadowTurnModeController::HideAllShadows(const std::vector<QLXDecoShadow>& shadows) {
    for (const QLXDecoShadow& shadow : shadows) TurnShadows::SetShown(shadow, false);
}

void ShadowTurnModeController::SetupShadowTurn(bool isFirstTurn) {
    if (isFirstTurn) {
        // The puzzle is started with the complete list, before the loop below takes the stacked
        // silhouettes out of it.
        if (FillShadowGame* game = Puzzle()) game->Init(lstSortedShadowTurn_, false);
        HideAllShadows(lstSortedShadowTurn_);
        // The loop removes from lstSortedShadowTurn_, so it walks a copy; iterating the member
        // itself would leave the iterator invalid. The copy also keeps the full list for the
        // Contains test, which must still find a lower decoration that has already been removed.
        const std::vector<QLXDecoShadow> all = lstSortedShadowTurn_;
        for (const QLXDecoShadow& shadow : all) {
            const QLXDeco* deco = shadow.Deco();
            if (!deco || deco->IsWallHang || deco->TreeLevel() < 2) continue;
            // It comes with the decoration below it, which is filled in its own turn; one that is not to
            // be filled here (scenery, or placed by the map) never would be, so it shows now.
            TurnShadows::Remove(lstSortedShadowTurn_, shadow);
            if (!TurnShadows::Contains(all, TurnShadows::DecoBelow(deco))) TurnShadows::SetShown(shadow, true);
        }
    }
    currentTurn_ = QLXUtil::ExtractItems(lstSortedShadowTurn_, record_.ShadowEachTurn);
    for (const QLXDecoShadow& shadow : currentTurn_) TurnShadows::SetShown(shadow, true);
}

void ShadowTurnModeController::OnFillShadowSuccess(const QLXDecoShadow& shadow) {
    TurnShadows::Remove(currentTurn_, shadow);
    TurnShadows::Remove(lstSortedShadowTurn_, shadow);
    // The next turn is dealt only after both removals, so the silhouette just filled cannot be
    // dealt again.
    if (currentTurn_.empty() && !lstSortedShadowTurn_.empty()) SetupShadowTurn(false);
    // Reveals what stands on the filled decoration; those silhouettes were taken out of the turns
    // in the first deal and would otherwise stay hidden.
    TurnShadows::RevealSubtree(shadow.Deco(), true);
}

}  // namespace velmo
