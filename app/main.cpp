// The game's entry point: parses the flags, opens the window, makes the kept objects and opens the login
// scene.
//   --data-dir DIR   where saves and preferences go
//   --window WxH     the window size (default 540x960)
//   --frames N       quit after N frames (for smoke runs)
//   --sdk-demo       open the channel SDK's demo scene instead of the game
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/startup/AppStartup.h"
#include "host/assets/SceneManager.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/storage/StorageService.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/TipPanel/ToastMgr.h"
#include "publisher-sdk/VeySDKDemo/VeySDKDemoScene.h"

namespace {

struct Flags {
    int width = 540;
    int height = 960;
    int frames = -1;
    bool sdkDemo = false;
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
        } else if (arg == "--sdk-demo") {
            flags.sdkDemo = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    if (!Parse(argc, argv, flags)) {
        std::fprintf(stderr, "usage: velmo [--data-dir DIR] [--window WxH] [--frames N] [--sdk-demo]\n");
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
    if (flags.sdkDemo) {
        // The demo alone: its handlers take the channel's answers the game would otherwise take.
        GameSetting::CreateForBuild();
        ToastMgr::CreateOverlay();
        VeySDK::VeySDKDemoScene::Register(engine);
        engine.Service<host::SceneManager>().LoadSceneAsync(VeySDK::VeySDKDemoScene::kSceneName);
    } else {
        velmo::AppStartup::Prepare(engine);
        velmo::AppStartup::OpenLogin(engine);
    }
    const int code = engine.Run(flags.frames);
    host::Debug::Log("Velmo ran " + std::to_string(engine.time().frameCount) + " frames on the " +
                     engine.backend().name() + " backend");
    return code;
}
