/*
 * Covers the state a decoration keeps by itself, without placing it through a manager: its
 * defaults, its collider rectangles, its links up the tree, and the room's sorting groups. Parents
 * are linked by hand with SetPieceParent, so level and root are tested from the links alone.
 * Sorting goes through the room, which files each object under its layer name and numbers one
 * group at a time.
 */
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "tests/kit/Isometric/Deco/Scripts/Areas/AreaFixture.h"

namespace velmo {
namespace {

using host::Vector3;
using testing::AreaTest;
using testing::TestDeco;
using testing::TestRoom;

class DecoTest : public AreaTest {};

TEST_F(DecoTest, StartsUnplacedFacingFrontLeftInGroupZero) {
    // A bare component with no parameters applied, so these are the values every later set-up step
    // starts from.
    Deco* deco = host::GameObject::Create("Deco")->AddComponent<Deco>();
    EXPECT_EQ(deco->WorldDirect(), 0);
    EXPECT_EQ(deco->LocalDirectMultiply, 1);
    EXPECT_EQ(deco->PieceParent(), nullptr);
    EXPECT_EQ(deco->Root(), nullptr);
    EXPECT_EQ(deco->TreeLevel(), 0);
    EXPECT_TRUE(deco->LstAreaPieces.empty());
    EXPECT_EQ(deco->Group(), 0);
    EXPECT_EQ(deco->Info, nullptr);
}

TEST_F(DecoTest, ColliderRectanglesSitAtTheNoZPosition) {
    struct Case {
        Vector3 position, size;
        int direct;
        std::vector<IsoRect> fl, expected;
    };
    // The no-Z position adds Z to both X and Y, so (4, 2, 1) becomes (5, 3). Without rectangles
    // the whole footprint is used. Directions 1 and 3 exchange X with Y and width with height: (0,
    // 1, 1, 2) becomes (1, 0, 2, 1) and lands at (6, 3, 2, 1). Direction 2 leaves the rectangles
    // as they are.
    const Case cases[] = {
        {{4, 2, 1}, {2, 1, 1}, 0, {}, {IsoRect(5, 3, 2, 1)}},
        {{4, 2, 1}, {1, 2, 1}, 1, {IsoRect(0, 1, 1, 2)}, {IsoRect(6, 3, 2, 1)}},
        {{4, 2, 1},
         {2, 1, 1},
         2,
         {IsoRect(0, 1, 1, 2), IsoRect(1, 0, 1, 1)},
         {IsoRect(5, 4, 1, 2), IsoRect(6, 3, 1, 1)}},
        {{0, 0, 0}, {1, 1, 1}, 3, {IsoRect(1, 0, 3, 1)}, {IsoRect(0, 1, 1, 3)}},
    };
    for (const Case& c : cases) {
        TestDeco* deco = MakeDeco("Deco", c.position, c.size);
        deco->SetWorldDirect(c.direct);
        deco->SetFLLocalColliderRects(c.fl);
        EXPECT_EQ(deco->ListColliderRects(), c.expected) << "direct " << c.direct;
    }
}

TEST_F(DecoTest, TreeLevelAndRootFollowThePieces) {
    TestRoom* room = MakeDeco<TestRoom>("Room", {}, {6, 4, 1});
    // The room names itself as root, so everything standing on its pieces, directly or further up,
    // can find it.
    room->SetRoot(room);
    auto floor = AddPiece<AreaPieceFloor>(room, Floor({6, 4}));
    TestDeco* a = MakeDeco("A", {}, {2, 2, 1});
    a->SetPieceParent(floor);
    auto top = AddPiece<AreaPieceFloor>(a, Floor({2, 2}));
    TestDeco* b = MakeDeco("B");
    b->SetPieceParent(top);
    EXPECT_EQ(room->TreeLevel(), 0);
    EXPECT_EQ(a->TreeLevel(), 1);
    EXPECT_EQ(b->TreeLevel(), 2);
    EXPECT_EQ(b->Root(), room);

    // Standing on a piece, the piece's room wins over one set directly.
    TestRoom* other = MakeDeco<TestRoom>("Other");
    // The directly set room is stored although it is hidden for now; it shows once the piece
    // parent is gone.
    b->SetRoot(other);
    EXPECT_EQ(b->Root(), room);
    b->SetPieceParent(nullptr);
    EXPECT_EQ(b->Root(), other);
}

TEST_F(DecoTest, RoomKeepsOneSortingGroupPerLayerName) {
    TestRoom* room = MakeDeco<TestRoom>("Room");
    TestDeco* tile = MakeDeco("Tile", {0, 0, 0});
    TestDeco* carpetFront = MakeDeco("CarpetFront", {0, 0, 0});
    TestDeco* carpetBack = MakeDeco("CarpetBack", {3, 0, 0});
    // Set before the object is added, because the layer name picks the group it is filed under.
    // The other two keep the fixture's layer, Carpet.
    tile->layer = "Tile";

    EXPECT_FALSE(room->RemoveSortingObject(tile));  // no group yet
    room->SortIsoGroup("Tile");                     // nothing to sort
    // A null object is ignored: the Tile group counts one member below, not two.
    room->AddSortingObject(nullptr);
    room->AddSortingObject(tile);
    room->AddSortingObject(carpetFront);
    room->AddSortingObject(carpetBack);
    ASSERT_NE(room->SortingGroupOf("Tile"), nullptr);
    EXPECT_EQ(room->SortingGroupOf("Tile")->Name(), "Tile");
    EXPECT_EQ(room->SortingGroupOf("Tile")->ListIsoObjects().size(), 1u);
    EXPECT_EQ(room->SortingGroupOf("Carpet")->ListIsoObjects().size(), 2u);

    room->SortIsoGroup("Carpet");
    // Numbering starts at 0 with the object furthest back. The next one gets 2 and not 1, so
    // orders within a group need not be consecutive.
    EXPECT_EQ(carpetBack->order, 0);
    EXPECT_EQ(carpetFront->order, 2);
    EXPECT_EQ(tile->order, -1);  // other layers untouched

    EXPECT_TRUE(room->RemoveSortingObject(carpetBack));
    // The second removal answers false because the object has already left its group.
    EXPECT_FALSE(room->RemoveSortingObject(carpetBack));
    EXPECT_FALSE(room->RemoveSortingObject(nullptr));
}

}  // namespace
}  // namespace velmo
