/*
 * Builds a throwaway install for content tests: source folders are packed into a temporary tree,
 * then the config tables and the localisation table are loaded from it in that order. The log is
 * cleared before loading and again after its lines are kept, so a test starts with an empty log.
 * Tests pack or copy further content after SetUp, before the code that reads it runs.
 */
#include "tests/game/Content/GameContentFixture.h"

#include <cstdlib>
#include <stdexcept>

#include "content/tool/ContentTool.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "tests/support/BuildTree.h"

namespace velmo::testing {

namespace fs = std::filesystem;

namespace {

fs::path ContentSource() {
    const char* root = std::getenv("VELMO_SOURCE_DIR");
    if (root == nullptr) throw std::runtime_error("VELMO_SOURCE_DIR is not set");
    return fs::path(root) / "content";
}

}  // namespace

void GameContentFixture::SetUp() {
    PackBundle("configs");
    PackResource(LingoLocalizationManager::kTableResource);
    log->Clear();

    host::Task<> init = ConfigManager::Init();
    // Init finishes over several frames. The cap of ten turns a stalled load into a failed
    // assertion instead of an endless loop.
    for (int i = 0; i < 10 && !init.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(init.IsCompleted());
    ASSERT_FALSE(init.IsFaulted());
    ASSERT_TRUE(LingoLocalizationManager::LoadBuiltInTable());
    loadLines_ = log->Texts();
    log->Clear();
}

void GameContentFixture::TearDown() {
    LingoLocalizationManager::UseTable(nullptr);
}

void GameContentFixture::PackBundle(const std::string& name) {
    content::ContentTool::Pack(ContentSource() / "bundles" / name,
                               folder.path() / "streaming-assets" / "Android" / (name + ".bundle"));
}

void GameContentFixture::PackResource(const std::string& path) {
    content::ContentTool::Pack(ContentSource() / "resources" / path,
                               folder.path() / "streaming-assets" / "Resources" / path);
}

fs::path GameContentFixture::BuiltBundles() {
    return fs::path(host::testing::StreamingAssetsDir()) / "Android";
}

void GameContentFixture::UseBuiltBundles() {
    const fs::path target = folder.path() / "streaming-assets" / "Android";
    // fs::copy creates the bundle's own folder but not its parents, so the Android folder must
    // already exist. Files of the same name are replaced.
    for (const auto& entry : fs::directory_iterator(BuiltBundles()))
        if (entry.is_directory())
            fs::copy(entry.path(), target / entry.path().filename(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

bool GameContentFixture::HasBothTexts(std::string_view term) {
    const host::LocalizationTable& table = LingoLocalizationManager::Table();
    for (const std::string& language : table.languages()) {
        const std::optional<std::string> text = table.GetTranslation(term, language);
        if (!text || text->empty()) return false;
    }
    // Exactly two languages must be present: an empty table skips the loop and yields false here.
    return table.languages().size() == 2;
}

}  // namespace velmo::testing
