/*
 * Checks UI text drawn by the SDL backend against a reference that SDL_ttf renders directly. A
 * test places a text and captures one frame; BestDifference() then finds the text's ink in it,
 * renders references of the same extent at nearby places and returns the smallest channel error.
 * Because the reference is lined up with the ink that was found, the tests judge the shape, size
 * and colour of the glyphs, not their exact position. The engine must be alive throughout, as
 * nothing here initialises SDL_ttf itself.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace host {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 120;
// A match is possible only when the backend draws with these same font files, so they must be
// installed where the tests run.
const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Bounds that include both ends, so columns 5 to 9 are 5 wide. They start inside out, which lets
// the first pixel set all four and leaves a box without pixels recognisably empty.
struct Box {
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

// UI text in the window against the same text drawn by SDL_ttf alone: blended onto the same background in
// the same colour, at the place the UI put it. Clean text is the font's own rendering, pixel for pixel.
class SdlText : public ::testing::Test {
protected:
    SdlText() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend = std::make_unique<SdlBackend>(SdlBackend::Options{kWidth, kHeight, "test", false, true, false});
        sdl = backend.get();
        engine = std::make_unique<Engine>(Engine::Options{std::move(backend), std::make_shared<ManualClock>()});
        auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
        cam->SetBackgroundColor(Color(0.96f, 0.89f, 0.78f, 1.0f));  // the boot scene's
        canvas = DefaultControls::CreateCanvas("canvas");
    }
    ~SdlText() override {
        // Closing a font needs SDL_ttf still running, so this comes before the engine goes and
        // takes the backend with it. A font that failed to open is in the list as null and is
        // passed over.
        for (TTF_Font* f : fonts)
            if (f) TTF_CloseFont(f);
        engine.reset();
    }

    Text* Place(const std::string& content, int size, Color color, Vector2 boxSize) {
        Text* text = DefaultControls::CreateText("text", canvas->transform());
        RectTransform* rt = text->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        // A 300 x 80 box here spans 13 to 313 across and 17 to 97 up, so it stays within the
        // window and leaves the top left pixel free; Ink() and Reference() read the background
        // colour there.
        rt->SetAnchoredPosition({13, 17});
        rt->SetSizeDelta(boxSize);
        text->SetFontSize(size);
        text->SetColor(color);
        text->SetText(content);
        return text;
    }

    PixelImage Capture() {
        PixelImage got;
        // The callback writes to a local, so it has to run within the step below, before this
        // method returns.
        sdl->RequestCapture(Rect(0, 0, kWidth, kHeight), [&](PixelImage i) { got = std::move(i); });
        engine->Step(1.0 / 60);
        return got;
    }

    // The pixels that differ from the background.
    static Box Ink(const PixelImage& img) {
        Box box;
        // Any difference from the corner pixel counts as ink, so the faint smoothed edges of the
        // glyphs belong to the box too.
        const std::uint32_t background = img.PixelRGBA(0, 0);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.PixelRGBA(x, y) != background) {
                    box.x0 = std::min(box.x0, x);
                    box.y0 = std::min(box.y0, y);
                    box.x1 = std::max(box.x1, x);
                    box.y1 = std::max(box.y1, y);
                }
        return box;
    }

    // SDL_ttf's blended rendering of the text at (x, y) from the top-left, over the frame's background.
    PixelImage Reference(const std::string& content, const char* fontFile, int size, Color color, int x, int y,
                         const PixelImage& frame) {
        TTF_Font* font = TTF_OpenFont(fontFile, size);
        fonts.push_back(font);
        EXPECT_NE(font, nullptr) << fontFile;
        // Rounds to the nearest byte: 0.35 becomes 89.25, then 89.75 with the half added, and is
        // cut to 89.
        const auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, content.c_str(), {byte(color.r), byte(color.g), byte(color.b), 255});
        SDL_Surface* canvasSurface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        const std::uint32_t bg = frame.PixelRGBA(0, 0);
        SDL_FillRect(canvasSurface, nullptr, SDL_MapRGB(canvasSurface->format, bg >> 24, (bg >> 16) & 0xFF, (bg >> 8) & 0xFF));
        // The glyph surface carries the smoothing in its alpha, and blending mixes it with the
        // background as the window does.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
        SDL_Rect at{x, y, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, canvasSurface, &at);
        PixelImage out;
        out.width = kWidth;
        out.height = kHeight;
        // MaxDifference() pairs bytes by index, so the reference needs the same three-channel
        // layout and row order as the captured frame.
        out.channels = 3;
        SDL_LockSurface(canvasSurface);
        for (int row = 0; row < kHeight; ++row)
            for (int col = 0; col < kWidth; ++col) {
                // Rows are stepped by the pitch because a surface may pad them beyond 4 bytes a
                // pixel. RGBA32 names the order in memory, so the first three bytes are red, green
                // and blue on any machine.
                const auto* p = static_cast<const Uint8*>(canvasSurface->pixels) + row * canvasSurface->pitch + col * 4;
                out.pixels.insert(out.pixels.end(), {p[0], p[1], p[2]});
            }
        SDL_UnlockSurface(canvasSurface);
        SDL_FreeSurface(glyphs);
        SDL_FreeSurface(canvasSurface);
        return out;
    }

    // The largest difference of one channel between the two images.
    static int MaxDifference(const PixelImage& a, const PixelImage& b) {
        int worst = 0;
        for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
            worst = std::max(worst, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
        return worst;
    }

    // The reference that matches the frame best, over the sizes given and the places near the frame's ink.
    int BestDifference(const PixelImage& frame, const std::string& content, const char* fontFile, int minSize,
                       int maxSize, Color color) {
        const Box ink = Ink(frame);
        EXPECT_FALSE(ink.empty()) << "nothing drawn";
        // One more than two bytes can differ by, so if no size fits the ink the result fails any
        // tolerance.
        int best = 256;
        for (int size = minSize; size <= maxSize; ++size) {
            // Drawn at the origin first, to learn how large the ink is at this size and how far it
            // sits from the text's corner.
            const Box alone = Ink(Reference(content, fontFile, size, color, 0, 0, frame));
            // A size whose ink has another extent cannot match, and skipping it saves nine
            // renderings.
            if (alone.width() != ink.width() || alone.height() != ink.height()) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Takes the glyphs' own margin off again: ink found at 15 with a margin of 2
                    // puts the text at 13, and the offsets try one pixel either way.
                    const int x = ink.x0 - alone.x0 + dx, y = ink.y0 - alone.y0 + dy;
                    best = std::min(best, MaxDifference(frame, Reference(content, fontFile, size, color, x, y, frame)));
                }
        }
        return best;
    }

    SdlBackend* sdl = nullptr;
    std::unique_ptr<Engine> engine;
    Canvas* canvas = nullptr;
    std::vector<TTF_Font*> fonts;
};

constexpr int kTolerance = 3;  // rounding of the blend, out of 255

TEST_F(SdlText, LatinTextMatchesTheFontsOwnRendering) {
    const Color blue(0.18f, 0.35f, 0.55f, 1.0f);
    Place("Velmo Rooms", 40, blue, {300, 80});
    // The smallest and largest size are equal, so text drawn at any size but 40 with a different
    // extent finds no reference.
    EXPECT_LE(BestDifference(Capture(), "Velmo Rooms", kLatinFont, 40, 40, blue), kTolerance);
}

TEST_F(SdlText, ChineseTextMatchesTheFontsOwnRendering) {
    const Color red(0.7f, 0.1f, 0.1f, 1.0f);
    Place("开始游戏", 32, red, {300, 80});
    EXPECT_LE(BestDifference(Capture(), "开始游戏", kCjkFont, 32, 32, red), kTolerance);
}

TEST_F(SdlText, ShrunkBestFitTextMatchesTheFontsOwnRenderingAtItsSize) {
    const Color dark(0.1f, 0.1f, 0.1f, 1.0f);
    Text* text = Place("Decorate", 40, dark, {90, 24});  // room for one line only
    // At 40 the word does not fit a 90 x 24 box, so best fit has to shrink it. The search stops at
    // 39, which leaves unshrunk text without its own size to match.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    text->SetResizeTextMaxSize(40);
    EXPECT_LE(BestDifference(Capture(), "Decorate", kLatinFont, 8, 39, dark), kTolerance);
}

}  // namespace
}  // namespace host
