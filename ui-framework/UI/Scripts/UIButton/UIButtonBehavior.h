#pragma once
// UIButtonBehavior: what a UIButton does for one of its seven behaviours: a punch or a state animation
// on the button, the sound, callback and event of OnTrigger. A behaviour that is not Enabled does
// nothing.
//
//   button->OnClick.Enabled = true;
//   button->OnClick.PunchAnimation->Scale.Enabled = true;   // a bounce on every click
//   button->OnClick.OnTrigger.AudioName = "TapButton";

#include <functional>
#include <optional>

#include "host/core/Routine.h"
#include "ui-framework/UI/Scripts/UIAnimation/ButtonAnimationType.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAction.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimation.h"
#include "ui-framework/UI/Scripts/UIButton/UIButtonBehaviorType.h"

namespace tarn::ui {

class UIButton;

class UIButtonBehavior {
public:
    using Callback = std::function<void()>;

    bool Enabled = false;
    animation::ButtonAnimationType ButtonAnimationType = animation::ButtonAnimationType::Punch;
    // Cleared for DisableInterval after a pointer enter or exit ran.
    bool Ready = true;
    // Seconds of real time a pointer enter or exit stays locked out after it ran; 0 or less: none.
    float DisableInterval = 0.4f;
    UIAction OnTrigger;
    // Either may be missing; a missing animation plays nothing, not even the sound.
    std::optional<animation::UIAnimation> PunchAnimation;
    std::optional<animation::UIAnimation> StateAnimation;

    explicit UIButtonBehavior(UIButtonBehaviorType type, bool enabled = false);

    // Back to a new behaviour of that type (disabled).
    void Reset(UIButtonBehaviorType type);
    UIButtonBehaviorType BehaviorType() const { return _behaviorType; }

    // Plays the animation of ButtonAnimationType on the button from its start values (a state from
    // wherever it is now), then the sound when withSound. The callbacks come at the animation's start
    // delay and at its end, on real time.
    void PlayAnimation(UIButton& button, bool withSound, Callback onStart = {}, Callback onComplete = {});
    // Waits the animation's start delay, calls onStart, waits the rest of its duration, calls onComplete.
    // Nothing for a missing or empty animation.
    static host::Routine InvokeCallbacks(std::optional<animation::UIAnimation> animation, Callback onStart,
                                         Callback onComplete);

private:
    UIButtonBehaviorType _behaviorType;
};

}  // namespace tarn::ui
