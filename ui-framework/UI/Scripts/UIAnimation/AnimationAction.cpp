/*
 * Spells animation channels as text for tween ids.
 */
#include "ui-framework/UI/Scripts/UIAnimation/AnimationAction.h"

namespace tarn::ui::animation {

const char* ToString(AnimationAction action) {
    switch (action) {
        case AnimationAction::Move:
            return "Move";
        case AnimationAction::Rotate:
            return "Rotate";
        case AnimationAction::Scale:
            return "Scale";
        case AnimationAction::Fade:
            return "Fade";
    }
    // Reached only by values cast from outside the enumeration; a new enumerator needs its own
    // case above.
    return "";
}

}  // namespace tarn::ui::animation
