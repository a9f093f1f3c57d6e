#pragma once
// UiCanvas_Icon: the simulator's float icon. On OpenIcon (posx, posy) it moves the icon to
// (E.x * posx, E.y * posy), E being the end rectangle's anchored position at the far corner of the
// icon's range, so the two are fractions of the way there; then it shows. HiddenIcon or its BtnClose
// closes it. OpenIcon without two floats is one error line and changes nothing.

#include "host/core/Ref.h"
#include "host/ui/RectTransform.h"
#include "publisher-sdk/ADPrefabs/AdPlaceholder.h"

namespace VeySDK {

class UiCanvas_Icon : public AdPlaceholder {
public:
    host::Ref<host::Button> BtnClose;
    host::Ref<host::RectTransform> IconRectTransform;
    host::Ref<host::RectTransform> EndRectTransform;
    host::Ref<host::RectTransform> canvasRectTransform;

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) override;
    // Logs the canvas's width and height and moves the end rectangle to (width, -height). Not called.
    void Init();

protected:
    std::vector<ClientEventType> Events() const override {
        return {ClientEventType::OpenIcon, ClientEventType::HiddenIcon};
    }
    host::Button* FindCloseButton() const override { return BtnClose.Get(); }
};

}  // namespace VeySDK
