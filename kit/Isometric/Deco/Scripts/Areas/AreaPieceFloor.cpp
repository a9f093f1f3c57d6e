/*
 * Places children on a horizontal surface and finds what overlaps a decoration there. Attaching
 * and detaching run through the shared base code, which calls back into RebaseOnto for the height.
 */
#include "kit/Isometric/Deco/Scripts/Areas/AreaPieceFloor.h"

#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

void AreaPieceFloor::Setup(Deco* parentDeco, host::Transform* container, const AreaParameters& parameters) {
    if (SetupOwned(parentDeco, container, parameters)) FLIsoSize = parameters.PieceSize;
}

void AreaPieceFloor::AddChild(Deco* child) {
    AttachChild(child, false);
}

bool AreaPieceFloor::RemoveChild(Deco* child) {
    return DetachChild(child);
}

host::Vector3 AreaPieceFloor::RebaseOnto(const host::Vector2& n) const {
    // Z truncates, so a piece at height 1.7 places its children at 1. With Z = 1, n = (5, 6)
    // becomes (4, 5, 1), and adding z back to x and y gives n again.
    const int z = Z();
    const float fz = static_cast<float>(z);
    return {n.x - fz, n.y - fz, fz};
}

std::vector<Deco*> AreaPieceFloor::GetOverlapChilds(Deco* deco) const {
    std::vector<Deco*> result;
    if (!deco) return result;
    const std::vector<IsoRect> rects = deco->ListColliderRects();
    // The decoration asked about is not filtered out: if it is on either list, it is tested
    // against itself too.
    for (const auto& list : {LstChilds(), LstOverlapChilds()})
        for (Deco* q : list)
            if (IsoUtils::Collision(q->ListColliderRects(), rects)) result.push_back(q);
    return result;
}

void AreaPieceFloor::Log() const {
    host::Debug::LogError(
        host::Format("Layer Name: {0} - Z: {1} - Face: {6} \n FLLocalIsoPos: {2} - WorldIsoPos: {3} - "
                     "NoZPosition: {4} \n Size: {5}",
                     Name(), Z(), IsoUtils::ToText(FlLocalIsoPos), IsoUtils::ToText(WorldIsoPos()),
                     IsoUtils::ToText(NoZIsoPos()), IsoUtils::ToText(PieceSize()), Face));
}

}  // namespace velmo
