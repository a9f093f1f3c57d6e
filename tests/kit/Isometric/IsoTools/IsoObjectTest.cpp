/*
 * Exercises IsoObject as the link between a position in iso space and the transform in world
 * space. Writing a position rounds it if alignment is on, stores it, raises the change event and
 * moves the transform to the projected point, leaving world z alone. FixIsoPosition goes the other
 * way, from transform to iso position. A subclass with shifted coordinates shows which of these
 * paths use the virtual accessors, and the last test covers the lookup StreetIso does on its own
 * game object.
 */
#include "kit/Isometric/IsoTools/IsoObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "host/core/GameObject.h"
#include "host/core/LogType.h"
#include "kit/Isometric/IsoTools/AStar/StreetIso.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::GameObject;
using host::Vector3;

// An object that keeps its position elsewhere, to show which paths go through the virtual accessors.
class OffsetIso : public IsoObject {
public:
    Vector3 Position() const override {
        // Reads return the stored x plus 10 while writes store x unchanged, so a path that
        // bypasses the virtual getter is off by 10.
        return {IsoObject::Position().x + 10, IsoObject::Position().y, IsoObject::Position().z};
    }
    void SetPosition(const Vector3& value) override {
        // Recorded before the base class can round it, so the list holds exactly what the caller
        // passed.
        writes.push_back(value);
        IsoObject::SetPosition(value);
    }
    std::vector<Vector3> writes;
};

class IsoObjectTest : public host::testing::EngineTest {
protected:
    template <class T = IsoObject>
    T* Make(Vector3 world = {0, 0, 0}) {
        GameObject* go = GameObject::Create("Iso");
        // The transform is placed before the component exists, so a test can see whether creating
        // the component moves it.
        go->transform()->SetPosition(world);
        return go->AddComponent<T>();
    }
};

void ExpectVec(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(IsoObjectTest, StartsWithDefaultsAndConvertsNothingAtCreation) {
    IsoObject* iso = Make({1, 2, 3});
    EXPECT_EQ(iso->SortStep(), 1);
    EXPECT_EQ(iso->Size(), Vector3(1, 1, 1));
    EXPECT_EQ(iso->Position(), Vector3(0, 0, 0));
    EXPECT_TRUE(iso->Alignment());
    // The iso position is zero, yet the transform keeps its place: the two are brought together
    // only by a later write or fix call.
    EXPECT_EQ(iso->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(iso->SortingLayerOrder(), 0);
    EXPECT_EQ(iso->SortingLayerName(), "");
}

// Halves go to the even neighbour: 0.5 becomes 0 while 1.5 and 2.5 both become 2. The event
// reports the rounded value that was stored, not the one passed in.
TEST_F(IsoObjectTest, AlignedWriteSnapsHalvesToEvenAndReportsOldAndNew) {
    IsoObject* iso = Make({0, 0, 7});
    std::vector<std::pair<Vector3, Vector3>> changes;
    iso->OnPositionChange += [&](Vector3 o, Vector3 n) { changes.emplace_back(o, n); };
    iso->SetPosition({0.5f, 1.5f, 2.5f});
    EXPECT_EQ(iso->Position(), Vector3(0, 2, 2));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, Vector3(0, 0, 0));
    EXPECT_EQ(changes[0].second, Vector3(0, 2, 2));
    iso->SetPosition({-1.5f, -0.5f, 2.4f});
    EXPECT_EQ(iso->Position(), Vector3(-2, 0, 2));
    // The object moved to the projection and kept its world z.
    const host::Vector2 w = IsoWorld::IsoToWorld({-2, 0, 2});
    // For (-2, 0, 2) the projection is x = -2 * 0.16 = -0.32 and y = -2 * 0.08 + 2 * 0.16 = 0.16.
    // The 7 is the world z set at creation.
    ExpectVec(iso->transform()->position(), {w.x, w.y, 7});
}

TEST_F(IsoObjectTest, UnalignedWriteStoresTheValue) {
    IsoObject* iso = Make();
    iso->SetAlignment(false);
    iso->SetPosition({0.5f, 1.5f, 2.5f});
    EXPECT_EQ(iso->Position(), Vector3(0.5f, 1.5f, 2.5f));
    // TilePosition rounds when it is read, so the stored fractions stay as they are.
    EXPECT_EQ(iso->TilePosition(), Vector3(0, 2, 2));
}

TEST_F(IsoObjectTest, NonFinitePositionIsRefusedAndTheOldOneKept) {
    IsoObject* iso = Make();
    iso->SetPosition({2, 3, 0});
    int events = 0;
    iso->OnPositionChange += [&](Vector3, Vector3) { ++events; };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One bad component is enough to refuse the whole vector, and each refusal logs one error.
    for (const Vector3& bad : {Vector3(nan, 0, 0), Vector3(0, inf, 0), Vector3(0, 0, -inf)})
        iso->SetPosition(bad);
    EXPECT_EQ(iso->Position(), Vector3(2, 3, 0));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 3u);
}

TEST_F(IsoObjectTest, AlignmentSetterAndFixAlignmentMoveWithoutEvent) {
    IsoObject* iso = Make({0, 0, 4});
    iso->SetAlignment(false);
    iso->SetPosition({1.5f, 0.25f, 0});
    int events = 0;
    iso->OnPositionChange += [&](Vector3, Vector3) { ++events; };

    iso->SetAlignment(false);  // off: stored position kept, object still re-placed
    EXPECT_EQ(iso->Position(), Vector3(1.5f, 0.25f, 0));
    iso->FixAlignment();  // snaps although alignment is off
    EXPECT_EQ(iso->Position(), Vector3(2, 0, 0));
    EXPECT_FALSE(iso->Alignment());
    iso->SetAlignment(false);
    iso->SetPosition({2.5f, 0, 0});
    // Restarts the count after the position write, so that only SetAlignment(true) can add to it.
    events = 0;
    // Turning alignment on rounds the stored position at once, 2.5 to 2, and moves the transform
    // to match without raising the event.
    iso->SetAlignment(true);
    EXPECT_EQ(iso->Position(), Vector3(2, 0, 0));
    EXPECT_EQ(events, 0);
    const host::Vector2 w = IsoWorld::IsoToWorld({2, 0, 0});
    ExpectVec(iso->transform()->position(), {w.x, w.y, 4});
}

TEST_F(IsoObjectTest, FixTransformAndTilePositionReadTheVirtualPosition) {
    OffsetIso* iso = Make<OffsetIso>({0, 0, 1});
    iso->SetAlignment(false);
    iso->SetPosition({0.5f, 2.5f, 0});
    EXPECT_EQ(iso->TilePosition(), Vector3(10, 2, 0));  // 10.5 -> 10
    // The stored x is 0.5, but the projection starts from the virtual 10.5, giving a world x of
    // (10.5 - 2.5) * 0.16 = 1.28.
    const host::Vector2 w = IsoWorld::IsoToWorld({10.5f, 2.5f, 0});
    ExpectVec(iso->transform()->position(), {w.x, w.y, 1});
}

// A world point alone does not determine a height, so FixIsoPosition takes it from the current
// virtual position, here 2, and solves for x and y. The world z of 9 plays no part.
TEST_F(IsoObjectTest, FixIsoPositionWritesTheFloorPointUnderTheObjectAtItsHeight) {
    OffsetIso* iso = Make<OffsetIso>();
    iso->SetAlignment(false);
    iso->SetPosition({-10, 0, 2});  // virtual position (0, 0, 2)
    const host::Vector2 w = IsoWorld::IsoToWorld({3, 1, 2});
    iso->transform()->SetPosition({w.x, w.y, 9});
    // Forgets the write made during set-up, so that the one counted below comes from
    // FixIsoPosition.
    iso->writes.clear();
    iso->FixIsoPosition();
    ASSERT_EQ(iso->writes.size(), 1u);
    // Checks the written value and not Position(), which would add 10 to x and read 13.
    ExpectVec(iso->writes[0], {3, 1, 2}, 1e-4f);
}

TEST_F(IsoObjectTest, SizeStoresOnlyAndCornersFollowPositionAndSize) {
    IsoObject* iso = Make({5, 5, 5});
    iso->SetAlignment(false);
    iso->SetPosition({1, 2, 3});
    const Vector3 placed = iso->transform()->position();
    int events = 0;
    iso->OnPositionChange += [&](Vector3, Vector3) { ++events; };
    // A new size neither moves the object nor raises an event; the corner getters work from the
    // current position and size. With position (1, 2, 3) and size (2, 4, 6) the bottom centre is
    // (1 + 1, 2 + 2, 3), and the full centre adds half the height, 3 + 3 = 6.
    iso->SetSize({2, 4, 6});
    EXPECT_EQ(events, 0);
    EXPECT_EQ(iso->transform()->position(), placed);
    EXPECT_EQ(iso->CenterBottomIsoPosition(), Vector3(2, 4, 3));
    EXPECT_EQ(iso->CenterIsoPosition(), Vector3(2, 4, 6));
    EXPECT_EQ(iso->TopBottomIsoPosition(), Vector3(3, 6, 3));
    EXPECT_EQ(iso->LeftBottomIsoPosition(), Vector3(1, 6, 3));
    EXPECT_EQ(iso->RightBottomIsoPosition(), Vector3(3, 2, 3));
}

TEST_F(IsoObjectTest, BaseSortingSettersOnlyRaiseTheirEvents) {
    IsoObject* iso = Make();
    std::vector<int> orders;
    std::vector<std::string> layers;
    iso->OnSortingOrderChange += [&](int o) { orders.push_back(o); };
    iso->OnSortingLayerChange += [&](const std::string& l) { layers.push_back(l); };
    iso->SetSortingLayerOrder(12);
    iso->SetSortingLayerName("Carpet");
    EXPECT_EQ(orders, std::vector<int>{12});
    EXPECT_EQ(layers, std::vector<std::string>{"Carpet"});
    // The base getter is unchanged after the write, so a subclass that needs to read its order
    // back must store it, as OrderedIso does in the group sorting tests.
    EXPECT_EQ(iso->SortingLayerOrder(), 0);
    EXPECT_EQ(iso->SortingLayerName(), "");
}

TEST_F(IsoObjectTest, StreetIsoFindsItsIsoObjectOnceAtCreation) {
    GameObject* go = GameObject::Create("Street");
    // The IsoObject has to be on the game object before StreetIso is added, because the lookup
    // happens at that moment.
    IsoObject* iso = go->AddComponent<IsoObject>();
    StreetIso* street = go->AddComponent<StreetIso>();
    IsoObject* real = Make();
    street->SetRealIso(real);
    EXPECT_EQ(street->isoComp(), iso);
    // realIso is a separate reference set by the caller, and setting it leaves isoComp alone.
    EXPECT_EQ(street->realIso(), real);

    GameObject* bare = GameObject::Create("Bare");
    StreetIso* lonely = bare->AddComponent<StreetIso>();
    bare->AddComponent<IsoObject>();  // too late: looked up once
    EXPECT_EQ(lonely->isoComp(), nullptr);
}

}  // namespace
}  // namespace velmo
