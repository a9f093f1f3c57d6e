/*
 * Drives the static RectTransform helpers on a child inside a 400 x 300 parent and reads the
 * result back through the host's own getters. The fixture builds both objects before each test, so
 * a test starts from a fresh layout and changes just the child. The size tests record the offsets
 * before the call and compare afterwards, which shows which edges moved and not merely that the
 * size is right. The last test turns from layout to lookup and checks which objects yield a
 * RectTransform at all.
 */
#include <gtest/gtest.h>

#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "tests/host/ui/UiTest.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace {

using host::GameObject;
using host::RectTransform;
using host::Vector2;
using host::Vector3;
using tarn::RectTransformExtensions;

// The parent's size is set to 400 x 300 before the child is created under it, so stretched anchors
// have a known area to fill.
class RectTransformExtensionsTest : public host::testing::UiTest {
public:
    RectTransformExtensionsTest() {
        parent = RT(host::DefaultControls::CreateUIObject("parent"));
        parent->SetSizeDelta({400, 300});
        child = RT(host::DefaultControls::CreateUIObject("child", parent));
    }
    RectTransform* parent;
    RectTransform* child;
};

TEST_F(RectTransformExtensionsTest, SetWidthGrowsAroundACentredPivot) {
    child->SetSizeDelta({100, 50});
    const Vector2 min = child->offsetMin(), max = child->offsetMax();
    RectTransformExtensions::SetWidth(*child, 200);
    EXPECT_FLOAT_EQ(child->offsetMin().x, min.x - 50);
    EXPECT_FLOAT_EQ(child->offsetMax().x, max.x + 50);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetHeight(*child), 50);
    EXPECT_FLOAT_EQ(RectTransformExtensions::GetWidth(*child), 200);
}

// With the pivot at (0, 1) the left and top edges are fixed. The size grows by (60, 40): all 60
// goes to the right edge and all 40 goes below the bottom edge.
TEST_F(RectTransformExtensionsTest, SetSizeWithATopLeftPivotGrowsRightAndDownOnly) {
    child->SetPivot({0, 1});
    child->SetSizeDelta({100, 50});
    const Vector2 min = child->offsetMin(), max = child->offsetMax();
    RectTransformExtensions::SetSize(*child, {160, 90});
    EXPECT_FLOAT_EQ(child->offsetMin().x, min.x);
    EXPECT_FLOAT_EQ(child->offsetMax().y, max.y);
    EXPECT_FLOAT_EQ(child->offsetMax().x, max.x + 60);
    EXPECT_FLOAT_EQ(child->offsetMin().y, min.y - 40);
}

// With anchors at (0, 0) and (1, 1) the size delta is measured against the parent, so a 100 x 100
// rect in a 400 x 300 parent needs a delta of (-300, -200). Writing 100 straight into the delta
// would give 500 x 400. The anchors must survive the resize.
TEST_F(RectTransformExtensionsTest, SetSizeWorksOnStretchedAnchorsToo) {
    RectTransformExtensions::FullScreen(*child, true);
    RectTransformExtensions::SetSize(*child, {100, 100});
    EXPECT_EQ(RectTransformExtensions::GetSize(*child), Vector2(100, 100));
    EXPECT_EQ(child->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(child->anchorMax(), Vector2(1, 1));
}

// The child is given a scale, a position with depth and a size first, so that each reset has
// something to undo. The flag decides about the scale alone: false leaves (2, 2, 2), true sets it
// to one. The depth of 7 has to go too, which is why the whole local position is compared.
TEST_F(RectTransformExtensionsTest, FullScreenStretchesOverTheParentAndResetsPlacement) {
    child->SetLocalScale({2, 2, 2});
    child->SetAnchoredPosition3D({5, 6, 7});
    child->SetSizeDelta({10, 10});
    RectTransformExtensions::FullScreen(*child, false);
    EXPECT_EQ(child->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(RectTransformExtensions::GetSize(*child), Vector2(400, 300));
    EXPECT_EQ(child->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(child->localPosition(), Vector3::zero());
    RectTransformExtensions::FullScreen(*child, true);
    EXPECT_EQ(child->localScale(), Vector3::one());
}

// Just the minimum anchor is moved, so the anchors start apart and both have to be brought to the
// middle. With the anchors together, a size delta of zero also means a rect of no size.
TEST_F(RectTransformExtensionsTest, CenterAnchorsAtTheMiddleWithoutSizeDelta) {
    child->SetAnchorMin({0, 0});
    child->SetSizeDelta({30, 40});
    RectTransformExtensions::Center(*child, false);
    EXPECT_EQ(child->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(child->anchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(child->sizeDelta(), Vector2(0, 0));
}

// The source hangs under the same parent as the child, so equal anchors and anchored positions
// mean the same place. Its values are unusual and differ per property, so a property left out of
// the copy, or mixed up with another, shows as a mismatch.
TEST_F(RectTransformExtensionsTest, CopyTakesScaleAnchorsPivotSizeAndPosition) {
    RectTransform* source = RT(host::DefaultControls::CreateUIObject("source", parent));
    source->SetLocalScale({2, 3, 1});
    source->SetAnchorMin({0.1f, 0.2f});
    source->SetAnchorMax({0.3f, 0.4f});
    source->SetPivot({0, 1});
    source->SetSizeDelta({11, 12});
    source->SetAnchoredPosition3D({7, 8, 9});
    RectTransformExtensions::Copy(*child, *source);
    EXPECT_EQ(child->localScale(), source->localScale());
    EXPECT_EQ(child->anchorMin(), source->anchorMin());
    EXPECT_EQ(child->anchorMax(), source->anchorMax());
    EXPECT_EQ(child->pivot(), source->pivot());
    EXPECT_EQ(child->sizeDelta(), source->sizeDelta());
    EXPECT_EQ(child->anchoredPosition3D(), source->anchoredPosition3D());
}

// A pivot of (0.25, 0.75) in a 100 x 50 rect lies 25 from the left, 75 from the right, 37.5 from
// the bottom and 12.5 from the top. To put the left bottom corner at (10, 20), the pivot therefore
// goes to (35, 57.5). The depth of 3 must be kept, as the setters take two coordinates.
TEST_F(RectTransformExtensionsTest, CornerPositionsPlaceThePivotFromTheRectSize) {
    child->SetSizeDelta({100, 50});
    child->SetPivot({0.25f, 0.75f});
    child->SetLocalPosition({0, 0, 3});
    struct Case {
        void (*set)(RectTransform&, Vector2);
        Vector3 expected;
    };
    const Case cases[] = {
        {RectTransformExtensions::SetPositionOfPivot, {10, 20, 3}},
        {RectTransformExtensions::SetLeftBottomPosition, {10 + 25, 20 + 37.5f, 3}},
        {RectTransformExtensions::SetLeftTopPosition, {10 + 25, 20 - 12.5f, 3}},
        {RectTransformExtensions::SetRightBottomPosition, {10 - 75, 20 + 37.5f, 3}},
        {RectTransformExtensions::SetRightTopPosition, {10 - 75, 20 - 12.5f, 3}},
    };
    // The cases share one child without a reset in between. That works because each setter places
    // the pivot from the given point and not from where the child was.
    for (const auto& c : cases) {
        c.set(*child, {10, 20});
        EXPECT_EQ(child->localPosition(), c.expected);
    }
}

// Plain objects carry an ordinary Transform, so the lookup has to answer null for them instead of
// casting blindly. The cast on nullptr picks the Transform overload.
TEST_F(RectTransformExtensionsTest, AsRectTransformAnswersNoneForMissingDestroyedOrPlainObjects) {
    EXPECT_EQ(RectTransformExtensions::AsRectTransform(host::Ref<GameObject>(child->gameObject())), child);
    EXPECT_EQ(RectTransformExtensions::AsRectTransform(host::Ref<GameObject>()), nullptr);
    GameObject* plain = GameObject::Create("plain");
    EXPECT_EQ(RectTransformExtensions::AsRectTransform(host::Ref<GameObject>(plain)), nullptr);
    EXPECT_EQ(RectTransformExtensions::AsRectTransform(plain->transform()), nullptr);
    EXPECT_EQ(RectTransformExtensions::AsRectTransform(static_cast<host::Transform*>(nullptr)), nullptr);

    // The reference is taken while the object lives, and a frame is run after Destroy, so the
    // lookup meets a reference to something that has gone, not an empty one.
    host::Ref<GameObject> gone = child->gameObject();
    host::Object::Destroy(gone.Get());
    Frame();
    EXPECT_EQ(RectTransformExtensions::AsRectTransform(gone), nullptr);
}

}  // namespace
