#pragma once
// UIMainMenuColor: the colours of one card palette. Cards and tabs hold an array of them, normally one per
// MainColorType, and take the first whose type matches; the Grey one is the locked look.
//
//   const UIMainMenuColor* palette = UIMainMenuColor::Find(palettes, MainColorType::Cyan);

#include <vector>

#include "game/Scripts/Configs/Room/MainColorType.h"
#include "host/assets/Sprite.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"

namespace host {
class Image;
}  // namespace host

namespace velmo {

struct UIMainMenuColor {
    MainColorType ColorType = MainColorType::Grey;
    host::Ref<host::Sprite> SprTitleBg;
    host::Color MainBgColor{1, 1, 1, 1};
    host::Color MainOutlineColor{1, 1, 1, 1};
    host::Color ItemOutlineColor{1, 1, 1, 1};
    host::Color PatternFgColor_0{0, 0, 0, 1};
    host::Color PatternFgColor_1{1, 1, 1, 1};

    // The first palette of that type; none when the array has none.
    static const UIMainMenuColor* Find(const std::vector<UIMainMenuColor>& palettes, MainColorType type);

    // The coloured images of a theme card or theme item; any may be missing.
    struct CardImages {
        host::Image* BgTitle = nullptr;
        host::Image* Bg = nullptr;
        host::Image* BgOutline = nullptr;
        host::Image* FgPattern0 = nullptr;
        host::Image* FgPattern1 = nullptr;
    };
    // Title sprite, background, outline and both pattern colours onto the card.
    void ApplyTo(const CardImages& images) const;
};

}  // namespace velmo
