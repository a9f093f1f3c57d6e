/*
 * Drives the loading overlay through its public calls and checks what a player would see: alpha,
 * active state, current background, bar and texts. Show and Hide start a fade or act at once, the
 * tests then step frames, and the getters tell how far the overlay has come. Most tests share one
 * fixture overlay with a container and a default background. The last test builds a second overlay
 * with real widgets, to check that the same values reach a canvas group, a slider and two texts.
 */
#include "kit/OverlayLoading/VelmoOverlayLoading.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/core/GameObject.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "tests/support/EngineTest.h"

namespace velmo {
namespace {

using host::GameObject;
using host::Ref;

// A whole number is only ever a percent, a fraction only ever a fraction.
template <class V>
concept TakesPercent = requires(VelmoOverlayLoading& o, V v) {
    // True when the call compiles for an argument of type V, so a deleted or constrained overload
    // makes it false instead of breaking the build.
    o.SetPercent(v);
};
template <class V>
concept TakesProgress = requires(VelmoOverlayLoading& o, V v) {
    o.SetProgress(v);
};

// The fixture overlay gets no slider, text or canvas group, so tests that use it read values back
// through the overlay's own getters. Those getters must therefore work without any widget
// assigned.
class VelmoOverlayLoadingTest : public host::testing::EngineTest {
protected:
    VelmoOverlayLoadingTest() {
        overlay = GameObject::Create("Overlay")->AddComponent<VelmoOverlayLoading>();
        container = GameObject::Create("Backgrounds", overlay->transform())->transform();
        overlay->SetBackgroundContainer(container);
        defaultBackground = MakeBackground("default", container);
        overlay->SetDefaultBackground(defaultBackground);
    }
    VelmoOverlayLoadingBackground* MakeBackground(const char* name, host::Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<VelmoOverlayLoadingBackground>();
    }
    // Enough frames for a 0.2 s fade.
    void FadeFrames() { Frames(14); }

    VelmoOverlayLoading* overlay;
    host::Transform* container;
    VelmoOverlayLoadingBackground* defaultBackground;
};

TEST_F(VelmoOverlayLoadingTest, FadesInAndOutOverTwoTenthsOfRealTime) {
    // Starting inactive proves that Show itself activates the object.
    overlay->gameObject()->SetActive(false);
    engine->SetTimeScale(0);  // the fades go on while the game stands still
    overlay->Show(false);
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.0f);
    // Six frames are about half of the fade, since FadeFrames covers all 0.2 s with 14. Alpha must
    // lie strictly between its ends here, which rules out a jump.
    Frames(6);
    EXPECT_GT(overlay->alpha(), 0.0f);
    EXPECT_LT(overlay->alpha(), 1.0f);
    FadeFrames();
    EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);

    overlay->Hide(false);
    // IsShowing turns false as soon as Hide is called, while the object stays active until the
    // fade ends. Code that waits for the overlay to be gone has to look at activeSelf as well.
    EXPECT_FALSE(overlay->IsShowing());
    Frames(6);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());  // still fading out
    FadeFrames();
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.0f);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

// No frame is stepped here, so the instant forms must have their full effect before they return.
TEST_F(VelmoOverlayLoadingTest, InstantShowAndHide) {
    overlay->Show(true);
    EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);
    EXPECT_FALSE(overlay->IsFading());
    overlay->Hide(true);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(VelmoOverlayLoadingTest, ShowWhileShowingOnlyLogsAndHideWhileHiddenDoesNothing) {
    overlay->Show(true);
    log->Clear();
    // The logged text ends in the argument of Show, here false. The call is logged but starts no
    // new fade: a restart would have put alpha back to 0.
    overlay->Show(false);
    EXPECT_EQ(log->Texts(), std::vector<std::string>{"Show LoadingFalse"});
    EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);

    overlay->Hide(true);
    // The object is switched on by hand while the overlay still counts as hidden. Hide has to go
    // by its own showing state: acting on the active object would start a fade here.
    overlay->gameObject()->SetActive(true);
    overlay->Hide(false);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->IsFading());
}

TEST_F(VelmoOverlayLoadingTest, ShowDuringTheFadeOutFadesInAgainFromZero) {
    overlay->Show(true);
    overlay->Hide(false);
    // Five frames leave the fade-out unfinished, so alpha is between 0 and 1 when Show comes. Show
    // doesn't continue from there: it drops alpha to 0 and runs a full fade. The old fade-out must
    // be stopped too, or its end would deactivate the overlay again.
    Frames(5);
    overlay->Show(false);
    EXPECT_FLOAT_EQ(overlay->alpha(), 0.0f);
    FadeFrames();
    EXPECT_FLOAT_EQ(overlay->alpha(), 1.0f);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
}

TEST_F(VelmoOverlayLoadingTest, DeactivatingTheOverlayStopsItsFade) {
    overlay->Show(false);
    Frames(3);
    // Keeps the value of the interrupted fade. Reactivating the object must not resume that fade,
    // so alpha still has this value after enough frames for a whole one.
    const float alpha = overlay->alpha();
    overlay->gameObject()->SetActive(false);
    EXPECT_FALSE(overlay->IsFading());
    overlay->gameObject()->SetActive(true);
    FadeFrames();
    EXPECT_FLOAT_EQ(overlay->alpha(), alpha);
}

TEST_F(VelmoOverlayLoadingTest, ARandomBackgroundIsPlacedInTheContainer) {
    // Both are created without a parent and garden also with an odd position and scale, so the
    // later checks prove that Show moved them into the container and reset them.
    VelmoOverlayLoadingBackground* garden = MakeBackground("garden");
    VelmoOverlayLoadingBackground* kitchen = MakeBackground("kitchen");
    garden->transform()->SetLocalPosition({5, 6, 0});
    garden->transform()->SetLocalScale({3, 3, 3});
    overlay->SetRandomizedBackgrounds({garden, kitchen});

    std::vector<Ref<VelmoOverlayLoadingBackground>> shown;
    // Twelve rounds make it very unlikely that one candidate never comes up: with even,
    // independent draws the chance is 2 in 4096. Each round ends with Hide, because a Show while
    // showing would choose nothing new.
    for (int i = 0; i < 12; ++i) {
        overlay->Show(true);
        VelmoOverlayLoadingBackground* current = overlay->currentBackground().Get();
        ASSERT_TRUE(current == garden || current == kitchen);
        EXPECT_EQ(current->transform()->parent(), container);
        EXPECT_TRUE(current->gameObject()->activeSelf());
        shown.push_back(current);
        overlay->Hide(true);
    }
    EXPECT_FALSE(defaultBackground->gameObject()->activeSelf());  // hidden when the first was chosen
    EXPECT_EQ(garden->transform()->localPosition(), host::Vector3(0, 0, 0));
    EXPECT_EQ(garden->transform()->localScale(), host::Vector3(1, 1, 1));
    EXPECT_NE(std::count(shown.begin(), shown.end(), Ref<VelmoOverlayLoadingBackground>(garden)), 0);
    EXPECT_NE(std::count(shown.begin(), shown.end(), Ref<VelmoOverlayLoadingBackground>(kitchen)), 0);
    // The one not shown last is hidden.
    const auto* other = shown.back() == Ref<VelmoOverlayLoadingBackground>(garden) ? kitchen : garden;
    EXPECT_FALSE(other->gameObject()->activeSelf());
}

TEST_F(VelmoOverlayLoadingTest, AOneOffBackgroundIsDiscardedAfterTheHide) {
    VelmoOverlayLoadingBackground* garden = MakeBackground("garden", container);
    overlay->SetRandomizedBackgrounds({garden});
    // Held as a Ref because the overlay destroys this background later. The Ref then reports none,
    // where a raw pointer would dangle.
    Ref<VelmoOverlayLoadingBackground> oneOff = MakeBackground("tutorial");
    // The background passed to Show takes precedence over the randomized list, which holds garden
    // at this point.
    overlay->Show(false, oneOff.Get());
    EXPECT_EQ(overlay->currentBackground(), oneOff);
    EXPECT_FALSE(defaultBackground->gameObject()->activeSelf());

    overlay->Hide(false);
    FadeFrames();
    Frame();  // destruction lands at the end of a frame
    EXPECT_TRUE(oneOff.IsNone());
    // Once the one-off is gone the overlay falls back to the default background and activates it,
    // rather than drawing garden from the list.
    EXPECT_EQ(overlay->currentBackground(), Ref<VelmoOverlayLoadingBackground>(defaultBackground));
    EXPECT_TRUE(defaultBackground->gameObject()->activeSelf());
}

TEST_F(VelmoOverlayLoadingTest, WithoutRandomBackgroundsTheCurrentOneStays) {
    overlay->Show(true);
    // With no list set, Show keeps the background that is already current, which is the default
    // from the fixture.
    EXPECT_EQ(overlay->currentBackground(), Ref<VelmoOverlayLoadingBackground>(defaultBackground));
    overlay->Hide(true);
    EXPECT_TRUE(host::IsAlive(defaultBackground));  // the default is never discarded
}

TEST_F(VelmoOverlayLoadingTest, PercentsAndFractions) {
    overlay->SetPercent(25);
    EXPECT_FLOAT_EQ(overlay->sliderValue(), 0.25f);
    EXPECT_EQ(overlay->percentText(), "25%");
    // A fraction is rounded up to a whole percent: 0.333 is 33.3 %, which becomes 34. The slider
    // takes the rounded value too, so the bar and the text agree.
    overlay->SetProgress(0.333f);
    EXPECT_FLOAT_EQ(overlay->sliderValue(), 0.34f);
    EXPECT_EQ(overlay->percentText(), "34%");
    overlay->SetProgress(1.0f);
    EXPECT_EQ(overlay->percentText(), "100%");
    overlay->SetTip("Tap to rotate");
    EXPECT_EQ(overlay->tipText(), "Tap to rotate");

    // Using the wrong kind of number fails at compile time, so a 1 meant as a percent can't pass
    // as the fraction 1.0, which is 100 %.
    static_assert(TakesPercent<int> && !TakesPercent<float> && !TakesPercent<double>);
    static_assert(TakesProgress<float> && !TakesProgress<int>);
}

}  // namespace
}  // namespace velmo

#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace velmo {
namespace {

TEST_F(VelmoOverlayLoadingTest, DrivesItsCanvasGroupBarAndTexts) {
    GameObject* screen = GameObject::Create("OverlayCanvas");
    screen->AddComponent<host::RectTransform>();
    screen->AddComponent<host::Canvas>();
    auto* group = screen->AddComponent<host::CanvasGroup>();
    // No setter hands the canvas group to the overlay, yet the group's alpha is checked below: the
    // overlay has to find the one on its own object.
    auto* ui = screen->AddComponent<VelmoOverlayLoading>();
    auto* bar = GameObject::Create("Bar", screen->transform())->AddComponent<host::Slider>();
    auto* percent = GameObject::Create("Percent", screen->transform())->AddComponent<host::Text>();
    auto* tip = GameObject::Create("Tip", screen->transform())->AddComponent<host::Text>();
    GameObject* backgrounds = GameObject::Create("Backgrounds", screen->transform());
    backgrounds->AddComponent<host::RectTransform>();
    ui->SetSliderLoad(bar);
    ui->SetTxtPercent(percent);
    ui->SetGlyTip(tip);
    ui->SetBackgroundContainer(backgrounds->transform());

    GameObject* pictureObject = GameObject::Create("Picture");
    auto* rect = pictureObject->AddComponent<host::RectTransform>();
    // The anchors span the whole parent while the offsets inset the picture by 10, 20, 30 and 40.
    // Placement must set the offsets to zero, so that the picture fills the container exactly.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    auto* picture = pictureObject->AddComponent<VelmoOverlayLoadingBackground>();
    ui->SetRandomizedBackgrounds({picture});

    // Percent and tip are set before Show, so the widgets must follow these calls even while the
    // overlay isn't showing.
    ui->SetPercent(40);
    ui->SetTip("Rooms unlock in order");
    EXPECT_FLOAT_EQ(bar->value(), 0.4f);
    EXPECT_EQ(percent->text(), "40%");
    EXPECT_EQ(tip->text(), "Rooms unlock in order");

    ui->Show(false);
    // Checked before any frame runs: a fading Show sets the group to 0 at once, so the overlay
    // can't flash at full alpha.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    auto* placed = dynamic_cast<host::RectTransform*>(picture->RTrans());
    // Stops the test if the background isn't laid out by a RectTransform, since the lines below
    // dereference the cast.
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->parent(), backgrounds->transform());
    EXPECT_EQ(placed->offsetMin(), host::Vector2(0, 0));
    EXPECT_EQ(placed->offsetMax(), host::Vector2(0, 0));
    FadeFrames();
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

}  // namespace
}  // namespace velmo
