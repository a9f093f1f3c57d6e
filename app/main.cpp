// The game's entry point: parses the flags, opens the window and runs the boot scene.
//   --data-dir DIR   where saves and preferences go
//   --window WxH     the window size (default 540x960)
//   --frames N       quit after N frames (for smoke runs)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/assets/AssetBundles.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/storage/StorageService.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/TipPanel/ToastMgr.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/UI/Scripts/UICanvas/UICanvas.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"

namespace {

struct Flags {
    int width = 540;
    int height = 960;
    int frames = -1;
};

bool Parse(int argc, char** argv, Flags& flags) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data-dir" && hasValue) {
            ++i;  // read by the storage layer's folder rules
        } else if (arg.rfind("--data-dir=", 0) == 0) {
        } else if (arg == "--window" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &flags.width, &flags.height) != 2 || flags.width <= 0 || flags.height <= 0)
                return false;
        } else if (arg == "--frames" && hasValue) {
            flags.frames = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    return true;
}

// Shows the boot bundle's panel once the bundle is open.
class BootPanel : public host::Behaviour {
protected:
    void Start() override { Show(host::Ref<BootPanel>(this)); }

private:
    static host::Task<> Show(host::Ref<BootPanel> self) {
        host::Ref<host::AssetBundle> bundle = co_await host::AssetBundles::Current().LoadAsync("boot");
        if (!self || !bundle) co_return;
        auto* renderer = self->gameObject()->AddComponent<host::SpriteRenderer>();
        renderer->SetSprite(bundle->LoadAsset<host::Sprite>("panel"));
        renderer->SetDrawMode(host::SpriteDrawMode::Sliced);
        renderer->SetSize({4, 2.5f});
    }
};

// The first scene: a camera, the boot panel, and the UI root with its managers, the framework's sample
// panel under the title and its popup, toast and loading layers, until the game's scenes are registered.
void BuildBootScene() {
    host::BuildScope build(host::Engine::Current().world());
    host::GameObject* go = host::GameObject::Create("Main Camera");
    auto* camera = go->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(host::Color(0.96f, 0.89f, 0.78f, 1.0f));
    host::GameObject::Create("Boot Panel")->AddComponent<BootPanel>();

    host::GameObject* uiRoot = host::GameObject::Create("UI Root");
    uiRoot->AddComponent<tarn::audio::AudioManager>();

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Boot Canvas", uiRoot->transform());
    auto* safeArea = static_cast<host::RectTransform*>(
        host::DefaultControls::CreateUIObject("Safe Area", canvas->transform())->transform());
    safeArea->SetAnchorMin({0, 0});
    safeArea->SetAnchorMax({1, 1});
    safeArea->SetSizeDelta({0, 0});

    host::Text* title = host::DefaultControls::CreateText("Title", safeArea);
    auto* rt = title->rectTransform();
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetSizeDelta({0, 80});
    title->SetFontSize(40);
    title->SetAlignment(host::TextAnchor::MiddleCenter);
    title->SetColor(host::Color(0.18f, 0.35f, 0.55f, 1.0f));
    title->SetText("Velmo Rooms");
    tarn::ui::UISampleScene::BuildPanel(*safeArea);

    // The UI manager wakes before the canvas component added after it, so the canvas can register. No UI
    // camera: the canvas draws as an overlay.
    tarn::ui::UISampleScene::Build(*uiRoot, *canvas->transform());
    auto* uiCanvas = canvas->gameObject()->AddComponent<tarn::ui::UICanvas>();
    uiCanvas->SetSafeAreaTransform(safeArea);
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    if (!Parse(argc, argv, flags)) {
        std::fprintf(stderr, "usage: velmo [--data-dir DIR] [--window WxH] [--frames N]\n");
        return 2;
    }
    host::SdlBackend::Options options;
    options.width = flags.width;
    options.height = flags.height;
    auto backend = std::make_unique<host::SdlBackend>(options);
    host::SdlBackend* sdl = backend.get();
    host::Engine engine({std::move(backend), nullptr});
    if (!sdl->started()) return 1;
    engine.Service<host::StorageService>().Configure(host::DataFolders::Resolve(argc, argv));
    // The start-up objects, kept across scene loads: the build's settings and the toast.
    GameSetting::CreateForBuild();
    ToastMgr::CreateOverlay();
    // Every text the player reads; once, before the first scene.
    velmo::LingoLocalizationManager::LoadBuiltInTable();
    tarn::ui::UISampleScene::RegisterTemplates(engine.templates());
    // The game's scenes, loaded by name through the scene manager.
    velmo::RoomSceneBuilder::Register(engine);
    BuildBootScene();
    const int code = engine.Run(flags.frames);
    host::Debug::Log("Velmo ran " + std::to_string(engine.time().frameCount) + " frames on the " +
                     engine.backend().name() + " backend");
    return code;
}
