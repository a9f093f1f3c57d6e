/*
 * Checks how JSON text becomes records grouped by integer level, and how a bad text is refused. A
 * successful read gives a map from level to its records in array order; a failed one gives no
 * value and, when the caller passes a string, a reason in it. Absent members fall back to
 * defaults, while members of the wrong type or range fail the whole read. One test feeds the
 * output of the exporter back in, so the two formats have to stay in step.
 */
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo {
namespace {

TEST(DecoDataReader, ReadsLevelsOfRecordsWithAbsentMembersAtTheirDefaults) {
    // Keys that are not numbers are passed over with their contents unchecked: under a numeric
    // key, the array [1] would fail because 1 is not an object. The empty record still counts and
    // takes its place at index 1.
    const std::string text = R"({
        "0": [{"Info": "{\"Id\":100000}", "Size": {"X": 8, "Y": 8, "Z": 5}}],
        "1": [{"Info": "{\"Id\":1000000}", "Position": {"X": 1.5, "Z": 2}, "WorldDirect": 3, "Group": 2},
              {}],
        "name": "skipped", "1x": [1], "": {}
    })";
    std::string error;
    const std::optional<DecoDataLevels> levels = DecoDataReader::Read(text, &error);
    ASSERT_TRUE(levels) << error;
    ASSERT_EQ(levels->size(), 2u);
    const DecoDataArray& room = levels->at(0).at(0);
    EXPECT_EQ(room.Info, "{\"Id\":100000}");
    EXPECT_FALSE(room.Position);
    ASSERT_TRUE(room.Size);
    EXPECT_EQ(room.Size->Z, 5.0f);
    const DecoDataArray& sofa = levels->at(1).at(0);
    ASSERT_TRUE(sofa.Position);
    EXPECT_EQ(sofa.Position->X, 1.5f);
    // A member missing inside a vector reads as 0, whereas a vector missing as a whole stays
    // empty, as the room's Position does.
    EXPECT_EQ(sofa.Position->Y, 0.0f);
    EXPECT_EQ(sofa.WorldDirect, 3);
    EXPECT_EQ(sofa.Group, 2);
    const DecoDataArray& bare = levels->at(1).at(1);
    EXPECT_FALSE(bare.Info);
    EXPECT_FALSE(bare.Size);
    EXPECT_EQ(bare.WorldDirect, 0);
    EXPECT_EQ(bare.Group, 0);
}

TEST(DecoDataReader, AnExportedRecordReadsBackAsItWas) {
    DecoDataArray record;
    record.Info = R"({"Id":7,"FillIndex":0})";
    record.Position = DecoVector3(2.0f, 3.25f, 0.0f);
    record.WorldDirect = 1;
    record.Group = 4;
    nlohmann::ordered_json document;
    // Indexing a null JSON value makes it an object, and push_back on the new null member makes
    // that an array, so this builds {"2": [record]}.
    document["2"].push_back(record.ToJsonObject());
    const auto levels = DecoDataReader::Read(document.dump());
    ASSERT_TRUE(levels);
    const DecoDataArray& back = levels->at(2).at(0);
    EXPECT_EQ(back.Info, record.Info);
    EXPECT_EQ(back.Position->X, 2.0f);
    EXPECT_EQ(back.Position->Y, 3.25f);
    EXPECT_EQ(back.WorldDirect, 1);
    EXPECT_EQ(back.Group, 4);
}

TEST(DecoDataReader, AnIntegerMayBeSpeltAsAWholeFloat) {
    struct Case {
        const char* member;
        int value;  // what "WorldDirect" reads as
    };
    // The parser hands over 6.0 and 3e0 as floating-point numbers, so the reader has to accept a
    // float whose value is whole and fits an int. 2147483647.0 is the largest that does.
    const Case cases[] = {{"6", 6}, {"6.0", 6}, {"-2.0", -2}, {"-0.0", 0}, {"3e0", 3}, {"2147483647.0", 2147483647}};
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"1": [{"WorldDirect": )") + c.member + "}]}";
        std::string error;
        const auto levels = DecoDataReader::Read(text, &error);
        ASSERT_TRUE(levels) << c.member << ": " << error;
        EXPECT_EQ(levels->at(1).at(0).WorldDirect, c.value) << c.member;
    }
    // These have a fraction or lie just past either end of the int range. Converting such a float
    // without a range check would be undefined behaviour in C++.
    for (const char* bad : {"6.5", "-0.25", "2147483648.0", "-2147483649.0", "1e300"}) {
        std::string error;
        EXPECT_FALSE(DecoDataReader::Read(std::string(R"({"1": [{"Group": )") + bad + "}]}", &error)) << bad;
        EXPECT_NE(error.find("\"Group\" is"), std::string::npos) << bad << " -> " << error;
    }
}

TEST(DecoDataReader, AFailureIsNoneWithItsReason) {
    struct Case {
        const char* text;
        const char* error;  // the start of the reason
    };
    // Parser exceptions come back as reasons instead of escaping. 4294967296 is 2^32, which would
    // shrink to 0 if cut to 32 bits, so it has to be refused. "01" is refused even alone, since it
    // would name the same level as "1". The nested arrays report their depth rather than the wrong
    // top-level type, so depth is judged first, and it counts inside ignored members such as
    // "More" too.
    const Case cases[] = {
        {"", "[json.exception.parse_error"},
        {"{\"0\": [", "[json.exception.parse_error"},
        {R"({"1": [{"Position": {"X": 1e309}}]})", "[json.exception.out_of_range"},
        {"[1, 2]", "not a JSON object of levels"},
        {R"({"0": {}})", "level 0 is not an array"},
        {R"({"1": [3]})", "level 1: a record is not an object"},
        {R"({"1": [{"Info": 5}]})", "level 1: \"Info\" is not a string"},
        {R"({"1": [{"Position": {"X": "1"}}]})", "level 1: \"Position.X\" is not a float"},
        {R"({"1": [{"Size": {"Y": 1e300}}]})", "level 1: \"Size.Y\" is not a float"},
        {R"({"1": [{"WorldDirect": 1.5}]})", "level 1: \"WorldDirect\" is not an integer"},
        {R"({"1": [{"Group": 4294967296}]})", "level 1: \"Group\" is out of range"},
        {R"({"1": [{"Position": [1, 2, 3]}]})", "level 1: \"Position\" is not an object"},
        {R"({"01": [{}]})", "level key \"01\" is not the plain text of its number"},
        {R"({"1": [{}], "01": [{}]})", "level key \"01\" is not the plain text of its number"},
        {R"({"-0": []})", "level key \"-0\" is not the plain text of its number"},
        {"[[[[[[[[[]]]]]]]]]", "nested deeper than 8 levels"},
        {R"({"1": [{"Info": "x", "More": {"a": [[[[[[1]]]]]]}}]})", "nested deeper than 8 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DecoDataReader::Read(c.text, &error)) << c.text;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
        EXPECT_FALSE(DecoDataReader::Read(c.text)) << c.text;  // the reason is optional
    }
    EXPECT_TRUE(DecoDataReader::Read("{}"));
    // An explicit null is accepted in place of a string or an object.
    EXPECT_TRUE(DecoDataReader::Read(R"({"1": [{"Info": null, "Position": null}]})"));
    // Negative and multi-digit levels are valid, a level may be empty, and an unknown member is
    // ignored as long as its nesting stays within the limit.
    EXPECT_TRUE(DecoDataReader::Read(R"({"-1": [], "10": [{"Position": {"X": 1}, "Extra": [[[1]]]}]})"));
}

}  // namespace
}  // namespace velmo
