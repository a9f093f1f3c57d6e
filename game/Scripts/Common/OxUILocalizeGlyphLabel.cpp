/*
 * Keeps a text component showing the raw translation of one term. Enabling subscribes Refresh to
 * the shared table's language change and disabling ends that, so the text is brought up to date on
 * enabling, on a language switch and on a new term.
 */
#include "game/Scripts/Common/OxUILocalizeGlyphLabel.h"

#include <utility>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"

namespace velmo {

void OxUILocalizeGlyphLabel::Awake() {
    if (!lbl) lbl = host::Ref<host::Text>(GetComponent<host::Text>());
}

void OxUILocalizeGlyphLabel::OnEnable() {
    languageSubscription_ = LingoLocalizationManager::Table().languageChanged().Subscribe(this, [this] { Refresh(); });
    if (!lbl) {
        host::Debug::LogError("Not found Text component " + gameObject()->name());
        return;
    }
    Refresh();
}

void OxUILocalizeGlyphLabel::OnDisable() {
    LingoLocalizationManager::Table().languageChanged().Unsubscribe(languageSubscription_);
    languageSubscription_ = 0;
}

void OxUILocalizeGlyphLabel::SetTerm(std::string newTerm) {
    term = std::move(newTerm);
    // While disabled only the term is stored; the next OnEnable shows it.
    if (isActiveAndEnabled()) Refresh();
}

void OxUILocalizeGlyphLabel::Refresh() {
    if (host::Text* text = lbl.Get()) text->SetText(LingoLocalizationManager::Table().GetTranslation(term).value_or(""));
}

}  // namespace velmo
