#include "game/Scripts/Utils/DecoInfo.h"

#include <gtest/gtest.h>

#include "game/Scripts/Hive/HiveDecoInfo.h"

namespace velmo {
namespace {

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

TEST(HiveDecoInfo, ExportsIdColorAndGroupIdOnlyWhenTheyApply) {
    struct Case {
        int id, color;
        const char* group;
        std::optional<std::string> json;
    };
    const Case cases[] = {
        {0, 0, "", std::nullopt},
        {7, 2, "g-1", R"({"Id":7,"Color":2,"GroupId":"g-1"})"},
        {0, 0, "g", R"({"GroupId":"g"})"},
        {3, 0, "", R"({"Id":3})"},
    };
    for (const Case& c : cases) {
        HiveDecoInfo info;
        info.Id = c.id;
        info.Color = c.color;
        info.GroupId = c.group;
        EXPECT_EQ(info.ExportToJson({}), c.json);
    }
}

}  // namespace
}  // namespace velmo
