#pragma once
// The game started headless on the shipped tables and texts with the tutorial done, the game's links
// packed, and the recording channel back end, so gift codes and analytics events can be read; with a
// restart of the whole engine on the same data folder.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/null/NullBackend.h"
#include "host/storage/DataFolders.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"
#include "tests/game/Scripts/GamePlay/SceneController/Login/StartupFixture.h"
#include "tests/game/Scripts/UI/Common/ShownAlerts.h"
#include "tests/publisher-sdk/support/RecordingVeySDKInterface.h"
#include "tests/support/BuildTree.h"
#include "ui-framework/Audio/Scripts/AudioDataManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo::testing {

inline constexpr const char* kTutorialDone =
    R"({"AllBigSteps":{"FirstRoom":true,"SecondRoom":true,"Complete":true}})";

class MenuSettingsFixture : public LoginFlow {
protected:
    void SetUp() override {
        // The skin and the sounds as the build made them: the banners, icons and switches, and the music.
        for (const char* resource : {"UISkin", "AudioDataManager"}) {
            const std::filesystem::path built =
                std::filesystem::path(host::testing::StreamingAssetsDir()) / "Resources" / resource;
            if (!std::filesystem::exists(built)) continue;
            std::filesystem::create_directories(folder.path() / "streaming-assets" / "Resources" / resource);
            std::filesystem::copy(built, folder.path() / "streaming-assets" / "Resources" / resource,
                                      std::filesystem::copy_options::recursive |
                                          std::filesystem::copy_options::overwrite_existing);
        }
        LoginFlow::SetUp();
        PackResource("GameLinks");
        auto backEnd = std::make_unique<VeySDK::testing::RecordingVeySDKInterface>();
        fake = backEnd.get();
        VeySDK::VeySDKManager::ResetForTests(std::move(backEnd));
    }
    void TearDown() override {
        VeySDK::VeySDKManager::ResetForTests();
        tarn::audio::AudioDataManager::ResetCache();  // the packed sound table goes with this engine
        LoginFlow::TearDown();
    }

    // The process ends and starts again on the same data folder, up to Play's first scene.
    void Restart() {
        VeySDK::VeySDKManager::ResetForTests();
        tarn::audio::AudioDataManager::ResetCache();
        LingoLocalizationManager::UseTable(nullptr);
        kept = {};
        finished.clear();
        engine.reset();
        engine = std::make_unique<host::Engine>(host::Engine::Options{std::make_unique<host::NullBackend>(), clock});
        engine->Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()));
        host::AssetBundles::Current().SetStreamingAssetsPath(folder.path() / "streaming-assets");
        host::Resources::Current().SetRoot(folder.path() / "streaming-assets");
        SetUp();
        OpenLogin();
        Tap(playButton());
        RunUntilFinished();
        finished.clear();
    }

    // Shows the popup by name and lets its pop-in end.
    template <class Popup>
    Popup* Show(tarn::ui::UIPopupName name) {
        tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(name));
        Run(30);
        return PopupNamed<Popup>(tarn::ui::ToString(name));
    }
    // The active button of that name under the object.
    static host::Button* ButtonIn(host::GameObject* root, const std::string& name) {
        for (host::Button* button : root->GetComponentsInChildren<host::Button>(false))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& call : fake->calls)
            if (call.rfind("UmCustomEvent(", 0) == 0) events.push_back(call.substr(14));
        return events;
    }
    // Whether a toast on screen shows that text.
    static bool AlertShown(const std::string& text) {
        const std::vector<std::string> texts = ShownAlertTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    int Calls(const std::string& prefix) const {
        int n = 0;
        for (const std::string& call : fake->calls) n += call.rfind(prefix, 0) == 0;
        return n;
    }

    VeySDK::testing::RecordingVeySDKInterface* fake = nullptr;
};

}  // namespace velmo::testing
