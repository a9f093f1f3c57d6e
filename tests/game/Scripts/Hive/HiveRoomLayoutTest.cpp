/*
 * Checks how saved room text becomes decoration records by level, and how a record is written
 * back. Read returns the levels in a map or, when the text is damaged, nothing plus a reason in
 * the caller's string. Each record is JSON whose Info field is itself a string of JSON, so damage
 * can sit at either depth. The last test passes the output of RecordJson through Read, tying the
 * two together.
 */
#include "game/Scripts/Hive/HiveRoomLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo {
namespace {

TEST(HiveRoomLayout, LevelsComeAscendingWithRoomsAndPlacelessRecordsLeftOut) {
    // Level 2 stands before 0 and 1 to show that the result is ordered by number, and "name" is
    // skipped because it is no level number. Of the five records in level 1, the second has no
    // Position and the third carries a Size, so the first, fourth and fifth remain as indices 0, 1
    // and 2.
    const std::string text = R"({
        "2": [{"Info": "{\"Id\":2021001}", "Position": {"X": 18.0, "Y": 21, "Z": 6}}],
        "name": [{"Info": "{\"Id\":1}", "Position": {}}],
        "0": [{"Info": "{\"Id\":0}", "Size": {"X": 30, "Y": 30}}],
        "1": [{"Info": "{\"Id\":1021001,\"Color\":2}", "Position": {"X": 16, "Y": 19, "Z": 1}, "WorldDirect": 3},
              {"Info": "{\"Id\":1111001}"},
              {"Info": "{\"Id\":1131001}", "Position": {"X": 1}, "Size": {"X": 1}},
              {"Position": {}},
              {"Info": "", "Position": {"Z": 1}, "Group": 4}]
    })";
    std::string error;
    const auto levels = HiveRoomLayout::Read(text, &error);
    ASSERT_TRUE(levels) << error;
    ASSERT_EQ(levels->size(), 3u);
    auto level = levels->begin();
    EXPECT_EQ(level->first, 0);
    EXPECT_TRUE(level->second.empty()) << "a room record is no decoration of the room";
    ++level;
    EXPECT_EQ(level->first, 1);
    ASSERT_EQ(level->second.size(), 3u);
    const HiveRoomLayout::Record& table = level->second[0];
    EXPECT_EQ(table.Info.Id, 1021001);
    EXPECT_EQ(table.Info.Color, 2);
    EXPECT_EQ(table.Position(), host::Vector3(16, 19, 1));
    EXPECT_EQ(table.Data.WorldDirect, 3);
    EXPECT_EQ(level->second[1].Info.Id, 0) << "no Info names no decoration";
    // An empty Position still counts as a place, with each missing coordinate read as 0; only a
    // record lacking the field altogether is dropped.
    EXPECT_EQ(level->second[1].Position(), host::Vector3(0, 0, 0));
    EXPECT_EQ(level->second[2].Info.Id, 0);
    ++level;
    EXPECT_EQ(level->first, 2);
    ASSERT_EQ(level->second.size(), 1u);
    EXPECT_EQ(level->second[0].Position(), host::Vector3(18, 21, 6));
    // An object without levels is a successful read, unlike the empty text in the next test.
    EXPECT_TRUE(HiveRoomLayout::Read("{}"));
}

TEST(HiveRoomLayout, AnyDamageFailsTheWholeReadNamingWhere) {
    struct Case {
        const char* text;
        const char* reason;  // a part of the reason
    };
    // Records are numbered from 0 within their level, so a bad second record is reported as record
    // 1. The two huge coordinates fail differently: -1e30 fits a float but lies far outside the
    // room, while 1e300 exceeds the float range and is refused as a number.
    const Case cases[] = {
        {"", "parse_error"},
        {"not json", "parse_error"},
        {"[]", "not a JSON object of levels"},
        {R"({"1": {}})", "level 1 is not an array"},
        {R"({"1": [7]})", "a record is not an object"},
        {R"({"1": [{"Info": {"Id": 5}, "Position": {}}]})", "\"Info\" is not a string"},
        {R"({"1": [{"Info": "{\"Id\":\"5\"}", "Position": {}}]})", "level 1 record 0: \"Info\": \"Id\" is not an integer"},
        {R"({"1": [{"Position": {}}, {"Info": "[1]", "Position": {}}]})", "level 1 record 1: \"Info\""},
        {R"({"1": [{"Info": "{\"Id\":5}", "Position": {"X": "3"}}]})", "\"Position.X\" is not a float"},
        {R"({"1": [{"Info": "{\"Id\":5}", "Position": {}, "WorldDirect": "1"}]})", "\"WorldDirect\" is not an integer"},
        {R"({"1": [{"Info": "{\"Id\":5}", "Position": {}, "WorldDirect": 4}]})", "\"WorldDirect\" 4 is outside 0 to 3"},
        {R"({"1": [{"Info": "{\"Id\":5}", "Position": {"Y": -1e30}}]})", "far outside the room"},
        {R"({"1": [{"Info": "{\"Id\":5}", "Position": {"X": 1e300}}]})", "\"Position.X\" is not a float"},
        {R"({"01": []})", "\"01\" is not the plain text"},
        {R"({"99999999999999999999": [{"Info": 3}]})", nullptr},  // no level: skipped with its records
        {R"({"1": [[[[[[[[[]]]]]]]]]})", "nested deeper"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto levels = HiveRoomLayout::Read(c.text, &error);
        // A null reason marks text that must read successfully; it has to be handled before the
        // find below, which needs a real string.
        if (!c.reason) {
            EXPECT_TRUE(levels) << c.text << ": " << error;
            continue;
        }
        EXPECT_FALSE(levels) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(HiveRoomLayout, AKeptRecordIsWrittenWithItsWholePositionAndReadsBack) {
    DecoDataArray data;
    data.Info = R"({"Id":1181001})";
    // Zero coordinates must still be written out, since Read drops a record without a Position.
    data.Position = DecoVector3(0, 0, 0);
    data.WorldDirect = 1;
    EXPECT_EQ(HiveRoomLayout::RecordJson(data).dump(),
              R"({"Info":"{\"Id\":1181001}","Position":{"X":0,"Y":0,"Z":0},"WorldDirect":1,"Group":0})");
    // The braces build an object with the key "1" holding an array of one record, the shape Read
    // expects.
    const std::string text = nlohmann::ordered_json{{"1", {HiveRoomLayout::RecordJson(data)}}}.dump();
    const auto levels = HiveRoomLayout::Read(text);
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->at(1).size(), 1u) << "a record at the room's corner keeps its place";
    EXPECT_EQ(levels->at(1)[0].Info.Id, 1181001);
    EXPECT_EQ(levels->at(1)[0].Data.WorldDirect, 1);
}

}  // namespace
}  // namespace velmo
