// The hand, the overlay and the skip button on the manual clock (they run on real time, which follows
// the frames).
#include <gtest/gtest.h>

#include <cmath>

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/PointerInput.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "tests/host/ui/UiTest.h"
#include "tests/support/EngineTest.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"

namespace velmo {
namespace {

// Compares axis by axis, so the tolerance bounds each component and not the distance. The tests
// pass 0.01 for a hand at rest and 3 or 4 for a moving one: at 100 units a second a single frame
// of 1/60 s is already 1.7 units.
void ExpectNear(host::Vector3 actual, host::Vector3 expected, float tolerance = 0.5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Wires a TutorialHand by hand, as no prefab fills its fields: its own transform, two circles as
// children and an animator. The hand starts switched off, so a test that finds it on knows that
// ShowTouch or ShowMove did it.
class TutorialWidgetsTest : public host::testing::EngineTest {
protected:
    TutorialWidgetsTest() {
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Tutorial");
        root = canvas->transform();
        host::GameObject* go = host::DefaultControls::CreateUIObject("Hand", root);
        hand = go->AddComponent<TutorialHand>();
        hand->_rTrans = static_cast<host::RectTransform*>(go->transform());
        for (int i = 0; i < 2; ++i) hand->_lstObjCircles.emplace_back(host::GameObject::Create("Circle", go->transform()));
        tap = go->AddComponent<Marker>();
        // Any Behaviour will do as the animator here, because the tests read nothing but its
        // enabled flag: on for a tap, off for a move.
        hand->_animator = tap;
        go->SetActive(false);
    }
    struct Marker : host::Behaviour {};

    // Turns seconds into whole frames at 60 a second. Rounding matters because the products are
    // not exact: 0.28 s is 16.8 frames and runs 17, where a plain cast would run 16.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    host::Vector3 HandAt() const { return hand->transform()->position(); }
    bool HandOn() const { return hand->gameObject()->activeSelf(); }

    host::Transform* root = nullptr;
    TutorialHand* hand = nullptr;
    Marker* tap = nullptr;
};

TEST_F(TutorialWidgetsTest, ATapHandTurnsScalesAndSitsAtItsSpotAfterTheDelay) {
    // The arguments are container, angle, offset, scale and a delay in milliseconds. Place, angle
    // and scale are set within the call, before the delay has passed, so the hand is already in
    // position when it comes on. The angle of -30 reads back as 330.
    hand->ShowTouch(nullptr, -30, {120, -40, 0}, {2, 3}, 300);
    ExpectNear(HandAt(), {120, -40, 0}, 0.01f);  // no container: the delta in world space
    EXPECT_NEAR(hand->transform()->localEulerAngles().z, 330, 0.01f);
    EXPECT_EQ(hand->transform()->localScale(), host::Vector3(2, 3, 0));
    EXPECT_TRUE(tap->enabled());
    for (const auto& circle : hand->_lstObjCircles) EXPECT_TRUE(circle->activeSelf());
    // 15 frames are 0.25 s, short of the 300 ms delay; the 6 after them make 0.35 s, just past it.
    Seconds(0.25);
    EXPECT_FALSE(HandOn());
    Seconds(0.1);
    EXPECT_TRUE(HandOn());

    host::GameObject* button = host::DefaultControls::CreateUIObject("Button", root);
    button->transform()->SetPosition({300, 500, 0});
    // With a container the offset is added to its world position: 300 + 10 and 500 + 20.
    hand->ShowTouch(button->transform(), 0, {10, 20, 0}, {1, 1}, 0);
    ExpectNear(HandAt(), {310, 520, 0}, 0.01f);
}

TEST_F(TutorialWidgetsTest, AMoveHandLoopsFromItsStartUntilHidden) {
    // A loop count of -1 repeats without end, and a delay of 0 switches the hand on within the
    // call.
    hand->ShowMove(nullptr, {0, 0, 0}, {100, 0, 0}, 1.0f, 0, -1, host::Ease::Linear, -45, {1, 1});
    EXPECT_TRUE(HandOn());
    EXPECT_FALSE(tap->enabled());
    for (const auto& circle : hand->_lstObjCircles) EXPECT_FALSE(circle->activeSelf());
    Seconds(0.5);
    ExpectNear(HandAt(), {50, 0, 0}, 3);
    Seconds(1.0);  // the second loop, again from the start
    ExpectNear(HandAt(), {50, 0, 0}, 3);
    // 0.5 + 1 + 10.25 = 11.75 s, three quarters into the twelfth loop, so x is 75. This is the
    // check that tells a restart from a move back and forth: the latter would be on its way back
    // at 25, while at 1.5 s both stand at 50.
    Seconds(10.25);
    ExpectNear(HandAt(), {75, 0, 0}, 3);
    EXPECT_TRUE(hand->MoveTween().IsActive());

    hand->Hide();
    EXPECT_FALSE(HandOn());
    EXPECT_FALSE(hand->MoveTween().IsActive());
    // Read after Hide and compared exactly, so a tween that still ran on the inactive hand would
    // show up.
    const host::Vector3 stopped = HandAt();
    Seconds(0.5);
    EXPECT_EQ(HandAt(), stopped);

    // The same hand is used again after Hide, now with a single loop. Past its end it has to rest
    // on the target, not jump back to the start, and its tween is no longer active.
    hand->ShowMove(nullptr, {0, 200, 0}, {0, 300, 0}, 1.0f, 0, 1, host::Ease::Linear, 0, {1, 1});
    ExpectNear(HandAt(), {0, 200, 0}, 0.01f);
    Seconds(0.5);
    ExpectNear(HandAt(), {0, 250, 0}, 3);
    Seconds(1.0);  // one loop: it ends at its target
    ExpectNear(HandAt(), {0, 300, 0}, 0.01f);
    EXPECT_FALSE(hand->MoveTween().IsActive());
}

TEST_F(TutorialWidgetsTest, AMoveHandMeasuresFromItsContainerAndWaitsItsDelay) {
    host::GameObject* container = host::DefaultControls::CreateUIObject("Item", root);
    container->transform()->SetPosition({200, 100, 0});
    // Both offsets count from the container at (200, 100), so the path runs from (180, 100) to
    // (280, 160). The hand takes its start position at once, although it stays off for the 500 ms.
    hand->ShowMove(container->transform(), {-20, 0, 0}, {80, 60, 0}, 1.5f, 500, -1, host::Ease::Linear, 0, {1, 1});
    ExpectNear(HandAt(), {180, 100, 0}, 0.01f);
    Seconds(0.45);
    EXPECT_FALSE(HandOn());
    Seconds(0.1);
    EXPECT_TRUE(HandOn());
    // 27 + 6 + 96 frames are 2.15 s. Less the 0.5 s delay that is 1.65 s, and less one loop of 1.5
    // s it is 0.15 s, which gives (190, 106).
    Seconds(1.6);  // 1.65 s of moving: a tenth into the second loop
    ExpectNear(HandAt(), {180 + 100 * 0.1f, 100 + 60 * 0.1f, 0}, 4);
}

TEST_F(TutorialWidgetsTest, ATapAfterAMoveLeavesTheMoveRunningAndAHideInTheDelayKeepsTheHandOff) {
    hand->ShowMove(nullptr, {0, 0, 0}, {100, 0, 0}, 1.0f, 0, -1, host::Ease::Linear, 0, {1, 1});
    // ShowTouch does not end a running move. It puts the hand at (500, 500), and the next tween
    // step pulls it back to the old path, near x = 50 after half a second.
    hand->ShowTouch(nullptr, 0, {500, 500, 0}, {1, 1}, 0);
    Seconds(0.5);
    EXPECT_LT(HandAt().x, 100);  // still moving along the old path
    EXPECT_TRUE(hand->MoveTween().IsActive());

    hand->Hide();
    hand->ShowTouch(nullptr, 0, {0, 0, 0}, {1, 1}, 400);
    // Hide also has to drop the pending switch-on. Otherwise the hand would appear 400 ms later,
    // within the half second that follows, over a step that is already gone.
    hand->Hide();  // the step left before the hand came up
    Seconds(0.5);
    EXPECT_FALSE(HandOn());
}

// Puts a button and a full-canvas overlay on one canvas and counts the button's clicks. The count
// shows from outside whether the overlay holds touches back or lets them through.
class TutorialOverlayTest : public host::testing::UiTest {
protected:
    TutorialOverlayTest() {
        host::Canvas* canvas = MakeCanvas("Tutorial");
        button = host::DefaultControls::CreateButton("Game Button", canvas->transform());
        // Tap() presses at (100, 100), so the button has to keep covering that point, or the click
        // counts say nothing about the overlay.
        Place(RT(button), 50, 50, 200, 200);
        button->onClick().Subscribe([this] { ++clicks; });
        image = host::DefaultControls::CreateImage("Overlay", canvas->transform());
        auto* rect = static_cast<host::RectTransform*>(image->transform());
        // Anchors in opposite corners with a size delta of zero stretch the image over the whole
        // canvas.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        image->SetColor({0, 0, 0, 0});
        overlay = image->gameObject()->AddComponent<TutorialOverlay>();
        overlay->_imgOverlay = image;
        overlay->Hide(true);
        Frame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    float Alpha() const { return image->color().a; }
    bool On() const { return overlay->gameObject()->activeSelf(); }
    // Press and release each get a frame of their own, so the input is handled as two events and
    // can make a click.
    void Tap() {
        host::PointerInput::Instance().Press(0, {100, 100});
        Frame();
        host::PointerInput::Instance().Release(0, {100, 100});
        Frame();
    }

    host::Button* button = nullptr;
    host::Image* image = nullptr;
    TutorialOverlay* overlay = nullptr;
    int clicks = 0;
};

TEST_F(TutorialOverlayTest, AnInstantShowIsBlackAtItsOpacityAndBlocksTouches) {
    EXPECT_FALSE(On());
    // The arguments are opacity, delay in seconds, whether the overlay catches touches, and
    // whether it appears at once. No frame runs before the checks, so an instant show is complete
    // when the call returns.
    overlay->Show(168 / 255.0f, 0, true, true);
    EXPECT_TRUE(On());
    EXPECT_EQ(image->color(), host::Color(0, 0, 0, 168 / 255.0f));
    EXPECT_TRUE(image->raycastTarget());
    Tap();
    EXPECT_EQ(clicks, 0);
}

TEST_F(TutorialOverlayTest, AFadeWaitsItsDelayThenTakesHalfASecondAndLetsTouchesThroughWithoutRaycast) {
    overlay->Show(0.6f, 0.3f, false, false);
    EXPECT_TRUE(On());
    // The overlay is on but still clear after 17 frames (0.283 s). After 32 it is 0.233 s into the
    // fade, and after 50 (0.833 s) it is past the end at 0.3 + 0.5 s. The bounds in the middle are
    // wide, so they do not fix the easing.
    Seconds(0.28);
    EXPECT_EQ(Alpha(), 0);
    Seconds(0.25);
    EXPECT_GT(Alpha(), 0.1f);
    EXPECT_LT(Alpha(), 0.6f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0.6f);
    EXPECT_FALSE(image->raycastTarget());
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialOverlayTest, ASlowHideStaysOnUntilItsFadeEndsAndAnInstantOneStopsARunningFade) {
    overlay->Show(0.5f, 0, true, true);
    // A slow hide must leave the object on while it fades, since switching it off stops the fade.
    // It goes off at the end: still on after 24 frames, off after 33 (0.55 s).
    overlay->Hide(false);
    Seconds(0.4);
    EXPECT_TRUE(On());
    EXPECT_GT(Alpha(), 0);
    Seconds(0.15);
    EXPECT_FALSE(On());
    EXPECT_EQ(Alpha(), 0);

    overlay->Show(0.8f, 0, true, false);
    Seconds(0.2);
    // An instant hide in the middle of a fade-in ends the tween too. What alpha is left is not
    // fixed here, only that it no longer changes.
    overlay->Hide(true);
    EXPECT_FALSE(On());
    EXPECT_FALSE(overlay->FadeTween().IsActive());
    const float left = Alpha();
    Seconds(0.5);
    EXPECT_EQ(Alpha(), left);
}

TEST_F(TutorialOverlayTest, SwitchingTheOverlayOffStopsItsFade) {
    overlay->Show(0.8f, 0, true, false);
    Seconds(0.1);
    // Goes around Hide on purpose: the fade must end with the object even when other code switches
    // it off.
    overlay->gameObject()->SetActive(false);
    EXPECT_FALSE(overlay->FadeTween().IsActive());
    const float left = Alpha();
    Seconds(0.5);
    EXPECT_EQ(Alpha(), left);
}

// The button is given nothing but its transform, not the manager, so OnButtonClick has to find the
// current step on its own. OnSkip of step A is counted to see each skip arrive.
class TutorialSkipTest : public host::testing::EngineTest {
protected:
    TutorialSkipTest() {
        manager = host::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Tutorial Canvas");
        host::GameObject* go = host::DefaultControls::CreateUIObject("Skip", canvas->transform());
        skip = go->AddComponent<TutorialSkip>();
        skip->_rTrans = static_cast<host::RectTransform*>(go->transform());
        skip->Hide();
        step = manager->AddStep("A", "FirstRoom", "None");
        step->OnSkip.Subscribe([this] { ++skips; });
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    bool On() const { return skip->gameObject()->activeSelf(); }
    host::RectTransform* Rect() const { return skip->_rTrans.Get(); }

    TutorialManager* manager = nullptr;
    TutorialSkip* skip = nullptr;
    TutorialStep* step = nullptr;
    int skips = 0;
};

TEST_F(TutorialSkipTest, ShowPinsTheButtonToOneOfNinePointsAndSwitchesItOnAfterTheDelay) {
    struct Case {
        host::TextAnchor alignment;
        host::Vector2 point;
    };
    // Left, centre and right give x = 0, 0.5 and 1, and lower, middle and upper give y = 0, 0.5
    // and 1. Setting both anchors to the same point pins the button there, with the position as an
    // offset from it.
    const Case cases[] = {{host::TextAnchor::UpperLeft, {0, 1}}, {host::TextAnchor::MiddleRight, {1, 0.5f}},
                          {host::TextAnchor::LowerCenter, {0.5f, 0}}, {host::TextAnchor::LowerRight, {1, 0}}};
    for (const Case& c : cases) {
        skip->Show(c.alignment, {12, 34}, 0, true);
        EXPECT_EQ(Rect()->anchorMin(), c.point);
        EXPECT_EQ(Rect()->anchorMax(), c.point);
        EXPECT_EQ(Rect()->anchoredPosition(), host::Vector2(12, 34));
        EXPECT_TRUE(On());
        skip->Hide();
    }
    skip->Show(host::TextAnchor::LowerCenter, {0, 0}, 500, true);
    Seconds(0.45);
    EXPECT_FALSE(On());
    Seconds(0.1);
    EXPECT_TRUE(On());
    skip->Hide();
    // A Hide within the 500 ms cancels the pending switch-on, so 0.6 s later the button is still
    // off.
    skip->Show(host::TextAnchor::LowerCenter, {0, 0}, 500, true);
    skip->Hide();
    Seconds(0.6);
    EXPECT_FALSE(On());
}

TEST_F(TutorialSkipTest, AClickSkipsTheCurrentStepAndHidesTheButtonOnlyWhenAskedTo) {
    skip->Show(host::TextAnchor::LowerCenter, {0, 0}, 0, true);
    // The button stays on although it was asked to hide after a click: without a current step a
    // click does nothing at all.
    skip->OnButtonClick();  // no step on screen
    EXPECT_TRUE(On());
    EXPECT_EQ(skips, 0);

    manager->ShowStep("A");
    skip->OnButtonClick();
    EXPECT_FALSE(On());
    EXPECT_EQ(skips, 1);

    // With the last argument false the button stays. Each further click skips again, as skipping
    // leaves step A the current one, so the count goes from 1 to 3.
    skip->Show(host::TextAnchor::LowerCenter, {0, 0}, 0, false);
    skip->OnButtonClick();
    skip->OnButtonClick();
    EXPECT_TRUE(On());
    EXPECT_EQ(skips, 3);
}

}  // namespace
}  // namespace velmo
