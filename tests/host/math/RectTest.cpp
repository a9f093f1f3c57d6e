/*
 * Checks a rectangle stored as a position plus a size. Edge setters must adjust both so that the
 * opposite edge stays put, while the center and position setters move the rectangle whole.
 * Containment is half open and overlap needs shared area.
 */
#include "host/math/Rect.h"

#include <gtest/gtest.h>

namespace host {
namespace {

struct ContainsCase {
    Vector2 point;
    bool inside;
};

// With max edges excluded, a point on the border between two adjoining rectangles belongs to just
// one of them.
TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    Rect r{10, 20, 100, 50};
    const ContainsCase cases[] = {
        {{10, 20}, true},  {{50, 40}, true},   {{109.99f, 69.99f}, true}, {{110, 40}, false},
        {{50, 70}, false}, {{110, 70}, false}, {{9.99f, 40}, false},      {{50, 19.99f}, false},
    };
    for (const ContainsCase& c : cases) EXPECT_EQ(r.Contains(c.point), c.inside) << c.point;
}

TEST(Rect, MinAndMaxSettersMoveOneEdgeOnly) {
    Rect r{10, 20, 100, 50};
    // The right edge stays at 110, so moving the left edge from 10 to 0 widens the rectangle to
    // 110.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 20, 110, 50));
    r.SetYMax(100);
    EXPECT_EQ(r, Rect(0, 20, 110, 80));
    r.SetMin({5, 30});
    EXPECT_EQ(r.max(), Vector2(110, 100));
    EXPECT_EQ(r.min(), Vector2(5, 30));
    r.SetMax({15, 40});
    EXPECT_EQ(r, Rect(5, 30, 10, 10));
}

TEST(Rect, CenterPositionAndSize) {
    Rect r{0, 0, 10, 20};
    EXPECT_EQ(r.center(), Vector2(5, 10));
    r.SetCenter({0, 0});
    EXPECT_EQ(r, Rect(-5, -10, 10, 20));
    r.SetPosition({1, 2});
    EXPECT_EQ(r.size(), Vector2(10, 20));
    r.SetSize({3, 4});
    EXPECT_EQ(r, Rect(Vector2(1, 2), Vector2(3, 4)));
    EXPECT_EQ(r.position(), Vector2(1, 2));
}

TEST(Rect, OverlapsNeedsSharedAreaNotJustAnEdge) {
    Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
    // The two rectangles meet only along the line x = 10.
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));
    EXPECT_FALSE(r.Overlaps({0, -5, 5, 5}));
    EXPECT_FALSE(r.Overlaps({20, 20, 5, 5}));
}

TEST(Rect, MinMaxRectAndZero) {
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    EXPECT_EQ(Rect::zero(), Rect(0, 0, 0, 0));
}

}  // namespace
}  // namespace host
