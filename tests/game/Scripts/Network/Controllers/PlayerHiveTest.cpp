/*
 * Checks the player's home: a summary entry "HiveModel" with the room count and home version, and
 * one "HiveRoomModel" entry per room, numbered from 0. Tests seed these entries, start the home,
 * and compare the rooms in memory, the refunds paid and what was stored. An entry below version
 * 170 is an old home, which is paid back in currency and decorations and replaced by one fresh
 * room; at 170 the rooms are simply loaded. The remaining tests cover unlocking, editing and
 * reloading rooms, unreadable entries, and a crash at each disk call of the conversion.
 */
#include "game/Scripts/Network/Controllers/PlayerHive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/storage/FaultInjectingFileSystem.h"
#include "tests/game/Scripts/Network/Controllers/HomeDataFixture.h"

namespace velmo {
namespace {

using json = nlohmann::ordered_json;
using testing::InitOutcome;

// One layout entry: a decoration placed at a position (none: written without one) and, for rooms, a size.
json Deco(int id, int color, bool placed = true, bool room = false) {
    // Info is JSON kept as text inside the outer JSON, so a reader has to parse it a second time.
    json entry = {{"Info", json{{"Id", id}, {"Color", color}}.dump()}};
    if (placed) entry["Position"] = {{"X", 1}, {"Y", 2}};
    if (room) entry["Size"] = {{"X", 10}, {"Y", 10}, {"Z", 4}};
    return entry;
}

// A default layout whose level "1" holds ten entries, the tile ninth and the wallpaper tenth.
std::string DefaultLayout(const std::string& tile, const std::string& wall) {
    json level = json::array();
    // Eight fillers push the tile to index 8 and the wallpaper to index 9, where the default
    // groups are read from.
    for (int i = 0; i < 8; ++i) level.push_back(Deco(1000 + i, 0));
    // Splits a group id at its underscore: "2201009_2" becomes decoration 2201009 in colour 2.
    auto group = [](const std::string& text) {
        const auto cut = text.find('_');
        return Deco(std::stoi(text.substr(0, cut)), std::stoi(text.substr(cut + 1)));
    };
    level.push_back(group(tile));
    level.push_back(group(wall));
    return json{{"0", json::array({Deco(1, 0, true, true)})}, {"1", level}}.dump();
}

class PlayerHiveTest : public testing::HomeDataFixture {
protected:
    void InitHome() {
        MakeHomeHub();
        StartHome();
    }
};

TEST_F(PlayerHiveTest, AFirstStartGetsTheCurrentVersionAndOneDefaultRoomAndPaysNothing) {
    InitHome();
    ASSERT_EQ(hive().RoomCount(), 1);
    const auto room = hive().GetRoomClone(0);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->Index, 0);
    EXPECT_EQ(room->PosX, -30);
    EXPECT_EQ(room->PosY, -30);
    EXPECT_EQ(room->GroupIds, (std::vector<std::string>{"2201001_0", "2301001_0"}));
    EXPECT_EQ(room->DecoJson, "");
    EXPECT_TRUE(Grants().empty());
    // Grants() leaves out save lines, so the raw list is needed to see that the properties are
    // saved once even though nothing was paid.
    EXPECT_EQ(*grants, (std::vector<std::string>{"Save Properties"}));
    EXPECT_TRUE(hub->Inventory().ReadOnlyAllItems().empty());
    Settle();
    const auto summary = Stored("HiveModel");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->at("RoomCount"), 1);
    EXPECT_EQ(summary->at("HiveVersion"), 170);
    EXPECT_EQ(Stored("HiveRoomModel0")->at("ListGroupId"), (json{"2201001_0", "2301001_0"}));
    EXPECT_FALSE(hive().IsLoadFailed());
}

// Two rooms have layouts and one was never edited. Decoration 2201005 lies there in two colours
// and counts as 2; 77 appears once in each layout and also gives 2; 99 gives 1. The room entry on
// level "0", the unplaced 88 and the member "name" add nothing.
TEST_F(PlayerHiveTest, AnOldHomeIsPaidBackAndStartsAgainWithOneFreshRoom) {
    MakeHomeHub();
    PutHive(3, 0);
    PutRoom(0, json{{"0", {Deco(1, 0, true, true)}}, {"1", {Deco(2201005, 1), Deco(2201005, 2), Deco(77, 0)}}}.dump());
    PutRoom(1, "");  // never edited
    PutRoom(2, json{{"1", {Deco(77, 3), Deco(88, 0, false)}}, {"2", {Deco(99, 0)}}, {"name", "skipped"}}.dump(),
            {"g1"});
    StartHome();

    // Wood depends on the number of old rooms, 30 for two and 60 for three, while the 50 gems and
    // 10000 coins are the same for either home.
    EXPECT_EQ(Grants(), (std::vector<std::string>{"AddWood 60 RefundHive", "AddGem 50 RefundHive",
                                                  "AddCoin 10000 RefundHive"}));
    EXPECT_EQ(hub->Inventory().ReadOnlyAllItems(),
              (PlayerInventory::ItemCounts{{"2201005", 2}, {"77", 2}, {"99", 1}}));
    ASSERT_EQ(hive().RoomCount(), 1);
    EXPECT_EQ(hive().GetRoomClone(0)->GroupIds, (std::vector<std::string>{"2201001_0", "2301001_0"}));
    EXPECT_EQ(hive().GetRoomModel(1), nullptr);
    Settle();
    EXPECT_EQ(Stored("HiveModel")->at("HiveVersion"), 170);
    EXPECT_EQ(Stored("HiveModel")->at("RoomCount"), 1);
    EXPECT_EQ(Stored("HiveRoomModel0")->at("DecoJson"), "");
    EXPECT_EQ(Stored("HiveRoomModel2")->at("ListGroupId"), json{"g1"});  // left unread in the store

    // The next start finds the converted home and pays nothing again.
    RestartOn(nullptr);
    InitHome();
    EXPECT_TRUE(Grants().empty());
    EXPECT_EQ(hive().RoomCount(), 1);
}

// Two of the six rooms have no table row and add nothing, so the wood is the 100 of the four that
// do. The home is still converted, and the log says how many rooms were passed over.
TEST_F(PlayerHiveTest, OldRoomsWithoutATableRowPayNoWoodAndSayHowMany) {
    MakeHomeHub();
    PutHive(6, 0);
    StartHome();
    EXPECT_EQ(Grants().front(), "AddWood 100 RefundHive");
    EXPECT_TRUE(Logged("2 of the 6 old rooms have no home room row"));
}

// Counting stops at the first bad entry but keeps what came before it. In the third case 4 is
// counted, the broken info ends the room, and 6 is never reached. A level whose name is no whole
// number is skipped unread, which is why "1.5" may hold a plain 3, while level "1" holding 5 is an
// error.
TEST_F(PlayerHiveTest, LayoutsAreCountedByDecorationIdUpToTheirFirstBadEntry) {
    struct Case {
        const char* name;
        std::string layout;
        PlayerHive::DecoTally tally;
        bool readable;
    };
    const std::vector<Case> cases = {
        {"colours are one id, rooms and unplaced entries do not count",
         json{{"0", {Deco(5, 0, true, true)}}, {"1", {Deco(7, 1), Deco(7, 2), Deco(8, 0, false)}}}.dump(),
         {{"7", 2}},
         true},
        {"levels that are no whole number are skipped",
         json{{"x1", json::array({Deco(9, 0)})}, {"1.5", 3}, {"3", {Deco(4, 0)}}}.dump(), {{"4", 1}}, true},
        {"an info that is no JSON ends the room", json{{"1", {Deco(4, 0), {{"Info", "{oops"}, {"Position", {{"X", 1}}}}, Deco(6, 0)}}}.dump(),
         {{"4", 1}}, false},
        {"a placed entry without an info ends the room",
         json{{"1", {Deco(4, 0), {{"Position", {{"X", 1}}}}}}}.dump(), {{"4", 1}}, false},
        {"a position of the wrong kind ends the room",
         json{{"1", {Deco(4, 0), {{"Info", "{}"}, {"Position", "here"}}}}}.dump(), {{"4", 1}}, false},
        {"a level that is no list", json{{"1", 5}}.dump(), {}, false},
        {"text that is no JSON object", "[1,2]", {}, false},
        {"text that is no JSON", "{\"1\":[", {}, false},
    };
    for (const Case& c : cases) {
        PlayerHive::DecoTally tally;
        std::string error;
        EXPECT_EQ(PlayerHive::CountLayoutDecorations(c.layout, tally, &error), c.readable) << c.name;
        EXPECT_EQ(tally, c.tally) << c.name;
        // An error text is given exactly when the layout could not be read to its end.
        EXPECT_EQ(error.empty(), c.readable) << c.name << ": " << error;
    }
}

// Room 0 breaks at its second entry, whose info is a number instead of text, so 4 is paid back and
// 5 is not. Its wood is still paid: 30 is the amount for both rooms, whether or not their layouts
// can be read.
TEST_F(PlayerHiveTest, ABadOldLayoutIsLoggedAndTheOtherRoomsStillCount) {
    MakeHomeHub();
    PutHive(2, 0);
    PutRoom(0, json{{"1", {Deco(4, 0), {{"Info", 12}, {"Position", {{"X", 1}}}}, Deco(5, 0)}}}.dump());
    PutRoom(1, json{{"1", {Deco(6, 0)}}}.dump());
    StartHome();
    EXPECT_TRUE(Logged("the layout of old room 0 could not be read"));
    EXPECT_EQ(Grants(), (std::vector<std::string>{"AddWood 30 RefundHive", "AddGem 50 RefundHive",
                                                  "AddCoin 10000 RefundHive"}));
    EXPECT_EQ(hub->Inventory().ReadOnlyAllItems(), (PlayerInventory::ItemCounts{{"4", 1}, {"6", 1}}));
    EXPECT_EQ(hive().RoomCount(), 1);
}

TEST_F(PlayerHiveTest, ASavedHomeLoadsEveryRoomAndWritesNothing) {
    MakeHomeHub();
    PutHive(4, 170);
    for (int i = 0; i < 4; ++i) PutRoom(i, "{\"1\":[]}", {"t" + std::to_string(i)});
    StartHome();
    ASSERT_EQ(hive().RoomCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(hive().GetRoomClone(i)->GroupIds, std::vector<std::string>{"t" + std::to_string(i)});
    EXPECT_TRUE(grants->empty());
    Settle();
    // Each save raises an entry's version, so a version still at 0 shows that loading did not
    // write it again.
    EXPECT_EQ(Stored("HiveModel")->at("Version"), 0);
    EXPECT_EQ(Stored("HiveRoomModel3")->at("Version"), 0);
}

// The version is current, so the missing room is simply added and no refund is paid.
TEST_F(PlayerHiveTest, ASavedHomeWithoutRoomsGetsItsFirstRoom) {
    MakeHomeHub();
    PutHive(0, 170);
    StartHome();
    EXPECT_EQ(hive().RoomCount(), 1);
    EXPECT_EQ(hive().GetRoomClone(0)->PosX, -30);
    EXPECT_TRUE(grants->empty());
}

TEST_F(PlayerHiveTest, ARoomSavedUnderAnotherNumberStaysUnderItsEntrysNumber) {
    MakeHomeHub();
    PutHive(2, 170);
    PutRoom(0, "");
    // The model carries number 7 but is stored under entry 1. The entry's number wins, because
    // later reads and saves find the room by it; the loaded model is renumbered to 1.
    HiveRoomModel stray(7, 3, 3, std::nullopt, "");
    AwaitDone(store().Save("HiveRoomModel1", stray.ToEntry()));
    StartHome();
    ASSERT_TRUE(hive().GetRoomModel(1));
    EXPECT_EQ(hive().GetRoomModel(1)->Index, 1);
    EXPECT_EQ(hive().GetRoomModel(7), nullptr);
    EXPECT_TRUE(Logged("the room saved as 1 names itself 7"));
}

TEST_F(PlayerHiveTest, AnUnreadableSummaryStopsTheStartAndWritesNothing) {
    // Version 0 would lead to the conversion and 170 to a plain load. With an unreadable summary
    // neither may begin, since a refund or a fresh room could replace a home that is still in the
    // store.
    for (int version : {0, 170}) {
        RestartOn(nullptr);
        MakeHomeHub();
        PutHive(2, version);
        const std::string oldLayout = json{{"1", {Deco(4, 0)}}}.dump();
        PutRoom(0, oldLayout);
        // Written after PutHive so that it replaces the good summary just stored.
        PutBrokenEntry("HiveModel");
        StartHome();
        EXPECT_TRUE(hive().IsLoadFailed()) << version;
        EXPECT_TRUE(Logged("Error load Hive: ")) << version;
        EXPECT_EQ(hive().RoomCount(), 0) << version;
        EXPECT_TRUE(grants->empty()) << version;
        EXPECT_FALSE(hive().UpdateRoom(0, {}, ""));
        Settle();
        EXPECT_EQ(Stored("HiveRoomModel0")->at("DecoJson"), oldLayout) << version;
        EXPECT_EQ(Stored("HiveRoomModel0")->at("Version"), 0) << version;
    }
}

TEST_F(PlayerHiveTest, AnUnreadableRoomIsLeftOutAndNeverWrittenOver) {
    MakeHomeHub();
    PutHive(3, 170);
    for (int i = 0; i < 3; ++i) PutRoom(i, "");
    PutBrokenEntry("HiveRoomModel1");
    StartHome();
    EXPECT_TRUE(hive().IsLoadFailed());
    EXPECT_TRUE(Logged("Error load HiveRoom: "));
    // The unreadable room still counts, which keeps its number taken; the next room would
    // otherwise be given a number already in use.
    EXPECT_EQ(hive().RoomCount(), 3);
    log->Clear();
    EXPECT_FALSE(hive().GetRoomClone(1));
    EXPECT_TRUE(Logged("Cannot get room 1"));
    // Accepting this edit would save over the entry that could not be read.
    EXPECT_FALSE(hive().UpdateRoom(1, {"x"}, ""));

    // A new room takes the next number, not the missing one.
    const auto added = Await(hive().UnlockARoom(5, 5));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->Index, 3);
    EXPECT_EQ(hive().RoomCount(), 4);
    Settle();
    EXPECT_EQ(Stored("HiveModel")->at("RoomCount"), 4);
    EXPECT_TRUE(Stored("HiveRoomModel3"));
}

TEST_F(PlayerHiveTest, ASafeUnlockTakesTheGroupsOfTheLayoutOfItsNumberModTenAndSavesNothing) {
    MakeHomeHub();
    // Rooms 0 to 9 are taken, so the next numbers are 10 and 11. Modulo ten these are 0 and 1,
    // which select the layouts 200000 and 200001.
    PutHive(10, 170);
    for (int i = 0; i < 10; ++i) PutRoom(i, "");
    StartHome();
    PutLayoutBundle("200000", DefaultLayout("2201009_2", "2301004_1"));
    PutLayoutBundle("200001", DefaultLayout("2201003_0", "2301003_5"));

    const auto tenth = Await(hive().SafeUnlockARoom(4, -8));
    ASSERT_TRUE(tenth);
    EXPECT_EQ(tenth->Index, 10);
    EXPECT_EQ(tenth->PosX, 4);
    EXPECT_EQ(tenth->PosY, -8);
    EXPECT_EQ(tenth->GroupIds, (std::vector<std::string>{"2201009_2", "2301004_1"}));
    EXPECT_EQ(tenth->DecoJson, "");
    const auto eleventh = Await(hive().SafeUnlockARoom(5, -8));
    ASSERT_TRUE(eleventh);
    EXPECT_EQ(eleventh->GroupIds, (std::vector<std::string>{"2201003_0", "2301003_5"}));
    // Memory already has twelve rooms while the store still says ten: the safe unlock leaves
    // saving to its caller.
    EXPECT_EQ(hive().RoomCount(), 12);
    Settle();
    EXPECT_EQ(Stored("HiveModel")->at("RoomCount"), 10);
    EXPECT_FALSE(Stored("HiveRoomModel10"));

    // The editor saves the room, then the summary.
    AwaitDone(hive().SaveHiveRoom(10));
    AwaitDone(hive().SaveHive());
    Settle();
    EXPECT_EQ(Stored("HiveRoomModel10")->at("ListGroupId"), (json{"2201009_2", "2301004_1"}));
    EXPECT_EQ(Stored("HiveModel")->at("RoomCount"), 12);
}

// With one room present the next number is 1, and no layout bundle was put in place for it. The
// unlock answers with no room, and both the count and the list of rooms stay as they were.
TEST_F(PlayerHiveTest, ASafeUnlockWithoutItsLayoutBundleAddsNoRoom) {
    InitHome();
    log->Clear();
    EXPECT_FALSE(Await(hive().SafeUnlockARoom(1, 1)));
    EXPECT_TRUE(Logged("Wonder atlas not found!"));
    EXPECT_EQ(hive().RoomCount(), 1);
    EXPECT_EQ(hive().GetRoomModel(1), nullptr);
}

TEST_F(PlayerHiveTest, ADefaultLayoutWithoutTheEntriesGivesTheDefaultGroupsAndSaysWhy) {
    struct Case {
        const char* name;
        std::string layout;
    };
    json shortLevel = json::array();
    for (int i = 0; i < 8; ++i) shortLevel.push_back(Deco(i, 0));
    json badInfo = json::parse(DefaultLayout("2201009_2", "2301004_1"));
    // The tile's id becomes text instead of a number and the wallpaper loses its info, so each of
    // the two readers meets its own kind of damage.
    badInfo["1"][8]["Info"] = "{\"Id\":\"one\"}";
    badInfo["1"][9].erase("Info");
    const std::vector<Case> cases = {
        {"no JSON", "not json"},
        {"no level 1", json{{"0", json::array()}}.dump()},
        {"eight entries", json{{"1", shortLevel}}.dump()},
        {"bad infos", badInfo.dump()},
        {"empty text", ""},
    };
    for (const Case& c : cases) {
        log->Clear();
        EXPECT_EQ(PlayerHive::GetTileFromJson(c.layout), "2201001_0") << c.name;
        EXPECT_EQ(PlayerHive::GetWallFromJson(c.layout), "2301001_0") << c.name;
        // One error for the tile and one for the wallpaper, so neither reader falls back silently.
        EXPECT_EQ(log->Texts(host::LogType::Error).size(), 2u) << c.name;
    }
    log->Clear();
    EXPECT_EQ(PlayerHive::GetTileFromJson(DefaultLayout("2201009_2", "2301004_1")), "2201009_2");
    EXPECT_EQ(PlayerHive::GetWallFromJson(DefaultLayout("2201009_2", "2301004_1")), "2301004_1");
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

TEST_F(PlayerHiveTest, UpdateRoomReplacesGroupsAndLayoutOfAnExistingRoomOnly) {
    InitHome();
    // Only room 0 exists, so -1 and 1 test the numbers just outside the range on both sides.
    EXPECT_FALSE(hive().UpdateRoom(-1, {"a"}, "{}"));
    EXPECT_FALSE(hive().UpdateRoom(1, {"a"}, "{}"));
    // The groups are deliberately unsorted, as their order must be kept. UpdateRoom saves by
    // itself: the stored entry is checked below without a call to SaveHiveRoom.
    ASSERT_TRUE(hive().UpdateRoom(0, {"b_1", "a_2", "c_0"}, R"({"1":[]})"));
    EXPECT_EQ(hive().GetRoomClone(0)->GroupIds, (std::vector<std::string>{"b_1", "a_2", "c_0"}));
    Settle();
    EXPECT_EQ(Stored("HiveRoomModel0")->at("ListGroupId"), (json{"b_1", "a_2", "c_0"}));
    EXPECT_EQ(Stored("HiveRoomModel0")->at("DecoJson"), R"({"1":[]})");

    log->Clear();
    AwaitDone(hive().SaveHiveRoom(5));
    EXPECT_TRUE(Logged("Room not exist: 5"));
    EXPECT_FALSE(hive().GetRoomClone(-1));
    EXPECT_TRUE(Logged("Cannot get room -1"));
}

// A clone owns its list and text, so editing it cannot change the home until UpdateRoom is called.
TEST_F(PlayerHiveTest, AClonesChangesNeverReachTheRoom) {
    InitHome();
    auto clone = hive().GetRoomClone(0);
    clone->GroupIds.clear();
    clone->DecoJson = "changed";
    EXPECT_EQ(hive().GetRoomClone(0)->GroupIds.size(), 2u);
    EXPECT_EQ(hive().GetRoomModel(0)->DecoJson, "");
}

TEST_F(PlayerHiveTest, ReloadSavesAgainAndWithDeletionStartsAFreshHome) {
    MakeHomeHub();
    PutHive(2, 170);
    PutRoom(0, "a");
    PutRoom(1, "b");
    StartHome();
    // Without deletion the home is kept and saved again, which moves the summary from version 0 to
    // 1.
    EXPECT_TRUE(Await(hive().Reload(false)));
    EXPECT_EQ(hive().RoomCount(), 2);
    Settle();
    EXPECT_EQ(Stored("HiveModel")->at("Version"), 1);
    EXPECT_EQ(Stored("HiveRoomModel1")->at("DecoJson"), "b");

    // Deletion also removes the entry of room 1, so no old room is left behind the new count of
    // one.
    EXPECT_TRUE(Await(hive().Reload(true)));
    EXPECT_EQ(hive().RoomCount(), 1);
    EXPECT_EQ(hive().GetRoomModel(0)->DecoJson, "");
    Settle();
    EXPECT_FALSE(Stored("HiveRoomModel1"));
    EXPECT_EQ(Stored("HiveModel")->at("RoomCount"), 1);
}

TEST_F(PlayerHiveTest, TheConversionWaitsForTheCurrencyAndDecorationParts) {
    // The parts the conversion pays into take 500 to load, after the opening wait of about 150.
    // They finish near 650, so nothing is paid at 600 and all three grants are there at 900.
    MakeHomeHub({InitOutcome::Succeed, 500});
    PutHive(1, 0);
    StartInit();
    RunSettled(600);
    EXPECT_TRUE(Grants().empty());
    RunSettled(300);
    EXPECT_EQ(Grants().size(), 3u);
    EXPECT_EQ(doneCount, 1);
}

// Whatever the disk does during the conversion, the old home is paid back exactly once: the converted
// summary and the refund reach the disk in one batch, so after a crash either both are there or the next
// start converts and pays.
TEST_F(PlayerHiveTest, ACrashAnywhereInTheConversionPaysTheOldHomeBackExactlyOnce) {
    using Fault = host::FaultInjectingFileSystem::Fault;
    // Currency and decorations are loaded before the home, because the conversion pays into both.
    auto start = [this] {
        AwaitDone(hub->Properties().Init());
        AwaitDone(hub->Inventory().Init());
        AwaitDone(hive().Init());
        Settle();
    };
    // Each pass builds the same old home on a new disk and crashes one disk call later than the
    // pass before, so every call of the conversion gets its turn.
    for (std::size_t at = 0;; ++at) {
        auto disk = std::make_shared<host::FaultInjectingFileSystem>();
        RestartOn(disk);
        MakeRealHomeHub();
        PutHive(2, 0);
        PutRoom(0, json{{"1", {Deco(77, 0), Deco(77, 1)}}}.dump());
        PutRoom(1, "");
        // Finishes the seeding writes, so that the calls counted from here belong to the start
        // alone.
        Settle();
        const std::size_t before = disk->callCount();
        disk->InjectFault(at, Fault::Crash);
        start();
        // Tells whether the start got as far as the faulty call. With 20 calls before and a fault
        // at 3, the 24th call crashes, so a count above 23 means it was reached.
        const bool reached = disk->callCount() > before + at;

        // The second start runs on a copy of the crashed disk after a power loss, so it sees only
        // what survived.
        auto afterCut = std::make_shared<host::FaultInjectingFileSystem>(*disk);
        afterCut->PowerLoss();
        RestartOn(afterCut);
        MakeRealHomeHub();
        start();
        ASSERT_FALSE(hive().IsLoadFailed()) << "crash at call " << at;
        // The amounts are those of a single refund: 30 wood for two rooms and two of decoration
        // 77. A lost refund would show less, a repeated one more.
        EXPECT_EQ(hub->Properties().Coin(), 10000) << "crash at call " << at;
        EXPECT_EQ(hub->Properties().Gem(), 50) << "crash at call " << at;
        EXPECT_EQ(hub->Properties().Wood(), 30) << "crash at call " << at;
        EXPECT_EQ(hub->Inventory().GetItemCount("77"), 2) << "crash at call " << at;
        EXPECT_EQ(hive().RoomCount(), 1) << "crash at call " << at;
        EXPECT_EQ(Stored("HiveModel")->at("HiveVersion"), 170) << "crash at call " << at;
        // The first pass that ends before its fault has covered all calls. Leaving only here means
        // that this undisturbed conversion is checked as well.
        if (!reached) break;
    }
}

}  // namespace
}  // namespace velmo
