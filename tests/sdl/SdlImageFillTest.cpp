/*
 * Draws a UI image through the real SDL backend and samples the captured window to see which parts
 * of it were filled or tiled. The fixture builds an engine with a camera, a canvas and one image;
 * a test changes the image's settings, calls Frame() to render and capture, and then reads pixels.
 * Lit() looks at the last captured frame only, so a setting changed without another Frame() is not
 * seen.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/assets/Texture2D.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/render/PngCodec.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace host {
namespace {

// A 100x100 white image at (50, 50)..(150, 150) of a 200x200 black window, in window pixels from the
// lower left.
class SdlImageFill : public ::testing::Test {
protected:
    SdlImageFill() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{200, 200, "test", false, true, false});
        // The engine takes ownership of the backend on the next line, so this pointer is taken
        // first and is valid only while the engine lives.
        sdl = backend.get();
        engine = std::make_unique<Engine>(Engine::Options{std::move(backend), std::make_shared<ManualClock>()});
        GameObject::Create("cam")->AddComponent<Camera>()->SetBackgroundColor(Color::black());
        PixelImage white;
        white.width = white.height = 16;
        white.channels = 4;
        // Every byte is 255, so the sprite is opaque white and the red channel alone tells it from
        // the black background.
        white.pixels.assign(16 * 16 * 4, 255);
        sheetPath = std::filesystem::temp_directory_path() / ("velmo-fill-" + std::to_string(::getpid()) + ".png");
        PngCodec::EncodeToFile(white, sheetPath);
        sheet = std::make_unique<Texture2D>("white", sheetPath, 16, 16);
        sprite = std::make_unique<Sprite>("white", Ref<Texture2D>(sheet.get()),
                                          Sprite::Settings{Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100, {}});
        image = DefaultControls::CreateImage("fill", DefaultControls::CreateCanvas("canvas")->transform());
        image->SetSprite(Ref<Sprite>(sprite.get()));
        RectTransform* rt = image->rectTransform();
        // With both anchors and the pivot at the lower left, the position is the image's own
        // corner and the size delta is its full size, which gives the square that Lit() assumes.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({50, 50});
        rt->SetSizeDelta({100, 100});
    }
    ~SdlImageFill() override {
        // Members are destroyed in reverse order, which would take the sprite and its sheet before
        // the engine. Resetting the engine here ends the scene while they still exist.
        engine.reset();
        std::filesystem::remove(sheetPath);
    }
    void Frame() {
        // The request has to come before the step, since the step renders the frame that gets
        // captured.
        sdl->RequestCapture(Rect(0, 0, 200, 200), [&](PixelImage i) { frame = std::move(i); });
        engine->Step(1.0 / 60);
    }
    // Whether the point, in fractions of the image across and up, is drawn.
    bool Lit(float s, float t) const {
        // Captured rows run from the top, so the height is turned over: (0.2, 0.2) is window pixel
        // (70, 70) from the lower left, which is row 129.
        const int x = 50 + static_cast<int>(s * 100), y = 50 + static_cast<int>(t * 100);
        return (frame.PixelRGBA(x, 199 - y) >> 24) > 128;
    }

    SdlBackend* sdl = nullptr;
    std::unique_ptr<Engine> engine;
    std::filesystem::path sheetPath;
    std::unique_ptr<Texture2D> sheet;
    std::unique_ptr<Sprite> sprite;
    Image* image = nullptr;
    PixelImage frame;
};

// One fill setting with points that must be drawn and points that must stay black. What an origin
// number means depends on the method: 0 is the bottom edge for Radial360 but the lower left corner
// for Radial90.
struct RadialCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<float, float>> lit, dark;  // points in fractions across and up
};

TEST_F(SdlImageFill, RadialFillsDrawTheirAmountInTheWindow) {
    using M = Image::FillMethod;
    // A full circle from the bottom, clockwise, covers the lower left quarter at 0.25. At 0.99 it
    // leaves a gap of 3.6 degrees just right of the bottom centre; (0.52, 0.02) lies about 2.4
    // degrees from the start, so it stays dark until the amount is 1.
    const RadialCase cases[] = {
        {M::Radial360, 0, true, 0.0f, {}, {{0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.8f}}},
        {M::Radial360, 0, true, 0.25f, {{0.2f, 0.2f}}, {{0.2f, 0.8f}, {0.8f, 0.8f}, {0.8f, 0.2f}}},
        {M::Radial360, 0, true, 0.5f, {{0.2f, 0.2f}, {0.2f, 0.8f}}, {{0.8f, 0.8f}, {0.8f, 0.2f}}},
        {M::Radial360, 0, true, 0.99f, {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.8f, 0.2f}}, {{0.52f, 0.02f}}},
        {M::Radial360, 0, true, 1.0f, {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.52f, 0.02f}}, {}},
        {M::Radial360, 0, false, 0.25f, {{0.8f, 0.2f}}, {{0.2f, 0.2f}, {0.8f, 0.8f}}},
        {M::Radial360, 2, true, 0.25f, {{0.8f, 0.8f}}, {{0.2f, 0.8f}, {0.2f, 0.2f}}},
        {M::Radial90, 0, true, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        {M::Radial90, 2, false, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        {M::Radial90, 3, true, 0.25f, {{0.3f, 0.05f}}, {{0.5f, 0.5f}, {0.95f, 0.7f}}},
        {M::Radial180, 0, true, 0.5f, {{0.2f, 0.5f}}, {{0.8f, 0.5f}}},
        {M::Radial180, 1, false, 0.5f, {{0.5f, 0.2f}}, {{0.5f, 0.8f}}},
    };
    image->SetType(Image::Type::Filled);
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                          << (c.clockwise ? " clockwise " : " counter-clockwise ") << c.amount);
        // The same image serves every case, so all four settings are written each time and none is
        // left from the case before.
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        Frame();
        for (auto [s, t] : c.lit) EXPECT_TRUE(Lit(s, t)) << s << ", " << t;
        for (auto [s, t] : c.dark) EXPECT_FALSE(Lit(s, t)) << s << ", " << t;
    }
}

TEST_F(SdlImageFill, ABarWithoutASpriteFillsItsAmountToo) {
    image->SetSprite(Ref<Sprite>());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    Frame();
    EXPECT_TRUE(Lit(0.1f, 0.5f));
    EXPECT_FALSE(Lit(0.6f, 0.5f));
    // The amount of 0.25 stays in force, so the bar now fills the bottom quarter instead of the
    // left one.
    image->SetFillMethod(Image::FillMethod::Vertical);
    Frame();
    EXPECT_TRUE(Lit(0.5f, 0.1f));
    EXPECT_FALSE(Lit(0.5f, 0.6f));
    image->SetFillAmount(0);
    Frame();
    // This point near the lower left corner lies inside both earlier fills, so it is dark only if
    // a zero amount draws nothing.
    EXPECT_FALSE(Lit(0.05f, 0.05f));
}

// A 16x16 sprite, red on its left half and blue on its right, tiled over a 40 px wide image: whole tiles
// repeat at their pixel size and the last one is cut to its left half.
TEST_F(SdlImageFill, TiledImagesRepeatTheSpriteAndCutTheLastTile) {
    PixelImage halves;
    halves.width = halves.height = 16;
    halves.channels = 4;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) halves.pixels.insert(halves.pixels.end(), {std::uint8_t(x < 8 ? 255 : 0), 0, std::uint8_t(x < 8 ? 0 : 255), 255});
    const auto path = std::filesystem::temp_directory_path() / ("velmo-halves-" + std::to_string(::getpid()) + ".png");
    PngCodec::EncodeToFile(halves, path);
    // The sheet and the sprite are locals that go before the fixture tears down the engine, so the
    // image must be given another sprite by the end of the test.
    Texture2D halvesSheet("halves", path, 16, 16);
    Sprite halvesSprite("halves", Ref<Texture2D>(&halvesSheet), Sprite::Settings{Rect(0, 0, 16, 16), {0.5f, 0.5f}, 100, {}});
    image->SetSprite(Ref<Sprite>(&halvesSprite));
    image->SetType(Image::Type::Tiled);
    // 40 px is two whole tiles and 8 px of a third: red covers columns 0-7, 16-23 and 32-39, blue
    // 8-15 and 24-31. The columns probed below keep at least one pixel away from each seam.
    image->rectTransform()->SetSizeDelta({40, 16});
    Frame();
    const auto red = [&](int x) { return (frame.PixelRGBA(50 + x, 199 - 58) >> 24) > 128; };
    const auto blue = [&](int x) { return ((frame.PixelRGBA(50 + x, 199 - 58) >> 8) & 0xFF) > 128; };
    for (int x : {1, 6, 17, 22, 33, 38}) EXPECT_TRUE(red(x)) << x;
    for (int x : {9, 14, 25, 30}) EXPECT_TRUE(blue(x)) << x;
    EXPECT_FALSE(red(41));  // nothing beyond the image
    EXPECT_FALSE(blue(41));
    image->SetSprite(Ref<Sprite>(sprite.get()));
    Frame();  // the borrowed sprite is gone from the frame before it goes
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace host
