/*
 * Puts the translated words on the label before the base class types them in, at every show.
 */
#include "game/Scripts/Tutorial/TutorialDoTextWithLingo.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"

namespace velmo {

void TutorialDoTextWithLingo::Show() {
    // Ends any typing still running before the label's text is replaced.
    StopTyping();
    if (host::Text* label = _txt.Get()) label->SetText(LingoLocalizationManager::GetString(_key, _category));
    TutorialDoTextSetting::Show();
}

}  // namespace velmo
