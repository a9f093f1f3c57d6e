/*
 * Drives a store of JSON records, kept by key, through the engine that owns it, and checks
 * ordering, durability and failure handling. A call such as Save or Load returns a Task at once,
 * the work runs on an I/O thread, and the result reaches the caller in a later engine frame. Tests
 * therefore queue their calls, wait until the store is idle, run a frame and then look at the
 * tasks. The first fixture works on real files below the test's folder; the second rebuilds the
 * engine over a disk that fails or crashes at a chosen call.
 */
#include "host/storage/SaveStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "host/storage/DurableFile.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/KeyFileName.h"
#include "host/storage/PosixFileSystem.h"
#include "host/storage/StorageService.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using json = nlohmann::ordered_json;

class SaveStoreTest : public testing::EngineTest {
protected:
    SaveStore& store() { return engine->Service<StorageService>().saveStore(); }
    // Lets the I/O thread finish, then runs the frame that delivers its results.
    void Settle() {
        // The wait must come first: a frame run while the I/O thread is still working could find
        // nothing to deliver, and the task would stay incomplete.
        store().WaitUntilIdle();
        Frame();
    }
    // Takes a task that needs one delivery. A coroutine that makes a second store call when it
    // resumes needs a further Settle.
    template <class T>
    T Await(const Task<T>& task) {
        Settle();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

// Queues the Load only once the Save's result has resumed it, so it needs two deliveries to
// finish. It returns the id of the thread that ran its last part. The store and the optional
// behind the pointer must outlive the task.
Task<std::thread::id> SaveThenLoad(SaveStore& store, std::optional<json>* loaded) {
    json record = {{"Energy", 30}};  // built outside the await: g++ 12 mishandles a braced list there
    co_await store.Save("EnergyModel", std::move(record));
    *loaded = co_await store.Load("EnergyModel");
    co_return std::this_thread::get_id();
}

TEST_F(SaveStoreTest, ResultsArriveOnTheMainThreadInALaterFrame) {
    std::optional<json> loaded;
    Task<std::thread::id> task = SaveThenLoad(store(), &loaded);
    store().WaitUntilIdle();
    EXPECT_FALSE(task.IsCompleted());  // the save is on disk, but nothing is delivered outside a frame
    // The first Settle delivers the save, which resumes the coroutine and queues its load; the
    // second delivers the load.
    Settle();
    Settle();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::this_thread::get_id());
    EXPECT_EQ(loaded, (json{{"Energy", 30}}));
}

TEST_F(SaveStoreTest, ALoadCalledAfterSavesSeesTheLastOfThem) {
    std::vector<Task<>> saves;
    // Interleaves two keys without settling, so the loads below are queued behind 400 saves. The
    // last values are 199 for one key and 1000 + 199 = 1199 for the other.
    for (int i = 0; i < 200; ++i) {
        saves.push_back(store().Save("RoomModel", json{{"Version", i}}));
        saves.push_back(store().Save("HiveModel", json{{"Version", 1000 + i}}));
    }
    Task<std::optional<json>> room = store().Load("RoomModel");
    Task<std::optional<json>> hive = store().Load("HiveModel");
    // Queued after the loads and before any result is delivered: the room load must still give
    // 199, and -1 may show only in the load at the end.
    saves.push_back(store().Save("RoomModel", json{{"Version", -1}}));
    EXPECT_EQ(Await(room), (json{{"Version", 199}}));
    EXPECT_EQ(Await(hive), (json{{"Version", 1199}}));
    // Saves overtaken by a newer one of the same key must complete without a fault too, not just
    // the last.
    for (const Task<>& save : saves) {
        EXPECT_TRUE(save.IsCompleted());
        EXPECT_FALSE(save.IsFaulted());
    }
    EXPECT_EQ(Await(store().Load("RoomModel")), (json{{"Version", -1}}));
}

TEST_F(SaveStoreTest, ARecordKeepsTheOrderOfItsMembersThroughARestart) {
    // The members are out of alphabetical order, include digit keys and have two names that differ
    // only in case, so sorting or folding them would change the dump.
    const json record = json::parse(
        R"({"zeta":1,"alpha":{"9":"x","1":"y","5":"z"},"mid":[{"b":2,"a":1}],"Alpha":true})");
    const Task<> saved = store().Save("RoomChallenge", record);
    Settle();
    ASSERT_TRUE(saved.IsCompleted());
    ASSERT_FALSE(saved.IsFaulted());

    // Ends the old engine before a new one opens the same folder. The load below then has to come
    // from disk and not from anything the first store held in memory.
    engine.reset();
    engine = std::make_unique<Engine>(Engine::Options{std::make_unique<NullBackend>(), clock});
    engine->Service<StorageService>().Configure(DataFolders::Under(folder.path()));
    const std::optional<json> loaded = Await(store().Load("RoomChallenge"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->dump(), record.dump());  // text, so that the order is compared
}

TEST_F(SaveStoreTest, SavesOfOneKeyCompleteInCallOrder) {
    std::vector<int> completed;
    // The index is captured by copy because the callback runs in a later frame, after the loop
    // variable is gone. The vector can be captured by reference since Settle runs within its
    // lifetime.
    for (int i = 0; i < 20; ++i)
        store().Save("TutorialModel", json{{"i", i}}).OnCompleted([&, i] { completed.push_back(i); });
    Settle();
    std::vector<int> expected(20);
    for (int i = 0; i < 20; ++i) expected[i] = i;
    EXPECT_EQ(completed, expected);
}

TEST_F(SaveStoreTest, ExistsDeleteAndListKeysFollowTheSaves) {
    // A key without a record is an ordinary answer, false or an empty optional, and not a fault.
    EXPECT_FALSE(Await(store().Exists("Findout")));
    EXPECT_EQ(Await(store().Load("Findout")), std::nullopt);
    store().Save("Findout", json{{"Level", 1}});
    store().Save("WonderRoomModel3", json{{"Id", 3}});
    // The key holds path characters and the record is an empty array, not an object. ListKeys must
    // give the key back exactly as it was passed.
    store().Save("a/../b", json::array());
    EXPECT_TRUE(Await(store().Exists("Findout")));
    EXPECT_EQ(Await(store().ListKeys()), (std::vector<std::string>{"Findout", "WonderRoomModel3", "a/../b"}));

    // A delete takes its place in the queue like a save, so the Exists called after it sees the
    // key gone without a wait in between.
    Task<> deleted = store().Delete("Findout");
    EXPECT_FALSE(Await(store().Exists("Findout")));
    EXPECT_FALSE(deleted.IsFaulted());
    EXPECT_EQ(Await(store().ListKeys()), (std::vector<std::string>{"WonderRoomModel3", "a/../b"}));
    Task<> nothing = store().Delete("never saved");
    Settle();
    EXPECT_TRUE(nothing.IsCompleted());
    EXPECT_FALSE(nothing.IsFaulted());
}

TEST_F(SaveStoreTest, PresetsKeepTheirRecordsApart) {
    const SaveSettings cloud{"cloud"};
    store().Save("EnergyModel", json{{"side", "local"}});
    // The same key under another preset is a separate record in a separate folder, so neither save
    // replaces the other.
    store().Save("EnergyModel", json{{"side", "cloud"}}, cloud);
    EXPECT_EQ(Await(store().Load("EnergyModel")), (json{{"side", "local"}}));
    EXPECT_EQ(Await(store().Load("EnergyModel", cloud)), (json{{"side", "cloud"}}));
    EXPECT_TRUE(std::filesystem::exists(store().FolderOf(cloud)));

    store().ClearAll(cloud);
    EXPECT_TRUE(Await(store().ListKeys(cloud)).empty());
    EXPECT_EQ(Await(store().ListKeys()), std::vector<std::string>{"EnergyModel"});

    // The default preset decides where calls without settings go.
    store().SetDefaultSettings(cloud);
    // The cloud preset was just cleared, so an empty result shows that the call without settings
    // went there; the default preset still holds the record.
    EXPECT_EQ(Await(store().Load("EnergyModel")), std::nullopt);
    store().SetDefaultSettings(SaveSettings{});
    EXPECT_EQ(Await(store().Load("EnergyModel")), (json{{"side", "local"}}));
}

TEST_F(SaveStoreTest, PresetNamesAreFolderNamesNeverPaths) {
    const SaveSettings hostile{"../../outside"};
    store().Save("k", json{{"v", 1}}, hostile);
    EXPECT_EQ(Await(store().Load("k", hostile)), (json{{"v", 1}}));
    // Joined as a plain path to data/saves, this name would climb two levels and end in "outside"
    // directly below the test folder. The folder must instead be a direct child of data/saves.
    const std::filesystem::path dir = store().FolderOf(hostile);
    EXPECT_EQ(dir.parent_path(), folder.path() / "data" / "saves");
    // Walks the whole test folder, so a record file written beside the expected directory fails
    // the test as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.path().parent_path(), dir) << entry.path();
        }
    }
}

TEST_F(SaveStoreTest, ADamagedRecordLoadsItsPreviousVersionWithOneErrorLine) {
    store().Save("PropertiesModel", json{{"Coin", 1}});
    Settle();  // two saves queued together would be written once
    store().Save("PropertiesModel", json{{"Coin", 2}});
    Settle();
    const std::filesystem::path dir = store().FolderOf(SaveSettings{});
    PosixFileSystem fs;
    const DurableFile file(fs, dir, KeyFileName::Stem("PropertiesModel"));
    // Emptying the current file makes Coin 2 unreadable, which leaves the previous version, Coin
    // 1, as the one to load.
    std::filesystem::resize_file(file.currentPath(), 0);
    // Cleared so that the count below covers the lines of this load alone.
    log->Clear();
    EXPECT_EQ(Await(store().Load("PropertiesModel")), (json{{"Coin", 1}}));
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
}

TEST_F(SaveStoreTest, QueuedSavesReachTheDiskWhenTheEngineShutsDown) {
    for (int i = 0; i < 50; ++i) store().Save("InventoryModel", json{{"i", i}});
    // Asked for before the reset, because the store goes away with its engine. No wait comes
    // first: shutting down has to write the queued saves itself.
    const std::filesystem::path dir = store().FolderOf(SaveSettings{});
    engine.reset();
    PosixFileSystem fs;
    EXPECT_EQ(RecordFolder(fs, dir).Read("InventoryModel"), (json{{"i", 49}}));
}

// An encoder's tree is made on the I/O thread from its own copy, and stored as the same tree handed over
// whole would be: the files of the two keys hold the same record text.
TEST_F(SaveStoreTest, AnEncodedRecordIsMadeOnTheIOThreadAndStoredAsItsTree) {
    const json record = json::parse(R"({"zeta":1,"alpha":{"9":"x","1":"y"},"line":"a\nb","half":0.5})");
    std::thread::id encodedOn;
    store().Save("Whole", record);
    // The encoder runs later and on another thread, so it holds the record by copy. The thread id
    // is written through a reference and read only after Settle.
    const Task<> saved = store().Save("Encoded", SaveRecord::Encoded([record, &encodedOn] {
                                          encodedOn = std::this_thread::get_id();
                                          return record;
                                      }));
    Settle();
    ASSERT_TRUE(saved.IsCompleted());
    ASSERT_FALSE(saved.IsFaulted());
    EXPECT_NE(encodedOn, std::this_thread::get_id());
    EXPECT_EQ(Await(store().Load("Encoded"))->dump(), record.dump());
    const std::filesystem::path dir = store().FolderOf(SaveSettings{});
    PosixFileSystem fs;
    const auto text = [&](const std::string& key) {
        std::ifstream in(DurableFile(fs, dir, KeyFileName::Stem(key)).currentPath(), std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Compares from the record member onwards and leaves out what stands before it in the
        // file. A file without that member gives an empty string, hence the check below that the
        // text is not empty: two empty strings would also be equal.
        const std::size_t record = all.find(",\"record\":");
        return record == std::string::npos ? std::string() : all.substr(record);
    };
    EXPECT_FALSE(text("Whole").empty());
    EXPECT_EQ(text("Encoded"), text("Whole"));
}

// Replaces the base fixture's engine with one whose storage runs on the fault-injecting disk. The
// disk is shared, so a test can arm faults and count calls while the store is using it.
class SaveStoreFaults : public testing::EngineTest {
protected:
    SaveStoreFaults() : disk(std::make_shared<FaultInjectingFileSystem>()) {
        engine.reset();
        engine = std::make_unique<Engine>(Engine::Options{std::make_unique<NullBackend>(), clock});
        engine->Service<StorageService>().Configure(DataFolders::Under("/game"), disk);
    }
    SaveStore& store() { return engine->Service<StorageService>().saveStore(); }
    void Settle() {
        store().WaitUntilIdle();
        Frame();
    }
    std::shared_ptr<FaultInjectingFileSystem> disk;
};

TEST_F(SaveStoreFaults, AFailedSaveCompletesAsFaultedWithOneErrorLineAndKeepsTheOldRecord) {
    store().Save("EnergyModel", json{{"Energy", 1}});
    Settle();
    // Calls are counted from the injection and start at 0, so 1 lets one call through before the
    // disk reports that it is full.
    disk->InjectFault(1, FaultInjectingFileSystem::Fault::DiskFull);  // the first write of the next save
    Task<> failed = store().Save("EnergyModel", json{{"Energy", 2}});
    Settle();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(log->Texts(LogType::Error),
              std::vector<std::string>{"Could not save \"EnergyModel\": No space left on device"});
    Task<std::optional<json>> loaded = store().Load("EnergyModel");
    Settle();
    EXPECT_EQ(loaded.Result(), (json{{"Energy", 1}}));
}

TEST_F(SaveStoreFaults, ARecordWithBrokenTextIsRefused) {
    // The byte C3 opens a two-byte UTF-8 sequence and nothing follows it, so the string is not
    // valid text.
    Task<> failed = store().Save("SocialModel", json{{"Name", "\xc3"}});
    Settle();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_EQ(
        log->Texts(LogType::Error),
        std::vector<std::string>{"Could not save \"SocialModel\": the record holds text that is not UTF-8"});
}

TEST_F(SaveStoreFaults, ARecordThatCannotBeReadFailsToLoadAndIsNotSavedOver) {
    store().Save("EnergyModel", json{{"Energy", 1}});
    store().Save("EnergyModel", json{{"Energy", 2}});
    Settle();
    disk->InjectFault(0, FaultInjectingFileSystem::Fault::Error);  // the read of the current file
    Task<std::optional<json>> unread = store().Load("EnergyModel");
    Settle();
    EXPECT_TRUE(unread.IsFaulted()) << "neither missing nor the older version";
    EXPECT_EQ(unread.Result(), std::nullopt);
    // While the stored version is unreadable, a save could replace a good record with defaults, so
    // the store refuses it.
    Task<> refused = store().Save("EnergyModel", json{{"Energy", 0}});
    Settle();
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_EQ(log->Texts(LogType::Error).back(),
              "Could not save \"EnergyModel\": its stored version could not be read");

    // The fault struck a single call, so this read succeeds. It finds Energy 2, neither the older
    // 1 nor the refused 0.
    Task<std::optional<json>> loaded = store().Load("EnergyModel");
    Settle();
    EXPECT_EQ(loaded.Result(), (json{{"Energy", 2}}));
    Task<> saved = store().Save("EnergyModel", json{{"Energy", 3}});
    Settle();
    EXPECT_FALSE(saved.IsFaulted()) << "a good read lifts the refusal";
}

TEST_F(SaveStoreFaults, ABatchLandsWholeAfterACrashAtAnyCallOfItsWrite) {
    // A rehearsal on the fixture's disk: the first batch creates the records, and the calls made
    // by the second, which replaces them, give the number of crash points to try.
    store().SaveBatch({{"PropertiesModel", json{{"Coin", 1}}}, {"RoomModel", json{{"Rooms", 1}}}});
    Settle();
    const std::size_t before = disk->callCount();
    store().SaveBatch({{"PropertiesModel", json{{"Coin", 2}}}, {"RoomModel", json{{"Rooms", 2}}}});
    Settle();
    const std::size_t calls = disk->callCount() - before;
    for (std::size_t call = 0; call < calls; ++call) {
        SCOPED_TRACE(::testing::Message() << "crash at call " << call);
        // A store of its own per case: a crashed one never touches the disk again.
        auto crashed = std::make_shared<FaultInjectingFileSystem>();
        {
            // The inner block ends this engine before the power loss and before another engine
            // opens the same disk.
            Engine first(Engine::Options{std::make_unique<NullBackend>(), clock});
            first.Service<StorageService>().Configure(DataFolders::Under("/game"), crashed);
            SaveStore& s = first.Service<StorageService>().saveStore();
            s.SaveBatch({{"PropertiesModel", json{{"Coin", 1}}}, {"RoomModel", json{{"Rooms", 1}}}});
            s.WaitUntilIdle();
            // Armed only once the first batch is complete, so version 1 is whole and call 0 is the
            // first call of the second batch.
            crashed->InjectFault(call, FaultInjectingFileSystem::Fault::Crash);
            s.SaveBatch({{"PropertiesModel", json{{"Coin", 2}}}, {"RoomModel", json{{"Rooms", 2}}}});
            s.WaitUntilIdle();
        }
        crashed->PowerLoss();
        Engine next(Engine::Options{std::make_unique<NullBackend>(), clock});
        next.Service<StorageService>().Configure(DataFolders::Under("/game"), crashed);
        SaveStore& s = next.Service<StorageService>().saveStore();
        Task<std::optional<json>> coin = s.Load("PropertiesModel");
        Task<std::optional<json>> rooms = s.Load("RoomModel");
        s.WaitUntilIdle();
        // This engine is not the fixture's, so Settle would not step it; one step of its own
        // delivers both loads.
        next.Step(1.0 / 60.0);
        ASSERT_TRUE(coin.Result() && rooms.Result());
        // Each batch gives both records the same number, so 1 and 1 or 2 and 2 is a whole batch,
        // while 1 and 2 would be a torn one.
        EXPECT_EQ(coin.Result()->at("Coin"), rooms.Result()->at("Rooms")) << "all of a batch or none";
    }
}

TEST_F(SaveStoreFaults, AnEncoderThatThrowsFailsItsSaveOrItsWholeBatchWithOneErrorLine) {
    const auto broken = [] {
        // The return type is spelled out because a body that only throws would be deduced as
        // returning void.
        return SaveRecord::Encoded([]() -> json { throw std::runtime_error("the record is broken"); });
    };
    store().Save("EnergyModel", json{{"Energy", 1}});
    Settle();
    Task<> alone = store().Save("EnergyModel", broken());
    Settle();
    Task<> batch = store().SaveBatch({{"PropertiesModel", json{{"Coin", 5}}}, {"EnergyModel", broken()}});
    Settle();
    EXPECT_TRUE(alone.IsFaulted());
    EXPECT_TRUE(batch.IsFaulted());
    EXPECT_EQ(log->Texts(LogType::Error), (std::vector<std::string>{"Save store: the record is broken",
                                                                    "Save store: the record is broken"}));
    Task<std::optional<json>> energy = store().Load("EnergyModel");
    Task<std::optional<json>> coin = store().Load("PropertiesModel");
    Settle();
    EXPECT_EQ(energy.Result(), (json{{"Energy", 1}}));
    // This record was good but shared its batch with the broken one, so it must not be stored.
    EXPECT_EQ(coin.Result(), std::nullopt);
}

TEST_F(SaveStoreFaults, ABatchWithARefusedRecordIsRefusedWholeAndOtherSavesStillLand) {
    // Queued together with the single save below, to show that the refusal covers its own batch
    // and nothing else in the queue.
    Task<> refused = store().SaveBatch({{"PropertiesModel", json{{"Coin", 5}}}, {"SocialModel", json{{"Name", "\xc3"}}}});
    Task<> alone = store().Save("EnergyModel", json{{"Energy", 3}});
    Settle();
    EXPECT_TRUE(refused.IsFaulted());
    EXPECT_FALSE(alone.IsFaulted());
    Task<std::optional<json>> coin = store().Load("PropertiesModel");
    Task<std::optional<json>> energy = store().Load("EnergyModel");
    Settle();
    EXPECT_EQ(coin.Result(), std::nullopt);
    EXPECT_EQ(energy.Result(), (json{{"Energy", 3}}));
}

}  // namespace
}  // namespace host
