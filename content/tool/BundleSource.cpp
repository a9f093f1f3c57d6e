/*
 * Sorts the files of one folder into sprites, texts and audio clips by extension, then checks the
 * lists against each other and the description. The description is only noted during the walk and
 * loaded afterwards, because its sprite names can be checked only once the sprites are known. A
 * problem throws at once, so a caller gets either a complete source or none.
 */
#include "content/tool/BundleSource.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "content/tool/ContentError.h"

namespace content {

namespace {

// The parameter is unsigned because `std::tolower` is undefined for negative values, which a plain
// char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsOneOf(const std::string& extension, std::initializer_list<const char*> kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [&](const char* kind) { return extension == kind; });
}

// Sorting puts equal names side by side, so comparing neighbours finds the duplicates. The path
// breaks ties, which keeps the message the same from run to run: for "menu.json" and "menu.txt",
// the .txt file is the one reported. Names are compared with case, so "Menu" and "menu" count as
// different.
void SortAndCheckNames(std::vector<BundleSource::File>& files, const char* kind) {
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.name != b.name ? a.name < b.name : a.path < b.path;
    });
    for (std::size_t i = 1; i < files.size(); ++i) {
        if (files[i].name == files[i - 1].name) {
            throw ContentError(files[i].path, std::string("gives the ") + kind + " name \"" + files[i].name +
                                                  "\" that " + files[i - 1].path.filename().string() +
                                                  " already has");
        }
    }
}

// A CR before each LF would end up in every row's last cell, so table texts carry LF line ends only.
void CheckTableLineEnds(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path, "cannot be read");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.find('\r') != std::string::npos)
        throw ContentError(path, "has CR line ends; a table text ends its lines with LF only");
}

}  // namespace

BundleSource BundleSource::Scan(const std::filesystem::path& folder) {
    // With an error code passed, a missing or unreadable path gives false instead of a filesystem
    // exception, and so ends in the ContentError.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) throw ContentError(folder, "is not a folder");

    BundleSource source;
    source.folder_ = folder;
    bool hasDescription = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        const std::string fileName = path.filename().string();
        if (fileName.front() == '.') continue;
        if (entry.is_directory()) throw ContentError(path, "subfolders are not part of a bundle");
        if (fileName == BundleDescription::kFileName) {
            hasDescription = true;
            continue;
        }
        const std::string extension = Lower(path.extension().string());
        // Only the last extension is cut off: "hero.idle.png" is named "hero.idle". A file without
        // an extension gets an empty one and is refused by the last branch below.
        File file{path.stem().string(), path, extension.empty() ? "" : extension.substr(1)};
        if (file.name.empty()) throw ContentError(path, "has no name before its extension");
        if (file.extension == "png") {
            source.sprites_.push_back(file);
        } else if (IsOneOf(file.extension, {"txt", "json", "tsv", "bytes"})) {
            if (file.extension == "tsv") CheckTableLineEnds(path);
            source.texts_.push_back(file);
        } else if (IsOneOf(file.extension, {"wav", "ogg"})) {
            source.audio_.push_back(file);
        } else {
            throw ContentError(path,
                               "is of no kind a bundle holds (.png, .txt, .json, .tsv, .bytes, .wav, .ogg)");
        }
    }
    // The folder walk has no defined order, so sorting is also what makes the bundle's contents
    // come out in the same order each time. The kinds are checked apart, so a sprite and a text
    // may share a name.
    SortAndCheckNames(source.sprites_, "sprite");
    SortAndCheckNames(source.texts_, "text");
    SortAndCheckNames(source.audio_, "audio clip");

    // Without the file, the member keeps its default-built value, which describes no sprites, and
    // the loop below does nothing.
    if (hasDescription) source.description_ = BundleDescription::Load(folder / BundleDescription::kFileName);
    for (const std::string& name : source.description_.describedSprites()) {
        const bool found = std::any_of(source.sprites_.begin(), source.sprites_.end(),
                                       [&](const File& file) { return file.name == name; });
        if (!found) {
            throw ContentError(folder / BundleDescription::kFileName,
                               "has settings for sprite \"" + name + "\" but there is no " + name + ".png");
        }
    }
    return source;
}

}  // namespace content
