/*
 * Drives floor and wall pieces directly, without an area manager, and checks how they take in,
 * place, sort, turn and let go of decorations. AddChild puts a decoration under the piece's object
 * and rebases its position onto the piece's plane, RemoveChild undoes both, and Apply carries a
 * turn on to the children. The decorations record the calls made on them, so the tests see both
 * the result and the way it came about. World position and direction are set by hand before the
 * geometry checks, as the plane coordinates depend on both.
 */
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "host/core/LogType.h"
#include "kit/Isometric/Deco/Scripts/Areas/Area.h"
#include "kit/Isometric/Deco/Scripts/Areas/Calculator.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"
#include "tests/kit/Isometric/Deco/Scripts/Areas/AreaFixture.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;
using testing::AreaTest;
using testing::TestDeco;
using testing::TestRoom;

// Gives each test a 6 by 4 room at the origin that serves as owner for the pieces.
class AreaPieceTest : public AreaTest {
protected:
    AreaPieceTest() {
        room = MakeDeco<TestRoom>("Room", {0, 0, 0}, {6, 4, 1});
        // The room is its own root. Pieces look up the room through their owner's root, and
        // without it those with root sorting would have no group to sort in.
        room->SetRoot(room);
    }
    TestRoom* room;
};

// INT_MIN in X and Y means "no line", since 0 is a real coordinate. LocalDirectMultiply starts at
// 1, so a turn is followed the same way round unless a piece or decoration is mirrored.
TEST_F(AreaPieceTest, NewAreasAndPiecesStartEmptyAndUnplaced) {
    const Area area;
    EXPECT_EQ(area.X, INT_MIN);
    EXPECT_EQ(area.Y, INT_MIN);
    EXPECT_EQ(area.Z, 0);
    EXPECT_TRUE(area.LstPieces().empty());

    const AreaPieceFloor floor("Carpet");
    EXPECT_FALSE(floor.IsWall);
    EXPECT_EQ(floor.LocalDirectMultiply, 1);
    EXPECT_EQ(floor.WorldDirect(), 0);
    EXPECT_EQ(floor.WorldIsoPos(), Vector3(0, 0, 0));
    EXPECT_FALSE(floor.IsLock());
    EXPECT_TRUE(floor.LstChilds().empty());
    EXPECT_TRUE(floor.LstOverlapChilds().empty());
    EXPECT_EQ(floor.Name(), "Carpet");
    EXPECT_TRUE(AreaPieceWall("Tile").IsWall);
}

TEST_F(AreaPieceTest, AreaAddsAndRemovesPieces) {
    Area area;
    auto a = std::make_shared<AreaPieceFloor>("a");
    auto b = std::make_shared<AreaPieceFloor>("b");
    EXPECT_FALSE(area.AddPiece(nullptr));
    EXPECT_TRUE(area.AddPiece(a));
    EXPECT_TRUE(area.AddPiece(b));
    EXPECT_EQ(area.LstPieces(), (std::vector<std::shared_ptr<AreaPiece>>{a, b}));
    EXPECT_FALSE(area.RemovePiece(nullptr));
    EXPECT_TRUE(area.RemovePiece(a));
    EXPECT_FALSE(area.RemovePiece(a));
    EXPECT_EQ(area.LstPieces(), (std::vector<std::shared_ptr<AreaPiece>>{b}));
}

// The parameters carry faces 2 and 7 and real sizes, so the zeros below prove that nothing was
// copied before the missing owner was noticed.
TEST_F(AreaPieceTest, SetupWithoutOwnerDoesNothing) {
    AreaPieceFloor floor("Carpet");
    floor.Setup(nullptr, room->transform(), Floor({2, 3}));
    AreaPieceWall wall("Tile");
    wall.Setup(nullptr, room->transform(), Wall({-4, 0, 0}, {4, 3}));
    for (const AreaPiece* p : {static_cast<AreaPiece*>(&floor), static_cast<AreaPiece*>(&wall)}) {
        EXPECT_EQ(p->Face, 0);
        EXPECT_EQ(p->DecoParent(), nullptr);
        EXPECT_EQ(p->Container(), nullptr);
        EXPECT_EQ(p->FLIsoSize, Vector2(0, 0));
        EXPECT_EQ(p->Root(), nullptr);
    }
}

TEST_F(AreaPieceTest, SetupCopiesParametersAndTakesTheGroupOnlyForOwnSorting) {
    AreaParameters params = Floor({2, 3});
    params.FLLocalPos = {1, 1, 0};
    params.Alone = true;
    auto own = AddPiece<AreaPieceFloor>(room, params);
    EXPECT_EQ(own->Face, 2);
    EXPECT_EQ(own->SortingLayerName, "Carpet");
    EXPECT_TRUE(own->Alone);
    EXPECT_EQ(own->DecoParent(), room);
    EXPECT_EQ(own->FlLocalIsoPos, Vector3(1, 1, 0));
    EXPECT_EQ(own->FLIsoSize, Vector2(2, 3));
    EXPECT_EQ(own->PieceSize(), Vector2(2, 3));
    // AddPiece puts a sorting group on the object only when the piece sorts its own children, and
    // Setup takes it from there.
    ASSERT_NE(own->SortGroup(), nullptr);
    EXPECT_EQ(own->SortGroup()->transform(), own->Container());

    auto shared = AddPiece<AreaPieceFloor>(room, Floor({2, 3}, true));
    EXPECT_TRUE(shared->UseRootSorting);
    EXPECT_EQ(shared->SortGroup(), nullptr);

    // A wall's footprint x is its negated local x, not a size from the parameters.
    auto wall = AddPiece<AreaPieceWall>(room, Wall({-5, 0, 0}, {4, 3}));
    // 5 comes from the local x of -5, and 4 is the length from the piece size; the height of 3 has
    // no place in a footprint.
    EXPECT_EQ(wall->FLIsoSize, Vector2(5, 4));
    EXPECT_EQ(wall->WorldDirect(), 0);
}

TEST_F(AreaPieceTest, IntegerCoordinatesTruncateTowardZeroAndSaturate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 world;
        int direct, x, y, z;
    };
    // An even direction gives X and leaves Y at INT_MIN, an odd one the reverse. So INT_MIN in the
    // first row is the "no line" mark, while Z in the last row is INT_MIN because -1e20 was
    // clamped. NaN becomes 0. A plain cast of NaN or of values beyond int would be undefined.
    const Case cases[] = {
        {{2.7f, -3.9f, 1.5f}, 0, 2, INT_MIN, 1},
        {{2.7f, -3.9f, -1.5f}, 1, INT_MIN, -3, -1},
        {{-0.5f, 0.5f, 0.9f}, 2, 0, INT_MIN, 0},
        {{6, 4, 0}, 3, INT_MIN, 4, 0},
        {{nan, nan, nan}, 0, 0, INT_MIN, 0},
        {{3e10f, -3e10f, 1e20f}, 1, INT_MIN, INT_MIN, INT_MAX},
        {{3e10f, 1, -1e20f}, 0, INT_MAX, INT_MIN, INT_MIN},
    };
    AreaPieceFloor piece("Carpet");
    for (const Case& c : cases) {
        piece.SetWorldIsoPos(c.world);
        piece.SetWorldDirect(c.direct);
        EXPECT_EQ(piece.X(), c.x) << c.world.x;
        EXPECT_EQ(piece.Y(), c.y) << c.world.y;
        EXPECT_EQ(piece.Z(), c.z) << c.world.z;
    }
    // Dropping the height adds z to both x and y: 3 + 1 and 5 + 1.
    piece.SetWorldIsoPos({3, 5, 1});
    EXPECT_EQ(piece.NoZIsoPos(), Vector3(4, 6, 0));
}

// A quarter turn swaps the two ground axes. A wall's piece size is length by height, and the
// height is no ground axis, so that pair stays (4, 3) while the wall's footprint swaps.
TEST_F(AreaPieceTest, SizesSwapForOddDirectionsExceptAWallsPieceSize) {
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({2, 3}));
    auto wall = AddPiece<AreaPieceWall>(room, Wall({-5, 0, 0}, {4, 3}));
    for (int d = 0; d < 4; ++d) {
        floor->SetWorldDirect(d);
        wall->SetWorldDirect(d);
        const bool odd = d % 2 == 1;
        EXPECT_EQ(floor->WorldIsoSize(), odd ? Vector2(3, 2) : Vector2(2, 3));
        EXPECT_EQ(floor->PieceSize(), odd ? Vector2(3, 2) : Vector2(2, 3));
        EXPECT_EQ(wall->WorldIsoSize(), odd ? Vector2(4, 5) : Vector2(5, 4));
        EXPECT_EQ(wall->PieceSize(), Vector2(4, 3));
    }
}

// The floor covers x from 4 to 6 and y from 6 to 7. The near edges belong to it and the far ones
// do not, so a point on the seam of two neighbours falls in one of them. Collision needs real
// overlap, so decorations may stand edge to edge.
TEST_F(AreaPieceTest, FloorContainsHalfOpenAndCollidesStrictly) {
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({2, 1}));
    floor->SetWorldIsoPos({3, 5, 1});  // no-z (4, 6)
    EXPECT_TRUE(floor->ContainsPoint({4, 6}));
    EXPECT_TRUE(floor->ContainsPoint({5.9f, 6.9f}));
    EXPECT_FALSE(floor->ContainsPoint({6, 6}));
    EXPECT_FALSE(floor->ContainsPoint({4, 7}));
    EXPECT_FALSE(floor->IsCollideWithDeco({6, 6, 0}, {1, 1, 1}));     // touches the edge
    EXPECT_TRUE(floor->IsCollideWithDeco({5.9f, 6, 0}, {1, 1, 1}));   // 0.1 inward
    EXPECT_TRUE(floor->IsCollideWithDeco({5.9f, 6, 50}, {1, 1, 0}));  // z plays no part
    // One by one from (3, 5), it ends at (4, 6) and meets the floor in a single corner.
    EXPECT_FALSE(floor->IsCollideWithDeco({3, 5, 0}, {1, 1, 1}));     // before it
}

TEST_F(AreaPieceTest, WallPlaneCoordinatesContainmentAndCollision) {
    auto wall = AddPiece<AreaPieceWall>(room, Wall({-6, 0, 0}, {4, 3}));
    wall->SetWorldIsoPos({6, 1, 0});  // even: the line x = 6, from y 1, 4 long, 3 high
    // On a wall along x = 6 the height is 8 - 6 = 2, and the place along it is 5 - 2 = 3.
    EXPECT_EQ(wall->GetReflectPosFromNoZWorldIsoPos({8, 5, 0}), Vector2(3, 2));  // (6, 3, 2) on the wall
    EXPECT_EQ(wall->GetReflectSizeFromWorldSize({1, 2, 3}), Vector2(2, 3));
    EXPECT_TRUE(wall->ContainsPoint({6, 1}));
    EXPECT_TRUE(wall->ContainsPoint({8, 5}));
    EXPECT_FALSE(wall->ContainsPoint({9, 7}));  // along 4: the far end
    EXPECT_FALSE(wall->ContainsPoint({9, 4}));  // height 3: the top
    // Covers 3 to 4 along the wall and 2 to 3 in height, which is inside the wall.
    EXPECT_TRUE(wall->IsCollideWithDeco({8, 5, 0}, {1, 1, 1}));
    EXPECT_FALSE(wall->IsCollideWithDeco({6, 0, 0}, {1, 1, 1}));    // ends where the wall starts
    EXPECT_TRUE(wall->IsCollideWithDeco({6, 0, 0}, {1, 1.1f, 1}));  // along is size.y on an even wall

    wall->SetWorldDirect(1);
    wall->SetWorldIsoPos({2, 4, 0});  // odd: the line y = 4
    // The axes change roles on y = 4: the height is 5 - 4 = 1 and the place along is 8 - 1 = 7.
    EXPECT_EQ(wall->GetReflectPosFromNoZWorldIsoPos({8, 5, 0}), Vector2(7, 1));
    EXPECT_EQ(wall->GetReflectSizeFromWorldSize({1, 2, 3}), Vector2(1, 3));
    EXPECT_TRUE(wall->ContainsPoint({2, 4}));
    // Height 0, but along 6, which is the far end of a wall that starts at 2 and is 4 long.
    EXPECT_FALSE(wall->ContainsPoint({6, 4}));
    // One wide from x = 1, it ends at 2 where the wall begins. The 5 in y must not count; a width
    // of 1.5 reaches in.
    EXPECT_FALSE(wall->IsCollideWithDeco({1, 4, 0}, {1, 5, 1}));  // along is size.x on an odd wall
    EXPECT_TRUE(wall->IsCollideWithDeco({1, 4, 0}, {1.5f, 1, 1}));
}

TEST_F(AreaPieceTest, FloorChildIsRebasedOntoThePieceHeightWithoutMovingOnScreen) {
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    floor->SetWorldIsoPos({0, 0, 2});
    TestDeco* child = MakeDeco("Chair", {2, 3, 0.005f});  // |z| <= 0.01 counts as no height
    floor->AddChild(child);
    // The height of 2 is taken off x and y again: (2, 3) becomes (0, 1, 2), which has the same
    // no-z position.
    EXPECT_EQ(child->Position(), Vector3(0, 1, 2));
    EXPECT_EQ(child->transform()->parent(), floor->Container());
    EXPECT_EQ(floor->LstChilds(), std::vector<Deco*>{child});

    TestDeco* lifted = MakeDeco("Lamp", {1, 1, 1});  // no-z (2, 2)
    const Vector3 screen = lifted->transform()->position();
    floor->AddChild(lifted);
    // Its own height goes in first: (1, 1, 1) is no-z (2, 2), and less 2 on both axes that is (0,
    // 0, 2).
    EXPECT_EQ(lifted->Position(), Vector3(0, 0, 2));
    EXPECT_NEAR(lifted->transform()->position().x, screen.x, 1e-5f);
    EXPECT_NEAR(lifted->transform()->position().y, screen.y, 1e-5f);
}

// A decoration may override SetPosition, so the piece must move it through that setter and not
// behind its back. MakeDeco clears the record, which leaves just the rebase in it.
TEST_F(AreaPieceTest, RebaseWritesThroughTheChildsPositionSetter) {
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    floor->SetWorldIsoPos({0, 0, 1.7f});  // height 1: truncated
    TestDeco* child = MakeDeco("Chair", {2.5f, 3.6f, 0});
    floor->AddChild(child);
    ASSERT_EQ(child->positionWrites.size(), 1u);
    EXPECT_EQ(child->positionWrites[0], Vector3(1.5f, 2.6f, 1));
    EXPECT_EQ(child->Position(), Vector3(1.5f, 2.6f, 1));
}

TEST_F(AreaPieceTest, WallChildKeepsItsNoZPositionOnEitherWallLine) {
    auto even = AddPiece<AreaPieceWall>(room, Wall({-6, 0, 0}, {4, 3}));
    even->SetWorldIsoPos({6, 0, 0});
    TestDeco* a = MakeDeco("Frame", {6, 3, 2});
    even->AddChild(a);
    // No-z (8, 5) is height 2, along 3 on x = 6, so the position comes out as it went in.
    EXPECT_EQ(a->Position(), Vector3(6, 3, 2));
    EXPECT_EQ(a->transform()->parent(), even->Container());

    auto odd = AddPiece<AreaPieceWall>(room, Wall({-4, 0, 0}, {6, 3}));
    odd->SetWorldDirect(1);
    odd->SetWorldIsoPos({0, 4, 0});
    TestDeco* b = MakeDeco("Clock", {6, 3, 2});
    odd->AddChild(b);
    // The same no-z (8, 5) is height 1, along 7 on the line y = 4. The coordinates change, but the
    // spot on screen does not.
    EXPECT_EQ(b->Position(), Vector3(7, 4, 1));
    EXPECT_EQ(IsoUtils::RemoveZOfPosition(b->Position()), Vector3(8, 5, 0));
}

TEST_F(AreaPieceTest, ChildrenSortInThePieceOrInTheRoomsGroupOfTheirLayer) {
    auto own = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    TestDeco* a = MakeDeco("A", {0, 0, 0});
    TestDeco* b = MakeDeco("B", {1, 0, 0});
    own->AddChild(a);
    own->AddChild(b);
    EXPECT_EQ(own->ListIsoObjects().size(), 2u);
    EXPECT_EQ(b->order, 0);  // sorted at once: the farther one first
    EXPECT_EQ(a->order, 2);
    // A piece that sorts its own children must not enter them in the room's groups as well.
    EXPECT_EQ(room->SortingGroupOf("Carpet"), nullptr);

    auto shared = AddPiece<AreaPieceFloor>(room, Floor({6, 4}, true, "Indoor"));
    TestDeco* c = MakeDeco("C", {0, 0, 0});
    TestDeco* d = MakeDeco("D", {2, 0, 0});
    // The children's layer is set apart from the piece's "Indoor" to show which of the two names
    // the group.
    c->layer = d->layer = "Tile";
    shared->AddChild(c);
    shared->AddChild(d);
    ASSERT_NE(room->SortingGroupOf("Tile"), nullptr);  // the child's layer names the group
    EXPECT_EQ(room->SortingGroupOf("Tile")->ListIsoObjects().size(), 2u);
    EXPECT_TRUE(shared->ListIsoObjects().empty());
    // The room sorts the piece's layer, which has no group yet: no orders handed out.
    EXPECT_EQ(c->order, -1);
    // Sorting the group by its real name hands out the orders, the farther one first as in the
    // piece's own group.
    room->SortIsoGroup("Tile");
    EXPECT_EQ(d->order, 0);
    EXPECT_EQ(c->order, 2);
}

// With no room there is no group to join. The child is still taken in and listed; only the sorting
// is left out.
TEST_F(AreaPieceTest, RootSortingWithoutARoomSortsNowhere) {
    TestDeco* loose = MakeDeco("Loose", {}, {4, 4, 1});  // no room set, stands on nothing
    auto shared = AddPiece<AreaPieceFloor>(loose, Floor({4, 4}, true));
    TestDeco* child = MakeDeco("Child");
    shared->AddChild(child);
    EXPECT_EQ(shared->Root(), nullptr);
    EXPECT_TRUE(shared->ListIsoObjects().empty());
    EXPECT_EQ(shared->LstChilds(), std::vector<Deco*>{child});
}

TEST_F(AreaPieceTest, RemoveChildDetachesFlattensAndLeavesTheGroup) {
    auto own = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    own->SetWorldIsoPos({0, 0, 2});
    auto shared = AddPiece<AreaPieceFloor>(room, Floor({6, 4}, true));
    TestDeco* a = MakeDeco("A", {1, 1, 0});
    TestDeco* b = MakeDeco("B", {3, 1, 0});
    own->AddChild(a);
    shared->AddChild(b);

    TestDeco* stranger = MakeDeco("Stranger", {5, 5, 0});
    // A decoration that is not a child is refused before anything is done to it, so the stranger
    // keeps its position.
    EXPECT_FALSE(own->RemoveChild(stranger));
    EXPECT_FALSE(own->RemoveChild(nullptr));
    EXPECT_EQ(stranger->Position(), Vector3(5, 5, 0));

    EXPECT_TRUE(own->RemoveChild(a));
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // On the piece at height 2 it stood at (-1, -1, 2). Taken off, it goes back to height 0 at the
    // same no-z spot, ready to be placed on another height.
    EXPECT_EQ(a->Position(), Vector3(1, 1, 0));  // (-1, -1, 2) flattened
    EXPECT_TRUE(own->LstChilds().empty());
    EXPECT_TRUE(own->ListIsoObjects().empty());
    EXPECT_FALSE(own->RemoveChild(a));

    EXPECT_TRUE(shared->RemoveChild(b));
    // The room's group must let go of it too, or it would go on sorting a decoration that has
    // left.
    EXPECT_TRUE(room->SortingGroupOf("Carpet")->ListIsoObjects().empty());
}

// Each removal takes out one entry, so a decoration added twice has to be removed twice. Null is
// neither added nor found.
TEST_F(AreaPieceTest, OverlapChildrenAreAListWithoutDuplicateCheck) {
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    TestDeco* a = MakeDeco("A");
    floor->AddOverlapChild(a);
    floor->AddOverlapChild(a);
    floor->AddOverlapChild(nullptr);
    EXPECT_EQ(floor->LstOverlapChilds(), (std::vector<Deco*>{a, a}));
    EXPECT_TRUE(floor->RemoveOverlapChild(a));
    EXPECT_EQ(floor->LstOverlapChilds(), std::vector<Deco*>{a});
    EXPECT_FALSE(floor->RemoveOverlapChild(nullptr));
    EXPECT_TRUE(floor->RemoveOverlapChild(a));
    EXPECT_FALSE(floor->RemoveOverlapChild(a));
}

TEST_F(AreaPieceTest, FloorOverlapsComeFromColliderRectanglesChildrenFirst) {
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    TestDeco* placed = MakeDeco("Placed", {0, 0, 0}, {2, 2, 1});
    TestDeco* beside = MakeDeco("Beside", {4, 0, 0}, {1, 1, 1});
    TestDeco* over = MakeDeco("Over", {1, 1, 0}, {1, 1, 1});
    floor->AddChild(placed);
    floor->AddChild(beside);
    floor->AddOverlapChild(over);
    floor->AddOverlapChild(placed);  // a placed child is also an overlap child: listed twice

    TestDeco* probe = MakeDeco("Probe", {1, 1, 0}, {1, 1, 1});
    // The probe lies inside both "placed" and "over". Children come first and overlap children
    // after them, which is why "placed" stands at both ends.
    EXPECT_EQ(floor->GetOverlapChilds(probe), (std::vector<Deco*>{placed, over, placed}));
    // Shifted by (3, -1) from (1, 1), the rectangle covers the unit square at (4, 0), just where
    // "beside" stands. The probe's own size would still hit the other two.
    probe->SetFLLocalColliderRects({IsoRect(3, -1, 1, 1)});  // the rectangles decide, not the size
    EXPECT_EQ(floor->GetOverlapChilds(probe), std::vector<Deco*>{beside});
    EXPECT_TRUE(floor->GetOverlapChilds(nullptr).empty());
    // The qualified call goes past the floor's override to the base, which has no shape to test
    // against and finds nothing.
    EXPECT_TRUE(AreaPieceFloor("bare").AreaPiece::GetOverlapChilds(probe).empty());
}

TEST_F(AreaPieceTest, WallOverlapsUseCurrentSizesOnTheWallPlane) {
    auto wall = AddPiece<AreaPieceWall>(room, Wall({-6, 0, 0}, {4, 3}));
    wall->SetWorldIsoPos({6, 0, 0});
    TestDeco* frame = MakeDeco("Frame", {6, 1, 1}, {1, 2, 1});  // along [1, 3), height [1, 2)
    wall->AddChild(frame);
    TestDeco* probe = MakeDeco("Probe", {9, 6, 0}, {1, 1, 1});  // no-z (9, 6): along 3, height 3
    EXPECT_TRUE(wall->GetOverlapChilds(probe).empty());
    // Height now runs from 1 to 4 and meets the probe's 3 to 4, but along the wall the frame still
    // ends at 3. Both axes must overlap.
    frame->SetSize({1, 2, 3});                           // taller now: reaches height 4
    EXPECT_TRUE(wall->GetOverlapChilds(probe).empty());  // still ends where the probe starts along
    // Along now runs from 1 to 3.5, past the probe's start at 3. The size changed after AddChild,
    // so the piece must read it at the time of the call.
    frame->SetSize({1, 2.5f, 3});
    EXPECT_EQ(wall->GetOverlapChilds(probe), std::vector<Deco*>{frame});
}

TEST_F(AreaPieceTest, ApplyTurnsRepositionsAndReappliesEachChild) {
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    floor->SetWorldIsoPos({10, 20, 0});
    TestDeco* same = MakeDeco("Same", {}, {2, 1, 1});
    TestDeco* mirrored = MakeDeco("Mirrored", {}, {1, 1, 1});
    floor->AddChild(same);
    floor->AddChild(mirrored);
    same->SetWorldDirect(3);
    same->FLLocalIsoPos = {1, 2, 0};
    mirrored->SetWorldDirect(0);
    mirrored->LocalDirectMultiply = -1;
    same->directs.clear();
    mirrored->directs.clear();

    // Apply gets the number of quarter turns, not the new direction. The piece's own direction is
    // set first, because the children are placed by its turned size, here 4 by 6 instead of 6 by
    // 4.
    floor->SetWorldDirect(1);
    floor->Apply(1);
    EXPECT_EQ(same->directs, std::vector<int>{0});      // 3 + 1 wraps once
    // Directions stay within 0 to 3. The mirrored child turns the other way, so its step is -1.
    EXPECT_EQ(mirrored->directs, std::vector<int>{3});  // 0 - 1 wraps once
    EXPECT_EQ(same->Position(),
              Calculator::GetChildWorldPositionFollowParent(0, 1, {1, 2, 0}, {2, 1, 1}, {10, 20, 0}, {4, 6}));
    ASSERT_EQ(same->applies.size(), 1u);
    // Each child is applied again to the piece it already stands on, with a null overlap list.
    EXPECT_EQ(same->applies[0].parent, floor);
    EXPECT_FALSE(same->applies[0].withOverlaps);

    // Without a turn the children are still placed and applied again, so changes further down the
    // tree get through.
    floor->Apply(0);
    EXPECT_EQ(same->directs.size(), 1u);  // no turn: no direction write
    EXPECT_EQ(same->applies.size(), 2u);
}

TEST_F(AreaPieceTest, ApplySortsOwnGroupOnlyWhenTurnedAndTheRoomsGroupAlways) {
    auto own = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    TestDeco* a = MakeDeco("A", {0, 0, 0});
    // AddChild flattens b from (0, 0, 1) to (1, 1, 0), beside a and farther off, so the first sort
    // sees no stack.
    TestDeco* b = MakeDeco("B", {0, 0, 1});
    own->AddChild(a);
    own->AddChild(b);
    const auto order = [&] { return std::vector<int>{a->order, b->order}; };
    const std::vector<int> before = order();
    // These local positions put b on top of a. Apply takes them over even without a turn, so only
    // a new sort can change the orders.
    a->FLLocalIsoPos = {0, 0, 0};
    b->FLLocalIsoPos = {0, 0, 1};
    own->Apply(0);
    EXPECT_EQ(order(), before);  // stacked members would have swapped had it sorted
    own->Apply(1);
    EXPECT_NE(order(), before);

    auto shared = AddPiece<AreaPieceFloor>(room, Floor({6, 4}, true));
    TestDeco* c = MakeDeco("C", {0, 0, 0});
    TestDeco* d = MakeDeco("D", {0, 0, 1});
    shared->AddChild(c);
    shared->AddChild(d);
    c->FLLocalIsoPos = {0, 0, 0};
    d->FLLocalIsoPos = {0, 0, 1};
    const std::vector<int> first{c->order, d->order};
    // No turn here either, yet the orders change: the room's group is sorted on every Apply.
    shared->Apply(0);
    EXPECT_NE((std::vector<int>{c->order, d->order}), first);
}

TEST_F(AreaPieceTest, RootAndLockAreReadAtTheTopOfTheTree) {
    auto roomFloor = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    TestDeco* table = MakeDeco("Table", {1, 1, 0}, {2, 2, 1});
    roomFloor->AddChild(table);
    // The link upwards is written by hand, because the recording decoration's Apply notes the call
    // without running the base. Root, TreeLevel and IsLock climb along this link.
    table->SetPieceParent(roomFloor);
    auto tableTop = AddPiece<AreaPieceFloor>(table, Floor({2, 2}));
    EXPECT_EQ(roomFloor->Root(), room);
    // The way up goes from the table top to the table, to the room's floor and to the room.
    EXPECT_EQ(tableTop->Root(), room);
    EXPECT_EQ(table->TreeLevel(), 1);

    roomFloor->Lock();
    EXPECT_TRUE(tableTop->IsLock());  // locking the room's piece closes the tree
    tableTop->Unlock();
    EXPECT_TRUE(tableTop->IsLock());
    roomFloor->Unlock();
    tableTop->Lock();
    EXPECT_FALSE(tableTop->IsLock());  // only the topmost piece counts

    AreaPieceFloor orphan("orphan");  // never set up: no owner
    // Without an owner the piece is the top of its own tree, so its own flag counts.
    orphan.Lock();
    EXPECT_TRUE(orphan.IsLock());
    EXPECT_EQ(orphan.Root(), nullptr);
}

TEST_F(AreaPieceTest, LogWritesOneErrorLineEach) {
    // Both texts are compared whole, and as a list of exactly two they also prove that the base's
    // Log adds no line. The wall's Y prints as -2147483648, the INT_MIN mark of an even direction.
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({2, 1}));
    floor->SetWorldIsoPos({3, 5, 1});
    floor->FlLocalIsoPos = {0.5f, 0, 0};
    floor->Log();
    auto wall = AddPiece<AreaPieceWall>(room, Wall({-6, 0, 0}, {4, 3}));
    wall->SetWorldIsoPos({6, 0, 0});
    wall->Log();
    AreaPieceFloor("base").AreaPiece::Log();  // the base writes nothing
    const std::vector<std::string> expected{
        "Layer Name: Carpet - Z: 1 - Face: 2 \n FLLocalIsoPos: (0.5, 0, 0) - WorldIsoPos: (3, 5, 1) - "
        "NoZPosition: (4, "
        "6, 0) \n Size: (2, 1)",
        " Parent name: Room - Direct: 0 - Layer: 7 - X: 6 - Y: -2147483648 - Size: (6, 4) - Piece Size: (4, "
        "3) \n "
        "FLLocalPos: (-6, 0, 0) - NoZPosition: (6, 0, 0) - WorldPos: (6, 0, 0)"};
    EXPECT_EQ(log->Texts(host::LogType::Error), expected);
}

TEST_F(AreaPieceTest, DestroyedChildrenAreSkippedEverywhere) {
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    TestDeco* keep = MakeDeco("Keep", {0, 0, 0});
    TestDeco* gone = MakeDeco("Gone", {0, 0, 0});
    floor->AddChild(keep);
    floor->AddChild(gone);
    floor->AddOverlapChild(gone);
    // Nobody tells the piece: it still has the decoration as child, overlap child and sorting
    // member, and must pass over it in all three.
    host::Object::DestroyImmediate(gone->gameObject());
    EXPECT_EQ(floor->LstChilds(), std::vector<Deco*>{keep});
    EXPECT_TRUE(floor->LstOverlapChilds().empty());
    TestDeco* probe = MakeDeco("Probe", {0, 0, 0});
    // "Gone" stood on the same spot as "Keep" and was entered in two lists, so it would show up
    // here twice if it were still counted.
    EXPECT_EQ(floor->GetOverlapChilds(probe), std::vector<Deco*>{keep});
    floor->Apply(1);
    EXPECT_EQ(keep->applies.size(), 1u);
    floor->Sort();
    EXPECT_EQ(floor->ListIsoObjects().size(), 1u);
}

TEST_F(AreaPieceTest, APieceWhoseOwnerIsDestroyedIsNeverReachedAgain) {
    TestDeco* shelf = MakeDeco("Shelf", {}, {2, 2, 1});
    std::weak_ptr<AreaPiece> watch;
    Area area;
    TestDeco* visitor = MakeDeco("Visitor");
    {
        auto piece = AddPiece<AreaPieceFloor>(shelf, Floor({2, 2}));
        area.AddPiece(piece);
        piece->AddOverlapChild(visitor);
        visitor->SetPieceParent(piece);  // as if it stood there, its object kept elsewhere
        watch = piece;
    }
    host::Object::DestroyImmediate(shelf->gameObject());
    // The area and the visitor both refer to the piece, so its end here shows that neither keeps
    // it alive.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(area.LstPieces().empty());
    EXPECT_EQ(visitor->PieceParent(), nullptr);
    // With its piece gone the visitor counts as standing on nothing: level 0 and no root, rather
    // than a climb through a dead owner.
    EXPECT_EQ(visitor->TreeLevel(), 0);
    EXPECT_EQ(visitor->Root(), nullptr);
}

}  // namespace
}  // namespace velmo
