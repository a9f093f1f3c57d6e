// The problem report form on the real renderer (SDL dummy driver, 540 x 960) with the shipped skin, showing
// a screenshot: every label fits its box and the preview keeps the screen's shape. VELMO_SHOT_DIR keeps
// the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/UserReporting/UserReportingController.h"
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
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/InputField.h"
#include "tests/sdl/LabelFit.h"
#include "tests/support/BuildTree.h"

namespace velmo {
namespace {

// A 540 x 960 picture in bands, as a screenshot of the game would be.
host::PixelImage Bands() {
    // The buffer is rows from y = 0 with three bytes a pixel and no padding, so pixel (x, y)
    // starts at (y * 540 + x) * 3. The last one, (539, 959), starts at 1555197 and ends exactly at
    // the 1555200 bytes reserved below.
    host::PixelImage image;
    image.width = 540;
    image.height = 960;
    image.pixels.resize(540 * 960 * 3);
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            std::uint8_t* p = &image.pixels[static_cast<std::size_t>((y * 540 + x) * 3)];
            // Both changing channels stay within a byte: y / 4 ends at 239, and x / 60 runs from 0
            // to 8, giving steps from 120 to 200. A larger picture would need other divisors, or
            // the cast would wrap.
            p[0] = static_cast<std::uint8_t>(y / 4);
            p[1] = static_cast<std::uint8_t>(120 + (x / 60) * 10);
            p[2] = 180;
        }
    return image;
}

TEST(UserReportingScreenshot, TheFormDrawsWithTheScreenshotAndEveryLabelInsideItsBox) {
    const std::filesystem::path streaming = host::testing::StreamingAssetsDir();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend =
        std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false});
    // The engine takes over the backend below, so this plain pointer is kept for asking whether
    // video started and for the capture. It must not be used after the engine is gone.
    host::SdlBackend* sdl = backend.get();
    host::Engine engine(host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
    if (!sdl->started()) GTEST_SKIP() << "no SDL video";
    if (!std::filesystem::exists(streaming / "Resources" / "UISkin")) GTEST_SKIP() << "no built skin";
    host::AssetBundles::Current().SetStreamingAssetsPath(streaming);
    host::Resources::Current().SetRoot(streaming);

    UserReportingController* form = nullptr;
    {
        host::BuildScope build(engine.world());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        SceneLook::ScaleFor540x960(canvas);
        form = UserReportingController::Build(canvas->transform());
    }
    ASSERT_TRUE(form);
    for (int i = 0; i < 2; ++i) engine.Step(1.0 / 60);
    host::UserReport report;
    report.screenshot = Bands();
    // The report is handed to the form directly with a made picture, so the preview's source has a
    // known size and nothing depends on a capture of the running scene.
    form->OnFinishCreateReportScreenshot(report);
    form->_ipfDescription->SetText("The lamp floats above the table");
    for (int i = 0; i < 10; ++i) engine.Step(1.0 / 60);
    ASSERT_TRUE(form->IsFormShown());
    testing::ExpectLabelsInsideTheirBoxes(*form->gameObject());
    const host::Rect preview = static_cast<host::RectTransform*>(form->_imgPreview->transform())->rect();
    // The expected ratio is 0.5625. A preview of 270 x 480 passes, while one stretched to 300 x
    // 480 gives 0.625 and fails.
    EXPECT_FLOAT_EQ(preview.width / preview.height, 540.0f / 960.0f);

    const host::PixelImage image = testing::CaptureWindow(*sdl, engine);
    ASSERT_EQ(image.width, 540);
    testing::KeepShot(image, "user-report-form.png");
}

}  // namespace
}  // namespace velmo
