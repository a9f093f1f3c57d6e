#pragma once
// UISetExtensions: sets a control's value with or without its change notification.
//
//   UISetExtensions::Set(musicToggle, muted, false);  // shows the stored setting without reacting to it

namespace host {
class Toggle;
class Slider;
class Scrollbar;
class Dropdown;
}  // namespace host

namespace tarn {

class UISetExtensions {
public:
    // Notifies the control's change listeners only when sendCallback is set.
    static void Set(host::Toggle& toggle, bool value, bool sendCallback);
    static void Set(host::Slider& slider, float value, bool sendCallback);
    static void Set(host::Scrollbar& scrollbar, float value, bool sendCallback);
    // Never notifies; the caption then shows the new option.
    static void Set(host::Dropdown& dropdown, int value);
};

}  // namespace tarn
