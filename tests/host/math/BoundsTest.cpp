/*
 * Checks an axis-aligned box that stores a center and half-size extents, although its constructor
 * and SetSize take the full size. The min and max corners come from those two fields, so a setter
 * for one corner has to change both. Containment and intersection both treat the faces as part of
 * the box.
 */
#include "host/math/Bounds.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(Bounds, IsBuiltFromCenterAndFullSize) {
    Bounds b{{1, 2, 3}, {2, 4, 6}};
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
}

TEST(Bounds, ContainsCountsFacesAsInside) {
    Bounds b{Vector3::zero(), {2, 2, 2}};
    EXPECT_TRUE(b.Contains({0, 0, 0}));
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_TRUE(b.Contains({-1, 0, 0.5f}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    EXPECT_FALSE(b.Contains({0, 0, -1.5f}));
}

// The box starts as a single point at the origin, which still counts as a corner, so growing to
// (2, -2, 0) leaves 0 in the min x and the max y.
TEST(Bounds, EncapsulateGrowsJustEnough) {
    Bounds b{Vector3::zero(), Vector3::zero()};
    b.Encapsulate(Vector3(2, -2, 0));
    EXPECT_EQ(b.min(), Vector3(0, -2, 0));
    EXPECT_EQ(b.max(), Vector3(2, 0, 0));
    b.Encapsulate(Vector3(1, -1, 0));  // already inside
    EXPECT_EQ(b.max(), Vector3(2, 0, 0));
    // This box spans 4 to 6 on the three axes, so only the max corner moves.
    b.Encapsulate(Bounds({5, 5, 5}, {2, 2, 2}));
    EXPECT_EQ(b.min(), Vector3(0, -2, 0));
    EXPECT_EQ(b.max(), Vector3(6, 6, 6));
}

TEST(Bounds, IntersectsIncludingTouchingFaces) {
    Bounds b{Vector3::zero(), {2, 2, 2}};
    EXPECT_TRUE(b.Intersects({{1.5f, 0, 0}, {2, 2, 2}}));
    // The second box spans x from 1 to 3 and shares just the plane x = 1 with the first.
    EXPECT_TRUE(b.Intersects({{2, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(b.Intersects({{2.1f, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(b.Intersects({{0, 0, 5}, {2, 2, 2}}));
}

TEST(Bounds, SettersKeepTheOtherCorner) {
    Bounds b;
    b.SetMinMax({0, 0, 0}, {4, 2, 2});
    EXPECT_EQ(b.center, Vector3(2, 1, 1));
    b.SetMin({2, 0, 0});
    EXPECT_EQ(b.max(), Vector3(4, 2, 2));
    EXPECT_EQ(b.min(), Vector3(2, 0, 0));
    b.SetMax({3, 1, 1});
    EXPECT_EQ(b.min(), Vector3(2, 0, 0));
    b.SetSize({10, 10, 10});
    EXPECT_EQ(b.extents, Vector3(5, 5, 5));
}

}  // namespace
}  // namespace host
