#pragma once
// FindoutTurnModeController: chooses the wanted items of a find-out room and shows them in the tray four
// at a time. The tutorial room wants the first items of its map; every other room draws them by size, half
// from the largest half of the room, a third from the next three tenths and the rest from the smallest.
//
//   controller->Init(record, silhouettes);   // the first four in the tray, the room shown complete
//   controller->OnFindShadowSuccess();       // after the fourth find, the next four
//
// Found entries keep their tick in the tray until the next four replace them.

#include <optional>
#include <vector>

#include "game/Scripts/GamePlay/SceneController/Room/Mode/IFindoutTurnModeController.h"
#include "game/Scripts/UI/Room/UIDecoScrollItem.h"
#include "host/core/Ref.h"

namespace velmo {

class FillShadowGameMode;
class UIDecoScroll;

class FindoutTurnModeController : public IFindoutTurnModeController {
public:
    // Entries shown at a time.
    static constexpr int MaxDecoAvailable = 4;

    // Scene data: the mode object (and through it the puzzle) and the tray.
    void SetScene(FillShadowGameMode* mode, UIDecoScroll* tray);

    // Chooses the wanted items, deals the first entries and starts the puzzle's search; false (logged)
    // when the record asks for none or for more than the room has.
    bool Init(const ConfigFindoutRecord& record, const std::vector<QLXDecoShadow>& shadows) override;
    // Every fourth find deals the next entries (fewer, or none, at the end).
    void OnFindShadowSuccess() override;

    // The entries not shown yet, far to near.
    const std::vector<UIDecoScrollItem::InfoPtr>& LstDecoNeedFind() const { return lstDecoNeedFind_; }
    // Finds since the last deal.
    int NumberDecoHasFound() const { return numberDecoHasFound_; }

    // `amount` silhouettes drawn by size: sorted largest first (by the length of the iso size), the first
    // half of the room, the next three tenths and the rest each give their share, drawn uniformly from
    // the shared generator. Fewer than `amount` when the smallest group is too small. None (logged) for an
    // amount of 0 or less or above the count.
    static std::optional<std::vector<QLXDecoShadow>> GetRandomDeco(int amount, const std::vector<QLXDecoShadow>& shadows);
    // The first `amount` silhouettes in order; none as GetRandomDeco.
    static std::optional<std::vector<QLXDecoShadow>> SelectWantedDecos(int amount,
                                                                       const std::vector<QLXDecoShadow>& shadows);
    // The refusals both choices share, with their error lines; true when `amount` can be chosen.
    static bool CanChoose(int amount, int count);

private:
    void DealNext();

    host::Ref<FillShadowGameMode> mode_;
    host::Ref<UIDecoScroll> tray_;
    std::vector<UIDecoScrollItem::InfoPtr> lstDecoNeedFind_;
    int numberDecoHasFound_ = 0;
};

}  // namespace velmo
