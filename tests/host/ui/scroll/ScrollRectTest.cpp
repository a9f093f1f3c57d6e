/*
 * Drives a scroll rect with simulated drags, wheel turns and scrollbars and checks where its
 * content ends up. The first fixture has 1000 px of content in a 300 px viewport, so anchored y
 * runs from 0 at the top to 700 at the bottom, while the normalised position and the scrollbar
 * value run from 1 to 0. The second puts a horizontal scroll rect inside a vertical one and checks
 * which of the two takes a drag. Setting a position or a bar's value moves the content at once,
 * without a frame.
 */
#include "host/ui/scroll/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/ui/RectTransform.h"
#include "host/ui/Scrollbar.h"
#include "tests/host/ui/scroll/ScrollTest.h"

namespace host {
namespace {

// A 400 x 300 viewport over a 400 x 1000 content pinned to its top.
class ScrollRectDrag : public testing::ScrollTest {
public:
    ScrollRectDrag() {
        scroll = MakeScroll(canvas->transform(), 0, 0, 400, 300);
        content = scroll->content();
        // Both anchors lie on the viewport's top edge and span its width, so a size of (0, 1000)
        // means as wide as the viewport and 1000 high. With the pivot on the top edge too,
        // anchored y is simply the distance scrolled down.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
    }
    float y() const { return content->anchoredPosition().y; }

    ScrollRect* scroll;
    RectTransform* content;
};

TEST_F(ScrollRectDrag, TheContentFollowsTheFingerAlongItsAxisOnly) {
    Drag({200, 100}, {150, 220});
    EXPECT_FLOAT_EQ(y(), 120);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollRectDrag, ClampedContentStopsAtItsEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // One drag within the viewport covers 260 px. Two would reach 520, so it takes a third to run
    // into the end at 700.
    Drag({200, 20}, {200, 280});
    Drag({200, 20}, {200, 280});
    Drag({200, 20}, {200, 280});
    EXPECT_FLOAT_EQ(y(), 700);
    Drag({200, 280}, {200, 20});
    Drag({200, 280}, {200, 20});
    Drag({200, 280}, {200, 20});
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollRectDrag, ElasticContentStretchesPastTheEndWithResistanceAndSpringsBack) {
    // The finger is held down so that the stretch can be measured before the release starts the
    // spring back. The movement type is left at its default, which is elastic.
    Drag({200, 280}, {200, 80}, false);  // pulls the top down by 200
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -200);
    PointerInput::Instance().Release(0, {200, 80});
    Frames(60);
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectDrag, UnrestrictedContentStaysWhereItWasDraggedPastTheEnd) {
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    Drag({200, 280}, {200, 80});
    Frames(30);
    EXPECT_FLOAT_EQ(y(), -200);
}

TEST_F(ScrollRectDrag, WithInertiaTheContentGlidesOnAndSlowsDown) {
    scroll->SetInertia(true);
    Drag({200, 20}, {200, 200});
    // Drag has already run a frame after the release, so the glide is under way here. One frame's
    // travel now is compared with one frame's travel ten frames later.
    const float released = y();
    ASSERT_GT(scroll->velocity().y, 0);
    Frame();
    const float first = y() - released;
    Frames(10);
    const float before = y();
    Frame();
    EXPECT_GT(first, 0);
    EXPECT_LT(y() - before, first);
    Frames(600);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRectDrag, NormalisedPositionRunsFromTopOneToBottomZeroAndIsReported) {
    std::vector<float> reported;
    scroll->onValueChanged().Subscribe([&](Vector2 p) { reported.push_back(p.y); });
    // This frame takes whatever the setup reports, and clearing leaves the list empty for the
    // change under test.
    Frame();
    reported.clear();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(y(), 700);
    Frame();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0], 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(y(), 350);
}

TEST_F(ScrollRectDrag, TheWheelScrollsBySensitivity) {
    scroll->SetScrollSensitivity(20);
    // Three steps down at 20 px each move the content by 60. The sign turns over because wheel
    // down is negative, while y grows as the content goes up.
    PointerInput::Instance().Scroll(0, {200, 150}, {0, -3});  // wheel down: further down the content
    Frame();
    EXPECT_FLOAT_EQ(y(), 60);
}

TEST_F(ScrollRectDrag, DragEventsAreRaisedInOrder) {
    std::vector<std::string> seen;
    scroll->onBeginDrag().Subscribe([&](PointerEventData&) { seen.push_back("begin"); });
    scroll->onDrag().Subscribe([&](PointerEventData&) {
        // Drag moves the finger in several steps, so repeats are folded into one entry. Reading
        // back() relies on begin having come first, and a drag event after the end would add a
        // second entry and fail the comparison.
        if (seen.back() != "drag") seen.push_back("drag");
    });
    scroll->onEndDrag().Subscribe([&](PointerEventData&) { seen.push_back("end"); });
    Drag({200, 50}, {200, 150});
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "drag", "end"}));
}

TEST_F(ScrollRectDrag, WithBothAxesOffADragMovesNothing) {
    scroll->SetVertical(false);
    Drag({200, 50}, {250, 250});
    EXPECT_EQ(content->anchoredPosition(), Vector2::zero());
}

// A scrollbar on the canvas whose handle stretches over its share of a 20 x 300 track.
Scrollbar* MakeBar(testing::ScrollTest& test, Scrollbar::Direction direction) {
    Image* track = test.MakeImage(test.canvas, "track", 500, 0, 20, 300);
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    RectTransform* handle = testing::UiTest::RT(DefaultControls::CreateImage("handle", track->transform()));
    // With no size of its own the handle is exactly as large as the part of the track between its
    // anchors.
    handle->SetSizeDelta({0, 0});
    bar->SetHandleRect(handle);
    bar->SetDirection(direction);
    return bar;
}

TEST_F(ScrollRectDrag, AScrollbarShowsTheVisibleShareAndThePlaceAndMovesTheContent) {
    Scrollbar* bar = MakeBar(*this, Scrollbar::Direction::BottomToTop);
    Scrollbar* across = MakeBar(*this, Scrollbar::Direction::LeftToRight);
    std::vector<float> heard;
    bar->onValueChanged().Subscribe([&](float v) { heard.push_back(v); });
    scroll->SetVerticalScrollbar(bar);
    scroll->SetHorizontalScrollbar(across);
    EXPECT_FLOAT_EQ(bar->size(), 0.3f);  // 300 of 1000
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);  // at the top
    EXPECT_FLOAT_EQ(across->size(), 1.0f);  // the content is as wide as the view

    Drag({200, 50}, {200, 225});  // 175 down the content
    // 175 of the 700 px range is a quarter of the way down, and the value counts from the bottom:
    // 1 - 0.25.
    EXPECT_NEAR(bar->value(), 0.75f, 1e-4f);
    EXPECT_TRUE(heard.empty()) << "following the content is not a change of the bar's own";

    bar->SetValue(0.0f);
    EXPECT_FLOAT_EQ(y(), 700);
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(y(), 350);
    Frame();
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);

    // A replaced bar no longer moves the content.
    Scrollbar* other = MakeBar(*this, Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(other);
    EXPECT_EQ(scroll->verticalScrollbar(), other);
    // A new bar takes on the current place as soon as it is attached: 350 of 700.
    EXPECT_NEAR(other->value(), 0.5f, 1e-4f);
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(y(), 350);
    other->SetValue(1.0f);
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollRectDrag, ContentPulledPastItsEndShrinksTheHandle) {
    Scrollbar* bar = MakeBar(*this, Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    Drag({200, 280}, {200, 80}, false);  // pulls the top down
    const float pulled = -y();
    ASSERT_GT(pulled, 0);
    // The handle measures just the content inside the viewport. With 100 px of empty space above
    // the content, 200 of 1000 would remain and the size would be 0.2.
    EXPECT_NEAR(bar->size(), (300 - pulled) / 1000, 1e-4f);
    PointerInput::Instance().Release(0, {200, 80});
    Frames(60);
    EXPECT_NEAR(bar->size(), 0.3f, 1e-3f);
}

// A horizontal tray inside a vertical page: drags across the tray scroll the tray, drags along the
// page's axis scroll the page when the tray passes them on.
class NestedScroll : public testing::ScrollTest {
public:
    NestedScroll() {
        page = MakeScroll(canvas->transform(), 0, 0, 400, 600);
        page->SetHorizontal(false);
        page->SetInertia(false);
        RectTransform* pageContent = page->content();
        Place(pageContent, 0, -1400, 400, 2000);  // its top at the viewport's top
        // The page content has its lower edge at -1400, so the tray at 1700 covers 300 to 500 in
        // the viewport, and the drags below start in there.
        tray = MakeScroll(pageContent, 0, 1700, 400, 200);
        tray->SetVertical(false);
        tray->SetInertia(false);
        Place(tray->content(), 0, 0, 2000, 200);
    }
    ScrollRect* page;
    ScrollRect* tray;
};

TEST_F(NestedScroll, ADragAcrossTheTrayScrollsTheTray) {
    tray->SetPassDragToParent(true);
    Drag({300, 400}, {100, 410});
    EXPECT_FLOAT_EQ(tray->content()->anchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(page->content()->anchoredPosition().y, -1400);
}

TEST_F(NestedScroll, ADragAlongThePageIsPassedFromTheTrayToThePage) {
    tray->SetPassDragToParent(true);
    std::vector<std::string> seen;
    page->onBeginDrag().Subscribe([&](PointerEventData&) { seen.push_back("page begin"); });
    page->onEndDrag().Subscribe([&](PointerEventData&) { seen.push_back("page end"); });
    tray->onBeginDrag().Subscribe([&](PointerEventData&) { seen.push_back("tray begin"); });
    Drag({200, 350}, {210, 500});
    // All of the 150 px go to the page. The 10 px sideways do not move the tray, and the tray
    // raises no begin event for a drag it passes on.
    EXPECT_FLOAT_EQ(page->content()->anchoredPosition().y, -1400 + 150);
    EXPECT_FLOAT_EQ(tray->content()->anchoredPosition().x, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"page begin", "page end"}));
}

TEST_F(NestedScroll, WithoutHandOffTheTrayKeepsTheDragAndNothingMoves) {
    // Passing drags on is off unless asked for, and the tray cannot move vertically, so the drag
    // is used up without effect.
    Drag({200, 350}, {200, 500});
    EXPECT_FLOAT_EQ(page->content()->anchoredPosition().y, -1400);
    EXPECT_FLOAT_EQ(tray->content()->anchoredPosition().x, 0);
}

}  // namespace
}  // namespace host
