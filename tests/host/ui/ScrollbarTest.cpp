/*
 * Drives a scrollbar through its setters and through simulated pointer gestures, then checks the
 * handle's anchors, the value and the notifications sent. The fixture builds one track with one
 * handle and records each value heard. Table tests reuse that bar for all their rows, so a row
 * sets its own direction and starting value, and finishes its gesture before the next one begins.
 */
#include "host/ui/Scrollbar.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/ui/PointerInput.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

using Direction = Scrollbar::Direction;

// A 200 x 20 track at (100, 100) whose handle stretches over its share of the track.
class ScrollbarControl : public testing::UiTest {
public:
    // A zero size delta makes the handle's rect exactly its anchor span, so the bar can place it
    // through anchors alone. Subscribing comes last, which keeps changes made during setup out of
    // the recorded values.
    ScrollbarControl() {
        canvas = MakeCanvas();
        Image* track = MakeImage(canvas, "track", 100, 100, 200, 20);
        bar = track->gameObject()->AddComponent<Scrollbar>();
        handle = RT(DefaultControls::CreateImage("handle", track->transform()));
        handle->SetSizeDelta({0, 0});
        bar->SetHandleRect(handle);
        bar->SetSize(0.25f);
        bar->onValueChanged().Subscribe([this](float v) { values.push_back(v); });
    }
    // Makes the track 20 x 200 at the same place, for the vertical directions.
    void Upright() { RT(bar)->SetSizeDelta({20, 200}); }
    // The pointer helpers run a frame after the event, so a test can read the bar straight away.
    // They share pointer 0, which makes press, moves and release one gesture.
    void Press(Vector2 at) {
        PointerInput::Instance().Press(0, at);
        Frame();
    }
    void MoveTo(Vector2 at) {
        PointerInput::Instance().Move(0, at);
        Frame();
    }
    void Release(Vector2 at) {
        PointerInput::Instance().Release(0, at);
        Frame();
    }

    Canvas* canvas;
    Scrollbar* bar;
    RectTransform* handle;
    std::vector<float> values;
};

// The handle starts at value x (1 - size) and is size long: 0.5 x 0.75 = 0.375, up to 0.625. The
// reversed directions use 1 - value instead, so 0.2 with size 0.5 starts at 0.8 x 0.5 = 0.4. A
// full size handle ignores the value, and a size of zero leaves it no length.
TEST_F(ScrollbarControl, TheHandleCoversItsShareOfTheTrackAtTheValuesPlace) {
    const struct {
        Direction direction;
        float value, size;
        float from, to;  // the handle's anchors along the axis
    } cases[] = {
        {Direction::LeftToRight, 0.0f, 0.25f, 0.0f, 0.25f},    {Direction::LeftToRight, 0.5f, 0.25f, 0.375f, 0.625f},
        {Direction::LeftToRight, 1.0f, 0.25f, 0.75f, 1.0f},    {Direction::RightToLeft, 0.0f, 0.25f, 0.75f, 1.0f},
        {Direction::BottomToTop, 0.2f, 0.5f, 0.1f, 0.6f},      {Direction::TopToBottom, 0.2f, 0.5f, 0.4f, 0.9f},
        {Direction::LeftToRight, 0.3f, 1.0f, 0.0f, 1.0f},      {Direction::LeftToRight, 1.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        SCOPED_TRACE(c.value);
        bar->SetDirection(c.direction);
        bar->SetSize(c.size);
        bar->SetValue(c.value);
        const int a = bar->axis();
        EXPECT_FLOAT_EQ(handle->anchorMin()[a], c.from);
        EXPECT_FLOAT_EQ(handle->anchorMax()[a], c.to);
        // Across the bar the handle fills the track. This matters after a change between
        // horizontal and vertical, when the other axis still had the previous row's share.
        EXPECT_FLOAT_EQ(handle->anchorMin()[1 - a], 0.0f);
        EXPECT_FLOAT_EQ(handle->anchorMax()[1 - a], 1.0f);
    }
}

TEST_F(ScrollbarControl, ValueAndSizeStayWithinZeroAndOneAndOnlyValueChangesAreHeard) {
    bar->SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->SetValue(1.0f);  // unchanged: nothing heard
    bar->SetValue(-2.0f);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    bar->SetValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(bar->value(), 0.4f);
    bar->SetSize(3.0f);
    EXPECT_FLOAT_EQ(bar->size(), 1.0f);
    bar->SetSize(-1.0f);
    EXPECT_FLOAT_EQ(bar->size(), 0.0f);
    // Listeners get the clamped values, 1 for 1.5 and 0 for -2. The repeated value, the silent
    // setter and both size changes add nothing.
    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.0f}));
}

// The handle can travel the track less its own length, 200 - 50 = 150 px, so a drag of 75 px
// changes the value by 0.5. Dragging past the end stops at 1.
TEST_F(ScrollbarControl, DraggingTheHandleKeepsWhereItWasTakenHold) {
    const struct {
        Direction direction;
        float start;
        Vector2 press, to;
        float value;
    } cases[] = {
        // The handle spans 100..150 at 0; held 15 left of its centre, it is brought to centre 200.
        {Direction::LeftToRight, 0.0f, {110, 110}, {185, 110}, 0.5f},
        {Direction::LeftToRight, 0.0f, {110, 110}, {500, 110}, 1.0f},
        // Reversed, the handle starts at the right end (250..300) and goes left.
        {Direction::RightToLeft, 0.0f, {290, 110}, {215, 110}, 0.5f},
        {Direction::BottomToTop, 0.0f, {110, 140}, {110, 215}, 0.5f},
        {Direction::TopToBottom, 1.0f, {110, 140}, {110, 215}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // The track stays upright from here on, and the TopToBottom row after this one relies on
        // it. Rows for horizontal directions must therefore come first.
        if (c.direction == Direction::BottomToTop) Upright();
        bar->SetDirection(c.direction);
        bar->SetValueWithoutNotify(c.start);
        Press(c.press);
        EXPECT_FLOAT_EQ(bar->value(), c.start) << "a press on the handle does not page";
        // Going there in two moves checks that the grip taken at the press carries over from one
        // move to the next.
        MoveTo((c.press + c.to) * 0.5f);
        MoveTo(c.to);
        EXPECT_NEAR(bar->value(), c.value, 1e-5f);
        Release(c.to);
    }
}

// A step equals the handle's size, 0.25 in value, and is clamped at the ends: 0.9 goes to 1 and
// 0.1 to 0. With RightToLeft a press on the right lowers the value.
TEST_F(ScrollbarControl, APressOnTheTrackBesideTheHandleMovesOneHandleTowardsIt) {
    const struct {
        Direction direction;
        float start;
        float pressX;
        float value;
    } cases[] = {
        // At 0.5 the handle spans 175..225.
        {Direction::LeftToRight, 0.5f, 280, 0.75f}, {Direction::LeftToRight, 0.5f, 120, 0.25f},
        {Direction::LeftToRight, 0.9f, 120, 0.65f}, {Direction::LeftToRight, 0.9f, 295, 1.0f},
        {Direction::LeftToRight, 0.1f, 105, 0.0f},  {Direction::RightToLeft, 0.5f, 280, 0.25f},
        {Direction::RightToLeft, 0.5f, 120, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressX);
        bar->SetDirection(c.direction);
        bar->SetValueWithoutNotify(c.start);
        // Pressed and released at the same spot, so no drag adds to the step.
        Press({c.pressX, 110});
        Release({c.pressX, 110});
        EXPECT_NEAR(bar->value(), c.value, 1e-5f);
    }
}

// The same press at 280 would page to 0.75 on an interactable bar. Setting the value from code
// still works, as the 0.5 shows.
TEST_F(ScrollbarControl, ABarThatIsNotInteractableIgnoresThePointer) {
    bar->SetInteractable(false);
    bar->SetValueWithoutNotify(0.5f);
    Press({280, 110});
    MoveTo({120, 110});
    Release({120, 110});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace host
