/*
 * Plays the UI framework end to end without a window: tests call UIManager and the view manager or
 * tap widgets, let frames pass, then read visibility states, live toasts and the captured log. The
 * constructor hangs three named views on the root that the base fixture builds and leaves their
 * manager in a field the view test uses. Animations and timers advance as frames pass, so the
 * order of taps, waits and checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "tests/ui-framework/UI/UIAlert/UIRootFixture.h"
#include "tests/ui-framework/UI/UIView/UIViewFixture.h"
#include "ui-framework/UI/Scripts/UIButton/UIButton.h"
#include "ui-framework/UI/Scripts/UISample/UISamplePanel.h"

namespace tarn::ui::testing {
namespace {

using Type = UIMessageBox::MessageBoxType;
using Action = UIMessageBox::MessageBoxAction;

// The whole framework headless: the sample UI root with three views beside its panel, driven through the
// event system. Frames are 1/16 s of both game and real time.
class UIFrameworkFlowTest : public UIRootFixture {
public:
    UIFrameworkFlowTest() {
        ViewJournal().clear();
        // BuildRoot hands the callback the canvas transform. The views field is filled inside it,
        // so it can be used once BuildRoot has run the callback.
        BuildRoot([this](host::Transform& canvasTransform) {
            host::GameObject* viewsRoot = host::DefaultControls::CreateUIObject("Views", &canvasTransform);
            for (const char* name : {"Rooms", "Shop", "Friends"})
                UIViewFixture::MakeView(viewsRoot->transform(), {name});
            views = viewsRoot->AddComponent<UIViewManager>();
        });
        Frame(kFrame);  // the canvas takes the screen's size
    }
    ~UIFrameworkFlowTest() override {
        // The engine goes before the journal is cleared, so whatever the views record while being
        // destroyed is wiped too. From here on the views pointer dangles.
        engine.reset();
        ViewJournal().clear();
    }
    VisibilityState ViewState(const char* name) {
        // The lookup is dereferenced unchecked, so the name must be one of the three made in the
        // constructor.
        return views->GetViewByName<TestView>(name)->VisibilityState();
    }
    UISamplePanel* Panel() { return panel->GetComponent<UISamplePanel>(); }

    UIViewManager* views = nullptr;
};

TEST_F(UIFrameworkFlowTest, ShowViewSwitchesViews) {
    for (const char* name : {"Rooms", "Shop", "Friends"}) EXPECT_EQ(ViewState(name), VisibilityState::Hidden);
    views->ShowView("Rooms");
    Seconds(kFrame + UIViewFixture::kShowSeconds);
    EXPECT_EQ(ViewState("Rooms"), VisibilityState::Shown);

    views->ShowView("Shop");
    EXPECT_EQ(ViewState("Rooms"), VisibilityState::Hiding);
    Seconds(UIViewFixture::kHideSeconds);
    EXPECT_EQ(ViewState("Rooms"), VisibilityState::Hiding) << "the hide waits 0.05 s past its animation";
    // A frame lasts 0.0625 s, longer than the 0.05 s still to wait, so a single one ends the hide.
    Seconds(kFrame);
    EXPECT_EQ(ViewState("Rooms"), VisibilityState::Hidden);
    // Shop has now had the hide time, one frame and the difference between show and hide, which
    // adds up to the show time plus one frame: the same allowance Rooms got above.
    Seconds(UIViewFixture::kShowSeconds - UIViewFixture::kHideSeconds);
    EXPECT_EQ(ViewState("Shop"), VisibilityState::Shown);
    EXPECT_EQ(ViewState("Friends"), VisibilityState::Hidden);
}

TEST_F(UIFrameworkFlowTest, AYesNoBoxIsAnsweredByClicks) {
    std::vector<Action> answers;
    // The callback's result decides whether the box closes: Deny returns false and keeps it open,
    // Accept returns true and lets it go. It captures answers by reference, so the vector has to
    // outlive the box's last click.
    UIManager::ShowMessage("Leave", "Leave the room?", Type::Yes_No, [&](Action a) {
        answers.push_back(a);
        return a == Action::Accept;
    });
    Seconds(0.5);
    ASSERT_EQ(Box()->VisibilityState(), VisibilityState::Shown);
    Tap(BoxButton(Type::Yes_No, "No"));
    Seconds(0.5);
    EXPECT_EQ(answers, std::vector<Action>{Action::Deny});
    EXPECT_EQ(Box()->VisibilityState(), VisibilityState::Shown) << "the callback answered false";
    Tap(BoxButton(Type::Yes_No, "Yes"));
    Seconds(0.5);
    EXPECT_EQ(answers, (std::vector<Action>{Action::Deny, Action::Accept}));
    EXPECT_EQ(Box()->VisibilityState(), VisibilityState::Hidden);
}

TEST_F(UIFrameworkFlowTest, TheSamplePanelsButtonsOpenTheBoxBlockAndAlert) {
    // Must precede the first tap, because the checks below read what the button handlers log.
    host::Debug::SetFilter(host::LogType::Log);  // the UI manager keeps only errors
    Tap(Panel()->OpenPopupButton->gameObject());
    EXPECT_TRUE(log->Contains("Click open popup"));
    Seconds(0.5);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->VisibilityState(), VisibilityState::Shown);
    EXPECT_TRUE(log->Contains("Message box has no param??"));
    Tap({270, 900});  // the overlay, below the box
    Seconds(0.5);
    EXPECT_EQ(Box()->VisibilityState(), VisibilityState::Hidden);

    Tap(Panel()->ShowAlertButton->gameObject());
    EXPECT_TRUE(log->Contains("Click Show Alert"));
    // An ASSERT, since the next line indexes the first toast.
    ASSERT_EQ(ActiveToasts().size(), 1u);
    EXPECT_EQ(LinesOf(ActiveToasts()[0]), std::vector<std::string>{"Fire in the hole!"});

    Tap(Panel()->ShowLoadingButton->gameObject());
    EXPECT_TRUE(log->Contains("Click Show Loading"));
    EXPECT_TRUE(UIManager::IsShowingLoading());
    // The earlier tap already logged "Click Show Alert"; without clearing it, the check that the
    // blocked tap logs nothing would fail.
    log->Clear();
    Tap(Panel()->ShowAlertButton->gameObject());
    EXPECT_FALSE(log->Contains("Click Show Alert")) << "the blocker takes the click";
    // Two seconds are 32 frames, so this waits 29 and the next wait adds 2. The blocker must
    // therefore vanish inside a window of two frames.
    Seconds(2 - 3 * kFrame);
    EXPECT_TRUE(UIManager::IsShowingLoading());
    Seconds(2 * kFrame);
    EXPECT_FALSE(UIManager::IsShowingLoading());
    Tap(Panel()->ShowAlertButton->gameObject());
    EXPECT_TRUE(log->Contains("Click Show Alert"));
}

TEST_F(UIFrameworkFlowTest, ThreeAlertsOfOneFrameRiseHalfASecondApartAndReturnToThePool) {
    for (int i = 0; i < 3; ++i) UIManager::ShowAlertMessage("alert " + std::to_string(i), AlertType::Error);
    std::vector<int> activeAt;
    // Samples are taken before the frame advances, at frames 0, 8, 16 and so on to 64: nine
    // counts, half a second apart. The first one sees the toast that appears before a frame has
    // run.
    for (int frame = 0; frame <= 64; ++frame) {
        if (frame % 8 == 0) activeAt.push_back(static_cast<int>(ActiveToasts().size()));
        Frame(kFrame);
    }
    // Every half second: shown at 0, 0.5 and 1 s, each back 2 s after it showed.
    EXPECT_EQ(activeAt, (std::vector<int>{1, 2, 3, 3, 2, 1, 0, 0, 0}));
    // No toast is active by now, yet three still exist: they were kept for reuse and not
    // destroyed.
    EXPECT_EQ(Toasts().size(), 3u);
}

}  // namespace
}  // namespace tarn::ui::testing
