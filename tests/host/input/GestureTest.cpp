/*
 * Plays scripted touches to the gesture recognisers and compares the states they report.
 * Gestures::Add links a recogniser to a Recording and registers it with GestureSet; the
 * GestureScript then supplies touches and frames, and the test reads the Recording afterwards.
 * Settings and links between recognisers have to be in place before the touches they should
 * affect. Pixel distances rest on the 100 dpi set by the fixture, and durations given in frames on
 * 60 frames a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/core/GameObject.h"
#include "host/input/GestureScript.h"
#include "host/input/GestureSet.h"
#include "host/input/LongPressGestureRecognizer.h"
#include "host/input/PanGestureRecognizer.h"
#include "host/input/RotateGestureRecognizer.h"
#include "host/input/ScaleGestureRecognizer.h"
#include "host/input/SwipeGestureRecognizer.h"
#include "host/input/TapGestureRecognizer.h"
#include "host/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using S = GestureRecognizerState;
using States = std::vector<S>;

// Every state update of one recogniser, with the values listeners read.
struct Recording {
    // One entry is added to states and one to focus per update, so the same index in both belongs
    // to the same update.
    States states;
    std::vector<Vector2> focus;
    Vector2 deltaSum;
    // Scale steps are ratios and multiply up from 1; rotation steps are angles and add up from 0.
    float scaleProduct = 1.0f;
    float rotationSum = 0.0f;
};

class Gestures : public testing::EngineTest {
public:
    // The script takes the engine by reference during construction, so EngineTest must have
    // created it by then; SetUp would run too late.
    Gestures() : script(*engine) { Screen::SetDpi(100); }  // one inch is 100 pixels

    // Creates a recogniser, listens to it and hands it to GestureSet. The listener keeps a
    // reference to the Recording, which must therefore outlive the updates; this is also why
    // assigning an empty Recording halfway through a test works. Several tests drop the returned
    // pointer and rely on GestureSet to keep the recogniser alive.
    template <class G>
    std::shared_ptr<G> Add(Recording& rec) {
        auto g = std::make_shared<G>();
        g->onStateUpdated.Subscribe([&rec](GestureRecognizer& r) {
            rec.states.push_back(r.State());
            rec.focus.push_back(r.FocusPosition());
            rec.deltaSum += Vector2(r.DeltaX(), r.DeltaY());
            // The listener receives the base type, so the casts pick out the recognisers that have
            // a scale or an angle. For other kinds the product stays 1 and the sum 0.
            if (auto* s = dynamic_cast<ScaleGestureRecognizer*>(&r)) rec.scaleProduct *= s->ScaleMultiplier();
            if (auto* s = dynamic_cast<RotateGestureRecognizer*>(&r)) rec.rotationSum += s->RotationDegrees();
        });
        GestureSet::Instance().AddGesture(g);
        return g;
    }

    GestureScript script;
};

// Drops the repeated executing updates, leaving the course of the gesture.
States Course(const States& s) {
    // The number of executing updates depends on how many frames a script runs, so tests compare
    // the shortened list: Began, Executing, Executing, Ended becomes Began, Executing, Ended.
    States out;
    for (S x : s)
        if (out.empty() || !(x == S::Executing && out.back() == S::Executing)) out.push_back(x);
    return out;
}

TEST_F(Gestures, TapEndsAtTheLiftWithTheFocusThere) {
    Recording rec;
    auto tap = Add<TapGestureRecognizer>(rec);
    script.TapAt({120, 340});
    EXPECT_EQ(rec.states, States{S::Ended});
    EXPECT_EQ(rec.focus.back(), Vector2(120, 340));

    // Without this flag a tap reports just its end, as above. The Recording is not cleared, so the
    // new states follow the first Ended.
    tap->sendBeginState = true;
    script.TapAt({10, 10});
    EXPECT_EQ(rec.states, (States{S::Ended, S::Began, S::Ended}));
}

TEST_F(Gestures, TapFailsWhenTheFingerMovesOrStaysTooLong) {
    Recording rec;
    Add<TapGestureRecognizer>(rec);
    // The finger travels 100 pixels, a full inch, which is too far for a tap. The second script
    // keeps it still but holds it for a second. Both report a single Failed.
    script.PanFromTo({0, 0}, {100, 0}, 3);
    EXPECT_EQ(rec.states, States{S::Failed});
    script.LongPressAt({0, 0}, 1.0);
    EXPECT_EQ(rec.states, (States{S::Failed, S::Failed}));
}

TEST_F(Gestures, DoubleTapNeedsBothTapsInTime) {
    Recording rec;
    Add<TapGestureRecognizer>(rec)->numberOfTapsRequired = 2;
    script.DoubleTapAt({50, 50});
    // Two taps together give one Ended, not one per tap.
    EXPECT_EQ(rec.states, States{S::Ended});

    script.TapAt({50, 50});
    // After a lone tap the recogniser is still waiting for the second, so nothing has been added
    // to the list yet.
    EXPECT_TRUE(rec.states.size() == 1);
    script.Frames(30);  // 0.5 s: the second tap is late
    EXPECT_EQ(rec.states, (States{S::Ended, S::Failed}));
}

class RequireToFail : public Gestures {
public:
    // Both recognisers see the same touches, but the single tap may not end until the double tap
    // has failed. The two tests that keep this link show that one touch sequence ends exactly one
    // of them.
    RequireToFail() {
        tap = Add<TapGestureRecognizer>(tapRec);
        doubleTap = Add<TapGestureRecognizer>(doubleRec);
        doubleTap->numberOfTapsRequired = 2;
        tap->RequireGestureRecognizerToFail(doubleTap);
    }
    Recording tapRec, doubleRec;
    std::shared_ptr<TapGestureRecognizer> tap, doubleTap;
};

TEST_F(RequireToFail, SingleTapWaitsForTheDoubleTapToFail) {
    script.TapAt({30, 40});
    EXPECT_TRUE(tapRec.states.empty());
    script.Frames(30);
    EXPECT_EQ(doubleRec.states, States{S::Failed});
    EXPECT_EQ(tapRec.states, States{S::Ended});
    // The tap is reported about half a second late, yet its focus is still where the finger was.
    EXPECT_EQ(tapRec.focus.back(), Vector2(30, 40));
}

TEST_F(RequireToFail, DoubleTapFailsTheWaitingTap) {
    script.DoubleTapAt({30, 40});
    script.Frames(30);
    EXPECT_EQ(doubleRec.states, States{S::Ended});
    // Once the required recogniser succeeds, the waiting tap can no longer end and is failed.
    EXPECT_EQ(tapRec.states, States{S::Failed});
}

TEST_F(RequireToFail, ClearedLinkLetsTheTapEndAtOnce) {
    tap->ClearRequiredGestureRecognizersToFail();
    // No extra frames follow, so Ended has to arrive within the frames that TapAt itself runs.
    script.TapAt({30, 40});
    EXPECT_EQ(tapRec.states, States{S::Ended});
}

TEST_F(Gestures, LongPressBeginsAfterItsDurationExecutesWhileMovingAndEndsAtTheLift) {
    Recording rec;
    Add<LongPressGestureRecognizer>(rec);
    script.LongPressAt({10, 10}, 0.7);
    // A still finger gives no Executing between the begin and the lift.
    EXPECT_EQ(rec.states, (States{S::Began, S::Ended}));

    rec = {};
    script.Down(0, {10, 10});
    // 45 frames are 0.75 s, longer than the 0.7 s hold that was enough above. The press has begun
    // by the time the finger moves, so the move is reported as Executing instead of failing the
    // gesture.
    script.Frames(45);
    script.Move(0, {20, 10});
    script.Frames(1);
    script.Up(0, {20, 10});
    script.Frames(1);
    EXPECT_EQ(rec.states, (States{S::Began, S::Executing, S::Ended}));

    rec = {};
    // Lifting after 0.3 s comes before the required duration, so the press fails without having
    // begun.
    script.LongPressAt({10, 10}, 0.3);
    EXPECT_EQ(rec.states, States{S::Failed});
}

TEST_F(Gestures, PanReportsEveryMoveAfterItsThresholdWithYUp) {
    Recording rec;
    Add<PanGestureRecognizer>(rec);
    // Ten steps of 30 pixels go from y 100 to 400. A sum of 270 would mean that the step which
    // crossed the threshold had been lost.
    script.PanFromTo({100, 100}, {100, 400}, 10);
    EXPECT_EQ(Course(rec.states), (States{S::Began, S::Executing, S::Ended}));
    // The first move of 30 pixels passes the threshold, so every move is reported.
    EXPECT_FLOAT_EQ(rec.deltaSum.y, 300.0f);
    EXPECT_FLOAT_EQ(rec.deltaSum.x, 0.0f);
    EXPECT_EQ(rec.focus.back(), Vector2(100, 400));
}

TEST_F(Gestures, TwoFingerDragPansByTheirCentre) {
    Recording rec;
    Add<PanGestureRecognizer>(rec);
    script.Down(0, {100, 100});
    script.Down(1, {200, 100});
    script.Frames(1);
    // Both fingers move 30 pixels five times, so their centre goes from x 150 to 300. The deltas
    // add up to 150; counting each finger separately would give 300.
    for (int i = 1; i <= 5; ++i) {
        script.Move(0, {100.0f + 30 * i, 100});
        script.Move(1, {200.0f + 30 * i, 100});
        script.Frames(1);
    }
    script.Up(0, {250, 100});
    script.Up(1, {350, 100});
    script.Frames(1);
    EXPECT_EQ(Course(rec.states), (States{S::Began, S::Executing, S::Ended}));
    EXPECT_FLOAT_EQ(rec.deltaSum.x, 150.0f);
    EXPECT_EQ(rec.focus.back(), Vector2(300, 100));
}

struct DpiCase {
    float dpi;
    States expected;
};

class PanThreshold : public Gestures, public ::testing::WithParamInterface<DpiCase> {};

// 0.2 inches: 20 pixels at 100 dpi, 40 at 200 dpi; the finger moves 30.
TEST_P(PanThreshold, ScalesWithTheScreenDpi) {
    // This replaces the 100 dpi of the fixture's constructor and is done before the recogniser
    // exists.
    Screen::SetDpi(GetParam().dpi);
    Recording rec;
    Add<PanGestureRecognizer>(rec);
    script.PanFromTo({0, 0}, {30, 0}, 1);
    EXPECT_EQ(rec.states, GetParam().expected);
}

// The stroke is a single step, so the passing case goes from Began to Ended with no Executing
// between.
INSTANTIATE_TEST_SUITE_P(Dpi, PanThreshold,
                         ::testing::Values(DpiCase{100, {S::Began, S::Ended}}, DpiCase{200, {S::Failed}}));

TEST_F(Gestures, PinchScalesByTheRatioOfTheFingerDistances) {
    Recording rec;
    Add<ScaleGestureRecognizer>(rec);
    Recording panRec;
    Add<PanGestureRecognizer>(panRec);
    script.Pinch({500, 500}, 100, 200, 10);
    EXPECT_EQ(Course(rec.states), (States{S::Began, S::Executing, S::Ended}));
    // The steps' ratios cancel out, for example 150/100 * 200/150 = 2, so the product depends on
    // the first and last distance and not on the number of steps.
    EXPECT_NEAR(rec.scaleProduct, 2.0f, 1e-4f);
    EXPECT_EQ(rec.focus.front(), Vector2(500, 500));
    EXPECT_EQ(panRec.states, States{S::Failed});  // a pinch in place does not pan

    rec = {};
    script.Pinch({500, 500}, 200, 100, 10);
    EXPECT_NEAR(rec.scaleProduct, 0.5f, 1e-4f);
}

TEST_F(Gestures, RotateAddsUpToTheTurnCounterClockwise) {
    Recording rec;
    Add<RotateGestureRecognizer>(rec);
    script.Rotate({300, 300}, 200, 90, 9);
    EXPECT_EQ(Course(rec.states), (States{S::Began, S::Executing, S::Ended}));
    // The sum is positive for a counter-clockwise turn and includes the part used to pass the
    // threshold; otherwise it would fall short of 90.
    EXPECT_NEAR(rec.rotationSum, 90.0f, 1e-3f);
}

TEST_F(Gestures, TwoFingersLiftedBeforeTheThresholdFailTheScale) {
    Recording rec;
    Add<ScaleGestureRecognizer>(rec);
    // The distance grows by just 5 pixels, too little to begin, and lifting both fingers reports
    // one failure.
    script.Pinch({500, 500}, 100, 105, 2);
    EXPECT_EQ(rec.states, States{S::Failed});
}

// The stroke starts at (500, 500) and goes to the end point in the given number of frames. The
// last field is compared only when the swipe is expected to end, so failing rows just fill it with
// Any.
struct SwipeCase {
    const char* name;
    Vector2 to;
    int frames;
    SwipeGestureRecognizerDirection wanted;
    States expected;
    SwipeGestureRecognizerDirection direction;
};

class Swipe : public Gestures, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(Swipe, EndsOnlyForALongFastStraightStroke) {
    const SwipeCase& c = GetParam();
    Recording rec;
    auto swipe = Add<SwipeGestureRecognizer>(rec);
    swipe->direction = c.wanted;
    script.PanFromTo({500, 500}, c.to, c.frames);
    EXPECT_EQ(rec.states, c.expected);
    if (c.expected == States{S::Ended}) {
        EXPECT_EQ(swipe->EndDirection(), c.direction);
    }
}

using D = SwipeGestureRecognizerDirection;
// Each failing row breaks one condition. WrongWay is a good stroke to the right while Left is
// wanted, Short covers 50 pixels, Slow takes 120 frames or two seconds, and Diagonal moves equally
// in x and y. Down ends at a smaller y because y grows upwards. The names become test name
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Strokes, Swipe,
                         ::testing::Values(SwipeCase{"Right", {800, 510}, 4, D::Any, {S::Ended}, D::Right},
                                           SwipeCase{"Down", {500, 200}, 4, D::Down, {S::Ended}, D::Down},
                                           SwipeCase{"WrongWay", {800, 500}, 4, D::Left, {S::Failed}, D::Any},
                                           SwipeCase{"Short", {550, 500}, 2, D::Any, {S::Failed}, D::Any},
                                           SwipeCase{"Slow", {800, 500}, 120, D::Any, {S::Failed}, D::Any},
                                           SwipeCase{"Diagonal", {800, 800}, 4, D::Any, {S::Failed}, D::Any}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gestures, ASecondFingerFailsTheOneFingerGestures) {
    Recording tap, press, swipe;
    Add<TapGestureRecognizer>(tap);
    Add<LongPressGestureRecognizer>(press);
    Add<SwipeGestureRecognizer>(swipe);
    script.Down(0, {100, 100});
    script.Frames(1);
    script.Down(1, {300, 100});
    // 50 frames are about 0.83 s, long enough for a long press to begin if the second finger had
    // not already failed it. The lifts afterwards must not add another state.
    script.Frames(50);
    script.Up(0, {100, 100});
    script.Up(1, {300, 100});
    script.Frames(1);
    EXPECT_EQ(tap.states, States{S::Failed});
    EXPECT_EQ(press.states, States{S::Failed});
    EXPECT_EQ(swipe.states, States{S::Failed});
}

TEST_F(Gestures, DisablingCancelsAGestureUnderWay) {
    Recording rec;
    auto pan = Add<PanGestureRecognizer>(rec);
    script.Down(0, {0, 0});
    script.Frames(1);
    script.Move(0, {100, 0});
    script.Frames(1);
    // Disabling reports Cancelled by itself, and the later lift adds no Ended.
    pan->SetEnabled(false);
    script.Up(0, {100, 0});
    script.Frames(1);
    EXPECT_EQ(rec.states, (States{S::Began, S::Cancelled}));
}

TEST_F(Gestures, TouchesOnUiReachGesturesOnlyThroughPassThroughObjects) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* button = GameObject::Create("Button", panel->transform());
    // Touches left of x 100 hit the button and the rest hit nothing, so (50, 50) is on the UI and
    // (150, 50) is not.
    GestureSet::Instance().SetUiHitTest([&](Vector2 p) { return p.x < 100 ? button : nullptr; });
    Recording rec;
    Add<TapGestureRecognizer>(rec);

    script.TapAt({50, 50});
    EXPECT_TRUE(rec.states.empty());
    script.TapAt({150, 50});
    EXPECT_EQ(rec.states, States{S::Ended});

    // The touch hits the button, but listing its parent is enough: a pass-through object also lets
    // touches on its children reach gestures.
    GestureSet::Instance().passThroughObjects().push_back(Ref<GameObject>(panel));
    script.TapAt({50, 50});
    EXPECT_EQ(rec.states, (States{S::Ended, S::Ended}));
}

}  // namespace
}  // namespace host
