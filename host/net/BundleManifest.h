#pragma once
// BundleManifest: the server's list of the bundles it offers (its "bundles.json"): each bundle's name and
// the files the bundle folder holds, each with its size and SHA-256 sum. Bundles are data only.
//
//   {"bundles": [{"name": "101000.bundle",
//                 "files": [{"path": "manifest.json", "size": 812, "sha256": "9f86d0..."},
//                           {"path": "sheets/0.png", "size": 40960, "sha256": "..."}]}]}
//
// Names and paths become folders and files under the cache folder, so an entry whose name or any file
// path could point outside its place is left out, as is one that is malformed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct BundleFileEntry {
    std::string path;  // inside the bundle folder, parts separated by "/"
    std::uint64_t size = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};

struct BundleEntry {
    std::string name;  // also the folder name, e.g. "101000.bundle"
    std::vector<BundleFileEntry> files;
};

class BundleManifest {
public:
    static constexpr const char* kFileName = "bundles.json";

    // None when the text is no manifest at all (not JSON, no "bundles" list).
    static std::optional<BundleManifest> Parse(std::string_view json);

    // A bundle name that stays one folder: not empty, not ".", without "/", "\\", ".." or NUL.
    static bool IsSafeBundleName(std::string_view name);
    // A relative path whose every "/"-separated part is a safe name.
    static bool IsSafeFilePath(std::string_view path);

    const std::vector<BundleEntry>& bundles() const { return bundles_; }
    std::vector<std::string> bundleNames() const;
    const BundleEntry* Find(std::string_view name) const;
    // Entries left out as unsafe, malformed or listed twice.
    std::size_t rejectedCount() const { return rejected_; }

private:
    std::vector<BundleEntry> bundles_;
    std::size_t rejected_ = 0;
};

}  // namespace host
