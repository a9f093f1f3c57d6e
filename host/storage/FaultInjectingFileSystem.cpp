/*
 * Simulates a disk with maps: paths name inodes, handles refer to inodes, and a journal holds the
 * entry changes that are not yet durable. Every file system operation first passes through Begin,
 * which counts it and may make it fail. Changes to names go to the live map and the journal
 * together; SyncDirectory and PowerLoss later replay a leading part of that journal onto the
 * durable map. Paths are turned into normalized keys first, so different spellings meet in one
 * entry.
 */
#include "host/storage/FaultInjectingFileSystem.h"

#include <algorithm>
#include <cerrno>

namespace host {

namespace {

// The system category lets these values compare equal to std::errc conditions, so ENOENT is
// recognized as a missing file just as with a real disk.
std::error_code Errno(int value) {
    return {value, std::system_category()};
}

}  // namespace

void FaultInjectingFileSystem::InjectFault(std::size_t callsFromNow, Fault fault) {
    // Stored under an absolute call number: after 10 calls, a fault 2 ahead is kept for number 12.
    // A second plan for the same call replaces the first.
    faults_[calls_ + callsFromNow] = fault;
}

void FaultInjectingFileSystem::PowerLoss(std::size_t keptEntryChanges) {
    const std::size_t kept = std::min(keptEntryChanges, pending_.size());
    // The kept changes must reach the durable map before the journal is cleared and the live map
    // is reset from it.
    for (std::size_t i = 0; i < kept; ++i) Apply(durable_, pending_[i]);
    pending_.clear();
    live_ = durable_;
    for (auto& [id, inode] : inodes_) {
        const std::size_t unsynced = inode.data.size() - inode.durableSize;
        // With 60 of 100 bytes synced, 40 are unsynced and 20 of them survive, leaving 80. What
        // survives is then durable, so a second power cut does not shrink it again.
        inode.data.resize(inode.durableSize + unsynced / 2);
        inode.durableSize = inode.data.size();
    }
    open_.clear();
    faults_.clear();
    crashed_ = false;
    diskFull_ = false;
}

void FaultInjectingFileSystem::PutFile(const std::filesystem::path& path, std::string contents) {
    const std::string key = Key(path);
    // Registers every parent folder up to the root, so later operations there find the folder
    // present.
    for (std::filesystem::path dir = std::filesystem::path(key).parent_path(); !dir.empty();
         dir = dir.parent_path()) {
        dirs_.insert(Key(dir));
        if (dir == dir.root_path()) break;
    }
    // A fresh inode is used even when the path exists, so a handle open on the old file does not
    // see the new contents.
    const std::uint64_t id = nextInode_++;
    Inode& inode = inodes_[id];
    inode.data = std::move(contents);
    inode.durableSize = inode.data.size();
    live_[key] = id;
    durable_[key] = id;
}

bool FaultInjectingFileSystem::HasFile(const std::filesystem::path& path) const {
    return live_.count(Key(path)) != 0;
}

std::string FaultInjectingFileSystem::Contents(const std::filesystem::path& path) const {
    // A missing file and an empty one both give an empty string; HasFile tells them apart.
    const auto it = live_.find(Key(path));
    return it == live_.end() ? std::string() : inodes_.at(it->second).data;
}

// The call is counted even after a crash. A planned fault is removed once it fires, while a crash
// persists until PowerLoss resets it.
std::optional<FaultInjectingFileSystem::Fault> FaultInjectingFileSystem::Begin() {
    const std::size_t call = calls_++;
    if (crashed_) return Fault::Crash;
    const auto it = faults_.find(call);
    if (it == faults_.end()) return std::nullopt;
    const Fault fault = it->second;
    faults_.erase(it);
    if (fault == Fault::Crash) crashed_ = true;
    return fault;
}

std::error_code FaultInjectingFileSystem::CreateDirectories(const std::filesystem::path& dir) {
    // Operations that test Begin this way fail with EIO for any planned fault, including the two
    // kinds meant for writes.
    if (Begin()) return Errno(EIO);
    for (std::filesystem::path p = Key(dir); !p.empty(); p = p.parent_path()) {
        // A file standing where a folder is needed stops the walk.
        if (live_.count(Key(p))) return Errno(ENOTDIR);
        dirs_.insert(Key(p));
        if (p == p.root_path()) break;
    }
    return {};
}

std::error_code FaultInjectingFileSystem::CreateUnique(const std::filesystem::path& dir,
                                                       std::string_view prefix, FileHandle& handle,
                                                       std::filesystem::path& path) {
    if (Begin()) return Errno(EIO);
    const std::string dirKey = Key(dir);
    if (!dirs_.count(dirKey)) return Errno(ENOENT);
    // The running number makes successive names differ and keeps them predictable from run to run.
    const std::string key =
        Key(std::filesystem::path(dirKey) / (std::string(prefix) + std::to_string(nextName_++)));
    const std::uint64_t id = nextInode_++;
    inodes_[id] = Inode{};
    live_[key] = id;
    // The creation is only pending: even if the data is synced, a power cut loses the name unless
    // the folder is synced or the change is among those kept.
    pending_.push_back(EntryChange{"", key, id});
    handle = nextHandle_++;
    open_[handle] = id;
    path = key;
    return {};
}

std::error_code FaultInjectingFileSystem::Write(FileHandle handle, std::string_view data,
                                                std::size_t& written) {
    written = 0;
    const std::optional<Fault> fault = Begin();
    if (fault == Fault::Error || fault == Fault::Crash) return Errno(EIO);
    const auto it = open_.find(handle);
    if (it == open_.end()) return Errno(EBADF);
    if (diskFull_) return Errno(ENOSPC);
    std::size_t count = data.size();
    // Only ShortWrite and DiskFull get this far. Of 10 bytes 5 are stored; of a single byte none,
    // which AtomicFile reports as an I/O error because nothing progressed.
    if (fault) {
        count = data.size() / 2;
        // This call still succeeds with its half; the flag makes later writes fail until PowerLoss
        // clears it.
        if (fault == Fault::DiskFull) diskFull_ = true;
    }
    inodes_[it->second].data.append(data.substr(0, count));
    written = count;
    return {};
}

std::error_code FaultInjectingFileSystem::Sync(FileHandle handle) {
    if (Begin()) return Errno(EIO);
    const auto it = open_.find(handle);
    if (it == open_.end()) return Errno(EBADF);
    Inode& inode = inodes_[it->second];
    // Covers the bytes only; the file's name becomes durable separately, through its folder.
    inode.durableSize = inode.data.size();
    return {};
}

std::error_code FaultInjectingFileSystem::Close(FileHandle handle) {
    if (Begin()) return Errno(EIO);
    return open_.erase(handle) ? std::error_code() : Errno(EBADF);
}

std::error_code FaultInjectingFileSystem::Rename(const std::filesystem::path& from,
                                                 const std::filesystem::path& to) {
    if (Begin()) return Errno(EIO);
    const std::string fromKey = Key(from);
    const std::string toKey = Key(to);
    const auto it = live_.find(fromKey);
    if (it == live_.end()) return Errno(ENOENT);
    if (!dirs_.count(Parent(toKey))) return Errno(ENOENT);
    // Renaming a file to itself succeeds without adding to the journal.
    if (fromKey == toKey) return {};
    // The inode number is copied before Apply erases the source entry that the iterator points to.
    const EntryChange change{fromKey, toKey, it->second};
    Apply(live_, change);
    pending_.push_back(change);
    return {};
}

std::error_code FaultInjectingFileSystem::SyncDirectory(const std::filesystem::path& dir) {
    if (Begin()) return Errno(EIO);
    const std::string key = Key(dir);
    if (!dirs_.count(key)) return Errno(ENOENT);
    // Finds the end of the prefix to commit. With the journal create A/x, create B/y, rename A/x
    // to A/z, syncing A commits all three, B/y included, while syncing B commits the first two and
    // leaves the rename pending.
    std::size_t end = 0;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const EntryChange& change = pending_[i];
        if ((!change.from.empty() && Parent(change.from) == key) ||
            (!change.to.empty() && Parent(change.to) == key))
            end = i + 1;
    }
    for (std::size_t i = 0; i < end; ++i) Apply(durable_, pending_[i]);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(end));
    return {};
}

std::error_code FaultInjectingFileSystem::Remove(const std::filesystem::path& path) {
    if (Begin()) return Errno(EIO);
    const std::string key = Key(path);
    if (!live_.count(key)) return Errno(ENOENT);
    // An empty target marks a removal, so the inode number 0 is never stored.
    const EntryChange change{key, "", 0};
    Apply(live_, change);
    pending_.push_back(change);
    return {};
}

std::error_code FaultInjectingFileSystem::ReadFile(const std::filesystem::path& path, std::string& contents) {
    contents.clear();
    if (Begin()) return Errno(EIO);
    const auto it = live_.find(Key(path));
    if (it == live_.end()) return Errno(ENOENT);
    // Reads the live data, including bytes that have not been synced.
    contents = inodes_[it->second].data;
    return {};
}

std::error_code FaultInjectingFileSystem::List(const std::filesystem::path& dir,
                                               std::vector<std::string>& names) {
    names.clear();
    if (Begin()) return Errno(EIO);
    const std::string key = Key(dir);
    for (const auto& [path, id] : live_)
        if (Parent(path) == key) names.push_back(std::filesystem::path(path).filename().string());
    // Folders are listed after files. The root is its own parent, so it must be excluded from its
    // own listing.
    for (const std::string& sub : dirs_)
        if (sub != key && Parent(sub) == key) names.push_back(std::filesystem::path(sub).filename().string());
    return {};
}

bool FaultInjectingFileSystem::Exists(const std::filesystem::path& path) {
    // There is no error to return, so a fault looks like an absent path.
    if (Begin()) return false;
    const std::string key = Key(path);
    return live_.count(key) || dirs_.count(key);
}

void FaultInjectingFileSystem::Apply(Entries& entries, const EntryChange& change) {
    // Erases before setting, so the target takes over the inode and any file it named before loses
    // that name.
    if (!change.from.empty()) entries.erase(change.from);
    if (!change.to.empty()) entries[change.to] = change.inode;
}

// "a//b", "a/./b" and "a/b/" all become "a/b"; the length test keeps the root "/" from being
// stripped to nothing.
std::string FaultInjectingFileSystem::Key(const std::filesystem::path& path) {
    std::string key = path.lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

std::string FaultInjectingFileSystem::Parent(const std::string& key) {
    return std::filesystem::path(key).parent_path().string();
}

}  // namespace host
