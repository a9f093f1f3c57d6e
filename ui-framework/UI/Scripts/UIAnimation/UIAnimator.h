#pragma once
// UIAnimator: the static operations that play and stop the channels of a UI element's animations.

namespace host {
class RectTransform;
}

namespace tarn::ui::animation {

class UIAnimator {
public:
    // Sets the interactable and blocks-raycasts flags of the canvas group on the target's object;
    // nothing without a target or a group.
    static void ResetCanvasGroup(host::RectTransform* target, bool interactable, bool blocksRaycasts);
};

}  // namespace tarn::ui::animation
