#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "host/assets/Sprite.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/render/ScreenCapture.h"
#include "host/render/SpriteRenderer.h"

namespace host {
namespace {

// 8x8 pixels held in memory: the top half green, the bottom half yellow.
PixelImage TwoBands(int channels) {
    PixelImage img;
    img.width = img.height = 8;
    img.channels = channels;
    img.pixels.resize(static_cast<std::size_t>(8 * 8 * channels));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            std::uint8_t* p = &img.pixels[static_cast<std::size_t>((y * 8 + x) * channels)];
            p[0] = y < 4 ? 0 : 255;
            p[1] = 255;
            p[2] = 0;
            if (channels == 4) p[3] = 255;
        }
    return img;
}

class SdlMemoryTexture : public ::testing::TestWithParam<int> {
protected:
    SdlMemoryTexture() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine = std::make_unique<Engine>(Engine::Options{
            std::make_unique<SdlBackend>(SdlBackend::Options{200, 100, "test", false, true, false}),
            std::make_shared<ManualClock>()});
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        cam->SetOrthographicSize(5);  // 10 px per unit on a 200 x 100 screen
        cam->SetBackgroundColor(Color::black());
    }
    PixelImage CaptureFrame() {
        PixelImage got;
        ScreenCapture::Request(Rect(0, 0, 200, 100), [&](PixelImage i) { got = std::move(i); });
        engine->Step(1.0 / 60);
        return got;
    }
    std::unique_ptr<Engine> engine;
};

TEST_P(SdlMemoryTexture, DrawsASpriteCutFromPixelsInMemory) {
    Texture2D texture("captured", TwoBands(GetParam()));
    // The bottom half of the image: sprite rects count from the bottom-left corner.
    Sprite sprite("bottom", Ref<Texture2D>(&texture), Sprite::Settings{Rect(0, 0, 8, 4), {0.5f, 0.5f}, 4, {}});
    auto* r = GameObject::Create("shown")->AddComponent<SpriteRenderer>();
    r->SetSprite(Ref<Sprite>(&sprite));

    PixelImage img = CaptureFrame();
    ASSERT_FALSE(img.empty());
    EXPECT_EQ(img.PixelRGBA(100, 50), 0xFFFF00FFu);  // yellow, the bottom band
    EXPECT_EQ(img.PixelRGBA(10, 10), 0x000000FFu);   // the clear colour around it
}

INSTANTIATE_TEST_SUITE_P(Rgb24AndRgba32, SdlMemoryTexture, ::testing::Values(3, 4));

}  // namespace
}  // namespace host
