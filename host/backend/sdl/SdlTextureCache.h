#pragma once
// SdlTextureCache: sheet textures decoded once from their files, and a pre-processed copy of a sheet for each
// material effect that changes its pixels (grey scale, colourless, black and white, locked).

#include <map>
#include <utility>

#include "host/assets/Texture2D.h"
#include "host/core/Ref.h"
#include "host/render/Material.h"
#include "host/render/PixelImage.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace host {

class SdlTextureCache {
public:
    SdlTextureCache() = default;
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;
    ~SdlTextureCache();

    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    // nullptr when the sheet cannot be read (logged once).
    SDL_Texture* Get(const Texture2D& texture, Material::Effect effect);
    // A 1x1 white texture for solid rectangles.
    SDL_Texture* White();
    void Clear();

private:
    // An in-memory texture's pixels as an RGBA32 texture (nullptr when they cannot be uploaded).
    SDL_Texture* Upload(const PixelImage& image, Material::Effect effect);

    SDL_Renderer* renderer_ = nullptr;
    std::map<std::pair<std::uint64_t, int>, SDL_Texture*> textures_;
    SDL_Texture* white_ = nullptr;
};

}  // namespace host
