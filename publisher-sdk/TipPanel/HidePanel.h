#pragma once
// HidePanel: hides the panel it sits on. DeActive is for a control or an animation to call; with a delay
// set, the panel also hides itself that many seconds of game time after it was shown (or restarted).

#include "host/core/Behaviour.h"

class HidePanel : public host::Behaviour {
public:
    void DeActive();
    // 0 (the default) leaves hiding to whoever calls DeActive.
    void SetHideAfter(float seconds) { hideAfter_ = seconds; }
    float hideAfter() const { return hideAfter_; }
    // Starts the delay again, as if the panel had just been shown.
    void Restart();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float hideAfter_ = 0;
};
