/*
 * Keeps no state of its own: each function works on the lists and decorations handed to it.
 * Lookups go through the decoration pointer, so a silhouette whose decoration is gone matches
 * nothing. Showing and hiding touch only the sprite renderer, and the tree questions climb from a
 * decoration through its parent piece to the one below.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Mode/TurnShadows.h"

#include <algorithm>

#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/Utils/QLXDecoUtil.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"

namespace velmo {

// The sort works on pointers into the input, and the silhouettes are copied only once their order
// is known, so the caller's list keeps its own order.
std::vector<QLXDecoShadow> TurnShadows::FarToNear(const std::vector<QLXDecoShadow>& shadows) {
    std::vector<const QLXDecoShadow*> in;
    in.reserve(shadows.size());
    for (const QLXDecoShadow& shadow : shadows) in.push_back(&shadow);
    std::vector<QLXDecoShadow> out;
    out.reserve(shadows.size());
    for (const QLXDecoShadow* shadow : QLXDecoUtil::SortFarToNear(in)) out.push_back(*shadow);
    return out;
}

// Two silhouettes without a decoration are not the same; without the first test, null would equal
// null and Remove could take out an unrelated entry.
bool TurnShadows::Same(const QLXDecoShadow& a, const QLXDecoShadow& b) { return a.Deco() && a.Deco() == b.Deco(); }

bool TurnShadows::Remove(std::vector<QLXDecoShadow>& list, const QLXDecoShadow& shadow) {
    const auto at = std::find_if(list.begin(), list.end(), [&](const QLXDecoShadow& s) { return Same(s, shadow); });
    if (at == list.end()) return false;
    // Only the first match goes; a second entry for the same decoration would stay in the list.
    list.erase(at);
    return true;
}

bool TurnShadows::Contains(const std::vector<QLXDecoShadow>& list, const QLXDecoShadow& shadow) {
    return Contains(list, shadow.Deco());
}

bool TurnShadows::Contains(const std::vector<QLXDecoShadow>& list, const Deco* deco) {
    return deco && std::any_of(list.begin(), list.end(), [deco](const QLXDecoShadow& s) { return s.Deco() == deco; });
}

void TurnShadows::SetShown(const QLXDecoShadow& shadow, bool shown) {
    if (QLXDeco* deco = shadow.Deco())
        if (host::SpriteRenderer* spr = deco->Spr()) spr->SetEnabled(shown);
}

bool TurnShadows::IsShown(const QLXDecoShadow& shadow) {
    const QLXDeco* deco = shadow.Deco();
    const host::SpriteRenderer* spr = deco ? deco->Spr() : nullptr;
    return spr && spr->enabled();
}

void TurnShadows::RevealSubtree(Deco* deco, bool includeSelf) {
    if (!deco) return;
    deco->Foreach(
        [](Deco* d) {
            if (host::SpriteRenderer* spr = d ? d->Spr() : nullptr) spr->SetEnabled(true);
        },
        includeSelf);
}

Deco* TurnShadows::DecoBelow(const Deco* deco) {
    const auto piece = deco ? deco->PieceParent() : nullptr;
    return piece ? piece->DecoParent() : nullptr;
}

// Climbs one decoration at a time. For a cup on a table on a rug, IsBelow(cup, rug) visits the
// table, then the rug, and returns true; IsBelow(rug, cup) runs out of parents and returns false.
bool TurnShadows::IsBelow(const Deco* deco, const Deco* ancestor) {
    if (!ancestor) return false;
    for (const Deco* below = DecoBelow(deco); below; below = DecoBelow(below))
        if (below == ancestor) return true;
    return false;
}

std::vector<UIDecoScrollItem::InfoPtr> TurnShadows::ItemsOf(const std::vector<QLXDecoShadow>& shadows) {
    // The conversion wants pointers to mutable silhouettes, so it gets local copies. The vector
    // must not grow once the pointers are taken, and a conversion without a result becomes an
    // empty list.
    std::vector<QLXDecoShadow> copies = shadows;
    std::vector<QLXDecoShadow*> in;
    in.reserve(copies.size());
    for (QLXDecoShadow& shadow : copies) in.push_back(&shadow);
    return UIDecoScroll::ConverQLXShadowToItemInfo(&in).value_or(std::vector<UIDecoScrollItem::InfoPtr>{});
}

void TurnShadows::SetupTray(UIDecoScroll* tray, std::vector<UIDecoScrollItem::InfoPtr> items) {
    if (tray) tray->Setup(std::move(items));
}

}  // namespace velmo
