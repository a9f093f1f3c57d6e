/*
 * Holds the text as UTF-8 but edits it as decoded characters, so the caret and anchor never count
 * bytes. Typing, pasting, Backspace and Delete decode the text, change that copy and hand it to
 * Commit, which stores it, redraws the label and raises the change event. Text set from code goes
 * through Set instead, which applies the character limit. UpdateLabel rewrites the label and the
 * placeholder's visibility, while UpdateCaret, run from Update, lays the caret bar and selection
 * tint over the label's glyphs. The focus itself is held by TextInput, which this code asks each
 * time.
 */
#include "host/ui/scroll/InputField.h"

#include <algorithm>
#include <cmath>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/TextGenerator.h"
#include "host/text/Utf8.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "host/device/Application.h"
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
// Only ASCII letters change case; a letter such as 'é' comes back as it is, here and in Lower.
char32_t Upper(char32_t c) {
    return (c >= U'a' && c <= U'z') ? c - (U'a' - U'A') : c;
}
char32_t Lower(char32_t c) {
    return (c >= U'A' && c <= U'Z') ? c + (U'a' - U'A') : c;
}
bool Contains(const std::u32string& s, char32_t c) {
    return s.find(c) != std::u32string::npos;
}

// A character above 0xFFFF is a surrogate pair in UTF-16, so one emoji uses up 2 of the character
// limit.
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
    // Running the current text through Set cuts it to a shorter limit; a text that still fits is
    // found unchanged there and raises no event.
    Set(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    // Masking depends on the type, so the label has to be rebuilt; the new type's checks apply to
    // characters inserted from now on.
    UpdateLabel();
}

void InputField::Set(std::string text, bool notify) {
    if (characterLimit_ > 0 && static_cast<int>(Utf8::Utf16Length(text)) > characterLimit_) {
        std::u32string kept;
        int units = 0;
        for (char32_t c : Utf8::Decode(text)) {
            // Stops before a character that would not fit whole: with a limit of 3, "ab" and an
            // emoji make 4 units, so "ab" is kept and the pair is not split.
            if (units + Utf16Units(c) > characterLimit_) break;
            units += Utf16Units(c);
            kept.push_back(c);
        }
        text = Encode(kept);
    }
    // Setting the same text again leaves the caret and selection where they are and raises
    // nothing.
    if (text == text_) return;
    text_ = std::move(text);
    // Both positions must move before UpdateLabel runs: it splices a composition in at them, and
    // an old position past the end of a shorter text would be out of range.
    caret_ = anchor_ = static_cast<int>(Utf8::Decode(text_).size());
    UpdateLabel();
    if (notify) onValueChanged_.Invoke(text_);
}

char32_t InputField::Validate(const std::u32string& before, const std::u32string& whole, char32_t c) const {
    // Control characters, DEL and the Unicode replacement character are refused for every content
    // type, so a pasted tab or line break drops out.
    if (c < 0x20 || c == 0x7F || c == kReplacement) return 0;
    const std::u32string& current = whole;
    const char32_t last = before.empty() ? 0 : before.back();
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return c;
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            if (IsDigit(c)) return c;
            // An empty `before` is not enough: with the caret at 0 in "-5" it is empty too, and
            // only the search of the whole text refuses a second '-'.
            return (c == U'-' && before.empty() && !Contains(current, U'-')) ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return c;
            if (c == U'-' && before.empty() && !Contains(current, U'-')) return c;
            return (c == U'.' && !Contains(current, U'.')) ? c : 0;
        case ContentType::Alphanumeric:
            return (IsDigit(c) || IsAsciiLetter(c)) ? c : 0;
        case ContentType::Name:
            // The case follows from the character before the caret alone, so typing "mARY ann"
            // gives "Mary Ann".
            if (IsNameLetter(c)) return (before.empty() || last == U' ') ? Upper(c) : Lower(c);
            if (c == U'\'')
                return (!before.empty() && last != U' ' && last != U'\'' && !Contains(current, U'\'')) ? c
                                                                                                       : 0;
            if (c == U' ') return (!before.empty() && last != U' ' && last != U'\'') ? c : 0;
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

void InputField::Select(int anchor, int caret) {
    const int length = static_cast<int>(Utf8::Decode(text_).size());
    anchor_ = std::clamp(anchor, 0, length);
    caret_ = std::clamp(caret, 0, length);
    UpdateLabel();
}

void InputField::SelectAll() {
    Select(0, static_cast<int>(Utf8::Decode(text_).size()));
}

std::string InputField::SelectedText() const {
    const std::u32string chars = Utf8::Decode(text_);
    const auto from = static_cast<std::size_t>(std::min(caret_, anchor_));
    const auto to = static_cast<std::size_t>(std::max(caret_, anchor_));
    return Encode(chars.substr(from, to - from));
}

void InputField::EraseSelection(std::u32string& chars) {
    const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    // Without a selection the range is empty, so nothing is erased and the caret stays; Insert
    // relies on this and calls it unconditionally.
    chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    caret_ = anchor_ = from;
}

void InputField::Commit(const std::u32string& chars) {
    caret_ = anchor_ = std::clamp(caret_, 0, static_cast<int>(chars.size()));
    std::string text = Encode(chars);
    // An edit can end in the same text, as when 'a' is typed over a selected 'a'. The label is
    // still refreshed, which restarts the blink, but no change is announced.
    if (text == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(text);
    UpdateLabel();
    onValueChanged_.Invoke(text_);
}

void InputField::Insert(std::string_view utf8) {
    if (!IsInteractable()) return;
    // Inserted text takes the place of whatever was being composed, so the composition must not be
    // drawn beside it.
    composition_.clear();
    std::u32string chars = Utf8::Decode(text_);
    // The selection goes before anything is counted or checked, so its characters free up room
    // under the limit and do not block, say, a new '.' replacing the old one.
    EraseSelection(chars);
    int units = 0;
    for (char32_t c : chars) units += Utf16Units(c);
    for (char32_t typed : Utf8::Decode(utf8)) {
        // Rebuilt for each character, because the one just accepted decides how the next is
        // judged, as with capitals in names.
        const std::u32string before = chars.substr(0, static_cast<std::size_t>(caret_));
        const char32_t c = Validate(before, chars, typed);
        if (c == 0) continue;
        // A refused character is skipped, but reaching the limit ends the loop: pasting "1a2b3"
        // into an empty integer field with a limit of 2 gives "12".
        if (characterLimit_ > 0 && units + Utf16Units(c) > characterLimit_) break;
        units += Utf16Units(c);
        chars.insert(static_cast<std::size_t>(caret_), 1, c);
        ++caret_;
        anchor_ = caret_;
    }
    Commit(chars);
}

void InputField::Backspace() {
    if (!IsInteractable()) return;
    std::u32string chars = Utf8::Decode(text_);
    if (HasSelection()) {
        EraseSelection(chars);
    } else {
        if (caret_ == 0) return;
        // The caret steps left first and the character it passed is erased: in "abc" with the
        // caret at 2, 'b' goes and the caret ends at 1.
        chars.erase(static_cast<std::size_t>(--caret_), 1);
        anchor_ = caret_;
    }
    Commit(chars);
}

void InputField::Delete() {
    if (!IsInteractable()) return;
    std::u32string chars = Utf8::Decode(text_);
    if (HasSelection()) {
        EraseSelection(chars);
    } else {
        // Nothing stands after the caret at the end of the text. Elsewhere the caret keeps its
        // place, as the following characters slide up to it.
        if (caret_ >= static_cast<int>(chars.size())) return;
        chars.erase(static_cast<std::size_t>(caret_), 1);
    }
    Commit(chars);
}

// With the anchor at 1 and the caret at 4, Left drops the selection at 1 and Right at 4, while
// Left with extendSelection keeps the anchor and moves the caret to 3.
void InputField::MoveCaret(Move move, bool extendSelection) {
    const int length = static_cast<int>(Utf8::Decode(text_).size());
    int caret = caret_;
    if (!extendSelection && HasSelection() && (move == Move::Left || move == Move::Right)) {
        // An arrow first collapses the selection to its side.
        caret = move == Move::Left ? std::min(caret_, anchor_) : std::max(caret_, anchor_);
    } else {
        switch (move) {
            case Move::Left: caret = caret_ - 1; break;
            case Move::Right: caret = caret_ + 1; break;
            case Move::Home: caret = 0; break;
            case Move::End: caret = length; break;
        }
    }
    // Left at the start gives -1 and Right at the end gives length + 1; the clamp turns both into
    // staying put.
    caret = std::clamp(caret, 0, length);
    Select(extendSelection ? anchor_ : caret, caret);
}

bool InputField::IsMasked() const {
    return contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
}

void InputField::Copy() const {
    if (HasSelection() && !IsMasked()) Application::SetSystemCopyBuffer(SelectedText());
}

void InputField::Cut() {
    if (!HasSelection() || IsMasked() || !IsInteractable()) return;
    // Must come before Backspace, which erases the selection that Copy reads.
    Copy();
    Backspace();
}

void InputField::Paste() {
    Insert(Application::systemCopyBuffer());
}

void InputField::SetComposition(std::string_view utf8) {
    if (!IsInteractable()) return;
    // Only the label shows this text; text_ stays as it was and no change event is raised until
    // Insert brings the final characters.
    composition_ = std::string(utf8);
    UpdateLabel();
}

void InputField::Submit() {
    // A copy, so each onSubmit handler gets the text as it was on Return even if one of them
    // clears the field. The focus is dropped before they run, which lets a handler activate the
    // field again.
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

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!isFocused()) return;  // the first tap only gives the focus
    // Sets the anchor as well as the caret, and OnDrag then stretches the selection from that
    // anchor.
    SetCaretPosition(CaretIndexAt(eventData.position));
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    // Read before activating, so a single click that only brings the focus leaves the caret where
    // it was. A selection made since the press, as by a drag, is also left standing.
    const bool wasFocused = isFocused();
    ActivateInputField();
    // Activation is refused for a field that is inactive or not interactable.
    if (!isFocused()) return;
    if (eventData.clickCount >= 2)
        SelectWordAt(CaretIndexAt(eventData.position));
    else if (wasFocused && !HasSelection())
        SetCaretPosition(CaretIndexAt(eventData.position));
}

void InputField::OnDrag(PointerEventData& eventData) {
    if (!isFocused()) return;
    Select(anchor_, CaretIndexAt(eventData.position));
}

int InputField::CaretIndexAt(Vector2 screenPoint) const {
    const int length = static_cast<int>(Utf8::Decode(text_).size());
    const Text* label = textComponent_.Get();
    if (!label) return length;
    // A screen-space canvas's world units are screen pixels.
    const Vector3 local = label->transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    for (const TextGlyph& g : label->GenerateLayout().glyphs) {
        // The label can show more characters than the text has while something is being composed;
        // an index past the text is no caret position.
        if (g.source.isTag || g.charIndex >= length) continue;
        // A glyph's centre divides its two boundaries. With glyphs spanning 0 to 10 and 10 to 20,
        // x = 12 passes the first centre at 5, stops before the second at 15 and gives index 1.
        if (local.x < g.quad.center().x) return g.charIndex;
    }
    return length;
}

float InputField::BoundaryX(int index) const {
    const Text* label = textComponent_.Get();
    if (!label) return 0;
    const TextLayout layout = label->GenerateLayout();
    // The answer for a label without glyphs. Later x holds the right edge of the last glyph
    // passed, which is the boundary at the end of the text.
    float x = label->rectTransform()->rect().xMin();
    bool any = false;
    for (const TextGlyph& g : layout.glyphs) {
        if (g.source.isTag) continue;
        // The boundary is the left edge of the first glyph at or after index; if no glyph came
        // before and this one lies beyond index, the label's left edge is used.
        if (g.charIndex >= index) return any || g.charIndex == index ? g.quad.xMin() : x;
        x = g.quad.xMax();
        any = true;
    }
    return x;
}

void InputField::SelectWordAt(int index) {
    const std::u32string chars = Utf8::Decode(text_);
    const auto inWord = [&](int i) { return i >= 0 && i < static_cast<int>(chars.size()) && chars[static_cast<std::size_t>(i)] != U' '; };
    int from = index, to = index;
    // A click on the right half of a word's last letter gives the boundary after it, so step back
    // into the word: in "ab cd", index 2 is the space, the search starts at 1 and selects 0 to 2.
    // Between two spaces nothing matches and the caret just lands at index.
    if (!inWord(index) && inWord(index - 1)) from = to = index - 1;
    while (inWord(from - 1)) --from;
    while (inWord(to)) ++to;
    Select(from, to);
}

Image* InputField::caretGraphic() const {
    return caretBar_.Get();
}

Image* InputField::selectionGraphic() const {
    return selectionTint_.Get();
}

void InputField::UpdateCaret() {
    Text* label = textComponent_.Get();
    const bool show = label && isFocused();
    if (!show) {
        if (Image* bar = caretBar_.Get()) Object::Destroy(bar->gameObject());
        if (Image* tint = selectionTint_.Get()) Object::Destroy(tint->gameObject());
        // Cleared along with the objects, so the next focus makes new graphics instead of using
        // the ones given up here.
        caretBar_.Reset();
        selectionTint_.Reset();
        return;
    }
    // Children of the label, so they move with it: placed in its rect from its lower left corner.
    const auto make = [&](const char* name) {
        Image* image = DefaultControls::CreateImage(name, label->transform());
        // The bar and tint lie over the text and must not catch the presses and drags meant for
        // the field.
        image->SetRaycastTarget(false);
        return image;
    };
    if (!caretBar_) caretBar_ = make("Caret");
    if (!selectionTint_) selectionTint_ = make("Selection");
    const Rect area = label->rectTransform()->rect();
    const auto place = [&](Image* image, float x0, float x1) {
        RectTransform* rt = image->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({std::max(0.0f, x1 - x0), area.height});
        // The boundaries are in the label's local space, but the anchors count from its lower left
        // corner: with xMin at -50 and x0 at -30 the image stands 20 from the left.
        rt->SetAnchoredPosition({x0 - area.xMin(), 0});
    };
    const float caretX = BoundaryX(caret_);
    Image* bar = caretBar_.Get();
    place(bar, caretX - 1, caretX + 1);
    Color color = label->color();
    // Blinks at two half seconds; any edit shows it again at once.
    const bool lit = std::fmod(Time::unscaledTimeAsDouble() - blinkStart_, 1.0) < 0.5;
    // Hidden through its alpha, so the bar stays in place between blinks and while a selection is
    // shown.
    color.a = lit && !HasSelection() ? color.a : 0.0f;
    bar->SetColor(color);
    Image* tint = selectionTint_.Get();
    const float anchorX = BoundaryX(anchor_);
    place(tint, std::min(caretX, anchorX), std::max(caretX, anchorX));
    tint->SetColor(Color(0.2f, 0.5f, 1.0f, HasSelection() ? 0.35f : 0.0f));
}

void InputField::Update() {
    Selectable::Update();
    UpdateCaret();
}

void InputField::OnDisable() {
    DeactivateInputField();
    // With the focus gone, this takes the branch that removes the caret bar and tint, without
    // waiting for another Update.
    UpdateCaret();
    Selectable::OnDisable();
}

void InputField::UpdateLabel() {
    // Every edit and caret move passes through here, which puts the blink back at its lit half;
    // without a current engine there is no clock to read.
    blinkStart_ = Engine::HasCurrent() ? Time::unscaledTimeAsDouble() : 0;
    if (Text* label = textComponent_.Get()) {
        std::u32string shown = Utf8::Decode(text_);
        // One '*' per character keeps the length equal to the text's, so the caret and anchor
        // still fit the masked string.
        if (IsMasked()) shown.assign(shown.size(), U'*');
        // What an input method is composing stands at the caret (over the selection) until committed.
        if (!composition_.empty()) {
            // With "abcd", the anchor at 1 and the caret at 3, composing "x" shows "axd" while
            // text_ keeps all four letters.
            const auto from = static_cast<std::size_t>(std::min(caret_, anchor_));
            const auto to = static_cast<std::size_t>(std::max(caret_, anchor_));
            shown.replace(from, to - from, Utf8::Decode(composition_));
        }
        label->SetText(Encode(shown));
    }
    if (Graphic* p = placeholder_.Get()) p->gameObject()->SetActive(text_.empty() && composition_.empty());
}

}  // namespace host
