/*
 * Does the direction arithmetic with which Deco and AreaPiece place things on each other.
 * Deco::Apply stores a child's local position once, when the child gets a new parent; after each
 * later move or turn the world position is worked out from it again. The two position functions
 * must therefore stay exact inverses, and a change to one needs the matching change in the other.
 */
#include "kit/Isometric/Deco/Scripts/Areas/Calculator.h"

#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

namespace {

bool IsOdd(int direct) {
    return (direct & 1) != 0;
}

// The child's footprint in the world: its front-left size, swapped for an odd direction.
host::Vector2 WorldFootprint(int childDirect, const host::Vector3& flSize) {
    return IsOdd(childDirect) ? host::Vector2(flSize.y, flSize.x) : host::Vector2(flSize.x, flSize.y);
}

}  // namespace

int Calculator::Rotate(int direct, int delta) {
    // For example 3 + 1 = 4 wraps to 0, and 0 - 1 wraps to 3.
    int d = direct + delta;
    if (d > IsoUtils::MaxDirectValue)
        d -= 4;
    else if (d < 0)
        d += 4;
    return d;
}

int Calculator::GetChildDirectMultiply(int parentDirect, int childDirect) {
    // An odd sum means that one of the two is seen mirrored and the other is not, so a turn of the
    // parent has to run backwards for the child.
    return IsOdd(parentDirect + childDirect) ? -1 : 1;
}

host::Vector3 Calculator::GetFLIsoSizeFromWorldSize(int worldDirect, const host::Vector3& size) {
    // Swapping is its own inverse, so the same call also turns a front-left size into a world
    // size.
    if (worldDirect == 1 || worldDirect == 3) return {size.y, size.x, size.z};
    return size;
}

host::Vector3 Calculator::GetNewPosWhenRotate(int oldDirect, int newDirect, const host::Vector3& p,
                                              const host::Vector3& s) {
    // s is the size as seen in the old direction, which is why odd cases read s.y where even ones
    // read s.x. With s = (3, 2), turning from 0 to 2 moves x from 5 to 3, and turning back gives 3
    // + 3 - 1 = 5. Pairs without a case, such as 0 and 1, keep the corner.
    switch (oldDirect) {
        case 0:
            if (newDirect == 2) return {p.x - s.x + 1, p.y, p.z};
            if (newDirect == 3) return {p.x, p.y - s.x + 1, p.z};
            break;
        case 1:
            if (newDirect == 2) return {p.x - s.y + 1, p.y, p.z};
            if (newDirect == 3) return {p.x, p.y - s.y + 1, p.z};
            break;
        case 2:
            if (newDirect == 0 || newDirect == 1) return {p.x + s.x - 1, p.y, p.z};
            if (newDirect == 3) return {p.x + s.x - 1, p.y - s.x + 1, p.z};
            break;
        case 3:
            if (newDirect == 0 || newDirect == 1) return {p.x, p.y + s.y - 1, p.z};
            if (newDirect == 2) return {p.x - s.y + 1, p.y + s.y - 1, p.z};
            break;
        default:
            break;
    }
    return p;
}

host::Vector3 Calculator::GetChildWorldPositionFollowParent(int childWorldDirect, int parentWorldDirect,
                                                            const host::Vector3& l,
                                                            const host::Vector3& childFLIsoSize,
                                                            const host::Vector3& parent,
                                                            const host::Vector2& parentSize) {
    const host::Vector2 w = WorldFootprint(childWorldDirect, childFLIsoSize);
    switch (parentWorldDirect) {
        case 0:
            return {parent.x + l.x, parent.y + l.y, parent.z + l.z};
        case 1:
            return {parent.x + l.y, parent.y + l.x, parent.z + l.z};
        case 2:
            // The child is measured from the far corner, less its own footprint. Parent (10, 20)
            // of size (4, 3), local (1, 0) and a 1 by 1 child give (12, 22).
            return {parent.x + parentSize.x - l.x - w.x, parent.y + parentSize.y - l.y - w.y, parent.z + l.z};
        default:
            return {parent.x + parentSize.x - l.y - w.x, parent.y + parentSize.y - l.x - w.y, parent.z + l.z};
    }
}

host::Vector3 Calculator::GetChildFLLocalPositionFollowParent(int childWorldDirect, int parentWorldDirect,
                                                              const host::Vector3& childWorldPos,
                                                              const host::Vector3& childFlSize,
                                                              const host::Vector3& parent,
                                                              const host::Vector2& parentSize) {
    const host::Vector2 w = WorldFootprint(childWorldDirect, childFlSize);
    const float dx = childWorldPos.x - parent.x, dy = childWorldPos.y - parent.y,
                dz = childWorldPos.z - parent.z;
    switch (parentWorldDirect) {
        case 0:
            return {dx, dy, dz};
        case 1:
            return {dy, dx, dz};
        case 2:
            // Undoes the example above: dx = 2 and dy = 2 give 4 - 2 - 1 = 1 and 3 - 2 - 1 = 0.
            return {parentSize.x - dx - w.x, parentSize.y - dy - w.y, dz};
        default:
            return {parentSize.y - dy - w.y, parentSize.x - dx - w.x, dz};
    }
}

}  // namespace velmo
