/*
 * Checks the helpers that name, order, compare and collect decorations. The first tests need no
 * engine: they pass plain values or fake silhouettes to the functions for ids, sprite names,
 * sorting and size matching. The config test loads two tables and follows a coloured id back to
 * its decoration, reading the engine's log for the failures. The tree tests build two small rooms
 * in a DecoWorld and check the order in which their decorations are collected. Results are
 * compared as whole lists, so order matters throughout.
 */
#include "game/Scripts/Utils/QLXDecoUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "tests/game/Scripts/Configs/ConfigFixtureTables.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector3;

// A silhouette standing for a decoration of the given info id, position and size.
struct FakeShadow : IDecoShadow {
    // The defaults make a one-by-one-by-one floor decoration, so a test spells out just the values
    // it depends on.
    FakeShadow(int id, Vector3 position, Vector3 size = {1, 1, 1}, bool wall = false)
        : id(id), position(position), size(size), wall(wall) {}
    int DecoInfoId() const override { return id; }
    Vector3 DecoIsoPosition() const override { return position; }
    Vector3 DecoFLIsoSize() const override { return size; }
    bool DecoIsWallHang() const override { return wall; }
    int id;
    Vector3 position, size;
    bool wall;
};

// Colour 0 is the plain look: its id still carries "_0" but its sprite name has no suffix. An id
// of 0 or less, or a negative colour, gives an empty text for both.
TEST(QLXDecoUtil, ColouredIdsAndSpriteNames) {
    struct Case {
        int decoId, color;
        const char* colorId;
        const char* spriteName;
    };
    const Case cases[] = {
        {1000000, 0, "1000000_0", "1000000"},
        {1000000, 2, "1000000_2", "1000000_2"},
        {0, 1, "", ""},
        {-5, 0, "", ""},
        {1000000, -1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QLXDecoUtil::GetDecoColorId(c.decoId, c.color), c.colorId);
        EXPECT_EQ(QLXDecoUtil::GetDecoColorSpriteName(c.decoId, c.color), c.spriteName);
    }
    // The odd directions, 1 and 3, are the mirrored ones.
    for (int direct : {0, 1, 2, 3}) EXPECT_EQ(QLXDecoUtil::NeedFlip(direct), direct % 2 == 1) << direct;
}

// On the floor the larger of x and y comes first, so {1, 3} and {3, 1} share "3_1". On a wall the
// name is y then z in that fixed order, without x: {2, 1, 3} gives "w_1_3". Whole numbers are
// written without a decimal part.
TEST(QLXDecoUtil, ShadowSpriteNamesBySizeInTheirShortestForm) {
    struct Case {
        float x, y, z;
        bool wall;
        const char* name;
    };
    const Case cases[] = {
        {1, 3, 2, false, "3_1"}, {1, 3, 2, true, "w_3_2"},          {2, 2, 1, false, "2_2"},
        {3, 1, 1, false, "3_1"}, {1.5f, 0.5f, 1, false, "1.5_0.5"}, {2, 1, 3, true, "w_1_3"},
    };
    for (const Case& c : cases) EXPECT_EQ(QLXDecoUtil::GetShadowSpriteName(c.x, c.y, c.z, c.wall), c.name);
}

TEST(QLXDecoUtil, FarToNearPutsWallsFirstThenLowZThenTheFartherCorner) {
    FakeShadow floorLow(1, {0, 0, 0}), wallHigh(2, {0, 1, 5}, {1, 1, 1}, true), farCorner(3, {4, 3, 0}),
        raised(4, {9, 9, 1}), tieA(5, {2, 2, 0}), tieB(6, {1, 3, 0});
    const std::vector<FakeShadow*> shadows = {&floorLow, &wallHigh, &farCorner, &raised, &tieA, &tieB};
    const std::vector<FakeShadow*> order = QLXDecoUtil::SortFarToNear(shadows);
    // The wall piece leads in spite of its z of 5. Of those at z 0, farCorner has x + y = 7, the
    // two ties have 4 and keep their input order, and floorLow has 0. The raised one is last
    // because z is compared before the corner, although its x + y is 18.
    EXPECT_EQ(order, (std::vector<FakeShadow*>{&wallHigh, &farCorner, &tieA, &tieB, &floorLow, &raised}));
    EXPECT_TRUE(QLXDecoUtil::SortFarToNear(std::vector<FakeShadow*>{}).empty());
}

// The target measures 2 by 1. The wall-hung one is 2 high and 1 deep, so its distance is 0, while
// the wide one gives |4 - 2| = 2 and the deep one |3 - 1| = 2. The height of a floor decoration
// does not count, so alsoExact, 5 high, is still an exact match.
TEST(QLXDecoUtil, DecoysAreTheNearestInSizeOfOtherIds) {
    FakeShadow target(1, {}, {2, 1, 1});
    FakeShadow same(1, {}, {2, 1, 1}), exact(2, {}, {2, 1, 1}), wide(3, {}, {4, 1, 1}),
        tall(4, {}, {1, 1, 2}, true), deep(5, {}, {2, 3, 1}), alsoExact(6, {}, {2, 1, 5});
    // A wall-hung decoration compares its height where others compare their width.
    EXPECT_EQ(QLXDecoUtil::GetDeltaFlSize(tall, target), 0.0f);
    EXPECT_EQ(QLXDecoUtil::GetDeltaFlSize(wide, target), 2.0f);
    EXPECT_EQ(QLXDecoUtil::GetDeltaFlSize(deep, target), 2.0f);

    const std::vector<FakeShadow*> all = {&target, &same, &wide, &exact, &tall, &deep, &alsoExact};
    // Candidates with the target's own id are left out, which drops both the target and its twin.
    // Equal distances keep the order of the input.
    EXPECT_EQ(QLXDecoUtil::GetSizeNearly(all, &target, 3, nullptr),
              (std::vector<FakeShadow*>{&exact, &tall, &alsoExact}));
    const std::vector<FakeShadow*> leaveOut = {&exact};
    // With the exact one left out, two matches at distance 0 remain, and the two at distance 2
    // fill the other places.
    EXPECT_EQ(QLXDecoUtil::GetSizeNearly(all, &target, 4, &leaveOut),
              (std::vector<FakeShadow*>{&tall, &alsoExact, &wide, &deep}));
    // Asking for more than there are gives the four that remain. The count is an upper limit, not
    // a demand.
    EXPECT_EQ(QLXDecoUtil::GetSizeNearly(all, &target, 10, &leaveOut).size(), 4u);
    EXPECT_TRUE(QLXDecoUtil::GetSizeNearly(all, &target, 0, &leaveOut).empty());
    const std::vector<FakeShadow*> ownOnly = {&target, &same};
    EXPECT_TRUE(QLXDecoUtil::GetSizeNearly(ownOnly, &target, 3, &leaveOut).empty());
}

class QLXDecoUtilConfigTest : public host::testing::EngineTest {};

// The colour table leads from the coloured id to the origin id, and the decoration table from
// there to the record. An empty id gives 0 or null silently, while an id missing from the table
// gives the same result and logs one line.
TEST_F(QLXDecoUtilConfigTest, OriginOfAColouredIdComesFromTheColourTable) {
    ConfigManager::ConfigDecoColor().LoadFromString(testing::FixtureTables().at("ConfigDecoColor"));
    ConfigManager::ConfigDeco().LoadFromString(testing::FixtureTables().at("ConfigDeco"));
    EXPECT_EQ(QLXDecoUtil::GetOriginDecoId("1000002_1"), 1000002);
    EXPECT_EQ(QLXDecoUtil::GetOriginDecoRecord("1000000_2")->Name, "Sofa");
    EXPECT_TRUE(log->lines().empty());
    EXPECT_EQ(QLXDecoUtil::GetOriginDecoId(""), 0);
    EXPECT_EQ(QLXDecoUtil::GetOriginDecoRecord(""), nullptr);
    EXPECT_TRUE(log->lines().empty());
    EXPECT_EQ(QLXDecoUtil::GetOriginDecoId("1000001_4"), 0);
    EXPECT_EQ(QLXDecoUtil::GetOriginDecoRecord("9_9"), nullptr);
    EXPECT_EQ(log->Texts(),
              (std::vector<std::string>{"Null decoColorRecord 1000001_4", "Null decoColorRecord 9_9"}));
}

// A room with a carpet, a table with a vase, a box, and a panel on the wall holding a picture; and a second
// room with a box.
class QLXDecoUtilTreeTest : public host::testing::EngineTest {
protected:
    // What holds others is placed before them: the vase goes on top of the table and the picture
    // onto the panel. Positions also pick the room, as the last box at x 9 lies in the second
    // room, which starts at x 8.
    QLXDecoUtilTreeTest() {
        room = world.AddRoom({});
        carpet = world.Place("carpet", {1, 1, 0});
        table = world.Place("table", {3, 1, 0});
        vase = world.Place("vase", {3, 1, 1});
        box = world.Place("box", {5, 3, 0});
        panel = world.Place("panel", {0, 1, 0});
        picture = world.Place("picture", {0, 1, 1});
        second = world.AddRoom({8, 0, 0});
        otherBox = world.Place("box", {9, 1, 0});
    }
    testing::DecoWorld world;
    DecoRoot *room = nullptr, *second = nullptr;
    Deco *carpet = nullptr, *table = nullptr, *vase = nullptr, *box = nullptr, *panel = nullptr,
         *picture = nullptr, *otherBox = nullptr;
};

TEST_F(QLXDecoUtilTreeTest, AllDecosGoBreadthFirstUnderEachPieceRoomsLeftOut) {
    // The picture must really hang from the panel's own piece, or the order checked next would say
    // nothing about nesting.
    ASSERT_EQ(picture->PieceParent(), panel->LstAreaPieces[0]);
    // Under the first piece the vase comes after the box although it was placed earlier, because
    // it is one level deeper. The panel's piece is finished next, and the second room follows.
    EXPECT_EQ(QLXDecoUtil::GetAllDecos(world.manager),
              (std::vector<Deco*>{carpet, table, box, vase, panel, picture, otherBox}));
    EXPECT_TRUE(QLXDecoUtil::GetAllDecos(nullptr).empty());

    std::queue<Deco*> queue;
    // Just the direct children are queued, not the table itself.
    QLXDecoUtil::GetDecoChildsToQueue(table, queue);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front(), vase);
}

TEST_F(QLXDecoUtilTreeTest, DecosOfALayerAreThoseOnThePiecesOfThatName) {
    // The vase is absent because it stands on the table's piece, not on a piece of the room that
    // bears this layer's name. The picture is missing from the Tile list for the same reason.
    EXPECT_EQ(QLXDecoUtil::GetAllDecosInRoomAtLayer(room, DemoSortingLayerName::Indoor),
              (std::vector<Deco*>{carpet, table, box}));
    EXPECT_EQ(QLXDecoUtil::GetAllDecosInRoomAtLayer(room, DemoSortingLayerName::Tile),
              (std::vector<Deco*>{panel}));
    EXPECT_TRUE(QLXDecoUtil::GetAllDecosInRoomAtLayer(room, DemoSortingLayerName::None).empty());
    // Layers are matched by the name stored on the piece at the time of the call, so renaming the
    // second piece moves the panel to the None layer.
    room->LstAreaPieces[1]->SortingLayerName = "None";
    EXPECT_EQ(QLXDecoUtil::GetAllDecosInRoomAtLayer(room, DemoSortingLayerName::None),
              (std::vector<Deco*>{panel}));
    EXPECT_TRUE(QLXDecoUtil::GetAllDecosInRoomAtLayer(nullptr, DemoSortingLayerName::Tile).empty());
}

TEST_F(QLXDecoUtilTreeTest, DecorationsSortFarToNearByTheirOwnPositions) {
    // The picture is on the wall and leads. The floor follows by x + y: box 8, table 4, carpet 2.
    // The vase, at z 1, comes last.
    EXPECT_EQ(QLXDecoUtil::SortFarToNear(std::vector<Deco*>{carpet, vase, picture, box, table}),
              (std::vector<Deco*>{picture, box, table, carpet, vase}));
}

}  // namespace
}  // namespace velmo
