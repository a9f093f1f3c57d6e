#pragma once
// UIMainMenuTopBar: the menu's top bar (it holds the money bar and the menu's buttons). It slides in and
// out with its animation, never instantly; it starts out of sight, until the menu shows it.

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace tarn::ui {
class UIAnimationComponent;
}  // namespace tarn::ui

namespace velmo {

class UIMainMenuTopBar : public host::Behaviour {
public:
    void Show();
    void Hide();

protected:
    // Takes the bar's animation from its own object (added before the bar) and hides it at once.
    void Awake() override;

private:
    host::Ref<tarn::ui::UIAnimationComponent> animationComponent_;
};

}  // namespace velmo
