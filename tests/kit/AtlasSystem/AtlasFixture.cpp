/*
 * Writes small bundle and resource folders to disk and points the engine at them, so that tests
 * load from real files. The public writers choose a folder and names, then hand over to
 * WriteFolder, which lays down a manifest, a sheet if there are sprites, and the text files.
 * Bundles go under Android and resources under Resources, both below one root.
 */
#include "tests/kit/AtlasSystem/AtlasFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"

namespace velmo::testing {

namespace fs = std::filesystem;
using nlohmann::json;

AtlasFixture::AtlasFixture() : root_(folder.path() / "streaming-assets") {
    fs::create_directories(root_ / "Android");
    host::AssetBundles::Current().SetStreamingAssetsPath(root_);
    host::Resources::Current().SetRoot(root_);
}

AtlasFixture::~AtlasFixture() {
    // This runs before root_ and the base class are destroyed, so the engine shuts down while the
    // fixture's folder is still in place.
    engine.reset();
}

void AtlasFixture::WriteBundle(const std::string& name, const std::vector<std::string>& sprites,
                               const std::vector<std::string>& texts, const std::string& atlasName) {
    WriteFolder(root_ / "Android" / (name + ".bundle"), name, atlasName.empty() ? name : atlasName, sprites,
                texts);
}

void AtlasFixture::WriteTextBundle(const std::string& name, const std::map<std::string, std::string>& texts) {
    std::vector<std::string> names;
    for (const auto& entry : texts) names.push_back(entry.first);
    WriteFolder(root_ / "Android" / (name + ".bundle"), name, name, {}, names, texts);
}

void AtlasFixture::WriteResource(const std::string& path, const std::vector<std::string>& sprites,
                                 const std::vector<std::string>& texts) {
    // "UI/Loading" gives "Loading". Without a slash rfind returns npos, and adding 1 wraps to 0,
    // so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    WriteFolder(root_ / "Resources" / path, name, name, sprites, texts);
}

void AtlasFixture::WriteFolder(const fs::path& folder, const std::string& name, const std::string& atlas,
                               const std::vector<std::string>& sprites,
                               const std::vector<std::string>& texts,
                               const std::map<std::string, std::string>& contents) {
    // An ofstream does not create missing folders, so the texts folder and its parents are made
    // first, even when there are no texts.
    fs::create_directories(folder / "texts");
    json manifest = {{"version", 1},
                     {"name", name},
                     {"atlas", atlas},
                     {"sheets", json::array()},
                     {"sprites", json::array()},
                     {"texts", json::array()},
                     {"audio", json::array()},
                     {"templates", json::array()}};
    if (!sprites.empty()) {
        // One pixel for each sprite, side by side: three sprites give a 3 x 1 sheet with rects at
        // x 0, 1 and 2.
        const int width = static_cast<int>(sprites.size());
        manifest["sheets"].push_back({{"file", "sheet-0.png"}, {"width", width}, {"height", 1}});
        std::ofstream(folder / "sheet-0.png", std::ios::binary) << "png";  // never decoded headless
    }
    for (std::size_t i = 0; i < sprites.size(); ++i)
        manifest["sprites"].push_back({{"name", sprites[i]},
                                       {"sheet", 0},
                                       {"rect", {{"x", i}, {"y", 0}, {"w", 1}, {"h", 1}}},
                                       {"pivot", {{"x", 0.5}, {"y", 0.5}}},
                                       {"pixelsPerUnit", 100},
                                       {"border", {{"l", 0}, {"b", 0}, {"r", 0}, {"t", 0}}}});
    for (const auto& text : texts) {
        manifest["texts"].push_back({{"name", text}, {"file", "texts/" + text + ".txt"}});
        // A text without its own content gets a line such as "info of 101000", which tells a test
        // which bundle it came from.
        auto content = contents.find(text);
        std::ofstream(folder / "texts" / (text + ".txt"), std::ios::binary)
            << (content == contents.end() ? text + " of " + name : content->second);
    }
    std::ofstream(folder / "manifest.json") << manifest.dump(2) << "\n";
}

}  // namespace velmo::testing
