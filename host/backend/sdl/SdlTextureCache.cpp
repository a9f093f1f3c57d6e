/*
 * Turns pictures into SDL textures and keeps one for each pair of source texture and effect. Get
 * is the way in: on a miss it takes the texture's in-memory pixels or else decodes its PNG file,
 * and Upload copies them into an RGBA32 surface, applies the effect and makes the texture. A
 * failure is stored as null, so a bad sheet is not tried again until Clear. The renderer must be
 * set before the first Get, and Clear has to run before that renderer is destroyed.
 */
#include "host/backend/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <algorithm>

#include "host/core/Debug.h"
#include "host/render/PngCodec.h"

namespace host {

namespace {

// Rewrites the pixels of an RGBA32 surface for an effect.
void Process(SDL_Surface* s, Material::Effect effect) {
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        // Rows are pitch bytes apart, which may be more than w * 4 because of padding.
        Uint8* row = px + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + x * 4;
            // The weights add up to 256, so the shift scales the sum back to 0..255: white stays
            // 255, pure red gives 19635 >> 8 = 76.
            const int grey = (p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8;
            switch (effect) {
                case Material::Effect::GreyScale: p[0] = p[1] = p[2] = static_cast<Uint8>(grey); break;
                case Material::Effect::Locked: p[0] = p[1] = p[2] = static_cast<Uint8>(grey / 2); break;
                // Alpha is left alone, so the picture becomes a white silhouette that can be
                // tinted.
                case Material::Effect::Colourless: p[0] = p[1] = p[2] = 255; break;
                // A picture not yet in colour: its grey, a quarter of the way to white, so it still shows
                // every shape of the room.
                case Material::Effect::BlackAndWhite:
                    // Black becomes 63, a grey of 100 becomes 138, and white stays 255.
                    p[0] = p[1] = p[2] = static_cast<Uint8>(grey + (255 - grey) / 4);
                    break;
                default: break;
            }
        }
    }
}

// Must name the same effects as the switch in Process: Get treats an effect left out here as
// Default, so its pixels would never be changed.
bool ChangesPixels(Material::Effect e) {
    return e == Material::Effect::GreyScale || e == Material::Effect::Locked || e == Material::Effect::Colourless ||
           e == Material::Effect::BlackAndWhite;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() { Clear(); }

SDL_Texture* SdlTextureCache::Upload(const PixelImage& image, Material::Effect effect) {
    if (image.empty() || (image.channels != 3 && image.channels != 4)) return nullptr;
    // Widened before multiplying, so a large picture does not overflow int. A 10 by 10 picture
    // with 3 channels needs 300 bytes; a shorter buffer is refused.
    const std::size_t needed = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                               static_cast<std::size_t>(image.channels);
    if (image.pixels.size() < needed) return nullptr;
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return nullptr;
    auto* out = static_cast<Uint8*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.PixelRGBA(x, y);
            Uint8* q = out + y * rgba->pitch + x * 4;
            // Red is in the top byte of the packed value: 0x11223344 is written as 11, 22, 33, 44,
            // the byte order RGBA32 has on every platform.
            q[0] = static_cast<Uint8>(p >> 24);
            q[1] = static_cast<Uint8>(p >> 16);
            q[2] = static_cast<Uint8>(p >> 8);
            q[3] = static_cast<Uint8>(p);
        }
    if (effect != Material::Effect::Default) Process(rgba, effect);
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, rgba);
    SDL_FreeSurface(rgba);
    return made;
}

void SdlTextureCache::Clear() {
    for (auto& [key, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    textures_.clear();
    if (white_) SDL_DestroyTexture(white_);
    white_ = nullptr;
}

SDL_Texture* SdlTextureCache::White() {
    // Made on first use; without a renderer the result is null and a later call tries again.
    if (!white_ && renderer_) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        white_ = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
    }
    return white_;
}

SDL_Texture* SdlTextureCache::Get(const Texture2D& texture, Material::Effect effect) {
    // Effects that leave the pixels alone share the Default entry instead of each storing an
    // identical copy.
    if (!ChangesPixels(effect)) effect = Material::Effect::Default;
    const auto key = std::make_pair(Ref<Texture2D>(const_cast<Texture2D*>(&texture)).Key(), static_cast<int>(effect));
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* made = nullptr;
    if (const PixelImage* pixels = texture.pixels()) {
        made = Upload(*pixels, effect);
        if (!made) Debug::LogError("Cannot upload the texture " + texture.name() + ": " + SDL_GetError());
    } else if (const auto decoded = PngCodec::DecodeFile(texture.filePath())) {
        made = Upload(*decoded, effect);
        if (!made)
            Debug::LogError("Cannot upload the sheet " + texture.filePath().string() + ": " + SDL_GetError());
    } else {
        Debug::LogError("Cannot read the sheet " + texture.filePath().string() + ": not a readable PNG file");
    }
    // Null is stored as well, which keeps a failing sheet from being decoded and logged every
    // frame.
    textures_[key] = made;
    return made;
}

}  // namespace host
