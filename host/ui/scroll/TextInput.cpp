/*
 * Routes text, composition and editing keys to the one field that holds the focus. Each inject
 * call asks focused() anew and drops its input when that gives nothing, so callers need not check
 * first.
 */
#include "host/ui/scroll/TextInput.h"

#include "host/core/Engine.h"
#include "host/ui/scroll/InputField.h"

namespace host {

TextInput& TextInput::Instance() {
    return Engine::Current().Service<TextInput>();
}

InputField* TextInput::focused() const {
    InputField* field = focused_.Get();
    // A disabled field keeps its place in focused_ but gets no input; enabled again, it receives
    // typing without a new SetFocused.
    return field && field->isActiveAndEnabled() ? field : nullptr;
}

void TextInput::SetFocused(InputField* field) {
    focused_ = field;
}

void TextInput::InjectText(std::string_view utf8) {
    if (InputField* field = focused()) field->Insert(utf8);
}

void TextInput::InjectComposition(std::string_view utf8) {
    if (InputField* field = focused()) field->SetComposition(utf8);
}

void TextInput::InjectKey(Key key, bool shift) {
    InputField* field = focused();
    if (!field) return;
    using Move = InputField::Move;
    // Shift matters to the four caret moves alone; the other keys ignore it.
    switch (key) {
        case Key::Backspace: field->Backspace(); break;
        case Key::Return: field->Submit(); break;
        case Key::Delete: field->Delete(); break;
        case Key::Left: field->MoveCaret(Move::Left, shift); break;
        case Key::Right: field->MoveCaret(Move::Right, shift); break;
        case Key::Home: field->MoveCaret(Move::Home, shift); break;
        case Key::End: field->MoveCaret(Move::End, shift); break;
        case Key::Copy: field->Copy(); break;
        case Key::Cut: field->Cut(); break;
        case Key::Paste: field->Paste(); break;
        case Key::SelectAll: field->SelectAll(); break;
    }
}

}  // namespace host
