/*
 * Looks up sprites through a ResourceManager whose AtlasDatabase maps atlas names to asset
 * bundles. The fixture builds one small bundle in code, each test fills the database it needs, and
 * the log shows which part of a lookup failed.
 */
#include "ui-framework/Utils/ResourceManager/ResourceManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using tarn::utils::AtlasDatabase;
using tarn::utils::ResourceManager;

class ResourceManagerTest : public host::testing::EngineTest {
protected:
    ResourceManagerTest() {
        host::BundleContents contents;
        contents.name = "icons";
        contents.atlas = "icons";
        contents.sheets.push_back({folder.path() / "icons.png", 4, 4});
        // The 0 points to the sheet added just above, so the sheet has to be in the list for the
        // sprite to have a picture.
        contents.sprites.push_back({"coin", 0, {}});
        bundle = std::make_unique<host::AssetBundle>(contents);
        manager = host::GameObject::Create("Resources")->AddComponent<ResourceManager>();
    }
    // Releases the bundle while the EngineTest base is still alive.
    ~ResourceManagerTest() override { bundle.reset(); }
    std::unique_ptr<host::AssetBundle> bundle;
    ResourceManager* manager = nullptr;
};

TEST_F(ResourceManagerTest, FindsASpriteByAtlasAndSpriteName) {
    // "ui" appears twice, and the first entry must win: the second has no bundle and would find
    // nothing.
    manager->AtlasDatabase = AtlasDatabase({{"other", nullptr}, {"ui", bundle.get()}, {"ui", nullptr}});
    host::Ref<host::Sprite> coin = manager->GetSpriteByName("ui", "coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_TRUE(log->Texts().empty());
}

TEST_F(ResourceManagerTest, EachMissWritesItsLineAndGivesNone) {
    manager->AtlasDatabase = AtlasDatabase({{"ui", bundle.get()}, {"gone", nullptr}});
    // Atlas names are matched by case, so "UI" is unknown. "gone" is known but has no bundle,
    // which is reported as a missing sprite, not a missing atlas.
    EXPECT_FALSE(manager->GetSpriteByName("UI", "coin"));
    EXPECT_FALSE(manager->GetSpriteByName("ui", "gem"));
    EXPECT_FALSE(manager->GetSpriteByName("gone", "coin"));
    EXPECT_EQ(log->Texts(host::LogType::Error),
              (std::vector<std::string>{"Cannot find atlas UI", "Cannot find sprite gem in atlas ui",
                                        "Cannot find sprite coin in atlas gone"}));
}

TEST_F(ResourceManagerTest, WithoutADatabaseEveryAtlasIsMissing) {
    EXPECT_FALSE(manager->GetSpriteByName("ui", "coin"));
    // This database is never given to the manager, so the log still holds just the one line from
    // the lookup above.
    AtlasDatabase emptied({{"ui", bundle.get()}});
    emptied.Reset();
    EXPECT_TRUE(emptied.Database().empty());
    EXPECT_EQ(log->Texts(host::LogType::Error), (std::vector<std::string>{"Cannot find atlas ui"}));
}

}  // namespace
