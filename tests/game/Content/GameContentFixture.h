#pragma once
// GameContentFixture: the game's authored content as a player's install holds it. Each test packs the
// source folders under content/ with the content tool into a fresh streaming-assets folder, loads the
// "configs" bundle through ConfigManager and the built-in localisation table, and keeps what the loading
// wrote to the log. Checks of further bundles (maps, sprites, sounds) pack them with PackBundle.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/kit/AtlasSystem/AtlasFixture.h"

namespace velmo::testing {

class GameContentFixture : public AtlasFixture {
protected:
    void SetUp() override;
    // Puts back the empty localisation table, so that later tests of the process read their keys.
    void TearDown() override;

    // Packs content/bundles/<name> into the streaming assets, as the build does.
    void PackBundle(const std::string& name);
    // Packs content/resources/<path> into the built-in resources.
    void PackResource(const std::string& path);
    // Copies every bundle the build packed (the authored and the generated ones) into the streaming assets.
    void UseBuiltBundles();
    // The folder the build packs the bundles into.
    static std::filesystem::path BuiltBundles();

    // The lines written while the tables and the localisation table loaded.
    const std::vector<std::string>& loadLines() const { return loadLines_; }
    // Whether the localisation table has the term with a text in both languages.
    static bool HasBothTexts(std::string_view term);

private:
    std::vector<std::string> loadLines_;
};

}  // namespace velmo::testing
