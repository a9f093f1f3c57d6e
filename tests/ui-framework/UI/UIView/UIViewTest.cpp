/*
 * Drives views through a view manager and checks their states, the order of their hooks and the
 * stack of shown names. Each test assigns the result of Build to manager first, because View,
 * StateOf and ShowNow go through that pointer. It then asks for shows and hides, steps real time
 * in 50 ms frames, and compares the shared journal, which many tests clear after the set-up so
 * that it holds just the hooks under test. What is checked before a frame runs happened inside the
 * call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "tests/ui-framework/UI/UIView/UIViewFixture.h"

namespace tarn::ui::testing {
namespace {

using Journal = std::vector<std::string>;

class UIViewTest : public UIViewFixture {};

TEST_F(UIViewTest, ASceneOpensWithEveryViewHiddenAfterOneHideAndNoInit) {
    // Cards is built with deactivateWhenHidden set, Play without it. That flag decides whether the
    // object itself is switched off at the end of a hide.
    manager = Build({{"Play"}, {"Cards", true, true}});
    EXPECT_EQ(ViewJournal(), (Journal{"Play.OnHiding", "Play.OnHidden", "Cards.OnHiding", "Cards.OnHidden"}));
    EXPECT_EQ(StateOf("Play"), VisibilityState::Hidden);
    EXPECT_EQ(StateOf("Cards"), VisibilityState::Hidden);
    // Kept active with its canvas off, or deactivated.
    EXPECT_TRUE(View("Play")->gameObject()->activeSelf());
    EXPECT_FALSE(View("Play")->Canvas()->enabled());
    EXPECT_FALSE(View("Play")->IsVisible());
    EXPECT_FALSE(View("Cards")->gameObject()->activeSelf());
    EXPECT_FALSE(View("Cards")->IsVisible());
}

TEST_F(UIViewTest, ShowViewHidesTheShownViewWhileTheNewOneShowsAFrameLater) {
    manager = Build({{"RoomPlay"}, {"RoomCompleted"}});
    ShowNow("RoomPlay");
    ASSERT_EQ(StateOf("RoomPlay"), VisibilityState::Shown);
    ViewJournal().clear();

    EXPECT_EQ(manager->ShowView("RoomCompleted"), View("RoomCompleted")->Controller());
    // The old view starts hiding inside the call, while the new one waits for the next frame, so
    // the journal holds one hook so far.
    EXPECT_EQ(StateOf("RoomPlay"), VisibilityState::Hiding);
    EXPECT_EQ(ViewJournal(), (Journal{"RoomPlay.OnHiding"}));
    Frame(0.05);
    EXPECT_EQ(StateOf("RoomCompleted"), VisibilityState::Showing);
    EXPECT_TRUE(View("RoomCompleted")->Canvas()->enabled());
    EXPECT_FALSE(RaycasterOn("RoomCompleted")) << "no input until the show is over";

    RealSeconds(kHideSeconds);  // the hide waits its animation and 0.05 s more
    // Six frames, or 0.30 s, have passed since the call and the hide of 0.25 s is still running.
    // The seventh frame ends it.
    EXPECT_EQ(StateOf("RoomPlay"), VisibilityState::Hiding);
    Frame(0.05);
    EXPECT_EQ(StateOf("RoomPlay"), VisibilityState::Hidden);
    EXPECT_FALSE(View("RoomPlay")->IsVisible());

    // 0.5 - 0.25 - 0.05 = 0.2 s, or four frames. That makes eleven since the call, and as the show
    // began in the first of them, its 0.5 s are now over.
    RealSeconds(kShowSeconds - kHideSeconds - 0.05);
    EXPECT_EQ(StateOf("RoomCompleted"), VisibilityState::Shown);
    EXPECT_TRUE(RaycasterOn("RoomCompleted"));
    EXPECT_EQ(ViewJournal(), (Journal{"RoomPlay.OnHiding", "RoomCompleted.OnShowing", "RoomPlay.OnHidden",
                                      "RoomCompleted.OnShown"}));
}

TEST_F(UIViewTest, ShowingTheShownViewRunsOnShownAgainWithoutASecondPush) {
    manager = Build({{"Shop"}, {"Rooms"}});
    ShowNow("Shop");
    ShowNow("Rooms");
    ViewJournal().clear();
    manager->ShowView("Rooms");
    // No frame runs between the call and this check: OnShown is repeated at once, with no
    // OnShowing and no new animation.
    EXPECT_EQ(ViewJournal(), (Journal{"Rooms.OnShown"}));
    EXPECT_EQ(manager->LastShownView().size(), 2u);
    EXPECT_EQ(manager->LastShownView().top(), "Rooms");
}

TEST_F(UIViewTest, EveryShowFromHiddenPushesTheNameOfAViewThatCanGoBack) {
    // Friends is built with canGoBack false, so showing it leaves no name on the stack.
    manager = Build({{"Shop"}, {"Friends", true, false, false}});
    ShowNow("Shop");
    manager->HideView("Shop");
    RealSeconds(kHideSeconds + 0.1);
    ShowNow("Shop");
    ShowNow("Friends");
    manager->ShowView("Shop", {}, true);  // a back navigation
    // The two entries are the two shows of Shop from hidden. Neither Friends nor the back
    // navigation, marked by the last argument, added one.
    ASSERT_EQ(manager->LastShownView().size(), 2u);
    EXPECT_EQ(manager->LastShownView().top(), "Shop");
}

TEST_F(UIViewTest, AShownViewThrowingFromOnShownIsStillShown) {
    manager = Build({{"Play"}});
    View("Play")->throwOnShown = true;
    ShowNow("Play");
    EXPECT_EQ(StateOf("Play"), VisibilityState::Shown);
    EXPECT_TRUE(log->Contains("OnShown failed"));
    log->Clear();
    manager->ShowView("Play");  // OnShown again, swallowed again
    // The log was cleared after the first throw, so this single line belongs to the second call.
    EXPECT_EQ(log->Texts(host::LogType::Error), (std::vector<std::string>{"OnShown failed"}));
}

TEST_F(UIViewTest, ShowDuringAHideStopsItAndShowsFromHidden) {
    manager = Build({{"Play"}});
    ShowNow("Play");
    manager->HideView("Play");
    // 0.1 s into a hide of 0.25 s, so its routine is still waiting when the show arrives.
    RealSeconds(0.1);
    ViewJournal().clear();
    manager->ShowView("Play");
    EXPECT_TRUE(log->Contains("Stop HidePlay"));
    // Stopping the hide sets the state to Hidden inside the call, though OnHidden does not run. A
    // view that relies on OnHidden for clean-up does not get it here.
    EXPECT_EQ(StateOf("Play"), VisibilityState::Hidden);
    RealSeconds(kShowSeconds + 0.1);
    EXPECT_EQ(StateOf("Play"), VisibilityState::Shown);
    EXPECT_EQ(ViewJournal(), (Journal{"Play.OnShowing", "Play.OnShown"})) << "the stopped hide never ends";
}

TEST_F(UIViewTest, HideDuringAShowStopsItWithoutOnShown) {
    manager = Build({{"Play"}});
    manager->ShowView("Play");
    Frame(0.05);
    // Clearing here drops the OnShowing that has already run, so the journal below proves that no
    // OnShown follows the stopped show.
    ViewJournal().clear();
    manager->HideView("Play");
    EXPECT_TRUE(log->Contains("Stop Show"));
    EXPECT_EQ(StateOf("Play"), VisibilityState::Hiding);
    RealSeconds(kHideSeconds + 0.1);
    EXPECT_EQ(StateOf("Play"), VisibilityState::Hidden);
    EXPECT_EQ(ViewJournal(), (Journal{"Play.OnHiding", "Play.OnHidden"}));
}

TEST_F(UIViewTest, HidingAHiddenViewRunsItsHooksAgainUnlessItsObjectWasDeactivated) {
    manager = Build({{"Kept"}, {"Gone", true, true}});
    ViewJournal().clear();
    // With true as the last argument both hooks run inside the call, as the journal is read
    // without a frame in between.
    manager->HideView("Kept", true);
    manager->HideView("Gone", true);
    // Gone was deactivated by the hide at load, so hiding it again records nothing.
    EXPECT_EQ(ViewJournal(), (Journal{"Kept.OnHiding", "Kept.OnHidden"}));
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty()) << "no routine is started on the inactive view";
}

TEST_F(UIViewTest, AViewInactiveAtLoadWakesHiddenWhenShownAndThenShows) {
    manager = Build({{"Play"}, {"Later", false}, {"LaterGone", false, true}});
    // Views that are inactive at load run no hooks until something activates them.
    EXPECT_EQ(ViewJournal(), (Journal{"Play.OnHiding", "Play.OnHidden"}));
    ViewJournal().clear();
    manager->ShowView("Later");
    manager->ShowView("LaterGone");
    // Being woken by ShowView sends a view through the same hide as at load. This happens inside
    // the call, ahead of the show itself.
    EXPECT_EQ(ViewJournal(),
              (Journal{"Later.OnHiding", "Later.OnHidden", "LaterGone.OnHiding", "LaterGone.OnHidden"}));
    Frame(0.05);
    RealSeconds(kShowSeconds + 0.05);
    // Both shows were asked for before a frame ran, and the second does not cancel the first, so
    // two views end up shown together.
    EXPECT_EQ(StateOf("Later"), VisibilityState::Shown);
    EXPECT_EQ(StateOf("LaterGone"), VisibilityState::Shown);
    EXPECT_TRUE(View("LaterGone")->IsVisible());
}

TEST_F(UIViewTest, ADuplicateNameKeepsTheFirstViewAndRegistersTheRest) {
    manager = Build({{"Shop"}, {"Shop"}, {"Rooms"}});
    EXPECT_EQ(log->Count("Duplicate ViewName Shop under Views: the first one stays registered"), 1u);
    // Rooms comes after the duplicate, so finding it proves that registration carried on past the
    // clash.
    ASSERT_NE(View("Rooms"), nullptr);
    ShowNow("Shop");
    auto children = manager->transform()->children();
    // Looked up by position, since the name Shop reaches just the first of the two.
    EXPECT_EQ(children[0]->GetComponent<TestView>()->VisibilityState(), VisibilityState::Shown);
    EXPECT_EQ(children[1]->GetComponent<TestView>()->VisibilityState(), VisibilityState::Hidden);
}

TEST_F(UIViewTest, ADestroyedViewIsReportedAndTheViewsAfterItAreStillHidden) {
    manager = Build({{"Shop"}, {"Dead"}, {"Rooms"}, {"Cards"}});
    ShowNow("Rooms");
    // This destroys the view component alone; its game object and controller stay behind, and the
    // manager still has the name registered.
    host::Object::DestroyImmediate(View("Dead"));
    log->Clear();
    manager->ShowView("Cards");
    EXPECT_EQ(log->Texts(host::LogType::Error),
              (std::vector<std::string>{"view Dead do not have ViewController or UiView"}));
    // Rooms stands after the broken entry, so the walk that hides shown views did not stop at it.
    EXPECT_EQ(StateOf("Rooms"), VisibilityState::Hiding);
}

TEST_F(UIViewTest, UnknownNamesAndViewsOfAnotherTypeAnswerNone) {
    manager = Build({{"Shop"}});
    OtherView* other = MakeView<OtherView>(manager->transform(), {"Other"});
    // Other is added after Build, so the manager is initialized again before the name is looked
    // up.
    manager->Initialize();
    log->Clear();
    EXPECT_EQ(manager->ShowView("Nowhere"), nullptr);
    manager->HideView("Nowhere");
    // One line from ShowView and one from HideView.
    EXPECT_EQ(log->Count("No ViewController with name Nowhere"), 2u);
    // A view of another type gives null under the right name, so callers must check the result
    // even for a name they know.
    EXPECT_EQ(manager->GetViewByName<TestView>("Other"), nullptr);
    EXPECT_EQ(manager->GetViewByName<OtherView>("Other"), other);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hidden);
}

TEST_F(UIViewTest, AViewWithoutAnimationsRefusesAnimatedShowsAndHides) {
    manager = Build({{"Shop"}});
    UIViewController* controller = View("Shop")->Controller();
    controller->ShowBehavior.Animation.Fade.Enabled = false;
    manager->ShowView("Shop");
    EXPECT_TRUE(
        log->Contains("You are trying to SHOW the (Shop) View, but you did not enable any SHOW animations. "
                      "Enable at least one SHOW animation in order to fix this issue."));
    // An instant show needs no enabled animation, so it gets past the check that refused the call
    // above.
    controller->ShowBehavior.InstantAnimation = true;
    manager->ShowView("Shop");
    Frame(0.05);
    ASSERT_EQ(StateOf("Shop"), VisibilityState::Shown) << "an instant show ends in its first frame";
    controller->HideBehavior.Animation.Fade.Enabled = false;
    manager->HideView("Shop");
    EXPECT_TRUE(
        log->Contains("You are trying to HIDE the (Shop) UIView, but you did not enable any HIDE "
                      "animations. Enable at least one HIDE animation in order to fix this issue."));
    // The refused hide leaves the view shown, with no change of state.
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Shown);
}

TEST_F(UIViewTest, BackClickHidesTheViewAndIsHandled) {
    manager = Build({{"Shop"}});
    ShowNow("Shop");
    // The return value true reports the click as handled, and the hide has already begun when the
    // call returns.
    EXPECT_TRUE(View("Shop")->OnBackClick());
    EXPECT_TRUE(log->Contains("OnBackClick Shop"));
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hiding);
}

TEST_F(UIViewTest, InitAllViewsRunsOnInitOnce) {
    manager = Build({{"Shop"}, {"Rooms"}});
    ViewJournal().clear();
    manager->InitAllViews();
    manager->InitAllViews();
    // The second call adds nothing, and the views are initialized in the order they were built.
    EXPECT_EQ(ViewJournal(), (Journal{"Shop.OnInit", "Rooms.OnInit"}));
}

}  // namespace
}  // namespace tarn::ui::testing
