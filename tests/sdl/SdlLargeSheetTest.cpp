#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "host/assets/Sprite.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/render/PngCodec.h"
#include "host/render/SpriteRenderer.h"

namespace host {
namespace {

// The size of the room pictures' sheet; each texel says where it is: red and green the low bytes of x and
// y, blue their high bits.
constexpr int kSheetW = 1624, kSheetH = 1922;

std::uint32_t TexelAt(int x, int y) {
    return (static_cast<std::uint32_t>(x & 255) << 24) | (static_cast<std::uint32_t>(y & 255) << 16) |
           (static_cast<std::uint32_t>(((x >> 8) << 4) | (y >> 8)) << 8) | 0xFFu;
}

std::filesystem::path WriteSheet() {
    PixelImage img;
    img.width = kSheetW;
    img.height = kSheetH;
    img.channels = 4;
    img.pixels.resize(static_cast<std::size_t>(kSheetW) * kSheetH * 4);
    for (int y = 0; y < kSheetH; ++y)
        for (int x = 0; x < kSheetW; ++x) {
            const std::uint32_t t = TexelAt(x, y);
            std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * kSheetW + x) * 4];
            for (int c = 0; c < 4; ++c) p[c] = static_cast<std::uint8_t>(t >> (24 - 8 * c));
        }
    auto path = std::filesystem::temp_directory_path() / ("velmo-large-sheet-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(PngCodec::EncodeToFile(img, path));
    return path;
}

// A window-sized sprite from the far corner of a large sheet, drawn one texel to a pixel on the software
// renderer of the dummy driver: every pixel shows the texel under it, none from elsewhere on the sheet.
TEST(SdlLargeSheet, AFullScreenSpriteOfALargeSheetShowsItsOwnRegion) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{540, 960, "test", false, true, false});
    SdlBackend* sdl = backend.get();
    Engine engine(Engine::Options{std::move(backend), std::make_shared<ManualClock>()});
    ASSERT_TRUE(sdl->started());
    const std::filesystem::path path = WriteSheet();
    {
        Texture2D sheet("sheet", path, kSheetW, kSheetH);
        // Sheet rectangles count from the bottom: this is the top-right 540 x 960 of the sheet.
        const Rect region(kSheetW - 540, kSheetH - 960, 540, 960);
        Sprite picture("picture", Ref<Texture2D>(&sheet), Sprite::Settings{region, {0.5f, 0.5f}, 1, {}});
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        cam->SetOrthographicSize(480);
        GameObject::Create("picture")->AddComponent<SpriteRenderer>()->SetSprite(Ref<Sprite>(&picture));

        PixelImage shot;
        sdl->RequestCapture(Rect(0, 0, 540, 960), [&](PixelImage i) { shot = std::move(i); });
        engine.Step(1.0 / 60);
        ASSERT_EQ(shot.width, 540);
        int wrong = 0;
        for (int y = 2; y < 958; y += 7)
            for (int x = 2; x < 538; x += 7) {
                // Shot rows run top down, as do the sheet's image rows.
                const int sx = kSheetW - 540 + x, sy = y;
                const std::uint32_t got = shot.PixelRGBA(x, y) | 0xFFu;
                bool near = false;  // one texel of rounding either way
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) near = got == TexelAt(sx + dx, sy + dy);
                if (!near && ++wrong <= 5) ADD_FAILURE() << "pixel " << x << "," << y << " shows " << std::hex << got;
            }
        EXPECT_EQ(wrong, 0);
        Object::DestroyImmediate(cam->gameObject());
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace host
