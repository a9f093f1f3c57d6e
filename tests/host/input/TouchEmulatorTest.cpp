/*
 * Checks that mouse input becomes touches which the gesture recognisers accept. A test feeds
 * events to the emulator and calls Step, which closes the batch and runs a frame, so the
 * recognisers registered through Add react to the resulting fingers. The left button acts as one
 * finger; a drag with a modifier, or the wheel, acts as two. States are collected by Add, and
 * scale or angle by a second listener in the test.
 */
#include "host/input/TouchEmulator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/input/GestureSet.h"
#include "host/input/Input.h"
#include "host/input/PanGestureRecognizer.h"
#include "host/input/RotateGestureRecognizer.h"
#include "host/input/ScaleGestureRecognizer.h"
#include "host/input/TapGestureRecognizer.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using S = GestureRecognizerState;
using M = TouchEmulator::Modifier;

class MouseAsTouch : public testing::EngineTest {
public:
    template <class G>
    std::shared_ptr<G> Add(std::vector<S>& states) {
        auto g = std::make_shared<G>();
        g->onStateUpdated.Subscribe([&states](GestureRecognizer& r) {
            // A run of Executing updates is stored as one entry, so the expected lists do not
            // depend on the number of steps.
            if (states.empty() || r.State() != S::Executing || states.back() != S::Executing)
                states.push_back(r.State());
        });
        GestureSet::Instance().AddGesture(g);
        return g;
    }
    // Calling this without a mouse event still counts as a batch, which is how the wheel test lets
    // idle time pass.
    void Step() {
        emulator.EndOfEvents();
        Frame();
    }
    TouchEmulator emulator;
};

TEST_F(MouseAsTouch, LeftButtonIsOneFingerAndTheMouseIsPassedOn) {
    std::vector<S> taps;
    Add<TapGestureRecognizer>(taps);
    emulator.MouseButton(0, true, {40, 60});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, TouchEmulator::kFinger);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(40, 60, 0));
    emulator.MouseButton(0, false, {40, 60});
    Step();
    EXPECT_EQ(taps, std::vector<S>{S::Ended});

    emulator.MouseButton(1, true, {0, 0});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);  // other buttons are no finger
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(MouseAsTouch, DragWithThePinchModifierSpreadsTwoFingers) {
    std::vector<S> states;
    auto scale = Add<ScaleGestureRecognizer>(states);
    float product = 1;
    scale->onStateUpdated.Subscribe([&](GestureRecognizer&) { product *= scale->ScaleMultiplier(); });
    // The modifier is given at the press and not with the moves or the release, so the emulator
    // has to remember it for the whole drag.
    emulator.MouseButton(0, true, {500, 500}, M::Pinch);
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    for (int y = 510; y <= 550; y += 10) {
        emulator.MouseMove({500, static_cast<float>(y)});
        Step();
    }
    emulator.MouseButton(0, false, {500, 550});
    Step();
    EXPECT_EQ(states, (std::vector<S>{S::Began, S::Executing, S::Ended}));
    // The pointer moves up 50 pixels in five steps. The expected ratio of 1.5 corresponds to a
    // finger distance growing from 200 to 300, two pixels for each pixel dragged.
    EXPECT_NEAR(product, 300.0f / 200.0f, 1e-4f);
}

TEST_F(MouseAsTouch, DragWithTheRotateModifierTurnsTwoFingers) {
    std::vector<S> states;
    auto rotate = Add<RotateGestureRecognizer>(states);
    float degrees = 0;
    rotate->onStateUpdated.Subscribe([&](GestureRecognizer&) { degrees += rotate->RotationDegrees(); });
    emulator.MouseButton(0, true, {500, 500}, M::Rotate);
    Step();
    for (int x = 520; x <= 600; x += 20) {
        emulator.MouseMove({static_cast<float>(x), 500});
        Step();
    }
    emulator.MouseButton(0, false, {600, 500});
    Step();
    EXPECT_EQ(states, (std::vector<S>{S::Began, S::Executing, S::Ended}));
    // Five moves of 20 pixels take the pointer from x 500 to 600. The steps must add up to the
    // angle for the full 100 pixels, and a drag to the right counts as positive.
    EXPECT_NEAR(degrees, 100 * TouchEmulator::kDegreesPerPixel, 1e-3f);
}

TEST_F(MouseAsTouch, WheelPinchesAboutThePointerAndLetsGoWhenStill) {
    std::vector<S> states;
    Add<ScaleGestureRecognizer>(states);
    std::vector<S> pans;
    Add<PanGestureRecognizer>(pans);
    // The four wheel turns follow each other closely enough to form one pinch, so Began appears
    // once in the states.
    for (int i = 0; i < 4; ++i) {
        emulator.Wheel(1, {300, 300});
        Step();
    }
    EXPECT_EQ(Input::touchCount(), 2);
    // The loop runs kWheelIdleFrames + 2 steps, which leaves room for the fingers to be lifted
    // after the idle wait and for the ended touches to disappear from Input.
    for (int i = 0; i <= TouchEmulator::kWheelIdleFrames + 1; ++i) Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(states, (std::vector<S>{S::Began, S::Executing, S::Ended}));
    EXPECT_EQ(pans, std::vector<S>{S::Failed});  // the centre stays put: no pan
}

}  // namespace
}  // namespace host
