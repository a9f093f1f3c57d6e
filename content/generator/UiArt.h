#pragma once

#include <string>
#include <vector>

#include "content/generator/Colour.h"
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
    // The skin every screen template draws with, read by name at build time: the nine-sliced "panel",
    // "alert" (a smaller panel on a soft shadow), the white "panel_white" and "panel_top" (only its top
    // corners rounded) that a card's palette tints, and one button per role ("button_primary",
    // "button_secondary", "button_warning"); the tab icons ("tab_room", "tab_theme", "tab_wonder",
    // "tab_shop", "tab_hive", "tab_challenge") and the control icons ("icon_back", "icon_settings",
    // "icon_rotate", "icon_preview", "icon_hint", "icon_help", "icon_close", "icon_arrow"), drawn white over
    // a grey outline so the template's colour tints them; and the reward box ("reward_closed",
    // "reward_ready", "reward_opened") in its own colours.
    static std::vector<NamedSprite> Skin();
    // The "commonicons" atlas of the icon widget's other item kinds, named by the kind's number: coin "1",
    // gem "2", energy "3", hint "4", wood "5", ticket "6", help "7" and voucher "13".
    static std::vector<NamedSprite> CommonIcons();
    // A shop offer's icon: a heap of its currency growing with `tier` (0 the smallest offer), or for a
    // package ("Package" or any kind without a currency) a gift box whose colours change with the tier.
    static NamedSprite ShopIcon(const std::string& name, const std::string& kind, int tier);
    // A 128 px round badge in `fill` with the picture shrunk into its middle.
    static PngImage Badge(const PngImage& picture, const Colour& fill);
};

}  // namespace content::generator
