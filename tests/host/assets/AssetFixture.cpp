/*
 * Gives each test its own streaming-assets folder and fills it with small hand-written bundles.
 * The constructor makes a temporary root and points the current AssetBundles at it. Manifest
 * returns a valid description that a test may spoil before WriteFolder turns it into files on
 * disk. The destructor ends the engine and then removes the tree.
 */
#include "tests/host/assets/AssetFixture.h"

#include <fstream>
#include <random>

#include "host/assets/AssetBundles.h"

namespace host::testing {

namespace fs = std::filesystem;
using nlohmann::json;

AssetFixture::AssetFixture() {
    std::random_device seed;
    // Two random numbers in the name keep fixtures that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("velmo-assets-" + std::to_string(seed()) + std::to_string(seed()));
    fs::create_directories(root_ / "Android");
    AssetBundles::Current().SetStreamingAssetsPath(root_);
}

AssetFixture::~AssetFixture() {
    // The engine goes before its folder, so its teardown still finds the files in place.
    engine.reset();
    std::error_code error;
    // The overload with an error code reports a failure instead of throwing, and an exception
    // leaving a destructor would end the whole test run.
    fs::remove_all(root_, error);
}

fs::path AssetFixture::BundleFolder(const std::string& name) const {
    return root_ / "Android" / (name + ".bundle");
}

json AssetFixture::Manifest(const std::string& name) {
    auto sprite = [](const char* n, int x, int y, int w, int h, json pivot, double ppu, json border) {
        return json{
            {"name", n},      {"sheet", 0},           {"rect", {{"x", x}, {"y", y}, {"w", w}, {"h", h}}},
            {"pivot", pivot}, {"pixelsPerUnit", ppu}, {"border", border}};
    };
    const json noBorder = {{"l", 0}, {"b", 0}, {"r", 0}, {"t", 0}};
    return json{
        {"version", 1},
        {"name", name},
        {"atlas", name},
        {"sheets", json::array({{{"file", "sheet-0.png"}, {"width", 64}, {"height", 50}}})},
        {"sprites", json::array({sprite("dot", 63, 0, 1, 1, {{"x", 0.5}, {"y", 0.5}}, 100.0, noBorder),
                                 sprite("frame", 0, 20, 40, 30, {{"x", 0.5}, {"y", 0.0}}, 50.0,
                                        {{"l", 4}, {"b", 3}, {"r", 2}, {"t", 1}})})},
        {"texts", json::array({{{"name", "names"}, {"file", "texts/names.tsv"}},
                               {{"name", "rooms"}, {"file", "texts/rooms.json"}}})},
        {"audio", json::array({{{"name", "click"}, {"file", "audio/click.wav"}, {"format", "wav"}}})},
        {"templates", json::array({"PopupShop", "ItemCell"})},
    };
}

void AssetFixture::WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void AssetFixture::WriteFolder(const fs::path& folder, const json& manifest) {
    fs::create_directories(folder);
    WriteFile(folder / "manifest.json", manifest.dump(2) + "\n");
    // Only files inside the folder: a test's bad path must never write elsewhere.
    auto write = [&folder](const json& entry, const std::string& bytes) {
        const fs::path file(entry["file"].get<std::string>());
        // The path is normalized before the check, so "a/../b.png" becomes "b.png" and is written,
        // while "../b.png" still starts with ".." and is skipped.
        if (file.is_relative() && file.lexically_normal().string().rfind("..", 0) != 0)
            WriteFile(folder / file, bytes);
    };
    // Sheets are never decoded headless: any bytes will do.
    for (const auto& sheet : manifest.value("sheets", json::array())) write(sheet, "png");
    // A manifest without this list falls back to an empty array and simply writes no texts.
    for (const auto& text : manifest.value("texts", json::array()))
        write(text, text["name"].get<std::string>() + " content");
    for (const auto& clip : manifest.value("audio", json::array())) write(clip, "RIFF");
}

}  // namespace host::testing
