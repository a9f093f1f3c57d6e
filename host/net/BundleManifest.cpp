/*
 * Turns the text of a bundles.json into checked bundle entries and finds them by name. Parse walks
 * the JSON from the top down, passing each bundle to ReadBundle, which passes each file to
 * ReadFile; a bad value comes back up as an empty optional. It costs the whole bundle, but Parse
 * still reads the bundles beside it.
 */
#include "host/net/BundleManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace host {

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Lower-cases the digits, so that sums can be compared as plain text whatever case the manifest
// used.
std::optional<std::string> ReadSha256(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    std::string hex = value.get<std::string>();
    if (hex.size() != 64 || !std::all_of(hex.begin(), hex.end(), IsHexDigit)) return std::nullopt;
    std::transform(hex.begin(), hex.end(), hex.begin(),
                   [](char c) { return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c; });
    return hex;
}

std::optional<BundleFileEntry> ReadFile(const nlohmann::json& file) {
    if (!file.is_object()) return std::nullopt;
    const auto path = file.find("path");
    const auto size = file.find("size");
    const auto sha = file.find("sha256");
    if (path == file.end() || size == file.end() || sha == file.end()) return std::nullopt;
    if (!path->is_string() || !BundleManifest::IsSafeFilePath(path->get<std::string>())) return std::nullopt;
    // The parser stores whole numbers without a minus sign as unsigned, so 0 and 812 pass, while
    // -1, 812.0 and a quoted "812" do not.
    if (!size->is_number_unsigned()) return std::nullopt;
    auto hex = ReadSha256(*sha);
    if (!hex) return std::nullopt;
    return BundleFileEntry{path->get<std::string>(), size->get<std::uint64_t>(), std::move(*hex)};
}

std::optional<BundleEntry> ReadBundle(const nlohmann::json& bundle) {
    if (!bundle.is_object()) return std::nullopt;
    const auto name = bundle.find("name");
    const auto files = bundle.find("files");
    if (name == bundle.end() || !name->is_string() ||
        !BundleManifest::IsSafeBundleName(name->get<std::string>()))
        return std::nullopt;
    if (files == bundle.end() || !files->is_array()) return std::nullopt;
    BundleEntry entry{name->get<std::string>(), {}};
    for (const auto& file : *files) {
        auto read = ReadFile(file);
        if (!read) return std::nullopt;  // a bundle missing a file is no bundle
        entry.files.push_back(std::move(*read));
    }
    return entry;
}

}  // namespace

// The explicit length 3 keeps the NUL in the searched set; without it the set would end after the
// backslash. Two dots are refused anywhere, so "a..b" fails too.
bool BundleManifest::IsSafeBundleName(std::string_view name) {
    return !name.empty() && name != "." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

bool BundleManifest::IsSafeFilePath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        // For "sheets/0.png" the slash is at 6, so "sheets" is checked first, then "0.png" from 7.
        // A leading, trailing or doubled slash yields an empty part, which fails.
        const std::size_t slash = path.find('/', start);
        if (!IsSafeBundleName(path.substr(start, slash == std::string_view::npos ? slash : slash - start)))
            return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view json) {
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object, so the
    // next check covers parse errors too.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto bundles = root.find("bundles");
    if (bundles == root.end() || !bundles->is_array()) return std::nullopt;
    BundleManifest manifest;
    for (const auto& bundle : *bundles) {
        auto entry = ReadBundle(bundle);
        // When a name is listed twice the first valid entry stays and the later one is counted as
        // rejected.
        if (!entry || manifest.Find(entry->name)) {
            ++manifest.rejected_;
            continue;
        }
        manifest.bundles_.push_back(std::move(*entry));
    }
    return manifest;
}

std::vector<std::string> BundleManifest::bundleNames() const {
    std::vector<std::string> names;
    names.reserve(bundles_.size());
    for (const auto& b : bundles_) names.push_back(b.name);
    return names;
}

// The pointer reaches into bundles_, so it holds only while this manifest lives and its list is
// unchanged.
const BundleEntry* BundleManifest::Find(std::string_view name) const {
    for (const auto& b : bundles_)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace host
