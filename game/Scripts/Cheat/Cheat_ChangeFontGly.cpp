/*
 * Works in two steps that share two lists: the scan appends text references, and the font change
 * then reads only the old-font list. Scan first, and Reset before scanning the same root again, or
 * its texts are listed twice.
 */
#include "game/Scripts/Cheat/Cheat_ChangeFontGly.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"

namespace velmo {

void Cheat_ChangeFontGly::UpdateGlyFromRoot(host::GameObject* root) {
    if (!root) return;
    for (host::Text* text : root->GetComponentsInChildren<host::Text>(true)) {
        // With no old font set, every text counts as other.
        const bool old = _oldFont && text->font() == *_oldFont;
        (old ? oldFontTexts_ : otherTexts_).push_back(host::Ref<host::Text>(text));
    }
}

void Cheat_ChangeFontGly::ChangeFont() {
    if (!_newFont) {
        host::Debug::LogError("new font is null");
        return;
    }
    for (const host::Ref<host::Text>& ref : oldFontTexts_) {
        host::Text* text = ref.Get();
        // Skips texts destroyed since the scan.
        if (!text) continue;
        text->SetFont(*_newFont);
        text->SetLayoutDirty();
    }
    host::Debug::LogError("Change font success. ");
}

void Cheat_ChangeFontGly::Reset() {
    oldFontTexts_.clear();
    otherTexts_.clear();
}

}  // namespace velmo
