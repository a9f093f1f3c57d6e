/*
 * Builds small trees of UI objects, sets anchors, pivots, sizes and positions on them, and
 * compares the local rects, local positions and world corners that come out with numbers worked by
 * hand. The parameterised suites cover how one child follows its parent's rect. The single tests
 * cover the setters that work backwards from edges or positions, nested resizing, reparenting and
 * cloning. Objects made without a parent serve as roots, so their anchored position is also their
 * world position. The reparenting and cloning tests share one badge and one box builder, and judge
 * the result with a common check on both stored values and world corners.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/host/ui/UiTest.h"

namespace host {
namespace {

using RectLayout = testing::UiTest;

// Compares within float rounding, because the sides come from multiplied anchors and pivots. The
// checks don't stop the test, so one run reports every side that is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

// One row of the anchor table. The size is the parent's size times the anchor span, plus
// sizeDelta, and the rect starts at minus pivot times size, since a local rect is measured from
// the element's own pivot.
struct RectCase {
    const char* name;
    // The rows fill these five by position and they share a type, so two swapped values still
    // compile and merely test something else.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;              // local rect
    Vector2 localPosition;  // in a 400 x 200 parent with its pivot at the centre
};

class RectFromAnchors : public RectLayout, public ::testing::WithParamInterface<RectCase> {};

// The setters run on a child that is already parented, so both results have to follow each later
// change. The local position is the point the pivot picks between the anchors, measured from the
// parent's pivot, plus the anchored position.
TEST_P(RectFromAnchors, FollowsTheParentRect) {
    const RectCase& c = GetParam();
    GameObject* parentGo = DefaultControls::CreateUIObject("parent");
    RT(parentGo)->SetSizeDelta({400, 200});
    RectTransform* rt = RT(DefaultControls::CreateUIObject("child", parentGo->transform()));
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(rt->rect(), c.rect);
    EXPECT_FLOAT_EQ(rt->localPosition().x, c.localPosition.x);
    EXPECT_FLOAT_EQ(rt->localPosition().y, c.localPosition.y);
}

// Worked for StretchHorizontalAtTop: the width is 400 x 1 + 0 = 400 and the height 200 x 0 + 30 =
// 30. The pivot (0.5, 1) puts the rect's start at (-200, -30). The anchors lie on the parent's top
// edge at y = 100, so an anchored y of -10 gives a local y of 90. The row names become test names,
// so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectFromAnchors,
    ::testing::Values(
        RectCase{"CentredPoint",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {0, 0},
                 {100, 50},
                 {-50, -25, 100, 50},
                 {0, 0}},
        RectCase{
            "LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {-190, -80}},
        RectCase{"UpperRightPivotTopRight",
                 {1, 1},
                 {1, 1},
                 {1, 1},
                 {-5, -5},
                 {60, 40},
                 {-60, -40, 60, 40},
                 {195, 95}},
        RectCase{"StretchAll", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}, {0, 0}},
        RectCase{"StretchWithInset",
                 {0, 0},
                 {1, 1},
                 {0.5f, 0.5f},
                 {0, 0},
                 {-20, -40},
                 {-190, -80, 380, 160},
                 {0, 0}},
        RectCase{"StretchHorizontalAtTop",
                 {0, 1},
                 {1, 1},
                 {0.5f, 1},
                 {0, -10},
                 {0, 30},
                 {-200, -30, 400, 30},
                 {0, 90}},
        RectCase{"StretchVerticalLeftHalf",
                 {0, 0},
                 {0.5f, 1},
                 {0, 0.5f},
                 {0, 0},
                 {0, 0},
                 {0, -100, 200, 200},
                 {-200, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A new element stretched over its parent covers it, wherever the parent's pivot puts the parent's rect.
class NewChildUnderPivot : public RectLayout, public ::testing::WithParamInterface<Vector2> {};

// The title's anchored position is not set here: it has to be zero from creation and stay so while
// the anchors change. A title centred on the band's pivot instead of on its anchors would stick
// out of the band as soon as that pivot left the centre.
TEST_P(NewChildUnderPivot, StretchedOverItsParentCoversIt) {
    Canvas* canvas = MakeCanvas();
    RectTransform* band = RT(DefaultControls::CreateImage("band", canvas->transform()));
    band->SetAnchorMin({0, 0});
    band->SetAnchorMax({1, 0});
    band->SetPivot(GetParam());
    band->SetSizeDelta({0, 72});
    RectTransform* title = RT(DefaultControls::CreateText("title", band));
    title->SetAnchorMin({0, 0});
    title->SetAnchorMax({1, 1});
    title->SetSizeDelta({0, 0});
    EXPECT_EQ(title->anchoredPosition(), Vector2(0, 0));
    const auto want = band->GetWorldCorners();
    const auto got = title->GetWorldCorners();
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << "corner " << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << "corner " << i;
    }
}

// With a centred pivot, the pivot and the middle of the rect coincide, so that row alone could not
// tell the two apart. At (0.2, 0.9) the 72 high band runs from -64.8 to 7.2 around its pivot, with
// its middle at -28.8.
INSTANTIATE_TEST_SUITE_P(Pivots, NewChildUnderPivot,
                         ::testing::Values(Vector2(0.5f, 0.5f), Vector2(0.5f, 0), Vector2(0, 0), Vector2(1, 1),
                                           Vector2(0.2f, 0.9f)));

// With its pivot at the lower left, the parent's rect runs from (0, 0) to (400, 200). The child's
// default anchors are at the middle, so zero anchored position means local (200, 100), not (0, 0).
TEST_F(RectLayout, ANewPointChildSitsAtItsAnchorsUnderAnOffCentrePivot) {
    RectTransform* parent = RT(DefaultControls::CreateUIObject("parent"));
    parent->SetPivot({0, 0});
    parent->SetSizeDelta({400, 200});
    RectTransform* child = RT(DefaultControls::CreateUIObject("child", parent));
    EXPECT_EQ(child->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(child->localPosition(), Vector3(200, 100, 0));  // the parent's centre
}

TEST_F(RectLayout, OffsetsMoveTheEdgesAndKeepTheOthers) {
    GameObject* parentGo = DefaultControls::CreateUIObject("parent");
    RT(parentGo)->SetSizeDelta({400, 200});
    RectTransform* rt = RT(DefaultControls::CreateUIObject("child", parentGo->transform()));
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 20});
    // This call must move the upper right edges and leave the lower left ones where the call
    // before put them, which the offsetMin check below confirms.
    rt->SetOffsetMax({-30, -40});
    // The size is 400 - 10 - 30 = 360 by 200 - 20 - 40 = 140. The rect starts at minus half of
    // that because it is measured from the child's own pivot; the uneven insets show up in the
    // anchored position instead.
    ExpectRect(rt->rect(), {-180, -70, 360, 140});
    EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rt->sizeDelta(), Vector2(-40, -60));
    // The rect's centre sits between the insets: (10 - 30) / 2, (20 - 40) / 2.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(-10, -10));
}

// A resize at the root has to reach a grandchild through a stretched middle element, with no
// setter called on either of them afterwards.
TEST_F(RectLayout, StretchedChildrenFollowANestedResize) {
    RectTransform* outer = RT(DefaultControls::CreateUIObject("outer"));
    outer->SetSizeDelta({400, 200});
    RectTransform* middle = RT(DefaultControls::CreateUIObject("middle", outer));
    middle->SetAnchorMin({0, 0});
    middle->SetAnchorMax({1, 1});
    middle->SetSizeDelta({-100, -100});
    RectTransform* inner = RT(DefaultControls::CreateUIObject("inner", middle));
    inner->SetAnchorMin({1, 1});
    inner->SetAnchorMax({1, 1});
    inner->SetPivot({1, 1});
    inner->SetSizeDelta({10, 10});

    // The middle grows from 300 x 100 to 500 x 300, so its upper right corner moves from (150, 50)
    // to (250, 150) and takes the inner box along.
    outer->SetSizeDelta({600, 400});
    ExpectRect(middle->rect(), {-250, -150, 500, 300});
    // Pinned to the middle's upper right corner, wherever that went.
    EXPECT_FLOAT_EQ(inner->localPosition().x, 250);
    EXPECT_FLOAT_EQ(inner->localPosition().y, 150);
    // Corners run lower left, upper left, upper right, lower right, so 2 and 0 are the opposite
    // ends of the 10 x 10 box.
    const auto corners = inner->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[2].x, 250);
    EXPECT_FLOAT_EQ(corners[2].y, 150);
    EXPECT_FLOAT_EQ(corners[0].x, 240);
    EXPECT_FLOAT_EQ(corners[0].y, 140);
}

// Scale applies around the pivot: 100 x 50 doubled is 200 x 100, which centred on (300, 100) spans
// 200 to 400 and 50 to 150.
TEST_F(RectLayout, WorldCornersIncludeScaleAndPosition) {
    RectTransform* rt = RT(DefaultControls::CreateUIObject("r"));
    rt->SetSizeDelta({100, 50});
    rt->SetLocalScale({2, 2, 1});
    rt->SetAnchoredPosition({300, 100});
    const auto c = rt->GetWorldCorners();
    EXPECT_EQ(c[0], Vector3(200, 50, 0));
    EXPECT_EQ(c[1], Vector3(200, 150, 0));
    EXPECT_EQ(c[2], Vector3(400, 150, 0));
    EXPECT_EQ(c[3], Vector3(400, 50, 0));
}

// Local and anchored position are two views of one placement. The anchors sit at the parent's
// lower left, (-200, -100) from its pivot, so local (-150, -50) is anchored (50, 50). Depth has no
// anchor and passes through unchanged both ways.
TEST_F(RectLayout, SettingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform* parent = RT(DefaultControls::CreateUIObject("parent"));
    parent->SetSizeDelta({400, 200});
    RectTransform* rt = RT(DefaultControls::CreateUIObject("child", parent));
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetLocalPosition({-150, -50, 7});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(50, 50));
    EXPECT_EQ(rt->anchoredPosition3D(), Vector3(50, 50, 7));
    rt->SetAnchoredPosition3D({0, 0, 3});
    EXPECT_EQ(rt->localPosition(), Vector3(-200, -100, 3));
}

// Keeping the anchored position means the box itself moves: it covered -40 to 60 on both axes, and
// with the pivot at its lower left it covers 10 to 110.
TEST_F(RectLayout, APivotChangeKeepsTheAnchoredPosition) {
    RectTransform* rt = RT(DefaultControls::CreateUIObject("r"));
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({10, 10});
    rt->SetPivot({0, 0});
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 10));
    ExpectRect(rt->rect(), {0, 0, 100, 100});
}

TEST_F(RectLayout, SizeWithCurrentAnchorsAndParentEdges) {
    RectTransform* parent = RT(DefaultControls::CreateUIObject("parent"));
    parent->SetSizeDelta({400, 200});
    RectTransform* rt = RT(DefaultControls::CreateUIObject("child", parent));
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0.5f, 1});
    // The anchors span half of 400, so a width of 300 leaves a sizeDelta of 300 - 200 = 100.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(rt->rect().width, 300);
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, 100);

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    const auto c = rt->GetWorldCorners();
    EXPECT_FLOAT_EQ(c[1].y, 90);  // 10 below the parent's top at 100
    EXPECT_FLOAT_EQ(c[0].y, 40);
    // Replaces the width of 300 set above: the right edge is at 200 - 20 = 180 and the left edge
    // 30 further in. World numbers equal the parent's local ones here because the parent is
    // centred on the origin.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 30);
    const auto d = rt->GetWorldCorners();
    EXPECT_FLOAT_EQ(d[2].x, 180);
    EXPECT_FLOAT_EQ(d[0].x, 150);
}

// Adding the component swaps the object's transform, so go->transform() is read again afterwards.
// The child's parent link must also point to the new transform, or the hierarchy would hang on the
// replaced one.
TEST_F(RectLayout, ReplacingThePlainTransformKeepsPlacementAndChildren) {
    GameObject* go = GameObject::Create("plain");
    GameObject* child = GameObject::Create("child", go->transform());
    go->transform()->SetLocalPosition({30, 40, 5});
    auto* rt = go->AddComponent<RectTransform>();
    EXPECT_EQ(go->transform(), rt);
    EXPECT_EQ(rt->localPosition(), Vector3(30, 40, 5));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(30, 40));
    EXPECT_EQ(child->transform()->parent(), rt);
}

// SetParent without a second argument keeps the world position, so the anchored position is
// recomputed: (150, 120) less the new parent's centre (100, 100) gives (50, 20).
TEST_F(RectLayout, ReparentingKeepsTheWorldPlaceByDefault) {
    RectTransform* a = RT(DefaultControls::CreateUIObject("a"));
    a->SetSizeDelta({200, 200});
    a->SetAnchoredPosition({100, 100});
    RectTransform* b = RT(DefaultControls::CreateUIObject("b"));
    b->SetAnchoredPosition({150, 120});
    b->SetParent(a);
    EXPECT_EQ(b->position(), Vector3(150, 120, 0));
    EXPECT_EQ(b->anchoredPosition(), Vector2(50, 20));
}

TEST_F(RectLayout, AnInstantiatedCopyKeepsItsRectsAndControls) {
    Canvas* canvas = MakeCanvas();
    Button* original = DefaultControls::CreateButton("Play", canvas->transform());
    Place(RT(original), 10, 20, 120, 40);
    GameObject* copy = Object::Instantiate(original->gameObject(), canvas->transform());
    auto* rt = dynamic_cast<RectTransform*>(copy->transform());
    // An assertion that ends the test, because the next lines dereference the pointer.
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->sizeDelta(), Vector2(120, 40));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(rt->pivot(), Vector2(0, 0));
    auto* label = dynamic_cast<RectTransform*>(copy->transform()->Find("Text"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect().size(), Vector2(120, 40));  // still stretched over the button
    // The copy's button tints its own image, not the original's.
    auto* button = copy->GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->targetGraphic(), copy->GetComponent<Image>());
}

// A badge pinned 10 px in from the top left corner of whatever it is put into.
RectTransform* MakeTopLeftBadge(Transform* parent = nullptr) {
    RectTransform* rt = RectLayout::RT(DefaultControls::CreateUIObject("badge", parent));
    // Anchors and pivot all pick the top left corner, so the anchored position is the plain corner
    // to corner distance, whatever the size of the container. Y points up, hence the -10 for going
    // down.
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({40, 20});
    rt->SetAnchoredPosition({10, -10});
    return rt;
}

// Made without a parent and centred on the origin until moved, so a 400 x 200 box spans -200 to
// 200 and -100 to 100.
RectTransform* MakeBox(Vector2 size) {
    RectTransform* rt = RectLayout::RT(DefaultControls::CreateUIObject("box"));
    rt->SetSizeDelta(size);
    return rt;
}

// Checks the stored values and then the world corners, since right values alone would not show
// that the badge was actually laid out again in its new parent.
void ExpectTopLeftBadgeIn(const RectTransform* badge, const RectTransform* box) {
    EXPECT_EQ(badge->parent(), box);
    EXPECT_EQ(badge->anchoredPosition(), Vector2(10, -10));
    EXPECT_EQ(badge->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(badge->anchorMax(), Vector2(0, 1));
    EXPECT_EQ(badge->pivot(), Vector2(0, 1));
    EXPECT_EQ(badge->sizeDelta(), Vector2(40, 20));
    // Its top left corner sits 10 px right of and below the box's top left corner.
    const auto mine = badge->GetWorldCorners();
    const auto theirs = box->GetWorldCorners();
    EXPECT_FLOAT_EQ(mine[1].x, theirs[1].x + 10);
    EXPECT_FLOAT_EQ(mine[1].y, theirs[1].y - 10);
}

// The second move goes between containers of different size and place, so a leftover local
// position would show. The small box's top left corner is at (250, 350), which puts the badge's at
// (260, 340).
TEST_F(RectLayout, ReparentingWithoutKeepingWorldKeepsTheAnchoredPlacement) {
    RectTransform* box = MakeBox({400, 200});
    RectTransform* badge = MakeTopLeftBadge();
    badge->SetParent(box, false);
    ExpectTopLeftBadgeIn(badge, box);

    RectTransform* small = MakeBox({100, 100});
    small->SetAnchoredPosition({300, 300});
    badge->SetParent(small, false);
    ExpectTopLeftBadgeIn(badge, small);
}

TEST_F(RectLayout, ReparentingWithoutKeepingWorldLetsAStretchedChildFillItsNewParent) {
    RectTransform* band = RT(DefaultControls::CreateUIObject("band", MakeBox({100, 50})));
    band->SetAnchorMin({0, 0});
    band->SetAnchorMax({1, 1});
    band->SetSizeDelta({-10, -10});
    Transform* child = DefaultControls::CreateUIObject("child", band)->transform();
    RectTransform* box = MakeBox({400, 200});
    box->SetAnchoredPosition({-250, 70});
    band->SetParent(box, false);
    // The band was 90 x 40 in its first parent and becomes 390 x 190 in this one. Centred on
    // (-250, 70), it starts at (-250 - 195, 70 - 95).
    ExpectRect(band->GetWorldRect(), {-445, -25, 390, 190});
    EXPECT_EQ(band->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(child->position(), Vector3(-250, 70, 0));  // its own children come along
}

// The box's pivot is its top left corner, at world (-100, 50). The badge stays at (10, -10), so
// measured from that corner it is at (10 + 100, -10 - 50).
TEST_F(RectLayout, ReparentingKeepingWorldStillKeepsTheWorldPlaceUnderAnOffCentreParent) {
    RectTransform* box = MakeBox({400, 200});
    box->SetPivot({0, 1});
    box->SetAnchoredPosition({-100, 50});
    RectTransform* badge = MakeTopLeftBadge();
    const Vector3 before = badge->position();
    badge->SetParent(box, true);
    EXPECT_EQ(badge->position(), before);
    EXPECT_EQ(badge->anchoredPosition(), Vector2(110, -60));
}

TEST_F(RectLayout, AnInstantiatedTemplateLandsAtItsAnchorsInTheParent) {
    // The factory builds the badge without a parent, so fitting it into the box is left to
    // Instantiate.
    engine->templates().Register("Badge", [] { return MakeTopLeftBadge()->gameObject(); });
    RectTransform* box = MakeBox({400, 200});
    auto* badge = dynamic_cast<RectTransform*>(Object::Instantiate("Badge", box)->transform());
    ASSERT_NE(badge, nullptr);
    ExpectTopLeftBadgeIn(badge, box);

    // A clone of a placed instance, into another size of container, lands the same way.
    RectTransform* small = MakeBox({100, 100});
    // The source sits at local (-190, 90) in the wide box, while the right place in the small one
    // is (-40, 40). Copying the local position would therefore fail the check.
    auto* clone = dynamic_cast<RectTransform*>(Object::Instantiate(badge->gameObject(), small)->transform());
    ASSERT_NE(clone, nullptr);
    ExpectTopLeftBadgeIn(clone, small);
}

TEST_F(RectLayout, AClonedPlacedRectKeepsItsAnchoredPlacementInItsNewParent) {
    RectTransform* box = MakeBox({400, 200});
    RectTransform* original = MakeTopLeftBadge(box);
    Transform* label = DefaultControls::CreateUIObject("label", original)->transform();
    auto* labelRect = static_cast<RectTransform*>(label);
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    labelRect->SetSizeDelta({-4, -4});

    RectTransform* small = MakeBox({100, 100});
    // Without a third argument Instantiate keeps the anchored placement, unlike SetParent, whose
    // default keeps the world place. The badge covers -40 to 0 and 20 to 40, and its label lies 2
    // px inside that.
    auto* clone = dynamic_cast<RectTransform*>(Object::Instantiate(original->gameObject(), small)->transform());
    ASSERT_NE(clone, nullptr);
    ExpectTopLeftBadgeIn(clone, small);
    auto* cloneLabel = dynamic_cast<RectTransform*>(clone->Find("label"));
    ASSERT_NE(cloneLabel, nullptr);
    ExpectRect(cloneLabel->GetWorldRect(), {-38, 22, 36, 16});  // still inset 2 px inside the badge

    // Kept world placement: the clone covers the original on screen.
    auto* kept = dynamic_cast<RectTransform*>(Object::Instantiate(original->gameObject(), small, true)->transform());
    ASSERT_NE(kept, nullptr);
    // Both rects are (-190, 70, 40, 20), well outside the small box that the clone now belongs to.
    ExpectRect(kept->GetWorldRect(), original->GetWorldRect());
}

}  // namespace
}  // namespace host
