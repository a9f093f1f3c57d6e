/*
 * Keeps the decorations standing on a surface in step with that surface. Attaching moves a child
 * onto the surface's plane and enters it for depth sorting; detaching drops it back to the floor
 * plane and takes it out again. When the owner moves or turns, Deco::Apply first updates the
 * piece's direction and position and then calls Apply here, which re-places each child from its
 * stored local position and calls the child's own Apply, so a change runs down the tree.
 * UseRootSorting decides whether the room or the piece itself does the sorting.
 */
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "host/core/GameObject.h"
#include "kit/Isometric/Deco/Scripts/Areas/Calculator.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

namespace {

std::vector<Deco*> Alive(const std::vector<host::Ref<Deco>>& list) {
    std::vector<Deco*> alive;
    for (const auto& d : list)
        if (Deco* deco = d.Get()) alive.push_back(deco);
    return alive;
}

}  // namespace

void AreaPiece::Setup(Deco* parentDeco, host::Transform* container, const AreaParameters& parameters) {
    Face = parameters.Face;
    SortingLayerName = parameters.SortingLayerName;
    UseRootSorting = parameters.UseRootSorting;
    Alone = parameters.Alone;
    decoParent_ = parentDeco;
    container_ = container;
    // The container must already carry its SortingGroup here; Deco::AddAreaPiece adds the
    // component before it calls Setup.
    if (!UseRootSorting && container) sortGroup_ = container->GetComponent<host::SortingGroup>();
    FlLocalIsoPos = parameters.FLLocalPos;
    flPieceSize_ = parameters.PieceSize;
}

bool AreaPiece::SetupOwned(Deco* parentDeco, host::Transform* container, const AreaParameters& parameters) {
    if (!parentDeco) return false;
    // The qualified name bypasses virtual dispatch. A plain Setup call would reach the subclass
    // override, which calls SetupOwned again without end.
    AreaPiece::Setup(parentDeco, container, parameters);
    SetWorldDirect(0);
    LocalDirectMultiply = 1;
    return true;
}

DecoRoot* AreaPiece::Root() const {
    const Deco* owner = DecoParent();
    return owner ? owner->Root() : nullptr;
}

void AreaPiece::Apply(int deltaDirect) {
    const std::shared_ptr<AreaPiece> self = weak_from_this().lock();
    // A copy of Refs: a child's own Apply may change this list or destroy decorations.
    const std::vector<host::Ref<Deco>> childs = childs_;
    for (const host::Ref<Deco>& ref : childs) {
        Deco* child = ref.Get();
        if (!child) continue;
        // The child turns before it is placed, because its footprint depends on its new direction.
        // A multiplier of -1 turns it against the owner: with the piece going from 0 to 1, a child
        // at 1 goes to 0.
        if (deltaDirect != 0)
            child->SetWorldDirect(
                Calculator::Rotate(child->WorldDirect(), child->LocalDirectMultiply * deltaDirect));
        // WorldDirect is read again rather than reused, since Deco::SetWorldDirect may store
        // another direction than the one asked for.
        child->SetPosition(Calculator::GetChildWorldPositionFollowParent(
            child->WorldDirect(), WorldDirect(), child->FLLocalIsoPos, child->FLIsoSize, WorldIsoPos(),
            WorldIsoSize()));
        // Passing this piece as parent keeps the child attached: Deco::Apply finds its current
        // parent and skips re-adding. A null parent would unplace it. The null overlap list leaves
        // its overlaps as they are.
        child->Apply(self, nullptr);
    }
    if (UseRootSorting) {
        if (DecoRoot* root = Root()) root->SortIsoGroup(SortingLayerName);
    } else if (deltaDirect != 0) {
        // A plain move shifts the children together, so their order among themselves stands and
        // only a turn sorts them again.
        Sort();
    }
}

host::Vector2 AreaPiece::WorldIsoSize() const {
    return IsEven() ? FLIsoSize : host::Vector2(FLIsoSize.y, FLIsoSize.x);
}

host::Vector2 AreaPiece::PieceSize() const {
    return IsEven() ? flPieceSize_ : host::Vector2(flPieceSize_.y, flPieceSize_.x);
}

bool AreaPiece::ContainsPoint(const host::Vector2& p) const {
    return IsoUtils::IsRect2DContainsAPoint(p, NoZIsoPos(), PieceSize());
}

bool AreaPiece::IsCollideWithDeco(const host::Vector3& d, const host::Vector3& ds) const {
    return IsoUtils::Collision(NoZIsoPos(), PieceSize(), d, ds);
}

// The base piece takes no children; the floor and wall kinds override this pair with AttachChild
// and DetachChild.
void AreaPiece::AddChild(Deco*) {}

bool AreaPiece::RemoveChild(Deco*) {
    return false;
}

void AreaPiece::AddOverlapChild(Deco* child) {
    if (child) overlapChilds_.emplace_back(child);
}

bool AreaPiece::RemoveOverlapChild(Deco* child) {
    if (!child) return false;
    // Erases one entry per call, so a child entered twice has to be removed twice.
    // Deco::LeaveOverlaps matches this with one call for each piece it recorded.
    const auto it = std::find(overlapChilds_.begin(), overlapChilds_.end(), host::Ref<Deco>(child));
    if (it == overlapChilds_.end()) return false;
    overlapChilds_.erase(it);
    return true;
}

std::vector<Deco*> AreaPiece::GetOverlapChilds(Deco*) const {
    return {};
}

int AreaPiece::X() const {
    const int d = WorldDirect();
    return d == 0 || d == 2 ? IsoUtils::TruncateToInt(WorldIsoPos().x) : INT_MIN;
}

int AreaPiece::Y() const {
    const int d = WorldDirect();
    return d == 1 || d == 3 ? IsoUtils::TruncateToInt(WorldIsoPos().y) : INT_MIN;
}

int AreaPiece::Z() const {
    return IsoUtils::TruncateToInt(WorldIsoPos().z);
}

host::Vector3 AreaPiece::NoZIsoPos() const {
    return IsoUtils::RemoveZOfPosition(WorldIsoPos());
}

// Climbs from piece to owner to the piece the owner stands on. Locking a nested piece therefore
// has no effect on the answer while its owner is placed on another piece.
bool AreaPiece::IsLock() const {
    const AreaPiece* top = this;
    for (;;) {
        const Deco* owner = top->DecoParent();
        const std::shared_ptr<AreaPiece> above = owner ? owner->PieceParent() : nullptr;
        if (!above) return top->isLock_;
        top = above.get();
    }
}

Deco* AreaPiece::DecoParent() const {
    return decoParent_.Get();
}

void AreaPiece::SetDecoParent(Deco* deco) {
    decoParent_ = deco;
}

std::vector<Deco*> AreaPiece::LstChilds() const {
    return Alive(childs_);
}

std::vector<Deco*> AreaPiece::LstOverlapChilds() const {
    return Alive(overlapChilds_);
}

void AreaPiece::AttachChild(Deco* child, bool parentFirst) {
    if (!child) return;
    host::Transform* container = Container();
    const auto parent = [&] {
        if (container && child->transform()) child->transform()->SetParent(container, true);
    };
    if (parentFirst) parent();
    childs_.emplace_back(child);
    if (!parentFirst) parent();

    // Heights within 0.01 of zero count as floor level and are dropped. A child at (3, 4, 2) has
    // the no-z position (5, 6); a floor at height 1 then puts it at (4, 5, 1). This must happen
    // before AttachChild returns, as Deco::Apply derives the child's local position from it.
    const host::Vector3 p = child->Position();
    const host::Vector2 n =
        std::fabs(p.z) > 0.01f ? host::Vector2(p.x + p.z, p.y + p.z) : host::Vector2(p.x, p.y);
    child->SetPosition(RebaseOnto(n));

    if (UseRootSorting) {
        if (DecoRoot* root = Root()) {
            root->AddSortingObject(child);
            root->SortIsoGroup(SortingLayerName);
        }
    } else {
        AddObject(child);
        Sort();
    }
}

void AreaPiece::ForgetChild(Deco* child) {
    const auto it = std::find(childs_.begin(), childs_.end(), host::Ref<Deco>(child));
    if (!child || it == childs_.end()) return;
    childs_.erase(it);
    if (UseRootSorting) {
        if (DecoRoot* root = Root()) root->RemoveSortingObject(child);
    } else {
        RemoveObject(child);
    }
}

bool AreaPiece::DetachChild(Deco* child) {
    if (!child) return false;
    const auto it = std::find(childs_.begin(), childs_.end(), host::Ref<Deco>(child));
    if (it == childs_.end()) return false;
    childs_.erase(it);
    if (child->transform()) child->transform()->SetParent(nullptr, true);
    // The height is folded into x and y, so (4, 5, 1) becomes (5, 6, 0), a form from which a later
    // AttachChild can rebase onto another piece.
    child->SetPosition(IsoUtils::RemoveZOfPosition(child->Position()));
    if (UseRootSorting) {
        if (DecoRoot* root = Root()) root->RemoveSortingObject(child);
    } else {
        RemoveObject(child);
    }
    return true;
}

}  // namespace velmo
