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
#include "host/render/FrameRenderer.h"
#include "host/render/PngCodec.h"
#include "host/render/Screen.h"

namespace host {
namespace {

// A 16x16 sheet: left half red, right half blue, with a 4 px green frame in the top-left 8x8 sprite area.
std::filesystem::path WriteSheet() {
    PixelImage img;
    img.width = img.height = 16;
    img.channels = 4;
    img.pixels.resize(16 * 16 * 4);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = &img.pixels[static_cast<std::size_t>((y * 16 + x) * 4)];
            p[0] = x < 8 ? 255 : 0;
            p[1] = 0;
            p[2] = x < 8 ? 0 : 255;
            p[3] = 255;
        }
    auto path = std::filesystem::temp_directory_path() / ("velmo-sheet-" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(PngCodec::EncodeToFile(img, path));
    return path;
}

class SdlRendering : public ::testing::Test {
protected:
    SdlRendering() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{200, 100, "test", false, true, false});
        sdl = backend.get();
        engine = std::make_unique<Engine>(Engine::Options{std::move(backend), std::make_shared<ManualClock>()});
        sheetPath = WriteSheet();
        sheet = std::make_unique<Texture2D>("sheet", sheetPath, 16, 16);
        red = std::make_unique<Sprite>("red", Ref<Texture2D>(sheet.get()), Sprite::Settings{Rect(0, 0, 8, 16), {0.5f, 0.5f}, 8, {}});
        blue = std::make_unique<Sprite>("blue", Ref<Texture2D>(sheet.get()), Sprite::Settings{Rect(8, 0, 8, 16), {0.5f, 0.5f}, 8, {}});
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        cam->SetOrthographicSize(5);  // 10 px per unit on a 200 x 100 screen
        cam->SetBackgroundColor(Color::black());
    }
    ~SdlRendering() override {
        engine.reset();
        std::filesystem::remove(sheetPath);
    }
    SpriteRenderer* Place(Sprite* s, Vector3 at, const char* layer) {
        auto* r = GameObject::Create(s->name())->AddComponent<SpriteRenderer>();
        r->SetSprite(Ref<Sprite>(s));
        r->SetSortingLayerName(layer);
        r->transform()->SetPosition(at);
        return r;
    }
    PixelImage CaptureFrame() {
        PixelImage got;
        sdl->RequestCapture(Rect(0, 0, 200, 100), [&](PixelImage i) { got = std::move(i); });
        engine->Step(1.0 / 60);
        return got;
    }

    SdlBackend* sdl = nullptr;
    std::unique_ptr<Engine> engine;
    std::filesystem::path sheetPath;
    std::unique_ptr<Texture2D> sheet;
    std::unique_ptr<Sprite> red, blue;
};

TEST_F(SdlRendering, DrawsSpritesOnTwoLayersInOrder) {
    ASSERT_TRUE(sdl->started());
    EXPECT_EQ(Screen::width(), 200);
    Place(blue.get(), {0, 0, 0}, "Indoor");  // 10 x 20 px around the centre, on top
    Place(red.get(), {0.5f, 0, 0}, "Tile");  // shifted right by 5 px, below
    PixelImage img = CaptureFrame();
    ASSERT_EQ(img.width, 200);
    // PixelImage rows go top to bottom; the centre is (100, 50).
    EXPECT_EQ(img.PixelRGBA(97, 50), 0x0000FFFFu);   // blue covers red where they overlap
    EXPECT_EQ(img.PixelRGBA(108, 50), 0xFF0000FFu);  // red shows past blue's right edge
    EXPECT_EQ(img.PixelRGBA(10, 10), 0x000000FFu);   // the camera's clear colour
    EXPECT_LE(sdl->lastDrawCalls(), 2);              // one sheet, one blend mode: batched
}

TEST_F(SdlRendering, GreyScaleMaterialDrawsGrey) {
    Place(red.get(), {0, 0, 0}, "Default")->SetMaterial(Material(Material::Effect::GreyScale));
    PixelImage img = CaptureFrame();
    const std::uint32_t p = img.PixelRGBA(100, 50);
    const std::uint8_t r = p >> 24, g = (p >> 16) & 0xFF, b = (p >> 8) & 0xFF;
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
    EXPECT_GT(r, 0);
}

TEST_F(SdlRendering, BlackAndWhiteMaterialDrawsALightenedGreyThatKeepsEveryShade) {
    // Red on the left, blue on the right: two different greys, neither black nor white.
    Sprite both("both", Ref<Texture2D>(sheet.get()), Sprite::Settings{Rect(0, 0, 16, 16), {0.25f, 0.0f}, 8, {}});
    Place(&both, {0, 0, 0}, "Default")->SetMaterial(Material(Material::Effect::BlackAndWhite));
    PixelImage img = CaptureFrame();
    const auto grey = [&](int x) {
        const std::uint32_t p = img.PixelRGBA(x, 40);
        const int r = p >> 24, g = (p >> 16) & 0xFF, b = (p >> 8) & 0xFF;
        EXPECT_EQ(r, g);
        EXPECT_EQ(g, b);
        return r;
    };
    const int red = grey(100), blue = grey(110);
    EXPECT_EQ(red, 76 + (255 - 76) / 4) << "the luminance of red, lightened by a quarter";
    EXPECT_EQ(blue, 28 + (255 - 28) / 4);
    EXPECT_NE(red, blue);
}

TEST_F(SdlRendering, AFlippedSpriteIsMirroredAboutItsPivot) {
    // The whole sheet, red on the left, blue on the right: 20 x 20 px with the pivot a quarter in, at the bottom.
    Sprite both("both", Ref<Texture2D>(sheet.get()), Sprite::Settings{Rect(0, 0, 16, 16), {0.25f, 0.0f}, 8, {}});
    SpriteRenderer* r = Place(&both, {0, 0, 0}, "Default");
    PixelImage plain = CaptureFrame();
    // Rows 30..49 hold the sprite (it stands on the centre line); the pivot is at x = 100.
    EXPECT_EQ(plain.PixelRGBA(90, 40), 0x000000FFu);
    EXPECT_EQ(plain.PixelRGBA(100, 40), 0xFF0000FFu);
    EXPECT_EQ(plain.PixelRGBA(110, 40), 0x0000FFFFu);
    r->SetFlipX(true);
    PixelImage mirrored = CaptureFrame();
    EXPECT_EQ(mirrored.PixelRGBA(90, 40), 0x0000FFFFu);
    EXPECT_EQ(mirrored.PixelRGBA(100, 40), 0xFF0000FFu);
    EXPECT_EQ(mirrored.PixelRGBA(110, 40), 0x000000FFu);
}

TEST_F(SdlRendering, CapturedFrameRoundTripsThroughPng) {
    Place(red.get(), {0, 0, 0}, "Default");
    PixelImage img = CaptureFrame();
    auto decoded = PngCodec::Decode(PngCodec::Encode(img));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->PixelRGBA(100, 50), img.PixelRGBA(100, 50));
    EXPECT_FALSE(PngCodec::Decode({1, 2, 3}));
}

TEST_F(SdlRendering, DrawsTextWithRealFontsInLatinAndChinese) {
    int latinW = 0, latinH = 0, cjkW = 0, cjkH = 0;
    ASSERT_TRUE(sdl->MeasureText("Play", 20, false, false, latinW, latinH));
    ASSERT_TRUE(sdl->MeasureText("开始", 20, false, false, cjkW, cjkH));
    EXPECT_GT(latinW, 20);
    EXPECT_GT(cjkW, 20);
    EXPECT_GT(latinH, 15);
    engine->Service<FrameRenderer>().AddPass([](DrawList& list, Camera* camera, int) {
        if (camera) return;  // the screen overlay
        DrawCommand text;
        text.kind = DrawCommand::Kind::Text;
        text.screenSpace = true;
        text.text = "WWWW";
        text.fontSize = 30;
        text.color = Color::white();
        text.corners[0] = {10, 50};
        text.corners[1] = {10, 90};
        text.corners[2] = {150, 90};
        text.corners[3] = {150, 50};
        list.commands.push_back(text);
    });
    PixelImage img = CaptureFrame();
    int lit = 0;
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 150; ++x)
            if ((img.PixelRGBA(x, y) >> 24) > 128) ++lit;
    EXPECT_GT(lit, 100);                             // glyphs drawn in the box
    EXPECT_EQ(img.PixelRGBA(190, 95), 0x000000FFu);  // nothing outside it
}

}  // namespace
}  // namespace host
