#pragma once
// AtomicFile: writes a whole file so that a crash leaves either the old or the new contents, never a torn
// mix: the text goes to a new file beside the target, written in full, synced and closed, and only then
// takes the target's name.
//
//   if (std::error_code e = AtomicFile::Replace(fs, "notes/today.txt", text)) report(e);

#include <filesystem>
#include <string_view>
#include <system_error>

#include "host/storage/FileSystem.h"

namespace host {

class AtomicFile {
public:
    // A new file "<prefix><random>" in dir holding contents, synced and closed; its path lands in `temp`
    // (empty when it could not be made). On failure the half-written file is left for the caller to remove.
    static std::error_code WriteTemporary(FileSystem& fs, const std::filesystem::path& dir,
                                          std::string_view prefix, std::string_view contents,
                                          std::filesystem::path& temp);

    // Creates or replaces target with contents, then syncs its folder. On failure the target is as it was
    // and no temporary file is left.
    static std::error_code Replace(FileSystem& fs, const std::filesystem::path& target,
                                   std::string_view contents);
};

}  // namespace host
