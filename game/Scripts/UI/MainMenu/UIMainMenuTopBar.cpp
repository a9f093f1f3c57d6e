#include "game/Scripts/UI/MainMenu/UIMainMenuTopBar.h"

#include "host/core/GameObject.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

namespace velmo {

void UIMainMenuTopBar::Awake() {
    animationComponent_ = GetComponent<tarn::ui::UIAnimationComponent>();
    // Out of sight until the menu shows it, so its first Show slides it in.
    if (tarn::ui::UIAnimationComponent* anim = animationComponent_.Get()) anim->Hide(true);
}

void UIMainMenuTopBar::Show() {
    if (tarn::ui::UIAnimationComponent* anim = animationComponent_.Get()) anim->Show();
}

void UIMainMenuTopBar::Hide() {
    if (tarn::ui::UIAnimationComponent* anim = animationComponent_.Get()) anim->Hide(false);
}

}  // namespace velmo
