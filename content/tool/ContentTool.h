#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace content {

// The `velmo_content` command:
//   velmo_content pack <source-dir> <out-bundle-dir>
//   velmo_content pack-all <content-bundles-dir>... <streaming-assets-dir>
// `pack` makes one bundle, named after the output folder without its ".bundle" ending. `pack-all` packs
// every subfolder of the given source roots (the authored bundles and the generated ones, say) into
// `<streaming-assets-dir>/Android/<name>.bundle` and removes the bundles there that no source folder makes
// any more. All roots go into one call, so that one set never deletes what another made; two roots that
// both make a bundle of one name are an error.
class ContentTool {
public:
    // Runs a command line (without the program name). Returns 0 on success, 1 when packing failed (one line
    // on `err`), 2 on a bad command line (usage on `err`).
    static int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

    // Throw ContentError on any bad input.
    static void Pack(const std::filesystem::path& source, const std::filesystem::path& bundle);
    static void PackAll(const std::vector<std::filesystem::path>& roots, const std::filesystem::path& streamingAssets);
};

}  // namespace content
