/*
 * Sets a control's value through either its notifying or its silent setter, with sendCallback
 * alone deciding which one runs. The dropdown overload has no such choice and stays silent.
 */
#include "ui-framework/UI/Scripts/Utils/UISetExtensions.h"

#include "host/ui/Scrollbar.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "host/ui/scroll/Dropdown.h"

namespace tarn {

void UISetExtensions::Set(host::Toggle& toggle, bool value, bool sendCallback) {
    if (sendCallback)
        toggle.SetIsOn(value);
    else
        toggle.SetIsOnWithoutNotify(value);
}

void UISetExtensions::Set(host::Slider& slider, float value, bool sendCallback) {
    if (sendCallback)
        slider.SetValue(value);
    else
        slider.SetValueWithoutNotify(value);
}

void UISetExtensions::Set(host::Scrollbar& scrollbar, float value, bool sendCallback) {
    if (sendCallback)
        scrollbar.SetValue(value);
    else
        scrollbar.SetValueWithoutNotify(value);
}

void UISetExtensions::Set(host::Dropdown& dropdown, int value) {
    dropdown.SetValueWithoutNotify(value);
    // Comes after the value is stored, because the caption is drawn from the selected option.
    dropdown.RefreshShownValue();
}

}  // namespace tarn
