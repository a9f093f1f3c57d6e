#pragma once
// UILoopAnimation: plays its element's loop animation for as long as it is on (enabled, on an active
// object), on real time, and puts the element back at its start values when switched off. A tapping
// hand's press, a blinking badge.
//
//   auto* tap = hand->AddComponent<tarn::ui::UILoopAnimation>();
//   tap->Animation.Scale.Enabled = true;   // the loop's channels, as in any loop animation
//   tap->SetEnabled(false);                // stopped, back at its start

#include "ui-framework/UI/Scripts/Base/UIBaseComponent.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimation.h"

namespace tarn::ui {

class UILoopAnimation : public UIBaseComponent {
public:
    animation::UIAnimation Animation{animation::AnimationType::Loop};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tarn::ui
