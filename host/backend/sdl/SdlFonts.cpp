/*
 * Picks a Latin or CJK font for a piece of text, measures it, and renders it to textures through
 * SDL_ttf. Open finds the font paths; fonts are then opened on first use and kept by script, size
 * and style. Rendered strings sit in a second cache that drops the least recently used entry once
 * full. Both caches own what they hold until Close, which has to run while the renderer still
 * exists, because destroying a renderer frees its textures too.
 */
#include "host/backend/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

#include "host/core/Debug.h"

namespace host {

namespace {

const char* kLatinFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const char* kCjkFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                           "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"};

std::string FirstExisting(const char* const* paths, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (std::filesystem::exists(paths[i])) return paths[i];
    return {};
}

// True when the text holds a character from the CJK blocks (by UTF-8 lead bytes of U+2E80 and up).
bool HasCjk(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xE2 && c <= 0xEF && i + 1 < text.size()) {
            const auto c2 = static_cast<unsigned char>(text[i + 1]);
            // The last six bits are left at zero, which is enough because 0x2E80 is a multiple of
            // 64. For E4 B8 AD this gives 0x4E00, so the text counts as CJK.
            const unsigned cp = ((c & 0x0Fu) << 12) | ((c2 & 0x3Fu) << 6);
            if (cp >= 0x2E80) return true;
        }
    }
    return false;
}

constexpr std::size_t kMaxRuns = 512;

}  // namespace

SdlFonts::~SdlFonts() { Close(); }

bool SdlFonts::Open(SDL_Renderer* renderer) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Debug::LogError(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    renderer_ = renderer;
    latinPath_ = FirstExisting(kLatinFonts, std::size(kLatinFonts));
    cjkPath_ = FirstExisting(kCjkFonts, std::size(kCjkFonts));
    if (latinPath_.empty()) Debug::LogError("No font found: install fonts-dejavu-core");
    // Without a CJK font, such text is still drawn, using the Latin file.
    if (cjkPath_.empty()) cjkPath_ = latinPath_;
    return IsOpen();
}

void SdlFonts::Close() {
    for (auto& [key, run] : runs_)
        if (run.texture) SDL_DestroyTexture(run.texture);
    runs_.clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    // Fonts must be closed before TTF_Quit. Clearing renderer_ afterwards keeps a second Close,
    // such as the destructor's, from quitting again.
    fonts_.clear();
    if (renderer_ && TTF_WasInit()) TTF_Quit();
    renderer_ = nullptr;
}

TTF_Font* SdlFonts::FontFor(const std::string& text, int size, bool bold, bool italic) {
    // One match switches the whole string to the CJK font; a string is not split between fonts.
    return FontFor(HasCjk(text), size, bold, italic);
}

TTF_Font* SdlFonts::FontFor(bool cjk, int size, bool bold, bool italic) {
    if (!IsOpen() || size <= 0) return nullptr;
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    auto key = std::make_tuple(cjk, size, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont((cjk ? cjkPath_ : latinPath_).c_str(), size);
    if (font) TTF_SetFontStyle(font, style);
    // A failed open is stored as null too, so the file is not tried again on every call.
    fonts_[key] = font;
    return font;
}

bool SdlFonts::Measure(const std::string& text, int size, bool bold, bool italic, int& width, int& height) {
    TTF_Font* font = FontFor(text, size, bold, italic);
    width = height = 0;
    if (!font) return false;
    if (text.empty()) {
        // Empty text has no width but still reports the height of a line.
        height = TTF_FontHeight(font);
        return true;
    }
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0;
}

int SdlFonts::GlyphAdvance(char32_t character, int size, bool bold, bool italic) {
    TTF_Font* font = FontFor(character >= 0x2E80, size, bold, italic);
    int advance = 0;
    if (!font || TTF_GlyphMetrics32(font, static_cast<Uint32>(character), nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return 0;
    return advance;
}

int SdlFonts::LineSkip(int size) {
    TTF_Font* font = FontFor(false, size, false, false);
    // With no font, the size itself stands in, so lines keep a usable height.
    return font ? TTF_FontLineSkip(font) : size;
}

SDL_Texture* SdlFonts::Render(const std::string& text, int size, bool bold, bool italic, int& width, int& height) {
    width = height = 0;
    if (text.empty()) return nullptr;
    const int style = (bold ? 1 : 0) | (italic ? 2 : 0);
    auto key = std::make_tuple(text, size, style);
    if (auto it = runs_.find(key); it != runs_.end()) {
        // A hit renews the entry's age, which is what the eviction below compares.
        it->second.lastUsed = ++clock_;
        width = it->second.width;
        height = it->second.height;
        return it->second.texture;
    }
    TTF_Font* font = FontFor(text, size, bold, italic);
    if (!font) return nullptr;
    // White lets a colour modulation on the texture give the text any tint.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    // Evicting before the insert keeps the map at 512 entries or fewer and the new run out of the
    // search. The evicted texture is destroyed, so callers should not hold a returned pointer
    // across later calls, nor destroy it themselves.
    if (runs_.size() >= kMaxRuns) {  // forget the run used longest ago
        auto oldest = runs_.begin();
        for (auto it = runs_.begin(); it != runs_.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
        runs_.erase(oldest);
    }
    runs_[key] = Run{texture, width, height, ++clock_};
    return texture;
}

}  // namespace host
