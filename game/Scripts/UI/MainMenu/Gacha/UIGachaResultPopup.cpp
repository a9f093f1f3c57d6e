#include "game/Scripts/UI/MainMenu/Gacha/UIGachaResultPopup.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"

namespace velmo {

host::GameObject* UIGachaResultPopup::BuildTemplate() {
    return UIRecordingPopup::BuildTemplate<UIGachaResultPopup>(
        LingoLocalizationManager::GetString("txtTabGacha", LocalizationCategory::SceneMenu));
}

}  // namespace velmo
