/*
 * Opens an SDL window and renderer, feeds input to the engine and draws its list of commands.
 * Startup has to succeed first: started_ keeps event polling, drawing and text measuring idle
 * until then. PollEvents turns SDL events into touches, keys and text, with positions in output
 * pixels counted up from the bottom. Present walks the draw list while Impl gathers quads into a
 * batch, sent off when the texture, blend mode or clip changes, so the drawing order holds.
 * Captures wait in a queue and are read back at the end of a Present.
 */
#include "host/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "host/assets/Sprite.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/render/FrameRenderer.h"
#include "host/render/Screen.h"
#include "host/render/ScreenCapture.h"
#include "host/audio/AudioSystem.h"
#include "host/audio/NullAudioDevice.h"
#include "host/backend/sdl/SdlAudioDevice.h"
#include "host/backend/sdl/SdlFontMetrics.h"
#include "host/backend/sdl/SdlFonts.h"
#include "host/ui/Font.h"
#include "host/ui/scroll/TextInput.h"
#include "host/render/RadialFill.h"
#include "host/device/Application.h"
#include "host/input/Input.h"
#include "host/input/TouchEmulator.h"
#include "host/backend/sdl/SdlTextureCache.h"
#include "host/render/PngCodec.h"

namespace host {

// The SDL objects and the drawing state. Quads collect in vertices and indices and reach the
// renderer through Flush, so code that draws directly, as DrawText does, must call Flush first, or
// quads queued earlier would land on top of it.
struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SdlTextureCache textures;
    SdlFonts fonts;
    TouchEmulator mouse;
    // Areas waiting to be read back, in screen pixels with y up, each with the callback that
    // receives its image.
    std::vector<std::pair<Rect, std::function<void(PixelImage)>>> captures;
    int drawCalls = 0;
    // The screen height of the frame being drawn, set by Present. Commands count y up and SDL
    // counts it down, so y 100 on a screen 1080 high is drawn at 980.
    int height = 0;

    // The batch being built: one texture, one blend mode, one clip.
    SDL_Texture* batchTexture = nullptr;
    SDL_BlendMode batchBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // The blend mode is a property of the texture, and one sheet can serve both normal and
    // additive batches, so it is set again at each flush. An empty batch returns early and does
    // not count as a draw call.
    void Flush() {
        if (vertices.empty()) return;
        SDL_SetTextureBlendMode(batchTexture, batchBlend);
        SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        ++drawCalls;
        vertices.clear();
        indices.clear();
    }

    // Call this before adding quads: they go out with whatever texture and blend mode are current
    // at the next flush.
    void Use(SDL_Texture* texture, SDL_BlendMode blend) {
        if (texture != batchTexture || blend != batchBlend) Flush();
        batchTexture = texture;
        batchBlend = blend;
    }

    // Rounds to the nearest step, so 0.5 becomes 128. The clamp comes first because a component
    // above 1 would not fit into a byte.
    static SDL_Color ToSdl(const Color& c) {
        auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return SDL_Color{b(c.r), b(c.g), b(c.b), b(c.a)};
    }

    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

    // A point of the quad at fractions (s across, t up) of its corners.
    static Vector2 At(const Vector2 (&c)[4], float s, float t) { return Lerp(Lerp(c[0], c[3], s), Lerp(c[1], c[2], s), t); }

    // Picks a path by draw mode, border and fill: tiles, nine patches, a radial fan or one quad.
    // An outline is drawn before the sprite and a glow after it. The corners run bottom left, top
    // left, top right, bottom right, the order that At and Quad count on. Nothing is drawn when
    // the sprite, its texture or the SDL texture is missing.
    void DrawSprite(const DrawCommand& cmd) {
        const Sprite* sprite = cmd.sprite.Get();
        if (!sprite || !sprite->texture()) return;
        const Texture2D& sheet = *sprite->texture().Get();
        SDL_Texture* tex = textures.Get(sheet, cmd.material.effect());
        if (!tex) return;
        const float tw = static_cast<float>(sheet.width()), th = static_cast<float>(sheet.height());
        // On a sheet 256 high, a rect at y 64 with height 32 gets v0 = 1 - 96/256 = 0.625 for its
        // top edge and v1 = 1 - 64/256 = 0.75 for its bottom edge.
        const Rect r = sprite->textureRect();
        // Sheet y counts up from the bottom; texture coordinates count down from the top.
        float u0 = r.x / tw, u1 = r.xMax() / tw, v0 = 1.0f - r.yMax() / th, v1 = 1.0f - r.y / th;
        // Mirroring swaps texture coordinates and leaves the corners alone, so a horizontal fill
        // of a flipped sprite still grows from the same side of the screen.
        if (cmd.flipX) std::swap(u0, u1);
        if (cmd.flipY) std::swap(v0, v1);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        Color color = cmd.color;
        if (cmd.material.effect() == Material::Effect::Outline) {
            Use(tex, blend);
            const SDL_Color rim = ToSdl(cmd.material.outlineColor());
            // The rim is the whole quad drawn four times in the outline colour, each time 2 pixels
            // to one side. The sprite drawn next covers the middle and leaves the edges showing.
            for (const Vector2 d : {Vector2(-2, 0), Vector2(2, 0), Vector2(0, -2), Vector2(0, 2)}) {
                const Vector2 moved[4] = {cmd.corners[0] + d, cmd.corners[1] + d, cmd.corners[2] + d, cmd.corners[3] + d};
                Quad(moved, u0, v0, u1, v1, rim);
            }
        }
        const Vector4 border = sprite->border();
        // A sliced sprite whose borders are all zero has no part to keep at its own size, so it
        // takes the single quad path. Tiled sprites are handled before this is looked at.
        const bool sliced = cmd.drawMode != SpriteDrawMode::Simple && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
        Use(tex, blend);
        if (cmd.drawMode == SpriteDrawMode::Tiled) {
            DrawTiled(cmd, r, border, u0, v0, u1, v1, ToSdl(color));
        } else if (!sliced) {
            Vector2 c[4] = {cmd.corners[0], cmd.corners[1], cmd.corners[2], cmd.corners[3]};
            float fu1 = u1, fv0 = v0;
            // At 0.25 the right-hand corners move in to a quarter of the width and u stops at a
            // quarter of its range, so the picture is cut off and not squeezed.
            if (cmd.fill == DrawCommand::FillMethod::Horizontal && cmd.fillAmount < 1) {
                const float f = std::clamp(cmd.fillAmount, 0.0f, 1.0f);
                c[2] = Lerp(c[1], c[2], f);
                c[3] = Lerp(c[0], c[3], f);
                fu1 = u0 + (u1 - u0) * f;
            } else if (cmd.fill == DrawCommand::FillMethod::Vertical && cmd.fillAmount < 1) {
                const float f = std::clamp(cmd.fillAmount, 0.0f, 1.0f);
                c[1] = Lerp(c[0], c[1], f);
                c[2] = Lerp(c[3], c[2], f);
                // The fill rises from the bottom edge, which is v1: with v0 0 and v1 1, a fill of
                // 0.25 puts the new top at 0.75.
                fv0 = v1 + (v0 - v1) * f;
            } else if (IsRadial(cmd.fill)) {
                // The fan takes the place of the quad, so this branch returns before the Quad call
                // below and adds the glow itself.
                RadialFan(cmd, u0, v0, u1, v1, ToSdl(color));
                return DrawGlow(cmd, tex, color, u0, v0, u1, v1);
            }
            Quad(c, u0, fv0, fu1, v1, ToSdl(color));
        } else {
            // Nine patches: the border keeps its pixel size, the middle stretches.
            const Rect box = cmd.ScreenRect();
            // A pixelScale of zero or less counts as 1.
            const float scale = cmd.pixelScale > 0 ? cmd.pixelScale : 1.0f;
            // Column edges as fractions of the box. Each border is held to half the box so that
            // the two sides cannot cross: borders of 20 pixels on a box 30 wide ask for 0.67 each,
            // get 0.5, and leave the middle no width. The lower limit of 1 avoids a division by
            // zero.
            const float xs[4] = {0, std::min(0.5f, border.x * scale / std::max(1.0f, box.width)),
                                 1 - std::min(0.5f, border.z * scale / std::max(1.0f, box.width)), 1};
            const float ys[4] = {0, std::min(0.5f, border.y * scale / std::max(1.0f, box.height)),
                                 1 - std::min(0.5f, border.w * scale / std::max(1.0f, box.height)), 1};
            const float us[4] = {u0, u0 + (u1 - u0) * border.x / r.width, u1 - (u1 - u0) * border.z / r.width, u1};
            // Runs from the bottom up to match ys, so it starts at v1. It follows that border.y is
            // the bottom border and border.w the top one, with x on the left and z on the right.
            const float vs[4] = {v1, v1 + (v0 - v1) * border.y / r.height, v0 - (v0 - v1) * border.w / r.height, v0};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const Vector2 q[4] = {At(cmd.corners, xs[i], ys[j]), At(cmd.corners, xs[i], ys[j + 1]),
                                          At(cmd.corners, xs[i + 1], ys[j + 1]), At(cmd.corners, xs[i + 1], ys[j])};
                    // Quad takes the top v first, hence vs[j + 1] before vs[j].
                    Quad(q, us[i], vs[j + 1], us[i + 1], vs[j], ToSdl(color));
                }
        }
        DrawGlow(cmd, tex, color, u0, v0, u1, v1);
    }

    // Tiled: the borders as in a sliced sprite, and the part inside them repeated at its pixel size (along
    // the edges, and both ways in the middle); the last tile of a row or column is cut, not squeezed.
    void DrawTiled(const DrawCommand& cmd, const Rect& r, const Vector4& border, float u0, float v0, float u1,
                   float v1, SDL_Color color) {
        const Rect box = cmd.ScreenRect();
        // The box's size is a divisor from here on, so an empty box has to leave first.
        if (box.width <= 0 || box.height <= 0) return;
        const float scale = cmd.pixelScale > 0 ? cmd.pixelScale : 1.0f;
        const float xs[4] = {0, std::min(0.5f, border.x * scale / box.width),
                             1 - std::min(0.5f, border.z * scale / box.width), 1};
        const float ys[4] = {0, std::min(0.5f, border.y * scale / box.height),
                             1 - std::min(0.5f, border.w * scale / box.height), 1};
        const float us[4] = {u0, u0 + (u1 - u0) * border.x / r.width, u1 - (u1 - u0) * border.z / r.width, u1};
        const float vs[4] = {v1, v1 + (v0 - v1) * border.y / r.height, v0 - (v0 - v1) * border.w / r.height, v0};
        // One tile of the middle, in fractions of the box.
        const float tileX = std::max(1.0f, (r.width - border.x - border.z) * scale) / box.width;
        // A rect 32 high with borders of 8 has a middle of 16 pixels; at scale 2 that is 32
        // pixels, or 0.25 of a box 128 high. The minimum of one pixel keeps the step above zero
        // even when the borders use up the whole rect.
        const float tileY = std::max(1.0f, (r.height - border.y - border.w) * scale) / box.height;
        constexpr int kMaxTiles = 4096;  // a tiny tile over a huge box draws stretched beyond this
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Skips patches without area, as when a border is zero or the borders have taken
                // up the middle.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                // Only the middle column and row advance tile by tile; a border column or row is
                // one step as wide as itself. Corners are thus drawn once, edges repeat one way
                // and the centre repeats both ways.
                const float stepX = i == 1 ? std::max(tileX, (xs[2] - xs[1]) / kMaxTiles) : xs[i + 1] - xs[i];
                const float stepY = j == 1 ? std::max(tileY, (ys[2] - ys[1]) / kMaxTiles) : ys[j + 1] - ys[j];
                // The small margin keeps rounding errors of the repeated additions from adding a
                // sliver of a tile at the end.
                for (float y = ys[j]; y < ys[j + 1] - 1e-6f; y += stepY) {
                    const float y1 = std::min(y + stepY, ys[j + 1]);
                    // Cuts the last tile: with a step of 0.25 and 0.1 left, it shows 0.4 of the
                    // tile's texture range. A full tile gets the whole range.
                    const float vTop = vs[j] + (vs[j + 1] - vs[j]) * (y1 - y) / stepY;
                    for (float x = xs[i]; x < xs[i + 1] - 1e-6f; x += stepX) {
                        const float x1 = std::min(x + stepX, xs[i + 1]);
                        const float uRight = us[i] + (us[i + 1] - us[i]) * (x1 - x) / stepX;
                        const Vector2 q[4] = {At(cmd.corners, x, y), At(cmd.corners, x, y1), At(cmd.corners, x1, y1),
                                              At(cmd.corners, x1, y)};
                        Quad(q, us[i], vTop, uRight, vs[j], color);
                    }
                }
            }
    }

    // Adds the sprite's light a second time over what was just drawn, with the brightness above 1
    // as its opacity: 1.4 gives an alpha of 0.4, and from 2 upwards it stays at 1. At a brightness
    // of 1 or less there is nothing to add.
    void DrawGlow(const DrawCommand& cmd, SDL_Texture* tex, Color color, float u0, float v0, float u1, float v1) {
        if (cmd.material.effect() != Material::Effect::Glow || cmd.material.brightness() <= 1) return;
        Use(tex, SDL_BLENDMODE_ADD);
        Color extra = color;
        // This replaces the alpha of the command's colour; the red, green and blue are kept.
        extra.a = std::clamp(cmd.material.brightness() - 1.0f, 0.0f, 1.0f);
        Quad(cmd.corners, u0, v0, u1, v1, ToSdl(extra));
    }

    static bool IsRadial(DrawCommand::FillMethod fill) {
        return fill == DrawCommand::FillMethod::Radial90 || fill == DrawCommand::FillMethod::Radial180 ||
               fill == DrawCommand::FillMethod::Radial360;
    }

    // The fan the UI's mesh has, laid over the command's corners with the same texture coordinates.
    void RadialFan(const DrawCommand& cmd, float u0, float v0, float u1, float v1, SDL_Color color) {
        const Rect box = cmd.ScreenRect();
        if (box.width <= 0 || box.height <= 0) return;
        const RadialFill::Sweep sweep = cmd.fill == DrawCommand::FillMethod::Radial90    ? RadialFill::Sweep::Quarter
                                        : cmd.fill == DrawCommand::FillMethod::Radial180 ? RadialFill::Sweep::Half
                                                                                         : RadialFill::Sweep::Full;
        // The fan is built in pixels of a box that starts at the origin. The loop below divides by
        // the box's size, and the same two fractions then place the point between the corners and
        // on the texture.
        const std::vector<Vector2> fan = RadialFill::Triangles(Rect(0, 0, box.width, box.height), sweep,
                                                               cmd.fillOrigin, cmd.fillClockwise, cmd.fillAmount);
        for (const Vector2& p : fan) {
            const float s = p.x / box.width, t = p.y / box.height;  // across and up
            const Vector2 at = At(cmd.corners, s, t);
            // The points come as separate triangles that share no vertices, so an index is simply
            // the place its vertex is about to take. It must be read before the vertex is added.
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(SDL_Vertex{SDL_FPoint{at.x, static_cast<float>(height) - at.y}, color,
                                          SDL_FPoint{u0 + (u1 - u0) * s, v1 + (v0 - v1) * t}});
        }
    }

    // A run of text, drawn from the top-left corner of its box (the UI lays out each line). The run is
    // rendered at its final pixel size, so it is copied 1:1 on whole pixels: the font's own rendering. A
    // textured quad would be rasterised a pixel wider than the texture and resampled into soft seams.
    void DrawText(const DrawCommand& cmd) {
        int w = 0, h = 0;
        // Rounded to a whole size of at least 1: 17.6 is rendered at 18.
        const int size = std::max(1, static_cast<int>(cmd.fontSize + 0.5f));
        SDL_Texture* tex = fonts.Render(cmd.text, size, cmd.bold, cmd.italic, w, h);
        if (!tex) return;
        const Rect box = cmd.ScreenRect();
        // The copy below goes straight to the renderer, so quads still waiting are sent first to
        // stay beneath the text.
        Flush();
        const SDL_Color color = ToSdl(cmd.color);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        // Render is not told the colour. It comes in here by modulation, which multiplies the
        // texture's own colour and alpha.
        SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(tex, color.a);
        const SDL_Rect at{static_cast<int>(std::lround(box.x)), height - static_cast<int>(std::lround(box.yMax())), w, h};
        SDL_RenderCopy(renderer, tex, nullptr, &at);
        ++drawCalls;
    }

    void DrawSolid(const DrawCommand& cmd) {
        // Sampling a white texture leaves the vertex colour as it is, so plain rectangles go
        // through the same batch as sprites.
        Use(textures.White(), SDL_BLENDMODE_BLEND);
        // A filled bar without a sprite fills as far as a sprite's would.
        Vector2 c[4] = {cmd.corners[0], cmd.corners[1], cmd.corners[2], cmd.corners[3]};
        const float f = std::clamp(cmd.fillAmount, 0.0f, 1.0f);
        if (cmd.fill == DrawCommand::FillMethod::Horizontal) {
            c[2] = Lerp(c[1], c[2], f);
            c[3] = Lerp(c[0], c[3], f);
        } else if (cmd.fill == DrawCommand::FillMethod::Vertical) {
            c[1] = Lerp(c[0], c[1], f);
            c[2] = Lerp(c[3], c[2], f);
        }
        // At a fill of zero the moved corners have met the fixed edge, and the quad would have no
        // area. The test is on the two straight fills only, because fillAmount does not change the
        // shape drawn for the others.
        if ((cmd.fill == DrawCommand::FillMethod::Horizontal || cmd.fill == DrawCommand::FillMethod::Vertical) && f <= 0)
            return;
        Quad(c, 0, 0, 1, 1, ToSdl(cmd.color));
    }

    void Draw(const DrawCommand& cmd) {
        switch (cmd.kind) {
            case DrawCommand::Kind::Sprite: DrawSprite(cmd); break;
            case DrawCommand::Kind::SolidRect: DrawSolid(cmd); break;
            case DrawCommand::Kind::Text: DrawText(cmd); break;
        }
    }

    // Runs after the last Flush and before SDL_RenderPresent, because the back buffer's contents
    // cannot be relied on once it has been presented. Each callback is called, with an empty image
    // when the area has no size or the read fails.
    void FulfilCaptures() {
        for (auto& [area, done] : captures) {
            PixelImage image;
            SDL_Rect r{static_cast<int>(area.x), height - static_cast<int>(area.yMax()), static_cast<int>(area.width),
                       static_cast<int>(area.height)};
            image.width = r.w;
            image.height = r.h;
            // Three bytes a pixel and no padding between rows, which matches the pitch of r.w * 3
            // handed to SDL: 100 by 50 pixels take 15000 bytes.
            image.channels = 3;
            image.pixels.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 3);
            if (r.w <= 0 || r.h <= 0 ||
                SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGB24, image.pixels.data(), r.w * 3) != 0)
                image = PixelImage{};
            done(std::move(image));
        }
        captures.clear();
    }

    // A quad from screen corners (y up) and texture coordinates.
    void Quad(const Vector2 (&c)[4], float u0, float v0, float u1, float v1, SDL_Color color) {
        // The software renderer's triangle filler overflows on large triangles of a large sheet and draws
        // them scrambled; pieces of at most kMaxPiece pixels a side stay well inside its range.
        constexpr float kMaxPiece = 128.0f;
        // The extent of the corners decides the number of pieces, so this also works for quads
        // that are rotated.
        float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
        for (const Vector2& p : c) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // A quad of 300 by 100 pixels gets ceil(300 / 128) = 3 columns and 1 row, so 8 vertices
        // and 18 indices. The lower limit of 1 keeps a quad without size from dividing by zero
        // below; the upper one bounds the vertex count.
        const int across = std::clamp(static_cast<int>(std::ceil((maxX - minX) / kMaxPiece)), 1, 64);
        const int up = std::clamp(static_cast<int>(std::ceil((maxY - minY) / kMaxPiece)), 1, 64);
        // Read before any vertex is added: the batch may already hold other quads, and indices
        // count from the start of the batch.
        const int base = static_cast<int>(vertices.size());
        for (int j = 0; j <= up; ++j)
            for (int i = 0; i <= across; ++i) {
                const float s = static_cast<float>(i) / static_cast<float>(across);
                const float t = static_cast<float>(j) / static_cast<float>(up);
                const Vector2 p = At(c, s, t);
                // t runs from the bottom edge (v1) to the top edge (v0).
                vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, static_cast<float>(height) - p.y}, color,
                                              SDL_FPoint{u0 + (u1 - u0) * s, v1 + (v0 - v1) * t}});
            }
        // Vertices lie row by row, across + 1 to a row: with 3 columns the point (2, 1) is base +
        // 1 * 4 + 2, or base + 6. The loop below joins each cell's four points into two triangles.
        const auto at = [&](int i, int j) { return base + j * (across + 1) + i; };
        for (int j = 0; j < up; ++j)
            for (int i = 0; i < across; ++i)
                for (int k : {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)})
                    indices.push_back(k);
    }
};

namespace {

// The keys an input field edits with; Ctrl (or Cmd) with C, X, V and A work the clipboard and select all.
void InjectEditingKey(const SDL_Keysym& key) {
    using Key = TextInput::Key;
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    // KMOD_GUI is the Cmd key on a Mac, so both habits work on each platform.
    const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    TextInput& input = TextInput::Instance();
    switch (key.sym) {
        case SDLK_BACKSPACE: return input.InjectKey(Key::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return input.InjectKey(Key::Return);
        case SDLK_DELETE: return input.InjectKey(Key::Delete);
        case SDLK_LEFT: return input.InjectKey(Key::Left, shift);
        case SDLK_RIGHT: return input.InjectKey(Key::Right, shift);
        case SDLK_HOME: return input.InjectKey(Key::Home, shift);
        case SDLK_END: return input.InjectKey(Key::End, shift);
        // Without Ctrl or Cmd the letter keys do nothing here: typed characters arrive as
        // SDL_TEXTINPUT events, and handling them twice would double them.
        case SDLK_c: if (command) input.InjectKey(Key::Copy); return;
        case SDLK_x: if (command) input.InjectKey(Key::Cut); return;
        case SDLK_v: if (command) input.InjectKey(Key::Paste); return;
        case SDLK_a: if (command) input.InjectKey(Key::SelectAll); return;
        default: return;
    }
}

}  // namespace

SdlBackend::SdlBackend() : SdlBackend(Options{}) {}
SdlBackend::SdlBackend(Options options) : options_(std::move(options)), impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr can delete Impl only where the type is complete.
SdlBackend::~SdlBackend() = default;

// Each failure is logged and returns with started_ still false, so the engine goes on without a
// window. The capture reader is installed before SDL is tried, which means that a request made
// after a failed start is still answered, with an empty image.
void SdlBackend::Startup(Engine& engine) {
    engine.Service<FrameRenderer>();  // so the first frame already has a draw list
    ScreenCapture::SetReader([this](const Rect& area, ScreenCapture::Done done) { RequestCapture(area, std::move(done)); });
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Debug::LogError(std::string("SDL could not start: ") + SDL_GetError());
        return;
    }
    impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options_.width, options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        Debug::LogError(std::string("SDL could not open a window: ") + SDL_GetError());
        return;
    }
    Uint32 flags = options_.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options_.vsync && !options_.software) flags |= SDL_RENDERER_PRESENTVSYNC;
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, flags);
    // When the first choice cannot be made, the software renderer is tried, so a machine without
    // working acceleration still shows a picture.
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        Debug::LogError(std::string("SDL could not make a renderer: ") + SDL_GetError());
        return;
    }
    if (options_.software) options_.vsync = false;
    impl_->textures.SetRenderer(impl_->renderer);
    if (impl_->fonts.Open(impl_->renderer)) {
        // The provider's lambda shares ownership, so the metrics live as long as the provider
        // does. They are built on impl_->fonts, and Shutdown therefore removes the provider before
        // it closes the fonts.
        auto metrics = std::make_shared<SdlFontMetrics>(impl_->fonts);
        Font::SetMetricsProvider([metrics](const std::string&) { return metrics; });
    }
    int w = 0, h = 0;
    // Asks for the size in pixels, which on a high-dpi display can be larger than the window size
    // requested above.
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    Screen::SetResolution(w, h);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0) Screen::SetDpi(ddpi);
    // The mixer opens at the first sound; without an output the null device's play heads serve as before.
    if (options_.audio) {
        auto nullDevice = std::make_unique<NullAudioDevice>(engine.clock());
        AudioSystem::Instance().SetDevice(std::make_unique<SdlAudioDevice>(std::move(nullDevice)));
    }
    // Links open in the desktop's browser through SDL, never through a shell.
    Application::SetUrlOpener([](const std::string& url) { SDL_OpenURL(url.c_str()); });
    Application::SetClipboard(Application::Clipboard{
        [] {
            // SDL hands over a copy that must be released with SDL_free, so the text is moved into
            // a string first. Null is read as empty text.
            char* text = SDL_GetClipboardText();
            std::string out = text ? text : "";
            SDL_free(text);
            return out;
        },
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
    // Set last, so that a start which stopped halfway does not count as started.
    started_ = true;
}

// Returns false once SDL_QUIT has been seen, though the rest of the queue is still handled first.
// A backend that did not start returns true, so it does not end the run.
bool SdlBackend::PollEvents(Engine& engine) {
    (void)engine;
    if (!started_) return true;
    SDL_Event e;
    bool keepRunning = true;
    int windowW = 1, windowH = 1, outputW = 1, outputH = 1;
    SDL_GetWindowSize(impl_->window, &windowW, &windowH);
    SDL_GetRendererOutputSize(impl_->renderer, &outputW, &outputH);
    // Window points to screen pixels with y up (they differ on high-dpi displays).
    auto toScreen = [&](float x, float y) {
        // With a window of 800 by 600 and an output of 1600 by 1200, the point (100, 50) becomes
        // (200, 1100): both are doubled, then y is taken from the height.
        const float sx = static_cast<float>(outputW) / static_cast<float>(std::max(1, windowW));
        const float sy = static_cast<float>(outputH) / static_cast<float>(std::max(1, windowH));
        return Vector2(x * sx, static_cast<float>(outputH) - y * sy);
    };
    // Held keys make the mouse stand in for a two-finger gesture. Ctrl wins when Alt is held as
    // well.
    auto modifier = [] {
        const SDL_Keymod m = SDL_GetModState();
        if (m & KMOD_CTRL) return TouchEmulator::Modifier::Pinch;
        if (m & KMOD_ALT) return TouchEmulator::Modifier::Rotate;
        return TouchEmulator::Modifier::None;
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: keepRunning = false; break;
            case SDL_MOUSEMOTION:
                // SDL can also report a finger as a mouse with this id. Such events are skipped
                // here and for the buttons, as the finger events below already deliver the touch
                // and it would count twice.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    impl_->mouse.MouseMove(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID) {
                    // Left is 0 and right is 1; the middle button and any further ones share 2.
                    const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                    impl_->mouse.MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN,
                                             toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                             modifier());
                }
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The event's own y is the amount scrolled, so the pointer's position is asked for
                // separately.
                SDL_GetMouseState(&mx, &my);
                impl_->mouse.Wheel(static_cast<float>(e.wheel.y), toScreen(static_cast<float>(mx), static_cast<float>(my)));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
                // Touch positions come normalised, y down.
                const Vector2 at(e.tfinger.x * static_cast<float>(outputW), (1.0f - e.tfinger.y) * static_cast<float>(outputH));
                // SDL's finger ids are 64 bits wide, so the last three digits are used to fit an
                // int: 12345 becomes 345. A finger keeps its id while it is down, so its phases
                // carry the same number.
                Input::InjectTouch(static_cast<int>(e.tfinger.fingerId % 1000), at, phase);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Keys without a counterpart give None and are not passed on. The back button of a
                // phone counts as Escape.
                const KeyCode key = [&] {
                    switch (e.key.keysym.sym) {
                        case SDLK_ESCAPE:
                        case SDLK_AC_BACK: return KeyCode::Escape;
                        case SDLK_RETURN: return KeyCode::Return;
                        case SDLK_SPACE: return KeyCode::Space;
                        case SDLK_BACKSPACE: return KeyCode::Backspace;
                        case SDLK_TAB: return KeyCode::Tab;
                        case SDLK_LEFT: return KeyCode::LeftArrow;
                        case SDLK_RIGHT: return KeyCode::RightArrow;
                        case SDLK_UP: return KeyCode::UpArrow;
                        case SDLK_DOWN: return KeyCode::DownArrow;
                        case SDLK_LSHIFT: return KeyCode::LeftShift;
                        case SDLK_LCTRL: return KeyCode::LeftControl;
                        case SDLK_LALT: return KeyCode::LeftAlt;
                        case SDLK_HOME:
                        case SDLK_AC_HOME: return KeyCode::Home;
                        default: return KeyCode::None;
                    }
                }();
                // Repeats are left out here because a held key is already down; the text field
                // below does want them, so that holding Backspace goes on deleting.
                if (key != KeyCode::None && !e.key.repeat) Input::InjectKey(key, e.type == SDL_KEYDOWN);
                // Editing keys go to the focused input field, repeats included.
                if (e.type == SDL_KEYDOWN && TextInput::Instance().active()) InjectEditingKey(e.key.keysym);
                break;
            }
            case SDL_TEXTINPUT:
                if (TextInput::Instance().active()) TextInput::Instance().InjectText(e.text.text);
                break;
            case SDL_TEXTEDITING:
                if (TextInput::Instance().active()) TextInput::Instance().InjectComposition(e.edit.text);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // The renderer is asked again because the event carries the size in window
                    // units, while Screen works in output pixels.
                    int w = 0, h = 0;
                    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
                    Screen::SetResolution(w, h);
                }
                break;
            default: break;
        }
    }
    impl_->mouse.EndOfEvents();
    // The desktop sends typed text only while a field has the focus.
    const bool typing = TextInput::Instance().active();
    // Compared with SDL's own state, so text input is switched when the focus changes and not on
    // each poll.
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (typing)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    return keepRunning;
}

void SdlBackend::Present(Engine& engine) {
    if (!started_) return;
    Impl& d = *impl_;
    // With this option a frame that no capture is waiting for is not drawn at all.
    if (options_.capturedFramesOnly && d.captures.empty()) return;
    const DrawList& list = engine.Service<FrameRenderer>().drawList();
    d.drawCalls = 0;
    d.height = Screen::height();
    // Black shows wherever no camera clears and nothing is drawn.
    SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
    SDL_RenderClear(d.renderer);
    // Mirrors the clip set on the renderer: null for none, otherwise it points at clipRect.
    // Whoever changes one must change the other, or the comparison in draw goes wrong.
    const SDL_Rect* currentClip = nullptr;
    SDL_Rect clipRect{};
    // Fills the camera's rectangle only, since SDL_RenderClear would wipe the whole target and
    // with it what earlier cameras drew. The flush puts their last batch beneath the fill, and the
    // clip is lifted because a fill obeys it.
    auto clearCamera = [&](const CameraPass& pass) {
        d.Flush();
        const Color c = pass.clearColor;
        SDL_Rect vp{static_cast<int>(pass.pixelRect.x), d.height - static_cast<int>(pass.pixelRect.yMax()),
                    static_cast<int>(pass.pixelRect.width), static_cast<int>(pass.pixelRect.height)};
        SDL_RenderSetClipRect(d.renderer, nullptr);
        currentClip = nullptr;
        SDL_SetRenderDrawColor(d.renderer, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                               static_cast<Uint8>(c.b * 255), 255);
        SDL_RenderFillRect(d.renderer, &vp);
    };
    auto draw = [&](const DrawCommand& cmd) {
        // Masks: a change of clip ends the batch.
        const bool wantClip = cmd.clip.has_value();
        SDL_Rect next{};
        if (wantClip)
            next = SDL_Rect{static_cast<int>(cmd.clip->x), d.height - static_cast<int>(cmd.clip->yMax()),
                            static_cast<int>(cmd.clip->width), static_cast<int>(cmd.clip->height)};
        // Compared by value, so neighbouring commands under the same mask stay in one batch.
        if (wantClip != (currentClip != nullptr) ||
            (wantClip && (next.x != clipRect.x || next.y != clipRect.y || next.w != clipRect.w || next.h != clipRect.h))) {
            // The waiting quads belong to the old clip, so they have to go out before the new one
            // is set.
            d.Flush();
            clipRect = next;
            currentClip = wantClip ? &clipRect : nullptr;
            SDL_RenderSetClipRect(d.renderer, currentClip);
        }
        d.Draw(cmd);
    };
    // Commands come grouped by camera, in camera order, the screen overlay last.
    std::size_t next = 0;
    // next only moves forward, so a command is drawn once. With commands for cameras 0, 0, 1 and
    // then the overlay, the first round takes two, the second takes one, and the loop further down
    // draws the rest. A camera without commands can still clear its area.
    for (std::size_t cam = 0; cam < list.cameras.size(); ++cam) {
        if (list.cameras[cam].clears) clearCamera(list.cameras[cam]);
        for (; next < list.commands.size() && list.commands[next].camera == static_cast<int>(cam); ++next)
            draw(list.commands[next]);
    }
    d.Flush();
    SDL_RenderSetClipRect(d.renderer, nullptr);
    // Reset together with the renderer's clip; otherwise an overlay command with the same mask as
    // the last camera command would be taken as already clipped.
    currentClip = nullptr;
    for (; next < list.commands.size(); ++next) draw(list.commands[next]);
    d.Flush();
    // Comes after the overlay has been flushed, so a capture shows the whole frame.
    d.FulfilCaptures();
    SDL_RenderPresent(d.renderer);
}

// When the backend has not started, this returns false and leaves width and height untouched.
bool SdlBackend::MeasureText(const std::string& text, int size, bool bold, bool italic, int& width, int& height) {
    return started_ && impl_->fonts.Measure(text, size, bold, italic, width, height);
}

int SdlBackend::lastDrawCalls() const { return impl_->drawCalls; }

// A backend that has not started answers at once with an empty image, so the caller is not left
// waiting. Otherwise the answer comes during the next Present that draws.
void SdlBackend::RequestCapture(const Rect& area, std::function<void(PixelImage)> done) {
    if (!started_) {
        done(PixelImage{});
        return;
    }
    impl_->captures.emplace_back(area, std::move(done));
}

// The order matters: textures belong to the renderer and are freed along with it, so they are
// released first, then the renderer, then its window. The metrics provider is taken away before
// the fonts it measures with are closed.
void SdlBackend::Shutdown(Engine& engine) {
    (void)engine;
    impl_->textures.Clear();
    Font::SetMetricsProvider({});
    impl_->fonts.Close();
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    // Cleared so that a second call does not destroy the same objects again.
    impl_->renderer = nullptr;
    impl_->window = nullptr;
    if (started_) {
        SDL_Quit();
    }
    started_ = false;
}

}  // namespace host
