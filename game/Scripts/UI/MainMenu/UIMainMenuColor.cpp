/*
 * Finds the palette for a colour type and paints a card's images with it.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuColor.h"

#include "host/ui/Image.h"

namespace velmo {

// Returns a pointer into the caller's vector, valid only while that vector is neither resized nor
// destroyed.
const UIMainMenuColor* UIMainMenuColor::Find(const std::vector<UIMainMenuColor>& palettes, MainColorType type) {
    for (const UIMainMenuColor& palette : palettes)
        if (palette.ColorType == type) return &palette;
    return nullptr;
}

// ItemOutlineColor is not applied here; room cards read it themselves.
void UIMainMenuColor::ApplyTo(const CardImages& images) const {
    if (images.BgTitle) images.BgTitle->SetSprite(SprTitleBg);
    if (images.Bg) images.Bg->SetColor(MainBgColor);
    if (images.BgOutline) images.BgOutline->SetColor(MainOutlineColor);
    if (images.FgPattern0) images.FgPattern0->SetColor(PatternFgColor_0);
    if (images.FgPattern1) images.FgPattern1->SetColor(PatternFgColor_1);
}

}  // namespace velmo
