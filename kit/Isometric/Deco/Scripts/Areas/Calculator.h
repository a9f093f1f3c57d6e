#pragma once
// Calculator: moves positions between a parent's front-left frame and the world under the four directions.
// Direction 0 keeps the frame, 1 swaps x and y, 2 turns it by a half turn inside the parent's extent, 3 does
// both; in the two position tables a direction outside 0..3 counts as 3.

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace velmo {

class Calculator {
public:
    // direct + delta with a single correction of plus or minus 4 (enough for sums from -4 to 7).
    static int Rotate(int direct, int delta);
    // -1 when the two directions add up to an odd number, else +1.
    static int GetChildDirectMultiply(int parentDirect, int childDirect);
    // The front-left size of a footprint seen in the world: x and y swap for directions 1 and 3.
    static host::Vector3 GetFLIsoSizeFromWorldSize(int worldDirect, const host::Vector3& worldSize);
    // Moves a front-left corner when a footprint of size s turns from one direction to another.
    static host::Vector3 GetNewPosWhenRotate(int oldDirect, int newDirect, const host::Vector3& p,
                                             const host::Vector3& s);
    static host::Vector3 GetChildWorldPositionFollowParent(int childWorldDirect, int parentWorldDirect,
                                                           const host::Vector3& childFlLocalPos,
                                                           const host::Vector3& childFLIsoSize,
                                                           const host::Vector3& parentWorldPos,
                                                           const host::Vector2& parentWorldSize);
    // The inverse of GetChildWorldPositionFollowParent.
    static host::Vector3 GetChildFLLocalPositionFollowParent(int childWorldDirect, int parentWorldDirect,
                                                             const host::Vector3& childWorldPos,
                                                             const host::Vector3& childFlSize,
                                                             const host::Vector3& parentWorldPos,
                                                             const host::Vector2& parentWorldSize);
};

}  // namespace velmo
