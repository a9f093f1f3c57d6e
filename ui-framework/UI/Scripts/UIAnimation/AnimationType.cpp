/*
 * Spells animation types as text for tween ids.
 */
#include "ui-framework/UI/Scripts/UIAnimation/AnimationType.h"

namespace tarn::ui::animation {

const char* ToString(AnimationType type) {
    switch (type) {
        case AnimationType::Undefined:
            return "Undefined";
        case AnimationType::Show:
            return "Show";
        case AnimationType::Hide:
            return "Hide";
        case AnimationType::Loop:
            return "Loop";
        case AnimationType::Punch:
            return "Punch";
        case AnimationType::State:
            return "State";
    }
    // Undefined has a name of its own, so the empty string marks only values outside the
    // enumeration; a new enumerator needs its own case.
    return "";
}

}  // namespace tarn::ui::animation
