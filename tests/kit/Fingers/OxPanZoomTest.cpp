/*
 * Drives the pan-zoom component with simulated drags and pinches and with direct FlyTo and
 * ZoomSmooth calls, then reads back the main camera, the sub-camera and the recorded events. The
 * fixture wires the hub, the cameras and the pan-zoom together; a test then sets its options,
 * screen and area, runs Start and sends gestures. That order matters, because the density scaling
 * and the zoom limit fitted to the area are settled in the start pass. Most expected values rest
 * on a 1080 by 1920 screen, a camera size of 4, size limits of 2 and 4, pan smoothing 0.015 and
 * zoom smoothing 3.
 */
#include "kit/Fingers/OxPanZoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Object.h"
#include "tests/kit/Fingers/FingersFixture.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;

// The hub, the pan-zoom on the main camera and a sub-camera; no move area unless a test adds one.
class OxPanZoomTest : public testing::FingersTest {
public:
    // No frame is run in this body, so a test can still change the density, the options or the
    // area before the start pass reads them. Both recorders capture the fixture, which holds the
    // vectors they fill.
    OxPanZoomTest() {
        hub = MakeHub();
        sub = MakeCamera("Sub Camera", {0, 0, -10}, 1.0f);
        panZoom = host::GameObject::Create("PanZoom")->AddComponent<OxPanZoom>();
        panZoom->SetFingerSystem(hub);
        panZoom->SetSubCameras({sub});
        panZoom->OnZoomEvent.Subscribe([this](float step) { zooms.push_back(step); });
        panZoom->OnDragEvent.Subscribe([this](Vector2 move) { drags.push_back(move); });
    }

    // The area is centred on the given point and handed to the pan-zoom at once. Made before
    // Start, it can also set the zoom limit.
    ScreenBounding* MakeArea(Vector2 size, Vector2 centre = {}) {
        host::GameObject* go = host::GameObject::Create("MoveArea");
        go->transform()->SetPosition({centre.x, centre.y, 0});
        auto* area = go->AddComponent<ScreenBounding>();
        area->roomSize = size;
        // The corners do not follow roomSize by themselves, so they are computed here and are
        // valid even if a test uses the area before the next frame.
        area->CalcMinMax();
        panZoom->SetMoveArea(area);
        return area;
    }
    // Runs the start pass.
    void Start() { Frame(); }

    FingerEventSystem* hub;
    host::Camera* sub;
    OxPanZoom* panZoom;
    // Steps as the event reports them: positive when the view narrows, and taken before the size
    // is clamped.
    std::vector<float> zooms;
    // World moves with the sign of the finger's move, so opposite to the way the camera goes.
    std::vector<Vector2> drags;
};

// ---- start ----

struct DpiCase {
    float dpi;
    // Replaces the pan smoothing of 0.015 by 0.005 before the density factor is applied; the zoom
    // smoothing stays the same.
    bool autoSetPanSmooth;
    float pan;
    float zoom;
};

class DpiScaling : public OxPanZoomTest, public ::testing::WithParamInterface<DpiCase> {};

// Both smoothings are multiplied by dpi / 258. At 516 the factor is 2, so 0.015 becomes 0.03 and 3
// becomes 6. The density must be set before Start, which does the scaling.
TEST_P(DpiScaling, SmoothingIsScaledByTheScreenDensityAgainst258) {
    host::Screen::SetDpi(GetParam().dpi);
    panZoom->SetAutoSetPanSmooth(GetParam().autoSetPanSmooth);
    Start();
    EXPECT_FLOAT_EQ(panZoom->panSmooth(), GetParam().pan);
    EXPECT_FLOAT_EQ(panZoom->zoomSmooth(), GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(Densities, DpiScaling,
                         ::testing::Values(DpiCase{258, false, 0.015f, 3}, DpiCase{516, false, 0.03f, 6},
                                           DpiCase{258, true, 0.005f, 3}, DpiCase{516, true, 0.01f, 6}));

// Stands in for a screen that reports no density at all (the host never does).
class NoDensityPanZoom : public OxPanZoom {
protected:
    float ScreenDpi() const override { return 0; }
};

TEST_F(OxPanZoomTest, ZeroDensityGivesZeroSmoothingSoGesturesDoNothing) {
    // The fixture's own pan-zoom has to go first, or it would answer the same gestures on the same
    // camera. The replacement gets the hub but neither the sub-camera nor the event recorders.
    host::Object::DestroyImmediate(panZoom);
    panZoom = host::GameObject::Create("PanZoom")->AddComponent<NoDensityPanZoom>();
    panZoom->SetFingerSystem(hub);
    Start();
    EXPECT_EQ(panZoom->panSmooth(), 0);
    EXPECT_EQ(panZoom->zoomSmooth(), 0);
    // At normal density these gestures would show clearly: 200 pixels are 3 world units, and the
    // pinch is a zoom step of 1.5.
    Pan({200, 200});
    Pinch(200, {300});
    ExpectNear(CameraAt(), {0, 0, -10});
    EXPECT_FLOAT_EQ(panZoom->Zoom(), 4);
}

// The area's height allows a size of 6 / 2 = 3, so the camera is pulled in from 4 to 3. The pan
// smoothing shrinks by the same ratio, to 0.01125, which keeps drags in step with the visible
// scale.
TEST_F(OxPanZoomTest, StartTakesTheMainCameraAndDerivesZoomMaxFromTheArea) {
    MakeArea({10, 6});
    panZoom->SetAutoSetZoomMax(true);
    Start();
    EXPECT_EQ(panZoom->camera(), camera);
    EXPECT_FLOAT_EQ(panZoom->ZoomMax(), 3);
    EXPECT_FLOAT_EQ(panZoom->Zoom(), 3);
    EXPECT_FLOAT_EQ(sub->orthographicSize(), 3);
    EXPECT_FLOAT_EQ(panZoom->panSmooth(), 0.015f * 3 / 4);  // follows the zoom from the size at start
}

// With the fit on, this area would give a maximum of 3. With it off the 5 set by hand survives,
// and the size of 4 needs no clamping.
TEST_F(OxPanZoomTest, WithoutAutoFixZoomMaxKeepsItsSetMaximum) {
    MakeArea({10, 6});
    panZoom->SetAutoFixZoomMax(false);
    panZoom->SetZoomMax(5);
    Start();
    EXPECT_FLOAT_EQ(panZoom->ZoomMax(), 5);
    EXPECT_FLOAT_EQ(panZoom->Zoom(), 4);
}

// The result is the largest size whose view still fits the box: the smaller of height / 2 and
// width * 1920 / 1080 / 2. For {10, 6} these are 3 and 8.89, for {6, 20} they are 10 and 5.33.
TEST_F(OxPanZoomTest, GetZoomFromBoudSizeFitsTheTighterSide) {
    EXPECT_FLOAT_EQ(panZoom->GetZoomFromBoudSize({10, 6}), 3);                       // height bound
    EXPECT_FLOAT_EQ(panZoom->GetZoomFromBoudSize({6, 20}), 6.0f * 1920 / 1080 / 2);  // width bound
}

// The height is twice the size, 2 * 4 = 8. The width is 8 times the aspect 0.5625 times the
// viewport's share 0.5, so 2.25. The depth is 0, while the centre keeps the camera's z.
TEST_F(OxPanZoomTest, OrthographicBoundsUseTheScreenAspectAndTheViewport) {
    camera->transform()->SetLocalPosition({1, 2, -10});
    camera->SetRect(host::Rect(0, 0, 0.5f, 1));
    const host::Bounds b = OxPanZoom::GetOrthographicCameraBounds(*camera);
    ExpectNear(b.center, {1, 2, -10});
    ExpectNear(b.size(), {1080.0f / 1920 * 8 * 0.5f, 8, 0});
}

// ---- pinch ----

struct PinchCase {
    const char* name;
    float startSize;
    // Finger distance at the start of the pinch. The step follows the ratio to this distance, not
    // the difference in pixels.
    float began;
    float to;
    float size;
    std::optional<float> step;  // the zoom event, if any
};

class PinchZoom : public OxPanZoomTest, public ::testing::WithParamInterface<PinchCase> {};

// The step is 3 * (to / began - 1) and is subtracted from the size. Spreading from 200 to 250
// gives 3 * 0.25 = 0.75, so 4 becomes 3.25; closing from 300 to 250 gives -0.5, so 2.5 becomes 3.
TEST_P(PinchZoom, StepsBySmoothingTimesTheScaleChangeWithinTheLimits) {
    camera->SetOrthographicSize(GetParam().startSize);
    Start();
    Pinch(GetParam().began, {GetParam().to});
    EXPECT_NEAR(panZoom->Zoom(), GetParam().size, 1e-5f);
    if (GetParam().step) {
        EXPECT_NEAR(sub->orthographicSize(), GetParam().size, 1e-5f);
        ASSERT_EQ(zooms.size(), 1u);
        EXPECT_NEAR(zooms[0], *GetParam().step, 1e-5f);
    } else {
        EXPECT_TRUE(zooms.empty());
    }
}

// The clamped cases tell the size and the event apart. 3.9 + 0.5 would be 4.4 and stops at 4, and
// 2.5 - 1.5 would be 1 and stops at 2, yet the events still report the full steps of -0.5 and 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, PinchZoom,
                         ::testing::Values(PinchCase{"SpreadZoomsIn", 4, 200, 250, 3.25f, 0.75f},
                                           PinchCase{"CloseZoomsOut", 2.5f, 300, 250, 3.0f, -0.5f},
                                           PinchCase{"TinyStepIgnored", 4, 250, 250.5f, 4,
                                                     std::nullopt},  // step 0.006
                                           PinchCase{"ClampedAtMaximum", 3.9f, 300, 250, 4, -0.5f},
                                           PinchCase{"ClampedAtMinimum", 2.5f, 200, 300, 2, 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// At size 3.25 a pixel is worth 0.0121875 world units instead of 0.015, so a drag of 100 pixels
// moves the camera by about 1.22 and not 1.5.
TEST_F(OxPanZoomTest, PanSmoothingFollowsThePinchedZoom) {
    Start();
    Pinch(200, {250});
    EXPECT_FLOAT_EQ(panZoom->panSmooth(), 0.015f * 3.25f / 4);
    Pan({100, 0});
    ExpectNear(CameraAt(), {-100 * 0.015f * 3.25f / 4, 0, -10});
}

TEST_F(OxPanZoomTest, ALockedZoomIgnoresPinches) {
    Start();
    panZoom->IsLockZoom = true;
    Pinch(200, {300});
    EXPECT_FLOAT_EQ(panZoom->Zoom(), 4);
    EXPECT_TRUE(zooms.empty());
}

// ---- pan ----

TEST_F(OxPanZoomTest, TheWorldFollowsTheFinger) {
    Start();
    // 100 pixels at 0.015 are 1.5 world units. The camera goes the other way, which makes the
    // scene appear to travel with the finger.
    Pan({100, -50});
    ExpectNear(CameraAt(), {-1.5f, 0.75f, -10});  // no area: z untouched
    ExpectNear(sub->transform()->position(), {-1.5f, 0.75f, -10});
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_NEAR(drags[0].x, 1.5f, 1e-5f);
    EXPECT_NEAR(drags[0].y, -0.75f, 1e-5f);
}

// A step is dropped when both axes are too small. Once y reaches 0.03, the x part of 0.009 is
// applied as well and is not zeroed on its own.
TEST_F(OxPanZoomTest, ASubHundredthStepInBothAxesMovesNothing) {
    panZoom->SetPanSmooth(0.03f);
    Start();
    Pan({0.3f, 0.3f});  // 0.009 world units each way
    ExpectNear(CameraAt(), {0, 0, -10});
    EXPECT_TRUE(drags.empty());
    Pan({0.3f, 1});  // one axis is enough
    ExpectNear(CameraAt(), {-0.009f, -0.03f, -10});
}

TEST_F(OxPanZoomTest, ALockedPanIgnoresDrags) {
    Start();
    panZoom->IsLockedPan = true;
    Pan({100, 100});
    ExpectNear(CameraAt(), {0, 0, -10});
    EXPECT_TRUE(drags.empty());
}

TEST_F(OxPanZoomTest, DragsOverTheUiAreIgnored) {
    MakeUiPanel(0, 0, 1080, 300);
    Start();
    // If this drag counted, the camera would move by 12 world units, so even a partly handled drag
    // would show. The next one moves it by 100 * 0.015 = 1.5.
    Pan({0, -800});  // ends over the bar
    ExpectNear(CameraAt(), {0, 0, -10});
    Pan({0, -100});
    ExpectNear(CameraAt(), {0, 1.5f, -10});
}

// ---- the move area ----

struct ConstrainCase {
    const char* name;
    Vector2 roomSize;
    Vector3 target;
    Vector3 expected;
};

class Constrain : public OxPanZoomTest, public ::testing::WithParamInterface<ConstrainCase> {};

// Size 4 on a 9:16 screen: half the view is 2.25 wide and 4 high.
TEST_P(Constrain, KeepsTheViewInsideTheAreaAtZZero) {
    // The fit for the area that is 2 wide would be 2 * 1920 / 1080 / 2 = 1.78, while the expected
    // values assume that the size stays 4.
    panZoom->SetAutoFixZoomMax(false);
    MakeArea(GetParam().roomSize);
    Start();
    panZoom->FlyTo(GetParam().target, false, 0, 0);
    ExpectNear(CameraAt(), GetParam().expected);
    ExpectNear(sub->transform()->position(), GetParam().expected);
}

// In the 20 by 12 area the camera centre may go to 10 - 2.25 = 7.75 across and 6 - 4 = 2 up. In
// the area 2 wide, 1 - 2.25 = -1.25, so the limits change sides and the centre may rest anywhere
// from -1.25 to 1.25. The camera ends at z 0 whatever z the target had.
INSTANTIATE_TEST_SUITE_P(
    Cases, Constrain,
    ::testing::Values(ConstrainCase{"Inside", {20, 12}, {1, 1, -3}, {1, 1, 0}},
                      ConstrainCase{"PastTheTopRight", {20, 12}, {9, 5, -10}, {7.75f, 2, 0}},
                      ConstrainCase{"PastTheBottomLeft", {20, 12}, {-9, -5, 0}, {-7.75f, -2, 0}},
                      // Wider than the area: anywhere between the two clamp values.
                      ConstrainCase{"WiderViewBetween", {2, 12}, {0.5f, 0, 0}, {0.5f, 0, 0}},
                      ConstrainCase{"WiderViewRight", {2, 12}, {3, 0, 0}, {1.25f, 0, 0}},
                      ConstrainCase{"WiderViewLeft", {2, 12}, {-3, 0, 0}, {-1.25f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OxPanZoomTest, WithoutAnActiveAreaTheCameraMovesFreely) {
    Start();
    panZoom->FlyTo({9, 5, -10}, false, 0, 0);
    ExpectNear(CameraAt(), {9, 5, -10});
    MakeArea({20, 12});
    panZoom->EnableMoveArea = false;
    panZoom->FlyTo({-9, -5, -10}, false, 0, 0);
    ExpectNear(CameraAt(), {-9, -5, -10});
    panZoom->EnableMoveArea = true;
    // One pixel is a step of just 0.015, but the whole position passes through the clamp, so the
    // camera comes back from (-9, -5) to the nearest allowed point and its z goes to 0.
    Pan({1, 0});
    ExpectNear(CameraAt(), {-7.75f, -2, 0});
}

// The scale of the pan-zoom's own transform divides the area: half the width is 10 / 2 = 5, less
// 2.25 for half the view gives 2.75. Its position of 100 must not shift that limit.
TEST_F(OxPanZoomTest, TheAreaIsReadInThePanZoomFrameWithoutItsPosition) {
    panZoom->transform()->SetPosition({100, 0, 0});
    panZoom->transform()->SetLocalScale({2, 2, 1});
    panZoom->SetAutoFixZoomMax(false);
    MakeArea({20, 12});
    Start();
    panZoom->FlyTo({9, 0, 0}, false, 0, 0);
    ExpectNear(CameraAt(), {5 - 2.25f, 0, 0});
}

TEST_F(OxPanZoomTest, SubCamerasTakeTheSizeAndTheCorrectedPositionOfAPinchStep) {
    MakeArea({20, 12});  // zoom max 6
    Start();
    panZoom->FlyTo({7.75f, 0, 0}, false, 0, 0);
    // The size changes before the position is clamped. At 4.5 half the view is 2.53 wide, so the
    // camera must come back from 7.75 to about 7.47. A sub-camera placed before this correction
    // would stay out of line with the main one.
    Pinch(300, {250});  // size 4.5: the view widens past the area's edge
    const float halfWidth = 1080.0f / 1920 * 4.5f;
    EXPECT_FLOAT_EQ(sub->orthographicSize(), 4.5f);
    ExpectNear(CameraAt(), {10 - halfWidth, 0, 0});
    ExpectNear(sub->transform()->position(), {10 - halfWidth, 0, 0});
}

// ---- code-driven moves ----

TEST_F(OxPanZoomTest, FlyToWithinTheOffsetStaysPut) {
    Start();
    // From z -10 a distance measured in three dimensions would be over 10, and the offset of 1
    // could not hold the camera.
    camera->transform()->SetPosition({0, 0, 0});
    panZoom->FlyTo({0.5f, 0, 0}, false, 0, 1);
    ExpectNear(CameraAt(), {0, 0, 0});
    panZoom->FlyTo({0.5f, 0, 0}, false, 0, 0);
    ExpectNear(CameraAt(), {0.5f, 0, 0});
    // From 0.5 to 3 is a distance of 2.5, which is more than the offset of 1, so this call moves
    // all the way to the target.
    panZoom->FlyTo({3, 0, 0}, false, 0, 1);
    ExpectNear(CameraAt(), {3, 0, 0});
}

TEST_F(OxPanZoomTest, ASmoothFlyTweensInsideTheAreaAndReturnsAtOnce) {
    panZoom->SetAutoFixZoomMax(false);
    MakeArea({20, 12});
    Start();
    panZoom->FlyTo({9, 1, 0}, true, 0.5f, 0);
    // The call starts the tween and returns; the camera has not moved yet and still has its old z.
    ExpectNear(CameraAt(), {0, 0, -10});
    Frames(10);
    const Vector3 midway = CameraAt();
    EXPECT_GT(midway.x, 0);
    EXPECT_LT(midway.x, 7.75f);
    // The z is not eased from -10: it is already on the area's plane while x is still on its way.
    EXPECT_EQ(midway.z, 0);
    ExpectNear(sub->transform()->position(), midway);
    Frames(30);
    ExpectNear(CameraAt(), {7.75f, 1, 0});
    ExpectNear(sub->transform()->position(), {7.75f, 1, 0});
}

TEST_F(OxPanZoomTest, ZoomSmoothIsLinearFromItsStartIgnoringLimitsAndLock) {
    Start();
    panZoom->IsLockZoom = true;
    int done = 0;
    panZoom->ZoomSmooth(2, 6, 1.0f, [&] { ++done; });  // past the maximum of 4
    // Size 4 is the middle of 2 to 6, so these frames stand for about half of the one-second
    // tween. The tolerance of 0.1 allows for 0.025 seconds either way. The callback must wait for
    // the end.
    Frames(31);
    EXPECT_NEAR(panZoom->Zoom(), 4, 0.1f);
    EXPECT_EQ(done, 0);
    Frames(40);
    EXPECT_FLOAT_EQ(panZoom->Zoom(), 6);
    EXPECT_FLOAT_EQ(sub->orthographicSize(), 6);
    EXPECT_FLOAT_EQ(panZoom->panSmooth(), 0.015f * 6 / 4);
    EXPECT_EQ(done, 1);
}

// ---- what cannot be measured ----

int PanZoomLines(host::CaptureLogSink& sink) {
    int n = 0;
    // Searching backwards from position 0 can match at the start of the text alone, so messages
    // that merely mention the name later are not counted.
    for (const auto& t : sink.Texts())
        if (t.rfind("OxPanZoom:", 0) == 0) ++n;
    return n;
}

// With a height of 0, width / height has no finite value. The camera's position must stay finite,
// and the second pan shows that the message is not repeated. When the resolution returns, the
// clamp works again without a new start.
TEST_F(OxPanZoomTest, AScreenWithoutSizeLeavesTheCameraWithOneLogLine) {
    host::Screen::SetResolution(1080, 0);  // minimised
    MakeArea({20, 12});
    Start();
    EXPECT_FLOAT_EQ(panZoom->ZoomMax(), 4);  // the fit is skipped
    Pan({100, 0});
    Pan({100, 0});
    const Vector3 p = CameraAt();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(PanZoomLines(log.sink()), 1);

    host::Screen::SetResolution(1080, 1920);
    panZoom->FlyTo({9, 5, -10}, false, 0, 0);
    ExpectNear(CameraAt(), {7.75f, 2, 0});
}

TEST_F(OxPanZoomTest, ACameraStartedAtSizeZeroKeepsItsPanSpeedWithOneLogLine) {
    camera->SetOrthographicSize(0);
    Start();
    // The first pinch makes 0 + 0.5 = 0.5, which is raised to the minimum of 2; the second makes
    // 2.5. The pan smoothing cannot be scaled by a ratio to a starting size of 0, so it keeps its
    // 0.015.
    Pinch(300, {250});
    Pinch(300, {250});
    EXPECT_FLOAT_EQ(panZoom->Zoom(), 2.5f);  // clamped up to the minimum, then one step out
    EXPECT_FLOAT_EQ(panZoom->panSmooth(), 0.015f);
    EXPECT_EQ(PanZoomLines(log.sink()), 1);
    Pan({100, 0});
    ExpectNear(CameraAt(), {-1.5f, 0, -10});
}

TEST_F(OxPanZoomTest, ADestroyedPanZoomNoLongerHearsTheHub) {
    Start();
    panZoom->FlyTo({2, 0, -10}, true, 0.5f, 0);
    panZoom->ZoomSmooth(4, 3, 0.5f);
    // Both tweens are still running at this point. The frame that follows lets the destruction
    // take effect before the listeners are counted.
    host::Object::Destroy(panZoom->gameObject());
    Frame();
    EXPECT_EQ(hub->onPan.Count() + hub->onScale.Count(), 0u);
    const Vector3 flown = CameraAt();
    Pan({100, 0});
    Pinch(200, {300});
    Frames(40);  // the fly's tween goes on, without the constraint
    EXPECT_GT(CameraAt().x, flown.x);
    EXPECT_TRUE(drags.empty() && zooms.empty());
}

// Both cameras go before Start, so the start pass has none to take. Gestures, both kinds of fly
// and the zoom tween must then pass without effect, and Zoom reads 0.
TEST_F(OxPanZoomTest, WithoutACameraEverythingIsLeftAlone) {
    host::Object::DestroyImmediate(sub->gameObject());
    host::Object::DestroyImmediate(camera->gameObject());
    MakeArea({20, 12});
    Start();
    Pan({100, 0});
    Pinch(200, {300});
    panZoom->FlyTo({1, 1, 0}, true, 0.2f, 0);
    panZoom->FlyTo({1, 1, 0}, false, 0, 0);
    panZoom->ZoomSmooth(2, 3, 0.2f);
    Frames(20);
    EXPECT_EQ(panZoom->Zoom(), 0);
    EXPECT_TRUE(drags.empty() && zooms.empty());
}

}  // namespace
}  // namespace velmo
