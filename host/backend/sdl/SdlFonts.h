#pragma once
// SdlFonts: text through SDL2_ttf with fonts from the system's packages: DejaVu Sans for Latin text and
// WenQuanYi Micro Hei for text with Chinese characters. Fonts are opened once per size; rendered runs are
// cached, so a text that does not change costs one texture.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace host {

class SdlFonts {
public:
    SdlFonts() = default;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;
    ~SdlFonts();

    // False when SDL2_ttf cannot start or no font file is found.
    bool Open(SDL_Renderer* renderer);
    bool IsOpen() const { return renderer_ != nullptr && !latinPath_.empty(); }

    // Width and height in pixels of one line of text.
    bool Measure(const std::string& text, int size, bool bold, bool italic, int& width, int& height);
    // A white rendering of the line (tint it with colour modulation); nullptr for an empty text.
    SDL_Texture* Render(const std::string& text, int size, bool bold, bool italic, int& width, int& height);
    // The advance of one character in pixels at a whole size (0 when no font has it).
    int GlyphAdvance(char32_t character, int size, bool bold, bool italic);
    // The distance between the baselines of two lines.
    int LineSkip(int size);
    void Close();

private:
    TTF_Font* FontFor(const std::string& text, int size, bool bold, bool italic);
    TTF_Font* FontFor(bool cjk, int size, bool bold, bool italic);

    SDL_Renderer* renderer_ = nullptr;
    std::string latinPath_;
    std::string cjkPath_;
    std::map<std::tuple<bool, int, int>, TTF_Font*> fonts_;
    struct Run {
        SDL_Texture* texture;
        int width, height;
        std::uint64_t lastUsed;
    };
    std::map<std::tuple<std::string, int, int>, Run> runs_;
    std::uint64_t clock_ = 0;
};

}  // namespace host
