#pragma once
// ShadowTurnModeController: deals a room in turns of silhouettes. The tray holds every item from the
// start, in random order; the record's ShadowEachTurn silhouettes are shown at a time, far to near, and
// the next turn comes once the shown ones are filled. A silhouette standing on another decoration is
// never in a turn: it appears when the decoration below is filled, or at once when that one is not
// to be filled in this play (scenery, or placed by the map).
//
//   controller->Init(record, silhouettes);      // the tray filled, the first turn shown
//   controller->OnFillShadowSuccess(filled);    // the next turn once this one is done

#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ITurnModeController.h"

namespace velmo {


class ShadowTurnModeController : public ITurnModeController {
public:
    void Init(const ConfigRoomRecord& record, const std::vector<QLXDecoShadow>& shadows) override;
    void OnFillShadowSuccess(const QLXDecoShadow& shadow) override;
    // The turn list is empty.
    bool IsCompleteAllTurns() const override { return lstSortedShadowTurn_.empty(); }

    // Deals the next turn; the first one also starts the puzzle and hides every silhouette first.
    void SetupShadowTurn(bool isFirstTurn);
    static void HideAllShadows(const std::vector<QLXDecoShadow>& shadows);

    // The silhouettes still to deal, far to near, and those shown now.
    const std::vector<QLXDecoShadow>& LstSortedShadowTurn() const { return lstSortedShadowTurn_; }
    const std::vector<QLXDecoShadow>& CurrentTurn() const { return currentTurn_; }

private:
    std::vector<QLXDecoShadow> lstSortedShadowTurn_;
    std::vector<QLXDecoShadow> currentTurn_;
    ConfigRoomRecord record_;
};

}  // namespace velmo
