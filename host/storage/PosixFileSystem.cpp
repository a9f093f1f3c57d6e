/*
 * Carries out the storage operations with POSIX calls and std::filesystem, turning failures into
 * error codes. Reads, writes and syncs interrupted by a signal are repeated here, so callers do
 * not see EINTR from them. Write may still store only part of the data, and looping over the rest
 * is the caller's job.
 */
#include "host/storage/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace host {

namespace {

// Call it straight after the failed call: another library call in between may change errno.
std::error_code LastError() {
    return {errno, std::system_category()};
}

}  // namespace

std::error_code PosixFileSystem::CreateDirectories(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return error;
}

std::error_code PosixFileSystem::CreateUnique(const std::filesystem::path& dir, std::string_view prefix,
                                              FileHandle& handle, std::filesystem::path& path) {
    std::string name = (dir / std::string(prefix)).string() + "XXXXXX";
    // mkostemp replaces the six X characters inside name itself, so name holds the real path only
    // after this call. O_CLOEXEC keeps the descriptor from leaking into programs the process
    // starts.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return LastError();
    handle = fd;
    path = name;
    return {};
}

std::error_code PosixFileSystem::Write(FileHandle handle, std::string_view data, std::size_t& written) {
    written = 0;
    for (;;) {
        const ssize_t n = ::write(handle, data.data(), data.size());
        if (n >= 0) {
            written = static_cast<std::size_t>(n);
            return {};
        }
        if (errno != EINTR) return LastError();
    }
}

std::error_code PosixFileSystem::Sync(FileHandle handle) {
    while (::fsync(handle) != 0)
        if (errno != EINTR) return LastError();
    return {};
}

std::error_code PosixFileSystem::Close(FileHandle handle) {
    // Linux frees the descriptor even when close reports EINTR, so it is never retried.
    if (::close(handle) != 0 && errno != EINTR) return LastError();
    return {};
}

std::error_code PosixFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return LastError();
    return {};
}

std::error_code PosixFileSystem::SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return LastError();
    // fsync works on a directory's descriptor too, so the file version with its EINTR loop is
    // reused.
    std::error_code error = Sync(fd);
    ::close(fd);
    return error;
}

std::error_code PosixFileSystem::Remove(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0) return LastError();
    return {};
}

std::error_code PosixFileSystem::ReadFile(const std::filesystem::path& path, std::string& contents) {
    contents.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return LastError();
    struct stat info {};
    // The size only saves reallocations. The loop below reads until read returns 0, so a file that
    // changes size meanwhile, or a failed fstat, does no harm.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) contents.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            contents.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Taken before close, which could overwrite errno. The contents read so far stay in
            // the caller's string, so it must not be used after an error.
            std::error_code error = LastError();
            ::close(fd);
            return error;
        }
    }
    ::close(fd);
    return {};
}

std::error_code PosixFileSystem::List(const std::filesystem::path& dir, std::vector<std::string>& names) {
    names.clear();
    std::error_code error;
    std::filesystem::directory_iterator it(dir, error);
    if (error) {
        if (error == std::errc::no_such_file_or_directory) return {};
        return error;
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops and the
    // return after it reports the error.
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error) return error;
        names.push_back(it->path().filename().string());
    }
    return error;
}

bool PosixFileSystem::Exists(const std::filesystem::path& path) {
    // lstat does not follow links, so a dangling symbolic link counts as existing. A failure of
    // another kind, such as a denied folder, reads as false.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace host
