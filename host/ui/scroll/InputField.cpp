#include "host/ui/scroll/InputField.h"

#include "host/core/GameObject.h"
#include "host/text/Utf8.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/TextInput.h"

namespace host {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters beyond ASCII count as letters for names (Zoë, Łukasz).
bool IsNameLetter(char32_t c) {
    return IsAsciiLetter(c) || (c > 0x7F && !Utf8::IsWhiteSpace(c));
}
char32_t Upper(char32_t c) {
    return (c >= U'a' && c <= U'z') ? c - (U'a' - U'A') : c;
}
char32_t Lower(char32_t c) {
    return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
}
bool Contains(const std::u32string& s, char32_t c) {
    return s.find(c) != std::u32string::npos;
}

int Utf16Units(char32_t c) {
    return c > 0xFFFF ? 2 : 1;
}

std::string Encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += Utf8::Encode(c);
    return out;
}

}  // namespace

Text* InputField::textComponent() const {
    return textComponent_.Get();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    // Whatever the user types is shown as typed, never read as markup.
    if (text) text->SetSupportRichText(false);
    UpdateLabel();
}

Graphic* InputField::placeholder() const {
    return placeholder_.Get();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    UpdateLabel();
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0 && static_cast<int>(Utf8::Utf16Length(text)) > characterLimit_) {
        std::u32string kept;
        int units = 0;
        for (char32_t c : Utf8::Decode(text)) {
            if (units + Utf16Units(c) > characterLimit_) break;
            units += Utf16Units(c);
            kept.push_back(c);
        }
        text = Encode(kept);
    }
    if (text == text_) return;
    text_ = std::move(text);
    UpdateLabel();
    if (notify) onValueChanged_.Invoke(text_);
}

char32_t InputField::Validate(const std::u32string& current, char32_t c) const {
    if (c < 0x20 || c == 0x7F || c == kReplacement) return 0;
    const char32_t last = current.empty() ? 0 : current.back();
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return c;
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            if (IsDigit(c)) return c;
            return (c == U'-' && current.empty()) ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return c;
            if (c == U'-' && current.empty()) return c;
            return (c == U'.' && !Contains(current, U'.')) ? c : 0;
        case ContentType::Alphanumeric:
            return (IsDigit(c) || IsAsciiLetter(c)) ? c : 0;
        case ContentType::Name:
            if (IsNameLetter(c)) return (current.empty() || last == U' ') ? Upper(c) : Lower(c);
            if (c == U'\'')
                return (!current.empty() && last != U' ' && last != U'\'' && !Contains(current, U'\'')) ? c
                                                                                                        : 0;
            if (c == U' ') return (!current.empty() && last != U' ' && last != U'\'') ? c : 0;
            return 0;
        case ContentType::EmailAddress: {
            if (IsDigit(c) || IsAsciiLetter(c)) return c;
            if (c == U'@') return Contains(current, U'@') ? 0 : c;
            if (c == U'.') return (last != U'.') ? c : 0;
            static constexpr std::u32string_view kSigns = U"!#$%&'*+-/=?^_`{|}~";
            return kSigns.find(c) != std::u32string_view::npos ? c : 0;
        }
    }
    return 0;
}

void InputField::Append(std::string_view utf8) {
    if (!IsInteractable()) return;
    std::u32string current = Utf8::Decode(text_);
    int units = 0;
    for (char32_t c : current) units += Utf16Units(c);
    for (char32_t typed : Utf8::Decode(utf8)) {
        const char32_t c = Validate(current, typed);
        if (c == 0) continue;
        if (characterLimit_ > 0 && units + Utf16Units(c) > characterLimit_) break;
        units += Utf16Units(c);
        current.push_back(c);
    }
    Set(Encode(current), true);
}

void InputField::Backspace() {
    if (!IsInteractable() || text_.empty()) return;
    std::u32string current = Utf8::Decode(text_);
    current.pop_back();
    Set(Encode(current), true);
}

void InputField::Submit() {
    const std::string submitted = text_;
    DeactivateInputField();
    onSubmit_.Invoke(submitted);
}

bool InputField::isFocused() const {
    return TextInput::Instance().focused() == this;
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    TextInput::Instance().SetFocused(this);
}

void InputField::DeactivateInputField() {
    // Read the raw focus: a field going inactive is no longer "focused()" but still holds it.
    TextInput& input = TextInput::Instance();
    if (input.focused_.Get() == this) input.SetFocused(nullptr);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    (void)eventData;
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateLabel() {
    const bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
    if (Text* label = textComponent_.Get()) {
        if (masked)
            label->SetText(std::string(Utf8::Decode(text_).size(), '*'));
        else
            label->SetText(text_);
    }
    if (Graphic* p = placeholder_.Get()) p->gameObject()->SetActive(text_.empty());
}

}  // namespace host
