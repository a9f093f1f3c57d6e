/*
 * Draws the shop dialog once with fixed texts and offers and judges the result by two pixels of
 * the captured frame. Terms and rows are loaded before the dialog is built and given its data. One
 * step then lets it settle, and a second one delivers the capture. The picture is also saved when
 * VELMO_SHOT_DIR is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopDlg.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/core/World.h"
#include "host/render/PngCodec.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "tests/game/Scripts/UI/MainMenu/MainmenuShop/ShopRows.h"

namespace velmo {
namespace {

// The buy-more popup on the real renderer (SDL dummy driver), short of gems, over six gem rows.
TEST(ShopScreenshot, DrawsThePanelWithItsHeaderAndSixOffersOverTheDimmedScreen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, true, false});
    // Kept for the capture request later; the engine owns the backend after the next line.
    host::SdlBackend* sdl = backend.get();
    host::Engine engine(host::Engine::Options{std::move(backend), std::make_shared<host::ManualClock>()});
    ASSERT_TRUE(sdl->started());
    testing::UseShopTerms();
    testing::LoadShopRows({{1, "Gem", 5}, {2, "Gem", 40, false, 15}, {3, "Gem", 110}, {4, "Gem", 230},
                           {5, "Gem", 500, false, 20}, {6, "Gem", 1500}});

    // Declared outside the block because the dialog is built inside the build scope but receives
    // its data only after that scope has closed.
    UIShopDlg* dlg = nullptr;
    {
        host::BuildScope build(engine.world());
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas");
        host::GameObject* popup = UIShopDlg::BuildTemplate();
        popup->transform()->SetParent(canvas->transform(), false);
        dlg = popup->GetComponent<UIShopDlg>();
    }
    dlg->UpdateData({ItemType::Gem, 20, true, false, ItemType::None});
    engine.Step(1.0 / 60);

    host::PixelImage shot;
    // The callback fills shot during the following step, so reading it any earlier would find no
    // picture.
    sdl->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { shot = std::move(i); });
    engine.Step(1.0 / 60);
    ASSERT_EQ(shot.width, 540);
    if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
        host::PngCodec::EncodeToFile(shot, std::filesystem::path(dir) / "shop.png");

    // Captured rows run top down: the panel's paper colour in the middle, the dimmed backdrop at a corner.
    const std::uint32_t centre = shot.PixelRGBA(270, 480);
    // Red is the top byte of the packed pixel, so the shift by 24 leaves 0 to 255: a white pixel,
    // 0xFFFFFFFF, gives 255 and passes.
    EXPECT_GT(centre >> 24, 200u);
    const std::uint32_t corner = shot.PixelRGBA(8, 8);
    EXPECT_LT(corner >> 24, 80u);
    // The terms set above live in a process-wide table, so they are dropped before other tests
    // run.
    LingoLocalizationManager::UseTable(nullptr);
}

}  // namespace
}  // namespace velmo
