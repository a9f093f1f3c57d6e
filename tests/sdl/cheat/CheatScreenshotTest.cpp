// The cheat popup on the real renderer (SDL dummy driver, 540 x 960) with the shipped skin: every label
// fits its box. VELMO_SHOT_DIR keeps the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/Cheat/CheatTools.h"
#include "game/Scripts/Cheat/UICheatDlg.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/assets/AssetBundles.h"
#include "host/assets/Resources.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "host/render/PngCodec.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/sdl/LabelFit.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

TEST(CheatScreenshot, ThePopupDrawsWithEveryLabelInsideItsBox) {
    const std::filesystem::path streaming = host::testing::StreamingAssetsDir();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false});
    // Kept because the engine takes the backend over on the next line, while the start check and
    // the capture at the end still need it.
    host::SdlBackend* sdl = backend.get();
    host::Engine engine(host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
    if (!sdl->started()) GTEST_SKIP() << "no SDL video";
    if (!std::filesystem::exists(streaming / "Resources" / "UISkin")) GTEST_SKIP() << "no built skin";
    host::AssetBundles::Current().SetStreamingAssetsPath(streaming);
    host::Resources::Current().SetRoot(streaming);
    // Registration has to come before Instantiate below, which finds the popup's builder by this
    // same key.
    engine.templates().Register(CheatTools::kPopupTemplate, CheatTools::BuildPopupTemplate);

    UICheatDlg* popup = nullptr;
    {
        host::BuildScope build(engine.world());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        SceneLook::ScaleFor540x960(canvas);
        // The popup sits under the scaled canvas, so its labels are laid out at the size that the
        // window shows. Should the template's root lack the dialog component, the assertion after
        // this block stops the test.
        popup = engine.templates().Instantiate(CheatTools::kPopupTemplate, canvas->transform())->GetComponent<UICheatDlg>();
    }
    ASSERT_TRUE(popup);
    // Initialize runs once before Show, both with empty parameters.
    popup->Initialize({});
    popup->Show({});
    // Sixty frames of 1/60 make one second of engine time, so the labels are measured and captured
    // well after the popup was asked to show, not on its first frame.
    for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
    testing::ExpectLabelsInsideTheirBoxes(*popup->gameObject());
    const host::PixelImage image = testing::CaptureWindow(*sdl, engine);
    ASSERT_EQ(image.width, 540);
    testing::KeepShot(image, "cheat-popup.png");
}

}  // namespace
}  // namespace velmo
