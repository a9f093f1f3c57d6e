/*
 * Checks where layout groups put their children and what size the groups report. A test builds a
 * group at the origin, adds children with preferred sizes, runs a frame so that the pending layout
 * is applied, and compares each child's place as seen from the group's upper left corner. Changing
 * a child, a setting or a parent has to bring about a new layout by the next frame. Rows, columns,
 * nested groups, fitted sizes, text and grids share the same helpers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/ui/ContentSizeFitter.h"
#include "host/ui/GridLayoutGroup.h"
#include "host/ui/HorizontalLayoutGroup.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/Text.h"
#include "host/ui/VerticalLayoutGroup.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

// A child's place in its group: x from the group's left edge, y from its top edge, and size.
struct Cell {
    float x, y, w, h;
};

// Corners go from the lower left through the upper left to the upper right, and world y grows
// upwards, so the distance from the top is groupHeight - c[1].y. This holds only for a group whose
// lower left corner is at the world origin, and groupHeight must be its actual height.
void ExpectCell(RectTransform* child, float groupHeight, Cell expected) {
    const auto c = child->GetWorldCorners();
    EXPECT_NEAR(c[0].x, expected.x, 1e-3f) << child->gameObject()->name();
    EXPECT_NEAR(groupHeight - c[1].y, expected.y, 1e-3f) << child->gameObject()->name();
    EXPECT_NEAR(c[2].x - c[0].x, expected.w, 1e-3f) << child->gameObject()->name();
    EXPECT_NEAR(c[1].y - c[0].y, expected.h, 1e-3f) << child->gameObject()->name();
}

class LayoutGroups : public testing::UiTest {
public:
    // Puts the group at (0, 0), which ExpectCell needs for reading world corners as places in the
    // group.
    template <class Group>
    Group* MakeGroup(float w, float h) {
        GameObject* go = DefaultControls::CreateUIObject("group");
        Place(RT(go), 0, 0, w, h);
        return go->AddComponent<Group>();
    }
    // Children are numbered and stored in the order of creation, across all groups of a test, so
    // an index into the list need not be the index within one parent.
    RectTransform* AddChild(Component* group, float preferredWidth, float preferredHeight) {
        GameObject* go =
            DefaultControls::CreateUIObject("child" + std::to_string(children.size()), group->transform());
        auto* e = go->AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferredWidth);
        e->SetPreferredHeight(preferredHeight);
        children.push_back(RT(go));
        return RT(go);
    }
    std::vector<RectTransform*> children;
};

// Three children of 50, 60 and 70 in a row of 300. With 20 of side padding and two gaps of 10 they
// take 180 + 20 + 20 = 220, which leaves 80 spare; the tests build on these numbers.
class HorizontalRow : public LayoutGroups {
public:
    HorizontalRow() {
        group = MakeGroup<HorizontalLayoutGroup>(300, 100);
        group->SetPadding({10, 10, 5, 5});
        group->SetSpacing(10);
        // Only the width stops expanding. The height still does, so children fill the inner height
        // of 100 - 10 = 90.
        group->SetChildForceExpandWidth(false);
        for (float w : {50.0f, 60.0f, 70.0f}) AddChild(group, w, 20);
    }
    HorizontalLayoutGroup* group;
};

// Each x is the previous x plus width plus gap: 10, then 10 + 50 + 10 = 70, then 70 + 60 + 10 =
// 140. The preferred height is the tallest child plus padding, 20 + 10 = 30.
TEST_F(HorizontalRow, PreferredWidthsFromTheLeftAndFullInnerHeight) {
    Frame();
    ExpectCell(children[0], 100, {10, 5, 50, 90});
    ExpectCell(children[1], 100, {70, 5, 60, 90});
    ExpectCell(children[2], 100, {140, 5, 70, 90});
    EXPECT_FLOAT_EQ(group->preferredWidth(), 220);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 30);
}

// Centred, half of the spare 80 goes in front: 10 + 40 = 50. Upwards, half of 90 - 20 is 35, plus
// 5 of padding gives 40. With expansion each child gains 80 / 3 instead, nothing is left to align
// across, and the last one ends at 300 - 10 = 290.
TEST_F(HorizontalRow, SpareRoomGoesToTheAlignmentOrIsShared) {
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetChildForceExpandHeight(false);
    Frame();
    ExpectCell(children[0], 100, {50, 40, 50, 20});
    ExpectCell(children[2], 100, {180, 40, 70, 20});
    group->SetChildForceExpandWidth(true);
    Frame();
    ExpectCell(children[0], 100, {10, 40, 50 + 80.0f / 3, 20});
    ExpectCell(children[1], 100, {10 + 50 + 80.0f / 3 + 10, 40, 60 + 80.0f / 3, 20});
    ExpectCell(children[2], 100, {290 - 70 - 80.0f / 3, 40, 70 + 80.0f / 3, 20});
}

TEST_F(HorizontalRow, TooLittleRoomShrinksFromPreferredTowardsMin) {
    RT(group)->SetSizeDelta({150, 100});
    Frame();
    // Padding and gaps, 40 in all, do not shrink, and the children have no minimum width. Of the
    // 180 they would like there are 110, so each gets about 0.61 of its preferred width, for
    // example 50 becomes about 30.6.
    const float t = (150.0f - 40) / (220 - 40);
    ExpectCell(children[0], 100, {10, 5, 50 * t, 90});
    ExpectCell(children[1], 100, {10 + 50 * t + 10, 5, 60 * t, 90});
    ExpectCell(children[2], 100, {10 + 110 * t + 20, 5, 70 * t, 90});
}

// Without control the group only places the children. It goes by their actual width of 40, not the
// preferred one, so the second starts at 10 + 40 + 10 = 60.
TEST_F(HorizontalRow, ChildrenKeepTheirSizeWhenNotControlled) {
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    for (RectTransform* c : children) c->SetSizeDelta({40, 30});
    Frame();
    ExpectCell(children[0], 100, {10, 5, 40, 30});
    ExpectCell(children[1], 100, {60, 5, 40, 30});
}

// Neither child leaves a gap behind, so the third starts right at the padding.
TEST_F(HorizontalRow, IgnoredAndInactiveChildrenAreLeftOut) {
    children[0]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    children[1]->gameObject()->SetActive(false);
    Frame();
    ExpectCell(children[2], 100, {10, 5, 70, 90});
}

TEST_F(HorizontalRow, AChildMovedAwayLeavesNoGap) {
    Frame();
    GameObject* elsewhere = DefaultControls::CreateUIObject("elsewhere");
    // The row that lost the child has to lay itself out again, though nothing was called on the
    // row itself.
    children[0]->SetParent(elsewhere->transform());
    Frame();
    ExpectCell(children[1], 100, {10, 5, 60, 90});
    ExpectCell(children[2], 100, {80, 5, 70, 90});
}

// Setting a preferred width only marks the layout as due. The second child stays at 70 until the
// frame ends, then moves to 10 + 80 + 10 = 100. The forced rebuild gives 10 + 20 + 10 = 40 without
// a frame.
TEST_F(HorizontalRow, ChangesApplyAtTheEndOfTheFrameOrAtOnceOnRequest) {
    Frame();
    children[0]->GetComponent<LayoutElement>()->SetPreferredWidth(80);
    ExpectCell(children[1], 100, {70, 5, 60, 90});  // not yet
    Frame();
    ExpectCell(children[1], 100, {100, 5, 60, 90});
    children[0]->GetComponent<LayoutElement>()->SetPreferredWidth(20);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*RT(group));
    ExpectCell(children[1], 100, {40, 5, 60, 90});
}

TEST_F(LayoutGroups, AVerticalColumnFittedToItsContent) {
    auto* column = MakeGroup<VerticalLayoutGroup>(200, 300);
    column->SetSpacing(5);
    column->SetChildForceExpandHeight(false);
    AddChild(column, 30, 40);
    AddChild(column, 30, 60);
    Frame();
    ExpectCell(children[0], 300, {0, 0, 200, 40});
    ExpectCell(children[1], 300, {0, 45, 200, 60});
    // The fitter sets the group's own size from what the group reports: 40 + 5 + 60 = 105 high.
    // The minimum width is 0, because there is no padding and the children ask for no minimum.
    auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Frame();
    EXPECT_FLOAT_EQ(RT(column)->rect().height, 105);
    EXPECT_FLOAT_EQ(RT(column)->rect().width, 0);
}

// The rows take their height of 20 from their children, and the column needs it before it can
// place the second row. Widths go the other way: each row gets 200 and shares it out as 100 per
// child. Children 0 and 1 are in the first row, 2 and 3 in the second.
TEST_F(LayoutGroups, NestedGroupsLayOutInnerSizesFirst) {
    auto* column = MakeGroup<VerticalLayoutGroup>(200, 300);
    column->SetChildForceExpandHeight(false);
    std::vector<RectTransform*> rows;
    for (int r = 0; r < 2; ++r) {
        GameObject* row = DefaultControls::CreateUIObject("row", column->transform());
        // Not expanding its children's height, the row reports no flexible height to the column.
        row->AddComponent<HorizontalLayoutGroup>()->SetChildForceExpandHeight(false);
        rows.push_back(RT(row));
        AddChild(row->GetComponent<HorizontalLayoutGroup>(), 30, 20);
        AddChild(row->GetComponent<HorizontalLayoutGroup>(), 30, 20);
    }
    Frame();
    ExpectCell(rows[0], 300, {0, 0, 200, 20});
    ExpectCell(rows[1], 300, {0, 20, 200, 20});
    ExpectCell(children[1], 300, {100, 0, 100, 20});
    ExpectCell(children[2], 300, {0, 20, 100, 20});
    // A change deep inside re-lays the whole nest.
    children[0]->GetComponent<LayoutElement>()->SetPreferredHeight(50);
    Frame();
    ExpectCell(rows[1], 300, {0, 50, 200, 20});
}

// The text needs no layout element, as it reports its own width: 10 per letter at this font size,
// so 40 for four and 60 for six. The second half checks that a new text alone brings about a new
// layout.
TEST_F(LayoutGroups, ATextReportsItsPreferredSize) {
    auto* row = MakeGroup<HorizontalLayoutGroup>(300, 50);
    row->SetChildForceExpandWidth(false);
    Text* label = DefaultControls::CreateText("label", row->transform());
    label->SetFontSize(20);
    label->SetText("abcd");
    Frame();
    EXPECT_FLOAT_EQ(RT(label)->rect().width, 40);
    label->SetText("abcdef");
    Frame();
    EXPECT_FLOAT_EQ(RT(label)->rect().width, 60);
}

// One grid setup with the cells expected for children 0 to 4, in the order of creation. The name
// becomes part of the test's name.
struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    std::vector<Cell> cells;
};

class GridCells : public LayoutGroups, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridCells, PlacesFiveCellsInTwoColumns) {
    auto* grid = MakeGroup<GridLayoutGroup>(200, 200);
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetStartCorner(GetParam().corner);
    grid->SetStartAxis(GetParam().axis);
    // The preferred sizes have no effect here: the grid gives each child its cell size.
    for (int i = 0; i < 5; ++i) AddChild(grid, -1, -1);
    Frame();
    for (int i = 0; i < 5; ++i)
        ExpectCell(children[static_cast<std::size_t>(i)], 200, GetParam().cells[static_cast<std::size_t>(i)]);
    // Five cells in two columns need three rows: 2 * 50 + 10 = 110 wide and 3 * 40 + 2 * 5 = 130
    // high.
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 110);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 130);
}

using Corner = GridLayoutGroup::Corner;
using GridAxis = GridLayoutGroup::Axis;
// The start corner turns the filling order within the 110 x 130 block and does not move the block,
// which stays at the group's upper left. From the lower right the first cell is therefore at (60,
// 90). By columns, the first column takes three cells before the second gets the other two.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridCells,
    ::testing::Values(
        GridCase{"UpperLeftByRows",
                 Corner::UpperLeft,
                 GridAxis::Horizontal,
                 {{0, 0, 50, 40}, {60, 0, 50, 40}, {0, 45, 50, 40}, {60, 45, 50, 40}, {0, 90, 50, 40}}},
        GridCase{"LowerRightByRows",
                 Corner::LowerRight,
                 GridAxis::Horizontal,
                 {{60, 90, 50, 40}, {0, 90, 50, 40}, {60, 45, 50, 40}, {0, 45, 50, 40}, {60, 0, 50, 40}}},
        GridCase{"UpperLeftByColumns",
                 Corner::UpperLeft,
                 GridAxis::Vertical,
                 {{0, 0, 50, 40}, {0, 45, 50, 40}, {0, 90, 50, 40}, {60, 0, 50, 40}, {60, 45, 50, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host
