/*
 * Checks how Index turns coordinates into a grid cell. Both x and y become ints, with halves going
 * to the even neighbour, while z stays a float that equality compares with a tolerance. The debug
 * text is built from the rounded values.
 */
#include "kit/Isometric/IsoTools/AStar/Index.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace velmo::IsoTools {
namespace {

TEST(Index, RoundsXAndYHalvesToEvenAndKeepsZ) {
    struct Case {
        Index index;
        int x, y;
        float z;
    };
    const Case cases[] = {
        {Index(2.5f, 3.5f, 0.7f), 2, 4, 0.7f},
        {Index(host::Vector2(-0.5f, 0.5f)), 0, 0, 0.0f},
        {Index(host::Vector3(-1.5f, 1.49f, -2.0f)), -2, 1, -2.0f},
        {Index(3, -4, 2), 3, -4, 2.0f},
        {Index(), 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.index.x, c.x);
        EXPECT_EQ(c.index.y, c.y);
        EXPECT_FLOAT_EQ(c.index.z, c.z);
    }
}

TEST(Index, EqualWhenHeightsLieWithinAHundredth) {
    EXPECT_EQ(Index(1.0f, 2.0f, 0.0f), Index(1.0f, 2.0f, 0.005f));
    EXPECT_NE(Index(1.0f, 2.0f, 0.0f), Index(1.0f, 2.0f, 0.02f));
    EXPECT_NE(Index(1, 2, 0), Index(1, 3, 0));
    EXPECT_NE(Index(1, 2, 0), Index(2, 2, 0));
}

TEST(Index, HashesXOnlyAndWritesItsDebugText) {
    const std::hash<Index> hash;
    // Cells with the same x share a hash, which a hash container accepts because equality still
    // tells them apart.
    EXPECT_EQ(hash(Index(4, 1, 0)), hash(Index(4, 9, 3)));
    EXPECT_EQ(Index(2.5f, 3.5f, 0.7f).debug(), "2,4,0.7");
    EXPECT_EQ(Index(-1, 0, 2).debug(), "-1,0,2");
}

TEST(Index, HugeOrMissingValuesStayInTheIntRange) {
    // An int cannot hold 1e20, so each sign ends at its own limit.
    const Index huge(1e20f, -1e20f, 0.0f);
    EXPECT_EQ(huge.x, std::numeric_limits<int>::max());
    EXPECT_EQ(huge.y, std::numeric_limits<int>::min());
    EXPECT_EQ(Index(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f).x, 0);
}

}  // namespace
}  // namespace velmo::IsoTools
