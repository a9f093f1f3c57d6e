#pragma once

#include <string>
#include <vector>

#include "content/tool/PngImage.h"
#include "content/tool/SpriteSettings.h"

namespace content::generator {

// A finished picture with its name and the settings its bundle gives it.
struct NamedSprite {
    std::string name;
    PngImage image;
    SpriteSettings settings;
};

// The flat interface art, in the colours of the game's look: the five built-in currency icons (Coin,
// Gem, Energy, HintPoint, Help) at 128 px, the small jump tokens that fly to the counters, and the common
// widgets (a nine-sliced panel and button, a tray slot, a progress bar's back and fill).
class UiArt {
public:
    static std::vector<NamedSprite> CurrencyIcons();
    static std::vector<NamedSprite> JumpTokens();
    static std::vector<NamedSprite> Widgets();
};

}  // namespace content::generator
