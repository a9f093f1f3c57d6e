// The step settings through their step's show and hide, on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialAutoNextSetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialDoTextSetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialFadeSetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialHandMoveSetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialHandTouchSetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialOnOffObjectSetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialOverlaySetting.h"
#include "tutorial-base/Tutorial/StepEffectSetting/TutorialSkipSetting.h"

namespace velmo {
namespace {

// Two steps in a chain: A names B as the one to follow. advanced counts each showing of B, whether
// an auto-next or a direct ShowStep("B") caused it, so a test that calls the latter has to allow
// for it.
class TutorialStepSettingsTest : public host::testing::EngineTest {
protected:
    TutorialStepSettingsTest() {
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Tutorial");
        manager = canvas->gameObject()->AddComponent<TutorialManager>();
        step = manager->AddStep("A", "FirstRoom", "B");
        next = manager->AddStep("B", "FirstRoom", "None");
        next->OnShown.Subscribe([this] { ++advanced; });
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
    // Showing A while it is already current hides it and shows it again, which several tests use
    // to restart a setting.
    void Open() { manager->ShowStep("A"); }

    TutorialManager* manager = nullptr;
    TutorialStep* step = nullptr;
    TutorialStep* next = nullptr;
    int advanced = 0;
};

TEST_F(TutorialStepSettingsTest, AutoNextMovesOnOnceAfterItsWaitAndNeverForZero) {
    auto* auto_ = step->AddSetting<TutorialAutoNextSetting>();
    auto_->_tutStep = step;
    // Zero means no auto-next, not an immediate one: two seconds pass and B is not shown.
    auto_->Milisecond = 0;
    Open();
    Seconds(2);
    EXPECT_EQ(advanced, 0);

    auto_->Milisecond = 1000;
    Open();
    // 57 frames are 0.95 s, just short of the wait of 1000 ms, and 6 more make 1.05 s.
    Seconds(0.95);
    EXPECT_EQ(advanced, 0);
    Seconds(0.1);
    EXPECT_EQ(advanced, 1);
    EXPECT_EQ(manager->CurrentStep(), next);
}

TEST_F(TutorialStepSettingsTest, AutoNextForgetsItsWaitWhenTheStepHidesOrShowsAgain) {
    auto* auto_ = step->AddSetting<TutorialAutoNextSetting>();
    auto_->_tutStep = step;
    auto_->Milisecond = 1000;
    Open();
    Seconds(0.5);
    // No step has this name. The call still takes A off the screen and shows nothing in its place,
    // so any advance counted afterwards could only come from a wait that was left running.
    manager->ShowStep("Elsewhere");  // left before the wait ended
    Seconds(1);
    EXPECT_EQ(advanced, 0);

    Open();
    Seconds(0.6);
    Open();  // hidden and shown again: only the new showing's wait counts
    // 1.2 s after the first Open but only 0.6 s after the second, so a wait kept from the first
    // showing would have moved on by now. The next 0.45 s bring the second wait to 1.05 s.
    Seconds(0.6);
    EXPECT_EQ(advanced, 0);
    Seconds(0.45);
    EXPECT_EQ(advanced, 1);
    // Longer than another full wait: the advance must happen once for each showing and not repeat.
    Seconds(1);
    EXPECT_EQ(advanced, 1);
}

TEST_F(TutorialStepSettingsTest, TheTypewriterTakesAtLeastItsFloorAndTypesTheWholeTextAgainEachShow) {
    auto* typing = step->AddSetting<TutorialDoTextSetting>();
    struct Case {
        int characters;
        float seconds;
    };
    // 50 characters in 2 s are 0.04 s each. At that rate 20 characters would need 0.8 s and an
    // empty text nothing, so both get the floor of 1.3 s.
    for (const Case& c : {Case{20, 1.3f}, Case{50, 2.0f}, Case{0, 1.3f}})
        EXPECT_FLOAT_EQ(typing->Seconds(std::string(static_cast<std::size_t>(c.characters), 'a')), c.seconds)
            << c.characters;
    EXPECT_FLOAT_EQ(typing->Seconds("<b>twenty characters</b>!"), 1.3f);  // tags are not typed

    host::Text* label = host::DefaultControls::CreateText("Text", step->transform());
    label->SetText("Drag the bed onto its place in the room, please!!");  // 50 characters
    typing->_txt = label;
    typing->_delay = 0.5f;
    // The label is emptied as soon as the step shows, not when the typing starts, so the whole
    // text does not flash up during the delay of 0.5 s.
    Open();
    EXPECT_EQ(label->text(), "");
    Seconds(0.45);
    EXPECT_EQ(label->text(), "");
    // 27 + 63 frames are 1.5 s. Less the delay that leaves 1 s of typing, which at 0.04 s a
    // character is 25 characters.
    Seconds(1.05);  // half of the 2 s typed
    EXPECT_EQ(label->text().size(), 25u);
    // The label holds only part of its text at this point. Hiding has to put the whole text back
    // before the new showing reads it, or the rest would be lost for good.
    Open();  // again while typing: from the whole text, not the part shown
    EXPECT_EQ(typing->_originalText, "Drag the bed onto its place in the room, please!!");
    // Covers the 0.5 s delay and about 2 s of typing, with a little to spare.
    Seconds(2.6);
    EXPECT_EQ(label->text(), "Drag the bed onto its place in the room, please!!");
    EXPECT_FALSE(typing->Tweener().IsActive());

    Open();
    // Half a second into the typing, so there is a running tween to stop and a part-typed label to
    // complete.
    Seconds(1);
    manager->ShowStep("B");  // the step's object goes off: the typing stops with the text whole
    EXPECT_FALSE(typing->Tweener().IsActive());
    EXPECT_EQ(label->text(), "Drag the bed onto its place in the room, please!!");
}

TEST_F(TutorialStepSettingsTest, AFadeRunsFromItsStartToItsEndAndOutWhenAskedTo) {
    auto* fade = step->AddSetting<TutorialFadeSetting>();
    // Without a group both show and hide must pass quietly, so this runs before _fadeGroup is set.
    Open();  // no group: nothing
    manager->ShowStep("B");

    host::GameObject* panel = host::DefaultControls::CreateUIObject("Panel", step->transform());
    auto* group = panel->AddComponent<host::CanvasGroup>();
    fade->_fadeGroup = group;
    fade->_from = 0.2f;
    fade->_to = 0.8f;
    fade->_delay = 0.25f;
    fade->_duration = 0.5f;
    // Without this flag a hide leaves the group's alpha as it is.
    fade->_isHide = true;
    Open();
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
    // The start value is set at once and held through the 0.25 s delay. 12 + 36 frames are 0.8 s,
    // past the end of the fade at 0.75 s.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(group->alpha(), 0.8f);

    step->Hide();  // a slow fade out (the step's object off would stop it, so hide the setting alone)
    step->gameObject()->SetActive(true);
    fade->Hide();
    // After 15 frames the fade out is under way, and after 33 (0.55 s) it has reached 0. The
    // bounds leave room for any easing.
    Seconds(0.25);
    EXPECT_GT(group->alpha(), 0.05f);
    EXPECT_LT(group->alpha(), 0.75f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(group->alpha(), 0);

    // Show and Hide are called on the setting itself, with the step's object still on. The second
    // of frames lets the fade in finish, and the hide then has to reach 0 without a single frame.
    fade->_isHideInstant = true;
    fade->Show();
    Seconds(1);
    fade->Hide();
    EXPECT_FLOAT_EQ(group->alpha(), 0);

    // _isHideInstant is still true here, which shows that _isHide decides first: without it the
    // alpha stays at the 0.8 it faded to.
    fade->_isHide = false;
    fade->Show();
    Seconds(1);
    fade->Hide();
    EXPECT_FLOAT_EQ(group->alpha(), 0.8f);
}

TEST_F(TutorialStepSettingsTest, AnInstantFadeHoldsItsStartForItsDelayThenIsFullyOpaque) {
    host::GameObject* panel = host::DefaultControls::CreateUIObject("Panel", step->transform());
    auto* group = panel->AddComponent<host::CanvasGroup>();
    auto* fade = step->AddSetting<TutorialFadeSetting>();
    fade->_fadeGroup = group;
    fade->_from = 0.3f;
    fade->_to = 0.5f;  // not used by an instant fade
    fade->_delay = 0.5f;
    fade->_instant = true;
    fade->_isHide = true;
    fade->_isHideInstant = true;
    // The instant fade still honours its delay: alpha is 0.3 after 27 frames (0.45 s) and goes
    // straight to 1 by 33 (0.55 s), whatever _to says.
    Open();
    Seconds(0.45);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);
    Seconds(0.1);
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    Open();
    // The jump to 1 is still pending at this moment. If Hide did not cancel it, the group would
    // turn opaque half a second later.
    fade->Hide();  // hidden within the delay: stays hidden
    Seconds(1);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(TutorialStepSettingsTest, AFadeStopsWhenItsObjectSwitchesOff) {
    host::GameObject* panel = host::DefaultControls::CreateUIObject("Panel", step->transform());
    auto* group = panel->AddComponent<host::CanvasGroup>();
    auto* fade = step->AddSetting<TutorialFadeSetting>();
    fade->_fadeGroup = group;
    fade->_to = 1;
    fade->_duration = 1;
    Open();
    Seconds(0.3);
    // Stopped 0.3 s into a fade of one second. Switching the object on again does not resume it,
    // so the alpha stays part-way until the next Show.
    step->gameObject()->SetActive(false);
    EXPECT_FALSE(fade->Tweener().IsActive());
    const float left = group->alpha();
    step->gameObject()->SetActive(true);
    Seconds(1);
    EXPECT_EQ(group->alpha(), left);
}

// Adds the three widgets that the settings drive, all switched off, so whatever is on later was
// put on by a setting. Each setting has its own reference to its widget, which a test must fill
// in: setting the manager's fields is not enough, as the last test here shows.
class TutorialWidgetSettingsTest : public TutorialStepSettingsTest {
protected:
    TutorialWidgetSettingsTest() {
        host::Transform* root = manager->transform();
        host::GameObject* h = host::DefaultControls::CreateUIObject("Hand", root);
        // This hand has no circles, animator or _rTrans, and showing it has to work without them.
        hand = h->AddComponent<TutorialHand>();
        host::Image* veil = host::DefaultControls::CreateImage("Overlay", root);
        overlay = veil->gameObject()->AddComponent<TutorialOverlay>();
        overlay->_imgOverlay = veil;
        host::GameObject* s = host::DefaultControls::CreateUIObject("Skip", root);
        skip = s->AddComponent<TutorialSkip>();
        skip->_rTrans = static_cast<host::RectTransform*>(s->transform());
        manager->Hand = hand;
        manager->Overlay = overlay;
        manager->Skip = skip;
        hand->Hide();
        overlay->Hide(true);
        skip->Hide();
    }
    TutorialHand* hand = nullptr;
    TutorialOverlay* overlay = nullptr;
    TutorialSkip* skip = nullptr;
};

TEST_F(TutorialWidgetSettingsTest, HandSettingsPassTheirFieldsAndHideTheHandWithTheStep) {
    host::GameObject* spot = host::DefaultControls::CreateUIObject("Spot", manager->transform());
    spot->transform()->SetPosition({100, 200, 0});
    auto* touch = step->AddSetting<TutorialHandTouchSetting>();
    touch->_hand = hand;
    touch->Container = spot->transform();
    touch->EulerAngles = 30;
    touch->DeltaPosition = {5, -5};
    // The z of 1 is not passed on: the hand takes x and y and ends with a z scale of 0. A negative
    // x mirrors it.
    touch->LocalScale = {-1, 1, 1};
    Open();
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    // The spot at (100, 200) plus the offset (5, -5). No delay is set, so the hand is on without a
    // frame being run.
    EXPECT_EQ(hand->transform()->position(), host::Vector3(105, 195, 0));
    EXPECT_EQ(hand->transform()->localScale(), host::Vector3(-1, 1, 0));
    EXPECT_NEAR(hand->transform()->localEulerAngles().z, 30, 0.01f);
    manager->ShowStep("B");
    EXPECT_FALSE(hand->gameObject()->activeSelf());

    auto* move = next->AddSetting<TutorialHandMoveSetting>();
    move->_hand = hand;
    move->DeltaFromPosition = {0, 0};
    move->DeltaToPosition = {0, 120};
    move->Duration = 1.2f;
    move->DelayMilisecond = 200;
    // B is already the current step, but it was shown before it had this setting, so it has to be
    // shown again for the move to start.
    manager->ShowStep("B");
    Seconds(0.15);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    // 9 + 39 frames are 0.8 s. Less the 0.2 s delay that is 0.6 s of 1.2 s, so y is half of 120.
    Seconds(0.65);  // half of the move
    EXPECT_NEAR(hand->transform()->position().y, 60, 4);
    EXPECT_TRUE(hand->MoveTween().IsActive());
    // Step A puts the hand on again through its touch setting, so the test looks at the tween and
    // not at the object. A touch alone does not end a move; it is B's hide that does.
    manager->ShowStep("A");
    EXPECT_FALSE(hand->MoveTween().IsActive());
}

TEST_F(TutorialWidgetSettingsTest, OnOffObjectsComeBackAfterTheirDelayAndGoWithTheStepOnlyWhenAsked) {
    // The panel is not a child of the step, so the step going off does not take it along.
    host::GameObject* panel = host::GameObject::Create("Panel");
    auto* onOff = step->AddSetting<TutorialOnOffObjectSetting>();
    onOff->_lstObjs = {host::Ref<host::GameObject>(panel)};
    onOff->_delayMilisecond = 400;
    // The setting first switches its objects off, even those that were on, and brings them back
    // after 400 ms; 27 frames are 0.45 s.
    Open();
    EXPECT_FALSE(panel->activeSelf());
    Seconds(0.45);
    EXPECT_TRUE(panel->activeSelf());
    manager->ShowStep("B");
    EXPECT_TRUE(panel->activeSelf());

    onOff->_isHide = true;
    Open();
    // With _isHide the hide also cancels the pending switch-on. Half a second later the delay
    // would have run out, and the panel is still off.
    manager->ShowStep("B");  // within the delay
    Seconds(0.5);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(TutorialWidgetSettingsTest, TheOverlaySettingDimsBy255thsAndLiftsTheOverlayOnlyWithIsHide) {
    auto* dim = step->AddSetting<TutorialOverlaySetting>();
    dim->_overlay = overlay;
    dim->Instant = true;
    Open();
    // The default opacity; 168 / 255 = 0.6588, for example, lies within this tolerance.
    EXPECT_NEAR(overlay->_imgOverlay->color().a, 0.66f, 0.005f);
    EXPECT_TRUE(overlay->_imgOverlay->raycastTarget());
    manager->ShowStep("B");
    // By default the overlay outlives its step, so a following step can go on using it. With
    // IsHide it goes off within the ShowStep call, as no frame runs here.
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    dim->IsHide = true;
    Open();
    manager->ShowStep("B");
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(TutorialWidgetSettingsTest, TheSkipSettingDefaultsToTheLowerCentreAndGoesWithTheStep) {
    // Nothing but the target is set, so the checks below fix the defaults: lower centre, no
    // offset, no delay, and hidden after a click.
    auto* button = step->AddSetting<TutorialSkipSetting>();
    button->_skip = skip;
    Open();
    EXPECT_TRUE(skip->gameObject()->activeSelf());
    EXPECT_EQ(skip->_rTrans->anchorMin(), host::Vector2(0.5f, 0));
    EXPECT_EQ(skip->_rTrans->anchorMax(), host::Vector2(0.5f, 0));
    EXPECT_EQ(skip->_rTrans->anchoredPosition(), host::Vector2(0, 0));
    EXPECT_TRUE(skip->_inactiveAfterClick);
    manager->ShowStep("B");
    EXPECT_FALSE(skip->gameObject()->activeSelf());
}

TEST_F(TutorialWidgetSettingsTest, SettingsWithoutTheirTargetDoNothing) {
    step->AddSetting<TutorialHandTouchSetting>();
    step->AddSetting<TutorialHandMoveSetting>();
    // IsHide makes the hide path reach for the missing overlay too, and not only the show path.
    step->AddSetting<TutorialOverlaySetting>()->IsHide = true;
    step->AddSetting<TutorialSkipSetting>();
    step->AddSetting<TutorialDoTextSetting>();
    step->AddSetting<TutorialAutoNextSetting>()->Milisecond = 100;
    Open();
    // Well past the 100 ms wait, so an auto-next that could act without its step would have shown
    // B before the call below.
    Seconds(0.5);
    manager->ShowStep("B");
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(skip->gameObject()->activeSelf());
    EXPECT_EQ(advanced, 1);  // the ShowStep above, not the auto-next without its step
    EXPECT_TRUE(log->Texts().empty());
}

}  // namespace
}  // namespace velmo
