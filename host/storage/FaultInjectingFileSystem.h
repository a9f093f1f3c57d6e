#pragma once
// FaultInjectingFileSystem: an in-memory disk for tests that can fail any one operation and can lose
// power. It keeps two views of the disk: the live one that operations see, and the durable one that a power
// cut leaves behind. Written data becomes durable at Sync of its file; folder entries (creations, renames,
// removals) become durable in order, at SyncDirectory of a folder they touch (the journal up to the last
// change of that folder). A power cut keeps the first `keptEntryChanges` pending entry changes and, of each
// file's unsynced data, only the first half: a torn write. Folders are durable when created.
//
// Operations are counted (every call counts as one); a fault is planned for the n-th call from now. The
// object is copyable, so a test can snapshot the disk, cut the power on the copy, and look again.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/storage/FileSystem.h"

namespace host {

class FaultInjectingFileSystem final : public FileSystem {
public:
    enum class Fault {
        Error,       // the call fails with EIO and changes nothing
        ShortWrite,  // a write stores half of its data and reports that, without an error
        DiskFull,    // a write stores half of its data; every later write fails with ENOSPC
        Crash,       // the process dies: this call and every later one fail and change nothing
    };

    // Plans a fault for the call `callsFromNow` calls ahead (0: the next call).
    void InjectFault(std::size_t callsFromNow, Fault fault);
    std::size_t callCount() const { return calls_; }
    bool crashed() const { return crashed_; }

    // Loses power: the disk becomes its durable view (see above); open files are gone, faults cleared.
    void PowerLoss(std::size_t keptEntryChanges = 0);
    std::size_t pendingEntryChanges() const { return pending_.size(); }

    // Test set-up and inspection, outside the call count: a file that is durable at once, and its bytes.
    void PutFile(const std::filesystem::path& path, std::string contents);
    bool HasFile(const std::filesystem::path& path) const;
    std::string Contents(const std::filesystem::path& path) const;

    std::error_code CreateDirectories(const std::filesystem::path& dir) override;
    std::error_code CreateUnique(const std::filesystem::path& dir, std::string_view prefix,
                                 FileHandle& handle, std::filesystem::path& path) override;
    std::error_code Write(FileHandle handle, std::string_view data, std::size_t& written) override;
    std::error_code Sync(FileHandle handle) override;
    std::error_code Close(FileHandle handle) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    std::error_code SyncDirectory(const std::filesystem::path& dir) override;
    std::error_code Remove(const std::filesystem::path& path) override;
    std::error_code ReadFile(const std::filesystem::path& path, std::string& contents) override;
    std::error_code List(const std::filesystem::path& dir, std::vector<std::string>& names) override;
    bool Exists(const std::filesystem::path& path) override;

private:
    struct Inode {
        std::string data;
        std::size_t durableSize = 0;
    };
    // One change to the folder entries: `to` now names `inode` (none: removed), `from` no longer exists.
    struct EntryChange {
        std::string from;
        std::string to;
        std::uint64_t inode = 0;
    };
    using Entries = std::map<std::string, std::uint64_t>;

    // Counts the call; returns the fault planned for it, if any.
    std::optional<Fault> Begin();
    static void Apply(Entries& entries, const EntryChange& change);
    static std::string Key(const std::filesystem::path& path);
    static std::string Parent(const std::string& key);

    std::size_t calls_ = 0;
    std::map<std::size_t, Fault> faults_;
    bool crashed_ = false;
    bool diskFull_ = false;
    std::uint64_t nextInode_ = 1;
    std::uint64_t nextName_ = 1;
    FileHandle nextHandle_ = 3;
    std::map<std::uint64_t, Inode> inodes_;
    Entries live_;
    Entries durable_;
    std::vector<EntryChange> pending_;
    std::set<std::string> dirs_;
    std::map<FileHandle, std::uint64_t> open_;
};

}  // namespace host
