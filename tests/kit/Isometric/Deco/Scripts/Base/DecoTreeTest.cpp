// Placing, turning and removing a small tree; the walks; destruction without Remove.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector3;

// A room with a table at (3, 1) carrying two vases, and a box at (0, 0).
class DecoTreeTest : public host::testing::EngineTest {
protected:
    // The order matters: the vases at Z 1 need the tabletop, so the table has to be placed before
    // them. It also fixes the child order the tests expect, vase1 before vase2 and table before
    // box.
    DecoTreeTest() {
        room = world.AddRoom({});
        table = world.Place("table", {3, 1, 0});
        vase1 = world.Place("vase", {3, 1, 1});
        vase2 = world.Place("vase", {4, 1, 1});
        box = world.Place("box", {0, 0, 0});
    }
    // Counts the pieces filed with the manager over all floor and wall areas, which shows whether
    // a removed or moved decoration has left a piece behind.
    std::size_t FiledPieces() const {
        std::size_t n = 0;
        for (const auto& list : {world.manager->FloorAreas(), world.manager->WallAreas()})
            for (const auto& area : list) n += area->LstPieces().size();
        return n;
    }
    // The tabletop that both vases stand on.
    std::shared_ptr<AreaPiece> Top() const { return table->LstAreaPieces[0]; }

    testing::DecoWorld world;
    DecoRoot* room = nullptr;
    Deco *table = nullptr, *vase1 = nullptr, *vase2 = nullptr, *box = nullptr;
};

TEST_F(DecoTreeTest, ApplyPlacesFilesAndRegistersOverlaps) {
    EXPECT_EQ(table->PieceParent(), room->LstAreaPieces[0]);
    EXPECT_EQ(table->LstOverlapPieces(), Deco::AreaPieceList{room->LstAreaPieces[0]});
    EXPECT_EQ(Top()->LstChilds(), (std::vector<Deco*>{vase1, vase2}));
    EXPECT_EQ(Top()->WorldIsoPos(), Vector3(3, 1, 1));
    EXPECT_EQ(FiledPieces(), 3u);  // room floor, room wall, tabletop

    // Same parent, no overlap list: only re-files and re-places the subtree.
    table->Apply(table->PieceParent(), nullptr);
    // Still 3, so applying again takes the tabletop out before filing it anew; otherwise it would
    // be counted twice.
    EXPECT_EQ(FiledPieces(), 3u);
    EXPECT_EQ(table->LstOverlapPieces().size(), 1u);
    EXPECT_EQ(vase2->Position(), Vector3(4, 1, 1));
}

TEST_F(DecoTreeTest, PlacingOnAnotherPieceLeavesTheOldOneFirst) {
    Deco* second = world.Place("table", {0, 2, 0});
    // Only the new parent is given. Leaving the old tabletop, both as child and as overlap, is
    // part of Apply and not the caller's job.
    vase2->Apply(second->LstAreaPieces[0], nullptr);
    EXPECT_EQ(Top()->LstChilds(), std::vector<Deco*>{vase1});
    EXPECT_TRUE(Top()->LstOverlapChilds().size() == 1u);
    EXPECT_EQ(second->LstAreaPieces[0]->LstChilds(), std::vector<Deco*>{vase2});
    EXPECT_EQ(vase2->PieceParent(), second->LstAreaPieces[0]);
}

TEST_F(DecoTreeTest, TurningADecorationTurnsEachChildByItsOwnMultiplier) {
    vase2->LocalDirectMultiply = -1;
    // The table is lifted off the floor, turned, and applied again while unplaced, so the turn has
    // to reach the vases without a room below.
    table->Apply(nullptr, nullptr);
    table->SetWorldDirect(1);
    table->Apply(nullptr, nullptr);
    EXPECT_EQ(Top()->WorldDirect(), 1);
    EXPECT_EQ(vase1->WorldDirect(), 1);
    // The multiplier -1 turns this vase against the table: one step back from 0 is -1, which wraps
    // to 3, while the other vase goes to 1.
    EXPECT_EQ(vase2->WorldDirect(), 3);
    EXPECT_EQ(table->PieceParent(), nullptr);
    EXPECT_EQ(vase1->PieceParent(), Top());  // unplaced, the tree travels along
}

TEST_F(DecoTreeTest, WithoutAnAreaManagerADecorationIsSortedButOffersNoSurface) {
    Deco* loose = world.Create("table", {0, 2, 0});
    // Taken away before placing, so that the tabletop has no manager to be filed with.
    loose->SetAreaManager(nullptr);
    ASSERT_TRUE(world.Place(loose));
    const IsoGroupSorting* group = room->SortingGroupOf("Indoor");
    ASSERT_NE(group, nullptr);
    EXPECT_NE(std::find(group->ListIsoObjects().begin(), group->ListIsoObjects().end(),
                        host::Ref<IsoObject>(loose)),
              group->ListIsoObjects().end());
    EXPECT_EQ(loose->LstAreaPieces[0]->AreaParent(), nullptr);
    // The spot right above the loose table is refused, because an unfiled tabletop cannot be found
    // as a surface.
    EXPECT_FALSE(world.Place(world.Create("vase", {0, 2, 1})));
}

TEST_F(DecoTreeTest, TreeLevelsRootsAndWalksGoDepthFirst) {
    EXPECT_EQ(room->TreeLevel(), 0);
    EXPECT_EQ(table->TreeLevel(), 1);
    EXPECT_EQ(vase1->TreeLevel(), 2);
    EXPECT_EQ(vase1->Root(), room);
    // Each decoration is followed by what stands on it before the next sibling comes, and the
    // starting decoration is not in the list.
    EXPECT_EQ(room->GetAllChilds(), (std::vector<Deco*>{table, vase1, vase2, box}));

    std::vector<Deco*> found;
    room->GetDecosInChilds(nullptr, found);
    EXPECT_TRUE(found.empty());
    // Unlike GetAllChilds, this search tests the starting decoration too, so the room is found.
    // The table fails the test, but its vases are still visited.
    room->GetDecosInChilds([](Deco* d) { return d->TreeLevel() != 1; }, found);
    EXPECT_EQ(found, (std::vector<Deco*>{room, vase1, vase2}));
    EXPECT_EQ(room->GetFirstDecoInChilds([&](Deco* d) { return d->TreeLevel() == 2; }), vase1);
    EXPECT_EQ(room->GetFirstDecoInChilds(nullptr), nullptr);
    EXPECT_EQ(room->GetFirstDecoInChilds([](Deco*) { return false; }), nullptr);

    std::vector<Deco*> visited;
    table->Foreach([&](Deco* d) { visited.push_back(d); }, false);
    EXPECT_EQ(visited, (std::vector<Deco*>{vase1, vase2}));
    // A null callback has to be tolerated; there is nothing to check beyond the call returning.
    table->Foreach(nullptr, true);
}

TEST_F(DecoTreeTest, RemoveOnlySelfHandsBackWhatStoodOnIt) {
    const std::vector<Deco*> unplaced = table->RemoveOnlySelf();
    EXPECT_EQ(unplaced, (std::vector<Deco*>{vase1, vase2}));
    EXPECT_EQ(vase1->PieceParent(), nullptr);
    // Only the room's floor and wall remain: the tabletop is unfiled at once, before the table's
    // object is destroyed.
    EXPECT_EQ(FiledPieces(), 2u);
    EXPECT_EQ(room->LstAreaPieces[0]->LstChilds(), std::vector<Deco*>{box});
    // Destruction takes effect in the next frame, so the references are taken first; afterwards a
    // raw pointer to the table would dangle, while a Ref reads as null.
    host::Ref<Deco> gone(table), kept(vase1);
    Frame();
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_NE(kept.Get(), nullptr);
}

TEST_F(DecoTreeTest, RemoveTakesTheSubtreeAndRemoveChildsKeepsTheDecoration) {
    // The vases and the table are destroyed during this test, so their fate is followed through
    // references and not through the fixture's raw pointers.
    host::Ref<Deco> v1(vase1), v2(vase2), t(table);
    table->RemoveChilds();
    EXPECT_TRUE(Top()->LstChilds().empty());
    Frame();
    EXPECT_EQ(v1.Get(), nullptr);
    EXPECT_NE(t.Get(), nullptr);

    // A new vase goes where the first one stood, so that removing the room has a subtree of full
    // depth to take down again.
    world.Place("vase", {3, 1, 1});
    room->Remove();
    // The manager is emptied within the call; only the objects themselves wait for the frame.
    EXPECT_EQ(FiledPieces(), 0u);
    EXPECT_TRUE(world.manager->FloorAreas().empty());
    Frame();
    EXPECT_EQ(t.Get(), nullptr);
}

TEST_F(DecoTreeTest, RemoveStopsAtAChildThatDoesNotLeave) {
    Deco* stray = world.Create("vase", {3, 1, 1});
    Top()->AddChild(stray);  // a child the piece holds but that does not know its parent
    // The stray child stays in the list after its own removal, so Remove must notice the lack of
    // progress, log it and return instead of waiting for an empty list.
    table->Remove();
    EXPECT_TRUE(log->Contains("Deco.Remove: a child does not leave its piece Indoor"));
}

TEST_F(DecoTreeTest, ADecorationDestroyedWithoutRemoveLeavesNoDeadPieceOrChild) {
    // Bypasses Remove on purpose: the cleanup has to come from the destruction itself.
    host::Object::Destroy(table->gameObject());
    Frame();
    EXPECT_EQ(FiledPieces(), 2u);
    EXPECT_EQ(world.manager->FloorAreas().size(), 1u);  // the tabletop's area went with it
    EXPECT_EQ(room->LstAreaPieces[0]->LstChilds(), std::vector<Deco*>{box});
    // The spot the table stood on is free again, so a box can be placed there.
    EXPECT_TRUE(world.Place("box", {3, 1, 0}));
}

TEST_F(DecoTreeTest, TheManagerMayGoFirstInTheFrameItsWorldEnds) {
    // The manager is queued ahead of the decorations whose pieces are filed with it, so their
    // teardown may find it already gone.
    host::Object::Destroy(world.manager->gameObject());
    host::Object::Destroy(room->gameObject());
    host::Object::Destroy(box->gameObject());
    Frame();
    // Reaching this line is the result: the frame got through the teardown without crashing.
    SUCCEED();
}

}  // namespace
}  // namespace velmo
