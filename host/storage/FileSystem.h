#pragma once
// FileSystem: the few file operations the durable stores need, behind an interface so that a test can
// make any one of them fail (or lose what a power cut would lose) and check what a later load finds.
// Every operation reports failure as a std::error_code (errno values in the system category); none throws.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace host {

using FileHandle = int;

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates the folder and its missing parents; an existing folder is fine.
    virtual std::error_code CreateDirectories(const std::filesystem::path& dir) = 0;
    // Creates a new, empty file with a unique name "<prefix><random>" in dir, open for writing.
    virtual std::error_code CreateUnique(const std::filesystem::path& dir, std::string_view prefix,
                                         FileHandle& handle, std::filesystem::path& path) = 0;
    // Writes some of data; `written` may come back smaller than data (a short write), never larger.
    virtual std::error_code Write(FileHandle handle, std::string_view data, std::size_t& written) = 0;
    // Makes what was written to the file survive a power cut.
    virtual std::error_code Sync(FileHandle handle) = 0;
    virtual std::error_code Close(FileHandle handle) = 0;
    // Replaces `to` with `from` in one step.
    virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Makes the folder's entries (creations, renames, removals) survive a power cut.
    virtual std::error_code SyncDirectory(const std::filesystem::path& dir) = 0;
    // A missing file reports std::errc::no_such_file_or_directory.
    virtual std::error_code Remove(const std::filesystem::path& path) = 0;
    virtual std::error_code ReadFile(const std::filesystem::path& path, std::string& contents) = 0;
    // The names (not paths) of the folder's entries; a missing folder is an empty list.
    virtual std::error_code List(const std::filesystem::path& dir, std::vector<std::string>& names) = 0;
    virtual bool Exists(const std::filesystem::path& path) = 0;
};

}  // namespace host
