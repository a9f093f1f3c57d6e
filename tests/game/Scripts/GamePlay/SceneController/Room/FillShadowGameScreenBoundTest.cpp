/*
 * Checks how the map's rooms are turned into a movement area, a zoom limit and a camera fit. Init
 * takes the box around the rooms and the screen's shape, centres area and camera on that box and
 * sets the zoom; Rotate later moves only the area to the turned centre. Scene data has to be
 * handed over before either call, and an Init that fails leaves the earlier values alone. Expected
 * numbers are worked out for a room of 10 by 6 on a screen of 1080 by 1920.
 */
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/kit/Fingers/FingersFixture.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;

// A portrait phone (1080 x 1920) with the room scene's camera, movement area and camera-fit controller.
class FillShadowGameScreenBoundTest : public testing::FingersTest {
protected:
    FillShadowGameScreenBoundTest() {
        panZoom = camera->gameObject()->AddComponent<OxPanZoom>();
        area = host::GameObject::Create("MoveArea")->AddComponent<ScreenBounding>();
        panZoom->SetMoveArea(area);
        bound = host::GameObject::Create("Bound")->AddComponent<FillShadowGameScreenBound>();
        // Must come before Init and Rotate, which otherwise only log what is missing.
        bound->SetSceneData(world.manager, panZoom, area);
        Frame();
    }
    Vector2 CameraXY() const {
        const Vector3 p = camera->transform()->position();
        return {p.x, p.y};
    }

    // As a member it is built before the constructor's body runs, so its manager exists when the
    // scene data is handed over.
    testing::DecoWorld world;
    OxPanZoom* panZoom = nullptr;
    ScreenBounding* area = nullptr;
    FillShadowGameScreenBound* bound = nullptr;
};

void ExpectNearXY(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(FillShadowGameScreenBoundTest, ARoomOfTenBySixIsFramedAroundItsCentre) {
    world.AddRoom({0, 0, 0}, 0, {10, 6, 1});
    ASSERT_TRUE(bound->Init());
    // 1920 / 1080 is about 1.778, so the area below is about 5.69 high and the fit about 2.28.
    const float ratio = 1920.0f / 1080.0f;
    EXPECT_EQ(bound->IsoPosition(), Vector2(0, 0));
    EXPECT_EQ(bound->IsoSize(), Vector2(10, 6));
    const Vector2 centre = IsoWorld::IsoToWorld({5, 3, 0});
    ExpectNearXY(bound->WorldCenterPosition(), centre);
    ExpectNearXY({area->transform()->position().x, area->transform()->position().y}, centre);
    // s = 3.2; the edge is the world x of iso (1.6, 1.6, 3), which is 0.
    ExpectNearXY(area->roomSize, {3.2f - centre.x, ratio * 3.2f});
    EXPECT_NEAR(area->Max().x - area->Min().x, 3.2f - centre.x, 1e-5f);
    EXPECT_NEAR(panZoom->ZoomMax(), panZoom->GetZoomFromBoudSize(area->roomSize), 1e-6f);
    // h = 8: the fit of 2.56 by ratio x 2.56.
    EXPECT_NEAR(bound->FitCameraSize(), panZoom->GetZoomFromBoudSize({2.56f, ratio * 2.56f}), 1e-6f);
    EXPECT_NEAR(bound->FitCameraSize(), 2.56f * ratio / 2, 1e-5f);
    EXPECT_FLOAT_EQ(panZoom->Zoom(), bound->FitCameraSize());
    ExpectNearXY(CameraXY(), centre);  // at once, no flight
}

TEST_F(FillShadowGameScreenBoundTest, TheBoxSpansEveryRoomOfTheMap) {
    world.AddRoom({0, 0, 0}, 0, {10, 6, 1});
    world.AddRoom({12, -2, 0}, 0, {4, 4, 1});
    ASSERT_TRUE(bound->Init());
    // The rooms cover (0, 0) to (10, 6) and (12, -2) to (16, 2). The lowest corner is (0, -2) and
    // the highest (16, 6), which gives a size of 16 by 8; the gap between the rooms is part of the
    // box.
    EXPECT_EQ(bound->IsoPosition(), Vector2(0, -2));
    EXPECT_EQ(bound->IsoSize(), Vector2(16, 8));
}

TEST_F(FillShadowGameScreenBoundTest, AWiderScreenGivesALowerAreaAndACloserFit) {
    world.AddRoom({0, 0, 0}, 0, {10, 6, 1});
    ASSERT_TRUE(bound->Init());
    const Vector2 tallArea = area->roomSize;
    const float tallFit = bound->FitCameraSize();
    // A square screen has a ratio of 1. The width does not depend on it, the height falls from
    // about 5.69 to 3.2, and the fit becomes 2.56 / 2 = 1.28.
    host::Screen::SetResolution(1080, 1080);
    ASSERT_TRUE(bound->Init());
    EXPECT_FLOAT_EQ(area->roomSize.x, tallArea.x);
    EXPECT_LT(area->roomSize.y, tallArea.y);
    EXPECT_LT(bound->FitCameraSize(), tallFit);
    EXPECT_NEAR(bound->FitCameraSize(), 1.28f, 1e-5f);
}

TEST_F(FillShadowGameScreenBoundTest, RotateExchangesTheSidesAndNeverMovesTheCamera) {
    world.AddRoom({0, 0, 0}, 0, {10, 6, 1});
    ASSERT_TRUE(bound->Init());
    const Vector2 centre = bound->WorldCenterPosition();
    const Vector2 size = area->roomSize;
    const float fit = bound->FitCameraSize(), zoomMax = panZoom->ZoomMax();

    // The manager is turned first, because Rotate reads the direction from it. The 10 by 6 box
    // then counts as 6 by 10, and its centre moves from (5, 3) to (3, 5).
    world.manager->SetWorldDirect(1);
    bound->Rotate();
    const Vector2 turned = IsoWorld::IsoToWorld({3, 5, 0});
    ExpectNearXY(bound->WorldCenterPosition(), turned);
    ExpectNearXY({area->transform()->position().x, area->transform()->position().y}, turned);
    // The area is moved as a whole: it keeps its width, so its left edge lies half the old width
    // from the new centre.
    EXPECT_NEAR(area->Min().x, turned.x - size.x / 2, 1e-5f);
    ExpectNearXY(CameraXY(), centre);
    EXPECT_EQ(area->roomSize, size);
    EXPECT_EQ(bound->FitCameraSize(), fit);
    EXPECT_EQ(panZoom->ZoomMax(), zoomMax);

    world.manager->SetWorldDirect(0);
    bound->Rotate();
    ExpectNearXY(bound->WorldCenterPosition(), centre);
}

TEST_F(FillShadowGameScreenBoundTest, NoRoomOrNoScreenLeavesCameraAreaAndFitAsTheyWere) {
    // Values that a successful Init for this room would not produce, so any write made by a failed
    // one shows in the checks at the end.
    panZoom->SetZoom(3);
    area->roomSize = {5, 5};
    bound->SetFitCameraSize(1.5f);
    log->Clear();
    EXPECT_FALSE(bound->Init());
    world.AddRoom({0, 0, 0}, 0, {10, 6, 1});
    // Now there is a room but the screen has no width, so the second failure has a different cause
    // from the first.
    host::Screen::SetResolution(0, 1920);
    EXPECT_FALSE(bound->Init());
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"FillShadowGameScreenBound.Init: the map has no room",
                                                      "FillShadowGameScreenBound.Init: the screen has no size"}));
    EXPECT_EQ(panZoom->Zoom(), 3);
    EXPECT_EQ(area->roomSize, Vector2(5, 5));
    EXPECT_EQ(bound->FitCameraSize(), 1.5f);
    ExpectNearXY(CameraXY(), {0, 0});
}

TEST_F(FillShadowGameScreenBoundTest, MissingSceneDataIsLogged) {
    // Created without SetSceneData. Init needs all three parts and Rotate only the area manager,
    // as their log lines say.
    auto* lone = host::GameObject::Create("Lone")->AddComponent<FillShadowGameScreenBound>();
    EXPECT_FALSE(lone->Init());
    lone->Rotate();
    EXPECT_EQ(log->Texts(),
              (std::vector<std::string>{"FillShadowGameScreenBound.Init: no area manager, camera or movement area",
                                        "FillShadowGameScreenBound.Rotate: no area manager"}));
}

}  // namespace
}  // namespace velmo
