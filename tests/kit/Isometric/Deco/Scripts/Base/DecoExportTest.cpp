// Export records, the info cast and the export walk.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "kit/Isometric/Deco/Scripts/Base/DecoDataArray.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataTree.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoVector3.h"
#include "tests/kit/Isometric/Deco/Scripts/DecoWorld.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::Vector3;

// Texts are compared whole, so the order of the members counts as well as their presence.
TEST(DecoDataArray, WritesItsMembersInOrderAndOnlyWhenTheyApply) {
    struct Case {
        DecoDataArray data;
        const char* json;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Position and Size disappear when all their components are 0, and a single zero component is
    // left out of the vector. WorldDirect is written only above 0, but Group is written from 0 up,
    // so a default record still yields {"Group":0}.
    const Case cases[] = {
        {{}, R"({"Group":0})"},
        {{std::nullopt, DecoVector3(3, 0, 0), 0, std::nullopt, -1}, R"({"Position":{"X":3}})"},
        {{std::string("{\"Id\":4}"), DecoVector3(0, 0, 0), 2, DecoVector3(6, 4, 1), 5},
         R"({"Info":"{\"Id\":4}","WorldDirect":2,"Size":{"X":6,"Y":4,"Z":1},"Group":5})"},
        {{std::string(), DecoVector3(2.5f, -1, 0.25f), -1, DecoVector3(), 0},
         R"({"Position":{"X":2.5,"Y":-1,"Z":0.25},"Group":0})"},
        // A non-finite number would not read back: it goes out as 0.
        {{std::nullopt, DecoVector3(nan, 1, INFINITY), 0, std::nullopt, 0},
         R"({"Position":{"X":0,"Y":1,"Z":0},"Group":0})"},
    };
    host::ScopedLogCapture log;
    for (const Case& c : cases) EXPECT_EQ(c.data.ToJsonObject().dump(), c.json);
    // One error for each non-finite component of the last case, the NaN and the infinity; the
    // ordinary records log nothing.
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u);
}

TEST(DecoDataArray, WholeNumbersAreWrittenAsIntegers) {
    const auto json = DecoVector3(3, -2, 1).ToJsonObject();
    ASSERT_TRUE(json);
    // A float holding 3 has to go out as 3 and not 3.0, so the number type is checked as well as
    // the value.
    EXPECT_TRUE((*json)["X"].is_number_integer());
    EXPECT_FALSE(DecoVector3(0.5f, 0, 0).ToJsonObject()->at("X").is_number_integer());
    EXPECT_EQ(DecoVector3().ToJsonObject(), std::nullopt);
    EXPECT_EQ(DecoVector3(Vector3(1, 2, 3)).ToVector3(), Vector3(1, 2, 3));
}

TEST(DecoDataTree, IsMadeWithNoChildren) {
    const DecoDataTree tree;
    EXPECT_TRUE(tree.LstChilds.empty());
    EXPECT_FALSE(tree.Info);
}

// A second info type, there to make the cast to KindInfo fail.
class OtherInfo : public IDecoInfo {
public:
    std::optional<std::string> ExportToJson(const DecoExportParam&) const override { return std::nullopt; }
};

class DecoExportTest : public host::testing::EngineTest {
protected:
    testing::DecoWorld world;
};

TEST_F(DecoExportTest, ParseInfoAnswersNoneForNoInfoAndForAnInfoOfAnotherType) {
    Deco* deco = world.Create("box", {});
    EXPECT_EQ(deco->ParseInfo<testing::KindInfo>()->Kind, "box");
    deco->Info = std::make_shared<OtherInfo>();
    EXPECT_EQ(deco->ParseInfo<testing::KindInfo>(), nullptr);
    EXPECT_TRUE(log->Contains("Deco.ParseInfo: the info is of another type"));
    deco->Info = nullptr;
    // The mismatch above has logged an error. Without clearing it, the check that a missing info
    // is not an error would fail.
    log->Clear();
    EXPECT_EQ(deco->ParseInfo<testing::KindInfo>(), nullptr);
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

// Records are keyed by tree level: the room is 0, the table on its floor 1 and the vase on the
// table 2. A null filter takes every decoration.
TEST_F(DecoExportTest, ExportDataFilesRecordsByTreeLevelAndWalksOnBelowAMismatch) {
    DecoRoot* room = world.AddRoom({});
    Deco* table = world.Place("table", {3, 1, 0});
    Deco* vase = world.Place("vase", {3, 1, 1});
    vase->Info = nullptr;  // no info: no "Info" member
    ASSERT_EQ(vase->TreeLevel(), 2);

    const auto all = room->ExportData({}, nullptr);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at(0).at(0).dump(),
              R"({"Info":"{\"Kind\":\"room\"}","Size":{"X":6,"Y":4,"Z":1},"Group":0})");
    EXPECT_EQ(all.at(2).at(0).dump(), R"({"Position":{"X":3,"Y":1,"Z":1},"Group":0})");

    // Neither the room nor the table passes the filter, yet the vase below them is still reached.
    // Levels without a match get no entry, so the map holds level 2 alone.
    const auto onlyVase = room->ExportData({}, [&](Deco* d) { return d == vase; });
    ASSERT_EQ(onlyVase.size(), 1u);
    EXPECT_EQ(onlyVase.at(2).size(), 1u);
    // A negative group drops the member from the record, just as the table's Z of 0 drops out of
    // its Position.
    table->SetGroup(-1);
    EXPECT_EQ(table->ExportDataSelf({}).dump(),
              R"({"Info":"{\"Kind\":\"table\"}","Position":{"X":3,"Y":1}})");
}

}  // namespace
}  // namespace velmo
