/*
 * Deals a room's silhouettes in turns of ShadowEachTurn, with a tray of DecoEachTurn entries that
 * may hold decoys or fewer entries than the turn. Undealt silhouettes wait in lstAllNeedFill_;
 * those to be dealt first wait in lstPriority_, and SetupShadowTurn moves them from both into
 * currentTurn_. Each fill reported to OnFillShadowSuccess shrinks the turn, and a new one opens
 * when the turn or the tray is empty.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Mode/ShadowTurnLimitDecoModeController.h"

#include <algorithm>
#include <string>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/TurnShadows.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "game/Scripts/Utils/QLXDecoUtil.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

void ShadowTurnLimitDecoModeController::Init(const ConfigRoomRecord& record,
                                             const std::vector<QLXDecoShadow>& shadows) {
    record_ = record;
    lstAllShadows_ = shadows;
    lstAllNeedFill_ = TurnShadows::FarToNear(shadows);
    currentTurn_.clear();
    lstPriority_.clear();
    if (FillShadowGame* game = Puzzle()) game->Init(shadows, false);
    // Everything is hidden before the first turn is set up, because SetupShadowTurn only shows its
    // own silhouettes; hiding afterwards would blank the turn.
    HideShadows(lstAllShadows_);
    SetupShadowTurn();
}

void ShadowTurnLimitDecoModeController::HideShadows(const std::vector<QLXDecoShadow>& shadows) {
    for (const QLXDecoShadow& shadow : shadows) TurnShadows::SetShown(shadow, false);
}

void ShadowTurnLimitDecoModeController::SetupShadowTurn() {
    const int wanted = record_.ShadowEachTurn;
    // The priority list is served first; lstAllNeedFill_ only makes up the difference, so 3 wanted
    // with 1 waiting here takes 2 from there.
    currentTurn_ = QLXUtil::ExtractItems(lstPriority_, wanted);
    const int missing = wanted - static_cast<int>(currentTurn_.size());
    if (missing > 0) {
        const std::vector<QLXDecoShadow> candidates = QLXUtil::ExtractItems(lstAllNeedFill_, missing);
        // One standing on another candidate would show before the decoration it stands on is placed.
        std::vector<QLXDecoShadow> heldBack;
        // The first candidate has none before it and is never held back, so a turn that found
        // candidates is not empty, though it may be smaller than wanted.
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const Deco* deco = candidates[i].Deco();
            const bool below = std::any_of(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(i),
                                           [deco](const QLXDecoShadow& earlier) {
                                               return TurnShadows::IsBelow(deco, earlier.Deco());
                                           });
            if (below)
                heldBack.push_back(candidates[i]);
            else
                currentTurn_.push_back(candidates[i]);
        }
        // Held-back silhouettes were already extracted, so they must be put back or they would
        // never be dealt.
        for (const QLXDecoShadow& shadow : heldBack) lstAllNeedFill_.insert(lstAllNeedFill_.begin(), shadow);
    }
    for (const QLXDecoShadow& shadow : currentTurn_) TurnShadows::SetShown(shadow, true);
    SetupDecoScroll();
}

std::vector<QLXDecoShadow> ShadowTurnLimitDecoModeController::TrayShadows() const {
    const int turnSize = static_cast<int>(currentTurn_.size());
    const int items = record_.DecoEachTurn;
    if (items < turnSize) {
        std::vector<QLXDecoShadow> nearest = TurnShadows::FarToNear(currentTurn_);
        // Keeps the first `items` of the far-to-near order; the max turns a negative count into an
        // empty tray.
        nearest.erase(nearest.begin() + std::max(items, 0), nearest.end());
        return nearest;
    }
    std::vector<QLXDecoShadow> shown = currentTurn_;
    if (items == turnSize) return shown;

    // Decoys of a similar size: k per turn silhouette, counted as k even when fewer were found.
    const int wanted = items - turnSize;
    // 9 entries for 3 silhouettes want 6 decoys, so k = 2; 5 entries for 4 want 1, and k = 1 ends
    // the loop after the first silhouette.
    const int k = std::max(1, wanted / turnSize);
    std::vector<const QLXDecoShadow*> undealt;
    undealt.reserve(lstAllNeedFill_.size());
    for (const QLXDecoShadow& shadow : lstAllNeedFill_) undealt.push_back(&shadow);
    std::vector<const QLXDecoShadow*> decoys;
    int counted = 0;
    for (const QLXDecoShadow& target : currentTurn_) {
        for (const QLXDecoShadow* decoy : QLXDecoUtil::GetSizeNearly<const QLXDecoShadow>(undealt, &target, k, &decoys))
            decoys.push_back(decoy);
        counted += k;
        if (counted >= wanted) break;
    }
    // Decoys are copied into the tray list and stay in lstAllNeedFill_, so their own turn still
    // comes.
    for (const QLXDecoShadow* decoy : decoys) shown.push_back(*decoy);
    tarn::utils::OxUtils::ShuffleList(shown);
    return shown;
}

void ShadowTurnLimitDecoModeController::SetupDecoScroll() {
    // TrayShadows divides by the turn's size, so an empty turn must stop here.
    if (currentTurn_.empty()) return;
    TurnShadows::SetupTray(Tray(), TurnShadows::ItemsOf(TrayShadows()));
}

// Matches by id, colour and direction, not by identity, and returns the first fit. The pointer
// leads into lstAllNeedFill_ and is valid only until that list changes.
const QLXDecoShadow* ShadowTurnLimitDecoModeController::FindShadowFromNeedFill(const Deco* deco) const {
    const auto info = deco ? std::dynamic_pointer_cast<DecoInfo>(deco->Info) : nullptr;
    if (!info) return nullptr;
    for (const QLXDecoShadow& shadow : lstAllNeedFill_)
        if (shadow.IsFitWithUIItem(info->Id, info->Color, deco->WorldDirect())) return &shadow;
    return nullptr;
}

void ShadowTurnLimitDecoModeController::OnFillShadowSuccess(const QLXDecoShadow& shadow) {
    TurnShadows::Remove(currentTurn_, shadow);
    // Silhouettes of the turn have already left this list, so this matters for one filled outside
    // the turn.
    TurnShadows::Remove(lstAllNeedFill_, shadow);

    if (QLXDeco* filled = shadow.Deco()) {
        filled->Foreach(
            [this](Deco* below) {
                if (const QLXDecoShadow* found = FindShadowFromNeedFill(below)) {
                    // Copied first, since the removal would invalidate what `found` points to.
                    const QLXDecoShadow moved = *found;
                    TurnShadows::Remove(lstAllNeedFill_, moved);
                    lstPriority_.push_back(moved);
                } else {
                    host::Debug::LogError("Can't find shadow from needfill " + below->gameObject()->name());
                }
            },
            false);
    }

    if (currentTurn_.empty()) {
        SetupShadowTurn();
        return;
    }
    const UIDecoScroll* tray = Tray();
    if (tray && !tray->LstInfos.empty()) return;
    // The tray ran dry before the turn did: what is left of the turn opens the next one.
    lstPriority_.insert(lstPriority_.end(), currentTurn_.begin(), currentTurn_.end());
    // SetupShadowTurn overwrites currentTurn_, so the leftovers are saved above and sorted
    // together with those already waiting. With 2 tray entries for a turn of 3, the third
    // silhouette comes back this way.
    lstPriority_ = TurnShadows::FarToNear(lstPriority_);
    SetupShadowTurn();
}

}  // namespace velmo
