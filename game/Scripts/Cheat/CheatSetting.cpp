/*
 * Turns repeated taps into one request to the UI manager for the cheat popup.
 */
#include "game/Scripts/Cheat/CheatSetting.h"

#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

bool CheatSetting::IsTestMode = false;

void CheatSetting::Start() {
    if (host::GameObject* test = _objTest.Get()) test->SetActive(false);
}

void CheatSetting::OnToggleTestModeClick() {
    // The count rises before the test, so with 7 the seventh tap compares 7 < 7 and goes on.
    if (++_curCount < _toggleCount) return;
    _curCount = 0;
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Cheat));
}

}  // namespace velmo
