/*
 * Pins the arithmetic of isometric turning with plain numbers and no engine objects. Directions
 * run from 0 to 3, and directions 1 and 3 exchange the X and Y extents, which is the rule behind
 * the size, corner and child position cases. Forward child positions are checked against worked
 * numbers; the inverse is checked by undoing the forward result, so the last test leans on the one
 * before it.
 */
#include "kit/Isometric/Deco/Scripts/Areas/Calculator.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;

TEST(Calculator, RotateCorrectsOnce) {
    struct Case {
        int direct, delta, result;
    };
    // The sums run from -4 to 7, where one addition or subtraction of 4 is enough: 3 + 4 = 7
    // becomes 3, and 0 - 4 becomes 0.
    const Case cases[] = {{3, 1, 0}, {0, -1, 3}, {2, 2, 0}, {1, 1, 2}, {0, -4, 0}, {3, 4, 3}, {0, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Calculator::Rotate(c.direct, c.delta), c.result) << c.direct << "+" << c.delta;
}

TEST(Calculator, MultiplierIsMinusOneForAnOddSum) {
    EXPECT_EQ(Calculator::GetChildDirectMultiply(0, 0), 1);
    EXPECT_EQ(Calculator::GetChildDirectMultiply(0, 1), -1);
    EXPECT_EQ(Calculator::GetChildDirectMultiply(3, 2), -1);
    EXPECT_EQ(Calculator::GetChildDirectMultiply(3, 1), 1);
}

TEST(Calculator, FLSizeSwapsForOddDirections) {
    const Vector3 s{2, 3, 4};
    EXPECT_EQ(Calculator::GetFLIsoSizeFromWorldSize(0, s), s);
    EXPECT_EQ(Calculator::GetFLIsoSizeFromWorldSize(1, s), Vector3(3, 2, 4));
    EXPECT_EQ(Calculator::GetFLIsoSizeFromWorldSize(2, s), s);
    EXPECT_EQ(Calculator::GetFLIsoSizeFromWorldSize(3, s), Vector3(3, 2, 4));
    // 5 is odd but not a direction, so the size comes back unswapped; testing parity alone would
    // break this.
    EXPECT_EQ(Calculator::GetFLIsoSizeFromWorldSize(5, s), s);
}

TEST(Calculator, NewPosWhenRotateMovesTheFrontLeftCorner) {
    const Vector3 p{10, 20, 1}, s{3, 2, 1};
    struct Case {
        int from, to;
        Vector3 result;
    };
    // Leaving 2 or 3 adds the old X or Y extent less one; entering 2 or 3 subtracts the new one.
    // From 2 to 3, X is 10 + (3 - 1) = 12, and the turned Y extent is 3, so Y is 20 - (3 - 1) =
    // 18. A 4 on either side leaves the position alone.
    const Case cases[] = {
        {0, 2, {8, 20, 1}},  {0, 3, {10, 18, 1}}, {1, 2, {9, 20, 1}},  {1, 3, {10, 19, 1}},
        {2, 0, {12, 20, 1}}, {2, 1, {12, 20, 1}}, {2, 3, {12, 18, 1}}, {3, 0, {10, 21, 1}},
        {3, 1, {10, 21, 1}}, {3, 2, {9, 21, 1}},  {0, 1, p},           {1, 0, p},
        {2, 2, p},           {3, 3, p},           {4, 0, p},           {0, 4, p},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calculator::GetNewPosWhenRotate(c.from, c.to, p, s), c.result) << c.from << "->" << c.to;
}

TEST(Calculator, ChildWorldPositionFollowsEachParentDirection) {
    const Vector3 local{1, 2, 0.5f}, flSize{2, 1, 1}, parent{10, 20, 3};
    const Vector2 parentSize{6, 4};
    struct Case {
        int child, parentDir;
        Vector3 world;
    };
    // The parent size and the child direction count as already turned. Under parent direction 3
    // the local X and Y trade places, yet 6 still belongs to X and the child keeps its extent of 2
    // there: 10 + 6 - 2 - 2 = 12.
    const Case cases[] = {
        {0, 0, {11, 22, 3.5f}},
        {0, 1, {12, 21, 3.5f}},
        {0, 2, {10 + 6 - 1 - 2, 20 + 4 - 2 - 1, 3.5f}},
        {1, 2, {10 + 6 - 1 - 1, 20 + 4 - 2 - 2, 3.5f}},
        {0, 3, {10 + 6 - 2 - 2, 20 + 4 - 1 - 1, 3.5f}},
        {0, 9, {10 + 6 - 2 - 2, 20 + 4 - 1 - 1, 3.5f}},  // outside 0..3 counts as 3
    };
    for (const Case& c : cases)
        EXPECT_EQ(Calculator::GetChildWorldPositionFollowParent(c.child, c.parentDir, local, flSize, parent,
                                                                parentSize),
                  c.world)
            << c.child << "/" << c.parentDir;
}

TEST(Calculator, LocalFromWorldUndoesWorldFromLocalForEveryDirectionPair) {
    const Vector3 local{1, 2, 0.5f}, flSize{2, 1, 1}, parent{10, 20, 3};
    const Vector2 parentSize{6, 4};
    for (int child = 0; child < 4; ++child) {
        for (int parentDir = 0; parentDir < 5; ++parentDir) {  // 4 stands for any value outside 0..3
            const Vector3 world = Calculator::GetChildWorldPositionFollowParent(child, parentDir, local,
                                                                                flSize, parent, parentSize);
            EXPECT_EQ(Calculator::GetChildFLLocalPositionFollowParent(child, parentDir, world, flSize, parent,
                                                                      parentSize),
                      local)
                << child << "/" << parentDir;
        }
    }
}

}  // namespace
}  // namespace velmo
