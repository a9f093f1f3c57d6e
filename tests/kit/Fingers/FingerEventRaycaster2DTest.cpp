/*
 * Drives scripted fingers over two separate triggers and checks which one the raycaster passes
 * each gesture to. A touch goes from the script through the hub's recognisers to the raycaster,
 * which picks a trigger under the screen point; Listen then records what that trigger raises in
 * `heard`. The later BaseRaycast tests call Raycast directly, without a hub, to settle which of
 * two overlapping triggers is picked.
 */
#include "kit/Fingers/FingerEventRaycaster2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Object.h"
#include "tests/kit/Fingers/FingersFixture.h"

namespace velmo {
namespace {

using host::Vector2;
using Strings = std::vector<std::string>;

// A hub with every gesture the raycaster routes, a raycaster, and two triggers side by side.
class FingerEventRaycaster2DTest : public testing::FingersTest {
public:
    // The order counts. The hub's flags and the raycaster's hub must be set before Frame() starts
    // both, and the tap recogniser can be changed only after that frame has made it.
    FingerEventRaycaster2DTest() {
        hub = MakeHub();
        hub->doubleTap = true;
        hub->longPress = true;
        raycaster = host::GameObject::Create("Raycaster")->AddComponent<FingerEventRaycaster2D>();
        raycaster->SetFingerSystem(hub);
        a = MakeTrigger("A", {-2, 0}, 8);
        b = MakeTrigger("B", {2, 0}, 8);
        Listen(a, "A");
        Listen(b, "B");
        Frame();
        // Single taps are heard here without waiting for the double tap, unless a test restores it.
        hub->tapGesture()->ClearRequiredGestureRecognizersToFail();
    }
    // These work from fixed world points, so they stay usable after a trigger is destroyed. With
    // 240 pixels to a world unit, A's centre is at (60, 960) and B's at (1020, 960).
    Vector2 OverA() const { return ScreenOf({-2, 0}); }
    Vector2 OverB() const { return ScreenOf({2, 0}); }
    Vector2 OverNothing() const { return ScreenOf({0, 3}); }

    FingerEventSystem* hub;
    FingerEventRaycaster2D* raycaster;
    FingerEventObjectTrigger* a;
    FingerEventObjectTrigger* b;
};

// Even with sendBeginState on, the trigger must hear Ended alone. `heard` is not cleared before
// the second tap, so an unchanged list shows that a tap on nothing adds no entry.
TEST_F(FingerEventRaycaster2DTest, ATapIsRoutedOnceAtItsEnd) {
    hub->tapGesture()->sendBeginState = true;
    script.TapAt(OverA());
    EXPECT_EQ(heard, Strings{"A.tap:Ended"});
    script.TapAt(OverNothing());
    EXPECT_EQ(heard, Strings{"A.tap:Ended"});
}

TEST_F(FingerEventRaycaster2DTest, ADoubleTapRaisesOnlyTheDoubleTapRoute) {
    // Puts back the wait that the constructor cleared; without it the single tap would not be held
    // back for the double tap.
    hub->tapGesture()->RequireGestureRecognizerToFail(hub->doubleTapGesture());
    script.DoubleTapAt(OverB());
    script.Frames(30);
    EXPECT_EQ(heard, Strings{"B.doubleTap:Ended"});

    heard.clear();
    script.TapAt(OverB());
    EXPECT_TRUE(heard.empty());
    script.Frames(30);  // the double tap fails, the single one goes through
    EXPECT_EQ(heard, Strings{"B.tap:Ended"});
}

// The finger lifts over B, yet A gets the Ended: the receiver is chosen when the pan begins and
// let go when it ends. Course() folds the repeated Executing entries into one.
TEST_F(FingerEventRaycaster2DTest, APanKeepsSendingToTheTriggerItBeganOn) {
    script.PanFromTo(OverA(), OverB(), 20);
    EXPECT_EQ(Course(), (Strings{"A.pan:Began", "A.pan:Executing", "A.pan:Ended"}));
    EXPECT_EQ(raycaster->dragSelection(), nullptr);
}

TEST_F(FingerEventRaycaster2DTest, APanBegunOnNothingHasNoReceiverUnlessOneIsHandedIt) {
    script.PanFromTo(OverNothing(), OverB(), 6);
    EXPECT_TRUE(heard.empty());

    script.Down(0, OverNothing());
    script.Frames(1);
    // 40 pixels is past the pan threshold of 0.05 inch, 12.9 pixels at 258 dpi, so the pan has
    // begun with no receiver before B is handed in. B therefore hears no Began.
    script.Move(0, OverNothing() + Vector2(40, 0));
    script.Frames(1);
    raycaster->SetDragSelection(b);  // the home editor hands the drag to a new object
    script.Move(0, OverNothing() + Vector2(80, 0));
    script.Frames(1);
    script.Up(0, OverNothing() + Vector2(80, 0));
    script.Frames(1);
    EXPECT_EQ(heard, (Strings{"B.pan:Executing", "B.pan:Ended"}));
}

TEST_F(FingerEventRaycaster2DTest, ADragSelectionDestroyedMidPanReceivesNothing) {
    script.Down(0, OverA());
    script.Frames(1);
    script.Move(0, OverA() + Vector2(40, 0));
    script.Frames(1);
    ASSERT_EQ(raycaster->dragSelection(), a);
    // The object still receives during the next frame: the move to 80 pixels gives the one
    // Executing in the expected list. The move to 120 and the lift must add nothing.
    host::Object::Destroy(a->gameObject());
    script.Move(0, OverA() + Vector2(80, 0));
    script.Frames(1);
    script.Move(0, OverA() + Vector2(120, 0));
    script.Frames(1);
    script.Up(0, OverA() + Vector2(120, 0));
    script.Frames(1);
    EXPECT_EQ(Course(), (Strings{"A.pan:Began", "A.pan:Executing"}));
    EXPECT_EQ(raycaster->dragSelection(), nullptr);
}

// The selection outlives the press: it is still A after Ended, and a later press on nothing does
// not clear it. Lifting over B raises Ended on neither trigger.
TEST_F(FingerEventRaycaster2DTest, ALongPressIsRaisedAtItsBeginningAndAgainOnlyWhenItEndsThere) {
    script.LongPressAt(OverA(), 1.0);
    EXPECT_EQ(heard, (Strings{"A.longPress:Began", "A.longPress:Ended"}));
    EXPECT_EQ(raycaster->longPressSelection(), a);

    heard.clear();
    script.Down(0, OverA());
    script.Frames(45);  // begins on A
    script.Move(0, OverB());
    script.Frames(1);
    script.Up(0, OverB());
    script.Frames(1);
    // The slide from A to B is long enough to be a pan as well, so other entries are dropped
    // before comparing.
    std::erase_if(heard, [](const std::string& h) { return h.find(".longPress:") == std::string::npos; });
    EXPECT_EQ(heard, Strings{"A.longPress:Began"});

    // A press on nothing keeps the selection.
    heard.clear();
    script.LongPressAt(OverNothing(), 1.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(raycaster->longPressSelection(), a);
}

TEST_F(FingerEventRaycaster2DTest, SubscribesOnlyTheGesturesFlaggedWhenItStarts) {
    // The hub keeps its long press recogniser, so silence here shows that the new raycaster went
    // by the flag when it started. The fixture's raycaster has to go, or it would still route the
    // press.
    hub->longPress = false;  // after the hub made its recogniser
    auto* late = host::GameObject::Create("Late")->AddComponent<FingerEventRaycaster2D>();
    late->SetFingerSystem(hub);
    host::Object::Destroy(raycaster->gameObject());
    Frame();

    script.LongPressAt(OverA(), 1.0);
    EXPECT_TRUE(heard.empty());
    script.TapAt(OverA());
    EXPECT_EQ(heard, Strings{"A.tap:Ended"});
}

// The fixture's hub is still running; the new raycaster is just never given it.
TEST_F(FingerEventRaycaster2DTest, WithoutAHubNothingIsRouted) {
    host::Object::Destroy(raycaster->gameObject());
    auto* lone = host::GameObject::Create("Lone")->AddComponent<FingerEventRaycaster2D>();
    Frame();
    script.TapAt(OverA());
    script.PanFromTo(OverA(), OverB(), 4);
    script.LongPressAt(OverA(), 1.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(lone->dragSelection(), nullptr);
}

// The base ray cast over two overlapping triggers, whatever order the physics returns them in.
class BaseRaycast : public testing::FingersTest, public ::testing::WithParamInterface<bool> {
public:
    BaseRaycast() {
        raycaster = host::GameObject::Create("Raycaster")->AddComponent<FingerEventRaycaster2D>();
        Frame();
    }
    // Raycast takes screen pixels, so the world point is converted through the main camera first.
    FingerEventObjectTrigger* At(Vector2 world) {
        const Vector2 s = ScreenOf(world);
        return raycaster->Raycast(s.x, s.y);
    }
    FingerEventRaycaster2D* raycaster;
};

// Low spans x from -0.5 to 0.5 and High from -0.2 to 0.8, so 0.1 lies in both and -0.4 in Low
// alone. A bit set in IgnoreLayerMask leaves that layer out, which uncovers Low at 0.1.
TEST_P(BaseRaycast, TheHigherLayerWinsWhateverTheHitOrder) {
    const bool lowFirst = GetParam();
    FingerEventObjectTrigger* low = nullptr;
    FingerEventObjectTrigger* high = nullptr;
    if (lowFirst) {
        low = MakeTrigger("Low", {0, 0}, 8);
        high = MakeTrigger("High", {0.3f, 0}, 9);
    } else {
        high = MakeTrigger("High", {0.3f, 0}, 9);
        low = MakeTrigger("Low", {0, 0}, 8);
    }
    EXPECT_EQ(At({0.1f, 0}), high);
    EXPECT_EQ(At({-0.4f, 0}), low);
    raycaster->IgnoreLayerMask = 1u << 9;
    EXPECT_EQ(At({0.1f, 0}), low);
}

TEST_P(BaseRaycast, OnOneLayerTheFirstHitWins) {
    host::GameObject* plain = host::GameObject::Create("NoTrigger");
    // Above the triggers' layer 8, so this collider would win if colliders without a trigger were
    // counted.
    plain->SetLayer(12);
    plain->AddComponent<host::BoxCollider2D>();  // a collider without a trigger never counts
    // The physics answers in hierarchy order: the one made first comes first.
    FingerEventObjectTrigger* first = MakeTrigger("First", {GetParam() ? 0.0f : 0.3f, 0}, 8);
    MakeTrigger("Second", {GetParam() ? 0.3f : 0.0f, 0}, 8);
    EXPECT_EQ(At({0.1f, 0}), first);
    EXPECT_EQ(At({5, 5}), nullptr);
}

TEST_P(BaseRaycast, WithoutACameraNothingIsHit) {
    MakeTrigger("T", {0, 0}, 8);
    host::Object::DestroyImmediate(camera->gameObject());
    // Pixels are given directly because At() would go through the destroyed camera. T lies under
    // the screen's centre, so only the lack of a camera explains the null.
    EXPECT_EQ(raycaster->Raycast(kWidth / 2.0f, kHeight / 2.0f), nullptr);
}

// Runs each BaseRaycast test with false and true, which swaps the creation order or the positions
// of the overlapping pair.
INSTANTIATE_TEST_SUITE_P(HierarchyOrder, BaseRaycast, ::testing::Bool());

}  // namespace
}  // namespace velmo
