#pragma once
// IOxConfigDataTable: what the configuration manager knows of every table, whatever its record type.

#include <filesystem>
#include <string_view>

namespace host {
class TextAsset;
}

namespace velmo {

class IOxConfigDataTable {
public:
    virtual ~IOxConfigDataTable() = default;

    // "<data folder>/<path>.csv" when that file exists, else the built-in text resource at `path`.
    virtual void LoadFromAssetPath(std::string_view path) = 0;
    // The text of a loaded text asset; `path` only names it in log lines.
    virtual void LoadFromAssetBundle(const host::TextAsset* textAsset, std::string_view path) = 0;
    // A table text (the form the game's tables travel in).
    virtual void LoadFromString(std::string_view data) = 0;
    // A file, decoded as UTF-8 or by its byte-order mark; throws when it cannot be read.
    virtual void LoadFromFilePath(const std::filesystem::path& path) = 0;
    virtual bool HasData() const = 0;
};

}  // namespace velmo
