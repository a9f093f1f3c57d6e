#pragma once
// InputField: a one-line text box. A click gives it the focus (TextInput then sends it what is typed);
// Return submits and drops the focus. What may be typed depends on the content type:
//   Standard, Password  any printable character (Password shows one '*' per character);
//   IntegerNumber, Pin  digits, and a '-' only as the first character (Pin shows '*'s);
//   DecimalNumber       as IntegerNumber, plus one '.';
//   Alphanumeric        ASCII letters and digits;
//   Name                letters, single spaces and one apostrophe between words; each word capitalised;
//   EmailAddress        ASCII letters, digits, one '@', no two '.' in a row and the usual address signs.
// The character limit (0: none) counts characters as C# strings do (UTF-16 units) and also cuts a text
// set from code. The shown text has rich text off, so typed tags stay text. The placeholder shows while
// the text is empty.
//
// Editing happens at the caret, a position between characters (never inside one's UTF-8 bytes). Left,
// Right, Home and End move it (with Shift they stretch the selection from its anchor); typing, pasting,
// Backspace and Delete replace the selection, or act at the caret. Typed and pasted text go through the
// same checks, character by character: what the content type refuses is left out and the limit cuts the
// rest, so the text is never in a state typing could not make. Copy and cut take the selection to the
// clipboard (not from Password or Pin fields). Text being composed by an input method is shown at the caret
// until it is committed. While focused, the field shows a caret that blinks (a thin bar in the text's
// colour) and a tint over the selection; a tap or click places the caret at the nearest character
// boundary, a drag selects, and a double tap selects the word under it.
//
//   field->SetCharacterLimit(6);  field->SetContentType(InputField::ContentType::IntegerNumber);
//   field->onSubmit().Subscribe([](const std::string& text) { ... });

#include <string>
#include <string_view>

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/ui/Selectable.h"

namespace host {

class Graphic;
class Text;

class Image;

class InputField : public Selectable, public IPointerClickHandler, public IDragHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    const std::string& text() const { return text_; }
    // Cut to the character limit; raises onValueChanged when it changed.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);

    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const;
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    // The text after each change by typing or by SetText.
    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    // The text when Return is pressed.
    Event<const std::string&>& onSubmit() { return onSubmit_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // The character boundary nearest to a screen point on the text (its length past the end).
    int CaretIndexAt(Vector2 screenPoint) const;
    // The caret bar and the selection tint, while focused (nullptr otherwise).
    Image* caretGraphic() const;
    Image* selectionGraphic() const;

    // The caret and the selection's anchor, as character positions from 0 to the text's length; the
    // selection runs between them. A text set from code puts the caret at its end.
    int caretPosition() const { return caret_; }
    int selectionAnchor() const { return anchor_; }
    bool HasSelection() const { return caret_ != anchor_; }
    // Clamped into the text; drops the selection.
    void SetCaretPosition(int position) { Select(position, position); }
    void Select(int anchor, int caret);
    void SelectAll();
    std::string SelectedText() const;

    // What the focused field does with typed text and keys (TextInput calls these).
    void Insert(std::string_view utf8);
    void Backspace();
    void Delete();
    enum class Move { Left, Right, Home, End };
    void MoveCaret(Move move, bool extendSelection);
    void Copy() const;
    void Cut();
    void Paste();
    // Shows the input method's text at the caret; an empty text ends the composition.
    void SetComposition(std::string_view utf8);
    const std::string& composition() const { return composition_; }
    void Submit();

protected:
    void OnDisable() override;
    void Update() override;

private:
    void Set(std::string text, bool notify);
    // The character to insert after `before` (the text up to the caret) in `whole` (the text without the
    // selection), or 0 to refuse it.
    char32_t Validate(const std::u32string& before, const std::u32string& whole, char32_t c) const;
    bool IsMasked() const;
    // Removes the selection from `chars`, leaving the caret where it began.
    void EraseSelection(std::u32string& chars);
    void Commit(const std::u32string& chars);
    // The x of a character boundary in the label's local space.
    float BoundaryX(int index) const;
    void SelectWordAt(int index);
    void UpdateCaret();
    void UpdateLabel();

    std::string text_;
    std::string composition_;
    int caret_ = 0;
    int anchor_ = 0;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<Image> caretBar_;
    Ref<Image> selectionTint_;
    double blinkStart_ = 0;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onSubmit_;
};

}  // namespace host
