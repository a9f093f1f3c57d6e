/*
 * Tests the geometry, conversion and sorting helpers that the iso classes build on. The geometry
 * cases are mostly about borders: which touching edges count as overlap, containment or being in
 * front. The sorting tests fix the exact sequence of comparisons, because a comparison that is not
 * a consistent ordering makes the result depend on it. The last test repeats the overlap and front
 * checks with real objects, whose position comes from the virtual getter.
 */
#include "kit/Isometric/IsoTools/IsoUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "kit/Isometric/IsoTools/IsoObject.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;

TEST(IsoUtils, GeometryTests) {
    struct Case {
        const char* what;
        bool actual;
        bool expected;
    };
    // Each call runs while the table is being built, and the loop below only compares the stored
    // results. Touching is treated differently by each helper: unit rectangles at x = 0 and x = 1
    // do not collide, yet a rectangle does contain one of the same extent. Points use the range
    // from the lower edge up to but not including the upper one, so a point on a border shared by
    // two neighbouring tiles belongs to just one. On z both ends count, so a point between two
    // stacked boxes is in both.
    const Case cases[] = {
        // Collision is strict and ignores z.
        {"rects sharing an edge", IsoUtils::Collision(IsoRect(0, 0, 1, 1), IsoRect(1, 0, 1, 1)), false},
        {"rects overlapping by 0.1", IsoUtils::Collision(IsoRect(0, 0, 1, 1), IsoRect(0.9f, 0, 1, 1)), true},
        {"rects sharing a y edge", IsoUtils::Collision(IsoRect(0, 0, 1, 1), IsoRect(0, -1, 1, 1)), false},
        {"rect inside rect", IsoUtils::Collision(IsoRect(0, 0, 4, 4), IsoRect(1, 1, 1, 1)), true},
        {"2D overlap", IsoUtils::Collision(Vector2(0, 0), Vector2(2, 2), Vector2(1, 1), Vector2(2, 2)), true},
        {"2D apart", IsoUtils::Collision(Vector2(0, 0), Vector2(2, 2), Vector2(2, 0), Vector2(2, 2)), false},
        {"lists with a hit",
         IsoUtils::Collision(std::vector{IsoRect(5, 5, 1, 1), IsoRect(0, 0, 1, 1)},
                             std::vector{IsoRect(0.5f, 0.5f, 1, 1)}),
         true},
        {"lists without a hit",
         IsoUtils::Collision(std::vector{IsoRect(5, 5, 1, 1)}, std::vector{IsoRect(0, 0, 1, 1)}), false},
        {"empty first list", IsoUtils::Collision(std::vector<IsoRect>{}, std::vector{IsoRect(0, 0, 1, 1)}),
         false},
        {"empty second list", IsoUtils::Collision(std::vector{IsoRect(0, 0, 1, 1)}, std::vector<IsoRect>{}),
         false},
        // Rectangle containment allows touching edges.
        {"contains touching", IsoUtils::IsRect2DContainsOtherRect2D({0, 0}, {2, 2}, {0, 0}, {2, 2}), true},
        {"contains inner", IsoUtils::IsRect2DContainsOtherRect2D({1, 1}, {1, 1}, {0, 0}, {3, 3}), true},
        {"sticks out", IsoUtils::IsRect2DContainsOtherRect2D({1, 1}, {2.5f, 1}, {0, 0}, {3, 3}), false},
        {"starts before", IsoUtils::IsRect2DContainsOtherRect2D({-0.1f, 1}, {1, 1}, {0, 0}, {3, 3}), false},
        // Point containment is half-open on x and y.
        {"point on lower edges", IsoUtils::IsRect2DContainsAPoint({0, 0}, {0, 0}, {2, 1}), true},
        {"point on upper x edge", IsoUtils::IsRect2DContainsAPoint({2, 0.5f}, {0, 0}, {2, 1}), false},
        {"point on upper y edge", IsoUtils::IsRect2DContainsAPoint({1, 1}, {0, 0}, {2, 1}), false},
        {"point before", IsoUtils::IsRect2DContainsAPoint({-0.01f, 0.5f}, {0, 0}, {2, 1}), false},
        // ... and closed on z in 3D.
        {"3D on top face", IsoUtils::IsRect3DContainsAPoint({0, 0, 2}, {0, 0, 1}, {1, 1, 1}), true},
        {"3D on bottom face", IsoUtils::IsRect3DContainsAPoint({0.5f, 0.5f, 1}, {0, 0, 1}, {1, 1, 1}), true},
        {"3D above", IsoUtils::IsRect3DContainsAPoint({0.5f, 0.5f, 2.01f}, {0, 0, 1}, {1, 1, 1}), false},
        {"3D on upper x face", IsoUtils::IsRect3DContainsAPoint({1, 0.5f, 1.5f}, {0, 0, 1}, {1, 1, 1}),
         false},
        // IsFront: the footprint tests decide first, in order, then height.
        {"same footprint and z, a over b", IsoUtils::IsFront({0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}),
         false},
        {"same footprint, a higher", IsoUtils::IsFront({0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}), true},
        {"same footprint, a lower", IsoUtils::IsFront({0, 0, 0}, {1, 1, 1}, {0, 0, 1}, {1, 1, 1}), false},
        {"a beyond b on x though higher", IsoUtils::IsFront({1, 0, 5}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}),
         false},
        {"a beyond b on y though higher", IsoUtils::IsFront({0, 1, 5}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}),
         false},
        {"b beyond a on x though lower", IsoUtils::IsFront({0, 0, 0}, {1, 1, 1}, {1, 0, 5}, {1, 1, 1}), true},
        {"b beyond a on y", IsoUtils::IsFront({0, 0, 0}, {1, 1, 1}, {0, 1, 5}, {1, 1, 1}), true},
        {"a beyond on x, b beyond on y", IsoUtils::IsFront({1, 0, 0}, {1, 1, 1}, {0, 1, 0}, {1, 1, 1}),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(IsoUtils, RemovesAndAddsHeightAlongTheViewLine) {
    // One unit of height projects to the same place as one step on both x and y, so (3, 5, 1) and
    // (4, 6, 0) share a screen point. Removing z therefore adds it to x and y, and adding a height
    // subtracts it again.
    EXPECT_EQ(IsoUtils::RemoveZOfPosition({3, 5, 1}), Vector3(4, 6, 0));
    EXPECT_EQ(IsoUtils::RemoveZOfPosition({3, 5, -2}), Vector3(1, 3, 0));
    EXPECT_EQ(IsoUtils::AddZToIsoPosition({4, 6, 9}, 1), Vector3(3, 5, 1));  // p.z is ignored
    EXPECT_EQ(IsoUtils::MaxDirectValue, 3);
}

// Converting an out-of-range float or a NaN to int is undefined in C++, so the helper has to catch
// these before the cast. The value 2147483520 is the largest float below 2^31 and must still pass
// through unchanged, which guards against a limit set too low.
TEST(IsoUtils, TruncationSaturatesAndTakesNaNToZero) {
    struct Case {
        float in;
        int out;
    };
    const Case cases[] = {{2.9f, 2},
                          {-2.9f, -2},
                          {-0.5f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {3e9f, INT_MAX},
                          {-3e9f, INT_MIN},
                          {std::numeric_limits<float>::infinity(), INT_MAX},
                          {-std::numeric_limits<float>::infinity(), INT_MIN},
                          {2147483520.0f, 2147483520}};
    for (const Case& c : cases) EXPECT_EQ(IsoUtils::TruncateToInt(c.in), c.out) << c.in;
}

TEST(IsoUtils, WritesVectorsWithShortestNumbers) {
    // The float nearest to 0.1 prints as 0.1 and not with its full binary expansion, and whole
    // numbers get no decimal point.
    EXPECT_EQ(IsoUtils::ToText(Vector3(1, -2.5f, 0.1f)), "(1, -2.5, 0.1)");
    EXPECT_EQ(IsoUtils::ToText(Vector2(6, 4)), "(6, 4)");
}

// Callers with an inconsistent comparison, such as the group sorting, get results that depend on
// this sequence. A change to the loops that still sorts plain numbers correctly could reorder
// their objects.
TEST(IsoUtilsBubbleSort, ComparesEveryPairOnceWithTheLaterElementFirst) {
    std::vector<int> list{3, 1, 2, 0};
    std::vector<std::pair<int, int>> calls;
    const BubbleSortCompare<int> record = [&](const int& a, const int& b) {
        calls.emplace_back(a, b);
        // Always answering false prevents any exchange, so the recorded pairs show the pure
        // visiting order. Four elements give 4 * 3 / 2 = 6 calls.
        return false;
    };
    IsoUtils::BubbleSort(&list, record);
    // n(n - 1)/2 calls, e[i] against e[j] for i from the end down, j from the front up.
    const std::vector<std::pair<int, int>> expected{{0, 3}, {0, 1}, {0, 2}, {2, 3}, {2, 1}, {1, 3}};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2, 0}));
}

TEST(IsoUtilsBubbleSort, SortsListsAndArraysAndIgnoresMissingOnes) {
    // True means that the first argument belongs before the second. With {4, 3, 2, 1}, comparing 1
    // with 4 exchanges the two ends, then comparing 2 with 3 exchanges the middle, and the list is
    // sorted.
    const BubbleSortCompare<int> smallerFirst = [](const int& a, const int& b) { return a < b; };
    std::vector<int> list{5, 2, 9, 1, 5};
    IsoUtils::BubbleSort(&list, smallerFirst);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 5, 5, 9}));
    std::vector<int> viaLambda{3, 1, 2};
    // A plain lambda is accepted too, with the element type taken from the list; the reversed test
    // sorts downwards.
    IsoUtils::BubbleSort(&viaLambda, [](const int& a, const int& b) { return a > b; });
    EXPECT_EQ(viaLambda, (std::vector<int>{3, 2, 1}));
    std::array<int, 4> array{4, 3, 2, 1};
    IsoUtils::BubbleSort(&array, smallerFirst);
    EXPECT_EQ(array, (std::array<int, 4>{1, 2, 3, 4}));

    int calls = 0;
    // The comma expression counts the call and then returns true, so any comparison at all would
    // show in the total.
    const BubbleSortCompare<int> counting = [&](const int&, const int&) { return ++calls, true; };
    std::vector<int> one{7};
    IsoUtils::BubbleSort(&one, counting);
    // A bare nullptr has no list type, so the casts choose the vector form here and the array form
    // below.
    IsoUtils::BubbleSort(static_cast<std::vector<int>*>(nullptr), counting);
    IsoUtils::BubbleSort(static_cast<std::array<int, 3>*>(nullptr), counting);
    EXPECT_EQ(calls, 0);
}

class IsoUtilsObjects : public host::testing::EngineTest {};

// Objects go through the virtual Position and the stored size.
class ShiftedIso : public IsoObject {
public:
    // Fixed at x = 5 whatever is stored, so a helper that read the stored position would see both
    // objects at the origin and report a collision.
    Vector3 Position() const override { return {5, 0, 0}; }
};

TEST_F(IsoUtilsObjects, ObjectFormsUseVirtualPositionAndStoredSize) {
    IsoObject* a = host::GameObject::Create("A")->AddComponent<IsoObject>();
    ShiftedIso* b = host::GameObject::Create("B")->AddComponent<ShiftedIso>();
    EXPECT_FALSE(IsoUtils::Collision(*a, *b));
    // The footprint of a now runs from 0 to 5.5 on x and reaches into b, which covers 5 to 6. With
    // the default size it ended at 1.
    a->SetSize({5.5f, 1, 1});
    EXPECT_TRUE(IsoUtils::Collision(*a, *b));
    // Footprints overlap at the same height: neither is in front.
    EXPECT_FALSE(IsoUtils::IsFront(*a, *b));
    // Ending exactly at 5 only touches b. That is no overlap, and it already counts as b lying
    // beyond a.
    a->SetSize({5, 1, 1});
    EXPECT_TRUE(IsoUtils::IsFront(*a, *b));   // b beyond a along x
    EXPECT_FALSE(IsoUtils::IsFront(*b, *a));  // b beyond a: never in front
}

}  // namespace
}  // namespace velmo
