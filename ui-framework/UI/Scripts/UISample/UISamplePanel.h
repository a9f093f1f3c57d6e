#pragma once
// UISamplePanel: the framework's sample panel. Its three buttons open the message box without a
// parameter, show the loading blocker for 2 s and queue the error alert "Fire in the hole!"; each
// writes its information line first.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace tarn::ui {

class UIButton;

class UISamplePanel : public host::Behaviour {
public:
    // Scene data; the panel wires their clicks when it wakes.
    host::Ref<UIButton> OpenPopupButton;
    host::Ref<UIButton> ShowLoadingButton;
    host::Ref<UIButton> ShowAlertButton;

    void OnOpenPopupClick();
    void OnShowLoadingClick();
    void OnShowAlertClick();

protected:
    void Awake() override;
};

}  // namespace tarn::ui
