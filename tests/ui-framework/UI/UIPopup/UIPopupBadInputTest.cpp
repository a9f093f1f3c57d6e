/*
 * Feeds the popup manager unknown names, broken templates and incomplete popups, and checks the
 * exact error lines as well as the state left behind. A healthy popup, Shop, is on screen before
 * each test begins and must still be shown at the end. Failures fall into three groups: popups
 * that cannot be built, popups that are built but refuse to animate, and popups that lack a part
 * and still work without it. Tests compare object counts and look popups up again to see that a
 * failed build leaves nothing over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Debug.h"
#include "tests/ui-framework/UI/UIPopup/UIPopupFixture.h"

namespace tarn::ui {
namespace {

using host::LogType;
using testing::PopupSpec;
using Strings = std::vector<std::string>;

// Each bad case writes its lines and leaves the popup shown before it alone.
class UIPopupBadInput : public testing::UIPopupFixture {
public:
    // The log is cleared last, so the tests can compare the whole error list and not just search
    // it.
    UIPopupBadInput() {
        Register("Shop");
        ShowNow("Shop");
        log->Clear();
    }
    // Shop must be at the front of the visible list as well as shown, so a bad popup may not push
    // ahead of it.
    void ExpectShopUndisturbed() {
        EXPECT_EQ(StateOf("Shop"), VisibilityState::Shown);
        EXPECT_EQ(Visible().front(), "Shop");
    }
};

// Names are matched with case, so "shop" does not find the registered "Shop". The object count
// shows that nothing was created along the way.
TEST_F(UIPopupBadInput, AnUnknownNameBuildsAndShowsNothing) {
    const int objects = ObjectCount();
    manager->ShowPopup("Nope");
    manager->ShowPopup("shop");
    Frames(3);
    EXPECT_EQ(log->Texts(LogType::Error),
              (Strings{"Cannot get or create popup Nope", "Cannot get or create popup shop"}));
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(manager->GetTopVisiblePopup(), Popup("Shop"));
    ExpectShopUndisturbed();
}

TEST_F(UIPopupBadInput, ALinkToATemplateThatIsNotRegisteredShowsNothing) {
    // The link is added by hand without registering a template under its second name. The lookup
    // by name succeeds and the failure comes one step later, with the same final line as for an
    // unknown name.
    manager->database.database.push_back({"Reward", "NoSuchTemplate"});
    manager->ShowPopup("Reward");
    EXPECT_TRUE(log->Contains("Cannot get or create popup Reward"));
    EXPECT_EQ(manager->GetPopup("Reward"), nullptr);
    ExpectShopUndisturbed();
}

TEST_F(UIPopupBadInput, ATemplateWithoutAControllerOrAPopupIsDestroyedAndNothingIsCached) {
    Register("Reward", {.controller = false});
    Register("Setting", {.popup = false});
    const int objects = ObjectCount();
    // The second attempt must log the same six lines, which shows that the failed result was not
    // kept. The object count is read without a frame in between, so the faulty instance has to be
    // gone when ShowPopup returns.
    for (int attempt = 0; attempt < 2; ++attempt) {
        log->Clear();
        manager->ShowPopup("Reward");
        manager->ShowPopup("Setting");
        EXPECT_EQ(log->Texts(LogType::Error),
                  (Strings{"Cannot instance Reward", "Reward doesn't have component UIPopupController!",
                           "Cannot get or create popup Reward", "Cannot instance Setting",
                           "Setting doesn't have component UIPopup!", "Cannot get or create popup Setting"}));
        EXPECT_EQ(ObjectCount(), objects);
        EXPECT_EQ(manager->GetPopupController("Reward"), nullptr);
        EXPECT_EQ(manager->GetPopupController("Setting"), nullptr);
    }
    ExpectShopUndisturbed();
}

// Switching off Scale for showing and Fade for hiding leaves this popup with no animation in
// either direction. A refused call logs its line and keeps the state as it was: Hidden after the
// show, Shown after the hide.
TEST_F(UIPopupBadInput, APopupWithoutAnimationsRefusesToShowAndToHide) {
    Register("Reward", {.configure = [](UIPopupController& c) {
                 c.ShowBehavior.Animation.Scale.Enabled = false;
                 c.HideBehavior.Animation.Fade.Enabled = false;
             }});
    manager->ShowPopup("Reward");
    // A full second passes so that a show that merely started late would be noticed.
    RealSeconds(1);
    EXPECT_EQ(
        log->Texts(LogType::Error),
        (Strings{"You are trying to SHOW the (Reward) UIPopup, but you did not enable any SHOW animations. "
                 "Enable at least one SHOW animation in order to fix this issue."}));
    EXPECT_EQ(StateOf("Reward"), VisibilityState::Hidden);
    ExpectShopUndisturbed();

    // Shown instantly, it still cannot hide with an animation; an instant hide needs none.
    Controller("Reward")->ShowBehavior.InstantAnimation = true;
    ShowNow("Reward");
    EXPECT_EQ(StateOf("Reward"), VisibilityState::Shown);
    log->Clear();
    manager->HidePopup("Reward", false);
    EXPECT_TRUE(
        log->Contains("You are trying to HIDE the (Reward) UIPopup, but you did not enable any HIDE "
                      "animations. Enable at least one HIDE animation in order to fix this issue."));
    EXPECT_EQ(StateOf("Reward"), VisibilityState::Shown);
    manager->HidePopup("Reward", true);
    EXPECT_EQ(StateOf("Reward"), VisibilityState::Hidden);
    ExpectShopUndisturbed();
}

// A missing part costs one error line when the popup is built. Showing, a tap on the screen and an
// animated hide must then run without adding a state of their own.
TEST_F(UIPopupBadInput, APopupMissingAPartSaysSoAndShowsAndHidesWithoutIt) {
    struct Case {
        const char* line;
        PopupSpec spec;
    };
    const std::vector<Case> cases = {
        {"UIPopup RewardPopup has no Container rect transform", {.container = false}},
        {"UIPopup RewardPopup has no Overlay rect transform", {.overlay = false}},
        {"UIPopup RewardPopup has no Canvas of its own", {.canvas = false}},
        {"UIPopup RewardPopup has no GraphicRaycaster of its own", {.raycaster = false}},
        {"UIPopup RewardPopup has no CanvasGroup of its own", {.group = false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The template captures its own copy of the spec, and registering the same name again puts
        // the next case's template in place of the last.
        engine->templates().Register("RewardPopup", [spec = c.spec] { return Build(spec, "RewardPopup"); });
        // Writing the whole table keeps one link per popup instead of adding another Reward link
        // in each round.
        manager->database.database = {{"Shop", "ShopPopup"}, {"Reward", "RewardPopup"}};
        log->Clear();
        ShowNow("Reward");
        EXPECT_EQ(log->Texts(LogType::Error), (Strings{c.line}));
        EXPECT_EQ(StateOf("Reward"), VisibilityState::Shown);
        Tap({500, 400});  // on the content, when there is one
        manager->HidePopup("Reward", false);
        // The extra 0.1 s carries the clock safely past the end of the hide animation.
        RealSeconds(kHideSeconds + 0.1);
        EXPECT_EQ(StateOf("Reward"), VisibilityState::Hidden);
        // The manager keeps a popup it has built, so without this the next case would get the old
        // instance and not its own template. The frame that follows lets the destruction take
        // effect.
        host::Object::Destroy(Popup("Reward")->gameObject());
        Frame(0.05);
        ExpectShopUndisturbed();
    }
}

}  // namespace
}  // namespace tarn::ui
