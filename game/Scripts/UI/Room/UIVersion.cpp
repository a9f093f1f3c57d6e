/*
 * Writes the application's version into the assigned text on Start, or into the Text on its own
 * object when none is assigned.
 */
#include "game/Scripts/UI/Room/UIVersion.h"

#include "host/core/GameObject.h"
#include "host/device/Application.h"
#include "host/text/Format.h"
#include "host/ui/Text.h"

namespace velmo {

void UIVersion::SetText(host::Text* text) { text_ = text; }

void UIVersion::Start() {
    host::Text* text = text_ ? text_.Get() : gameObject()->GetComponent<host::Text>();
    if (text) text->SetText(host::Format("{0}", host::Application::version()));
}

}  // namespace velmo
