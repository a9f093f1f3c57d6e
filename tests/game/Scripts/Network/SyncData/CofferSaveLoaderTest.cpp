/*
 * Checks the loader that keeps each record as one entry in the save store, from an empty store
 * through damaged files to a failing disk. A record is loaded under a key and carries that key as
 * its identifier; SaveLocal raises its version and hands its current entry to the store, which
 * writes it later on. Tests therefore settle or await before looking at the disk, and restart the
 * game to prove that values come from the store and not from memory. The fault tests at the end
 * put a disk that can be told to fail beneath the same path.
 */
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"

#include <gtest/gtest.h>

#include "game/Scripts/Network/Models/EnergyModel.h"
#include "game/Scripts/Network/Models/FindoutModel.h"
#include "game/Scripts/Network/Models/HiveModel.h"
#include "game/Scripts/Network/Models/HiveRoomModel.h"
#include "game/Scripts/Network/Models/IAPModel.h"
#include "game/Scripts/Network/Models/InventoryModel.h"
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
#include "host/storage/FaultInjectingFileSystem.h"
#include "tests/game/Scripts/Network/SyncData/SaveLoaderFixture.h"

namespace velmo {
namespace {

using json = nlohmann::ordered_json;

// Lets a loaded record be compared with a saved entry in one step: a failed load becomes an empty
// optional and shows up as a mismatch instead of being dereferenced.
template <class T>
std::optional<json> Entry(const std::optional<T>& model) {
    if (!model) return std::nullopt;
    return model->ToEntry();
}

class CofferSaveLoaderTest : public testing::SaveLoaderFixture {};

// Nothing stored is a normal first start and not an error, so the log has to stay silent. Each
// record is simply constructed and given the asked key.
TEST_F(CofferSaveLoaderTest, AnEmptyStoreGivesNewCleanRecordsUnderTheirKeysSilently) {
    const auto properties = Load<PropertiesModel>(std::string(SaveIdentifier::Properties));
    const auto findout = Load<FindoutModel>(std::string(SaveIdentifier::Findout));
    const auto wonder = Load<WonderRoomModel>(SaveIdentifier::WonderRoom(4));
    ASSERT_TRUE(properties && findout && wonder);
    EXPECT_EQ(properties->Identifier, "PropertiesModel");
    EXPECT_EQ(properties->HintPoint, 3);
    EXPECT_EQ(properties->Guaranteed, (std::map<std::string, int>{{"1", 10}, {"2", 10}}));
    EXPECT_EQ(findout->Level, 1);
    EXPECT_TRUE(findout->Lock);
    EXPECT_EQ(wonder->Identifier, "WonderRoomModel4");
    EXPECT_FALSE(properties->IsDirty());
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
    EXPECT_TRUE(log->Texts(host::LogType::Warning).empty());
}

TEST_F(CofferSaveLoaderTest, TwoSavesFromVersionFiveLeaveSevenAndTheEntryHoldsIt) {
    PutRecordFile("EnergyModel", R"({"Version":5,"RunVersion":5,"Energy":12})");
    auto energy = Load<EnergyModel>("EnergyModel");
    ASSERT_TRUE(energy);
    energy->Energy = 13;
    energy->SaveLocal();
    // The version goes up at the call, without waiting for the write: 5 to 6 here and 6 to 7 with
    // the second save. Both versions are equal again straight away, so the record counts as clean.
    EXPECT_EQ(energy->Version, 6);
    energy->Energy = 14;
    energy->SaveLocal();
    EXPECT_EQ(energy->Version, 7);
    EXPECT_EQ(energy->RunVersion, 7);
    EXPECT_FALSE(energy->IsDirty());
    const auto stored = Stored("EnergyModel");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("Version"), 7);
    EXPECT_EQ(stored->at("RunVersion"), 7);
    EXPECT_EQ(stored->at("Energy"), 14);
}

TEST_F(CofferSaveLoaderTest, ALoadedRecordCarriesItsKeyAndLoadsClean) {
    PutRecordFile("HiveModel",
                  R"({"Identifier":"PropertiesModel","Version":3,"RunVersion":9,"RoomCount":2})");
    // The file claims another identifier and a run version ahead of its version. Loading sets the
    // identifier to the key and the run version to 3; without that, the save below would go into
    // the PropertiesModel entry.
    auto hive = Load<HiveModel>("HiveModel");
    ASSERT_TRUE(hive);
    EXPECT_EQ(hive->Identifier, "HiveModel");
    EXPECT_EQ(hive->RunVersion, 3);
    EXPECT_FALSE(hive->IsDirty());
    EXPECT_EQ(hive->RoomCount, 2);
    hive->SaveLocal();
    Settle();
    EXPECT_EQ(Stored("HiveModel")->at("Identifier"), "HiveModel");
    EXPECT_EQ(Stored("PropertiesModel"), std::nullopt);
}

TEST_F(CofferSaveLoaderTest, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // Box 2 takes the stored 1, while box 1 is not in the entry and keeps the 10 it was
    // constructed with. Members the record does not know are passed over without an error.
    PutRecordFile("PropertiesModel", R"({"Coin":50,"Guaranteed":{"2":1},"SomethingNew":[1]})");
    const auto properties = Load<PropertiesModel>("PropertiesModel");
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->Coin, 50);
    EXPECT_EQ(properties->HintPoint, 3);
    EXPECT_EQ(properties->FreePacing, 28800);
    EXPECT_EQ(properties->Guaranteed, (std::map<std::string, int>{{"1", 10}, {"2", 1}}));
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

TEST_F(CofferSaveLoaderTest, AnEntryThatCannotBeReadFailsTheLoadAndIsNeverSavedOver) {
    struct Case {
        const char* name;
        const char* record;  // the record part of the file; null: a file that is not JSON at all
    };
    // The cases go from a broken file, through records that are no object, to single members of
    // the wrong kind. 4294967296 is 2^32, which would turn into 0 if it were cut to 32 bits, so it
    // has to be refused and not narrowed.
    const std::vector<Case> cases = {
        {"a file that is not JSON", nullptr},
        {"a null record", "null"},
        {"a list", "[1,2]"},
        {"a text for a number", R"({"Energy":"30"})"},
        {"a null for a number", R"({"Energy":null})"},
        {"a number out of range", R"({"Energy":4294967296})"},
        {"a number that is not whole", R"({"EnergyPacing":1.5})"},
        {"a flag for a number", R"({"Version":1,"LastTime":true})"},
    };
    for (const Case& c : cases) {
        const std::string key = "EnergyModel";
        if (c.record) {
            PutRecordFile(key, c.record);
        } else {
            // Written by hand, because this case needs the whole file to be broken: the text stops
            // in the middle of a member name. The folder may not exist yet, as nothing has been
            // saved there.
            const auto dir = store().FolderOf(preset());
            std::filesystem::create_directories(dir);
            std::ofstream(dir / (host::KeyFileName::Stem(key) + ".json"))
                << R"({"key":"EnergyModel","record":{"Ene)";
        }
        // The raw text is kept so that the later comparison shows the file unchanged to the byte,
        // also where it cannot be parsed.
        const std::string before = RecordFileText(key);
        log->Clear();
        const auto energy = Load<EnergyModel>(key);
        EXPECT_FALSE(energy) << c.name;
        const auto errors = log->Texts(host::LogType::Error);
        ASSERT_GE(errors.size(), 1u) << c.name;
        // Other errors may come first, but the last line has to name the key in quotes.
        EXPECT_NE(errors.back().find("\"EnergyModel\""), std::string::npos)
            << c.name << ": " << errors.back();

        // A part that went on with a record of its own must not write it over the entry.
        log->Clear();
        EnergyModel fresh;
        // Without an identifier the save would be refused for that reason, and the test would not
        // reach the protection of the unreadable entry.
        fresh.Identifier = key;
        fresh.SaveLocal();
        Settle();
        EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u) << c.name;
        EXPECT_EQ(RecordFileText(key), before) << c.name;
        // Once it is gone, the key is free again.
        AwaitDone(fresh.Delete());
        // Deleting lifts the block on the key: a load now gives a new record, and its save is
        // written.
        ASSERT_TRUE(Load<EnergyModel>(key)) << c.name;
        fresh.SaveLocal();
        Settle();
        EXPECT_TRUE(Stored(key)) << c.name;
        // Leaves the key empty, so the next case starts without this one's entry.
        AwaitDone(fresh.Delete());
    }
}

TEST_F(CofferSaveLoaderTest, ASaveTakesTheRecordAsItIsAtTheCall) {
    // Held by pointer so that it can be destroyed while its save is still waiting. The save must
    // have taken its own copy at the call; one that kept a reference would write 99 or read a
    // record that is gone.
    auto room = std::make_unique<RoomModel>();
    room->Identifier = "RoomModel";
    room->AllRoomDatas["100000"].CompletedCount = 1;
    room->SaveLocal();
    room->AllRoomDatas["100000"].CompletedCount = 99;  // changed, then gone, before the write
    room.reset();
    Settle();
    EXPECT_EQ(Stored("RoomModel")->at("AllRoomDatas").at("100000").at("CompletedCount"), 1);
}

TEST_F(CofferSaveLoaderTest, NullRecordsAndEmptyIdentifiersAreRefusedWithTheirLines) {
    AwaitDone(loader->Save(nullptr));
    EXPECT_TRUE(log->Contains("model is null, can't save local"));
    TicketModel ticket;
    ticket.Ticket = 2;
    ticket.SaveLocal();
    Settle();
    // The refused record's entry is part of the line, which tells a maintainer which record was
    // lost although it has no key.
    EXPECT_TRUE(log->Contains("model identifier empty " + ticket.ToEntry().dump()));
    EXPECT_TRUE(Await(store().ListKeys(preset())).empty());
}

TEST_F(CofferSaveLoaderTest, ASwitchedOffLoaderGivesNewRecordsAndWritesNothing) {
    PutRecordFile("EnergyModel", R"({"Version":4,"Energy":30})");
    // Switched off, the loader does not look at the store: the stored Energy 30 stays unseen and
    // the record starts at 0, though still under its key.
    loader->canUse = false;
    auto energy = Load<EnergyModel>("EnergyModel");
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->Energy, 0);
    EXPECT_EQ(energy->Identifier, "EnergyModel");
    energy->Energy = 5;
    energy->SaveLocal();
    EXPECT_EQ(energy->Version, 0);
    // The save marks the record but does not clear it, so the versions stay at 0 and 1 and the
    // change remains visible as unsaved.
    EXPECT_EQ(energy->RunVersion, 1);
    EXPECT_TRUE(energy->IsDirty());
    Settle();
    // One line for the load and one for the save.
    EXPECT_EQ(log->Count("Coffer SaveLoad setting is disabled !!!"), 2u);
    EXPECT_EQ(Stored("EnergyModel")->at("Energy"), 30);
}

TEST_F(CofferSaveLoaderTest, ClearingDeletesEveryEntryAndReportsSuccessAlsoWhenEmpty) {
    EXPECT_TRUE(Await(CofferSaveLoader::ClearAllCofferLocalKey()));
    // The success line is logged at error level, so a check that expects no errors cannot follow a
    // clearing without emptying the log first.
    EXPECT_EQ(log->Texts(host::LogType::Error),
              std::vector<std::string>{"Clear all Coffer save data success !"});
    // The same record type is saved under three keys; entries are told apart by the key alone,
    // whatever the type behind it.
    for (const std::string key : {"EnergyModel", "HiveRoomModel0", "WonderRoomModel3"}) {
        EnergyModel m;
        m.Identifier = key;
        m.SaveLocal();
    }
    Settle();
    EXPECT_EQ(Await(store().ListKeys()).size(), 3u);
    EXPECT_TRUE(Await(CofferSaveLoader::ClearAllCofferLocalKey()));
    EXPECT_TRUE(Await(store().ListKeys(preset())).empty());
}

TEST_F(CofferSaveLoaderTest, APresetOtherThanTheStoresDefaultIsReportedAtStart) {
    Frame();
    EXPECT_TRUE(log->Texts(host::LogType::Warning).empty());
    auto* other = host::GameObject::Create("Other")->AddComponent<CofferSaveLoader>();
    // Set after the component is added but before the next frame, which is when its start compares
    // the preset with the store's default. The fixture's own loader went through that start one
    // frame earlier without a warning.
    other->saveSettingPreset = host::SaveSettings{"elsewhere"};
    Frame();
    EXPECT_EQ(log->Texts(host::LogType::Warning).size(), 1u);
}

// Every record kind with values, saved, and read back by a second start of the game.
TEST_F(CofferSaveLoaderTest, ASecondStartReadsEveryRecordBackWithItsSavedValues) {
    std::vector<std::pair<std::string, json>> saved;
    // The entry is noted after SaveLocal, when the version has already gone from 0 to 1, because
    // that is the state the store received. Noting it earlier would make the comparison after the
    // restart fail on the versions.
    auto save = [&](auto& model, const std::string& key) {
        model.Identifier = key;
        model.SaveLocal();
        saved.emplace_back(key, model.ToEntry());
    };
    PropertiesModel properties;
    properties.Coin = 1234;
    properties.Guaranteed["2"] = 4;
    save(properties, "PropertiesModel");
    EnergyModel energy;
    energy.Energy = 27;
    energy.LastTime = 1798761600;
    save(energy, "EnergyModel");
    InventoryModel inventory;
    inventory.AllItems["100001"] = 3;
    save(inventory, "InventoryModel");
    SocialModel social;
    social.GotRewardDiscord = 1;
    save(social, "SocialModel");
    RoomModel rooms;
    rooms.AllRoomDatas["100000"] = {100000, 31, 2, 0, 1};
    save(rooms, "RoomModel");
    RoomTypeModel types;
    types.AllRoomTypeDatas["1"] = {1, true};
    save(types, "RoomTypeModel");
    RoomThemeModel themes;
    themes.AllRoomThemeDatas["10"] = {10, true};
    save(themes, "RoomThemeModel");
    RoomChallengeModel challenge;
    challenge.Level = 3;
    challenge.DictRoomChallenge["300001"].ID = 300001;
    save(challenge, "RoomChallenge");
    FindoutModel findout;
    findout.Lock = false;
    save(findout, "Findout");
    WonderRoomModel wonder;
    wonder.Id = 2;
    wonder.IsComplete = true;
    save(wonder, SaveIdentifier::WonderRoom(2));
    TutorialModel tutorial;
    tutorial.AllBigSteps["FirstRoom"] = true;
    save(tutorial, "TutorialModel");
    HiveModel hive;
    hive.RoomCount = 1;
    save(hive, "HiveModel");
    HiveRoomModel hiveRoom(0, 1, 1, std::vector<std::string>{"g"}, "[]");
    save(hiveRoom, SaveIdentifier::HiveRoom(0));
    IAPModel iap;
    // This constructor dates the entry with the current time. The comparison still holds, since it
    // uses the entry noted at the save and not a fixed text.
    iap.History.emplace_back("pack_1", "1_500;");
    save(iap, "IAPModel");
    Settle();

    Restart();
    // The keys are written out as text, also for the numbered rooms, so a change in how
    // SaveIdentifier builds a key shows up as a failed lookup or load.
    const std::map<std::string, std::function<std::optional<json>()>> loadOf = {
        {"PropertiesModel", [&] { return Entry(Load<PropertiesModel>("PropertiesModel")); }},
        {"EnergyModel", [&] { return Entry(Load<EnergyModel>("EnergyModel")); }},
        {"InventoryModel", [&] { return Entry(Load<InventoryModel>("InventoryModel")); }},
        {"SocialModel", [&] { return Entry(Load<SocialModel>("SocialModel")); }},
        {"RoomModel", [&] { return Entry(Load<RoomModel>("RoomModel")); }},
        {"RoomTypeModel", [&] { return Entry(Load<RoomTypeModel>("RoomTypeModel")); }},
        {"RoomThemeModel", [&] { return Entry(Load<RoomThemeModel>("RoomThemeModel")); }},
        {"RoomChallenge", [&] { return Entry(Load<RoomChallengeModel>("RoomChallenge")); }},
        {"Findout", [&] { return Entry(Load<FindoutModel>("Findout")); }},
        {"WonderRoomModel2", [&] { return Entry(Load<WonderRoomModel>("WonderRoomModel2")); }},
        {"TutorialModel", [&] { return Entry(Load<TutorialModel>("TutorialModel")); }},
        {"HiveModel", [&] { return Entry(Load<HiveModel>("HiveModel")); }},
        {"HiveRoomModel0", [&] { return Entry(Load<HiveRoomModel>("HiveRoomModel0")); }},
        {"IAPModel", [&] { return Entry(Load<IAPModel>("IAPModel")); }},
    };
    // Catches a kind that was added to only one of the two lists; the loop below goes through the
    // saved ones alone.
    ASSERT_EQ(loadOf.size(), saved.size());
    for (const auto& [key, entry] : saved) {
        EXPECT_EQ(entry.at("Version"), 1) << key;
        EXPECT_EQ(loadOf.at(key)(), entry) << key;
    }
}

TEST_F(CofferSaveLoaderTest, TodaysChallengesComeBackInTheirDrawOrderAfterARestart) {
    // Not in ascending order on purpose: a store or reader that sorted its keys would bring back
    // 300001, 300005, 300009, 300010.
    const std::vector<std::string> drawn = {"300009", "300001", "300005", "300010"};
    RoomChallengeModel challenge;
    challenge.Identifier = "RoomChallenge";
    for (const std::string& id : drawn) challenge.DictRoomChallenge[id].ID = std::stoi(id);
    challenge.SaveLocal();
    Settle();

    Restart();
    const std::optional<RoomChallengeModel> back = Load<RoomChallengeModel>("RoomChallenge");
    ASSERT_TRUE(back.has_value());
    std::vector<std::string> order;
    for (const auto& [id, data] : back->DictRoomChallenge) {
        order.push_back(id);
        // Checks that each challenge is still under its own id, since the order of the keys alone
        // would not show values that had been swapped.
        EXPECT_EQ(std::to_string(data.ID), id);
    }
    EXPECT_EQ(order, drawn);
}

class CofferSaveLoaderFaultTest : public testing::SaveLoaderFixture {
protected:
    // Shared with the engine that runs on it, so a test can go on injecting faults and counting
    // calls after handing it to Restart.
    std::shared_ptr<host::FaultInjectingFileSystem> disk;
};

TEST_F(CofferSaveLoaderFaultTest, ASavesTaskCompletesOnceOnDiskAndFaultsWhenTheWriteFails) {
    using Fault = host::FaultInjectingFileSystem::Fault;
    Restart(disk = std::make_shared<host::FaultInjectingFileSystem>());
    auto energy = Load<EnergyModel>("EnergyModel");
    ASSERT_TRUE(energy);
    energy->Energy = 3;
    host::Task<> saved = energy->SaveLocal();
    // The call only queues the write. Callers that must know the record is on disk have to wait
    // for this task.
    EXPECT_FALSE(saved.IsCompleted());
    AwaitDone(saved);
    EXPECT_FALSE(saved.IsFaulted());
    EXPECT_EQ(Stored("EnergyModel")->at("Energy"), 3);

    // Faults the next eight disk calls, so the save fails at whichever of them it makes first.
    for (std::size_t at = 0; at < 8; ++at) disk->InjectFault(at, Fault::Error);
    energy->Energy = 4;
    host::Task<> failed = energy->SaveLocal();
    AwaitDone(failed);
    EXPECT_TRUE(failed.IsFaulted());

    // A clean record writes nothing and is done at once; without a loader nothing is written.
    EXPECT_FALSE(energy->IsDirty());
    EXPECT_TRUE(loader->SaveModel(*energy).IsCompleted());
    EXPECT_TRUE(energy->MarkDirty(false).IsCompleted());
    // Takes the loader away from all records, since it is set on the base class. SaveLocal then
    // returns a faulted task instead of seeming to have worked.
    BaseModel::SetSaveLoader({});
    EXPECT_TRUE(energy->SaveLocal().IsFaulted());
}

// Whatever a failing disk does to a save, the next start reads the old record or the new one.
TEST_F(CofferSaveLoaderFaultTest, EveryFailedSaveEndsInTheOldOrTheNewRecord) {
    using Fault = host::FaultInjectingFileSystem::Fault;
    for (Fault fault : {Fault::Error, Fault::ShortWrite, Fault::DiskFull, Fault::Crash}) {
        // Moves the fault one disk call further each round. There is no fixed limit, as the number
        // of calls a save makes may change; the loop ends once the save finishes without meeting
        // the fault.
        for (std::size_t at = 0;; ++at) {
            Restart(disk = std::make_shared<host::FaultInjectingFileSystem>());
            auto properties = Load<PropertiesModel>("PropertiesModel");
            ASSERT_TRUE(properties);
            // The old record, fully written before any fault is set, so there is something to fall
            // back to.
            properties->Coin = 1;
            properties->SaveLocal();
            Settle();

            log->Clear();
            const std::size_t before = disk->callCount();
            disk->InjectFault(at, fault);
            properties->Coin = 2;
            properties->SaveLocal();
            Settle();
            // Fault positions count from the moment of injection. With 10 calls made before and
            // the fault at 3, the save has to bring the count to at least 14 to meet it.
            const bool reached = disk->callCount() > before + at;

            // The power loss is applied to a copy, so the disk the running game still uses is not
            // changed under it.
            auto afterCut = std::make_shared<host::FaultInjectingFileSystem>(*disk);
            afterCut->PowerLoss();
            Restart(afterCut);
            const bool reported = Logged("Could not save \"PropertiesModel\"");
            const auto back = Load<PropertiesModel>("PropertiesModel");
            // A half-written record would make this load fail, so a result at all already rules
            // out a torn file.
            ASSERT_TRUE(back) << "fault " << static_cast<int>(fault) << " at call " << at;
            EXPECT_TRUE(back->Coin == 1 || back->Coin == 2)
                << "fault " << static_cast<int>(fault) << " at " << at;
            // Falling back to Coin 1 means that the save was lost, which the log has to tell. A
            // crash is left out, as a game that has stopped cannot report anything.
            if (back->Coin == 1 && fault != Fault::Crash) {
                EXPECT_TRUE(reported)
                    << "a lost save is reported: fault " << static_cast<int>(fault) << " at " << at;
            }
            // Tested after the checks, so the first round in which the fault is not met is
            // verified as well.
            if (!reached) break;
        }
    }
}

}  // namespace
}  // namespace velmo
