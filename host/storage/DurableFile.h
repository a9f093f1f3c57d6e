#pragma once
// DurableFile: one JSON document in a folder, replaced atomically and kept with its previous version.
//
// Files, for a stem S: "S.json" (current), "S.prev.json" (the version before it), "S.tmp-*" (a write in
// progress) and "S.damaged.json" (a current file that failed to parse, set aside).
//
// A write goes to a new temp file that is written in full, synced and closed; then the current file is
// renamed to the previous one, the temp file to the current one, and the folder is synced. A crash at
// any point therefore leaves the old or the new document readable: either the current file is whole, or
// it is missing and the previous file is the old document.
//
// A read returns the current document; when that is missing it falls back silently to the previous one
// (a write was interrupted between its renames); when it is damaged (empty, bad JSON, content the reader
// cannot take, or rejected by the caller's check) it falls back to the previous one with one error line
// and sets the damaged file aside, or gives none. A version that exists but cannot be read (an I/O error)
// is never passed over: the read reports it as unreadable, and the caller must not write over it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

#include "host/storage/FileSystem.h"

namespace host {

class DurableFile {
public:
    // Whether a parsed document is what this file should hold.
    using Check = std::function<bool(const nlohmann::ordered_json&)>;

    // What a read found.
    struct Loaded {
        enum class Status { Found, Missing, Damaged, Unreadable };
        Status status = Status::Missing;
        std::optional<nlohmann::ordered_json> document;  // only when found
    };

    DurableFile(FileSystem& fs, std::filesystem::path dir, std::string stem);

    // Without syncFolder the renames are not yet durable: the caller syncs the folder once for many files.
    std::error_code Write(std::string_view contents, bool syncFolder = true);
    Loaded Load(const Check& check = {});
    // The document, or none for every other outcome.
    std::optional<nlohmann::ordered_json> Read(const Check& check = {}) { return Load(check).document; }
    bool Exists();
    // Removes every version; a missing one is fine.
    std::error_code Remove();

    std::filesystem::path currentPath() const;
    std::filesystem::path previousPath() const;
    std::filesystem::path damagedPath() const;

    // Creates the folder and its missing parents, syncing the parent of each so that they survive a power
    // cut.
    static std::error_code CreateFolder(FileSystem& fs, const std::filesystem::path& dir);
    // The stem of a current or previous file's name; none for any other name (temp files included).
    static std::optional<std::string> StemOf(std::string_view fileName);
    static bool IsTemporary(std::string_view fileName);
    // Removes what interrupted writes left in the folder: the temp files of one stem, or of every stem.
    static void RemoveTemporaryFiles(FileSystem& fs, const std::filesystem::path& dir, std::string_view stem = {});

private:
    struct Version;
    Version Examine(const std::filesystem::path& path, const Check& check);

    FileSystem& fs_;
    std::filesystem::path dir_;
    std::string stem_;
};

}  // namespace host
