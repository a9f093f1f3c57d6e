/*
 * Plays whole popup sessions with frames and taps and checks what a player would meet: stacking,
 * fading, closing by a click outside, and clicks that reach the panel. A tap goes through the
 * pointer input to what is drawn on top at that point, so a test opens popups first, taps, and
 * then reads the popup states, the click counter and the sound count. Hidden popups keep their
 * objects, and later shows use them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/Button.h"
#include "tests/ui-framework/UI/UIPopup/UIPopupFixture.h"

namespace tarn::ui {
namespace {

using testing::Journal;
using Strings = std::vector<std::string>;

class UIPopupFlow : public testing::UIPopupFixture {
public:
    UIPopupFlow() {
        Register("Shop");
        Register("Reward", {.configure = [](UIPopupController& c) {
                     c.ShowBehavior.Animation.Move.Enabled = true;  // in from the left
                     c.ShowBehavior.Animation.Move.Duration = kShowSeconds;
                     c.HideBehavior.Animation.Move.Enabled = true;
                     c.HideBehavior.Animation.Move.Duration = kHideSeconds;
                     c.FadeContent = false;
                 }});
        // The panel's own click counter tells whether a tap got past the popups: 0 means something
        // above took it.
        panel->gameObject()->AddComponent<host::Button>()->onClick().Subscribe([this] { ++panelClicks; });
    }
    int panelClicks = 0;
};

TEST_F(UIPopupFlow, TwoPopupsOpenAndCloseAtTimeScaleZeroAndReopenWithoutBuilding) {
    ShowNow("Shop");
    ShowNow("Reward");
    EXPECT_EQ(Visible(), (Strings{"Shop", "Reward"}));
    EXPECT_EQ(manager->GetTopVisiblePopup(), Popup("Reward"));
    // The content came in from the left and landed where it belongs.
    EXPECT_NEAR(Popup("Reward")->Container.RectTransform->anchoredPosition().x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(Popup("Shop")->CanvasGroup()->alpha(), 1);

    manager->HidePopup("Reward", false);
    // 0.35 s is 7 frames of 50 ms: 0.25 s of hide animation, 50 ms of extra wait and one frame to
    // spare.
    RealSeconds(kHideSeconds + 0.1);
    EXPECT_EQ(StateOf("Reward"), VisibilityState::Hidden);
    EXPECT_EQ(manager->GetTopVisiblePopup(), Popup("Shop"));
    manager->HidePopup("Shop", false);
    RealSeconds(kHideSeconds + 0.1);
    EXPECT_FLOAT_EQ(Popup("Shop")->CanvasGroup()->alpha(), 0);  // the content faded out
    EXPECT_EQ(manager->GetTopVisiblePopup(), nullptr);

    // Counted with both popups built and hidden, so an equal count after reopening means the
    // hidden objects came back into use.
    const int objects = ObjectCount();
    ShowNow("Shop");
    ShowNow("Reward");
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_FLOAT_EQ(Popup("Shop")->CanvasGroup()->alpha(), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Shop.OnInit"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Reward.OnShown"), 2);
}

TEST_F(UIPopupFlow, AClickOnTheOverlayPlaysTheTapSoundAndClosesThePopup) {
    ShowNow("Shop");
    // The 300 x 200 box centred on 1000 x 800 covers x 350 to 650 and y 300 to 500, so (100, 100)
    // hits the overlay.
    Tap({100, 100});
    EXPECT_EQ(SoundsPlayed(), 1);
    EXPECT_EQ(panelClicks, 0);  // the overlay took it
    RealSeconds(kHideSeconds + 0.1);
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Hidden);
    // Hidden, the overlay is gone and the panel below takes the click.
    Tap({100, 100});
    EXPECT_EQ(panelClicks, 1);
    EXPECT_EQ(SoundsPlayed(), 1);
}

TEST_F(UIPopupFlow, AClickOnTheContentDoesNotClose) {
    ShowNow("Shop");
    Tap({500, 400});
    EXPECT_EQ(StateOf("Shop"), VisibilityState::Shown);
    EXPECT_EQ(SoundsPlayed(), 0);
}

TEST_F(UIPopupFlow, WithoutTheOverlayOrWithoutCloseByClickOutsideTheClickDoesNotClose) {
    Register("Setting", {.configure = [](UIPopupController& c) { c.ShowOverlay = false; }});
    Register("Login", {.configure = [](UIPopupController& c) { c.CloseByClickOutside = false; }});
    ShowNow("Setting");
    EXPECT_FALSE(Popup("Setting")->Overlay.RectTransform->gameObject()->activeSelf());
    Tap({100, 100});
    EXPECT_EQ(StateOf("Setting"), VisibilityState::Shown);
    EXPECT_EQ(panelClicks, 1);  // nothing covered the panel
    ShowNow("Login");
    // With CloseByClickOutside off the overlay has no Button, so a tap there starts no hide and
    // plays no sound.
    EXPECT_EQ(Popup("Login")->Overlay.RectTransform->GetComponent<host::Button>(), nullptr);
    Tap({100, 100});
    EXPECT_EQ(StateOf("Login"), VisibilityState::Shown);
    EXPECT_EQ(SoundsPlayed(), 0);
}

TEST_F(UIPopupFlow, AnAlwaysOnTopPopupStaysAboveOrdinaryPopupsShownAfterIt) {
    Register("MessageBox", {.configure = [](UIPopupController& c) { c.AlwaysOnTop = true; }});
    ShowNow("MessageBox");
    ShowNow("Shop");
    ShowNow("Reward");
    const auto index = [this](const char* name) { return Popup(name)->transform()->GetSiblingIndex(); };
    EXPECT_LT(index("Shop"), index("Reward"));
    // MessageBox was shown first, yet it has the highest index and so is drawn last.
    EXPECT_LT(index("Reward"), index("MessageBox"));
    // A click on the overlay reaches the popup drawn on top.
    Tap({100, 100});
    // A tap takes two frames, 0.1 s, less than the 0.25 s hide, so MessageBox is still Hiding
    // here.
    EXPECT_EQ(StateOf("MessageBox"), VisibilityState::Hiding);
    EXPECT_EQ(StateOf("Reward"), VisibilityState::Shown);
}

}  // namespace
}  // namespace tarn::ui
