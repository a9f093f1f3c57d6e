// A hand-written decoration document loaded into two rooms side by side, played with (drops, turns, a
// locked room) and exported again; and the draw list of that world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/render/Camera.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "kit/Isometric/Deco/Scripts/Edit/DecoEdit.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector3;
using testing::DecoWorld;

// Two rooms; in the left one a carpet, a table with a vase on it, and a panel on the back wall with a
// picture on the panel.
const char* const kDocument = R"({
  "0": [{"Info": "{\"Kind\":\"room\"}", "Size": {"X": 6, "Y": 4, "Z": 1}, "Group": 0},
        {"Info": "{\"Kind\":\"room\"}", "Position": {"X": 6}, "Size": {"X": 6, "Y": 4, "Z": 1}, "Group": 0}],
  "1": [{"Info": "{\"Kind\":\"carpet\"}", "Position": {"X": 1, "Y": 1}, "Group": 0},
        {"Info": "{\"Kind\":\"table\"}", "Position": {"X": 3, "Y": 1}, "Group": 0},
        {"Info": "{\"Kind\":\"panel\"}", "Position": {"Y": 1}, "Group": 0}],
  "2": [{"Info": "{\"Kind\":\"vase\"}", "Position": {"X": 3, "Y": 1, "Z": 1}, "Group": 0},
        {"Info": "{\"Kind\":\"picture\"}", "Position": {"Y": 1, "Z": 1}, "Group": 0}]
})";

// Each test gets its own copy of the world, already filled from kDocument. Tests move and turn
// decorations freely, since nothing carries over to the next one.
class DecoWorldTest : public host::testing::EngineTest {
protected:
    // The engine base is constructed before the world member and this body, so objects can be
    // created here. Load goes through the levels in ascending order: the table of level 1 must
    // stand before the vase of level 2 can find its tabletop.
    DecoWorldTest() { world.Load(nlohmann::json::parse(kDocument)); }

    // Looks a decoration up by the kind stored in its info and answers null when none matches. The
    // first match wins, so this identifies a decoration only for kinds the document holds once. An
    // unplaced decoration is not found, so tests that unplace one keep the pointer they took
    // earlier.
    Deco* Find(const std::string& kind) {
        const auto found = world.manager->GetDecos([&](Deco* d) {
            const auto info = d->ParseInfo<testing::KindInfo>();
            return info && info->Kind == kind;
        });
        return found.empty() ? nullptr : found.front();
    }
    // Drops the whitespace of a hand-written document but keeps its member order, which a plain
    // json object would sort by name. The comparison with the export is therefore textual, and
    // covers the order of members and records too.
    static std::string Canonical(const char* text) { return nlohmann::ordered_json::parse(text).dump(); }

    // Drags the decoration to the iso spot and drops it there.
    DecoEdit* Drop(Deco* deco, Vector3 iso) {
        auto* edit = deco->gameObject()->AddComponent<DecoEdit>();
        edit->SetAreaManager(world.manager);
        edit->SetDeco(deco);
        // The three calls belong in this order: picking up takes the decoration off its piece,
        // moving drags it, and ending the move runs the placement search from where it was dragged
        // to.
        edit->StartMove();
        // Move expects a world point, so the iso spot is projected first.
        const host::Vector2 at = IsoWorld::IsoToWorld(iso);
        edit->Move({at.x, at.y, 0});
        edit->EndMove();
        // The component stays on the decoration, so a test can still read the blockers of the drop
        // from it.
        return edit;
    }

    DecoWorld world;
};

// Tree levels follow from parenthood: a room is 0, what stands on its floor or wall is 1, and what
// stands on those is 2.
TEST_F(DecoWorldTest, LoadsLevelsParentsAndOrders) {
    const auto rooms = world.manager->ListRooms();
    ASSERT_EQ(rooms.size(), 2u);
    Deco* carpet = Find("carpet");
    Deco* table = Find("table");
    Deco* vase = Find("vase");
    Deco* panel = Find("panel");
    Deco* picture = Find("picture");
    ASSERT_TRUE(carpet && table && vase && panel && picture);
    EXPECT_EQ(table->TreeLevel(), 1);
    EXPECT_EQ(vase->TreeLevel(), 2);
    EXPECT_EQ(picture->TreeLevel(), 2);
    // Pieces keep the order in which ParametersOf lists the areas, so piece 0 of a room is its
    // floor and piece 1 its back wall. The table and the panel offer one area each, hence index 0
    // below.
    EXPECT_EQ(carpet->PieceParent(), rooms[0]->LstAreaPieces[0]);
    EXPECT_EQ(panel->PieceParent(), rooms[0]->LstAreaPieces[1]);
    EXPECT_EQ(vase->PieceParent(), table->LstAreaPieces[0]);
    EXPECT_EQ(picture->PieceParent(), panel->LstAreaPieces[0]);
    EXPECT_EQ(vase->Root(), rooms[0]);
    EXPECT_EQ(picture->Root(), rooms[0]);
    // Inside a tree the sprite draws below the pieces it offers.
    EXPECT_LT(table->Spr()->sortingOrder(), table->LstAreaPieces[0]->SortGroup()->sortingOrder());
    EXPECT_LT(panel->Spr()->sortingOrder(), panel->LstAreaPieces[0]->SortGroup()->sortingOrder());
}

// This works because kDocument is written as the export writes: a zero coordinate is left out, as
// is a position or direction that is all zero. Records of a level follow the rooms, and within a
// room the floor comes before the wall.
TEST_F(DecoWorldTest, TheUntouchedWorldExportsTheDocumentBack) {
    EXPECT_EQ(world.ExportText(), Canonical(kDocument));
}

// The right room spans x 6 to 12, so x 8 lies inside it. The table moves from x 3 to x 8, and the
// vase on it shifts by the same 5, from (3, 1, 1) to (8, 1, 1), without being placed again by the
// test.
TEST_F(DecoWorldTest, ATableDroppedOnAFreeSpotCarriesItsVase) {
    Deco* table = Find("table");
    Deco* vase = Find("vase");
    DecoEdit* edit = Drop(table, {8, 1, 0});
    EXPECT_EQ(edit->ListOverlaps(), std::nullopt);
    EXPECT_EQ(table->Root(), world.manager->ListRooms()[1]);
    EXPECT_EQ(table->Position(), Vector3(8, 1, 0));
    EXPECT_EQ(vase->PieceParent(), table->LstAreaPieces[0]);
    EXPECT_EQ(vase->Position(), Vector3(8, 1, 1));
}

// At (1, 1) the 2x1 table would cover x 1 to 3 and y 1 to 2, all of it under the 2x2 carpet that
// starts at the same corner.
TEST_F(DecoWorldTest, ATableDroppedOnTheCarpetStaysUnplacedAndNamesIt) {
    Deco* table = Find("table");
    DecoEdit* edit = Drop(table, {1, 1, 0});
    EXPECT_EQ(table->PieceParent(), nullptr);
    ASSERT_TRUE(edit->ListOverlaps());
    EXPECT_EQ(*edit->ListOverlaps(), std::vector<Deco*>{Find("carpet")});
    EXPECT_EQ(Find("vase"), nullptr);  // unplaced: out of the room's tree, the vase with it
    // The vase is still a child of the table, so a later successful drop can bring both back
    // together.
    EXPECT_EQ(table->GetAllChilds().size(), 1u);
}

// The 2x1 footprint becomes 1x2 and the table has to find its place again in that shape. The
// vase's direction follows from the table's, so both end at 1.
TEST_F(DecoWorldTest, ATurnedTableTurnsItsVaseByItsMultiplier) {
    Deco* table = Find("table");
    Deco* vase = Find("vase");
    auto* edit = table->gameObject()->AddComponent<DecoEdit>();
    edit->SetAreaManager(world.manager);
    edit->SetDeco(table);
    edit->Rotate(1);
    EXPECT_EQ(table->WorldDirect(), 1);
    EXPECT_EQ(table->Size(), Vector3(1, 2, 1));
    EXPECT_TRUE(table->Spr()->flipX());
    EXPECT_NE(table->PieceParent(), nullptr);
    EXPECT_EQ(vase->LocalDirectMultiply, 1);
    EXPECT_EQ(vase->WorldDirect(), 1);
    EXPECT_EQ(vase->PieceParent(), table->LstAreaPieces[0]);
}

// Comparing whole exports catches a drift in any exported position, direction or parent. The check
// for a difference in the middle shows that the turn really changed something to undo.
TEST_F(DecoWorldTest, TurningTheWorldAndBackPutsEverythingBack) {
    const std::string before = world.ExportText();
    world.manager->SetWorldDirect(1);
    EXPECT_EQ(world.manager->WorldDirect(), 1);
    EXPECT_EQ(Find("table")->WorldDirect(), 1);
    EXPECT_NE(world.ExportText(), before);
    world.manager->SetWorldDirect(0);
    EXPECT_EQ(world.ExportText(), before);
    EXPECT_EQ(Find("vase")->PieceParent(), Find("table")->LstAreaPieces[0]);
}

TEST_F(DecoWorldTest, ALockedRoomAcceptsNothing) {
    world.manager->LockARoom(0);
    // The box covers x 4 to 5 and y 3 to 4, inside the left room and clear of the table at y 1 to
    // 2. Only the lock can refuse it, as the second attempt at the same spot confirms.
    Deco* box = world.Create("box", {4, 3, 0});
    EXPECT_FALSE(world.Place(box));
    world.manager->UnLockARoom(0);
    EXPECT_TRUE(world.Place(box));
}

TEST_F(DecoWorldTest, AFinalExportAfterEditsMatchesTheExpectedDocument) {
    Drop(Find("table"), {8, 1, 0});
    // A group of -1 is left out of the record, so the carpet is the one decoration below without a
    // "Group" member.
    Find("carpet")->SetGroup(-1);
    // Once the table belongs to the right room, its record comes after the left room's panel, and
    // the vase's record after the picture's for the same reason.
    const char* expected = R"({
      "0": [{"Info": "{\"Kind\":\"room\"}", "Size": {"X": 6, "Y": 4, "Z": 1}, "Group": 0},
            {"Info": "{\"Kind\":\"room\"}", "Position": {"X": 6}, "Size": {"X": 6, "Y": 4, "Z": 1}, "Group": 0}],
      "1": [{"Info": "{\"Kind\":\"carpet\"}", "Position": {"X": 1, "Y": 1}},
            {"Info": "{\"Kind\":\"panel\"}", "Position": {"Y": 1}, "Group": 0},
            {"Info": "{\"Kind\":\"table\"}", "Position": {"X": 8, "Y": 1}, "Group": 0}],
      "2": [{"Info": "{\"Kind\":\"picture\"}", "Position": {"Y": 1, "Z": 1}, "Group": 0},
            {"Info": "{\"Kind\":\"vase\"}", "Position": {"X": 8, "Y": 1, "Z": 1}, "Group": 0}]
    })";
    EXPECT_EQ(world.ExportText(), Canonical(expected));
}

TEST_F(DecoWorldTest, TheDrawListShowsTheTreeInDepthOrder) {
    host::Screen::SetResolution(400, 300);
    auto* camera = host::GameObject::Create("Camera")->AddComponent<host::Camera>();
    camera->SetOrthographicSize(3);
    auto* edit = Find("table")->gameObject()->AddComponent<DecoEdit>();
    edit->SetAreaManager(world.manager);
    edit->SetDeco(Find("table"));
    // The turn comes before the list is built, so that the mirrored sprites show up in the
    // commands.
    edit->Rotate(1);
    const auto commands = engine->Service<host::FrameRenderer>().Build().commands;
    // A position in the command list is the drawing order: a lower index is drawn earlier and lies
    // underneath. The answer is -1 for a decoration whose sprite has no command.
    const auto at = [&](Deco* deco) {
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (commands[i].source.Get() == deco->Spr()) return static_cast<int>(i);
        return -1;
    };
    const Deco* room = world.manager->ListRooms()[0];
    int floor = -1;
    // The room is matched by its renderer because two rooms share the kind. This loop does not
    // stop at a match, so it keeps the last command of the floor, while the lambda above gives the
    // first command of a decoration.
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].source.Get() == room->Spr()) floor = static_cast<int>(i);
    ASSERT_GE(floor, 0);
    ASSERT_GE(at(Find("carpet")), 0);
    EXPECT_LT(floor, at(Find("carpet")));
    EXPECT_LT(at(Find("table")), at(Find("vase")));
    EXPECT_LT(at(Find("panel")), at(Find("picture")));
    EXPECT_TRUE(commands[static_cast<std::size_t>(at(Find("table")))].flipX);
    EXPECT_TRUE(commands[static_cast<std::size_t>(at(Find("vase")))].flipX);
}

}  // namespace
}  // namespace velmo
