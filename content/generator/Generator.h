#pragma once

#include <filesystem>
#include <string>

#include "content/generator/Catalogue.h"
#include "content/generator/RoomMaps.h"
#include "content/generator/UiArt.h"

namespace content::generator {

// The content generator: draws every picture and sound of the game from the catalogue and writes them
// as bundle source folders for the content tool, plus contact sheets for people to look at.
//
//   <out>/bundles/<theme id>/       one atlas per decoration theme: "<id>", "<id>_b", "<id>_<colour>", "<id>_b_<colour>"
//   <out>/bundles/99900/            the silhouettes, "<larger>_<smaller>" and "w_<y>_<z>"
//   <out>/bundles/<map>/            one per map: the map text and the finished room's picture, both named
//                                   by the map (a theme map: the theme's picture and one per room)
//   <out>/bundles/deco_theme/       one icon per decoration theme, named by the theme id
//   <out>/bundles/ui_common/        currency icons, jump tokens and the common widgets
//   <out>/bundles/room_backgrounds/ "bg_<n>" and "light_<n>"
//   <out>/bundles/loading_backgrounds/ "loading_<n>"
//   <out>/bundles/room_effects/     "puff", "cross", "flash", "firework" and "sky"
//   <out>/resources/AudioDataManager/ the sounds and their list
//   <out>/resources/UISkin/         the templates' panels, buttons, icons and reward box
//   <out>/resources/HiveWorld/      the home world's shadow room and its two plus badges
//   <out>/contact-sheets/           one labelled sheet per set
//
// The same catalogue always gives the same bytes: nothing reads the clock or an unseeded random source.
class Generator {
public:
    struct Summary {
        int sprites = 0;
        int sounds = 0;
        int bundles = 0;
    };

    // Replaces what an earlier run wrote under `out`. Throws ContentError on a bad catalogue or a failed write.
    static Summary Run(const Catalogue& catalogue, const std::vector<MapBundle>& maps, const std::filesystem::path& out);

    // One decoration sprite facing front-left (or seen from behind), in a colour (0 is the plain one).
    // Its pivot is the screen point of the decoration's front-left-bottom corner.
    static NamedSprite Decoration(const DecorationRow& row, const ThemePalette& theme, bool back, int colour);
    // The silhouette of a footprint: the floor (or wall) parallelogram 2 px inside the footprint, white
    // with a 2 px grey rim (the game tints both with the silhouette colour); a wall's is a framed panel.
    static NamedSprite Silhouette(const IsoPoint& size, bool wall);
    // "w_<y>_<z>" for a wall decoration, else "<larger of x and y>_<smaller>", sizes in their shortest form.
    static std::string SilhouetteName(const IsoPoint& size, bool wall);
    // The sprite name of a decoration view: the id, "_b" for the back, "_<colour>" for a colour above 0.
    static std::string SpriteName(int id, bool back, int colour);
};

}  // namespace content::generator
