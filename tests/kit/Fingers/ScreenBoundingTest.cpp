/*
 * Checks that the area's corners are its centre plus and minus half of roomSize times the
 * transform's scale, and that they are stored values, refreshed at start, on enabling and by
 * CalcMinMax.
 */
#include "kit/Fingers/ScreenBounding.h"

#include <gtest/gtest.h>

#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/math/Quaternion.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector3;

class ScreenBoundingTest : public host::testing::EngineTest {
public:
    ScreenBoundingTest() {
        host::GameObject* go = host::GameObject::Create("MoveArea");
        go->transform()->SetPosition({1, 2, 0});
        area = go->AddComponent<ScreenBounding>();
        area->roomSize = {10, 6};
    }
    ScreenBounding* area;
};

// Half of 10 by 6 is 5 by 3, so around (1, 2) the corners are (-4, -1) and (6, 5).
TEST_F(ScreenBoundingTest, CornersAreComputedAtStartAroundTheCentre) {
    Frame();
    EXPECT_EQ(area->Min(), Vector3(-4, -1, 0));
    EXPECT_EQ(area->Max(), Vector3(6, 5, 0));
}

TEST_F(ScreenBoundingTest, SetCenterLeavesTheCornersUntilCalcMinMax) {
    Frame();
    area->SetCenter({-3, 4});
    EXPECT_EQ(area->transform()->position(), Vector3(-3, 4, 0));
    // Moving the centre leaves the old corners readable, so callers must recompute.
    EXPECT_EQ(area->Min(), Vector3(-4, -1, 0));
    area->CalcMinMax();
    EXPECT_EQ(area->Min(), Vector3(-8, 1, 0));
    EXPECT_EQ(area->Max(), Vector3(2, 7, 0));
}

TEST_F(ScreenBoundingTest, EnablingRecomputesAndTheTransformScalesTheArea) {
    Frame();
    area->transform()->SetLocalScale({2, 0.5f, 1});
    area->SetEnabled(false);
    area->SetEnabled(true);
    // Scaled halves are 5 * 2 = 10 and 3 * 0.5 = 1.5.
    EXPECT_EQ(area->Min(), Vector3(-9, 0.5f, 0));
    EXPECT_EQ(area->Max(), Vector3(11, 3.5f, 0));
}

}  // namespace
}  // namespace velmo
