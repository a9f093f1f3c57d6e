#pragma once
// TextInput: the seam between keyboards and the focused input field. The backend feeds what the user
// types (SDL_TEXTINPUT text as UTF-8, and the editing keys); tests inject the same way. Typed text goes to
// the input field that has the focus, and nowhere while none has it. `active()` tells the backend when to
// switch the platform's text input (and a phone's on-screen keyboard) on.
//
//   TextInput::Instance().InjectText("Zoë");
//   TextInput::Instance().InjectKey(TextInput::Key::Return);

#include <string_view>

#include "host/core/EngineService.h"
#include "host/core/Ref.h"

namespace host {

class InputField;

class TextInput final : public EngineService {
public:
    // The editing keys; the backend maps Ctrl+C, Ctrl+X, Ctrl+V and Ctrl+A to the last four.
    enum class Key { Backspace, Return, Delete, Left, Right, Home, End, Copy, Cut, Paste, SelectAll };

    static TextInput& Instance();

    void InjectText(std::string_view utf8);
    // With shift, the caret keys stretch the selection.
    void InjectKey(Key key, bool shift = false);
    // What an input method is composing (SDL's editing text); an empty text ends it.
    void InjectComposition(std::string_view utf8);

    // The field that gets typed text, nullptr when none has the focus.
    InputField* focused() const;
    bool active() const { return focused() != nullptr; }

private:
    friend class InputField;
    void SetFocused(InputField* field);
    Ref<InputField> focused_;
};

}  // namespace host
