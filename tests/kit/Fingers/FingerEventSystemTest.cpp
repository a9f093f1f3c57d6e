/*
 * Checks the touch hub: which recognisers it makes from its flags, how it passes their updates on,
 * and its static helpers for world positions and UI hits. A test makes a hub, sets flags and
 * subscribes, then runs a frame, which starts the hub and puts its recognisers into the shared
 * GestureSet. Scripted touches then run through that set and come out at the hub's events.
 */
#include "kit/Fingers/FingerEventSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include "host/core/Object.h"
#include "host/input/GestureSet.h"
#include "host/input/Input.h"
#include "host/math/Quaternion.h"
#include "tests/kit/Fingers/FingersFixture.h"

namespace velmo {
namespace {

using host::GestureRecognizer;
using host::GestureSet;
using host::Vector2;
using host::Vector3;
using S = host::GestureRecognizerState;

class FingerEventSystemTest : public testing::FingersTest {
public:
    // Reads the shared set on each call, so the answer follows hubs being started and destroyed.
    const std::vector<std::shared_ptr<GestureRecognizer>>& Gestures() const {
        return GestureSet::Instance().gestures();
    }
};

TEST_F(FingerEventSystemTest, DefaultFlagsMakeTapPanAndScale) {
    FingerEventSystem* hub = MakeHub();
    Frame();
    // An assertion that stops the test, since the lines below index the list.
    ASSERT_EQ(Gestures().size(), 3u);
    EXPECT_EQ(Gestures()[0], hub->tapGesture());
    EXPECT_EQ(Gestures()[1], hub->panGesture());
    EXPECT_EQ(Gestures()[2], hub->scaleGesture());
    EXPECT_FALSE(hub->doubleTapGesture() || hub->longPressGesture() || hub->swipeGesture() ||
                 hub->rotateGesture());
    EXPECT_FALSE(GestureSet::Instance().showTouches());
}

// The flags must be set before Frame(). The optional recognisers are not simply added at the end:
// the double tap comes second, between tap and pan. The pan gets a threshold of 0.05, while the
// scale keeps that of a freshly made recogniser.
TEST_F(FingerEventSystemTest, EveryFlagMakesItsRecogniserInOrderWithItsSettings) {
    FingerEventSystem* hub = MakeHub();
    hub->doubleTap = hub->longPress = hub->swipe = hub->rotate = true;
    hub->showTouch = true;
    Frame();
    const std::vector<std::shared_ptr<GestureRecognizer>> expected = {
        hub->tapGesture(),       hub->doubleTapGesture(), hub->panGesture(),   hub->scaleGesture(),
        hub->longPressGesture(), hub->swipeGesture(),     hub->rotateGesture()};
    EXPECT_EQ(Gestures(), expected);
    EXPECT_EQ(hub->tapGesture()->numberOfTapsRequired, 1);
    EXPECT_EQ(hub->doubleTapGesture()->numberOfTapsRequired, 2);
    EXPECT_FLOAT_EQ(hub->panGesture()->thresholdUnits, 0.05f);
    EXPECT_FLOAT_EQ(hub->scaleGesture()->thresholdUnits, host::ScaleGestureRecognizer().thresholdUnits);
    EXPECT_TRUE(GestureSet::Instance().showTouches());
}

// Changes after the first frame neither add nor remove a recogniser: the tap stays and no rotation
// appears.
TEST_F(FingerEventSystemTest, FlagsAreReadOnceAtStart) {
    FingerEventSystem* hub = MakeHub();
    Frame();
    hub->rotate = true;
    hub->tap = false;
    Frames(2);
    EXPECT_EQ(Gestures().size(), 3u);
    EXPECT_TRUE(hub->tapGesture());
    EXPECT_FALSE(hub->rotateGesture());
}

// Each of the four steps is 50 pixels, about 0.19 inch, so the first begins the pan and the other
// three are Executing. The tap's Failed is forwarded too, so subscribers must check the state
// themselves. It is still in the list when the later tap adds Ended.
TEST_F(FingerEventSystemTest, ForwardsEveryStateUpdateWhateverTheState) {
    FingerEventSystem* hub = MakeHub();
    std::vector<S> taps, pans;
    hub->onTap.Subscribe([&](GestureRecognizer& g) { taps.push_back(g.State()); });
    hub->onPan.Subscribe([&](GestureRecognizer& g) { pans.push_back(g.State()); });
    Frame();

    script.PanFromTo({100, 100}, {300, 100}, 4);  // too far for a tap
    EXPECT_EQ(taps, std::vector<S>{S::Failed});
    EXPECT_EQ(pans, (std::vector<S>{S::Began, S::Executing, S::Executing, S::Executing, S::Ended}));
    script.TapAt({100, 100});
    EXPECT_EQ(taps, (std::vector<S>{S::Failed, S::Ended}));
}

// The threshold of 0.05 inch is 12.9 pixels at 258 dpi, so 12 is too short and 13 is enough. The
// second move adds a single pixel, which shows that distance is counted from where the finger went
// down, not from move to move.
TEST_F(FingerEventSystemTest, PanBeginsAfterAFiftiethOfAnInch) {
    FingerEventSystem* hub = MakeHub();
    int pans = 0;
    hub->onPan.Subscribe([&](GestureRecognizer&) { ++pans; });
    Frame();
    script.Down(0, {100, 100});
    script.Frames(1);
    script.Move(0, {112, 100});  // 0.047 inch at 258 dpi
    script.Frames(1);
    EXPECT_EQ(pans, 0);
    script.Move(0, {113, 100});  // 0.05 inch
    script.Frames(1);
    EXPECT_EQ(pans, 1);
}

// One of the two always ends as Failed here, and that update is forwarded as well: a lone tap
// gives taps Ended and doubles Failed, a double tap the reverse. The 30 frames let the wait for a
// second tap run out.
TEST_F(FingerEventSystemTest, WithBothTapsTheSingleTapWaitsForTheDoubleTapToFail) {
    FingerEventSystem* hub = MakeHub();
    hub->doubleTap = true;
    std::vector<S> taps, doubles;
    hub->onTap.Subscribe([&](GestureRecognizer& g) { taps.push_back(g.State()); });
    hub->onDoubleTap.Subscribe([&](GestureRecognizer& g) { doubles.push_back(g.State()); });
    Frame();

    script.TapAt({200, 200});
    EXPECT_TRUE(taps.empty());
    script.Frames(30);
    EXPECT_EQ(taps, std::vector<S>{S::Ended});
    EXPECT_EQ(doubles, std::vector<S>{S::Failed});

    taps.clear();
    doubles.clear();
    script.DoubleTapAt({200, 200});
    script.Frames(30);
    EXPECT_EQ(doubles, std::vector<S>{S::Ended});
    EXPECT_EQ(taps, std::vector<S>{S::Failed});

    // Room play lets the tap through without the wait.
    taps.clear();
    // With the requirement gone, the tap is reported within TapAt itself, with no extra frames.
    hub->tapGesture()->ClearRequiredGestureRecognizersToFail();
    script.TapAt({200, 200});
    EXPECT_EQ(taps, std::vector<S>{S::Ended});
}

TEST_F(FingerEventSystemTest, ADestroyedHubLeavesTheGestureSet) {
    FingerEventSystem* hub = MakeHub();
    int taps = 0;
    hub->onTap.Subscribe([&](GestureRecognizer&) { ++taps; });
    Frame();
    ASSERT_EQ(Gestures().size(), 3u);
    // A weak pointer, because a shared one would keep the recogniser alive and hide whether the
    // hub and the set had let it go.
    const std::weak_ptr<GestureRecognizer> tap = hub->tapGesture();

    host::Object::Destroy(hub->gameObject());
    // The hub leaves the set in this frame, so the checks have to come after it.
    Frame();
    EXPECT_TRUE(Gestures().empty());
    script.TapAt({10, 10});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(tap.expired());

    // A hub per scene does not pile recognisers up.
    MakeHub();
    Frame();
    EXPECT_EQ(Gestures().size(), 3u);
}

// The ray through the screen's centre meets the plane z = 0 at the camera's own x and y. For the
// corner, the half height is 4 and the half width 4 x 1080 / 1920 = 2.25, which gives (5.25, 2,
// 0).
TEST_F(FingerEventSystemTest, GetWorldPosMeetsThePlaneUnderTheScreenPoint) {
    camera->transform()->SetPosition({3, -2, -10});
    const Vector3 centre = FingerEventSystem::GetWorldPos({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_FLOAT_EQ(centre.x, 3);
    EXPECT_FLOAT_EQ(centre.y, -2);
    EXPECT_FLOAT_EQ(centre.z, 0);

    // The top right corner: half the view's height (the size) up, and the aspect of it to the right.
    const Vector3 corner = FingerEventSystem::GetWorldPos({kWidth, kHeight});
    EXPECT_FLOAT_EQ(corner.x, 3 + 4.0f * kWidth / kHeight);
    EXPECT_FLOAT_EQ(corner.y, 2);
    EXPECT_FLOAT_EQ(corner.z, 0);
}

// Such a ray has no z direction and never meets the plane, so dividing by that direction would
// give an infinite or undefined result. The answer must be finite, with the camera's y and z set
// to 0.
TEST_F(FingerEventSystemTest, GetWorldPosOfARayAlongThePlaneIsItsOriginOnThePlane) {
    camera->transform()->SetPosition({1, 1, -10});
    camera->transform()->SetRotation(host::Quaternion::Euler(0, 90, 0));  // looks along +x
    const Vector3 p = FingerEventSystem::GetWorldPos({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_FLOAT_EQ(p.z, 0);
    EXPECT_FLOAT_EQ(p.y, 1);
}

// DestroyImmediate removes the camera without a frame in between, so the next call already has to
// do without one.
TEST_F(FingerEventSystemTest, GetWorldPosWithoutACameraIsTheOrigin) {
    host::Object::DestroyImmediate(camera->gameObject());
    EXPECT_EQ(FingerEventSystem::GetWorldPos({10, 10}), Vector3::zero());
}

// The panel covers pixels 0 to 200 both ways, so (100, 100) is inside and (500, 500) outside.
// While the finger is down the mouse still rests at (500, 500), so a true answer can come only
// from the touch.
TEST_F(FingerEventSystemTest, PointerIsOverUiOnlyAboveAnElementOfTheUiLayer) {
    host::Image* panel = MakeUiPanel(0, 0, 200, 200);
    Frame();

    host::Input::InjectMousePosition({100, 100});
    Frame();
    EXPECT_TRUE(FingerEventSystem::IsPointerOverUIObject());
    host::Input::InjectMousePosition({500, 500});
    Frame();
    EXPECT_FALSE(FingerEventSystem::IsPointerOverUIObject());

    // The first touch counts before the mouse.
    script.Down(0, {100, 100});
    script.Frames(1);
    EXPECT_TRUE(FingerEventSystem::IsPointerOverUIObject());
    script.Up(0, {100, 100});
    // The touch must be over before the mouse position is judged again.
    script.Frames(2);

    // The mouse goes back over the panel, so the layer alone turns the answer to false.
    panel->gameObject()->SetLayer(0);
    host::Input::InjectMousePosition({100, 100});
    Frame();
    EXPECT_FALSE(FingerEventSystem::IsPointerOverUIObject());
}

}  // namespace
}  // namespace velmo
