#pragma once
// FileSaving: a whole text file written and read in one call. Files are written as UTF-16 little-endian
// after its byte-order mark (FF FE), through a temporary file beside the target, so a crash mid-write keeps
// the old text. Reading goes by the byte-order mark (UTF-8 without one); text is UTF-8 in memory.
//
//   FileSaving::Save(folder / "notes.txt", "Hello");
//   std::optional<std::string> text = FileSaving::Load(folder / "notes.txt");   // none: no such file
//
// Failures other than a missing file throw std::system_error to the caller.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/storage/FileSystem.h"

namespace velmo {

class FileSaving {
public:
    static void Save(const std::filesystem::path& path, std::string_view txt);
    static std::optional<std::string> Load(const std::filesystem::path& path);

    // The same on another file system (tests inject faults through it).
    static void Save(host::FileSystem& fs, const std::filesystem::path& path, std::string_view txt);
    static std::optional<std::string> Load(host::FileSystem& fs, const std::filesystem::path& path);
};

}  // namespace velmo
