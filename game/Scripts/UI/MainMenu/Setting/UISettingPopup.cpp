#include "game/Scripts/UI/MainMenu/Setting/UISettingPopup.h"

namespace velmo {

host::GameObject* UISettingPopup::BuildTemplate() { return UIRecordingPopup::BuildTemplate<UISettingPopup>("Settings"); }

}  // namespace velmo
