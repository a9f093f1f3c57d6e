/*
 * Checks that a batch of records written through RecordFolder ends up whole or absent after an
 * injected file fault and a power cut. Each state number gives its own set of records, so a mix of
 * two states shows up when results are compared. The fault sweep copies a prepared disk, breaks
 * one file call, cuts the power and reads the folder the way a new start would. The tests after it
 * pin what this rests on: dropping a damaged journal, replaying a whole one, joining a later write
 * to a pending batch, and the journal's encoding.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "host/storage/DurableFile.h"
#include "host/storage/FaultInjectingFileSystem.h"
#include "host/storage/RecordFolder.h"
#include "host/storage/SaveJournal.h"

namespace host {
namespace {

using Fault = FaultInjectingFileSystem::Fault;
using json = nlohmann::ordered_json;

const std::filesystem::path kDir = "/data/saves/default";
const std::vector<std::string> kKeys = {"PropertiesModel", "RoomModel", "EnergyModel"};

// Large enough that half of a file is never a whole record; every record of one state shares its number.
json Record(int state) {
    return {{"Version", state}, {"Payload", std::string(300, char('a' + state))}};
}

// Entries carry the finished file text, so the same batch can go to WriteBatch or straight into
// SaveJournal::Encode. An error code that converts to false means success. The check is EXPECT
// because ASSERT can't be used in a function that returns a value.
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
    // Recovery must come before the reads, or a batch that got no further than the journal would
    // read as its old state. The disk is taken by reference so that the caller can see what
    // happened to the journal file.
    folder.RecoverBatch();
    std::vector<std::optional<json>> records;
    for (const std::string& key : kKeys) records.push_back(folder.Read(key));
    return records;
}

// No state gives three empty results, the expected reading of a folder in which nothing was saved.
std::vector<std::optional<json>> AllAt(std::optional<int> state) {
    return std::vector<std::optional<json>>(kKeys.size(),
                                            state ? std::optional<json>(Record(*state)) : std::nullopt);
}

std::string Describe(const std::vector<std::optional<json>>& records) {
    std::string text;
    for (const auto& record : records) text += record ? record->at("Version").dump() + " " : "none ";
    return text;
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

struct History {
    const char* name;
    std::vector<int> batches;  // states written as whole batches before the one under test
};

class RecordFolderBatchFaults : public testing::TestWithParam<History> {
protected:
    ScopedLogCapture log_;  // failed applies and torn files are reported; the checks are about what is read
};

TEST_P(RecordFolderBatchFaults, ABatchInterruptedAnywhereLandsWholeOrNotAtAllAfterTheNextStart) {
    FaultInjectingFileSystem base;
    for (int state : GetParam().batches) ASSERT_FALSE(RecordFolder(base, kDir).WriteBatch(Batch(state)));
    const std::optional<int> old =
        GetParam().batches.empty() ? std::nullopt : std::optional<int>(GetParam().batches.back());
    const int fresh = 9;

    // A run without faults counts the file calls of one batch. The sweep uses that count as its
    // range of fault positions, which start at 0 from the moment of InjectFault.
    FaultInjectingFileSystem probe = base;
    const std::size_t before = probe.callCount();
    ASSERT_FALSE(RecordFolder(probe, kDir).WriteBatch(Batch(fresh)));
    const std::size_t calls = probe.callCount() - before;

    // The bound is inclusive: with call == calls no fault is set, so an undisturbed write is also
    // put through each power cut.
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
                // While a batch is pending, its outcome is left to the reads after recovery below.
                if (!folder.HasPendingBatch()) {
                    EXPECT_TRUE(now == AllAt(old) || now == AllAt(fresh)) << Describe(now);
                }
            }
            for (std::size_t kept = 0; kept <= disk.pendingEntryChanges(); ++kept) {
                SCOPED_TRACE(::testing::Message() << "power cut keeping " << kept << " folder changes");
                // The power cut and the recovery both change the disk, so each cut works on its
                // own copy.
                FaultInjectingFileSystem cut = disk;
                cut.PowerLoss(kept);
                const std::vector<std::optional<json>> after = StartAndRead(cut);
                EXPECT_TRUE(after == AllAt(old) || after == AllAt(fresh)) << Describe(after);
                if (succeeded) {
                    EXPECT_EQ(after, AllAt(fresh)) << "what was reported durable is kept";
                }
                EXPECT_FALSE(cut.HasFile(kDir / SaveJournal::kFileName)) << "the journal never outlives a start";
            }
        }
    }
}

// The histories give no old state, an old state of 1, and an old state of 1 with state 0 before
// it. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Histories, RecordFolderBatchFaults,
                         testing::Values(History{"new", {}}, History{"oneBatchBefore", {1}},
                                         History{"twoBatchesBefore", {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordFolderBatch, ADamagedJournalIsDroppedWithOneErrorLineAndTheRecordsStayAsTheyWere) {
    const std::string whole = SaveJournal::Encode(Batch(2));
    std::string altered = whole;
    // Flipping one bit keeps the length, so this case can't be caught by a size check, unlike the
    // two that are cut short.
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
        // A new capture for each case lets the check below demand exactly one error line.
        ScopedLogCapture log;
        FaultInjectingFileSystem disk;
        ASSERT_FALSE(RecordFolder(disk, kDir).WriteBatch(Batch(1)));
        disk.PutFile(kDir / SaveJournal::kFileName, c.journal);
        EXPECT_EQ(StartAndRead(disk), AllAt(1));
        EXPECT_EQ(log->Texts(LogType::Error),
                  std::vector<std::string>{"Damaged save journal " + (kDir / SaveJournal::kFileName).string() +
                                           "; its batch is dropped"});
        EXPECT_FALSE(disk.HasFile(kDir / SaveJournal::kFileName));
    }
}

// Nothing was saved here, so the folder is made by hand and the journal is the sole source of the
// records. The expected keys are in sorted order, not in the order of kKeys.
TEST(RecordFolderBatch, AWholeJournalLeftBehindIsAppliedEvenForRecordsThatNoLongerExist) {
    FaultInjectingFileSystem disk;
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
    // The second batch leaves out PropertiesModel, so that record must stay at 1 while the other
    // two move to 2.
    ASSERT_FALSE(folder.WriteBatch(Batch(2, {"RoomModel", "EnergyModel"})));
    FaultInjectingFileSystem cut = disk;
    cut.PowerLoss();
    EXPECT_EQ(StartAndRead(cut), (std::vector<std::optional<json>>{Record(1), Record(2), Record(2)}));
}

TEST(RecordFolderBatch, ABatchOfOneRecordIsAPlainSave) {
    FaultInjectingFileSystem plain;
    const std::size_t before = plain.callCount();
    ASSERT_FALSE(RecordFolder(plain, kDir).Write("RoomModel", Record(1)));
    const std::size_t plainCalls = plain.callCount() - before;

    FaultInjectingFileSystem batched;
    ASSERT_FALSE(RecordFolder(batched, kDir).WriteBatch(Batch(1, {"RoomModel"})));
    // Equal call counts show that the batch took the same route as the plain save, and the next
    // check compares the resulting bytes.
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
    // The six calls named above have positions 0 to 5, so 6 hits the first record. The batch still
    // counts as written, because the journal can finish it at the next start.
    EXPECT_FALSE(folder.WriteBatch(Batch(2))) << "durable in the journal";
    ASSERT_TRUE(folder.HasPendingBatch());
    EXPECT_TRUE(log->Texts(LogType::Error).back().starts_with("Could not apply the save batch"));

    // A later record joins the journal; nothing is written beside it.
    disk.InjectFault(6, Fault::Crash);
    EXPECT_FALSE(folder.Write("RoomModel", Record(3)));
    disk.PowerLoss();
    // RoomModel ends at 3 because it joined the journal that holds state 2. Written straight to
    // its own file, it would be set back to 2 when recovery replays the batch.
    EXPECT_EQ(StartAndRead(disk), (std::vector<std::optional<json>>{Record(2), Record(3), Record(2)}));
}

TEST(SaveJournal, EncodesAndDecodesEveryKindOfKeyAndContents) {
    // These entries hold what could upset a format built on lines or NUL endings: line breaks, NUL
    // bytes, a byte that isn't UTF-8 and empty strings. The explicit length 3 is needed because a
    // string made from the bare literal would stop at the first NUL.
    const std::vector<SaveJournal::Entry> entries = {
        {"PropertiesModel", "{\"key\":\"PropertiesModel\",\"record\":{}}"},
        {"", "line one\nline two\n"},
        {"a/../b \xff", std::string("\0\n\0", 3)},
        {std::string(300, 'k'), ""}};
    EXPECT_EQ(SaveJournal::Decode(SaveJournal::Encode(entries)), entries);
    // An empty batch is a valid journal and decodes to an empty list, which differs from the
    // nullopt given for a damaged one.
    EXPECT_EQ(SaveJournal::Decode(SaveJournal::Encode({})), std::vector<SaveJournal::Entry>{});
}

// Two entries for one key would leave open which contents to apply. Decode rejects the whole text
// in both cases instead of returning the part it could read.
TEST(SaveJournal, ARepeatedKeyOrExtraBytesAreNotAJournal) {
    const std::string twice = SaveJournal::Encode({{"RoomModel", "1"}, {"RoomModel", "2"}});
    EXPECT_EQ(SaveJournal::Decode(twice), std::nullopt);
    EXPECT_EQ(SaveJournal::Decode(SaveJournal::Encode({{"RoomModel", "1"}}) + "\n"), std::nullopt);
}

}  // namespace
}  // namespace host
