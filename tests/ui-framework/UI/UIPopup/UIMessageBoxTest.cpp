/*
 * Tests the message box from the UIManager calls that open it to the answer its buttons give.
 * ShowMessage packs title, body, type and callback into a parameter; the box reads it to pick a
 * button row and fill its labels, and later passes clicks to the callback, whose answer decides
 * whether it hides. Popups animate in real time, so tests wait half a second before they rely on a
 * settled state. The final tests cover the manager's static popup calls, with a manager and
 * without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ui/Text.h"
#include "tests/ui-framework/UI/UIAlert/UIRootFixture.h"

namespace tarn::ui::testing {
namespace {

using Type = UIMessageBox::MessageBoxType;
using Action = UIMessageBox::MessageBoxAction;
using Param = UIMessageBox::MessageBoxParam;

class UIMessageBoxTest : public UIRootFixture {
public:
    UIMessageBoxTest() { BuildRoot(); }

    // Shown and its animation over (popups run on real time; frames advance both clocks).
    void Open(const std::string& title, const std::string& body, Type type,
              UIMessageBox::OnMessageBoxAction cb = {}) {
        UIManager::ShowMessage(title, body, type, std::move(cb));
        Seconds(0.5);
    }
    // The types whose rows are showing.
    std::vector<int> ShownRows() {
        // A row's index is the number of its MessageBoxType, so the result can be compared with
        // type values. It reads each row's own active flag, which says nothing about whether the
        // popup itself is visible.
        std::vector<int> shown;
        for (int r = 0; r < UIMessageBox::kRowCount; ++r)
            if (Box()->ButtonRows[static_cast<std::size_t>(r)]->gameObject()->activeSelf())
                shown.push_back(r);
        return shown;
    }
    VisibilityState State() { return Box()->VisibilityState(); }
};

TEST_F(UIMessageBoxTest, ShowMessageShowsTheTypesRowTitleAndBody) {
    for (int type = 0; type < UIMessageBox::kRowCount; ++type) {
        Open("Title " + std::to_string(type), "Body", static_cast<Type>(type));
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(ShownRows(), std::vector<int>{type});
        EXPECT_EQ(Box()->TitleLabel->text(), "Title " + std::to_string(type));
        EXPECT_EQ(Box()->MessageLabel->text(), "Body");
        const std::shared_ptr<Param> param = Box()->MessageBoxParameter();
        ASSERT_TRUE(param);
        EXPECT_EQ(param->MessageBoxType, static_cast<Type>(type));
        EXPECT_EQ(param->MessageTitle, "Title " + std::to_string(type));
        // The instant hide closes the box without an animation, so the next type is opened from a
        // hidden box.
        Box()->Hide(true);
    }
}

// With no row for type 9 the box leaves the rows untouched, so the Yes_No row of the previous
// showing is still active. Title and body are filled in all the same.
TEST_F(UIMessageBoxTest, ATypeOutsideTheRowsShowsNoneAndLeavesTheGroupAsItWas) {
    Open("First", "one", Type::Yes_No);
    Box()->Hide(true);
    Open("Second", "two", static_cast<Type>(9));
    EXPECT_EQ(ShownRows(), std::vector<int>{static_cast<int>(Type::Yes_No)});
    EXPECT_EQ(Box()->TitleLabel->text(), "Second");
}

// ShowPopup by name carries no parameter. The box still opens, logs one line and keeps its rows
// off, and a click finds nothing to answer, so it stays shown.
TEST_F(UIMessageBoxTest, WithoutAParameterTheBoxReportsItHasNoRowAndItsButtonsDoNothing) {
    UIManager::ShowPopup("MessageBox");
    Seconds(0.5);
    EXPECT_EQ(log->Count("Message box has no param??"), 1u);
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(Box()->TitleLabel->text(), "");
    Box()->OnOKClick();
    Box()->OnNoClick();
    Seconds(0.5);
    EXPECT_EQ(State(), VisibilityState::Shown);
}

// Having no callback counts as consent to close. The state is read straight after the click, when
// the hide animation has begun, and the wait afterwards lets it finish before the box is opened
// again.
TEST_F(UIMessageBoxTest, WithoutACallbackEachOfTheFourButtonsHidesTheBox) {
    for (void (UIMessageBox::*click)() : {&UIMessageBox::OnOKClick, &UIMessageBox::OnCancelClick,
                                          &UIMessageBox::OnYesClick, &UIMessageBox::OnNoClick}) {
        Open("t", "b", Type::OK_Cancel);
        (Box()->*click)();
        EXPECT_EQ(State(), VisibilityState::Hiding);
        Seconds(0.5);
    }
}

// No and Cancel both arrive as Deny, Yes and OK both as Accept. The callback reads close by
// reference, so the test can change its answer while the box is open.
TEST_F(UIMessageBoxTest, TheBoxHidesOnlyWhenTheCallbackAnswersTrue) {
    std::vector<Action> answers;
    bool close = false;
    Open("t", "b", Type::Yes_No, [&](Action a) {
        answers.push_back(a);
        return close;
    });
    Box()->OnNoClick();
    Box()->OnCancelClick();
    Seconds(0.5);
    EXPECT_EQ(State(), VisibilityState::Shown);
    close = true;
    Box()->OnYesClick();
    EXPECT_EQ(State(), VisibilityState::Hiding);
    // The box is already hiding here, yet the click still reaches the callback and adds the second
    // Accept. A callback must therefore cope with being called again after it has answered true.
    Box()->OnOKClick();
    EXPECT_EQ(answers, (std::vector<Action>{Action::Deny, Action::Deny, Action::Accept, Action::Accept}));
}

// These calls return the callback's answer, or true when there is none. Hiding is left to the
// box's click handlers, so the box stays shown even after an answer of true.
TEST_F(UIMessageBoxTest, TheExcuteCallsAnswerTheCallbackAndNeverHide) {
    Param without;
    EXPECT_TRUE(without.ExcuteAccept());
    EXPECT_TRUE(without.ExcuteDeny());
    EXPECT_TRUE(without.ExcuteAdsAccept());
    std::vector<Action> seen;
    Param with(
        Type::AdsOrBuy,
        [&](Action a) {
            seen.push_back(a);
            return a == Action::AdsAccept;
        },
        "t", "b");
    EXPECT_FALSE(with.ExcuteAccept());
    EXPECT_FALSE(with.ExcuteDeny());
    EXPECT_TRUE(with.ExcuteAdsAccept());
    EXPECT_EQ(seen, (std::vector<Action>{Action::Accept, Action::Deny, Action::AdsAccept}));

    Open("t", "b", Type::OK);
    EXPECT_TRUE(Box()->MessageBoxParameter()->ExcuteAccept());
    Seconds(0.5);
    EXPECT_EQ(State(), VisibilityState::Shown);
}

struct DerivedParam : Param {
    int extra = 7;
};
struct OtherParam : UIParam {};

// The parameter is recognised by its runtime type. A derived one is accepted and handed back as
// the same object, while an unrelated UIParam reads as null and is reported just like a missing
// parameter.
TEST_F(UIMessageBoxTest, TheParameterIsReadAsAMessageBoxParamOnlyWhenItIsOne) {
    auto derived = std::make_shared<DerivedParam>();
    derived->MessageTitle = "Derived";
    UIManager::ShowPopup("MessageBox", derived);
    Seconds(0.5);
    EXPECT_EQ(Box()->TitleLabel->text(), "Derived");
    EXPECT_EQ(Box()->MessageBoxParameter(), derived);
    Box()->Hide(true);
    UIManager::ShowPopup("MessageBox", std::make_shared<OtherParam>());
    Seconds(0.5);
    EXPECT_EQ(Box()->MessageBoxParameter(), nullptr);
    EXPECT_EQ(log->Count("Message box has no param??"), 1u);
}

TEST_F(UIMessageBoxTest, TheManagersPopupOperationsReachItsPopupManager) {
    std::vector<std::string> shown;
    UIManager::OnManagerShowPopup()->Subscribe([&](const std::string& name) { shown.push_back(name); });
    // Asking for a popup before it was first shown gives null, because building is left to the
    // show calls.
    EXPECT_EQ(ui->GetPopup("MessageBox"), nullptr) << "never builds";
    EXPECT_FALSE(UIManager::HasVisiblePopup());
    Open("t", "b", Type::OK);
    EXPECT_EQ(shown, std::vector<std::string>{"MessageBox"});
    EXPECT_TRUE(UIManager::HasVisiblePopup());
    EXPECT_EQ(UIManager::GetTopVisiblePopup(), Box());
    EXPECT_NE(UIManager::OnManagerHidePopup(), nullptr);
    UIManager::ShowPopup("Nowhere");
    EXPECT_TRUE(log->Contains("Cannot get or create popup Nowhere"));
}

// Unlike the class above it does not call BuildRoot, so no UIManager exists while its test runs.
class UIManagerWithoutOneTest : public UIRootFixture {};

TEST_F(UIManagerWithoutOneTest, ThePopupOperationsOnlyReportTheMissingManager) {
    UIManager::ShowPopup("MessageBox");
    UIManager::ShowMessage("t", "b", Type::OK);
    EXPECT_EQ(UIManager::GetTopVisiblePopup(), nullptr);
    EXPECT_FALSE(UIManager::HasVisiblePopup());
    UIManager::DestroyAllPopups();
    EXPECT_EQ(UIManager::OnManagerShowPopup(), nullptr);
    EXPECT_EQ(UIManager::OnManagerHidePopup(), nullptr);
    // Seven static calls are made above and seven error lines are expected, so a call added to
    // this test changes the number.
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 7u);
}

}  // namespace
}  // namespace tarn::ui::testing
