/*
 * Takes an animated component through showing, hiding and looping, and checks its state, hooks,
 * actions, drawing switches and final transform at chosen moments. A subclass and the wired
 * actions write into one shared list, so the order between hooks, events and callbacks can be
 * compared as a whole. A fresh component already counts as Showing, so a test that wants to see a
 * show has to hide it first, mostly with the instant hide that ends inside the call. Time is
 * stepped in real seconds, since the animations must not depend on the game's time scale.
 */
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "tests/ui-framework/UI/UIAnimation/UIAnimationFixture.h"
#include "ui-framework/Audio/Scripts/AudioManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimator.h"

namespace tarn::ui {
namespace {

using animation::AnimationType;
using animation::UIAnimator;
using host::LogType;
using host::Tweens;
using host::Vector3;
using testing::ExpectNear;

// Writes its hooks into a list; OnShown may throw.
class TracedComponent : public UIAnimationComponent {
public:
    // The call is recorded before the throw, so the list still proves that the hook ran when the
    // exception is caught by the component.
    void OnShown() override {
        UIAnimationComponent::OnShown();
        trace->push_back("OnShown");
        if (throwOnShown) throw std::runtime_error("shown went wrong");
    }
    void OnHiding() override { trace->push_back("OnHiding"); }
    void OnShowing() override { trace->push_back("OnShowing"); }
    void OnHidden() override { trace->push_back("OnHidden"); }

    // Must be set before a hook runs, as the hooks write through it unchecked.
    std::vector<std::string>* trace = nullptr;
    bool throwOnShown = false;
};

class UIAnimationComponentTest : public testing::UIAnimationFixture {
public:
    // A panel at (20, 30) that slides in from the Left and out to the Right, each over 1 s.
    TracedComponent* MakeComponent() {
        // The show keeps its default direction, the Left, and just the hide's is changed. The
        // position (20, 30) is away from the origin on purpose: it tells the panel's own place
        // apart from the origin where a show ends.
        host::BuildScope build(engine->world());
        host::RectTransform* rt = MakeElement(true, "Menu");
        rt->SetAnchoredPosition3D({20, 30, 0});
        auto* c = rt->gameObject()->AddComponent<TracedComponent>();
        c->trace = &calls;
        c->ShowBehavior.Animation.Move.Enabled = true;
        c->HideBehavior.Animation.Move.Enabled = true;
        c->HideBehavior.Animation.Move.Direction = animation::Direction::Right;
        return c;
    }

    // Wires a behaviour's two actions into the trace, each with a sound that must never play.
    void WireActions(UIAnimationBehavior& behavior, const std::string& what) {
        // The lambdas copy the tag because it lives for one turn of the loop, while the actions
        // are called much later. The event is added with += and the callback replaces the previous
        // one.
        for (auto [action, when] :
             {std::pair{&behavior.OnStart, "start"}, std::pair{&behavior.OnFinished, "end"}}) {
            const std::string tag = what + " " + when;
            action->AudioName = "Ding";
            action->Event += [this, tag] { calls.push_back(tag + " event"); };
            action->SetAction([this, tag](host::GameObject*) { calls.push_back(tag + " action"); });
        }
    }

    // Where a hide to the Right ends; a show from the Left begins near its negative.
    float OffScreenX() const { return RT(root)->rect().width * 0.5f + 100; }
};

// The state is Showing from the start although nothing is animating, and a show in that state is
// ignored. Two seconds are enough for a wrongly started show to have finished.
TEST_F(UIAnimationComponentTest, ShowOnAComponentNeverHiddenDoesNothing) {
    TracedComponent* c = MakeComponent();
    EXPECT_EQ(c->VisibilityState, VisibilityState::Showing);
    c->Show();
    RealSeconds(2);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Showing);
    EXPECT_TRUE(calls.empty());
    ExpectNear(c->RectTransform()->anchoredPosition3D(), {20, 30, 0});
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The check for an enabled animation comes before the one on the state: Show() writes its line
// even in the Showing state, where it would otherwise do nothing. After either error the state is
// unchanged.
TEST_F(UIAnimationComponentTest, ShowAndHideWithoutAnyAnimationWriteTheirErrorLines) {
    TracedComponent* c = MakeComponent();
    c->ShowBehavior.Animation.Move.Enabled = false;
    c->HideBehavior.Animation.Move.Enabled = false;
    c->Show();
    c->Hide();
    EXPECT_EQ(
        log->Texts(LogType::Error),
        (std::vector<std::string>{
            "You are trying to SHOW the (Menu) View, but you did not enable any SHOW animations. Enable at "
            "least one SHOW animation in order to fix this issue.",
            "You are trying to HIDE the (Menu) UIView, but you did not enable any HIDE animations. Enable at "
            "least one HIDE animation in order to fix this issue."}));
    EXPECT_EQ(c->VisibilityState, VisibilityState::Showing);
    c->Hide(true);  // an instant hide needs no animation
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hidden);
}

// No frame is stepped here, so everything has to be done when Hide(true) returns. The hooks run
// but the wired actions don't. Channels that are not enabled jump to their ends as well, which
// matters to a later show: it has to bring scale and alpha back.
TEST_F(UIAnimationComponentTest, AnInstantHideEndsInsideTheCallWithEveryChannelAtItsEnd) {
    TracedComponent* c = MakeComponent();
    WireActions(c->HideBehavior, "hide");
    c->Hide(true);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hidden);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnHiding", "OnHidden"}));  // no events or callbacks
    ExpectNear(c->RectTransform()->anchoredPosition3D(), {OffScreenX(), 0, 0});
    ExpectNear(c->RectTransform()->localScale(), {1.2f, 1.2f, 1});  // the untouched scale channel's To
    EXPECT_FLOAT_EQ(AlphaOf(c->RectTransform()), 0);                // and the fade's
    // Hiding switches off drawing and input and leaves the object active.
    EXPECT_FALSE(c->Canvas()->enabled());
    EXPECT_FALSE(c->GraphicRaycaster()->enabled());
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(UIAnimationComponentTest, AShowAndAHideRunToTheirEndsOnRealTime) {
    TracedComponent* c = MakeComponent();
    c->Hide(true);
    // Clears what the instant hide recorded, so the list at the end covers one show and one hide.
    calls.clear();
    WireActions(c->ShowBehavior, "show");
    WireActions(c->HideBehavior, "hide");
    host::RectTransform* rt = c->RectTransform();

    // A show begins one frame after the call, while a hide enters its state inside the call. Code
    // that reads the state right after Show() still sees the old one.
    c->Show();
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hidden);  // one frame first
    RealSeconds(1.0 / 60);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Showing);
    EXPECT_TRUE(c->Canvas()->enabled());
    // Input stays off while the panel moves and comes back once it is Shown.
    EXPECT_FALSE(c->GraphicRaycaster()->enabled());
    EXPECT_LT(rt->anchoredPosition3D().x, -OffScreenX() + 25);  // in from the left
    ExpectNear(rt->localScale(), {1, 1, 1});                    // disabled channels back at the start
    EXPECT_FLOAT_EQ(AlphaOf(rt), 1);
    // The animation takes 1 s and the state follows 0.05 s later. The frame already stepped makes
    // up for the first frame's wait.
    RealSeconds(1.05);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Shown);
    EXPECT_TRUE(c->GraphicRaycaster()->enabled());
    ExpectNear(rt->anchoredPosition3D(), {0, 0, 0});  // a show comes in to the origin

    c->Hide();
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hiding);
    // At 1.0 s the movement is over but the 0.05 s margin is not; at 1.1 s both are.
    RealSeconds(1.0);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hiding);  // 0.05 s past the animation
    RealSeconds(0.1);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hidden);
    ExpectNear(rt->anchoredPosition3D(), {OffScreenX(), 0, 0});
    EXPECT_FALSE(c->Canvas()->enabled());
    // On the way in, the hook comes first, then event and callback. At the end it is the other way
    // round: the hook runs after the actions, so code in OnShown or OnHidden can count on them
    // having run.
    EXPECT_EQ(calls, (std::vector<std::string>{"OnShowing", "show start event", "show start action",
                                               "show end event", "show end action", "OnShown", "OnHiding",
                                               "hide start event", "hide start action", "hide end event",
                                               "hide end action", "OnHidden"}));
}

// The sound's name is unknown to the manager, so playing it would write an error line. Both cycles
// run to their ends to pass all four actions. The direct call at the end shows that the line does
// appear when a sound is played, without which a count of 0 would prove nothing.
TEST_F(UIAnimationComponentTest, ActionsNeverPlayTheirSound) {
    TracedComponent* c = MakeComponent();
    host::GameObject::Create("Audio")->AddComponent<audio::AudioManager>();
    WireActions(c->ShowBehavior, "show");
    WireActions(c->HideBehavior, "hide");
    c->Hide();
    RealSeconds(1.2);
    c->Show();
    RealSeconds(1.2);
    EXPECT_EQ(log->Count("Sound nameDingnot found!"), 0u);
    c->ShowBehavior.OnStart.PlaySound();  // the line a played sound would write
    EXPECT_EQ(log->Count("Sound nameDingnot found!"), 1u);
}

// A length of 0 must not cost a further frame or the 0.05 s margin: the one frame each show waits
// is enough to reach Shown.
TEST_F(UIAnimationComponentTest, AShowOfNoLengthEndsInItsFirstFrame) {
    TracedComponent* c = MakeComponent();
    c->ShowBehavior.Animation.Move.Duration = 0;
    c->Hide(true);
    c->Show();
    RealSeconds(1.0 / 60);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Shown);
}

// The flag on the behaviour makes a plain Show() instant, though it still waits its one frame. The
// hide before it left the scale at 1.2, so (1, 1, 1) at the end is real work by the scale channel.
TEST_F(UIAnimationComponentTest, AnInstantShowSkipsEventsAndCallbacks) {
    TracedComponent* c = MakeComponent();
    c->ShowBehavior.InstantAnimation = true;
    c->ShowBehavior.Animation.Scale.Enabled =
        true;  // instant: the scale goes to its show end, current (1, 1, 1)
    c->Hide(true);
    calls.clear();
    WireActions(c->ShowBehavior, "show");
    c->Show();
    RealSeconds(1.0 / 60);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Shown);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnShowing", "OnShown"}));
    ExpectNear(c->RectTransform()->anchoredPosition3D(), {0, 0, 0});
    ExpectNear(c->RectTransform()->localScale(), {1, 1, 1});
}

// A second Show() on a shown component runs no animation and waits for no frame; it just repeats
// the hook. An exception from the hook ends up as an error line with its text and doesn't reach
// the caller.
TEST_F(UIAnimationComponentTest, ShowingAShownComponentCallsOnShownAgainAndItsExceptionIsCaught) {
    TracedComponent* c = MakeComponent();
    c->ShowBehavior.InstantAnimation = true;
    c->Hide(true);
    c->Show();
    RealSeconds(1.0 / 60);
    calls.clear();
    c->throwOnShown = true;
    c->Show();
    EXPECT_EQ(calls, std::vector<std::string>{"OnShown"});
    EXPECT_EQ(log->Texts(LogType::Error), std::vector<std::string>{"shown went wrong"});

    // Now the hook throws at the end of a real show. The log is cleared so that a single line is
    // expected again.
    c->Hide(true);
    log->Clear();
    c->Show();
    RealSeconds(1.0 / 60);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Shown);  // the exception does not stop the show
    EXPECT_TRUE(c->GraphicRaycaster()->enabled());
    EXPECT_EQ(log->Texts(LogType::Error), std::vector<std::string>{"shown went wrong"});
}

// Half way through the hide, Show() first finishes it by force: the state is Hidden and the panel
// at the far right before any frame passes. The show then starts from a complete hide and needs
// the usual frame, 1 s and 0.05 s, which fit into 1.1 s.
TEST_F(UIAnimationComponentTest, ShowDuringAHideStopsTheHideFirst) {
    TracedComponent* c = MakeComponent();
    c->Hide();
    RealSeconds(0.5);
    c->Show();
    EXPECT_TRUE(log->Contains("Stop HideMenu"));
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hidden);
    ExpectNear(c->RectTransform()->anchoredPosition3D(), {OffScreenX(), 0, 0});  // the hide jumped to its end
    RealSeconds(1.1);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Shown);
}

// The list is cleared half way through the show, so it holds just what Hide() causes. A show that
// is cut short doesn't call OnShown, so code that pairs it with OnHiding can see the second
// without the first.
TEST_F(UIAnimationComponentTest, HideDuringAShowStopsTheShowFirst) {
    TracedComponent* c = MakeComponent();
    c->Hide(true);
    c->Show();
    RealSeconds(0.5);
    calls.clear();
    c->Hide();
    EXPECT_TRUE(log->Contains("Stop Show"));
    EXPECT_EQ(calls, std::vector<std::string>{"OnHiding"});  // Shown without OnShown, then hiding
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hiding);
    RealSeconds(1.1);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hidden);
}

// A repeated hide must not run the hooks again. On an inactive object even an instant hide is
// refused, and the state stays as it was.
TEST_F(UIAnimationComponentTest, HideDoesNothingWhenHiddenOrInactive) {
    TracedComponent* c = MakeComponent();
    c->Hide(true);
    calls.clear();
    c->Hide(true);
    EXPECT_TRUE(calls.empty());

    TracedComponent* other = MakeComponent();
    other->gameObject()->SetActive(false);
    other->Hide(true);
    EXPECT_EQ(other->VisibilityState, VisibilityState::Showing);
}

// With this flag the object itself is switched off, and the canvas stays enabled because the
// inactive object already hides it. Show() has to activate the object inside the call, before any
// frame passes.
TEST_F(UIAnimationComponentTest, DeactiveObjectWhenHideDeactivatesAndShowActivatesAgain) {
    TracedComponent* c = MakeComponent();
    c->DeactiveObjectWhenHide = true;
    c->Hide();
    RealSeconds(1.1);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_TRUE(c->Canvas()->enabled());
    c->Show();
    EXPECT_TRUE(c->gameObject()->activeSelf());
    RealSeconds(1.1);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Shown);
}

// Loops swing around the start values taken from the panel's first placement, (20, 30, 0), and not
// around wherever it happens to be.
TEST_F(UIAnimationComponentTest, LoopsRunFromTheStartValuesAndRepeatedStartsDoNotPileUp) {
    TracedComponent* c = MakeComponent();
    EXPECT_EQ(c->CurrentStartPosition(), Vector3(20, 30, 0));
    animation::UIAnimation& loop = c->LoopBehavior.Animation;
    c->StartLoopAnimation();  // nothing enabled: nothing
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    loop.Move.Enabled = loop.Scale.Enabled = true;
    loop.Move.By = {0, 10, 0};
    // Twenty starts on two channels would leave dozens of tweens if each start added its own. They
    // would also pull the panel further away each time, so both the count and the position are
    // checked.
    for (int i = 0; i < 20; ++i) {
        c->StartLoopAnimation();
        RealSeconds(0.1);
    }
    EXPECT_LE(Tweens::ActiveCount(), 4);
    // Each start rewinds the last lead-in to the start, then leads in again: 0.1 s of 0.5 s towards y 20.
    ExpectNear(c->RectTransform()->anchoredPosition3D(), {20, 28, 0}, 0.5f);
    // After a reset, half a second passes to show that the loop doesn't move on by itself.
    // Stopping is the step that must leave no tween behind.
    c->ResetLoopAnimation();
    RealSeconds(0.5);
    ExpectNear(c->RectTransform()->anchoredPosition3D(), {20, 30, 0}, 0.5f);  // rewound and held
    c->StopLoopAnimation();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The loop first leads in for half a cycle, 0.25 s, and then runs its single cycle of 0.5 s, which
// ends at plus By. The last 0.1 s is slack for whole frames.
TEST_F(UIAnimationComponentTest, AFiniteLoopRunsToItsEndOnRealTime) {
    TracedComponent* c = MakeComponent();
    animation::UIAnimation& loop = c->LoopBehavior.Animation;
    loop.Rotate.Enabled = true;
    loop.Rotate.By = {0, 0, 10};
    loop.Rotate.NumberOfLoops = 1;
    loop.Rotate.Duration = 0.5f;
    c->StartLoopAnimation();
    RealSeconds(0.25 + 0.5 + 0.1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_NEAR(c->RectTransform()->localEulerAngles().z, 10, 0.01f);
}

// The same cycle whether the game runs or stands still.
class UIAnimationComponentTimeScaleTest : public UIAnimationComponentTest,
                                          public ::testing::WithParamInterface<float> {};

// The time scale is set before the component is made, so the whole cycle runs under it. At 0 the
// game's clock stands still, and anything timed by it would hang in its first state. The loop is
// started on the hidden component, and its lead-in of 0.5 s and cycle of 1 s must end too.
TEST_P(UIAnimationComponentTimeScaleTest, AShowAHideAndALoopEachRunToTheirEnds) {
    timeScale = GetParam();
    TracedComponent* c = MakeComponent();
    c->Hide(true);
    c->Show();
    RealSeconds(1.1);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Shown);
    c->Hide();
    RealSeconds(1.1);
    EXPECT_EQ(c->VisibilityState, VisibilityState::Hidden);
    animation::UIAnimation& loop = c->LoopBehavior.Animation;
    loop.Scale.Enabled = true;
    loop.Scale.NumberOfLoops = 1;
    c->StartLoopAnimation();
    RealSeconds(0.5 + 1 + 0.1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    ExpectNear(c->RectTransform()->localScale(), {1.2f, 1.2f, 1}, 0.01f);
}

// The two values are the scale of a running game and of a paused one. Both use the same
// expectations, so real time is what has to drive the animations.
INSTANTIATE_TEST_SUITE_P(GameRunningAndPaused, UIAnimationComponentTimeScaleTest,
                         ::testing::Values(1.0f, 0.0f));

}  // namespace
}  // namespace tarn::ui
