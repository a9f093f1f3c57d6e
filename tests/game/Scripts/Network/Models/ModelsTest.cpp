/*
 * Pins the stored form of the save records: what a new record holds, what text it writes, and
 * which entries it accepts when read. The checks work on records directly, filling one by hand and
 * writing it with ToEntry, or parsing an entry and reading it with from_json, without going
 * through a save loader. The gacha table is shared state here: a PropertiesModel takes its
 * Guaranteed counters from it while being constructed, so the table has to be filled before the
 * record is made. The later tests cover record keys, purchase dates, cloning and the version pair
 * behind the dirty state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Network/Models/EnergyModel.h"
#include "game/Scripts/Network/Models/FindoutModel.h"
#include "game/Scripts/Network/Models/HiveModel.h"
#include "game/Scripts/Network/Models/HiveRoomModel.h"
#include "game/Scripts/Network/Models/IAPModel.h"
#include "game/Scripts/Network/Models/InventoryModel.h"
#include "game/Scripts/Network/Models/NotificationModel.h"
#include "game/Scripts/Network/Models/PropertiesModel.h"
#include "game/Scripts/Network/Models/RoomChallengeModel.h"
#include "game/Scripts/Network/Models/RoomModel.h"
#include "game/Scripts/Network/Models/RoomThemeModel.h"
#include "game/Scripts/Network/Models/RoomTypeModel.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Network/Models/SocialModel.h"
#include "game/Scripts/Network/Models/TicketModel.h"
#include "game/Scripts/Network/Models/TutorialModel.h"
#include "game/Scripts/Network/Models/WonderRoomModel.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using json = nlohmann::ordered_json;
using testing::FillGachaTable;

class ModelsTest : public host::testing::EngineTest {
protected:
    // Rows 1, 2 and 5 each get a counter, so the pinned PropertiesModel entry below lists exactly
    // these ids; changing the rows changes that text. A test that needs other boxes calls
    // FillGachaTable again, which replaces these rows.
    ModelsTest() { FillGachaTable({{1, "AllInOne"}, {2, "AdorableBox"}, {5, "AdorableBox"}}); }
};

// Reads an entry into a record of the entry's kind and writes it again.
template <class T>
json RoundTrip(const json& entry) {
    // The model starts as a newly constructed one, so a member the entry lacks comes back with its
    // default. For a PropertiesModel the constructor also reads the current gacha table before the
    // entry is laid over it.
    T model;
    from_json(entry, model);
    return model.ToEntry();
}

// A filled record, kept for the checks.
template <class T>
std::shared_ptr<const BaseModel> Kept(const T& model) {
    // The copy lets a lambda return its local record. Handing it out as a BaseModel makes the
    // checks write the entry through the base class, so they also prove that the full kind is
    // written and not just the three base members.
    return std::make_shared<const T>(model);
}

// One row per record kind. The record comes from a function and not a ready value, so it is
// constructed when its case runs, and one vector can hold cases of unrelated types.
struct Pinned {
    const char* kind;
    std::function<std::shared_ptr<const BaseModel>()> made;  // a filled record
    const char* expected;
    // RoundTrip for the same kind as the record; a wrong type here would drop the members that
    // kind does not know and fail the last check of the loop.
    std::function<json(const json&)> readBack;
};

TEST_F(ModelsTest, EveryRecordWritesItsPinnedEntryAndReadsItBack) {
    const std::vector<Pinned> cases = {
        {"PropertiesModel",
         [] {
             PropertiesModel m;
             m.Identifier = "PropertiesModel";
             m.Version = 4;
             m.RunVersion = 4;
             m.Coin = 120;
             m.Gem = 7;
             m.LastLogin = 1798761600;
             m.Created = "2026-12-01";
             m.IsFirstDrawInLife = true;
             // Overwrites the counter of box 2, which the constructor had set to 10. Boxes 1 and 5
             // keep their 10, so the entry shows a changed counter beside untouched ones.
             m.Guaranteed["2"] = 3;
             return Kept(m);
         },
         R"({"Identifier":"PropertiesModel","Version":4,"RunVersion":4,"Coin":120,"Gem":7,"HintPoint":3,"Wood":0,
             "Ticket":0,"Help":0,"Voucher":0,"VoucherEarned":0,"LastLogin":1798761600,"Created":"2026-12-01",
             "AppleUserId":"","IsFirstDrawInLife":true,"LastTime":0,"PacingCountDown":0,"IsFreeAvailable":true,
             "IsAdsWatched":false,"Guaranteed":{"1":10,"2":3,"5":10},"FreePacing":28800,
             "IsFreeVoucherAvailable":true,"VoucherCountDown":0,"VoucherLastTime":0,"VoucherFreePacing":300})",
         RoundTrip<PropertiesModel>},
        {"EnergyModel",
         [] {
             EnergyModel m;
             // The identifier is filled only by whoever keeps the record under a key. Cases that
             // leave it out pin an empty text in their entry.
             m.Identifier = "EnergyModel";
             m.Energy = 30;
             m.LastTime = 5000000000;  // past 2038
             return Kept(m);
         },
         R"({"Identifier":"EnergyModel","Version":0,"RunVersion":0,"Energy":30,"EnergyPacing":180,
             "LastTime":5000000000,"PacingCountDown":0})",
         RoundTrip<EnergyModel>},
        {"InventoryModel",
         [] {
             InventoryModel m;
             m.AllItems = {{"100001", 2}, {"700", 1}};
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"AllItems":{"100001":2,"700":1}})",
         RoundTrip<InventoryModel>},
        {"SocialModel",
         [] {
             SocialModel m;
             m.GotRewardInstagram = 1;
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"GotRewardFacebook":0,"GotRewardInstagram":1,
             "GotRewardDiscord":0})",
         RoundTrip<SocialModel>},
        {"TutorialModel",
         [] {
             TutorialModel m;
             m.AllBigSteps["FirstRoom"] = true;
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"AllBigSteps":{"FirstRoom":true}})",
         RoundTrip<TutorialModel>},
        {"RoomModel",
         [] {
             RoomModel m;
             // The values go by position: room id, best time 42, completed twice, shared once,
             // bonus taken. The bonus member is a number in this record, so it is stored as 1 and
             // not as true.
             m.AllRoomDatas["100000"] = {100000, 42, 2, 1, 1};
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"AllRoomDatas":{"100000":{"RoomId":100000,
             "BestCompletedTimeSec":42,"CompletedCount":2,"SharedCount":1,"IsGetBonusCompleted":1}}})",
         RoundTrip<RoomModel>},
        {"RoomTypeModel",
         [] {
             RoomTypeModel m;
             m.AllRoomTypeDatas["3"] = {3, true};
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"AllRoomTypeDatas":{"3":{"Id":3,"GotReward":true}}})",
         RoundTrip<RoomTypeModel>},
        {"RoomThemeModel",
         [] {
             RoomThemeModel m;
             m.AllRoomThemeDatas["12"] = {12, false};
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"AllRoomThemeDatas":{"12":{"Id":12,"GotReward":false}}})",
         RoundTrip<RoomThemeModel>},
        {"RoomChallengeModel",
         [] {
             RoomChallengeModel m;
             m.Level = 2;
             m.CurrentDay = 20814;
             m.ListIndexRoomReceived = {1, 1};
             // Filled by position, so reordering the members of the struct would shift these
             // values without a compile error wherever the types still fit. Unlike the member of
             // the same name in RoomModel, IsGetBonusCompleted is a flag here and is stored as
             // true.
             m.DictRoomChallenge["300002"] = {300002, "DecoTurn", "Time", 8,     10,
                                              "Easy", true,       true,   false, 75};
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"Level":2,"CurrentDay":20814,"ListIndexRoomReceived":[1,1],
             "DictRoomChallenge":{"300002":{"ID":300002,"Mode":"DecoTurn","LimitMode":"Time","AmountDeco":8,
             "AmountShadow":10,"Difficult":"Easy","IsCompleted":true,"IsGetBonusCompleted":true,"IsShared":false,
             "TimeCompleted":75}}})",
         RoundTrip<RoomChallengeModel>},
        {"FindoutModel", [] { return Kept(FindoutModel()); },
         R"({"Identifier":"","Version":0,"RunVersion":0,"Level":1,"Lock":true})", RoundTrip<FindoutModel>},
        {"WonderRoomModel",
         [] {
             WonderRoomModel m;
             m.Id = 7;
             // The room is kept as text and not as nested JSON, so its quotes come out escaped in
             // the entry and its inner layout is never interpreted by the record.
             m.RoomJson = R"({"rooms":[]})";
             m.CountHint = 2;
             m.CountAdsTurn = 1;
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"Id":7,"TimeSecond":0,"RoomJson":"{\"rooms\":[]}",
             "IsComplete":false,"CurrentTurnTime":0,"TotalTime":0,"IsWatchedAds":false,"CountHint":2,
             "CountAdsTurn":1})",
         RoundTrip<WonderRoomModel>},
        {"HiveModel",
         [] {
             HiveModel m;
             m.RoomCount = 3;
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"RoomCount":3,"HiveVersion":0})",
         RoundTrip<HiveModel>},
        {"HiveRoomModel",
         [] {
             return Kept(HiveRoomModel(2, -1, 4, std::vector<std::string>{"g1", "g2"}, "[]"));
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"Index":2,"PosX":-1,"PosY":4,"ListGroupId":["g1","g2"],
             "DecoJson":"[]"})",
         RoundTrip<HiveRoomModel>},
        {"IAPModel",
         [] {
             IAPModel m;
             m.AllPurchases["pack_1"] = 2;
             // Built with the default constructor, because the constructors that take a product
             // date the entry with the current time, and a pinned text needs a fixed date.
             IAPModel::IAPHistory failed;
             failed.ProductId = "pack_1";
             failed.Date = "1798761600";
             failed.Rewards = "1_500;";
             failed.FailReason = "cancelled";
             failed.OrderId = "GPA.3301-1";
             m.History.push_back(failed);
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"AllPurchases":{"pack_1":2},"History":[{"ProductId":"pack_1",
             "Date":"1798761600","Rewards":"1_500;","Success":false,"FailReason":"cancelled","OrderId":"GPA.3301-1"}],
             "CountDay":0})",
         RoundTrip<IAPModel>},
        {"NotificationModel", [] { return Kept(NotificationModel()); },
         R"({"Identifier":"","Version":0,"RunVersion":0})", RoundTrip<NotificationModel>},
        {"TicketModel",
         [] {
             TicketModel m;
             m.Ticket = 2;
             m.Time = 99;
             return Kept(m);
         },
         R"({"Identifier":"","Version":0,"RunVersion":0,"Ticket":2,"Time":99})", RoundTrip<TicketModel>},
    };
    for (const Pinned& c : cases) {
        // The ordered JSON type keeps members in the order they are written, so the expected text
        // fixes the order of the members as well as their values.
        const json expected = json::parse(c.expected);
        const std::shared_ptr<const BaseModel> model = c.made();
        EXPECT_EQ(model->ToEntry(), expected) << c.kind;
        // Comparing values is not enough: the JSON library holds 5 and 5.0 to be equal, while
        // their texts differ. The dump catches such a change of number form.
        EXPECT_EQ(model->ToEntry().dump(), expected.dump()) << c.kind << ": the stored text, byte for byte";
        EXPECT_EQ(model->ToRecord().Take().dump(), expected.dump()) << c.kind << ": what the save store is handed";
        EXPECT_EQ(c.readBack(expected), expected) << c.kind;
    }
}

TEST_F(ModelsTest, NewRecordsHoldTheirDefaults) {
    // Made after the fixture filled the table; the values checked here do not come from it but
    // from the record itself. A player without a save starts with them, and an older entry without
    // these members falls back to them.
    const PropertiesModel properties;
    EXPECT_EQ(properties.HintPoint, 3);
    EXPECT_TRUE(properties.IsFreeAvailable);
    EXPECT_EQ(properties.FreePacing, 28800);
    EXPECT_TRUE(properties.IsFreeVoucherAvailable);
    EXPECT_EQ(properties.VoucherFreePacing, 300);
    EXPECT_EQ(EnergyModel().EnergyPacing, 180);
    const FindoutModel findout;
    EXPECT_EQ(findout.Level, 1);
    EXPECT_TRUE(findout.Lock);
    // Both versions start at 0, and a record is dirty while they differ, so a new one counts as
    // clean until something marks it.
    EXPECT_FALSE(properties.IsDirty());
    EXPECT_TRUE(properties.Identifier.empty());
}

// Two rules decide who gets a counter of 10: row 1 gets one whether it is the all-in-one box or an
// adorable box, and other rows get one when they are adorable boxes. With rows 2 AllInOne, 6
// AdorableBox and 7 EventGacha, only "6" is left.
TEST_F(ModelsTest, PityCountersComeFromTheGachaTableAsItIsWhenTheRecordIsMade) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> rows;
        std::map<std::string, int> guaranteed;
    };
    const std::vector<Case> cases = {
        {"row 1 all-in-one, then the adorable boxes",
         {{1, "AllInOne"}, {2, "AdorableBox"}, {3, "AdorableBox"}},
         {{"1", 10}, {"2", 10}, {"3", 10}}},
        {"row 1 an adorable box counts once", {{1, "AdorableBox"}, {4, "AllInOne"}}, {{"1", 10}}},
        {"an all-in-one box other than row 1 gets none",
         {{2, "AllInOne"}, {6, "AdorableBox"}, {7, "EventGacha"}},
         {{"6", 10}}},
        {"an empty table", {}, {}},
    };
    for (const Case& c : cases) {
        FillGachaTable(c.rows);
        // Cleared after the table is filled and before the record is made, so the count below
        // covers the constructor alone.
        log->Clear();
        EXPECT_EQ(PropertiesModel().Guaranteed, c.guaranteed) << c.name;
        // Constructing a record on an empty table gives one warning and an empty map; with rows
        // present it stays silent.
        EXPECT_EQ(log->Texts(host::LogType::Warning).size(), c.rows.empty() ? 1u : 0u) << c.name;
    }
    // Made before the table is filled, a record has no counters; made after, it has them.
    FillGachaTable({});
    // The counters are taken once, at construction. Filling the table afterwards does not reach a
    // record that already exists, which makes the order of loading configs and creating records
    // matter.
    const PropertiesModel early;
    FillGachaTable({{1, "AllInOne"}});
    EXPECT_TRUE(early.Guaranteed.empty());
    EXPECT_EQ(PropertiesModel().Guaranteed.size(), 1u);
}

TEST_F(ModelsTest, ReadingIsStrictAboutKindsAndKeepsWhatTheEntryLacks) {
    struct Case {
        const char* entry;
        bool fits;
    };
    // The numbers sit at the edges of the member types. Energy refuses 2147483648 and -2147483649,
    // each one step outside 32 bits. LastTime takes 9007199254740993, which is 2^53 + 1 and has no
    // exact double, but refuses 18446744073709551615, which is beyond a signed 64-bit number. A
    // flag is refused for a number although C++ itself would convert true to 1.
    const std::vector<Case> cases = {
        {R"({"Energy":5})", true},
        {R"({"Energy":5.0})", true},  // a whole number written with a point
        {R"({"Energy":5.5})", false},
        {R"({"Energy":2147483648})", false},
        {R"({"Energy":-2147483649})", false},
        {R"({"Energy":1e300})", false},
        {R"({"Energy":null})", false},
        {R"({"Energy":"5"})", false},
        {R"({"Energy":true})", false},
        {R"({"LastTime":9007199254740993})", true},
        {R"({"LastTime":18446744073709551615})", false},
        {R"({"Identifier":null})", true},  // an absent text
        {R"({"Identifier":3})", false},
        {R"({"Unknown":[1,2]})", true},
        {R"([1,2])", false},
        {R"(null)", false},
    };
    for (const Case& c : cases) {
        // A new record for each entry, so a value read in one case cannot carry over to the next.
        EnergyModel model;
        bool threw = false;
        try {
            from_json(json::parse(c.entry), model);
        } catch (const json::exception&) {
            threw = true;
        }
        EXPECT_EQ(!threw, c.fits) << c.entry;
        if (!threw) {
            // No accepted entry names EnergyPacing, so the constructed 180 has to survive the
            // read.
            EXPECT_EQ(model.EnergyPacing, 180) << c.entry;
        }
    }
    // The same strictness has to reach inside maps, lists and nested structs. The second and third
    // entries mirror each other: RoomModel wants a number for IsGetBonusCompleted and refuses
    // true, while RoomChallengeModel wants a flag and refuses 1.
    const std::vector<std::pair<const char*, std::function<void(const json&)>>> nested = {
        {R"({"AllRoomDatas":null})",
         [](const json& j) {
             RoomModel m;
             from_json(j, m);
         }},
        {R"({"AllRoomDatas":{"1":{"IsGetBonusCompleted":true}}})",
         [](const json& j) {
             RoomModel m;
             from_json(j, m);
         }},
        {R"({"DictRoomChallenge":{"1":{"IsGetBonusCompleted":1}}})",
         [](const json& j) {
             RoomChallengeModel m;
             from_json(j, m);
         }},
        {R"({"ListIndexRoomReceived":[1,null]})",
         [](const json& j) {
             RoomChallengeModel m;
             from_json(j, m);
         }},
        {R"({"History":[{"Success":null}]})",
         [](const json& j) {
             IAPModel m;
             from_json(j, m);
         }},
        {R"({"AllBigSteps":{"FirstRoom":1}})",
         [](const json& j) {
             TutorialModel m;
             from_json(j, m);
         }},
    };
    for (const auto& [entry, read] : nested) EXPECT_THROW(read(json::parse(entry)), json::exception) << entry;
}

TEST_F(ModelsTest, AReadMapKeepsTheConstructedEntriesUnderTheStoredOnes) {
    FillGachaTable({{1, "AllInOne"}, {9, "AdorableBox"}});  // box 9 is new since the save
    // Construction gives {"1":10,"9":10}. Reading then lays the stored {"1":4,"3":2} over it: "1"
    // becomes 4, "3" is added although the table has no such box, and "9" keeps its 10. Replacing
    // the map as a whole would leave box 9 without a counter.
    PropertiesModel model;
    from_json(json::parse(R"({"Guaranteed":{"1":4,"3":2}})"), model);
    EXPECT_EQ(model.Guaranteed, (std::map<std::string, int>{{"1", 4}, {"3", 2}, {"9", 10}}));
}

TEST_F(ModelsTest, TodaysChallengesKeepTheirDrawOrderInMemory) {
    RoomChallengeModel model;
    // Indexing with a new id appends it. A sorted map would give 300001, 300005, 300009 and lose
    // the order of the draw.
    for (const char* id : {"300009", "300001", "300005"}) model.DictRoomChallenge[id].Difficult = id;
    std::vector<std::string> order;
    for (const auto& [id, data] : model.DictRoomChallenge) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"300009", "300001", "300005"}));
}

TEST_F(ModelsTest, SaveIdentifiersAndTheSecondHiveRoomConstructor) {
    // These texts are the keys that records are saved under, so a changed one would no longer find
    // existing saves. The numbered keys end in the room's number; the RoomChallenge and Findout
    // keys carry no "Model" ending, unlike the names of their types.
    EXPECT_EQ(SaveIdentifier::WonderRoom(12), "WonderRoomModel12");
    EXPECT_EQ(SaveIdentifier::HiveRoom(0), "HiveRoomModel0");
    EXPECT_EQ(SaveIdentifier::RoomChallenge, "RoomChallenge");
    EXPECT_EQ(SaveIdentifier::Findout, "Findout");
    // No group list at all is accepted and becomes an empty one, so readers of ListGroupId need no
    // separate case for it.
    const HiveRoomModel room(3, 1, 2, std::nullopt, "{}");
    EXPECT_TRUE(room.ListGroupId.empty());
    EXPECT_EQ(room.Index, 3);
    EXPECT_EQ(room.DecoJson, "{}");
}

TEST_F(ModelsTest, PurchaseHistoryEntriesAreDatedNowInDecimalSeconds) {
    // The date is text holding whole UTC seconds, so the clock value is turned into the same form
    // before it is compared.
    const auto now = std::to_string(QLXTimeUtil::UtcSecondNow());
    const IAPModel::IAPHistory bought("pack_1", "1_500;");
    EXPECT_TRUE(bought.Success);
    EXPECT_EQ(bought.Date, now);
    EXPECT_TRUE(bought.FailReason.empty());
    // The third argument makes the difference: with a fail reason the entry counts as failed,
    // without one as a success. The default constructor leaves the entry undated and unsuccessful,
    // ready to be filled by a read.
    const IAPModel::IAPHistory failed("pack_1", "1_500;", "cancelled");
    EXPECT_FALSE(failed.Success);
    EXPECT_EQ(failed.Date, now);
    EXPECT_EQ(failed.FailReason, "cancelled");
    const IAPModel::IAPHistory empty;
    EXPECT_TRUE(empty.Date.empty());
    EXPECT_FALSE(empty.Success);
}

TEST_F(ModelsTest, PurchaseHistoryFromBeforeOrderIdsReadsWithoutOne) {
    // The older entry has no OrderId and a null FailReason. Both have to be accepted, or a single
    // old purchase would make the whole record unreadable.
    IAPModel model;
    from_json(json::parse(R"({"History":[{"ProductId":"pack_1","Date":"1","Rewards":"1_500;","Success":true,
                                          "FailReason":null}]})"),
              model);
    // Stops the test here if the list is empty, since the next lines index its first element.
    ASSERT_EQ(model.History.size(), 1u);
    EXPECT_EQ(model.History[0].OrderId, "");
    EXPECT_TRUE(model.History[0].Success);
}

TEST_F(ModelsTest, AHomeRoomsCloneSharesNothingWithItsRecord) {
    HiveRoomModel room(4, -30, -26, std::vector<std::string>{"2201001_0", "2301001_0"}, R"({"1":[]})");
    // The clone holds copies of the group list and the decoration text. Changing both sides
    // afterwards shows it: the clone grows from 2 groups to 3 while the room's list is emptied,
    // and neither sees the other's change.
    HiveRoomCloneModel clone = room.ToClone();
    EXPECT_EQ(clone.Index, 4);
    EXPECT_EQ(clone.PosX, -30);
    EXPECT_EQ(clone.PosY, -26);
    EXPECT_EQ(clone.GroupIds, room.ListGroupId);
    EXPECT_EQ(clone.DecoJson, room.DecoJson);
    clone.GroupIds.push_back("x");
    room.ListGroupId.clear();
    EXPECT_EQ(clone.GroupIds.size(), 3u);
    EXPECT_TRUE(room.ListGroupId.empty());
}

TEST_F(ModelsTest, DirtyFollowsTheTwoVersions) {
    EnergyModel model;
    model.Version = 5;
    model.RunVersion = 5;
    // Marking raises RunVersion from 5 to 6 and leaves Version behind, and that gap is what dirty
    // means. ClearDirty closes it by bringing Version up to 6, not by taking RunVersion back, so
    // versions keep growing and can be compared between saves.
    model.MarkDirty(false);
    EXPECT_TRUE(model.IsDirty());
    EXPECT_EQ(model.RunVersion, 6);
    EXPECT_EQ(model.Version, 5);
    model.ClearDirty();
    EXPECT_FALSE(model.IsDirty());
    EXPECT_EQ(model.Version, 6);
}

}  // namespace
}  // namespace velmo
