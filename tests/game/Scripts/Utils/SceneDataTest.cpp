/*
 * Checks two scene components through their effect on shared services: one sets the save store's
 * default settings, the other clears loaded atlases on a scene's unload. Registered atlases cannot
 * be seen directly, so the second test tells them apart by whether a repeated open completes at
 * once.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Utils/AutoClearAsset.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/GameObject.h"
#include "host/storage/StorageService.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

class SceneDataTest : public host::testing::EngineTest {};

TEST_F(SceneDataTest, TheSavePresetBecomesTheStoresDefaultWhenCreated) {
    auto& store = engine->Service<host::StorageService>().saveStore();
    // Without this difference beforehand, the equality below would prove nothing.
    EXPECT_NE(store.defaultSettings(), CofferSetting::GamePreset());
    // No frame is stepped afterwards, so the preset must be applied while the component is being
    // added.
    host::GameObject::Create("Coffer")->AddComponent<CofferSetting>();
    EXPECT_EQ(store.defaultSettings(), CofferSetting::GamePreset());
}

TEST_F(SceneDataTest, AtlasesAreClearedOnUnloadOnly) {
    auto* go = host::GameObject::Create("Managers");
    auto* clear = go->AddComponent<AutoClearAsset>();
    clear->resourceManager = host::Ref<VelmoResourceManager>(go->AddComponent<VelmoResourceManager>());
    // A failed open stays registered (as none) until the atlases are cleared, so a second open answers at
    // once while it is registered.
    auto& kit = VelmoResourceManager::StreamingAssetKit();
    auto first = kit.LoadAtlasAsync("404");
    // The limit of ten frames turns an open that never ends into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 10 && !first.IsCompleted(); ++i) Frame();
    ASSERT_TRUE(first.IsCompleted());
    for (LoadState state : {LoadState::Reset, LoadState::Loading, LoadState::Loaded, LoadState::Finished}) {
        clear->OnChangeSceneEvent("scene_menu", state);
        EXPECT_TRUE(kit.LoadAtlasAsync("404").IsCompleted()) << LoadStateName(state);
    }
    clear->OnChangeSceneEvent("scene_menu", LoadState::Unload);
    auto reopened = kit.LoadAtlasAsync("404");
    // An open still in progress shows that the unload dropped the registered entry and the kit had
    // to start again.
    EXPECT_FALSE(reopened.IsCompleted());
    for (int i = 0; i < 10 && !reopened.IsCompleted(); ++i) Frame();
    clear->OnChangeSceneEvent("scene_menu", LoadState::Unload);
}

}  // namespace
}  // namespace velmo
