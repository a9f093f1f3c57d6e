#include "game/Scripts/UI/MainMenu/Gacha/UIGachaItemListPopup.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"

namespace velmo {

host::GameObject* UIGachaItemListPopup::BuildTemplate() {
    return UIRecordingPopup::BuildTemplate<UIGachaItemListPopup>(
        LingoLocalizationManager::GetString("txtGachaDropList", LocalizationCategory::Shop));
}

}  // namespace velmo
