/*
 * Treats a wall as a plane of its own: positions lose their height first and are then reflected
 * into a pair of distance along the wall and height on it. Containment, collision and overlap all
 * compare such pairs, while RebaseOnto turns the same arithmetic into a world position when a
 * child is attached.
 */
#include "kit/Isometric/Deco/Scripts/Areas/AreaPieceWall.h"

#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

void AreaPieceWall::Setup(Deco* parentDeco, host::Transform* container, const AreaParameters& parameters) {
    // Relies on SetupOwned having stored the local position and extent first. A local x of -1 with
    // an extent of (4, 3) gives a footprint of (1, 4).
    if (SetupOwned(parentDeco, container, parameters)) FLIsoSize = {-FlLocalIsoPos.x, FlPieceSize().x};
}

// On the wall line the no-z x is X plus the height, so the height falls out by subtraction. With X
// = 2, n = (5, 7) gives height 3 and 7 - 3 = 4 along.
host::Vector2 AreaPieceWall::GetReflectPosFromNoZWorldIsoPos(const host::Vector3& n) const {
    if (IsEven()) {
        const float x = static_cast<float>(X());
        return {n.y + x - n.x, n.x - x};
    }
    const float y = static_cast<float>(Y());
    return {n.x + y - n.y, n.y - y};
}

host::Vector2 AreaPieceWall::GetReflectSizeFromWorldSize(const host::Vector3& size) const {
    return IsEven() ? host::Vector2(size.y, size.z) : host::Vector2(size.x, size.z);
}

bool AreaPieceWall::ContainsPoint(const host::Vector2& p) const {
    const host::Vector2 w = GetReflectPosFromNoZWorldIsoPos(NoZIsoPos());
    const host::Vector2 r = GetReflectPosFromNoZWorldIsoPos({p.x, p.y, 0.0f});
    // The extent is not swapped for odd directions, because along and height already mean the same
    // in each direction.
    return IsoUtils::IsRect2DContainsAPoint(r, w, FlPieceSize());
}

bool AreaPieceWall::IsCollideWithDeco(const host::Vector3& d, const host::Vector3& ds) const {
    const host::Vector2 w = GetReflectPosFromNoZWorldIsoPos(NoZIsoPos());
    const host::Vector2 r = GetReflectPosFromNoZWorldIsoPos(d);
    const host::Vector2 s = FlPieceSize();
    const float along = IsEven() ? ds.y : ds.x;
    // Strict comparisons let neighbours touch: a decoration starting at height 3 does not collide
    // with a piece covering heights 0 to 3.
    return r.x < w.x + s.x && r.y < w.y + s.y && w.x < r.x + along && w.y < r.y + ds.z;
}

void AreaPieceWall::AddChild(Deco* child) {
    AttachChild(child, true);
}

bool AreaPieceWall::RemoveChild(Deco* child) {
    return DetachChild(child);
}

// Same split as the reflection, returned as a world position: X = 2 and n = (5, 7) give (2, 4, 3),
// whose no-z position is (5, 7) again.
host::Vector3 AreaPieceWall::RebaseOnto(const host::Vector2& n) const {
    if (IsEven()) {
        const float x = static_cast<float>(X());
        return {x, n.y + x - n.x, n.x - x};
    }
    const float y = static_cast<float>(Y());
    return {n.x + y - n.y, y, n.y - y};
}

// Compares whole sizes in the wall plane, not collider rectangles as the floor does; how far a
// decoration sticks out from the wall plays no part.
std::vector<Deco*> AreaPieceWall::GetOverlapChilds(Deco* deco) const {
    std::vector<Deco*> result;
    if (!deco) return result;
    const host::Vector2 a = GetReflectPosFromNoZWorldIsoPos(IsoUtils::RemoveZOfPosition(deco->Position()));
    const host::Vector2 l = GetReflectSizeFromWorldSize(deco->Size());  // (along, height)
    for (const auto& list : {LstChilds(), LstOverlapChilds()}) {
        for (Deco* q : list) {
            const host::Vector2 qa =
                GetReflectPosFromNoZWorldIsoPos(IsoUtils::RemoveZOfPosition(q->Position()));
            const host::Vector2 ql = GetReflectSizeFromWorldSize(q->Size());
            if (qa.y < a.y + l.y && qa.x < a.x + l.x && a.y < qa.y + ql.y && a.x < qa.x + ql.x)
                result.push_back(q);
        }
    }
    return result;
}

void AreaPieceWall::Log() const {
    const Deco* owner = DecoParent();
    host::Debug::LogError(
        host::Format(" Parent name: {0} - Direct: {9} - Layer: {8} - X: {1} - Y: {2} - Size: {6} - Piece "
                     "Size: {7} \n FLLocalPos: "
                     "{3} - NoZPosition: {4} - WorldPos: {5}",
                     owner ? owner->name() : std::string(), X(), Y(), IsoUtils::ToText(FlLocalIsoPos),
                     IsoUtils::ToText(NoZIsoPos()), IsoUtils::ToText(WorldIsoPos()),
                     IsoUtils::ToText(WorldIsoSize()), IsoUtils::ToText(PieceSize()), Face, WorldDirect()));
}

}  // namespace velmo
