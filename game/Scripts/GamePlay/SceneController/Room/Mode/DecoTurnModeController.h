#pragma once
// DecoTurnModeController: deals a room in batches of items. Every silhouette is open from the start;
// the tray gets the record's DecoEachTurn items at a time, far to near, and the next batch only once the
// tray is empty after a fill (a missed drop puts its item back, so it deals nothing).
//
//   controller->Init(record, silhouettes);      // the first batch in the tray, the puzzle started
//   controller->OnFillShadowSuccess(filled);    // the next batch when the tray ran empty

#include <vector>

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ITurnModeController.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"

namespace velmo {


class DecoTurnModeController : public ITurnModeController {
public:
    void Init(const ConfigRoomRecord& record, const std::vector<QLXDecoShadow>& shadows) override;
    void OnFillShadowSuccess(const QLXDecoShadow& shadow) override;
    // No undealt entry is left.
    bool IsCompleteAllTurns() const override { return lstDecoNeedFill_.empty(); }

    // The entries not dealt yet, far to near.
    const std::vector<UIDecoScrollItem::InfoPtr>& LstDecoNeedFill() const { return lstDecoNeedFill_; }

private:
    void DealBatch();

    std::vector<UIDecoScrollItem::InfoPtr> lstDecoNeedFill_;
    ConfigRoomRecord record_;
};

}  // namespace velmo
