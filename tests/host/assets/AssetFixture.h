#pragma once
// A fresh engine with a fresh streaming-assets folder, and helpers that write bundle folders by hand.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/EngineTest.h"

namespace host::testing {

class AssetFixture : public EngineTest {
public:
    AssetFixture();
    ~AssetFixture() override;

    const std::filesystem::path& streamingAssets() const { return root_; }
    std::filesystem::path BundleFolder(const std::string& name) const;

    // A 64x50 sheet; sprites "frame" (40x30 at the image's top-left, pivot bottom-middle, 50 px per unit,
    // border 4,3,2,1) and "dot" (1x1 at the bottom-right corner); texts "rooms" and "names"; audio
    // "click" (wav); templates "PopupShop" and "ItemCell".
    static nlohmann::json Manifest(const std::string& name);
    // Writes the manifest and every file it names (sheets, texts "<name> content", audio).
    static void WriteFolder(const std::filesystem::path& folder, const nlohmann::json& manifest);
    static void WriteFile(const std::filesystem::path& file, const std::string& bytes);
    void WriteBundle(const std::string& name) { WriteFolder(BundleFolder(name), Manifest(name)); }

private:
    std::filesystem::path root_;
};

}  // namespace host::testing
