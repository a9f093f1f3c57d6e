// Filing, the placement search, turning the world and the room operations of the area manager.
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector2;
using host::Vector3;
using testing::TileFace;
using testing::WallpaperFace;

// Works on one DecoWorld and its manager. Tests that need exact geometry file hand-made pieces
// through Owner, while the others place the world's own rooms and decorations.
class AreaManagerTest : public host::testing::EngineTest {
protected:
    // An unplaced owner of the given pieces, filed by its Apply.
    Deco* Owner(Vector3 position, std::vector<AreaParameters> pieces) {
        DecoParameters p = world.ParametersOf("box");
        p.ListAreas = std::move(pieces);
        Deco* deco = world.Create("box", position);
        // Pieces go in one by one in list order, so entry i of the test's list is
        // owner->LstAreaPieces[i]; the tests index on that.
        for (const auto& a : p.ListAreas) deco->AddAreaPiece(a);
        // A null parent leaves the owner standing nowhere, yet its pieces are filed, so a
        // following Move can already find them.
        deco->Apply(nullptr, nullptr);
        return deco;
    }
    static AreaParameters Piece(bool wall, int face, Vector3 local, Vector2 size, bool alone = false) {
        AreaParameters a;
        a.IsWall = wall;
        a.Face = face;
        a.SortingLayerName = "Indoor";
        a.FLLocalPos = local;
        a.PieceSize = size;
        a.Alone = alone;
        return a;
    }
    AreaManager& manager() { return *world.manager; }

    testing::DecoWorld world;
};

// Pieces share an area when kind, face and plane agree and none is alone. The plane is the height
// for a floor and the wall line for a wall.
TEST_F(AreaManagerTest, FilesPiecesByPlaneAndFaceAndDropsAnAreaLeftEmpty) {
    Deco* owner = Owner(
        {},
        {Piece(false, 1, {}, {2, 2}), Piece(false, 1, {2, 0, 0}, {2, 2}), Piece(false, 1, {}, {2, 2}, true),
         Piece(false, 2, {}, {2, 2}), Piece(false, 1, {0, 0, 1}, {2, 2}), Piece(true, 7, {}, {4, 3}),
         Piece(true, 7, {0, 0, 1}, {4, 3}), Piece(true, 7, {-2, 0, 0}, {4, 3}), Piece(true, 8, {}, {4, 3})});
    const auto& pieces = owner->LstAreaPieces;
    // Pieces 0 and 1 share face 1 at height 0. Piece 2 is alone, piece 3 has face 2 and piece 4
    // lies at height 1, which makes four areas.
    ASSERT_EQ(manager().FloorAreas().size(), 4u);
    EXPECT_EQ(manager().FloorAreas()[0]->LstPieces(), (Deco::AreaPieceList{pieces[0], pieces[1]}));
    EXPECT_EQ(manager().FloorAreas()[1]->LstPieces(), Deco::AreaPieceList{pieces[2]});  // alone
    EXPECT_EQ(manager().FloorAreas()[3]->Z, 1);
    // Height does not split walls: piece 6 at z 1 joins piece 5 because both lie on x = 0. Piece 7
    // on x = -2 and piece 8 with another face get areas of their own.
    ASSERT_EQ(manager().WallAreas().size(), 3u);
    EXPECT_EQ(manager().WallAreas()[0]->LstPieces(), (Deco::AreaPieceList{pieces[5], pieces[6]}));
    EXPECT_EQ(manager().WallAreas()[1]->X, -2);
    // At direction 0 a wall lies on an x line, so its y carries the INT_MIN mark for "no line".
    EXPECT_EQ(manager().WallAreas()[1]->Y, INT_MIN);
    EXPECT_EQ(pieces[7]->AreaParent(), manager().WallAreas()[1]);

    EXPECT_FALSE(manager().RemovePiece(nullptr));
    EXPECT_TRUE(manager().RemovePiece(pieces[0]));
    EXPECT_FALSE(manager().RemovePiece(pieces[0]));  // no longer filed
    EXPECT_EQ(pieces[0]->AreaParent(), nullptr);
    // Piece 1 is still filed there, so the area outlives piece 0. Piece 2 was by itself, and its
    // area goes with it below.
    EXPECT_EQ(manager().FloorAreas().size(), 4u);
    EXPECT_TRUE(manager().RemovePiece(pieces[2]));
    EXPECT_EQ(manager().FloorAreas().size(), 3u);
    EXPECT_TRUE(manager().RemovePiece(pieces[8]));
    EXPECT_EQ(manager().WallAreas().size(), 2u);
    // Nothing is checked afterwards; adding null merely has to return.
    manager().AddPiece(nullptr);
}

// A dragged deco's lone pieces are taken out and filed again every frame; the area they get back is as
// new, whatever it held before, and one still held by a walk is never handed out again.
TEST_F(AreaManagerTest, AnAreaFiledAgainIsAsNewAndNeverOneAWalkStillHolds) {
    Deco* owner = Owner({}, {Piece(false, 1, {0, 0, 1}, {2, 2}, true), Piece(true, 7, {-2, 0, 0}, {4, 3}, true)});
    const auto& pieces = owner->LstAreaPieces;
    ASSERT_TRUE(manager().RemovePiece(pieces[0]));
    ASSERT_TRUE(manager().RemovePiece(pieces[1]));
    // The last area emptied was a wall on x = -2. Filing a floor piece now must show none of that:
    // no wall flag, no X, and the floor's own face and height.
    manager().AddPiece(pieces[0]);
    ASSERT_EQ(manager().FloorAreas().size(), 1u);
    EXPECT_TRUE(manager().WallAreas().empty());
    const Area& floor = *manager().FloorAreas()[0];
    EXPECT_FALSE(floor.IsWall);
    EXPECT_EQ(floor.Face, 1);
    EXPECT_EQ(floor.Z, 1);
    EXPECT_EQ(floor.X, INT_MIN);
    EXPECT_EQ(floor.Y, INT_MIN);
    EXPECT_EQ(floor.LstPieces(), Deco::AreaPieceList{pieces[0]});
    EXPECT_EQ(pieces[0]->AreaParent(), manager().FloorAreas()[0]);

    // This extra shared_ptr plays the part of a walk that is still going over the area.
    const std::shared_ptr<Area> held = manager().FloorAreas()[0];
    ASSERT_TRUE(manager().RemovePiece(pieces[0]));
    manager().AddPiece(pieces[0]);
    ASSERT_EQ(manager().FloorAreas().size(), 1u);
    // The held area must stay empty and out of use. Were it filled again, the walk would suddenly
    // meet a piece that was filed after the walk began.
    EXPECT_NE(manager().FloorAreas()[0], held);
    EXPECT_TRUE(held->LstPieces().empty());
}

// No answer at all means there was no area to search. That differs from an answer with a null
// piece, where areas were searched and none would take the decoration.
TEST_F(AreaManagerTest, MoveAnswersNoneWhenNoAreaOfAnAcceptedFaceExists) {
    world.AddRoom({});
    EXPECT_EQ(manager().Move(nullptr), std::nullopt);
    Deco* box = world.Create("box", {1, 1, 0});
    // CanInFaces is a bit mask with one bit per face number, so this accepts face 9 alone, which
    // no area of the room has.
    box->CanInFaces = 1 << 9;
    EXPECT_EQ(manager().Move(box), std::nullopt);
    box->CanInFaces = 1 << WallpaperFace;  // a floor decoration never searches the walls
    EXPECT_EQ(manager().Move(box), std::nullopt);
    box->CanInFaces = 1 << 2;
    EXPECT_EQ(manager().Move(box), std::nullopt);
    // 34 is 32 + 2, so it meets bit 2 of the mask, and the same box that got no answer a line
    // above now gets one.
    Owner({}, {Piece(false, 34, {}, {4, 4})});  // only the low five bits of a face count: a 32-bit shift wraps
    EXPECT_NE(manager().Move(box), std::nullopt);
}

TEST_F(AreaManagerTest, TheHighestFloorAndTheFrontmostWallWin) {
    // Both floors cover the box: its no-z spot is (1, 1), and the upper floor at (0, 0, 1) starts
    // at no-z (1, 1). Height alone decides between them.
    Owner({}, {Piece(false, TileFace, {}, {8, 8}), Piece(false, TileFace, {0, 0, 1}, {8, 8})});
    Deco* box = world.Create("box", {1, 1, 0});
    ASSERT_TRUE(world.Place(box));
    EXPECT_EQ(box->PieceParent()->Z(), 1);

    Deco* far = Owner({9, 0, 0}, {Piece(true, WallpaperFace, {}, {20, 20})});
    Deco* near = Owner({4, 0, 0}, {Piece(true, WallpaperFace, {}, {20, 20})});
    // No-z (10, 10) hits both walls: on x = 9 at height 1, along 1, and on x = 4 at height 6,
    // along 4. The smaller x wins.
    Deco* picture = world.Create("panel", {10, 10, 0});
    picture->CanInFaces = 1 << WallpaperFace;
    picture->FLIsoSize = {1, 1, 1};
    picture->SetWorldDirect(0);
    const auto data = manager().Move(picture);
    ASSERT_TRUE(data && data->piece);
    EXPECT_EQ(data->piece, near->LstAreaPieces[0]);
    EXPECT_NE(data->piece, far->LstAreaPieces[0]);

    picture->SetWorldDirect(1);  // a wall of another direction refuses it
    const auto turned = manager().Move(picture);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->piece, nullptr);
}

// Tells the answers apart by three parts: the piece to stand on, the pieces touched, and the
// decorations in the way. The last is set only when the spot is blocked.
TEST_F(AreaManagerTest, AnswersComeInFourShapes) {
    world.AddRoom({});
    Deco* carpet = world.Place("carpet", {1, 1, 0});
    struct Case {
        const char* name;
        Vector3 position;
        bool piece;
        std::size_t touched;
        bool blocked;
    };
    const Case cases[] = {
        {"placeable", {4, 2, 0}, true, 1, false},
        {"blocked", {2, 2, 0}, false, 0, true},
        {"not covered: the far corners are off the room", {5, 2, 0}, false, 0, false},
        {"touched but unanchored", {-1, 2, 0}, false, 1, false},
    };
    for (const Case& c : cases) {
        Deco* other = world.Create("carpet", c.position);
        // Two long from x = -1, it reaches the room with its far half while its own corner stays
        // outside. The room's piece is therefore touched but cannot be the one it stands on.
        if (c.position.x < 0) other->FLIsoSize = {2, 1, 1}, other->SetWorldDirect(0);
        const auto data = manager().Move(other);
        ASSERT_TRUE(data) << c.name;
        EXPECT_EQ(data->piece != nullptr, c.piece) << c.name;
        EXPECT_EQ(data->overlapPieces.size(), c.touched) << c.name;
        EXPECT_EQ(data->ListOverlaps.has_value(), c.blocked) << c.name;
        if (c.blocked) {
            EXPECT_EQ(*data->ListOverlaps, std::vector<Deco*>{carpet});
        }
    }
}

TEST_F(AreaManagerTest, ADecorationNeverStandsInItsOwnSubtreeNorBlocksItself) {
    world.AddRoom({});
    Deco* carpet = world.Place("carpet", {1, 1, 0});
    // The carpet is still a child of the room's piece, so a search that did not pass over the
    // searcher would report it as blocking its own spot.
    const auto again = manager().Move(carpet);  // still placed: its own spot
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->ListOverlaps);
    EXPECT_EQ(again->piece, carpet->PieceParent());

    // A stand with a second stand on top; the lower one dragged under the upper one's top.
    DecoParameters stand = world.ParametersOf("table");
    // With this face accepted as well, one table can stand on the top of another. The mask is then
    // written to each table, since Create knows only the name.
    stand.CanInFaces |= 1 << testing::AboveIndoorFace;
    const auto make = [&](Vector3 at) {
        Deco* d = world.Create("table", at);
        d->CanInFaces = stand.CanInFaces;
        world.Place(d);
        return d;
    };
    Deco* lower = make({3, 0, 0});
    Deco* upper = make({3, 0, 1});
    ASSERT_EQ(upper->PieceParent(), lower->LstAreaPieces[0]);
    // Takes the lower table off the room with the upper one still on it, as at the start of a
    // drag.
    lower->Apply(nullptr, nullptr);
    lower->SetPosition({5, 2, 0});  // right under the upper top at (3, 0, 2), no-z (5, 2), the highest floor
    const auto data = manager().Move(lower);
    ASSERT_TRUE(data);
    // Both tops belong to the subtree being moved. Accepting either would make the table stand on
    // itself and close the tree into a loop.
    EXPECT_NE(data->piece, upper->LstAreaPieces[0]);
    EXPECT_NE(data->piece, lower->LstAreaPieces[0]);
    lower->Apply(data->piece, &data->overlapPieces);
    EXPECT_EQ(upper->TreeLevel(), lower->TreeLevel() + 1);
}

TEST_F(AreaManagerTest, RoomsAreAddedUnsortedAndLockedByIndex) {
    // Created and applied by hand, so that the AddRoom calls under test are the ones that enter
    // the rooms in the manager.
    DecoRoot* a = world.Create<DecoRoot>("room", {});
    DecoRoot* b = world.Create<DecoRoot>("room", {6, 0, 0});
    a->Apply(nullptr, nullptr);
    b->Apply(nullptr, nullptr);
    manager().AddRoom(a);
    manager().AddRoom(b);
    manager().AddRoom(nullptr);
    EXPECT_EQ(manager().ListRooms(), (std::vector<DecoRoot*>{a, b}));
    EXPECT_EQ(manager().RoomSorting().Name(), "AreaManager");
    EXPECT_EQ(manager().RoomSorting().ListIsoObjects().size(), 2u);
    EXPECT_EQ(a->SortingLayerOrder(), b->SortingLayerOrder());  // not sorted yet
    manager().SortRoom();
    EXPECT_NE(a->SortingLayerOrder(), b->SortingLayerOrder());

    // Two rooms have the indices 0 and 1, so 2 and -1 are out of range and must lock nothing.
    manager().LockARoom(2);
    manager().LockARoom(-1);
    EXPECT_FALSE(a->LstAreaPieces[0]->IsLock() || b->LstAreaPieces[0]->IsLock());
    manager().LockARoom(1);
    EXPECT_TRUE(b->LstAreaPieces[0]->IsLock());
    EXPECT_FALSE(a->LstAreaPieces[0]->IsLock());
    manager().UnLockARoom(1);
    EXPECT_FALSE(b->LstAreaPieces[0]->IsLock());
}

TEST_F(AreaManagerTest, NoticesWalksAndTheTurnedWorld) {
    DecoRoot* a = world.AddRoom({});
    DecoRoot* b = world.AddRoom({6, 0, 0});
    host::GameObject* notice = host::GameObject::Create("Notice", a->transform());
    a->SetNotices(notice, nullptr);
    Deco* box = world.Place("box", {7, 1, 0});
    host::GameObject* boxNotice = host::GameObject::Create("BoxNotice", box->transform());
    box->SetNotices(nullptr, boxNotice);
    manager().TurnOffAllNotices();
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(boxNotice->activeSelf());  // only the rooms' own
    manager().TurnOnAllNotices();
    EXPECT_TRUE(notice->activeSelf());

    // A null filter gives an empty list rather than everything, and a null visitor below is passed
    // over, so the count stays at 3.
    EXPECT_TRUE(manager().GetDecos(nullptr).empty());
    EXPECT_EQ(manager().GetDecos([](Deco*) { return true; }), (std::vector<Deco*>{a, b, box}));
    int visits = 0;
    manager().ForeachDecos([&](Deco*) { ++visits; });
    manager().ForeachDecos(nullptr);
    EXPECT_EQ(visits, 3);

    // Half a turn inside the box around both rooms. With equal widths w the box is 6 + w wide, so
    // a moves to 6 + w - 0 - w = 6 and b to 0.
    manager().SetWorldDirect(2);
    EXPECT_EQ(a->Position(), Vector3(6, 0, 0));
    EXPECT_EQ(b->Position(), Vector3(0, 0, 0));
    EXPECT_EQ(a->WorldDirect(), 2);
    EXPECT_EQ(box->WorldDirect(), 2);
    EXPECT_EQ(box->Root(), b);
    // The box is taken once: a room added later keeps the FL position its creator gave it.
    DecoRoot* c = world.AddRoom({12, 0, 0});
    // Turning back has to restore the first positions exactly, which holds only if the box did not
    // grow with the new room.
    manager().SetWorldDirect(0);
    EXPECT_EQ(c->FLLocalIsoPos, Vector3(12, 0, 0));
    EXPECT_EQ(a->Position(), Vector3(0, 0, 0));
    EXPECT_EQ(box->Position(), Vector3(7, 1, 0));
}

TEST_F(AreaManagerTest, AMoveInTheFrameOfARoomRemovalFindsNothingOfIt) {
    DecoRoot* a = world.AddRoom({});
    world.AddRoom({6, 0, 0});
    world.Place("table", {3, 1, 0});
    // The search follows in the same frame, at the very spot where the removed room's table stood.
    // Neither its top, its floor nor the table itself may turn up.
    manager().RemoveRoom(a);
    Deco* box = world.Create("box", {3, 1, 0});
    const auto data = manager().Move(box);
    // There is still an answer, because the other room's areas are searched; it just has no piece
    // at this spot.
    ASSERT_TRUE(data);
    EXPECT_EQ(data->piece, nullptr);
    EXPECT_FALSE(data->ListOverlaps);
    EXPECT_EQ(manager().ListRooms().size(), 1u);

    manager().ClearAllRooms();
    EXPECT_TRUE(manager().ListRooms().empty());
    EXPECT_EQ(manager().Move(box), std::nullopt);
    // With every room cleared the answer must be none at once and stay so after the frame has
    // passed.
    Frame();
    EXPECT_EQ(manager().Move(box), std::nullopt);
    manager().Log();
}

}  // namespace
}  // namespace velmo
