/*
 * Checks the helper that pins a RectTransform's anchors to one of nine points of its parent, and a
 * conversion from screen to anchor position. Each case starts from a new rect with uneven values,
 * so both a changed and an untouched field show up.
 */
#include "kit/Utils/UI/RectTransformUtils.h"

#include <gtest/gtest.h>

#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::TextAnchor;
using host::Vector2;

class RectTransformUtilsTest : public host::testing::EngineTest {
protected:
    // The two anchors differ from each other and from all points in the table below, so a call
    // that does nothing can't pass for a correct one.
    host::RectTransform* Rect() {
        auto* rt = host::GameObject::Create("Skip")->AddComponent<host::RectTransform>();
        rt->SetAnchorMin({0.2f, 0.3f});
        rt->SetAnchorMax({0.7f, 0.9f});
        rt->SetAnchoredPosition({12, -8});
        rt->SetSizeDelta({120, 40});
        return rt;
    }
};

TEST_F(RectTransformUtilsTest, PinsBothAnchorsToTheAnchorsPoint) {
    // In each point x runs from 0 at the left to 1 at the right, and y from 0 at the bottom to 1
    // at the top, so the upper anchors have y = 1.
    const struct {
        TextAnchor anchor;
        Vector2 point;
    } cases[] = {
        {TextAnchor::UpperLeft, {0, 1}},          {TextAnchor::UpperCenter, {0.5f, 1}},
        {TextAnchor::UpperRight, {1, 1}},         {TextAnchor::MiddleLeft, {0, 0.5f}},
        {TextAnchor::MiddleCenter, {0.5f, 0.5f}}, {TextAnchor::MiddleRight, {1, 0.5f}},
        {TextAnchor::LowerLeft, {0, 0}},          {TextAnchor::LowerCenter, {0.5f, 0}},
        {TextAnchor::LowerRight, {1, 0}},
    };
    for (const auto& c : cases) {
        host::RectTransform* rt = Rect();
        RectTransformUtils::SetAlignment(rt, c.anchor);
        EXPECT_EQ(rt->anchorMin(), c.point);
        EXPECT_EQ(rt->anchorMax(), c.point);
        // Only the anchors move: position and size keep their numbers, now measured from the new
        // point.
        EXPECT_EQ(rt->anchoredPosition(), Vector2(12, -8));
        EXPECT_EQ(rt->sizeDelta(), Vector2(120, 40));
    }
}

TEST_F(RectTransformUtilsTest, OtherValuesChangeNothing) {
    host::RectTransform* rt = Rect();
    // None of these values matches one of the nine anchors, and -1 also covers the negative side.
    // The rect must keep its anchors rather than fall back to some default.
    for (const int value : {-1, 9, 42}) RectTransformUtils::SetAlignment(rt, static_cast<TextAnchor>(value));
    EXPECT_EQ(rt->anchorMin(), Vector2(0.2f, 0.3f));
    EXPECT_EQ(rt->anchorMax(), Vector2(0.7f, 0.9f));
    // A null rect must be ignored; the test passes by not crashing.
    RectTransformUtils::SetAlignment(nullptr, TextAnchor::UpperLeft);
}

TEST_F(RectTransformUtilsTest, ScreenToAnchorPositionAnswersTheZeroPoint) {
    EXPECT_EQ(RectTransformUtils::ConvertScreenPositionToAnchorPosition(Rect(), {300, 200}), Vector2(0, 0));
}

}  // namespace
}  // namespace velmo
