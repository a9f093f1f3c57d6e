/*
 * Checks how Setup turns a width and height, plus those of a yard, into the size of a line's
 * target. It scales a transform when one is set and otherwise sizes a sprite renderer; the given
 * sizes are stored as they came.
 */
#include "kit/Isometric/Deco/Scripts/Utils/DecorLineScale.h"

#include <gtest/gtest.h>

#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;

class DecorLineScaleTest : public host::testing::EngineTest {};

// Each axis is its length times its scale, less the padding. With the yard, x is (3 + 2) * 2 - 1 =
// 9 and y is (4 + 2) * 0.5 - 1 = 2. Invert swaps the lengths: 4 * 2 = 8 and 3 * 0.5 = 1.5.
TEST_F(DecorLineScaleTest, StretchesTheTargetToTheLineAndKeepsAnAxisOfScaleZero) {
    struct Case {
        Vector2 scale;
        float padding;
        bool invert, includeYard;
        Vector3 expected;  // local scale, from (5, 6, 7)
    };
    const Case cases[] = {
        {{0, 0}, 0, false, false, {5, 6, 7}},      {{2, 0.5f}, 0, false, false, {6, 2, 7}},
        {{2, 0.5f}, 1, false, true, {9, 2, 7}},  // (3 + 2, 4 + 2) yard included, less the padding
        {{2, 0.5f}, 0, true, false, {8, 1.5f, 7}}, {{0, 1}, 0, false, false, {5, 4, 7}},
    };
    for (const Case& c : cases) {
        auto* line = host::GameObject::Create("Line")->AddComponent<DecorLineScale>();
        line->trans = line->transform();
        // Three different start values make a kept axis recognisable; z is never written.
        line->transform()->SetLocalScale({5, 6, 7});
        line->scale = c.scale;
        line->padding = c.padding;
        line->invert = c.invert;
        line->includeYard = c.includeYard;
        line->Setup(3, 4, 2, 2);
        EXPECT_EQ(line->transform()->localScale(), c.expected);
        EXPECT_EQ(line->size, Vector2(3, 4));
        EXPECT_EQ(line->yardSize, Vector2(2, 2));
    }
}

TEST_F(DecorLineScaleTest, WithoutATransformItSizesTheRendererAndWithNeitherDoesNothing) {
    auto* line = host::GameObject::Create("Line")->AddComponent<DecorLineScale>();
    line->scale = {1, 1};
    // With no target set yet, this call must simply return.
    line->Setup(3, 4, 0, 0);
    auto* renderer = line->gameObject()->AddComponent<host::SpriteRenderer>();
    line->spriteRenderer = renderer;
    line->Setup(3, 4, 0, 0);
    EXPECT_EQ(renderer->size(), Vector2(3, 4));
}

}  // namespace
}  // namespace velmo
