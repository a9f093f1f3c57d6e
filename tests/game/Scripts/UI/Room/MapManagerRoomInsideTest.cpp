// Theme maps as the menu reads them: the room entries of each level, and the texts that give no map.
#include "game/Scripts/UI/Room/MapManagerRoomInside.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Debug.h"

namespace velmo {
namespace {

using Room = MapManagerRoomInside;

// Covers reading theme maps from JSON text, taking an entry's id out of its Info, and writing an
// entry back out as JSON or as log lines. A map goes from level names to lists of entries; Info is
// itself JSON held in a string, which GetId() parses. Members left out of an entry read as zero,
// and a level with an empty list is kept.
TEST(MapManagerRoomInside, ReadsEveryLevelWithItsEntriesInOrder) {
    const auto map = Room::ReadThemeMap(R"({
        "0": [{"Info": "{\"Id\":101000}", "Size": {"X": 30, "Y": 20, "Z": 1}},
              {"Info": "{\"Id\":101001}", "Size": {"X": 30, "Y": 30}, "Position": {"X": 40, "Y": 0, "Z": 0},
               "WorldDirect": 1, "Group": 2}],
        "1": [{"Info": "{\"Id\":1161001}", "Position": {"X": 8.5, "Y": 9.5}}],
        "tag": []})");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->size(), 3u);
    const auto& rooms = map->at("0");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].GetId(), "101000");
    EXPECT_EQ(rooms[0].Size.X, 30);
    EXPECT_EQ(rooms[0].Size.Y, 20);
    EXPECT_EQ(rooms[0].Position.X, 0);
    EXPECT_EQ(rooms[0].Group, 0);
    EXPECT_EQ(rooms[1].Position.X, 40);
    EXPECT_EQ(rooms[1].Group, 2);
    // Fractions round to the nearest, halves to even.
    EXPECT_EQ(map->at("1")[0].Position.X, 8);
    // 8.5 goes down to 8 and 9.5 up to 10, each to its even neighbour; rounding halves up would
    // turn 8.5 into 9.
    EXPECT_EQ(map->at("1")[0].Position.Y, 10);
    EXPECT_TRUE(map->at("tag").empty());
}

// One bad entry refuses the whole map, and the reason must be filled in. The cases are broken
// JSON, wrong types at each depth, a coordinate too large, and lists nested too deeply. A
// fractional Group is refused, although fractional coordinates are rounded.
TEST(MapManagerRoomInside, ATextThatIsNoThemeMapGivesNoneWithWhy) {
    const char* texts[] = {
        "",
        "{not json",
        "[]",
        R"({"0": {"Info": "x"}})",
        R"({"0": [7]})",
        R"({"0": [{"Info": 101000}]})",
        R"({"0": [{"Size": [30, 30]}]})",
        R"({"0": [{"Size": {"X": "30"}}]})",
        R"({"0": [{"Position": {"X": 1e12}}]})",
        R"({"0": [{"Group": 1.5}]})",
        R"({"0": [[[[[[[[[[]]]]]]]]]]})",
    };
    for (const char* text : texts) {
        std::string error;
        EXPECT_FALSE(Room::ReadThemeMap(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(MapManagerRoomInside, TheIdIsTheInfosIdMember) {
    Room room;
    // No Info at all gives no id, while an Info that is empty or unreadable gives an empty one.
    EXPECT_FALSE(room.GetId());
    room.Info = "";
    EXPECT_EQ(room.GetId(), "");
    room.Info = R"({"Id":100002})";
    EXPECT_EQ(room.GetId(), "100002");
    // A colour does not change the sprite the entry names.
    room.Info = R"({"Id":100002,"Color":3})";
    EXPECT_EQ(room.GetId(), "100002");
    // A bare number, a missing Id, an Id written as a string, and broken JSON: just a numeric Id
    // member counts.
    for (const char* unreadable : {"100002", R"({"Color":3})", R"({"Id":"100002"})", "{"}) {
        room.Info = unreadable;
        EXPECT_EQ(room.GetId(), "") << unreadable;
    }
}

// Zero sizes and coordinates are left out, but a Group of 0 is written; -1 is the value that
// leaves Group out. A size with nothing set gives no object at all.
TEST(MapManagerRoomInside, ExportsOnlyWhatIsSet) {
    Room room;
    EXPECT_EQ(room.ToJsonObject().dump(), R"({"Group":0})");
    room.Info = R"({"Id":1})";
    room.Size = {30, 0};
    room.Position = {0, -4};
    room.Group = -1;
    EXPECT_EQ(room.ToJsonObject().dump(), R"({"Info":"{\"Id\":1}","Size":{"X":30},"Position":{"Y":-4}})");
    EXPECT_FALSE(Room::RoomSize{}.ToJsonObject());
}

TEST(MapManagerRoomInside, ShowInfoWritesOneLinePerPart) {
    host::ScopedLogCapture log;
    Room room;
    room.Info = "i";
    room.Size = {3, 4};
    room.Position = {5, 6};
    room.Group = 7;
    room.ShowInfo();
    // The size takes one line, while the position takes a heading and a line for each coordinate.
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"i", "3, 4", "Position:", "5", "6", "7"}));
}

}  // namespace
}  // namespace velmo
