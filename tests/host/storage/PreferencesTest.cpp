/*
 * Exercises the preference store from single typed values up to its behaviour when the disk fails.
 * Most tests write through one Preferences object and read through a second one on the same
 * folder, which stands for a restart. A fault-injecting file system takes the place of the real
 * one where reads or writes must fail. The last group goes through PlayerPrefs and a running
 * engine, to check when changes are handed over and written.
 */
#include "host/storage/Preferences.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "host/core/Debug.h"
#include "host/storage/DurableFile.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/PlayerPrefs.h"
#include "host/storage/PosixFileSystem.h"
#include "host/storage/StorageService.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace host {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // Each call loads the store anew from the same folder, so what it returns has come from disk
    // and not from another object's memory.
    Preferences Open() { return Preferences(fs, folder.path()); }
    ScopedLogCapture log;
    testing::TempFolder folder;
    std::shared_ptr<FileSystem> fs = std::make_shared<PosixFileSystem>();
};

TEST_F(PreferencesTest, TypedValuesReadBackExactlyAfterAReload) {
    // Values that a careless text form would lose: the sign of zero, the smallest denormal, the
    // infinities and the direct neighbour of 1. The literal 16777217 is itself rounded to
    // 16777216, as a float has 24 significant bits.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::min(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       16777217.0f,
                                       std::nextafter(1.0f, 2.0f)};
    const std::vector<int> ints = {0, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // The last text needs its length of 10 spelled out, because a plain C string would end at the
    // embedded zero after three characters.
    const std::vector<std::string> texts = {
        "", "plain", "with \"quotes\" and \\", "line\nbreak", "日本語 ✓", std::string("nul\0inside", 10)};
    {
        Preferences prefs = Open();
        for (std::size_t i = 0; i < floats.size(); ++i) prefs.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < ints.size(); ++i) prefs.SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < texts.size(); ++i) prefs.SetString("s" + std::to_string(i), texts[i]);
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(prefs.Flush());
    }
    const Preferences reloaded = Open();
    // Compares bit patterns, since == would accept 0.0 for -0.0. NaN is checked apart with isnan,
    // as it equals nothing and its exact bits are not promised.
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded.GetFloat("f" + std::to_string(i))),
                  std::bit_cast<std::uint32_t>(floats[i]))
            << floats[i];
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(reloaded.GetInt("i" + std::to_string(i)), ints[i]);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(reloaded.GetString("s" + std::to_string(i)), texts[i]);
    EXPECT_TRUE(std::isnan(reloaded.GetFloat("nan")));
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(PreferencesTest, MissingKeysAndKeysOfAnotherTypeGiveTheDefault) {
    Preferences prefs = Open();
    prefs.SetInt("count", 4);
    prefs.SetString("name", "Velmo");
    EXPECT_EQ(prefs.GetInt("absent"), 0);
    EXPECT_EQ(prefs.GetInt("absent", 7), 7);
    EXPECT_EQ(prefs.GetString("absent"), "");
    EXPECT_EQ(prefs.GetFloat("absent", 2.5f), 2.5f);
    // The stored integer 4 is not converted to 4.0: a key asked for as another type counts as
    // missing.
    EXPECT_EQ(prefs.GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetInt("name", -1), -1);
    EXPECT_EQ(prefs.GetString("count", "none"), "none");
    // A set of another type replaces the value and its type.
    prefs.SetString("count", "four");
    EXPECT_EQ(prefs.GetInt("count", -1), -1);
    EXPECT_EQ(prefs.GetString("count"), "four");
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedAfterAReload) {
    {
        Preferences prefs = Open();
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        // The value has to reach the disk before it is deleted; otherwise the reload would prove
        // only that it was never written.
        prefs.Flush();
        prefs.DeleteKey("a");
        EXPECT_FALSE(prefs.HasKey("a"));
        prefs.Flush();
    }
    {
        Preferences prefs = Open();
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("b"));
        prefs.Flush();
    }
    EXPECT_FALSE(Open().HasKey("b"));
}

TEST_F(PreferencesTest, OnlyAChangeMakesAWriteDue) {
    Preferences prefs = Open();
    prefs.SetInt("volume", 3);
    EXPECT_TRUE(prefs.dirty());
    prefs.Flush();
    // Setting the value already held and deleting a key that is not there both leave the store
    // clean, so no needless write follows.
    prefs.SetInt("volume", 3);
    prefs.DeleteKey("absent");
    EXPECT_FALSE(prefs.dirty());
    prefs.SetFloat("gain", 0.0f);
    prefs.Flush();
    prefs.SetFloat("gain", -0.0f);  // compares by bits
    EXPECT_TRUE(prefs.dirty());
}

TEST_F(PreferencesTest, TheFileIsOneJsonObjectOfThreeTypedMaps) {
    Preferences prefs = Open();
    prefs.SetInt("Tarn_MuteMusic", 1);
    prefs.SetFloat("half", 0.5f);
    prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
    prefs.SetString("current_day", "19000");
    prefs.Flush();
    std::string text;
    // ReadFile() returns an error value, so false means success.
    ASSERT_FALSE(fs->ReadFile(folder.path() / "prefs.json", text));
    // Both sides are parsed first, so spacing and key order do not matter. JSON has no number for
    // infinity, hence the text "Infinity" inside the float map.
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json::parse(R"({"int": {"Tarn_MuteMusic": 1},
        "float": {"half": 0.5, "inf": "Infinity"}, "string": {"current_day": "19000"}})"));
}

TEST_F(PreferencesTest, ADamagedFileFallsBackToThePreviousVersionWithOneErrorLine) {
    {
        Preferences prefs = Open();
        // Two flushes are needed: the second moves the file holding 1 to prefs.prev.json and
        // leaves 2 in prefs.json. Reading 1 later thus proves that the fallback was used.
        prefs.SetInt("grant", 1);
        prefs.Flush();
        prefs.SetInt("grant", 2);
        prefs.Flush();
    }
    // Hostile content the JSON reader rejects with errors other than parse errors counts as damage too.
    for (const std::string& damage : {std::string(), std::string(R"({"int": {"grant": 2)"),
                                      std::string(R"({"int": {"grant": "two"}})"),
                                      std::string(R"({"float": {"grant": 1e999}})"),
                                      std::string("{\"string\": {\"grant\": \"\xc3\"}}")}) {
        SCOPED_TRACE(damage);
        // The previous version is set aside and put back after each round, so that every kind of
        // damage meets the same good fallback whatever the load does to the files.
        std::filesystem::copy_file(folder.path() / "prefs.prev.json", folder.path() / "keep.json",
                                   std::filesystem::copy_options::overwrite_existing);
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before Open() reads it.
        std::ofstream(folder.path() / "prefs.json", std::ios::trunc) << damage;
        log->Clear();
        EXPECT_EQ(Open().GetInt("grant"), 1);
        EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
        std::filesystem::rename(folder.path() / "keep.json", folder.path() / "prefs.prev.json");
    }
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheChangesDueAndLogsOnce) {
    auto disk = std::make_shared<FaultInjectingFileSystem>();
    Preferences prefs(disk, "/data");
    prefs.SetInt("gift", 1);
    disk->InjectFault(0, FaultInjectingFileSystem::Fault::Crash);  // every call fails from now on
    // Two failures in a row produce one error line between them, so a store that retries on a
    // broken disk does not flood the log.
    EXPECT_FALSE(prefs.Flush());
    EXPECT_FALSE(prefs.Flush());
    EXPECT_TRUE(prefs.dirty());
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
    disk->PowerLoss();  // the faults end
    // Nothing is set again in between: the change kept from the failed attempts is what gets
    // written now.
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(Preferences(disk, "/data").GetInt("gift"), 1);
}

TEST_F(PreferencesTest, ABackgroundWriteThatFailsLogsOnceAndMakesTheChangesDueAgain) {
    auto disk = std::make_shared<FaultInjectingFileSystem>();
    Preferences prefs(disk, "/data");
    prefs.SetInt("gift", 1);
    disk->InjectFault(0, FaultInjectingFileSystem::Fault::Crash);  // every call fails from now on
    prefs.FlushInBackground();
    // Handing the changes to the writer clears the flag at once, before the outcome is known. Only
    // after WaitForWrites() has the failure come back and made them due again.
    EXPECT_FALSE(prefs.dirty());
    prefs.WaitForWrites();
    EXPECT_TRUE(prefs.dirty());
    prefs.FlushInBackground();
    prefs.WaitForWrites();
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
    disk->PowerLoss();  // the faults end
    prefs.FlushInBackground();
    prefs.WaitForWrites();
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(Preferences(disk, "/data").GetInt("gift"), 1);
}

TEST_F(PreferencesTest, BackgroundWritesLandInOrderAndFlushWaitsForThem) {
    Preferences prefs = Open();
    for (int i = 1; i <= 50; ++i) {
        prefs.SetInt("count", i);
        prefs.FlushInBackground();
    }
    // This change is written by Flush() itself while earlier writes may still be queued. Were
    // Flush() not to wait for them, an older snapshot could land last and take "last" away.
    prefs.SetInt("last", 1);
    EXPECT_TRUE(prefs.Flush());
    const Preferences reloaded = Open();
    EXPECT_EQ(reloaded.GetInt("count"), 50);
    EXPECT_EQ(reloaded.GetInt("last"), 1);
    EXPECT_TRUE(log->Texts(LogType::Error).empty());
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNotWrittenOverInTheBackgroundEither) {
    auto disk = std::make_shared<FaultInjectingFileSystem>();
    {
        Preferences prefs(disk, "/data");
        prefs.SetInt("gift", 2);
        ASSERT_TRUE(prefs.Flush());
    }
    // The load lists the folder first, as call 0, and then reads the file, as call 1. Failing the
    // second leaves an intact file that this store could not see.
    disk->InjectFault(1, FaultInjectingFileSystem::Fault::Error);
    Preferences prefs(disk, "/data");
    prefs.SetInt("other", 3);
    prefs.FlushInBackground();
    prefs.WaitForWrites();
    // The change stays due because the write was refused. Had it gone through, the file would hold
    // only "other", and the gift of 2 would be lost.
    EXPECT_TRUE(prefs.dirty());
    EXPECT_EQ(Preferences(disk, "/data").GetInt("gift"), 2);
}

TEST_F(PreferencesTest, TempFilesOfWritesCutShortAreRemovedAtLoad) {
    auto disk = std::make_shared<FaultInjectingFileSystem>();
    // Leftovers are recognised by the store's own prefix, so the third file, with another name in
    // front of the same ending, has to survive.
    disk->PutFile("/data/prefs.tmp-1", "{\"int\"");
    disk->PutFile("/data/prefs.tmp-2", "");
    disk->PutFile("/data/other.tmp-1", "not ours");
    Preferences prefs(disk, "/data");
    EXPECT_FALSE(disk->HasFile("/data/prefs.tmp-1"));
    EXPECT_FALSE(disk->HasFile("/data/prefs.tmp-2"));
    EXPECT_TRUE(disk->HasFile("/data/other.tmp-1"));
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    auto disk = std::make_shared<FaultInjectingFileSystem>();
    {
        // Leaves 2 in the current file and 1 in the previous one. A file that fails to read is
        // treated differently from a damaged one: falling back to 1 could later overwrite the
        // newer value.
        Preferences prefs(disk, "/data");
        prefs.SetInt("gift", 1);
        ASSERT_TRUE(prefs.Flush());
        prefs.SetInt("gift", 2);
        ASSERT_TRUE(prefs.Flush());
    }
    disk->InjectFault(1, FaultInjectingFileSystem::Fault::Error);  // after the listing: the current file's read
    Preferences prefs(disk, "/data");
    EXPECT_FALSE(prefs.HasKey("gift")) << "the older version is not passed off as the current one";
    prefs.SetInt("other", 3);
    EXPECT_FALSE(prefs.Flush());
    // The injected error struck a single call, so this third store reads normally and finds the
    // current file untouched.
    EXPECT_EQ(Preferences(disk, "/data").GetInt("gift"), 2);
    EXPECT_EQ(log->Texts(LogType::Error).size(), 2u);  // the read, then the refused write
}

// Runs PlayerPrefs inside a full engine, whose storage service keeps its files in the "data"
// folder below the test's temporary one.
class PlayerPrefsTest : public testing::EngineTest {
protected:
    // What a fresh start of the game would read.
    Preferences Reload() { return Preferences(std::make_shared<PosixFileSystem>(), folder.path() / "data"); }
};

TEST_F(PlayerPrefsTest, AChangeIsHandedToTheWriterAtTheEndOfItsFrame) {
    Frame();
    PlayerPrefs::SetInt("daily_gift_day", 19000);
    PlayerPrefs::SetString("time_offer_hint", "1700000000");
    PlayerPrefs::SetFloat("volume", 0.8f);
    Frame();
    // A clean store means only that the changes were handed over at the end of the frame. The wait
    // below is what makes it certain that they are on disk before the reload.
    EXPECT_FALSE(engine->Service<StorageService>().preferences().dirty());
    engine->Service<StorageService>().preferences().WaitForWrites();
    const Preferences reloaded = Reload();
    EXPECT_EQ(reloaded.GetInt("daily_gift_day"), 19000);
    EXPECT_EQ(reloaded.GetString("time_offer_hint"), "1700000000");
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.8f);
}

TEST_F(PlayerPrefsTest, SaveWritesAtOnce) {
    PlayerPrefs::SetInt("rate_us", 1);
    // No frame runs and nothing waits for the writer here, so Save() must have finished writing by
    // the time it returns.
    PlayerPrefs::Save();
    EXPECT_EQ(Reload().GetInt("rate_us"), 1);
}

TEST_F(PlayerPrefsTest, TheLastChangesAreWrittenAtQuit) {
    PlayerPrefs::SetInt("key_energy_buy", 2);
    // Shutting the engine down is the only chance to write, as no frame has ended since the
    // change.
    engine.reset();
    EXPECT_EQ(Reload().GetInt("key_energy_buy"), 2);
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesTheStoreOnDisk) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    Frame();
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    Frame();
    EXPECT_FALSE(Reload().HasKey("a"));
    EXPECT_FALSE(Reload().HasKey("b"));
}

}  // namespace
}  // namespace host
