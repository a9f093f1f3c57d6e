/*
 * Turns one flag into a call to either virtual look.
 */
#include "ui-framework/UI/Scripts/UITab/UIOxTabBaseEffect.h"

namespace tarn::ui {

void UIOxTabBaseEffect::Play(bool enable) {
    if (enable)
        Enable();
    else
        Disable();
}

}  // namespace tarn::ui
