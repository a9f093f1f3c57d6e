#pragma once
// UIMainMenuWonderIcon: a wonder card's picture: the wonder's icon by its id, in grey or in colour.
//
//   icon->Setup(600001);
//   icon->EnableGrayScale(true);

#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/render/Material.h"

namespace velmo {

class UIMainMenuWonderIcon : public host::Behaviour {
public:
    // Scene data.
    void SetIcon(UIIcon* icon) { _uiIcon = icon; }
    host::Material _matDefault;
    host::Material _matGrayScale{host::Material::Effect::GreyScale};

    void Setup(int wonderId);
    void EnableGrayScale(bool on);

    UIIcon* Icon() const { return _uiIcon.Get(); }

private:
    host::Ref<UIIcon> _uiIcon;
};

}  // namespace velmo
