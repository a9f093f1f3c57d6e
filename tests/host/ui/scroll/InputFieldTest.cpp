#include "host/ui/scroll/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/Text.h"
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
    void Click() { ScrollTest::Click({200, 120}); }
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
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc", "ab"}));
}

TEST_F(InputFieldTyping, ReturnSubmitsTheTextAndDropsTheFocus) {
    field->ActivateInputField();
    input().InjectText("GIFT-2026");
    input().InjectKey(TextInput::Key::Return);
    EXPECT_EQ(submitted, (std::vector<std::string>{"GIFT-2026"}));
    EXPECT_FALSE(field->isFocused());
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
    input().InjectText("héllo");
    EXPECT_EQ(field->text(), "héll");
    field->SetText("123456");
    EXPECT_EQ(field->text(), "1234");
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
    EXPECT_FALSE(label->supportRichText());
    Typed(InputField::ContentType::Password, "pässwd");
    EXPECT_EQ(label->text(), "******");
    EXPECT_EQ(field->text(), "pässwd");
}

TEST_F(InputFieldTyping, AFieldThatIsNotInteractableTakesNoFocusAndNoText) {
    field->SetInteractable(false);
    Click();
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    field->ActivateInputField();
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(input().active());
    field->gameObject()->SetActive(true);
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace host
