/*
 * Checks the button's defaults, its capture of start values, its lock-outs and the animations its
 * behaviours play. Most tests build a button with the fixture, change a few fields, tap it and
 * then read the logs, the scale or the drawn image. Waits are chosen to fall just before or well
 * after an interval, so changing a duration means changing the waits beside it. Several tests
 * switch the object off halfway, because that has to end lock-outs, stop tweens and restore the
 * scale at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Time.h"
#include "host/tween/Tweens.h"
#include "tests/ui-framework/UI/UIButton/UIButtonFixture.h"
#include "ui-framework/UI/Scripts/UITab/UIOxTab.h"
#include "ui-framework/UI/Scripts/UITab/UIOxTabGroup.h"

namespace tarn::ui {
namespace {

using host::Vector3;
using Strings = std::vector<std::string>;

class UIButtons : public testing::UIButtonFixture {
public:
    void Tap() {
        Press(kOn);
        Release(kOn);
    }
    // Only the click on, with a scale punch of By (0.5, 0.5) over `seconds`.
    static void PunchOnClick(UIButton* button, float seconds = 0.5f, float delay = 0) {
        // With the other six off, the enter and the down cannot run ahead of the click and animate
        // or take start values first.
        for (UIButtonBehavior* b : {&button->OnDoubleClick, &button->OnLongClick, &button->OnPointerEnter,
                                    &button->OnPointerExit, &button->OnPointerDown, &button->OnPointerUp})
            b->Enabled = false;
        // Relies on the punch animation each behaviour is created with, so it cannot be called
        // after a test has reset that pointer.
        animation::TweenScale& scale = button->OnClick.PunchAnimation->Scale;
        scale.Enabled = true;
        scale.By = {0.5f, 0.5f, 0};
        scale.Duration = seconds;
        scale.StartDelay = delay;
    }
    // The drawn width of the button's image.
    float DrawnWidth(const std::string& name = "Button") {
        const host::DrawCommand* c = Drawn(name);
        // Gives 0 when nothing was drawn under that name, so a missing image fails the width
        // checks rather than crashing them.
        return c ? c->corners[2].x - c->corners[0].x : 0;
    }
};

TEST_F(UIButtons, ResetWritesTheEditorsDefaultsOverTheConstructedOnes) {
    UIButton fresh;
    EXPECT_EQ(fresh.LongClickRegisterInterval, 0);
    EXPECT_EQ(fresh.DoubleClickRegisterInterval, 0);
    EXPECT_TRUE(fresh.AllowMultipleClicks);
    EXPECT_FLOAT_EQ(fresh.DisableButtonBetweenClicksInterval, 0.1f);
    // Already true from construction, so it is turned off first to show that Reset writes it.
    fresh.AllowMultipleClicks = false;
    fresh.Reset();
    EXPECT_EQ(fresh.LongClickRegisterInterval, 1);
    EXPECT_FLOAT_EQ(fresh.DoubleClickRegisterInterval, 0.2f);
    EXPECT_TRUE(fresh.AllowMultipleClicks);
}

TEST(UIButtonBehavior, StartsDisabledWithAPunchAndBothAnimations) {
    UIButtonBehavior b(UIButtonBehaviorType::OnLongClick);
    EXPECT_FALSE(b.Enabled);
    EXPECT_EQ(b.BehaviorType(), UIButtonBehaviorType::OnLongClick);
    EXPECT_EQ(b.ButtonAnimationType, animation::ButtonAnimationType::Punch);
    EXPECT_TRUE(b.Ready);
    EXPECT_FLOAT_EQ(b.DisableInterval, 0.4f);
    // An assert rather than an expectation, because the next lines dereference both pointers.
    ASSERT_TRUE(b.PunchAnimation && b.StateAnimation);
    EXPECT_EQ(b.PunchAnimation->AnimationType, animation::AnimationType::Punch);
    EXPECT_EQ(b.StateAnimation->AnimationType, animation::AnimationType::State);
    EXPECT_TRUE(UIButtonBehavior(UIButtonBehaviorType::OnClick, true).Enabled);
}

TEST_F(UIButtons, BehaviorEnabledReadsEachTypeAndThrowsOutsideThem) {
    UIButton* button = MakeButton();
    button->OnLongClick.Enabled = false;
    // Type 2 is the long click, the one switched off above; the other six must read as enabled.
    for (int type = 0; type <= 6; ++type)
        EXPECT_EQ(button->BehaviorEnabled(static_cast<UIButtonBehaviorType>(type)), type != 2) << type;
    try {
        // 7 is the first value past the last type, and the message must name the offending
        // parameter.
        button->BehaviorEnabled(static_cast<UIButtonBehaviorType>(7));
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("behaviorType"), std::string::npos);
    }
}

TEST_F(UIButtons, CreationCapturesTheStartValuesAndMarksTheButtonInitialized) {
    UIButton* button = nullptr;
    {
        host::BuildScope build(engine->world());
        host::Button* toolkit = host::DefaultControls::CreateButton("Button", canvas->transform());
        // Scaled before the component is added, so a captured start value of 2 can only come from
        // the object itself.
        toolkit->transform()->SetLocalScale({2, 2, 1});
        button = toolkit->gameObject()->AddComponent<UIButton>();
    }
    EXPECT_TRUE(button->Initialized());
    EXPECT_EQ(button->StartScale, Vector3(2, 2, 1));
}

TEST_F(UIButtons, WithoutAToolkitButtonItIsNotInteractableAndSaysSoOnce) {
    UIButton* button = nullptr;
    {
        host::BuildScope build(engine->world());
        button = MakeImage("Bare", 460, 385)->gameObject()->AddComponent<UIButton>();
        button->Reset();
        button->OnClick.Enabled = true;
    }
    EXPECT_FALSE(button->Interactable());
    // Enabling cannot make up for the missing toolkit button: it stays not interactable and the
    // tap raises no notice.
    button->EnableButton();
    Tap();
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(notices.empty());
    // Two queries, an enable and a tap together leave a single error in the log.
    EXPECT_EQ(log->Texts(host::LogType::Error), (Strings{"UIButton Bare has no Button beside it"}));
}

TEST_F(UIButtons, ATimedLockOutEndsOnRealTime) {
    host::Time::SetTimeScale(0);
    UIButton* button = MakeButton();
    button->DisableButton(0.5f);
    EXPECT_FALSE(button->Interactable());
    // 0.4 s is still inside the 0.5 s lock-out and the further 0.2 s takes it past the end, all
    // with the game's clock stopped.
    Wait(0.4f);
    EXPECT_FALSE(button->Interactable());
    Wait(0.2f);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(UIButtons, AFirstClickBeforeASwitchOffDoesNotPairWithTheNextOne) {
    UIButton* button = MakeButton();
    Tap();
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    // Drops the first tap's entries, so the count covers just the two taps after the switch.
    ran.clear();
    Tap();
    Tap();
    Wait(0.5f);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "double"), 1);
}

TEST_F(UIButtons, AButtonSwitchedOffByItsOwnClickWorksAgainWhenItComesBack) {
    UIButton* button = MakeButton();
    button->AllowMultipleClicks = false;
    // Replaces the action the fixture installed, so the click has to be logged here by hand.
    button->OnClick.OnTrigger.SetAction([&](host::GameObject* go) {
        ran.push_back("click");
        go->SetActive(false);  // a popup hidden at once by its own button
    });
    Tap();
    button->gameObject()->SetActive(true);
    // Clicks lock the button when multiple clicks are off; this shows that the lock did not
    // survive the object going off in the middle of its own click.
    EXPECT_TRUE(button->Interactable());
    ran.clear();
    Wait(0.5f);
    Tap();
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "click"), 1);
}

TEST_F(UIButtons, SwitchingOffEndsALockOutAndReadiesEveryBehaviour) {
    UIButton* button = MakeButton();
    Tap();  // the enter and exit are now locked out for 0.4 s
    EXPECT_FALSE(button->OnPointerEnter.Ready);
    // Far longer than the test runs, so only the switch-off can have ended it.
    button->DisableButton(5);
    button->gameObject()->SetActive(false);
    // Read while the object is still off: the state is cleared on the way out, not when it comes
    // back.
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(button->OnPointerEnter.Ready);
    EXPECT_TRUE(button->OnPointerExit.Ready);
}

TEST_F(UIButtons, TriggerButtonBehaviorNeverRaisesTheDoubleOrTheLongClick) {
    UIButton* button = MakeButton();
    button->TriggerButtonBehavior(button->OnDoubleClick);
    button->TriggerButtonBehavior(button->OnLongClick);
    // Leaves time for anything delayed to show up before the log is read.
    Wait(0.5f);
    EXPECT_TRUE(notices.empty());
}

TEST_F(UIButtons, APunchPlaysItsSoundAndAMissingAnimationPlaysNothing) {
    UIButton* button = MakeButton();
    PunchOnClick(button);
    button->OnClick.OnTrigger.AudioName = "Tap";
    Tap();
    EXPECT_EQ(Sounds(), 1);

    button->OnClick.ButtonAnimationType = animation::ButtonAnimationType::State;
    // The chosen kind of animation is now missing while the punch is still there, so this also
    // shows that the button does not fall back to the other kind.
    button->OnClick.StateAnimation.reset();
    Wait(0.5f);
    Tap();
    button->OnClick.ButtonAnimationType = animation::ButtonAnimationType::Punch;
    button->OnClick.PunchAnimation.reset();
    Wait(0.5f);
    Tap();
    // The audio name was set for all three clicks, so a missing animation silences its sound as
    // well.
    EXPECT_EQ(Sounds(), 1);
    // The behaviour itself still ran each time.
    EXPECT_EQ(notices, (Strings{"click", "click", "click"}));
}

TEST_F(UIButtons, TheCallbacksComeAtTheStartDelayAndAtTheEndOnRealTime) {
    host::Time::SetTimeScale(0);
    UIButton* button = MakeButton();
    PunchOnClick(button, 0.5f, 0.2f);
    Strings calls;
    // Started directly, without a tap. With a 0.2 s delay and a 0.5 s duration the end is due at
    // 0.7 s; the looks at 0.15, 0.25, 0.65 and 0.75 s lie on either side of the two callbacks.
    button->OnClick.PlayAnimation(
        *button, false, [&] { calls.push_back("start"); }, [&] { calls.push_back("complete"); });
    Wait(0.15f);
    EXPECT_TRUE(calls.empty());
    Wait(0.1f);
    EXPECT_EQ(calls, (Strings{"start"}));
    Wait(0.4f);
    EXPECT_EQ(calls, (Strings{"start"}));  // 0.65 s: the settle is not waited for, but the end is
    Wait(0.1f);
    EXPECT_EQ(calls, (Strings{"start", "complete"}));
}

TEST_F(UIButtons, AStateGoesFromTheStartValuesByItsOffset) {
    UIButton* button = MakeButton();
    button->OnPointerDown.ButtonAnimationType = animation::ButtonAnimationType::State;
    animation::TweenScale& shrink = button->OnPointerDown.StateAnimation->Scale;
    shrink.Enabled = true;
    shrink.By = {-0.2f, -0.2f, 0};
    shrink.Duration = 0.1f;
    Tap();  // the first behaviour takes the start values: scale 1
    Wait(0.5f);
    button->transform()->SetLocalScale({0.5f, 0.5f, 1});  // where it is now does not matter
    Press(kOn);
    Wait(0.3f);
    // Start scale 1 with an offset of -0.2 gives 0.8; counting from the current 0.5 would give
    // 0.3.
    EXPECT_NEAR(button->transform()->localScale().x, 0.8f, 1e-4f);
    Release(kOn);
}

TEST_F(UIButtons, SwitchingOffMidPunchPutsTheButtonBackAtItsSize) {
    UIButton* button = MakeButton();
    PunchOnClick(button, 1.0f);
    Tap();
    // 0.05 s into a punch of 1 s, so the tween is certainly still running when the object goes
    // off.
    Frames(3);
    EXPECT_GT(button->transform()->localScale().x, 1.05f);
    button->gameObject()->SetActive(false);
    // No frame has run since the switch, so the size is restored in the call itself.
    EXPECT_NEAR(button->transform()->localScale().x, 1, 1e-5f);
    // A tween left alive would go on writing the scale of an object that is off.
    EXPECT_EQ(host::Tweens::ActiveCount(), 0);
}

TEST_F(UIButtons, APunchOnClickIsDrawnLargerMidPunchAndAtItsSizeAfterwards) {
    UIButton* button = MakeButton();
    PunchOnClick(button, 0.5f);
    // A frame has to be drawn before there is a width to read.
    Frame();
    EXPECT_FLOAT_EQ(DrawnWidth(), 160);
    Tap();
    float widest = 0;
    for (int i = 0; i < 20; ++i) {
        Frame();
        // The punch swings back and forth, so the widest of 20 frames is kept rather than the
        // width at one moment. The bound is 192, between the resting 160 and the 240 that the full
        // offset of 0.5 would give.
        widest = std::max(widest, DrawnWidth());
    }
    EXPECT_GT(widest, 160 * 1.2f);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(DrawnWidth(), 160);
}

TEST_F(UIButtons, TheFirstBehaviourTakesTheStartValuesAgain) {
    UIButton* button = MakeButton();
    PunchOnClick(button, 0.2f);
    // Creation captured scale 1. Ending at 2 shows that the first behaviour captured afresh, or
    // the punch would have settled back to 1.
    button->transform()->SetLocalScale({2, 2, 1});  // laid out after creation
    Tap();
    Wait(0.5f);
    EXPECT_EQ(button->transform()->localScale(), Vector3(2, 2, 1));
}

TEST_F(UIButtons, TheCurrentOxTabsButtonRunsNoBehaviours) {
    UIButton* button = MakeButton();
    auto* group = host::GameObject::Create("Tabs")->AddComponent<UIOxTabGroup>();
    UIOxTab* tab = nullptr;
    {
        host::BuildScope build(engine->world());
        tab = button->gameObject()->AddComponent<UIOxTab>();
        // Set before the scope closes, so the tab has its group when it comes alive.
        tab->group = group;
    }
    // The test never assigns this reference: the tab finds the button on its own object.
    EXPECT_EQ(tab->uiButton.Get(), button);
    Tap();
    EXPECT_TRUE(tab->IsCurrentTab());
    // Becoming the current tab is what makes the button not interactable, so the tap that selects
    // it still runs its behaviours.
    EXPECT_FALSE(button->Interactable());
    notices.clear();
    // Outlasts the 0.4 s lock-out of the enter and exit, so their silence on the next tap comes
    // from the tab being current.
    Wait(0.5f);
    Tap();
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace tarn::ui
