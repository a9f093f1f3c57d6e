/*
 * Checks how two small decoration records are written to JSON and read back. On the way out,
 * members that do not apply are dropped, and a record with none left gives no text at all. On the
 * way in, absent members take their defaults and unknown ones are passed over, while a member of
 * the wrong kind refuses the whole text and gives an error message. The expected strings are
 * compared exactly, so the order of the members is part of what is checked.
 */
#include "game/Scripts/Utils/DecoInfo.h"

#include <gtest/gtest.h>

#include "game/Scripts/Hive/HiveDecoInfo.h"

namespace velmo {
namespace {

// The cases fix when a member applies: Id and Color above 0, IsStatic when true, ShadowColor when
// not empty, FillIndex from 0 up. So {5, -2, false, "", -1} leaves just {"Id":5}, while a
// FillIndex of 0 is written because 0 is a real index and -1 is the default.
TEST(DecoInfo, ExportsOnlyTheMembersThatApplyInOrder) {
    struct Case {
        int id, color;
        bool isStatic;
        const char* shadow;
        int fill;
        std::optional<std::string> json;
    };
    const Case cases[] = {
        {0, 0, false, "", -1, std::nullopt},
        {12, 3, true, "#223344", 0,
         R"({"Id":12,"Color":3,"IsStatic":true,"ShadowColor":"#223344","FillIndex":0})"},
        {-1, 0, false, "", 2, R"({"FillIndex":2})"},
        {5, -2, false, "", -1, R"({"Id":5})"},
        {0, 0, false, "grey", -3, R"({"ShadowColor":"grey"})"},
    };
    for (const Case& c : cases) {
        DecoInfo info;
        info.Id = c.id;
        info.Color = c.color;
        info.IsStatic = c.isStatic;
        info.ShadowColor = c.shadow;
        info.FillIndex = c.fill;
        EXPECT_EQ(info.ExportToJson({}), c.json);
    }
    EXPECT_EQ(DecoInfo().FillIndex, -1);
}

TEST(DecoInfo, ReadsItsJsonWithAbsentMembersAtTheDefaults) {
    std::string error;
    // "Other" is no member of the record and its array is skipped without error. FillIndex is
    // given as 0 to show that it is told apart from the absent value, -1.
    std::optional<DecoInfo> info = DecoInfo::FromJson(R"({"Id":1000000,"FillIndex":0,"Other":[1]})", &error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->Id, 1000000);
    EXPECT_EQ(info->Color, 0);
    EXPECT_FALSE(info->IsStatic);
    EXPECT_EQ(info->ShadowColor, "");
    EXPECT_EQ(info->FillIndex, 0);
    EXPECT_EQ(info->ExportToJson({}), R"({"Id":1000000,"FillIndex":0})");

    info = DecoInfo::FromJson(R"({"Id":12,"Color":3,"IsStatic":true,"ShadowColor":"#223344"})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FillIndex, -1);
    EXPECT_EQ(info->ExportToJson({}), R"({"Id":12,"Color":3,"IsStatic":true,"ShadowColor":"#223344"})");

    // The last text holds 2147483648, one more than the largest 32-bit int, and must be refused
    // rather than wrapped to a negative index.
    for (const char* bad : {"", "[]", R"({"Id":"1"})", R"({"IsStatic":1})", R"({"ShadowColor":2})",
                            R"({"FillIndex":2147483648})"}) {
        EXPECT_FALSE(DecoInfo::FromJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(HiveDecoInfo, ExportsIdColorAndGroupIdOnlyWhenTheyApply) {
    struct Case {
        int id, color;
        const char* group;
        std::optional<std::string> json;
    };
    // A GroupId is enough by itself to give an object, as in {0, 0, "g"}. A Color of -1 is dropped
    // just as 0 is, so {2201001, -1, ""} exports the Id alone.
    const Case cases[] = {
        {0, 0, "", std::nullopt},
        {7, 2, "g-1", R"({"Id":7,"Color":2,"GroupId":"g-1"})"},
        {0, 0, "g", R"({"GroupId":"g"})"},
        {3, 0, "", R"({"Id":3})"},
        {2201001, 3, "", R"({"Id":2201001,"Color":3})"},
        {2201001, 3, "2201001_3", R"({"Id":2201001,"Color":3,"GroupId":"2201001_3"})"},
        {2201001, -1, "", R"({"Id":2201001})"},
    };
    for (const Case& c : cases) {
        HiveDecoInfo info;
        info.Id = c.id;
        info.Color = c.color;
        info.GroupId = c.group;
        EXPECT_EQ(info.ExportToJson({}), c.json);
    }
}

TEST(HiveDecoInfo, ReadsIdColorAndGroupIdAndRefusesMembersOfTheWrongKind) {
    std::string error;
    std::optional<HiveDecoInfo> info = HiveDecoInfo::FromJson(R"({"Id":2201001,"Color":3,"GroupId":"g_1","X":1})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Id, 2201001);
    EXPECT_EQ(info->Color, 3);
    EXPECT_EQ(info->GroupId, "g_1");
    info = HiveDecoInfo::FromJson(R"({"Id":5})");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Color, 0);
    EXPECT_EQ(info->GroupId, "");
    for (const char* bad : {"", "7", R"({"Id":"5"})", R"({"Color":1.5})", R"({"GroupId":3})"}) {
        // Cleared for each text, so that every refusal has to set a message of its own.
        error.clear();
        EXPECT_FALSE(HiveDecoInfo::FromJson(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// 6, 6.0 and 6e0 are the same JSON number and all read as 6, whereas 6.5 has a fraction and is
// refused, not rounded. The lock follows from GroupId: empty means unlocked, and "2201001_0" locks
// even though no Color was given.
TEST(HiveDecoInfo, ReadsAWholeNumberSpeltEitherWayAndIsLockedOnlyInAGroup) {
    for (const char* text : {R"({"Id":6,"Color":2})", R"({"Id":6.0,"Color":2.0})", R"({"Id":6e0,"Color":2})"}) {
        const std::optional<HiveDecoInfo> info = HiveDecoInfo::FromJson(text);
        ASSERT_TRUE(info) << text;
        EXPECT_EQ(info->Id, 6) << text;
        EXPECT_EQ(info->Color, 2) << text;
        EXPECT_FALSE(info->IsLock());
    }
    EXPECT_FALSE(HiveDecoInfo::FromJson(R"({"Id":6.5})"));
    const std::optional<HiveDecoInfo> empty = HiveDecoInfo::FromJson("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Id, 0);
    EXPECT_EQ(empty->Color, 0);
    EXPECT_FALSE(empty->IsLock());
    EXPECT_TRUE(HiveDecoInfo::FromJson(R"({"Id":2201001,"GroupId":"2201001_0"})")->IsLock());
}

}  // namespace
}  // namespace velmo
