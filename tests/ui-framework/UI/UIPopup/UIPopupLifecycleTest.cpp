/*
 * Drives popups through Hidden, Showing, Shown and Hiding, and checks the hook journal, the
 * manager's events and the log after measured numbers of 50 ms frames. A show through the manager
 * builds and initializes a missing popup at once, starts the show a frame later, and lists the
 * popup as visible when it is Shown. Show and Hide on the popup itself cut a running opposite
 * short, while a show through the manager waits for a hide to finish. The journal and the event
 * list accumulate, so tests clear them right before the step they measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "tests/ui-framework/UI/UIPopup/UIPopupFixture.h"

namespace tarn::ui {
namespace {

using host::LogType;
using testing::Journal;
using testing::PopupSpec;
using testing::TextParam;
using Strings = std::vector<std::string>;

class UIPopupLifecycle : public testing::UIPopupFixture {
public:
    UIPopupLifecycle() {
        // Registering stores how to build a popup; nothing is built until the first ShowPopup of
        // the name.
        Register("Shop");
        Register("Reward");
    }
};

TEST_F(UIPopupLifecycle, AShowStartsOneFrameLaterAndEndsAfterTheShowAnimationOnRealTime) {
    manager->ShowPopup("Shop");
    // OnInit and the manager's event run inside the call, before the show itself, which waits for
    // the next frame.
    EXPECT_EQ(Journal(), (Strings{"Shop.OnInit"}));
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hidden);
    EXPECT_EQ(events, (Strings{"show Shop"}));
    Frame(0.05);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Showing);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnInit", "Shop.OnShowing"}));
    EXPECT_TRUE(Visible().empty());
    // 0.45 s is 9 frames and leaves the 0.5 s animation unfinished; the 2 frames after it carry
    // the show past its end.
    RealSeconds(kShowSeconds - 0.05);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Showing);
    RealSeconds(0.1);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Shown);
    EXPECT_EQ(Journal().back(), "Shop.OnShown");
    EXPECT_EQ(Visible(), (Strings{"Shop"}));
    EXPECT_EQ(host::Time::timeScale(), 0);
}

TEST_F(UIPopupLifecycle, AHideWaitsTheHideAnimationAndFiftyMillisecondsMore) {
    ShowNow("Shop");
    Journal().clear();
    events.clear();
    manager->HidePopup("Shop", false);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hiding);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnHiding"}));
    EXPECT_EQ(events, (Strings{"hide Shop"}));
    EXPECT_TRUE(log->Contains("HidePopup Shop"));
    // 5 frames cover the 0.25 s fade and the popup is still Hiding; the 50 ms wait ends within the
    // next 2 frames.
    RealSeconds(kHideSeconds);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hiding);
    RealSeconds(0.1);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hidden);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnHiding", "Shop.OnHidden"}));
    // The manager's own notice for every finished hide.
    EXPECT_EQ(events, (Strings{"hide Shop", "hide "}));
    EXPECT_TRUE(Visible().empty());
    EXPECT_FALSE(Popup("Shop")->Container.RectTransform->gameObject()->activeSelf());
    EXPECT_FALSE(Popup("Shop")->Canvas()->enabled());
    EXPECT_FALSE(Popup("Shop")->GraphicRaycaster()->enabled());
}

TEST_F(UIPopupLifecycle, ReopeningAPopupBuildsNothingAndInitializesOnce) {
    ShowNow("Shop");
    manager->HidePopup("Shop", true);
    const int objects = ObjectCount();
    UIPopup* first = Popup("Shop");
    ShowNow("Shop");
    EXPECT_EQ(Popup("Shop"), first);
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Shop.OnInit"), 1);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Shown);
}

TEST_F(UIPopupLifecycle, ASecondShowDuringTheShowReplacesTheParameterButDoesNotRestartIt) {
    manager->ShowPopup("Shop", std::make_shared<TextParam>("first"));
    Frame(0.05);
    Frame(0.05);
    // The running show goes on from where it was: 2 frames before this call and 10 after it are
    // enough for the 0.5 s, and the hooks run once.
    manager->ShowPopup("Shop", std::make_shared<TextParam>("second"));
    RealSeconds(kShowSeconds);
    EXPECT_EQ(Popup("Shop")->ParameterAs<TextParam>()->text, "second");
    EXPECT_EQ(Journal(), (Strings{"Shop.OnInit", "Shop.OnShowing", "Shop.OnShown"}));
}

TEST_F(UIPopupLifecycle, TwoShowsInOneFrameRunOneShow) {
    manager->ShowPopup("Shop");
    manager->ShowPopup("Shop");
    RealSeconds(kShowSeconds + 0.1);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnInit", "Shop.OnShowing", "Shop.OnShown"}));
    EXPECT_EQ(Visible(), (Strings{"Shop"}));
}

TEST_F(UIPopupLifecycle, AnEmptyParameterKeepsTheLastOneAndADerivedRecordReadsAsItsBase) {
    struct PriceParam : TextParam {
        PriceParam() : TextParam("gems") {}
        int price = 20;
    };
    ShowNow("Shop", std::make_shared<PriceParam>());
    manager->ShowPopup("Shop");
    EXPECT_EQ(Popup("Shop")->ParameterAs<TextParam>()->text, "gems");
    // The record is still the PriceParam it was made as, so both the base view and the derived
    // view work.
    EXPECT_EQ(Popup("Shop")->ParameterAs<PriceParam>()->price, 20);
    // A parameter given to a refused show is kept all the same.
    Controller("Shop")->ShowBehavior.Animation.Scale.Enabled = false;
    Popup("Shop")->Show(std::make_shared<TextParam>("coins"));
    EXPECT_EQ(Popup("Shop")->ParameterAs<TextParam>()->text, "coins");
    // The stored record is now a plain TextParam, so asking for the derived type gives null, not a
    // wrong cast.
    EXPECT_EQ(Popup("Shop")->ParameterAs<PriceParam>(), nullptr);
}

TEST_F(UIPopupLifecycle, ShowingAShownPopupRunsOnShownAgainAndKeepsItsPlaceInTheList) {
    ShowNow("Shop");
    ShowNow("Reward");
    Journal().clear();
    manager->ShowPopup("Shop");
    // No frame has passed: on a Shown popup OnShown runs within the call, without OnShowing and
    // without an animation.
    EXPECT_EQ(Journal(), (Strings{"Shop.OnShown"}));
    EXPECT_EQ(Visible(), (Strings{"Shop", "Reward"}));
    // Re-ordered: drawn above Reward now.
    EXPECT_GT(Popup("Shop")->transform()->GetSiblingIndex(), Popup("Reward")->transform()->GetSiblingIndex());
}

TEST_F(UIPopupLifecycle, AShowThroughTheManagerWhileHidingWaitsUntilTheHideHasFinished) {
    ShowNow("Shop");
    manager->HidePopup("Shop", false);
    Journal().clear();
    Controller("Shop")->Show({});  // the controller alone refuses
    EXPECT_TRUE(log->Contains("Popup is hiding, pls wait"));
    EXPECT_TRUE(Journal().empty());
    manager->ShowPopup("Shop", std::make_shared<TextParam>("again"));
    // It carries no parameter, so "again" from the first waiting show survives, and both together
    // lead to one show.
    manager->ShowPopup("Shop");  // a second waiting show
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hiding);
    while (Journal().empty()) Frame(0.05);
    // The loop stops at the frame in which the hide ended, so a lone OnHidden shows that the
    // waiting shows start in a later frame.
    EXPECT_EQ(Journal(), (Strings{"Shop.OnHidden"}));
    EXPECT_FALSE(Popup("Shop")->Overlay.RectTransform->gameObject()->activeSelf());
    Frame(0.05);  // the waiting shows see it hidden and show it
    Frame(0.05);
    RealSeconds(kShowSeconds);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnHidden", "Shop.OnShowing", "Shop.OnShown"}));
    EXPECT_EQ(Popup("Shop")->ParameterAs<TextParam>()->text, "again");
}

TEST_F(UIPopupLifecycle, TheStartAndEndActionsFireOnlyWhenNotInstantAndNeverPlayASound) {
    manager->ShowPopup("Shop");
    // ShowPopup has already built the controller but the show starts a frame later, so the actions
    // set here are in place in time.
    UIPopupController* c = Controller("Shop");
    for (UIPopupBehavior* b : {&c->ShowBehavior, &c->HideBehavior}) {
        const std::string what = b == &c->ShowBehavior ? "show" : "hide";
        b->OnStart.AudioName = b->OnFinished.AudioName = "TapButton";
        // The text is copied into the handlers because it dies with the loop pass, while they run
        // later.
        b->OnStart.SetAction([what](host::GameObject*) { Journal().push_back(what + " start"); });
        b->OnFinished.Event += [what] { Journal().push_back(what + " end"); };
    }
    RealSeconds(kShowSeconds + 0.1);
    manager->HidePopup("Shop", false);
    RealSeconds(kHideSeconds + 0.1);
    // The start action follows OnShowing or OnHiding, and the end action comes before OnShown or
    // OnHidden.
    EXPECT_EQ(Journal(), (Strings{"Shop.OnInit", "Shop.OnShowing", "show start", "show end", "Shop.OnShown",
                                  "Shop.OnHiding", "hide start", "hide end", "Shop.OnHidden"}));
    Journal().clear();
    // The show is instant by this flag and the hide below by its argument; the hooks still run,
    // the actions do not.
    c->ShowBehavior.InstantAnimation = true;
    ShowNow("Shop");
    manager->HidePopup("Shop", true);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnShowing", "Shop.OnShown", "Shop.OnHiding", "Shop.OnHidden"}));
    EXPECT_EQ(SoundsPlayed(), 0);
}

TEST_F(UIPopupLifecycle, AShowOfThePopupItselfCutsItsHideShort) {
    ShowNow("Shop");
    manager->HidePopup("Shop", false);
    Journal().clear();
    // Unlike a show through the manager, this one does not wait: the hide is dropped, so OnHidden
    // does not run for it.
    Popup("Shop")->Show({});
    EXPECT_TRUE(log->Contains("Stop Hide"));
    EXPECT_TRUE(Visible().empty());
    RealSeconds(kShowSeconds + 0.1);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnShowing", "Shop.OnShown"}));
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Shown);
}

TEST_F(UIPopupLifecycle, AHideDuringTheShowEndsTheShowWithoutOnShownThenHides) {
    manager->ShowPopup("Shop");
    Frame(0.05);
    Journal().clear();
    // The show has begun but Shop has not joined the visible list yet; the hide ends the show, so
    // OnShown is skipped.
    Popup("Shop")->Hide(false);
    EXPECT_TRUE(log->Contains("Stop Show"));
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hiding);
    RealSeconds(kHideSeconds + 0.1);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnHiding", "Shop.OnHidden"}));
    EXPECT_TRUE(Visible().empty());
}

TEST_F(UIPopupLifecycle, AnInstantHideIsOverWhenTheCallReturns) {
    ShowNow("Shop");
    Journal().clear();
    manager->HidePopup("Shop", true);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnHiding", "Shop.OnHidden"}));
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hidden);
    // A second HidePopup hides nothing (only Shown popups hide) but still tells the listeners.
    events.clear();
    manager->HidePopup("Shop", true);
    EXPECT_EQ(Journal().size(), 2u);
    EXPECT_EQ(events, (Strings{"hide Shop"}));
    // An unknown name tells nobody.
    manager->HidePopup("Setting", true);
    EXPECT_EQ(events, (Strings{"hide Shop"}));
}

TEST_F(UIPopupLifecycle, AHiddenPopupHidesAgainUnlessItsObjectWasDeactivated) {
    Register("Setting", {.configure = [](UIPopupController& c) { c.DeactiveObjectWhenHide = true; }});
    ShowNow("Shop");
    ShowNow("Setting");
    manager->HideAllDialog();
    Journal().clear();
    // Hide on the popup itself does not require the Shown state, as the manager's HidePopup does,
    // so the hooks run again.
    Popup("Shop")->Hide(true);
    EXPECT_EQ(Journal(), (Strings{"Shop.OnHiding", "Shop.OnHidden"}));
    log->Clear();
    Popup("Setting")->Hide(true);
    EXPECT_EQ(Journal().size(), 2u);
    EXPECT_TRUE(log->lines().empty());
    EXPECT_FALSE(Popup("Setting")->gameObject()->activeSelf());
    // It still shows again.
    ShowNow("Setting");
    EXPECT_EQ(StateOf("Setting"), VisibilityState::Shown);
}

TEST_F(UIPopupLifecycle, HideAllDialogHidesTheShownPopupsInTheOrderTheyWereFirstMade) {
    Register("Setting");
    // The popups are made in the order Reward, Shop, Setting, which differs from the order of
    // registration.
    ShowNow("Reward");
    ShowNow("Shop");
    ShowNow("Setting");
    manager->HidePopup("Setting", true);
    Journal().clear();
    events.clear();
    manager->HideAllDialog();
    EXPECT_EQ(Journal(), (Strings{"Reward.OnHiding", "Reward.OnHidden", "Shop.OnHiding", "Shop.OnHidden"}));
    // An instant hide finishes before the named event is raised, so its nameless notice comes
    // first. Setting was hidden already: it has a named event but no nameless one.
    EXPECT_EQ(events, (Strings{"hide ", "hide Reward", "hide ", "hide Shop", "hide Setting"}));
    EXPECT_TRUE(Visible().empty());
}

TEST_F(UIPopupLifecycle, AnOnShownThatThrowsIsLoggedAndThePopupStillShows) {
    manager->ShowPopup("Shop");
    // Set between the call and the next frame: the popup exists by then, and its OnShown is still
    // to come.
    Popup("Shop")->throwOnShown = true;
    RealSeconds(kShowSeconds + 0.1);
    EXPECT_EQ(log->Texts(LogType::Error), (Strings{"OnShown failed"}));
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Shown);
    EXPECT_EQ(Visible(), (Strings{"Shop"}));
    manager->ShowPopup("Shop");  // again, on a Shown popup
    EXPECT_EQ(log->Texts(LogType::Error).size(), 2u);
}

TEST_F(UIPopupLifecycle, TheTopVisiblePopupIsTheLastToFinishShowingNotOneStillShowing) {
    EXPECT_EQ(manager->GetTopVisiblePopup(), nullptr);
    ShowNow("Shop");
    manager->ShowPopup("Reward");
    Frame(0.05);
    // The back key goes to Shop while Reward's show still runs.
    EXPECT_EQ(manager->GetTopVisiblePopup(), Popup("Shop"));
    RealSeconds(kShowSeconds + 0.05);
    EXPECT_EQ(manager->GetTopVisiblePopup(), Popup("Reward"));
}

TEST_F(UIPopupLifecycle, TheBackKeyHidesOnlyAPopupThatAllowsIt) {
    Register("Setting", {.configure = [](UIPopupController& c) { c.CloseByBackButton = false; }});
    ShowNow("Shop");
    ShowNow("Setting");
    EXPECT_FALSE(manager->GetTopVisiblePopup()->OnBackClick());
    EXPECT_TRUE(log->Contains("OnBackClick Setting"));
    EXPECT_EQ(StateOf("Setting"), VisibilityState::Shown);
    manager->HidePopup("Setting", true);
    EXPECT_TRUE(manager->GetTopVisiblePopup()->OnBackClick());
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hiding);
    Popup("Reward");  // never made
    EXPECT_EQ(manager->GetPopup("Reward"), nullptr);
}

TEST_F(UIPopupLifecycle, ACloseButtonHidesWithTheAnimation) {
    ShowNow("Shop");
    Popup("Shop")->OnCloseClick();
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hiding);
    RealSeconds(kHideSeconds + 0.1);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hidden);
}

TEST_F(UIPopupLifecycle, APopupDestroyedAfterEachHideIsMadeAgainAndInitializedAgain) {
    Register("Setting",
             {.configure = [](UIPopupController& c) { c.AfterHideBehaviour = AfterHideBehaviour::Destroy; }});
    ShowNow("Setting");
    // A host::Ref turns false once its object is destroyed, so it can be tested where a raw
    // pointer would dangle.
    host::Ref<UIPopup> first = Popup("Setting");
    manager->HidePopup("Setting", true);
    Frame(0.05);
    EXPECT_FALSE(first);
    EXPECT_EQ(manager->GetPopup("Setting"), nullptr);
    ShowNow("Setting");
    ASSERT_NE(Popup("Setting"), nullptr);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Setting.OnInit"), 2);
    EXPECT_EQ(StateOf("Setting"), VisibilityState::Shown);
    // The template builds its root as SettingPopup; the popup made from it carries the linked
    // name, which the journal entries use too.
    EXPECT_EQ(Popup("Setting")->gameObject()->name(), "Setting");
}

TEST_F(UIPopupLifecycle, APopupDestroyedWhileShownLeavesTheBackKeyToTheOneBelow) {
    ShowNow("Shop");
    ShowNow("Reward");
    host::Object::Destroy(Popup("Reward")->gameObject());
    Frame(0.05);
    EXPECT_EQ(manager->GetTopVisiblePopup(), Popup("Shop"));
    EXPECT_EQ(Visible(), (Strings{"Shop"}));
    EXPECT_EQ(manager->GetPopupController("Reward"), nullptr);
    // Its name makes a new one.
    ShowNow("Reward");
    EXPECT_EQ(Visible(), (Strings{"Shop", "Reward"}));
}

TEST_F(UIPopupLifecycle, AWaitingShowWhosePopupWasDestroyedIsDropped) {
    ShowNow("Shop");
    manager->HidePopup("Shop", false);
    manager->ShowPopup("Shop");
    host::Object::Destroy(Popup("Shop")->gameObject());
    Journal().clear();
    events.clear();
    // 0.75 s is 15 frames, past the end of the hide and into the time when a surviving show would
    // have run OnShowing.
    RealSeconds(kHideSeconds + kShowSeconds);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(events.empty());
}

TEST_F(UIPopupLifecycle, DestroyAllPopupsActsAHundredthOfASecondLater) {
    Register("Setting", {.configure = [](UIPopupController& c) { c.DestroyOnLoadScene = false; }});
    ShowNow("Shop");
    ShowNow("Setting");
    events.clear();
    Journal().clear();
    manager->DestroyAllPopups();
    EXPECT_TRUE(events.empty());
    log->Clear();
    // One 50 ms frame passes the 0.01 s delay, so the whole pass runs here.
    Frame(0.05);
    // Shop is destroyed without hiding, so it has a named event but no hooks. Setting, with
    // DestroyOnLoadScene off, is hidden at once and kept. The named events come before the
    // nameless one here, the reverse of HideAllDialog.
    EXPECT_EQ(events, (Strings{"hide Shop", "hide Setting", "hide "}));
    EXPECT_TRUE(log->Contains("Destroy Shop"));
    EXPECT_EQ(Journal(), (Strings{"Setting.OnHiding", "Setting.OnHidden"}));
    Frame(0.05);
    EXPECT_EQ(manager->GetPopup("Shop"), nullptr);
    EXPECT_EQ(StateOf("Setting"), VisibilityState::Hidden);
    EXPECT_TRUE(Visible().empty());
}

TEST_F(UIPopupLifecycle, LookUpsNeverBuildAPopup) {
    const int objects = ObjectCount();
    EXPECT_EQ(manager->GetPopup("Shop"), nullptr);
    EXPECT_EQ(manager->GetPopupController("Shop"), nullptr);
    // Shop is registered, so a lookup that built on demand would raise the count.
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(UIPopupLifecycle, APopupNeverInitializedIsShowingSoShowDoesNothing) {
    host::GameObject* go = nullptr;
    {
        host::BuildScope build(engine->world());
        // Built straight from the template and past the manager, so nothing calls OnInit.
        go = Build({});
    }
    auto* popup = go->GetComponent<testing::TestPopup>();
    // Showing is the state before initialization, and it is also the state in which a further show
    // is ignored.
    EXPECT_EQ(popup->VisibilityState(), VisibilityState::Showing);
    popup->Show({});
    Frames(3);
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
}  // namespace tarn::ui
