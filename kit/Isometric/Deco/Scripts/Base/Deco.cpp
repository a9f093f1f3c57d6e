#include "kit/Isometric/Deco/Scripts/Base/Deco.h"

#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

void Deco::Apply(const std::shared_ptr<AreaPiece>&, const AreaPieceList*) {}

std::vector<IsoRect> Deco::ListColliderRects() const {
    const host::Vector3 n = IsoUtils::RemoveZOfPosition(Position());
    std::vector<IsoRect> rects;
    if (flLocalColliderRects_.empty()) {
        rects.emplace_back(n.x, n.y, Size().x, Size().y);
        return rects;
    }
    const bool odd = (WorldDirect() & 1) != 0;
    rects.reserve(flLocalColliderRects_.size());
    for (const IsoRect& r : flLocalColliderRects_) {
        if (odd)
            rects.emplace_back(n.x + r.PosY, n.y + r.PosX, r.SizeY, r.SizeX);
        else
            rects.emplace_back(n.x + r.PosX, n.y + r.PosY, r.SizeX, r.SizeY);
    }
    return rects;
}

DecoRoot* Deco::Root() const {
    if (const auto piece = PieceParent()) return piece->Root();
    return root_.Get();
}

void Deco::SetRoot(DecoRoot* root) {
    root_ = root;
}

int Deco::TreeLevel() const {
    int level = 0;
    for (auto piece = PieceParent(); piece;) {
        ++level;
        const Deco* owner = piece->DecoParent();
        piece = owner ? owner->PieceParent() : nullptr;
    }
    return level;
}

}  // namespace velmo
