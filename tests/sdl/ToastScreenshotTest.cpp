#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/render/PngCodec.h"
#include "host/render/Screen.h"
#include "publisher-sdk/TipPanel/ToastMgr.h"

namespace host {
namespace {

// The toast on the real renderer (SDL dummy driver): its Chinese text is drawn with the CJK font.
TEST(ToastScreenshot, DrawsTheChineseToastTextOnItsDarkPanel) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{540, 960, "test", false, true, false});
    SdlBackend* sdl = backend.get();
    Engine engine(Engine::Options{std::move(backend), std::make_shared<ManualClock>()});
    ASSERT_TRUE(sdl->started());
    int textW = 0, textH = 0;
    ASSERT_TRUE(sdl->MeasureText("暂时没有广告！", 28, false, false, textW, textH));

    ToastMgr::CreateOverlay()->Show("暂时没有广告！");
    PixelImage shot;
    sdl->RequestCapture(Rect(0, 0, 540, 960), [&](PixelImage i) { shot = std::move(i); });
    engine.Step(1.0 / 60);
    ASSERT_EQ(shot.width, 540);
    if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
        PngCodec::EncodeToFile(shot, std::filesystem::path(dir) / "toast.png");

    // The panel: 420 x 76 at 180 px above the bottom edge, centred; captured rows run top down.
    const int top = 960 - 180 - 76, left = (540 - 420) / 2;
    const auto bright = [&](int x, int y) {
        const std::uint32_t p = shot.PixelRGBA(x, y);
        return (p >> 24) > 200 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 180;
    };
    int lit = 0, dark = 0;
    for (int y = top; y < top + 76; ++y)
        for (int x = left; x < left + 420; ++x) {
            if (bright(x, y)) ++lit;
            if ((shot.PixelRGBA(x, y) >> 24) < 80) ++dark;
        }
    EXPECT_GT(lit, textW * textH / 10);  // glyph strokes, not a row of empty boxes
    EXPECT_GT(dark, 420 * 76 / 2);       // on the dark panel
    EXPECT_FALSE(bright(10, 10));        // nothing drawn elsewhere
}

}  // namespace
}  // namespace host
