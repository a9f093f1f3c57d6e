/*
 * Replace finds the target's folder and has WriteTemporary fill, sync and close a new file there,
 * so the later rename stays within one folder. The path handed back through temp then drives the
 * rename, or the clean-up after a failure.
 */
#include "host/storage/AtomicFile.h"

#include <string>

namespace host {

std::error_code AtomicFile::WriteTemporary(FileSystem& fs, const std::filesystem::path& dir,
                                           std::string_view prefix, std::string_view contents,
                                           std::filesystem::path& temp) {
    FileHandle handle = -1;
    if (std::error_code error = fs.CreateUnique(dir, prefix, handle, temp)) {
        temp.clear();
        return error;
    }
    std::error_code error;
    // A write may take only part of the data: of 10 bytes with 4 written, the next pass offers the
    // remaining 6.
    while (!contents.empty() && !error) {
        std::size_t written = 0;
        error = fs.Write(handle, contents, written);
        if (!error && written == 0) error = std::make_error_code(std::errc::io_error);  // no progress
        contents.remove_prefix(written);
    }
    if (!error) error = fs.Sync(handle);
    // Closes even after a failed write or sync so the handle is not leaked; the earlier error
    // wins.
    const std::error_code closed = fs.Close(handle);
    return error ? error : closed;
}

std::error_code AtomicFile::Replace(FileSystem& fs, const std::filesystem::path& target,
                                    std::string_view contents) {
    const std::filesystem::path dir =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::filesystem::path temp;
    std::error_code error = WriteTemporary(fs, dir, target.filename().string() + ".tmp-", contents, temp);
    if (!error) error = fs.Rename(temp, target);
    if (error) {
        if (!temp.empty()) fs.Remove(temp);
        return error;
    }
    return fs.SyncDirectory(dir);
}

}  // namespace host
