/*
 * Tests a text field from the keyboard and pointer side: focus, typing, limits, content types,
 * caret and selection, clipboard, composition and taps. Keys and text are injected into the shared
 * TextInput, which hands them to the field that holds the focus, so a test must click or activate
 * the field first. The field keeps the real text, while its label shows what the user sees, which
 * differs for passwords and unfinished compositions. Changes and submits are recorded by the
 * fixture's callbacks.
 */
#include "host/ui/scroll/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/device/Application.h"
#include "host/ui/PointerInput.h"
#include "host/ui/Text.h"
#include "host/ui/TextGenerator.h"
#include "host/ui/scroll/TextInput.h"
#include "tests/host/ui/scroll/ScrollTest.h"

namespace host {
namespace {

class InputFieldTyping : public testing::ScrollTest {
public:
    InputFieldTyping() {
        Image* box = MakeImage(canvas, "Field", 100, 100, 300, 40);
        field = box->gameObject()->AddComponent<InputField>();
        label = DefaultControls::CreateText("Text", box->transform());
        hint = DefaultControls::CreateText("Placeholder", box->transform());
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged().Subscribe([this](const std::string& t) { changes.push_back(t); });
        field->onSubmit().Subscribe([this](const std::string& t) { submitted.push_back(t); });
    }
    // Hides the base class's Click, so tests that aim at another point must call ScrollTest::Click
    // by its full name.
    void Click() { ScrollTest::Click({200, 120}); }
    // Runs one content type from an empty field. Clearing the text after the type is set keeps the
    // previous case out of the result, and doing it without notice keeps it out of the recorded
    // changes.
    std::string Typed(InputField::ContentType type, std::string_view keys) {
        field->SetContentType(type);
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
        TextInput::Instance().InjectText(keys);
        return field->text();
    }
    TextInput& input() { return TextInput::Instance(); }

    InputField* field;
    Text* label;
    Text* hint;
    std::vector<std::string> changes;
    std::vector<std::string> submitted;
};

TEST_F(InputFieldTyping, TextGoesToTheFieldOnlyOnceItWasClicked) {
    // Text sent before the field has the focus is dropped, not kept for later: after the click
    // only "ab" and "c" count.
    input().InjectText("lost");
    EXPECT_EQ(field->text(), "");
    Click();
    EXPECT_TRUE(field->isFocused());
    EXPECT_TRUE(input().active());
    input().InjectText("ab");
    input().InjectText("c");
    input().InjectKey(TextInput::Key::Backspace);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(label->text(), "ab");
    // One notice per injection with the whole text, so "ab" is reported once and not letter by
    // letter. Backspace reports as well.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc", "ab"}));
}

TEST_F(InputFieldTyping, ReturnSubmitsTheTextAndDropsTheFocus) {
    field->ActivateInputField();
    input().InjectText("GIFT-2026");
    input().InjectKey(TextInput::Key::Return);
    EXPECT_EQ(submitted, (std::vector<std::string>{"GIFT-2026"}));
    EXPECT_FALSE(field->isFocused());
    // The focus went with Return, so this letter no longer reaches the field.
    input().InjectText("x");
    EXPECT_EQ(field->text(), "GIFT-2026");
}

TEST_F(InputFieldTyping, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    EXPECT_TRUE(hint->gameObject()->activeSelf());
    field->SetText("510010;520010");
    EXPECT_FALSE(hint->gameObject()->activeSelf());
    field->SetText("");
    EXPECT_TRUE(hint->gameObject()->activeSelf());
}

TEST_F(InputFieldTyping, TheCharacterLimitCutsTypedAndSetTextAlike) {
    field->SetCharacterLimit(4);
    field->ActivateInputField();
    // The limit counts characters, not bytes: "héll" is four characters in five bytes.
    input().InjectText("héllo");
    EXPECT_EQ(field->text(), "héll");
    field->SetText("123456");
    EXPECT_EQ(field->text(), "1234");
    // A lower limit cuts the text already in the field at once.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "12");
    // A character outside the basic plane counts two, as in C#.
    field->SetCharacterLimit(3);
    field->SetText("a\U0001F600b");
    EXPECT_EQ(field->text(), "a\U0001F600");
}

TEST_F(InputFieldTyping, EachContentTypeTakesOnlyItsCharacters) {
    using T = InputField::ContentType;
    struct Case {
        T type;
        const char* keys;
        const char* text;
    };
    // Refused characters are skipped and the rest still goes in. A minus counts only in front and
    // a number takes one decimal point. Name raises the first letter of a word, lowers the others,
    // merges double spaces and keeps one apostrophe, so "o'x" ends as "Ox". An email address keeps
    // one "@" and no two dots in a row.
    for (const Case& c : {
             Case{T::Standard, "a <b>1\n\t", "a <b>1"},
             Case{T::IntegerNumber, "-12-3.4x", "-1234"},
             Case{T::DecimalNumber, "-1.5.2", "-1.52"},
             Case{T::Alphanumeric, "ab_1 C!", "ab1C"},
             Case{T::Name, "jOHN  o'neil o'x", "John O'neil Ox"},
             Case{T::EmailAddress, "a..b@@c.d e", "a.b@c.de"},
             Case{T::Pin, "12a34", "1234"},
             Case{T::Password, "s3cr t", "s3cr t"},
         }) {
        EXPECT_EQ(Typed(c.type, c.keys), c.text) << c.keys;
    }
}

TEST_F(InputFieldTyping, PasswordsShowStarsAndTypedTagsStayText) {
    // Rich text is off on the label, so a typed tag such as "<b>" shows as plain characters.
    EXPECT_FALSE(label->supportRichText());
    Typed(InputField::ContentType::Password, "pässwd");
    // Six stars for six characters, although "ä" takes two bytes.
    EXPECT_EQ(label->text(), "******");
    EXPECT_EQ(field->text(), "pässwd");
}

TEST_F(InputFieldTyping, AFieldThatIsNotInteractableTakesNoFocusAndNoText) {
    field->SetInteractable(false);
    Click();
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    field->ActivateInputField();
    // Switching the object off ends the text input, and switching it on again does not bring the
    // focus back.
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(input().active());
    field->gameObject()->SetActive(true);
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTyping, EditingHappensAtTheCaretAndNeverSplitsACharacter) {
    using Key = TextInput::Key;
    field->ActivateInputField();
    input().InjectText("héllo");
    // The caret counts characters: 5 here, while the string holds six bytes.
    EXPECT_EQ(field->caretPosition(), 5);
    input().InjectKey(Key::Home);
    input().InjectKey(Key::Right);
    input().InjectKey(Key::Right);  // after the "é": one step over its two bytes
    input().InjectText("→");
    EXPECT_EQ(field->text(), "hé→llo");
    // The arrow takes three bytes and "é" two, yet each Backspace removes one whole character.
    input().InjectKey(Key::Backspace);
    input().InjectKey(Key::Backspace);
    EXPECT_EQ(field->text(), "hllo");
    input().InjectKey(Key::Delete);
    EXPECT_EQ(field->text(), "hlo");
    input().InjectKey(Key::End);
    input().InjectKey(Key::Delete);  // nothing after the caret
    // At the end of the text Right does nothing, so the caret stays at 3.
    input().InjectKey(Key::Right);
    EXPECT_EQ(field->text(), "hlo");
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(label->text(), "hlo");
}

TEST_F(InputFieldTyping, ShiftedArrowsSelectAndTypingReplacesTheSelection) {
    using Key = TextInput::Key;
    field->ActivateInputField();
    input().InjectText("blue sofa");
    // The second argument stands for a held Shift: the caret moves and the other end of the
    // selection stays at the end of the text.
    for (int i = 0; i < 4; ++i) input().InjectKey(Key::Left, true);
    EXPECT_EQ(field->SelectedText(), "sofa");
    input().InjectText("chair");
    EXPECT_EQ(field->text(), "blue chair");
    EXPECT_FALSE(field->HasSelection());
    input().InjectKey(Key::Home, true);  // from the end back to the start
    // The selected text reads from left to right even though the caret now stands before the point
    // where the selection began.
    EXPECT_EQ(field->SelectedText(), "blue chair");
    input().InjectKey(Key::Right);  // collapses to the selection's right side
    // The caret was at 0, so a plain step would have given 1.
    EXPECT_EQ(field->caretPosition(), 10);
    input().InjectKey(Key::SelectAll);
    input().InjectKey(Key::Backspace);
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTyping, CopyCutAndPasteGoThroughTheClipboard) {
    using Key = TextInput::Key;
    field->ActivateInputField();
    input().InjectText("lamp rug");
    for (int i = 0; i < 3; ++i) input().InjectKey(Key::Left, true);
    input().InjectKey(Key::Copy);
    EXPECT_EQ(Application::systemCopyBuffer(), "rug");
    // Copy left the selection in place, so Cut takes the same "rug".
    input().InjectKey(Key::Cut);
    EXPECT_EQ(field->text(), "lamp ");
    input().InjectKey(Key::Home);
    input().InjectKey(Key::Paste);
    EXPECT_EQ(field->text(), "ruglamp ");
    // The caret ends up behind the pasted text, not at the start where it was.
    EXPECT_EQ(field->caretPosition(), 3);

    field->SetContentType(InputField::ContentType::Password);
    input().InjectKey(Key::SelectAll);
    // A marker in the clipboard: had Copy or Cut written anything, it would be gone.
    Application::SetSystemCopyBuffer("kept");
    input().InjectKey(Key::Copy);  // a password never leaves the field
    input().InjectKey(Key::Cut);
    EXPECT_EQ(Application::systemCopyBuffer(), "kept");
    EXPECT_EQ(field->text(), "ruglamp ");
}

// A paste goes through the same checks as typing: refused characters are left out, the limit cuts the rest.
TEST_F(InputFieldTyping, APasteKeepsTheLimitAndTheContentType) {
    using Key = TextInput::Key;
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(5);
    field->ActivateInputField();
    // These two digits use up part of the limit of five, so the paste has room for three
    // characters: "-", "9" and "8".
    input().InjectText("12");
    input().InjectKey(Key::Home);
    Application::SetSystemCopyBuffer("-9a8-7654");
    input().InjectKey(Key::Paste);
    EXPECT_EQ(field->text(), "-9812");  // "-" only first, no letters, no second "-", then the limit
    input().InjectKey(Key::End);
    Application::SetSystemCopyBuffer("3");
    input().InjectKey(Key::Paste);
    // The field is full, so even a valid digit is refused.
    EXPECT_EQ(field->text(), "-9812");
    field->SetContentType(InputField::ContentType::Standard);
    field->SetCharacterLimit(3);
    field->SetTextWithoutNotify("");
    Application::SetSystemCopyBuffer("a😀b");  // the emoji is two UTF-16 units: it fits, "b" does not
    input().InjectKey(Key::Paste);
    EXPECT_EQ(field->text(), "a😀");
}

TEST_F(InputFieldTyping, ComposedTextShowsAtTheCaretUntilCommitted) {
    using Key = TextInput::Key;
    field->ActivateInputField();
    input().InjectText("ab");
    // Puts the caret between "a" and "b", where both the composition and the committed text must
    // appear.
    input().InjectKey(Key::Left);
    input().InjectComposition("ni");
    EXPECT_EQ(label->text(), "anib");
    // Unfinished input lives only in the label; the field's own text changes on commit.
    EXPECT_EQ(field->text(), "ab");
    // The composition is ended before the commit, so "ni" does not stay beside the final
    // character.
    input().InjectComposition("");
    input().InjectText("你");
    EXPECT_EQ(field->text(), "a你b");
    EXPECT_EQ(label->text(), "a你b");
    EXPECT_EQ(field->composition(), "");
}

TEST_F(InputFieldTyping, TapsPlaceTheCaretDragsSelectAndADoubleTapTakesAWord) {
    field->SetText("red blue");
    RectTransform* area = RT(label);  // the text fills the field
    // Anchors in opposite corners and a zero size delta stretch the label over the whole field, so
    // taps on the field fall on its text.
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    area->SetSizeDelta({0, 0});
    area->SetAnchoredPosition({0, 0});
    Click();  // the first tap gives the focus
    ASSERT_TRUE(field->isFocused());
    ASSERT_NE(field->caretGraphic(), nullptr);
    // A tap between two glyphs lands on the boundary nearest to it.
    const TextLayout layout = label->GenerateLayout();
    ASSERT_GE(layout.glyphs.size(), 8u);
    // Screen x of the left edge of glyph i, which is also the caret boundary i.
    const auto screenX = [&](int i) {
        return label->transform()->TransformPoint({layout.glyphs[static_cast<std::size_t>(i)].quad.xMin(), 0, 0}).x;
    };
    Frames(30);  // apart from the last click, so not a double one
    // Half a pixel past boundary 4 is still nearer to it than to boundary 5.
    ScrollTest::Click({screenX(4) + 0.5f, 120});
    EXPECT_EQ(field->caretPosition(), 4);
    EXPECT_FALSE(field->HasSelection());
    // The event is handed to the field directly, so the double tap does not depend on the
    // pointer's timing.
    PointerEventData doubleTap;  // the second tap of a quick pair, over "blue"
    doubleTap.position = {screenX(5) + 1, 120};
    doubleTap.clickCount = 2;
    field->OnPointerClick(doubleTap);
    EXPECT_EQ(field->SelectedText(), "blue");
    auto& pointers = PointerInput::Instance();
    pointers.Press(0, {screenX(0) + 0.5f, 120});
    Frame();
    // A frame after each move lets the drag be handled step by step. From boundary 0 to boundary 3
    // it covers "red".
    for (float x : {screenX(1), screenX(2), screenX(3)}) {
        pointers.Move(0, {x + 0.5f, 120});
        Frame();
    }
    pointers.Release(0, {screenX(3) + 0.5f, 120});
    Frame();
    EXPECT_EQ(field->SelectedText(), "red");
    input().InjectKey(TextInput::Key::Return);
    Frame();
    EXPECT_EQ(field->caretGraphic(), nullptr) << "no caret without the focus";
}

TEST_F(InputFieldTyping, TwoQuickTapsOfAFingerTakeAWord) {
    field->SetText("red blue");
    RectTransform* area = RT(label);
    area->SetAnchorMin({0, 0});
    area->SetAnchorMax({1, 1});
    area->SetSizeDelta({0, 0});
    area->SetAnchoredPosition({0, 0});
    Click();
    ASSERT_TRUE(field->isFocused());
    const TextLayout layout = label->GenerateLayout();
    ASSERT_GE(layout.glyphs.size(), 8u);
    // Glyph 5 is the "l" of "blue", since the space is glyph 3.
    const float overBlue = label->transform()->TransformPoint({layout.glyphs[5].quad.xMin(), 0, 0}).x + 1;
    // Keeps the focusing click apart from the two taps below, which would otherwise not start a
    // new pair.
    Frames(30);
    ScrollTest::Click({overBlue, 120});
    // A single tap only places the caret; the word is taken on the second.
    EXPECT_FALSE(field->HasSelection());
    ScrollTest::Click({overBlue, 120});  // the finger lifted in between: still the second tap of a pair
    EXPECT_EQ(field->SelectedText(), "blue");
}

}  // namespace
}  // namespace host
