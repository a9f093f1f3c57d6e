#include "host/ui/scroll/TextInput.h"

#include "host/core/Engine.h"
#include "host/ui/scroll/InputField.h"

namespace host {

TextInput& TextInput::Instance() {
    return Engine::Current().Service<TextInput>();
}

InputField* TextInput::focused() const {
    InputField* field = focused_.Get();
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void TextInput::SetFocused(InputField* field) {
    focused_ = field;
}

void TextInput::InjectText(std::string_view utf8) {
    if (InputField* field = focused()) field->Append(utf8);
}

void TextInput::InjectKey(Key key) {
    InputField* field = focused();
    if (!field) return;
    if (key == Key::Backspace)
        field->Backspace();
    else
        field->Submit();
}

}  // namespace host
