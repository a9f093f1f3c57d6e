#pragma once
// UIOxTabBaseEffect: how a UIOxTab shows whether its button can be pressed. The base shows nothing;
// UIOxTabFullEffect swaps colours, places, scales and sprites.

#include "host/core/Behaviour.h"

namespace tarn::ui {

class UIOxTabBaseEffect : public host::Behaviour {
public:
    // The normal look (the button can be pressed).
    virtual void Enable() {}
    // The look of the current tab, whose button cannot be pressed.
    virtual void Disable() {}

    // Enable when enable is true, else Disable.
    void Play(bool enable);
};

}  // namespace tarn::ui
