/*
 * Checks how injected touches, keys and mouse events appear in Input from one frame to the next.
 * Events are injected between frames and read after the next call to Frame. Changes such as a
 * press or a lift show for one frame, while a held state lasts until its release. A press and
 * release injected before the same frame are spread over two, so neither is lost.
 */
#include "host/input/Input.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/EngineTest.h"

namespace host {
namespace {

using InputFrames = testing::EngineTest;

TEST_F(InputFrames, TouchGoesThroughItsPhasesOneFrameEach) {
    Input::InjectTouch(3, {10, 20}, TouchPhase::Began);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Frame();
    // A finger that is down and has no new event turns Stationary by itself.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::InjectTouch(3, {15, 20}, TouchPhase::Moved);
    // Two moves before one frame are merged: the last position counts, and the delta is taken from
    // the previous frame, (18, 24) - (10, 20) = (8, 4).
    Input::InjectTouch(3, {18, 24}, TouchPhase::Moved);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(18, 24));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8, 4));

    Input::InjectTouch(3, {18, 24}, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch can be read for one frame and is then removed, after which index 0 is out of
    // range and throws.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputFrames, PressAndLiftBeforeOneFrameAreSeenOverTwo) {
    Input::InjectTouch(0, {5, 5}, TouchPhase::Began);
    // If the latest phase simply replaced the earlier one, the press would go unseen; the lift
    // waits for the following frame instead.
    Input::InjectTouch(0, {5, 5}, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputFrames, KeysAndButtonsAreDownForOneFrameAndHeldUntilReleased) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectMouseButton(0, true);
    Input::InjectMousePosition({40, 50});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(40, 50, 0));
    Frame();
    // GetKeyDown reports the change and GetKey the state, so one turns false here while the other
    // stays true.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectKey(KeyCode::Escape, false);
    Input::InjectMouseButton(0, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Asking about a button that was never injected gives false and does not throw.
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputFrames, AKeyTappedWithinOneFrameIsStillSeenGoingDown) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::Escape, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // The release was injected before the first frame but is held back, so the key goes up here.
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputFrames, TheHomeKeyIsTrackedApartFromEscape) {
    Input::InjectKey(KeyCode::Home, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Home));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftAlt));
}

}  // namespace
}  // namespace host
