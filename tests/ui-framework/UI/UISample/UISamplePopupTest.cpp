/*
 * Runs the sample popup through its hide and buy handlers, together with the message box that
 * buying opens. The constructor registers a hand-built popup template, enters it in the popup
 * database, shows it and waits, so each test starts with the popup open. Handlers are called
 * directly, and a wait follows each call before states are read.
 */
#include <gtest/gtest.h>

#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "tests/ui-framework/UI/UIAlert/UIRootFixture.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UISample/UISamplePopup.h"

namespace tarn::ui::testing {
namespace {

using Type = UIMessageBox::MessageBoxType;

class UISamplePopupTest : public UIRootFixture {
public:
    UISamplePopupTest() {
        // The factory runs when the popup is needed, so registering it before the root exists is
        // fine. It builds just what the tests rely on and has no buttons.
        engine->templates().Register("SamplePopup", [] {
            host::GameObject* root = host::DefaultControls::CreateUIObject("SamplePopup");
            root->AddComponent<host::Canvas>();
            root->AddComponent<host::GraphicRaycaster>();
            root->AddComponent<host::CanvasGroup>();
            host::DefaultControls::CreateImage("Overlay", root->transform());
            host::DefaultControls::CreateImage("Container", root->transform());
            auto* controller = root->AddComponent<UIPopupController>();
            controller->ShowBehavior.Animation.Fade.Enabled = true;
            // Both fades last 0.2 s, so the waits of 0.5 s below leave room for them to finish.
            controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
            controller->HideBehavior.Animation.Fade.Enabled = true;
            controller->HideBehavior.Animation.Fade.Duration = 0.2f;
            root->AddComponent<UISamplePopup>();
            return root;
        });
        BuildRoot();
        // Links the popup name "Sample" to the template registered above. ShowPopup looks it up by
        // that name, so the entry has to be there first.
        Popups()->database.database.push_back({"Sample", "SamplePopup"});
        UIManager::ShowPopup("Sample");
        Seconds(0.5);
        // Null if no such popup was made or it is of another type.
        sample = dynamic_cast<UISamplePopup*>(ui->GetPopup("Sample"));
    }
    UISamplePopup* sample = nullptr;
};

TEST_F(UISamplePopupTest, ItsHideButtonHidesIt) {
    ASSERT_NE(sample, nullptr);
    sample->OnHideClick();
    Seconds(0.5);
    EXPECT_EQ(sample->VisibilityState(), VisibilityState::Hidden);
}

TEST_F(UISamplePopupTest, BuyingAsksForConfirmationAndOnlyYesHidesThePopup) {
    sample->OnBuyClick();
    Seconds(0.5);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->TitleLabel->text(), "Confirm");
    EXPECT_EQ(Box()->MessageLabel->text(), "Are you sure to buy this item?");
    EXPECT_EQ(Box()->MessageBoxParameter()->MessageBoxType, Type::Yes_No);
    // Denying closes the box but leaves the popup as it was, so the player can try again.
    Box()->OnNoClick();
    Seconds(0.5);
    EXPECT_EQ(Box()->VisibilityState(), VisibilityState::Hidden) << "the box closes on either answer";
    EXPECT_EQ(sample->VisibilityState(), VisibilityState::Shown);

    // The second round starts from the popup still shown, which also proves that the box can be
    // opened again after a refusal.
    sample->OnBuyClick();
    Seconds(0.5);
    Box()->OnYesClick();
    Seconds(0.5);
    EXPECT_EQ(Box()->VisibilityState(), VisibilityState::Hidden);
    EXPECT_EQ(sample->VisibilityState(), VisibilityState::Hidden);
}

}  // namespace
}  // namespace tarn::ui::testing
