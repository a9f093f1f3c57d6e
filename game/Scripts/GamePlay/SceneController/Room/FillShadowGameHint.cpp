/*
 * Picks what a hint may point at by matching the tray's entries against the puzzle's silhouettes,
 * and remembers what was pointed at so that a repeat is refused. The fill modes remember
 * highlighted silhouettes, find-out remembers tray entries. The choosing methods only read these
 * lists and the showing methods add to them; HideHint takes a silhouette out again, while find-out
 * entries stay. Filling and finding are passed on to the puzzle's own tasks, whose answer is
 * handed back. One counter runs per list action, another per silhouette shown.
 */
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameHint.h"

#include <algorithm>
#include <string>

#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/Utils/DecoInfo.h"
#include "host/ui/scroll/LoopListView.h"
#include "host/core/Debug.h"
#include "host/render/SpriteRenderer.h"

namespace velmo {

namespace {

// A silhouette is one deco of the room: copies of it are the same silhouette.
bool SameShadow(const QLXDecoShadow& a, const QLXDecoShadow& b) { return a.Deco() && a.Deco() == b.Deco(); }

}  // namespace

// ---- choosing ----

std::vector<QLXDecoShadow> FillShadowGameHint::GetListCanHintShadow(int count) {
    std::vector<QLXDecoShadow> list;
    const FillShadowGame* game = gameController_.Get();
    const UIDecoScroll* tray = game ? game->scene().RoomDecoScroll.Get() : nullptr;
    if (!tray || count <= 0) return list;
    // Choosing marks nothing as hinted, so two equal tray entries can bring the same silhouette
    // into the list twice; ShowHint then highlights it once and refuses the repeat.
    for (const UIDecoScrollItem::InfoPtr& info : tray->LstInfos) {
        if (!info) continue;
        if (const QLXDecoShadow* shadow = FindActiveNotHintShadow(*info)) list.push_back(*shadow);
        if (static_cast<int>(list.size()) >= count) break;
    }
    return list;
}

// The result points into the puzzle's own list, so it holds only until that list changes; copy the
// silhouette to keep it longer, as GetListCanHintShadow does.
const QLXDecoShadow* FillShadowGameHint::FindActiveNotHintShadow(const UIDecoScrollItem::Info& info) const {
    const FillShadowGame* game = gameController_.Get();
    if (!game) return nullptr;
    for (const QLXDecoShadow& shadow : game->ListDecoShadows()) {
        // The item test first: it is the cheap one, and it rules out nearly every silhouette.
        if (!shadow.IsFitWithUIItem(info.Id, info.Color, info.WorldDirect)) continue;
        const QLXDeco* deco = shadow.Deco();
        const host::SpriteRenderer* spr = deco ? deco->Spr() : nullptr;
        // A silhouette whose renderer is missing or switched off is passed over, and the search
        // goes on to the next one that fits the entry.
        if (spr && spr->enabled() && !IsHinted(shadow)) return &shadow;
    }
    return nullptr;
}

// ---- highlighting ----

bool FillShadowGameHint::IsHinted(const QLXDecoShadow& shadow) const {
    return std::any_of(lstCurHintDecos_.begin(), lstCurHintDecos_.end(),
                       [&](const QLXDecoShadow& s) { return SameShadow(s, shadow); });
}

bool FillShadowGameHint::ShowHint(const QLXDecoShadow* shadow) {
    if (!shadow || IsHinted(*shadow)) return false;
    const QLXDecoShadow hinted = *shadow;  // the caller's entry may go with the handlers below
    // Entered before the event goes out, so a handler that asks IsHinted or IsUsingHint already
    // gets true.
    lstCurHintDecos_.push_back(hinted);
    if (QLXDeco* deco = hinted.Deco()) {
        deco->HideShadow();
        deco->SetEnableHintEffect(true);
    }
    ++shadowHintCount_;
    OnShowHintEvent.Invoke(hinted);
    return true;
}

bool FillShadowGameHint::ShowHint(int index) {
    const FillShadowGame* game = gameController_.Get();
    return game && ShowHint(game->GetShadow(index));
}

// Works on a copy because CurrentHints hands out the very list that each ShowHint grows, and
// growing it would break a loop over it. Three new silhouettes raise shadowHintCount_ by 3 but
// useHintCount_ by 1.
bool FillShadowGameHint::ShowHint(const std::vector<QLXDecoShadow>& list) {
    if (list.empty()) return false;
    const std::vector<QLXDecoShadow> shadows = list;
    for (const QLXDecoShadow& shadow : shadows) ShowHint(&shadow);
    ++useHintCount_;
    return true;
}

void FillShadowGameHint::HideHint(const QLXDecoShadow& shadow) {
    const auto at = std::find_if(lstCurHintDecos_.begin(), lstCurHintDecos_.end(),
                                 [&](const QLXDecoShadow& s) { return SameShadow(s, shadow); });
    if (at == lstCurHintDecos_.end()) return;
    // The copy is taken before the erase because the argument may itself refer to the erased
    // element; from here on only the copy is used. shadowHintCount_ is not lowered, since it
    // counts highlights made and not those still showing.
    const QLXDecoShadow hinted = *at;
    lstCurHintDecos_.erase(at);
    if (QLXDeco* deco = hinted.Deco()) deco->SetEnableHintEffect(false);
    OnHideHintEvent.Invoke(hinted);
}

bool FillShadowGameHint::IsUsingHint(int id, int color, int worldDirect) const {
    // Find-out compares values here, while FindActiveNotFoundDeco compares the entries themselves.
    // With two equal entries in the tray, hinting one makes this true for both, yet the other can
    // still be chosen for a hint.
    if (const FillShadowGame* game = gameController_.Get(); game && game->IsFindoutMode())
        return std::any_of(lstCurHintDecosFindout_.begin(), lstCurHintDecosFindout_.end(), [&](const auto& info) {
            return info && info->Id == id && info->Color == color && info->WorldDirect == worldDirect;
        });
    return std::any_of(lstCurHintDecos_.begin(), lstCurHintDecos_.end(), [&](const QLXDecoShadow& s) {
        return s.IsFitWithUIItem(id, color, worldDirect);
    });
}

// ---- find-out ----

std::vector<UIDecoScrollItem::InfoPtr> FillShadowGameHint::GetListCanHintFindout(int count) {
    std::vector<UIDecoScrollItem::InfoPtr> list;
    const FillShadowGame* game = gameController_.Get();
    const UIDecoScroll* tray = game ? game->scene().RoomDecoScroll.Get() : nullptr;
    if (!tray || count <= 0) return list;
    for (std::size_t i = 0; i < tray->LstInfos.size(); ++i) {
        if (UIDecoScrollItem::InfoPtr info = FindActiveNotFoundDeco()) list.push_back(std::move(info));
        if (static_cast<int>(list.size()) >= count) break;
    }
    return list;
}

UIDecoScrollItem::InfoPtr FillShadowGameHint::FindActiveNotFoundDeco() const {
    const FillShadowGame* game = gameController_.Get();
    const UIDecoScroll* tray = game ? game->scene().RoomDecoScroll.Get() : nullptr;
    if (!tray) return nullptr;
    for (const UIDecoScrollItem::InfoPtr& info : tray->LstInfos) {
        if (!info || info->isFound) continue;
        if (std::find(lstCurHintDecosFindout_.begin(), lstCurHintDecosFindout_.end(), info) ==
            lstCurHintDecosFindout_.end())
            return info;
    }
    return nullptr;
}

std::optional<QLXDecoShadow> FillShadowGameHint::ShowHintFindout(const UIDecoScrollItem::InfoPtr& info) {
    if (!info || std::find(lstCurHintDecosFindout_.begin(), lstCurHintDecosFindout_.end(), info) !=
                     lstCurHintDecosFindout_.end()) {
        host::Debug::LogError("cannot show hint");
        return std::nullopt;
    }
    // Stored before the tray is refreshed, so that IsUsingHint already answers true for this entry
    // when its tint is asked for.
    lstCurHintDecosFindout_.push_back(info);
    FillShadowGame* game = gameController_.Get();
    if (!game) return std::nullopt;
    // The tray tints the hinted entry.
    if (UIDecoScroll* tray = game->scene().RoomDecoScroll.Get())
        if (host::LoopListView* list = tray->ListView()) list->RefreshAllShownItem();
    const std::vector<int>& found = game->FoundoutDecos;
    // Direction plays no part in this match, only id and colour do. Copies of one item are told
    // apart by FillIndex: if two decos match with indexes 3 and 5 and FoundoutDecos holds 3, the
    // one with 5 gets the effect.
    for (const QLXDecoShadow& shadow : game->ListDecoShadows()) {
        QLXDeco* deco = shadow.Deco();
        const auto decoInfo = deco ? std::dynamic_pointer_cast<DecoInfo>(deco->Info) : nullptr;
        if (!decoInfo || decoInfo->Id != info->Id || decoInfo->Color != info->Color) continue;
        if (std::find(found.begin(), found.end(), decoInfo->FillIndex) != found.end()) continue;
        deco->SetEnableHintEffect(true);
        ++shadowHintCount_;
        return shadow;
    }
    return std::nullopt;
}

std::vector<std::optional<QLXDecoShadow>> FillShadowGameHint::ShowHintFindout(
    const std::vector<UIDecoScrollItem::InfoPtr>& list) {
    std::vector<std::optional<QLXDecoShadow>> shown;
    if (list.empty()) return shown;
    // Copied because HintedFindout returns the list that each call below appends to. The answers
    // keep the order and number of the entries, so a caller can pair them by index.
    const std::vector<UIDecoScrollItem::InfoPtr> infos = list;
    shown.reserve(infos.size());
    for (const UIDecoScrollItem::InfoPtr& info : infos) shown.push_back(ShowHintFindout(info));
    ++useHintCount_;
    return shown;
}

host::Task<bool> FillShadowGameHint::AutoFind() {
    FillShadowGame* game = gameController_.Get();
    // Without a puzzle the answer is true as well, so true means that the find is over and not
    // that a deco was found.
    if (!game) co_return true;
    co_return co_await game->AutoFind();
}

// ---- filling ----

host::Task<bool> FillShadowGameHint::FillHint(const QLXDecoShadow* shadow) {
    if (!shadow || IsHinted(*shadow)) co_return false;
    FillShadowGame* game = gameController_.Get();
    if (!game) co_return false;
    // Only the id goes to the puzzle, which takes the first tray item with it and the last
    // silhouette accepting that item. With several alike, the one filled may therefore differ from
    // the one passed in.
    const int id = shadow->Id;
    host::Debug::Log("Auto fill " + std::to_string(id));
    co_return co_await game->AutoFillById(id);
}

host::Task<bool> FillShadowGameHint::FillHint(int index) {
    const FillShadowGame* game = gameController_.Get();
    if (!game) co_return false;
    co_return co_await FillHint(game->GetShadow(index));
}

// The list is taken by value so that the coroutine owns it: each FillHint gets a pointer into it
// that must outlive the waits.
host::Task<bool> FillShadowGameHint::FillHint(std::vector<QLXDecoShadow> list) {
    // The controller can go away while a fill is awaited, so this reference is tested before each
    // fill and again before the count is raised.
    const host::Ref<FillShadowGameHint> self(this);
    bool filled = false;
    for (const QLXDecoShadow& shadow : list) {
        if (!self) co_return filled;
        // Fills run one after another, since the puzzle refuses an automatic fill while another is
        // running. A refused one does not stop the rest.
        if (co_await self->FillHint(&shadow)) filled = true;
    }
    if (filled && self) ++self->useHintCount_;
    co_return filled;
}

}  // namespace velmo
