/*
 * Shows a wonder's picture by passing its id as text to a UIIcon, and switches that icon's image
 * between the default and grey materials.
 */
#include "game/Scripts/UI/MainMenu/UIMainMenuWonderIcon.h"

#include <string>

#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/ui/Image.h"

namespace velmo {

void UIMainMenuWonderIcon::Setup(int wonderId) {
    if (UIIcon* icon = _uiIcon.Get()) icon->Setup(std::to_string(wonderId), ItemType::Wonder, false);
}

void UIMainMenuWonderIcon::EnableGrayScale(bool on) {
    if (UIIcon* icon = _uiIcon.Get())
        if (host::Image* image = icon->ImgIcon()) image->SetMaterial(on ? _matGrayScale : _matDefault);
}

}  // namespace velmo
