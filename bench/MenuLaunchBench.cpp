// The start of the game headless on the packed content: from a fresh engine to the menu's Finished event
// (the kept objects, the login scene with every table, Play loading a saved player whose tutorial is done,
// and the menu opening on its Room tab); and the menu opening alone with 50 theme bundles, each with the
// shipped theme map. Each iteration starts a new engine in a new data folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Login/LoginSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"
#include "game/Scripts/GamePlay/SceneController/Login/UISceneLogin.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/assets/SceneManager.h"
#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/storage/SaveStore.h"
#include "host/storage/StorageService.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "tests/game/Scripts/Network/SyncData/RecordFiles.h"

namespace {

namespace fs = std::filesystem;
using velmo::StartupObjects;

// Times real scene changes in a headless engine, stepping frames until the menu reports that it
// has finished. Launch sets up storage, asset paths, scene builders and the kept objects, and a
// subscription to the scene manager raises its menuFinished flag. One benchmark goes through the
// login scene and its Play click; the other fills the theme table itself and opens the menu
// directly on generated bundles. RunUntil drives both and gives up after this many frames, which
// is 100 seconds of game time at 60 frames a second.
constexpr int kFrameLimit = 6000;

// One start of the game: a new engine over `streamingAssets`, saves and preferences in a new folder.
struct Launch {
    // Declared first, so it exists before the constructor body uses it and outlives the other
    // members.
    host::Engine engine{
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()}};
    StartupObjects::Objects kept;
    // Set by the scene event and never cleared, so one Launch can wait for only one menu opening.
    bool menuFinished = false;
    int frames = 0;

    Launch(const fs::path& streamingAssets, const fs::path& data) {
        host::Debug::SetFilter(host::LogType::Error);
        engine.Service<host::StorageService>().Configure(host::DataFolders::Under(data));
        // Bundles come from the caller's folder while Resources stays on the built content, which
        // lets the theme benchmark swap the bundles alone.
        host::AssetBundles::Current().SetStreamingAssetsPath(streamingAssets);
        host::Resources::Current().SetRoot(VELMO_STREAMING_ASSETS_DIR);
        velmo::UISceneLogin::ResetForTest();
        GameSetting::CreateForBuild();
        velmo::LingoLocalizationManager::LoadBuiltInTable();
        velmo::LoginSceneBuilder::Register(engine);
        velmo::MenuSceneBuilder::Register(engine);
        velmo::RoomSceneBuilder::Register(engine);
        StartupObjects::RegisterTemplates(engine.templates());
        kept = StartupObjects::Build();
        // The handler captures this, so a Launch must stay at one address while its engine runs.
        // Finished events of other scenes, such as the login scene, are ignored.
        kept.sceneManager->OnChangeSceneEvent.Subscribe(kept.process, [this](const std::string& scene, velmo::LoadState state) {
            if (state == velmo::LoadState::Finished && scene == "scene_menu") menuFinished = true;
        });
    }
    // Lets pending saves finish while the engine and its storage service still exist, and before
    // the caller removes the data folder.
    ~Launch() { store().WaitUntilIdle(); }
    host::SaveStore& store() { return engine.Service<host::StorageService>().saveStore(); }
    void Step() {
        store().WaitUntilIdle();
        engine.Step(1.0 / 60);
        ++frames;
    }
    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more at the end, so one met by the last allowed frame still counts. The condition is called
    // repeatedly and should have no side effects.
    template <class Done>
    bool RunUntil(Done done) {
        for (int i = 0; i < kFrameLimit && !done(); ++i) Step();
        return done();
    }
};

// Only makes up a path and creates nothing. The process id keeps parallel runs apart and the
// counter keeps iterations apart, as in velmo-bench-launch-4321-1.
fs::path FreshFolder(const std::string& tag) {
    static int count = 0;
    return fs::temp_directory_path() / ("velmo-bench-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
}

void BM_LaunchToMenuFinished(benchmark::State& state) {
    int frames = 0;
    // The timer is never paused here, so building the engine, shutting it down and removing the
    // folder count along with the launch itself.
    for (auto _ : state) {
        const fs::path folder = FreshFolder("launch");
        {
            Launch launch(VELMO_STREAMING_ASSETS_DIR, folder);
            // Written before the login scene is loaded, so the record is in place by the time Play
            // reads the player.
            velmo::testing::PutRecordFile(
                launch.store().FolderOf(velmo::CofferSetting::GamePreset()), "TutorialModel",
                R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true,"Complete":true}})");
            host::SceneManager::Current().LoadSceneAsync(velmo::LoginSceneBuilder::kSceneName);
            // Looks the scene object up on every call, because the load is asynchronous and the
            // object is missing during the first frames.
            auto login = [] { return host::GameObject::FindObjectOfType<velmo::UISceneLogin>(); };
            if (!launch.RunUntil([&] { return login() && login()->IsReady(); })) {
                state.SkipWithError("the login scene did not load its tables (build the content targets first)");
                return;
            }
            login()->OnPlayClick();
            if (!launch.RunUntil([&] { return launch.menuFinished; })) {
                state.SkipWithError("the menu did not finish opening");
                return;
            }
            frames = launch.frames;
        }
        fs::remove_all(folder);  // after the engine, which writes the preferences as it goes
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LaunchToMenuFinished)->Unit(benchmark::kMillisecond)->Iterations(10);

// A streaming-assets folder with the shipped bundles and `count` theme bundles 530000... made from the
// shipped theme 520010 (its pictures and its map under the new id).
fs::path ThemeAssets(int count) {
    const fs::path root = FreshFolder("themes");
    const fs::path android = root / "Android";
    fs::create_directories(android);
    // Shipped bundles are only linked, which saves copying them. The theme bundles below are real
    // copies because their manifests get rewritten, and writing through a link would change the
    // shipped content.
    for (const auto& entry : fs::directory_iterator(fs::path(VELMO_STREAMING_ASSETS_DIR) / "Android"))
        fs::create_directory_symlink(entry.path(), android / entry.path().filename());
    const fs::path source = fs::path(VELMO_STREAMING_ASSETS_DIR) / "Android" / "520010.bundle";
    nlohmann::json manifest;
    std::ifstream(source / "manifest.json") >> manifest;
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(530000 + i);
        const fs::path bundle = android / (id + ".bundle");
        fs::copy(source, bundle, fs::copy_options::recursive);
        // Starts from the untouched manifest for each bundle. For i = 7 the name, the atlas and
        // the text entry called 520010 all become 530007; other texts keep their names.
        nlohmann::json copy = manifest;
        copy["name"] = id;
        copy["atlas"] = id;
        for (auto& text : copy["texts"])
            if (text["name"] == "520010") text["name"] = id;
        std::ofstream(bundle / "manifest.json") << copy.dump();
    }
    return root;
}

void BM_MenuOpeningWith50ThemeBundles(benchmark::State& state) {
    constexpr int kThemes = 50;
    const fs::path assets = ThemeAssets(kThemes);
    // The rows must use the same ids as the bundles from ThemeAssets, counting up from 530000, for
    // each theme to find its map.
    std::string table = "Id\tName\tCompletedReward\tStickerType\tMainColor\tAllThemes\n";
    for (int i = 0; i < kThemes; ++i)
        table += std::to_string(530000 + i) + "\tTheme " + std::to_string(i) + "\t1_1500\tNone\tYellow\t99001\n";
    std::size_t maps = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = FreshFolder("menu");
        {
            Launch launch(assets, folder);
            // This run skips the login scene, so the theme table is filled by hand before the menu
            // opens.
            velmo::ConfigManager::ConfigRoomTheme().LoadFromString(table);
            // Timing covers only the span from the scene change to the Finished event; setup and
            // cleanup stay paused.
            state.ResumeTiming();
            launch.kept.sceneManager->ChangeScene(velmo::MenuSceneBuilder::kSceneName, "tip",
                                                  velmo::UISceneMenu::Param(velmo::UISceneMenu::MenuTab::Room));
            if (!launch.RunUntil([&] { return launch.menuFinished; })) {
                state.SkipWithError("the menu did not finish opening");
                return;
            }
            state.PauseTiming();
            maps = 0;
            // Adds one for each theme whose map text is not empty, so the counter reaches 50 only
            // if every generated bundle delivered its map.
            for (const auto& theme : velmo::UISceneMenu::Instance()->LstRoomTypeData()) maps += !theme.jsonData.empty();
            frames = launch.frames;
        }
        fs::remove_all(folder);
        state.ResumeTiming();
    }
    fs::remove_all(assets);
    state.counters["themes with a map"] = static_cast<double>(maps);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_MenuOpeningWith50ThemeBundles)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
