/*
 * Parses the command line and runs one or many packs. A single pack goes from scanning the source
 * folder to building the bundle in memory to writing it out. Packing many first gathers the source
 * folders of the given roots, then packs them one after another, and only then deletes outdated
 * bundles. Errors travel up as exceptions and become one message and an exit code at the top.
 */
#include "content/tool/ContentTool.h"

#include <algorithm>
#include <map>
#include <set>

#include "content/tool/BundleBuilder.h"
#include "content/tool/BundleSource.h"
#include "content/tool/BundleWriter.h"
#include "content/tool/ContentError.h"

namespace content {

namespace {

namespace fs = std::filesystem;

// Added to source folder names when packing many, cut off again to get the bundle's name, and used
// to recognise old bundles during clean-up.
constexpr const char* kBundleExtension = ".bundle";
constexpr const char* kUsage =
    "usage: velmo_content pack <source-dir> <out-bundle-dir>\n"
    "       velmo_content pack-all <content-bundles-dir>... <streaming-assets-dir>\n";

// "out/boot.bundle/" and "out/boot.bundle" name the same folder.
fs::path WithoutTrailingSeparator(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

// "out/boot.bundle" gives "boot" and "out/boot" gives the same. The size test is strict, so a
// folder called just ".bundle" keeps its name and is not cut down to nothing.
std::string BundleName(const fs::path& folder) {
    std::string name = folder.filename().string();
    const std::string ending = kBundleExtension;
    if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
        name.resize(name.size() - ending.size());
    if (name.empty() || name == "." || name == "..") throw ContentError(folder, "gives the bundle no name");
    return name;
}

// Skipping names that start with a dot also passes over staging folders such as
// ".boot.bundle.partial". Sorting fixes the order, which a folder walk leaves open.
std::vector<fs::path> SortedSubfolders(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory() && entry.path().filename().string().front() != '.')
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

void ContentTool::Pack(const fs::path& source, const fs::path& bundle) {
    const fs::path folder = WithoutTrailingSeparator(bundle);
    // The name is worked out before the source is read, so an unusable output path fails early.
    const std::string name = BundleName(folder);
    BundleWriter::Write(BundleBuilder::Build(BundleSource::Scan(source), name), folder);
}

void ContentTool::PackAll(const std::vector<fs::path>& roots, const fs::path& streamingAssets) {
    std::error_code error;
    const fs::path android = streamingAssets / "Android";

    // Filled completely before the first pack, so a missing root or a name made twice is found
    // before anything is written. Two roots that both hold "boot" meet at the key "boot.bundle".
    std::map<std::string, fs::path> sources;
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root, error)) throw ContentError(root, "is not a folder");
        for (const fs::path& source : SortedSubfolders(root)) {
            const std::string folderName = source.filename().string() + kBundleExtension;
            const auto [at, added] = sources.emplace(folderName, source);
            if (!added) throw ContentError(source, "makes the bundle " + folderName + " that " + at->second.string() + " makes too");
        }
    }
    std::set<std::string> made;
    // The map is ordered by key, so bundles are packed in name order whatever the order of the
    // roots.
    for (const auto& [folderName, source] : sources) {
        Pack(source, android / folderName);
        made.insert(folderName);
    }

    // A bundle whose source folder was deleted must not go on loading from the build.
    if (!fs::is_directory(android, error)) return;
    // Reached only when the packs above succeeded, as a failure throws past it.
    for (const fs::path& old : SortedSubfolders(android)) {
        const std::string folderName = old.filename().string();
        // A folder is deleted only if it has the bundle ending, was not made in this call and
        // holds a manifest; others in the same place are left alone.
        if (old.extension() == kBundleExtension && !made.count(folderName) &&
            fs::is_regular_file(old / Bundle::kManifestFileName, error))
            fs::remove_all(old);
    }
}

int ContentTool::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // `pack` takes exactly two paths, while `pack-all` needs at least one root and the output
    // folder. The emptiness test must come first, as it guards `arguments[0]`.
    const bool pack = !arguments.empty() && arguments[0] == "pack" && arguments.size() == 3;
    const bool packAll = !arguments.empty() && arguments[0] == "pack-all" && arguments.size() >= 3;
    if (!pack && !packAll) {
        err << kUsage;
        return 2;
    }
    try {
        if (pack) {
            Pack(arguments[1], arguments[2]);
            out << "velmo_content: packed " << arguments[2] << '\n';
        } else {
            // The last argument is the output, and what lies between it and the command is a root:
            // "pack-all a b out" gives the roots a and b.
            const std::vector<fs::path> roots(arguments.begin() + 1, arguments.end() - 1);
            PackAll(roots, arguments.back());
            out << "velmo_content: packed";
            for (const fs::path& root : roots) out << ' ' << root.string();
            out << " into " << arguments.back() << '\n';
        }
        return 0;
    } catch (const std::exception& error) {
        err << "velmo_content: " << error.what() << '\n';
        return 1;
    }
}

}  // namespace content
