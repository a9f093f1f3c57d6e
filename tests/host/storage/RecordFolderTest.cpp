/*
 * Exercises RecordFolder for single records and for batches, mostly on a file system that can fail
 * a chosen call and simulate a power cut. ForEveryFault sweeps saves and deletes: it counts the
 * calls of an undisturbed run, repeats the run with a fault at each call, then reads the record at
 * once and after each possible cut. Other tests place damaged, missing or foreign files in the
 * folder and check what is read and logged. Key names and the stored form are checked in a real
 * temporary folder. The batch tests apply the same sweep to several records tied together by a
 * journal.
 */
#include "host/storage/RecordFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "host/storage/DurableFile.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/KeyFileName.h"
#include "host/storage/PosixFileSystem.h"
#include "host/storage/SaveJournal.h"
#include "tests/support/TempFolder.h"

namespace host {
namespace {

using Fault = FaultInjectingFileSystem::Fault;
using json = nlohmann::ordered_json;

const std::filesystem::path kDir = "/data/saves/default";
const std::string kKey = "PropertiesModel";

// Large enough that half of a file is never a whole record.
json Record(int version) {
    // The letter follows the version, so Record(2) holds 'c' 300 times and two versions differ in
    // both members.
    return {{"Version", version}, {"Payload", std::string(300, char('a' + version))}};
}

// The disk is passed by value, so the file calls of this read and anything it changes stay out of
// the caller's call counts and later power cuts.
std::optional<json> ReadOn(FaultInjectingFileSystem disk) {
    return RecordFolder(disk, kDir).Read(kKey);
}

// The members keep their order, so for a one-digit version 40 characters show the version and the
// first 16 letters of the payload.
std::string Describe(const std::optional<json>& record) {
    return record ? record->dump().substr(0, 40) : "none";
}

const char* Name(Fault fault) {
    switch (fault) {
        case Fault::Error:
            return "error";
        case Fault::ShortWrite:
            return "short write";
        case Fault::DiskFull:
            return "disk full";
        case Fault::Crash:
            return "crash";
    }
    return "?";
}

// A disk whose record under kKey went through the given versions, oldest first.
FaultInjectingFileSystem DiskWithVersions(std::initializer_list<int> versions) {
    // Each write goes through a new RecordFolder, so nothing carries over but the files. After {1,
    // 2} the current file holds 2 and the previous one holds 1, which the damage tests below rely
    // on.
    FaultInjectingFileSystem disk;
    for (int v : versions) EXPECT_FALSE(RecordFolder(disk, kDir).Write(kKey, Record(v)));
    return disk;
}

// The parameter lists the versions saved before the operation under test, oldest first. It may be
// empty, which stands for a key that was never saved.
class RecordFolderFaults : public ::testing::TestWithParam<std::vector<int>> {
protected:
    ScopedLogCapture log_;  // torn files are reported; the checks here are about what is read
};

// Runs `operation` with each fault at each of its file calls, then reads at once (the process lives on)
// and after a power cut that keeps each possible number of pending folder changes.
template <class Operation, class Acceptable>
void ForEveryFault(const FaultInjectingFileSystem& base, Operation operation, Acceptable acceptable,
                   const std::optional<json>& whenSucceeded) {
    // `operation` returns an error code, so a result that converts to false means success. This
    // first run has no fault and measures how many file calls there are to break.
    FaultInjectingFileSystem probe = base;
    const std::size_t before = probe.callCount();
    ASSERT_FALSE(operation(probe));
    const std::size_t calls = probe.callCount() - before;
    // A sweep over next to no calls would pass without testing much, so the test fails here if the
    // operation makes three calls or fewer.
    ASSERT_GT(calls, 3u);

    // At call == calls no fault is set, so the last round checks a completed operation against
    // each power cut.
    for (std::size_t call = 0; call <= calls; ++call) {
        for (Fault fault : {Fault::Error, Fault::ShortWrite, Fault::DiskFull, Fault::Crash}) {
            SCOPED_TRACE(::testing::Message() << Name(fault) << " at call " << call << " of " << calls);
            FaultInjectingFileSystem disk = base;
            if (call < calls) disk.InjectFault(call, fault);
            const bool succeeded = !operation(disk);
            // After a simulated crash there is no process left to read or to clean up, so just the
            // reads after the power cut apply.
            if (!disk.crashed()) {
                const std::optional<json> now = ReadOn(disk);
                EXPECT_TRUE(acceptable(now)) << Describe(now);
                // A failure cleans up after itself.
                std::vector<std::string> names;
                disk.List(kDir, names);
                for (const std::string& name : names) EXPECT_FALSE(DurableFile::IsTemporary(name)) << name;
            }
            // With two pending changes, for example, this tries keeping 0, 1 and 2 of them. The
            // cut is made on a copy because the next round must start from the same uncut disk.
            for (std::size_t kept = 0; kept <= disk.pendingEntryChanges(); ++kept) {
                SCOPED_TRACE(::testing::Message() << "power cut keeping " << kept << " folder changes");
                FaultInjectingFileSystem cut = disk;
                cut.PowerLoss(kept);
                const std::optional<json> after = ReadOn(cut);
                EXPECT_TRUE(acceptable(after)) << Describe(after);
                // What a write reported as done survives any power cut.
                if (succeeded) {
                    // For a failed operation either state will do. After a reported success only
                    // its result is right: the fresh record for a save, nullopt for a delete.
                    EXPECT_EQ(after, whenSucceeded) << Describe(after);
                }
            }
        }
    }
}

// With an empty history `old` is nullopt, so finding no record counts as the old state. Version 9
// is in none of the histories and can't be mistaken for an earlier save.
TEST_P(RecordFolderFaults, ASaveInterruptedAnywhereLeavesTheOldOrTheNewRecord) {
    const std::vector<int>& history = GetParam();
    FaultInjectingFileSystem base;
    for (int v : history) ASSERT_FALSE(RecordFolder(base, kDir).Write(kKey, Record(v)));
    const std::optional<json> old =
        history.empty() ? std::nullopt : std::optional<json>(Record(history.back()));
    const json fresh = Record(9);

    ForEveryFault(
        base, [&](FaultInjectingFileSystem& disk) { return RecordFolder(disk, kDir).Write(kKey, fresh); },
        [&](const std::optional<json>& found) { return found == old || found == fresh; }, fresh);
}

// With the history {0, 1} the folder holds two versions. An interrupted delete that removed the
// newer file first could bring version 0 back to life; the condition below accepts version 1 or
// nothing, so that would fail.
TEST(RecordFolderFaultsOnDelete, ADeleteInterruptedAnywhereLeavesTheOldRecordOrNone) {
    for (const std::vector<int>& history : {std::vector<int>{1}, std::vector<int>{0, 1}}) {
        SCOPED_TRACE(::testing::Message() << history.size() << " versions");
        ScopedLogCapture log;
        FaultInjectingFileSystem base;
        for (int v : history) ASSERT_FALSE(RecordFolder(base, kDir).Write(kKey, Record(v)));
        const json old = Record(history.back());

        ForEveryFault(
            base, [&](FaultInjectingFileSystem& disk) { return RecordFolder(disk, kDir).Remove(kKey); },
            [&](const std::optional<json>& found) { return !found || found == old; }, std::nullopt);
    }
}

// The suffix is the length of the history, giving versions0, versions1 and versions2. The lengths
// must stay different, or two tests would get the same name.
INSTANTIATE_TEST_SUITE_P(History, RecordFolderFaults,
                         ::testing::Values(std::vector<int>{}, std::vector<int>{1}, std::vector<int>{0, 1}),
                         [](const auto& info) { return "versions" + std::to_string(info.param.size()); });

TEST(RecordFolder, LeftoversOfACrashedSaveAreRemovedAndNeverListed) {
    FaultInjectingFileSystem disk = DiskWithVersions({1});
    // One leftover is a torn write for a key that also has a good record, the other belongs to a
    // key with no record at all. Neither may show up in Keys, even before the clean-up has run.
    disk.PutFile(kDir / (kKey + ".tmp-4711"), R"({"key":"PropertiesModel","rec)");
    disk.PutFile(kDir / "Other.tmp-4712", "");
    RecordFolder folder(disk, kDir);
    EXPECT_EQ(folder.Keys(), std::vector<std::string>{kKey});
    folder.RemoveTemporaryFiles();
    std::vector<std::string> names;
    ASSERT_FALSE(disk.List(kDir, names));
    for (const std::string& name : names) EXPECT_FALSE(DurableFile::IsTemporary(name)) << name;
    // The clean-up must spare the real file that lies beside the leftovers.
    EXPECT_EQ(folder.Read(kKey), Record(1));
}

// One state of the two files kept for kKey, with what Read should make of it. For `current` an
// empty string means a file of zero bytes, which is not the same as no file.
struct DamageCase {
    const char* name;
    std::optional<std::string> current;  // none: no current file
    bool hasPrevious;
    bool fallsBack;  // reads the previous record; otherwise none
    // Error lines expected from a single Read. It is 0 where a missing current file is covered by
    // a good previous one.
    std::size_t errorLines;
};

class RecordFolderDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(RecordFolderDamage, ADamagedFileFallsBackToThePreviousVersionOrNone) {
    const DamageCase& c = GetParam();
    // The disk starts with version 2 as current and version 1 as previous, and the case then
    // removes or overwrites files. Getting version 1 back therefore proves that the previous file
    // was used.
    FaultInjectingFileSystem disk = DiskWithVersions({1, 2});
    DurableFile file(disk, kDir, KeyFileName::Stem(kKey));
    if (!c.hasPrevious) disk.Remove(file.previousPath());
    if (c.current)
        disk.PutFile(file.currentPath(), *c.current);
    else
        disk.Remove(file.currentPath());

    // Capturing starts after the set-up, so the count below covers the read alone.
    ScopedLogCapture log;
    const std::optional<json> found = RecordFolder(disk, kDir).Read(kKey);
    EXPECT_EQ(found, c.fallsBack ? std::optional<json>(Record(1)) : std::nullopt);
    EXPECT_EQ(log->Texts(LogType::Error).size(), c.errorLines);
}

// This is a well-formed record file, but the key inside is not the one whose file it is put in, so
// its record must not be returned for kKey.
const std::string kOtherKeysFile = R"({"key":"EnergyModel","record":{"Version":3}})";

// The damage ranges from broken syntax to valid JSON of the wrong shape. 1e999 is correct JSON
// syntax but beyond the range of a double. The two cases ending in Alone have no previous version,
// so they read as none. InterruptedBetweenRenames is the state in which the old file has been
// moved aside and the new one isn't in place yet; a crash can leave that behind without any
// damage, so no error line is expected.
INSTANTIATE_TEST_SUITE_P(Cases, RecordFolderDamage,
                         ::testing::Values(DamageCase{"ZeroBytes", "", true, true, 1},
                                           DamageCase{"BadJson", "{\"key\":\"Pro", true, true, 1},
                                           DamageCase{"NotARecordFile", "[1,2,3]", true, true, 1},
                                           DamageCase{"AnotherKeysFile", kOtherKeysFile, true, true, 1},
                                           DamageCase{"NumberTooLarge",
                                                      R"({"key":"PropertiesModel","record":1e999})", true,
                                                      true, 1},
                                           DamageCase{"NotUtf8", "{\"key\":\"\xff\"}", true, true, 1},
                                           DamageCase{"ZeroBytesAlone", "", false, false, 1},
                                           DamageCase{"BadJsonAlone", "nul", false, false, 1},
                                           DamageCase{"InterruptedBetweenRenames", std::nullopt, true, true,
                                                      0}),
                         [](const auto& info) { return info.param.name; });

// A missing current file is not an error by itself, so the single line comes from the damaged
// previous one.
TEST(RecordFolder, AMissingFileWithADamagedPreviousOneReadsAsNoneWithOneErrorLine) {
    FaultInjectingFileSystem disk = DiskWithVersions({1, 2});
    DurableFile file(disk, kDir, KeyFileName::Stem(kKey));
    disk.Remove(file.currentPath());
    disk.PutFile(file.previousPath(), "{");
    ScopedLogCapture log;
    EXPECT_EQ(RecordFolder(disk, kDir).Read(kKey), std::nullopt);
    EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
}

// A save over a good record keeps that record as the previous version. Here the current file is
// empty, and keeping it in the same way would overwrite the last good version.
TEST(RecordFolder, AfterAFallBackTheNextSaveKeepsTheGoodPreviousVersion) {
    FaultInjectingFileSystem disk = DiskWithVersions({1, 2});
    DurableFile file(disk, kDir, KeyFileName::Stem(kKey));
    disk.PutFile(file.currentPath(), "");
    ScopedLogCapture log;
    RecordFolder folder(disk, kDir);
    ASSERT_EQ(folder.Read(kKey), Record(1));
    ASSERT_FALSE(folder.Write(kKey, Record(3)));
    disk.Remove(file.currentPath());  // as if the new file were lost after all
    // With version 3 gone, this read shows what the save left in the previous file: still version
    // 1, not the empty file.
    EXPECT_EQ(folder.Read(kKey), Record(1));
}

// A failed read says nothing about whether the file's contents are good. Returning the older
// version would pass off outdated data as the latest, so the load must report Unreadable instead.
TEST(RecordFolder, AVersionThatCannotBeReadIsReportedAndNeverPassedOver) {
    using Status = DurableFile::Loaded::Status;
    // The current file fails to read; then, with no current file, the previous one.
    for (const bool currentGone : {false, true}) {
        SCOPED_TRACE(currentGone);
        FaultInjectingFileSystem disk = DiskWithVersions({1, 2});
        DurableFile file(disk, kDir, KeyFileName::Stem(kKey));
        if (currentGone) disk.Remove(file.currentPath());
        // Positions count from here. Call 0 is the read of the current file; when that file is
        // gone, call 0 finds nothing and call 1 reads the previous one.
        disk.InjectFault(currentGone ? 1 : 0, Fault::Error);
        ScopedLogCapture log;
        const DurableFile::Loaded loaded = RecordFolder(disk, kDir).Load(kKey);
        EXPECT_EQ(loaded.status, Status::Unreadable);
        EXPECT_EQ(loaded.document, std::nullopt);
        EXPECT_EQ(log->Texts(LogType::Error).size(), 1u);
        // The fault hit a single call, so a second read succeeds and finds 2, or 1 where the
        // current file was removed.
        EXPECT_EQ(RecordFolder(disk, kDir).Read(kKey), Record(currentGone ? 1 : 2)) << "nothing was moved";
    }
}

// Read gives none both for a key that was never saved and for one whose file can't be parsed. The
// status from Load is what tells them apart.
TEST(RecordFolder, ReadsTellMissingFromDamaged) {
    using Status = DurableFile::Loaded::Status;
    FaultInjectingFileSystem disk;
    EXPECT_EQ(RecordFolder(disk, kDir).Load(kKey).status, Status::Missing);
    disk.PutFile(DurableFile(disk, kDir, KeyFileName::Stem(kKey)).currentPath(), "{");
    ScopedLogCapture log;
    EXPECT_EQ(RecordFolder(disk, kDir).Load(kKey).status, Status::Damaged);
}

TEST(RecordFolder, ARecordWithTextThatIsNotUtf8IsRefusedAndTheOldOneKept) {
    FaultInjectingFileSystem disk = DiskWithVersions({1});
    RecordFolder folder(disk, kDir);
    // JSON text has to be UTF-8, so this string can't be written as it stands. The refusal must
    // arrive as an error code, with the earlier record still readable.
    EXPECT_EQ(folder.Write(kKey, json{{"Name", "\xff\xfe"}}), std::errc::illegal_byte_sequence);
    EXPECT_EQ(folder.Read(kKey), Record(1));
}

// Runs on the real file system, where separators, dot names and length limits take effect. The
// keys include attempts to climb out of the folder, names that look like the folder's own files,
// text that already looks escaped, and keys too long for one file name.
TEST(RecordFolder, HostileKeysStayInsideTheFolderAndRoundTrip) {
    const std::vector<std::string> keys = {"../x",
                                           "a/b",
                                           "..",
                                           ".",
                                           "",
                                           "/etc/passwd",
                                           "a.json",
                                           "x.prev",
                                           "%2F",
                                           "~abc",
                                           "ключ",
                                           "日本語",
                                           "\xff\x01",
                                           "a\\b",
                                           std::string(1000, 'k'),
                                           std::string(1000, '/'),
                                           "with space",
                                           "WonderRoomModel12"};
    testing::TempFolder temp;
    PosixFileSystem fs;
    const std::filesystem::path dir = temp.path() / "saves";
    RecordFolder folder(fs, dir);
    // Each record holds the index of its key, so two keys that shared a file would show up as a
    // wrong number in the loop below.
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_FALSE(folder.Write(keys[i], json{{"i", i}})) << i;

    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(folder.Exists(keys[i])) << i;
        EXPECT_EQ(folder.Read(keys[i]), (json{{"i", i}})) << i;
    }
    // The keys are expected in plain byte order, which is how std::sort orders strings. The
    // 1000-character keys must come back in full although the file names are held to 255 bytes.
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(folder.Keys(), sorted);

    // Nothing but plain files, directly in the folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) {
        // Used as a path, "a/b" would create a subfolder and "../x" would land beside `dir`.
        // Walking from the parent folder catches both.
        if (entry.path() == dir) continue;
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        EXPECT_EQ(entry.path().parent_path(), dir) << entry.path();
        // 255 bytes is the usual limit for one file name. The key of 1000 slashes would need 3000
        // characters if each were simply written as %2F.
        EXPECT_LE(entry.path().filename().string().size(), 255u);
    }

    // The folder itself has to remain, since is_empty fails on a path that doesn't exist. Previous
    // versions must be gone as well, which an empty key list alone wouldn't show.
    ASSERT_FALSE(folder.RemoveAll());
    EXPECT_TRUE(folder.Keys().empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// The first name lacks the record suffix and the second has an escape that isn't hexadecimal. The
// third does decode, but accepting it would list the key "A", whose own file has a different name.
TEST(RecordFolder, FilesOfOtherProgramsInTheFolderAreNotKeys) {
    FaultInjectingFileSystem disk = DiskWithVersions({1});
    disk.PutFile(kDir / "notes.txt", "hello");
    disk.PutFile(kDir / "bad%zz.json", "{}");
    disk.PutFile(kDir / ("%41" + std::string(".json")), "{}");  // "A" escaped: never written so
    EXPECT_EQ(RecordFolder(disk, kDir).Keys(), std::vector<std::string>{kKey});
}

TEST(RecordFolder, ASavedFileHoldsTheKeyAndTheRecord) {
    testing::TempFolder temp;
    PosixFileSystem fs;
    RecordFolder folder(fs, temp.path());
    ASSERT_FALSE(folder.Write("a/b", json{{"Version", 7}}));
    std::string text;
    ASSERT_FALSE(fs.ReadFile(temp.path() / "a%2Fb.json", text));
    // The slash is byte 0x2F and appears as %2F both in the file name and in the stored key.
    // Comparing parsed JSON keeps the check independent of spacing.
    EXPECT_EQ(json::parse(text), (json{{"key", "a%2Fb"}, {"record", {{"Version", 7}}}}));
}

TEST(RecordFolder, ARecordReadsBackInFileOrderAndARepeatedMemberKeepsItsFirstPlace) {
    FaultInjectingFileSystem disk;
    // Large enough that members are found through the index, with a repeat on each side of it.
    std::string members;
    std::vector<std::string> order;
    // Counting down makes the file order differ from sorted order, so a reader that sorted the
    // members would fail.
    for (int i = 40; i > 0; --i) {
        members += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        order.push_back("m" + std::to_string(i));
    }
    // The text is put together by hand because a json object can't hold the same name twice.
    // `members` ends in a comma, so the repeated m7 can follow it directly.
    const std::string text = R"({"key":"Big","record":{"b":1,"a":2,"b":3,)" + members + R"("m7":-7,"a":4}})";
    disk.PutFile(DurableFile(disk, kDir, KeyFileName::Stem("Big")).currentPath(), text);
    const std::optional<json> record = RecordFolder(disk, kDir).Read("Big");
    ASSERT_TRUE(record.has_value());
    std::vector<std::string> names;
    for (const auto& [name, value] : record->items()) names.push_back(name);
    // b and a stay in front, where they first appear, but the last value given wins: b goes from 1
    // to 3, a from 2 to 4 and m7 from 7 to -7.
    order.insert(order.begin(), {"b", "a"});
    EXPECT_EQ(names, order);
    EXPECT_EQ(record->at("b"), 3);
    EXPECT_EQ(record->at("a"), 4);
    EXPECT_EQ(record->at("m7"), -7);
}

// ---- batches ----

const std::vector<std::string> kKeys = {"PropertiesModel", "RoomModel", "EnergyModel"};

// `keys` defaults to all three records. Fewer keys make a batch that leaves the other records
// alone, and a single key takes the route without a journal.
std::vector<SaveJournal::Entry> Batch(int state, const std::vector<std::string>& keys = kKeys) {
    std::vector<SaveJournal::Entry> batch;
    for (const std::string& key : keys) {
        SaveJournal::Entry entry{key, {}};
        EXPECT_FALSE(RecordFolder::Contents(key, Record(state), entry.contents));
        batch.push_back(std::move(entry));
    }
    return batch;
}

// What the next start reads: a fresh folder that first recovers, as the save store does.
std::vector<std::optional<json>> StartAndRead(FaultInjectingFileSystem& disk) {
    RecordFolder folder(disk, kDir);
    folder.RemoveTemporaryFiles();
    // A batch that got as far as the journal is finished here, so the reads below see its records.
    // The changes land on the caller's disk, where a test can then look for the journal.
    folder.RecoverBatch();
    std::vector<std::optional<json>> records;
    for (const std::string& key : kKeys) records.push_back(folder.Read(key));
    return records;
}

// AllAt(1) is three records of version 1, and AllAt(std::nullopt) is three empty results, the old
// state of a new folder.
std::vector<std::optional<json>> AllAt(std::optional<int> state) {
    return std::vector<std::optional<json>>(kKeys.size(),
                                            state ? std::optional<json>(Record(*state)) : std::nullopt);
}

// The versions appear in the order of kKeys, so a half-applied batch might print as "9 1 1 ".
std::string Describe(const std::vector<std::optional<json>>& records) {
    std::string text;
    for (const auto& record : records) text += record ? record->at("Version").dump() + " " : "none ";
    return text;
}

struct History {
    const char* name;
    std::vector<int> batches;  // states written as whole batches before the one under test
};

class RecordFolderBatchFaults : public ::testing::TestWithParam<History> {
protected:
    ScopedLogCapture log_;  // failed applies and torn files are reported; the checks are about what is read
};

// Unlike the sweep for single records, this one judges all three records together: versions 9, 9
// and 1 fail although each of them is a whole record.
TEST_P(RecordFolderBatchFaults, ABatchInterruptedAnywhereLandsWholeOrNotAtAllAfterTheNextStart) {
    FaultInjectingFileSystem base;
    for (int state : GetParam().batches) ASSERT_FALSE(RecordFolder(base, kDir).WriteBatch(Batch(state)));
    const std::optional<int> old =
        GetParam().batches.empty() ? std::nullopt : std::optional<int>(GetParam().batches.back());
    const int fresh = 9;

    // The count covers the journal as well as the record files, so the faults strike both while
    // the batch is being made durable and while it is being applied.
    FaultInjectingFileSystem probe = base;
    const std::size_t before = probe.callCount();
    ASSERT_FALSE(RecordFolder(probe, kDir).WriteBatch(Batch(fresh)));
    const std::size_t calls = probe.callCount() - before;

    for (std::size_t call = 0; call <= calls; ++call) {
        for (Fault fault : {Fault::Error, Fault::ShortWrite, Fault::DiskFull, Fault::Crash}) {
            SCOPED_TRACE(::testing::Message() << Name(fault) << " at call " << call << " of " << calls);
            FaultInjectingFileSystem disk = base;
            if (call < calls) disk.InjectFault(call, fault);
            RecordFolder folder(disk, kDir);
            const bool succeeded = !folder.WriteBatch(Batch(fresh));
            if (!disk.crashed()) {
                // The process lives on: its own reads never see half of the batch either.
                std::vector<std::optional<json>> now;
                for (const std::string& key : kKeys) now.push_back(folder.Read(key));
                // A pending batch may have been applied in part. What becomes of it is checked
                // after recovery, further down.
                if (!folder.HasPendingBatch()) {
                    EXPECT_TRUE(now == AllAt(old) || now == AllAt(fresh)) << Describe(now);
                }
            }
            for (std::size_t kept = 0; kept <= disk.pendingEntryChanges(); ++kept) {
                SCOPED_TRACE(::testing::Message() << "power cut keeping " << kept << " folder changes");
                FaultInjectingFileSystem cut = disk;
                cut.PowerLoss(kept);
                const std::vector<std::optional<json>> after = StartAndRead(cut);
                EXPECT_TRUE(after == AllAt(old) || after == AllAt(fresh)) << Describe(after);
                // Success can be reported before the record files are all written, because a
                // durable journal is enough to finish the batch. Recovery must then reach the
                // fresh state after each of the cuts.
                if (succeeded) {
                    EXPECT_EQ(after, AllAt(fresh)) << "what was reported durable is kept";
                }
                EXPECT_FALSE(cut.HasFile(kDir / SaveJournal::kFileName)) << "the journal never outlives a start";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Histories, RecordFolderBatchFaults,
                         ::testing::Values(History{"new", {}}, History{"oneBatchBefore", {1}},
                                         History{"twoBatchesBefore", {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordFolderBatch, ADamagedJournalIsDroppedWithOneErrorLineAndTheRecordsStayAsTheyWere) {
    const std::string whole = SaveJournal::Encode(Batch(2));
    std::string altered = whole;
    // The altered copy keeps its length and differs in one bit, which tests that Decode checks the
    // content and not just the size.
    altered[altered.size() / 2] ^= 0x01;
    struct Case {
        const char* name;
        std::string journal;
    };
    const std::vector<Case> cases = {{"torn in half", whole.substr(0, whole.size() / 2)},
                                     {"one byte short", whole.substr(0, whole.size() - 1)},
                                     {"one byte altered", altered},
                                     {"empty", ""},
                                     {"not a journal", "{\"record\":{}}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLogCapture log;
        FaultInjectingFileSystem disk;
        // The record files hold state 1 and the journals are cut or altered from state 2, so a 2
        // in the result would mean that part of a damaged journal was applied.
        ASSERT_FALSE(RecordFolder(disk, kDir).WriteBatch(Batch(1)));
        disk.PutFile(kDir / SaveJournal::kFileName, c.journal);
        EXPECT_EQ(StartAndRead(disk), AllAt(1));
        EXPECT_EQ(log->Texts(LogType::Error),
                  std::vector<std::string>{"Damaged save journal " + (kDir / SaveJournal::kFileName).string() +
                                           "; its batch is dropped"});
        EXPECT_FALSE(disk.HasFile(kDir / SaveJournal::kFileName));
    }
}

TEST(RecordFolderBatch, AWholeJournalLeftBehindIsAppliedEvenForRecordsThatNoLongerExist) {
    FaultInjectingFileSystem disk;
    // No write has created the folder yet, so the test makes it before placing the journal. All
    // three records must then come from the journal alone.
    disk.CreateDirectories(kDir);
    disk.PutFile(kDir / SaveJournal::kFileName, SaveJournal::Encode(Batch(4)));
    EXPECT_EQ(StartAndRead(disk), AllAt(4));
    EXPECT_FALSE(disk.HasFile(kDir / SaveJournal::kFileName));
    EXPECT_EQ(RecordFolder(disk, kDir).Keys(), (std::vector<std::string>{"EnergyModel", "PropertiesModel",
                                                                        "RoomModel"}));
}

TEST(RecordFolderBatch, BatchesBackToBackEachLandWholeAndTheLastStands) {
    FaultInjectingFileSystem disk;
    RecordFolder folder(disk, kDir);
    ASSERT_FALSE(folder.WriteBatch(Batch(1)));
    // Both batches go through the same RecordFolder, so this also shows that the first leaves
    // nothing behind that would spoil the second. PropertiesModel is not in the second batch and
    // keeps version 1.
    ASSERT_FALSE(folder.WriteBatch(Batch(2, {"RoomModel", "EnergyModel"})));
    FaultInjectingFileSystem cut = disk;
    cut.PowerLoss();
    EXPECT_EQ(StartAndRead(cut), (std::vector<std::optional<json>>{Record(1), Record(2), Record(2)}));
}

// A single record is already saved whole or not at all, so a journal would add file calls and gain
// nothing. Both the number of calls and the resulting file must match those of Write.
TEST(RecordFolderBatch, ABatchOfOneRecordIsAPlainSave) {
    FaultInjectingFileSystem plain;
    const std::size_t before = plain.callCount();
    ASSERT_FALSE(RecordFolder(plain, kDir).Write("RoomModel", Record(1)));
    const std::size_t plainCalls = plain.callCount() - before;

    FaultInjectingFileSystem batched;
    ASSERT_FALSE(RecordFolder(batched, kDir).WriteBatch(Batch(1, {"RoomModel"})));
    EXPECT_EQ(batched.callCount(), plainCalls) << "no journal for a single record";
    EXPECT_EQ(batched.Contents(kDir / "RoomModel.json"), plain.Contents(kDir / "RoomModel.json"));
}

TEST(RecordFolderBatch, ABatchThatCouldNotBeAppliedWinsOverLaterWritesAndLandsAtTheNextStart) {
    ScopedLogCapture log;
    FaultInjectingFileSystem disk;
    RecordFolder folder(disk, kDir);
    ASSERT_FALSE(folder.WriteBatch(Batch(1)));
    // The journal is durable after its temp file (create, write, sync, close), rename and folder sync:
    // the next call is the first record's write, which fails.
    disk.InjectFault(6, Fault::Error);
    // Success here means that the batch can no longer be lost, not that the record files are up to
    // date. The failed apply shows in HasPendingBatch and in the log instead.
    EXPECT_FALSE(folder.WriteBatch(Batch(2))) << "durable in the journal";
    ASSERT_TRUE(folder.HasPendingBatch());
    EXPECT_TRUE(log->Texts(LogType::Error).back().starts_with("Could not apply the save batch"));

    // A later record joins the journal; nothing is written beside it.
    disk.InjectFault(6, Fault::Crash);
    // Rewriting the journal takes the same six calls, so the crash is set for the call after it.
    // The write has to count as done by then.
    EXPECT_FALSE(folder.Write("RoomModel", Record(3)));
    disk.PowerLoss();
    // PropertiesModel and EnergyModel come from the batch that failed to apply, RoomModel from the
    // later write. Replaying a journal without that write would have given 2 for all three.
    EXPECT_EQ(StartAndRead(disk), (std::vector<std::optional<json>>{Record(2), Record(3), Record(2)}));
}

TEST(SaveJournal, EncodesAndDecodesEveryKindOfKeyAndContents) {
    // The key of 300 characters is longer than a file name may be, and its contents are empty. The
    // journal stores keys and contents as they are, so neither may change on the way through.
    const std::vector<SaveJournal::Entry> entries = {
        {"PropertiesModel", "{\"key\":\"PropertiesModel\",\"record\":{}}"},
        {"", "line one\nline two\n"},
        {"a/../b \xff", std::string("\0\n\0", 3)},
        {std::string(300, 'k'), ""}};
    EXPECT_EQ(SaveJournal::Decode(SaveJournal::Encode(entries)), entries);
    // Decoding an empty batch must succeed with no entries, since nullopt is the answer for text
    // that is not a journal.
    EXPECT_EQ(SaveJournal::Decode(SaveJournal::Encode({})), std::vector<SaveJournal::Entry>{});
}

TEST(SaveJournal, ARepeatedKeyOrExtraBytesAreNotAJournal) {
    const std::string twice = SaveJournal::Encode({{"RoomModel", "1"}, {"RoomModel", "2"}});
    EXPECT_EQ(SaveJournal::Decode(twice), std::nullopt);
    // One extra line break after a whole journal is enough for rejection, so Decode has to account
    // for the text up to its last byte.
    EXPECT_EQ(SaveJournal::Decode(SaveJournal::Encode({{"RoomModel", "1"}}) + "\n"), std::nullopt);
}

}  // namespace
}  // namespace host
