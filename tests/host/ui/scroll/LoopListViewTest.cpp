/*
 * Checks a list that builds views just for the rows near its viewport and takes them from a pool.
 * Each fixture adds the list to a scroll rect and gives it a provider, which the list calls with
 * an index when it needs a row; the tests then read which rows have views, where they stand and
 * how many were created. InitListView builds the first rows at once, so templates and spacing are
 * chosen before it. Offsets count pixels from the start, while vertical rows have negative
 * anchored y: row 3 of 100 px stands at -300.
 */
#include "host/ui/scroll/LoopListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/RectTransform.h"
#include "host/ui/scroll/LoopListItem.h"
#include "tests/host/ui/scroll/ScrollTest.h"

namespace host {
namespace {

// A vertical list in a 400 x 300 viewport; rows are 100 high, the margin 50.
class LoopList : public testing::ScrollTest {
public:
    LoopList() {
        RegisterRow("Row", {400, 100});
        RegisterRow("Tall", {400, 200});
        scroll = MakeScroll(canvas->transform(), 0, 0, 400, 300);
        // Without inertia the list stops where the finger lets go, so a drag of 250 px gives an
        // offset of exactly 250.
        scroll->SetInertia(false);
        scroll->SetHorizontal(false);
        list = scroll->gameObject()->AddComponent<LoopListView>();
        list->SetMargin(50);
    }

    void Init(int count) {
        list->InitListView(count, [this](LoopListView& l, int index) -> LoopListItem* {
            // Recorded before the range check, so asked would also show an index outside the list.
            asked.push_back(index);
            if (index < 0 || index >= l.itemCount()) return nullptr;
            LoopListItem* view = l.NewListViewItem(templateFor(index));
            view->userIntData = index;
            return view;
        });
    }

    // The top of an item's view, in pixels below the viewport's top edge.
    float TopBelowViewport(int index) const {
        LoopListItem* view = list->GetShownItemByItemIndex(index);
        // A row without a view gives -1; the tests compare with values of 0 and more, so a missing
        // row fails them instead of crashing.
        if (!view) return -1;
        const float viewTop = scroll->viewport()->GetWorldCorners()[1].y;
        return viewTop - view->rectTransform()->GetWorldCorners()[1].y;
    }

    std::string (*templateFor)(int) = [](int) { return std::string("Row"); };
    ScrollRect* scroll;
    LoopListView* list;
    std::vector<int> asked;
};

TEST_F(LoopList, TenThousandItemsBuildOnlyWhatFitsPlusTheMarginAndReuseViewsAsTheyScroll) {
    Init(10000);
    EXPECT_EQ(list->firstShownItemIndex(), 0);
    EXPECT_EQ(list->lastShownItemIndex(), 2);
    // Item 3 starts at 300: out of view, but inside the 50 px margin, so it has a view waiting.
    EXPECT_EQ(list->GetShownItemByItemIndex(3), nullptr);
    EXPECT_EQ(list->builtItemCount(), 4);
    EXPECT_EQ(list->pool().created(), 4);
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 1000000);

    // The step of 37 does not divide the row height, so the window stops at many different places
    // within a row. With the margin it spans 400 px: at offset 74 it covers 24 to 424 and touches
    // rows 0 to 4, hence the limit of five.
    for (float offset = 0; offset < 20000; offset += 37) {
        list->SetScrollOffset(offset);
        Frame();
        ASSERT_LE(list->builtItemCount(), 5) << offset;
    }
    EXPECT_LE(list->pool().created(), 5);
    // The loop ends at 19980, inside row 199, which runs from 19900 to 20000.
    EXPECT_EQ(list->firstShownItemIndex(), 199);
    // Every shown view shows the item it is filed under, at its place.
    for (int i = list->firstShownItemIndex(); i <= list->lastShownItemIndex(); ++i) {
        ASSERT_NE(list->GetShownItemByItemIndex(i), nullptr);
        EXPECT_EQ(list->GetShownItemByItemIndex(i)->userIntData, i);
        EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(i)->rectTransform()->anchoredPosition().y, -100.0f * i);
    }
}

TEST_F(LoopList, DraggingScrollsTheShownItems) {
    Init(100);
    // The finger goes up 250 px, so the viewport covers 250 to 550: row 2 is cut at the top, row 5
    // starts at 500, and row 3 at 300 stands 50 px down.
    Drag({200, 20}, {200, 270});
    EXPECT_FLOAT_EQ(list->scrollOffset(), 250);
    EXPECT_EQ(list->firstShownItemIndex(), 2);
    EXPECT_EQ(list->lastShownItemIndex(), 5);
    EXPECT_NEAR(TopBelowViewport(3), 50, 0.01f);
}

TEST_F(LoopList, AShownItemIsFoundByIndexAndAnItemOutOfViewIsNone) {
    Init(100);
    EXPECT_NE(list->GetShownItemByItemIndex(2), nullptr);
    EXPECT_EQ(list->GetShownItemByItemIndex(20), nullptr);
    EXPECT_EQ(list->GetShownItemByItemIndex(-1), nullptr);
}

TEST_F(LoopList, SettingTheCountWithoutResetKeepsThePosition) {
    Init(100);
    list->SetScrollOffset(1000);
    Frame();
    list->SetListItemCount(90, false);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 1000);
    EXPECT_EQ(list->firstShownItemIndex(), 10);
    // Shorter than the position: pulled back to the end.
    list->SetListItemCount(5, false);
    // Five rows make 500 px and the viewport takes 300, which leaves 200 as the furthest offset.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 200);
    EXPECT_EQ(list->lastShownItemIndex(), 4);
    EXPECT_EQ(list->GetShownItemByItemIndex(9), nullptr);
}

TEST_F(LoopList, SettingTheCountWithResetGoesBackToTheStartAndAsksForTheItemsAgain) {
    Init(100);
    list->SetScrollOffset(1000);
    Frame();
    asked.clear();
    // The count stays the same, so the reset flag alone causes the jump and the new requests.
    list->SetListItemCount(100, true);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(LoopList, RefreshAsksForEveryShownItemAgainAndReusesTheViews) {
    Init(100);
    asked.clear();
    list->RefreshAllShownItem();
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list->pool().created(), 4);
}

TEST_F(LoopList, AnItemThatGrowsMovesTheOnesAfterIt) {
    Init(100);
    // The call below passes just the index, so the view has to carry its new size before the list
    // is told.
    list->GetShownItemByItemIndex(1)->rectTransform()->SetSizeDelta({400, 150});
    list->OnItemSizeChanged(1);
    ASSERT_NE(list->GetShownItemByItemIndex(2), nullptr);
    // Row 1 now runs from 100 to 250 and row 2 follows at 250. Row 3 begins exactly on the
    // margin's edge at 350, which counts as outside.
    EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(2)->rectTransform()->anchoredPosition().y, -250);
    EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(0)->rectTransform()->anchoredPosition().y, 0);
    EXPECT_EQ(list->lastShownItemIndex(), 2);
    EXPECT_EQ(list->builtItemCount(), 3);  // item 3 now starts at 350, past the margin
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 100 * 99 + 150);
}

TEST_F(LoopList, ItemsOfSeveralTemplatesTakeTheirOwnSizesAndPools) {
    templateFor = [](int index) { return std::string(index % 2 ? "Tall" : "Row"); };
    list->SetSpacing(10);
    Init(50);
    // 0: 0-100, 1: 110-310 (tall), 2: 320-420 ...
    EXPECT_EQ(list->lastShownItemIndex(), 1);
    EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(1)->rectTransform()->anchoredPosition().y, -110);
    EXPECT_EQ(list->GetShownItemByItemIndex(1)->templateName(), "Tall");
    EXPECT_EQ(list->builtItemCount(), 3);
    list->MovePanelToItemIndex(20, 0);
    Frame();
    // A parked view may be reused for its own template only; a Row view handed to an odd index
    // would show up here.
    for (int i = list->firstShownItemIndex(); i <= list->lastShownItemIndex(); ++i)
        EXPECT_EQ(list->GetShownItemByItemIndex(i)->templateName(), i % 2 ? "Tall" : "Row");
    EXPECT_GT(list->pool().parked("Row") + list->pool().parked("Tall"), 0);
    EXPECT_LE(list->pool().created(), 6);
}

TEST_F(LoopList, MovingToAnIndexPutsItsItemAtTheOffsetBelowTheTop) {
    Init(1000);
    list->MovePanelToItemIndex(400, 30);
    EXPECT_NEAR(TopBelowViewport(400), 30, 0.01f);
    list->MovePanelToItemIndex(0, 0);
    EXPECT_NEAR(TopBelowViewport(0), 0, 0.01f);
    // The end of the list cannot come further up than the viewport's bottom.
    list->MovePanelToItemIndex(999, 0);
    // Row 999 starts at 99900, but the offset stops at 99700, so the row ends at the bottom edge
    // with its top 200 px down.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 100000 - 300);
}

TEST_F(LoopList, AnAnimatedMoveArrivesAfterItsTime) {
    Init(1000);
    list->MovePanelToItemIndex(50, 0, 0.5f);
    // Five frames fall inside the half second and the next thirty run past it. The target is 50
    // rows of 100, so an offset strictly between 0 and 5000 shows the move under way.
    Frames(5);
    EXPECT_TRUE(list->isMoving());
    EXPECT_GT(list->scrollOffset(), 0);
    EXPECT_LT(list->scrollOffset(), 5000);
    Frames(30);
    EXPECT_FALSE(list->isMoving());
    EXPECT_NEAR(TopBelowViewport(50), 0, 0.01f);
}

TEST_F(LoopList, ItemsAboveTheViewThatTurnOutTallerDoNotMoveWhatIsShown) {
    templateFor = [](int index) { return std::string(index < 10 ? "Tall" : "Row"); };
    list->SetDefaultItemSize(100);
    Init(100);  // items 0..9 are guessed at 100 until seen
    list->MovePanelToItemIndex(12, 0);
    ASSERT_NEAR(TopBelowViewport(12), 0, 0.01f);
    // Scrolling up builds item 9, which is taller than guessed and grows upwards.
    list->SetScrollOffset(list->scrollOffset() - 250);
    Frame();
    // Rows 11 and 10 take 200 of the 250 px and row 9 the rest. Row 9 was counted as 100 and
    // measures 200, which pushes row 12 down by 100 in the content; unless the offset grew by the
    // same 100, row 12 would stand at 350.
    EXPECT_NEAR(TopBelowViewport(12), 250, 0.01f);
    EXPECT_FLOAT_EQ(list->lines().size(9), 200);
}

TEST_F(LoopList, AProviderThatGivesNoneLeavesNoViewBehind) {
    list->InitListView(10, [](LoopListView& l, int index) -> LoopListItem* {
        LoopListItem* view = l.NewListViewItem("Row");
        return index == 1 ? nullptr : view;  // takes a view, then gives up on it
    });
    EXPECT_EQ(list->GetShownItemByItemIndex(1), nullptr);
    EXPECT_NE(list->GetShownItemByItemIndex(2), nullptr);
    int active = 0;
    // Counts the children themselves, because a lookup by index would not find a view the list has
    // dropped. Rows 0 and 2 and row 3 in the margin make three; a leftover view of row 1 would
    // make four.
    for (int i = 0; i < scroll->content()->childCount(); ++i)
        active += scroll->content()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 3);
}

TEST_F(LoopList, AnUnknownTemplateGivesNoViewAndAnError) {
    list->InitListView(3, [](LoopListView& l, int) { return l.NewListViewItem("Missing"); });
    EXPECT_EQ(list->builtItemCount(), 0);
    EXPECT_FALSE(log->Texts(LogType::Error).empty());
}

TEST_F(LoopList, LockedScrollingIgnoresDragsUntilUnlocked) {
    Init(100);
    list->SetScrollEnabled(false);
    EXPECT_FALSE(list->scrollEnabled());
    Drag({200, 20}, {200, 270});
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
    list->SetScrollEnabled(true);
    Drag({200, 20}, {200, 270});
    EXPECT_FLOAT_EQ(list->scrollOffset(), 250);
}

TEST_F(LoopList, TheEndOfDragCallbackSeesTheItemsOfTheNewPosition) {
    Init(100);
    bool sawItem5 = false;
    int calls = 0;
    list->onEndDrag().Subscribe([&] {
        ++calls;
        // Row 5 starts at 500 and has no view at offset 0. Finding it here means the rows were
        // rebuilt before the event, so a handler can use them without waiting for a frame.
        sawItem5 = list->GetShownItemByItemIndex(5) != nullptr;
    });
    Drag({200, 20}, {200, 270});
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sawItem5);
}

// Left to right, like the item tray.
class LoopTray : public testing::ScrollTest {
public:
    LoopTray() {
        RegisterRow("Slot", {140, 250});
        scroll = MakeScroll(canvas->transform(), 0, 0, 500, 250);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        list = scroll->gameObject()->AddComponent<LoopListView>();
        // Direction and spacing come before InitListView, so the first build already sets the
        // slots 150 px apart: 140 wide plus a gap of 10.
        list->SetDirection(LoopScrollView::Direction::Horizontal);
        list->SetSpacing(10);
        list->InitListView(30, [](LoopListView& l, int) { return l.NewListViewItem("Slot"); });
    }
    ScrollRect* scroll;
    LoopListView* list;
};

TEST_F(LoopTray, ItemsStandLeftToRightAndADragLeftShowsLaterOnes) {
    EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(2)->rectTransform()->anchoredPosition().x, 300);
    EXPECT_EQ(list->lastShownItemIndex(), 3);  // item 3 starts at 450, inside the 500 px view
    Drag({400, 100}, {100, 100});
    EXPECT_FLOAT_EQ(list->scrollOffset(), 300);
    EXPECT_EQ(list->firstShownItemIndex(), 2);  // item 1 ends at 290
    list->MovePanelToItemIndex(10, 0);
    EXPECT_FLOAT_EQ(list->scrollOffset(), 1500);
    EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(10)->rectTransform()->GetWorldCorners()[0].x, 0);
}

TEST_F(LoopTray, EdgePaddingLeavesSpaceBeforeTheFirstItemAndAfterTheLast) {
    list->SetEdgePadding(8);
    // 30 slots of 140 with 29 gaps of 10, and 8 at each end.
    EXPECT_FLOAT_EQ(scroll->content()->rect().width, 30 * 140 + 29 * 10 + 16);
    EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(0)->rectTransform()->GetWorldCorners()[0].x, 8);
    // Item 3 starts at 458: still inside the 500 px view; the last one ends 8 px before the content's end.
    EXPECT_EQ(list->lastShownItemIndex(), 3);
    list->MovePanelToItemIndex(29, 0);
    // Slot 29 starts at 4358, beyond the end of the range: the content is 4506 wide, which leaves
    // 4006 as the largest offset.
    EXPECT_FLOAT_EQ(list->scrollOffset(), list->maxScrollOffset());
    const float lastRight = list->GetShownItemByItemIndex(29)->rectTransform()->GetWorldCorners()[2].x;
    EXPECT_FLOAT_EQ(lastRight, 500 - 8);
    // Slot 10 starts at 1508 and goes flush with the edge: the padding is not kept in front of a
    // slot in the middle.
    list->MovePanelToItemIndex(10, 0);
    EXPECT_FLOAT_EQ(list->GetShownItemByItemIndex(10)->rectTransform()->GetWorldCorners()[0].x, 0);
    list->MovePanelToItemIndex(0, 0);
    // Slot 0 starts at 8, yet the move goes to 0 and not to 8, so the padding before it stays in
    // view.
    EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
    EXPECT_EQ(list->firstShownItemIndex(), 0);
}

}  // namespace
}  // namespace host
