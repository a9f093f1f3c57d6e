// The game's own content packs into the bundles the game loads: the "configs" bundle with every table
// under the name the configuration manager asks for, and the built-in localisation table.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/tool/ContentTool.h"
#include "tests/content/ContentFixture.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The text names the configuration manager loads, two of them under names other than their tables'.
const std::set<std::string> kConfigTexts = {
    "ConfigRoom",          "ConfigRoomType",       "ConfigRoomTheme",
    "ConfigDeco",          "ConfigDecoColor",      "ConfigDecoTheme",
    "ConfigDecoArea",      "ConfigHiveShop",       "ConfigHiveThemeUnlock",
    "ConfigHiveDecoGroup", "ConfigHiveRoom",       "ConfigShop",
    "ConfigGacha",         "ConfigGachaRate",      "ConfigWonder",
    "ConfigRoomChallenge", "ConfigLevelChallenge", "ConfigGachaFindout",
    "ConfigFindout",       "ConfigFindoutReward",  "ConfigRateDecoCard"};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

class GameContentPacking : public ContentFixture {
protected:
    static fs::path Source(const std::string& folder) {
        const char* root = std::getenv("VELMO_SOURCE_DIR");
        if (root == nullptr) throw std::runtime_error("VELMO_SOURCE_DIR is not set");
        return fs::path(root) / "content" / folder;
    }

    // The texts of a packed bundle by name.
    std::map<std::string, std::string> PackTexts(const std::string& folder, const std::string& name) {
        const fs::path bundle = root() / (name + ".bundle");
        ContentTool::Pack(Source(folder), bundle);
        std::map<std::string, std::string> texts;
        const json manifest = ReadManifest(bundle);
        for (const json& text : manifest["texts"])
            texts[text["name"]] = ReadFile(bundle / text["file"].get<std::string>());
        return texts;
    }
};

TEST_F(GameContentPacking, ConfigsBundleHoldsEveryTableTheManagerLoads) {
    const auto texts = PackTexts("bundles/configs", "configs");
    std::set<std::string> names;
    for (const auto& [name, text] : texts) names.insert(name);
    EXPECT_EQ(names, kConfigTexts);
}

// The loader stops at the first empty line and drops short rows, so every table is one block of rows as
// wide as its header.
TEST_F(GameContentPacking, EveryTableIsOneBlockOfFullRowsUnderItsHeader) {
    for (const auto& [name, text] : PackTexts("bundles/configs", "configs")) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        const std::vector<std::string> lines = Split(text.substr(0, text.size() - 1), '\n');
        ASSERT_GE(lines.size(), 2u) << "a header and at least one row";
        const std::size_t columns = Split(lines[0], '\t').size();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].empty()) << "line " << i + 1;
            EXPECT_EQ(Split(lines[i], '\t').size(), columns) << "line " << i + 1 << ": " << lines[i];
        }
    }
}

TEST_F(GameContentPacking, LocalisationTableHasEveryTermInBothLanguages) {
    const auto texts = PackTexts("resources/Localization", "Localization");
    ASSERT_EQ(texts.count("Localization"), 1u);
    const std::string& text = texts.at("Localization");
    const std::vector<std::string> lines = Split(text.substr(0, text.size() - 1), '\n');
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Term\ten\tzh-CN");
    std::set<std::string> terms;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i], '\t');
        ASSERT_EQ(cells.size(), 3u) << "line " << i + 1 << ": " << lines[i];
        EXPECT_TRUE(terms.insert(cells[0]).second) << "twice: " << cells[0];
        EXPECT_FALSE(cells[1].empty()) << cells[0];
        EXPECT_FALSE(cells[2].empty()) << cells[0];
        EXPECT_NE(cells[1], cells[2]) << cells[0] << " is not translated";
    }
}

}  // namespace
}  // namespace content
