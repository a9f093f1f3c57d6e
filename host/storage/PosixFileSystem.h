/*
 * Declares the disk-backed implementation of the storage interface, which holds no data of its
 * own. A handle from CreateUnique is a raw descriptor that belongs to the caller, who passes it to
 * Write and Sync and must Close it on the error paths too.
 */
#pragma once
// PosixFileSystem: FileSystem on the real disk, through open/write/fsync/rename.

#include "host/storage/FileSystem.h"

namespace host {

class PosixFileSystem final : public FileSystem {
public:
    std::error_code CreateDirectories(const std::filesystem::path& dir) override;
    std::error_code CreateUnique(const std::filesystem::path& dir, std::string_view prefix,
                                 FileHandle& handle, std::filesystem::path& path) override;
    std::error_code Write(FileHandle handle, std::string_view data, std::size_t& written) override;
    std::error_code Sync(FileHandle handle) override;
    std::error_code Close(FileHandle handle) override;
    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    // Sync on a file does not cover its name: after Rename or Remove the folder needs this call as
    // well.
    std::error_code SyncDirectory(const std::filesystem::path& dir) override;
    std::error_code Remove(const std::filesystem::path& path) override;
    std::error_code ReadFile(const std::filesystem::path& path, std::string& contents) override;
    std::error_code List(const std::filesystem::path& dir, std::vector<std::string>& names) override;
    bool Exists(const std::filesystem::path& path) override;
};

}  // namespace host
