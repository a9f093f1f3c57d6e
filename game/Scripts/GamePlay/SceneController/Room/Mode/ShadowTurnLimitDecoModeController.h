#pragma once
// ShadowTurnLimitDecoModeController: deals a room in turns of ShadowEachTurn silhouettes with a tray of
// at most DecoEachTurn items: the turn's own items and, when the tray has room for more, decoys of a
// similar size whose silhouettes stay hidden (a decoy dropped in the room fits nowhere and goes back).
// Filling a decoration that carries others puts their silhouettes ahead of every undealt one.
//
//   controller->Init(record, silhouettes);      // every silhouette hidden, the first turn shown and dealt
//   controller->OnFillShadowSuccess(filled);    // the next turn when this one is done or its tray is empty
//
// Dealing shuffles with the shared random generator.

#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ITurnModeController.h"

namespace velmo {

class Deco;

class ShadowTurnLimitDecoModeController : public ITurnModeController {
public:
    void Init(const ConfigRoomRecord& record, const std::vector<QLXDecoShadow>& shadows) override;
    void OnFillShadowSuccess(const QLXDecoShadow& shadow) override;
    // The undealt list is empty (the priority list and the turn are not counted).
    bool IsCompleteAllTurns() const override { return lstAllNeedFill_.empty(); }
    // The current turn, which the help booster places from.
    std::vector<QLXDecoShadow> LstShadowNeedFill() const override { return currentTurn_; }
    const std::vector<QLXDecoShadow>& LstDecoNeedFill() const { return currentTurn_; }

    // One deal of silhouettes, then of the tray.
    void SetupShadowTurn();
    // The tray for the current turn; nothing (the tray keeps what it holds) when the turn is empty.
    void SetupDecoScroll();
    static void HideShadows(const std::vector<QLXDecoShadow>& shadows);
    // The first undealt silhouette a tray item of the decoration's id, colour and current direction
    // would fit; none when none would.
    const QLXDecoShadow* FindShadowFromNeedFill(const Deco* deco) const;

    // The undealt silhouettes, far to near, and those to deal before them.
    const std::vector<QLXDecoShadow>& LstAllNeedFill() const { return lstAllNeedFill_; }
    const std::vector<QLXDecoShadow>& Priority() const { return lstPriority_; }

private:
    // The silhouettes whose items go into the tray for the current turn, decoys included.
    std::vector<QLXDecoShadow> TrayShadows() const;

    std::vector<QLXDecoShadow> lstAllNeedFill_;
    std::vector<QLXDecoShadow> currentTurn_;
    std::vector<QLXDecoShadow> lstPriority_;
    std::vector<QLXDecoShadow> lstAllShadows_;
    ConfigRoomRecord record_;
};

}  // namespace velmo
