#pragma once
// RecordFolder: a folder of JSON records by key, each kept as a DurableFile. Synchronous; the save store
// runs it on its I/O thread.
//
// A key becomes a safe file-name stem (KeyFileName), never a path. Each file holds
//   {"key": "<the key, escaped>", "record": <the record>}
// so a read can check that the file belongs to the key, a torn file never parses as a whole one, and the
// keys of hashed (very long) stems can still be listed.
//
// A batch of records lands together through the folder's journal (SaveJournal): the whole batch is made
// durable in it first, then written record by record, then the journal goes. RecoverBatch, before the
// first read of a session, applies a journal left by an interrupted batch (or drops a torn one with one
// error line). When applying fails within a session the journal stays and wins: later writes are merged
// into it, a load of one of its keys is refused as unreadable, and a delete is refused, until it applies.

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/storage/DurableFile.h"
#include "host/storage/FileSystem.h"
#include "host/storage/SaveJournal.h"

namespace host {

class RecordFolder {
public:
    RecordFolder(FileSystem& fs, std::filesystem::path dir);

    // Fails with std::errc::illegal_byte_sequence when the record holds text that is not UTF-8.
    std::error_code Write(const std::string& key, const nlohmann::ordered_json& record);
    // The whole file contents of a record (see above); illegal_byte_sequence when it is not UTF-8.
    static std::error_code Contents(const std::string& key, const nlohmann::ordered_json& record,
                                    std::string& contents);
    // Writes every record of the batch so that all of them land or none; one record is a plain write.
    // Succeeds once the batch is durable (in the journal at least).
    std::error_code WriteBatch(const std::vector<SaveJournal::Entry>& entries);
    // Applies or drops what an interrupted batch left; call once, before the first read of a session.
    void RecoverBatch();
    // A journal is waiting to be applied (applying it failed).
    bool HasPendingBatch() const { return !pending_.empty(); }
    // The record, or none with why (see DurableFile).
    DurableFile::Loaded Load(const std::string& key);
    std::optional<nlohmann::ordered_json> Read(const std::string& key);
    bool Exists(const std::string& key);
    std::error_code Remove(const std::string& key);
    // Every key with a record file, sorted.
    std::vector<std::string> Keys();
    std::error_code RemoveAll();
    // Removes what interrupted writes left behind; call before the first write of a session.
    void RemoveTemporaryFiles();

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::error_code EnsureFolder();
    // Writes the pending batch to the record files and removes the journal; on failure it stays pending.
    std::error_code ApplyPending();
    bool IsPending(const std::string& key) const;
    std::filesystem::path JournalPath() const { return dir_ / SaveJournal::kFileName; }
    std::optional<std::string> KeyOfHashedStem(const std::string& stem);

    FileSystem& fs_;
    std::filesystem::path dir_;
    bool folderReady_ = false;
    std::vector<SaveJournal::Entry> pending_;  // the journal on disk, while it is not applied
};

}  // namespace host
