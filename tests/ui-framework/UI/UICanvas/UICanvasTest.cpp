/*
 * Drives UICanvas through whole frames on a simulated screen and checks the scaler, camera and
 * safe-area child that result. Canvases created under a UIManager join process-wide static state,
 * which the static calls read and write and from which one canvas polls the screen for changes. A
 * typical test sets the screen and platform, makes the root before the canvases, runs a frame to
 * record a starting point, then changes the screen and runs another. Android cases watch
 * orientation and safe area, while desktop cases watch resolution. The last test covers
 * AutoSetUiCamera, which acts when it is added and not in later frames.
 */
#include "ui-framework/UI/Scripts/UICanvas/UICanvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/render/Camera.h"
#include "tests/ui-framework/UI/UICanvas/UICanvasFixture.h"
#include "ui-framework/UI/Scripts/UICanvas/AutoSetUiCamera.h"

namespace tarn::ui {
namespace {

using host::Vector2;

class UICanvasTest : public testing::UICanvasFixture {
public:
    // The base constructor has already reset the process-wide state by now, so these handlers are
    // added after that reset. Both events are static, so the counters cover all canvases of a test
    // together.
    UICanvasTest() {
        UICanvas::onOrientationChange += [this] { ++orientationEvents; };
        UICanvas::onResolutionChange += [this] { ++resolutionEvents; };
    }

    host::Camera* MakeCamera(std::string_view name) {
        return host::GameObject::Create(name)->AddComponent<host::Camera>();
    }
    static host::CanvasScaler* ScalerOf(UICanvas* c) { return c->GetComponent<host::CanvasScaler>(); }
    static host::Canvas* CanvasOf(UICanvas* c) { return c->GetComponent<host::Canvas>(); }
    static host::RectTransform* Safe(UICanvas* c) { return c->safeAreaTransform(); }

    int orientationEvents = 0;
    int resolutionEvents = 0;
};

// The manager must exist before the canvas is made. Without one the static getters answer zero, a
// resolution set for all passes this canvas by, and nothing polls the screen.
TEST_F(UICanvasTest, WithoutAUIManagerACanvasIsNeverRegistered) {
    host::Application::SetPlatform(host::RuntimePlatform::Android);
    UICanvas* lone = MakeUICanvas("Lone", {100, 100});
    Frame();
    EXPECT_EQ(UICanvas::CanvasSize(), Vector2(0, 0));
    EXPECT_EQ(UICanvas::GetReferenceResolution(), Vector2(0, 0));
    UICanvas::SetAllReferenceResolutions({300, 300});
    EXPECT_EQ(ScalerOf(lone)->referenceResolution(), Vector2(100, 100));
    // On Android both changes would be noticed by a registered canvas. Here the event count stays
    // 0 and the anchors keep the (1, 1) they were built with.
    host::Screen::SetSafeArea(host::Rect(0, 0, 1000, 700));
    host::Screen::SetOrientation(host::ScreenOrientation::LandscapeRight);
    Frame();
    EXPECT_EQ(orientationEvents, 0);
    EXPECT_EQ(Safe(lone)->anchorMax(), Vector2(1, 1));
}

// A new canvas overwrites the shared reference resolution but leaves the scalers of earlier
// canvases alone. SetAllReferenceResolutions writes both the shared value and the scalers.
TEST_F(UICanvasTest, TheLastCanvasCreatedDecidesTheReferenceResolutionUntilOneIsSetForAll) {
    MakeUIRoot();
    UICanvas* first = MakeUICanvas("First", {540, 960});
    UICanvas* second = MakeUICanvas("Second", {1080, 1920});
    EXPECT_EQ(ScalerOf(first)->referenceResolution(), Vector2(540, 960));
    EXPECT_EQ(ScalerOf(second)->referenceResolution(), Vector2(1080, 1920));
    EXPECT_EQ(UICanvas::GetReferenceResolution(), Vector2(1080, 1920));

    UICanvas::SetAllReferenceResolutions({720, 1280});
    EXPECT_EQ(ScalerOf(first)->referenceResolution(), Vector2(720, 1280));
    EXPECT_EQ(ScalerOf(second)->referenceResolution(), Vector2(720, 1280));
    // (1, 1) is a marker that shows whether the scaler gets written. Setting an equal resolution
    // for all returns without touching it, while UpdateReferenceResolution copies the shared value
    // in regardless, giving 720 x 1280 again.
    ScalerOf(first)->SetReferenceResolution({1, 1});
    UICanvas::SetAllReferenceResolutions({720, 1280.000001f});  // the same within 1e-10 squared
    EXPECT_EQ(ScalerOf(first)->referenceResolution(), Vector2(1, 1));
    first->UpdateReferenceResolution();
    EXPECT_EQ(ScalerOf(first)->referenceResolution(), Vector2(720, 1280));
}

TEST_F(UICanvasTest, CanvasesWithoutACameraGetTheUICameraAndOnesWithACameraKeepIt) {
    host::Camera* uiCamera = MakeCamera("UI Camera");
    host::Camera* own = MakeCamera("Own Camera");
    MakeUIRoot(uiCamera);
    UICanvas* plain = MakeUICanvas("Plain");
    EXPECT_EQ(CanvasOf(plain)->worldCamera(), uiCamera);

    host::Canvas* withCamera = nullptr;
    {
        // The scope holds creation back until its closing brace, so the canvas already has its own
        // camera when its UICanvas starts up and the UI camera is not put in its place.
        host::BuildScope build(engine->world());
        withCamera = MakeCanvas("WithCamera");
        withCamera->SetWorldCamera(own);
        withCamera->gameObject()->AddComponent<UICanvas>();
    }
    EXPECT_EQ(withCamera->worldCamera(), own);

    host::Camera* next = MakeCamera("Next");
    host::Canvas* later = MakeCanvas("Later");
    later->gameObject()->AddComponent<UICanvas>();
    // Clearing the camera by hand makes this the one canvas with an empty slot. SetAllCanvasCamera
    // fills empty slots and replaces nothing, so "Plain" still has the UI camera afterwards.
    later->SetWorldCamera(nullptr);
    UICanvas::SetAllCanvasCamera(next);
    EXPECT_EQ(later->worldCamera(), next);
    EXPECT_EQ(CanvasOf(plain)->worldCamera(), uiCamera);
    Frame();  // the poll keeps giving the wanted camera to a canvas without one
    EXPECT_EQ(withCamera->worldCamera(), own);
}

// The frame after Destroy lets the camera really go while the manager still refers to it. A canvas
// made later must end up with no camera and log no error, both at creation and while polling.
TEST_F(UICanvasTest, ADestroyedUICameraChangesNothing) {
    host::Camera* uiCamera = MakeCamera("UI Camera");
    MakeUIRoot(uiCamera);
    host::Object::Destroy(uiCamera->gameObject());
    Frame();
    UICanvas* canvas = MakeUICanvas("Canvas");
    Frames(2);
    EXPECT_EQ(CanvasOf(canvas)->worldCamera(), nullptr);
    EXPECT_TRUE(log->Texts(host::LogType::Error).empty());
}

// The anchors are the safe rect divided by the canvas's pixel size: 900 / 960 = 0.9375 at the top
// and 540 / 540 = 1 across. This first fit sets the starting point and counts as no change, so no
// event is raised.
TEST_F(UICanvasTest, TheFirstFrameFitsTheSafeAreaChildToThePixelRect) {
    PortraitPhone();
    MakeUIRoot();
    UICanvas* canvas = MakeUICanvas("Canvas");
    EXPECT_EQ(Safe(canvas)->anchorMax(), Vector2(1, 1));  // not before Start
    Frame();
    EXPECT_EQ(Safe(canvas)->anchorMin(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(Safe(canvas)->anchorMax().y, 900.0f / 960.0f);
    EXPECT_FLOAT_EQ(Safe(canvas)->anchorMax().x, 1.0f);
    EXPECT_EQ(orientationEvents + resolutionEvents, 0);
}

TEST_F(UICanvasTest, OnAPhoneATurnRunsTheOrientationChangeThenTheSafeAreaInOneFrame) {
    PortraitPhone();
    MakeUIRoot();
    // Two canvases show that a turn raises one event in total, not one per canvas, while both
    // safe-area children are still fitted again.
    UICanvas* first = MakeUICanvas("First");
    UICanvas* second = MakeUICanvas("Second");
    Frame();
    TurnToLandscape();
    Frame();
    EXPECT_EQ(orientationEvents, 1);
    EXPECT_EQ(resolutionEvents, 0);
    EXPECT_TRUE(UICanvas::_isLandscape());
    // The safe rect now spans x from 60 to 60 + 840 = 900 on a 960 px wide screen, giving anchors
    // 0.0625 and 0.9375. The height is used in full.
    for (UICanvas* c : {first, second}) {
        EXPECT_FLOAT_EQ(Safe(c)->anchorMin().x, 60.0f / 960.0f);
        EXPECT_FLOAT_EQ(Safe(c)->anchorMax().x, 900.0f / 960.0f);
        EXPECT_EQ(Safe(c)->anchorMin().y, 0.0f);
        EXPECT_EQ(Safe(c)->anchorMax().y, 1.0f);
    }
    // The new orientation has been stored, so a further frame without a change must not raise the
    // event again.
    Frame();
    EXPECT_EQ(orientationEvents, 1);
}

TEST_F(UICanvasTest, OnAPhoneATurnThatKeepsTheSafeAreaReappliesNothing) {
    PortraitPhone();
    MakeUIRoot();
    UICanvas* canvas = MakeUICanvas("Canvas");
    Frame();
    host::Screen::SetOrientation(host::ScreenOrientation::PortraitUpsideDown);
    // (0.5, 0.5) is a marker that a new fit would overwrite. The turn raises its event, but the
    // safe rect is the same as before, so the marker survives.
    Safe(canvas)->SetAnchorMax({0.5f, 0.5f});
    Frame();
    EXPECT_EQ(orientationEvents, 1);
    EXPECT_FALSE(UICanvas::_isLandscape());
    EXPECT_EQ(Safe(canvas)->anchorMax(), Vector2(0.5f, 0.5f));
}

// A phone takes its events from orientation alone. The safe rect, moved up by 40, is still fitted,
// and against the new height: 40 / 1000 and (40 + 900) / 1000.
TEST_F(UICanvasTest, OnAPhoneResolutionAndSafeAreaChangesRaiseNoEvent) {
    PortraitPhone();
    MakeUIRoot();
    UICanvas* canvas = MakeUICanvas("Canvas");
    Frame();
    host::Screen::SetResolution(540, 1000);  // still upright
    Frame();
    host::Screen::SetSafeArea(host::Rect(0, 40, 540, 900));
    Frame();
    EXPECT_EQ(orientationEvents + resolutionEvents, 0);
    EXPECT_FLOAT_EQ(Safe(canvas)->anchorMin().y, 40.0f / 1000.0f);
    EXPECT_FLOAT_EQ(Safe(canvas)->anchorMax().y, 940.0f / 1000.0f);
}

TEST_F(UICanvasTest, OnADesktopOnlyAResizeOfMoreThanOnePixelIsAResolutionChange) {
    host::Application::SetPlatform(host::RuntimePlatform::LinuxPlayer);
    MakeUIRoot();
    UICanvas* canvas = MakeUICanvas("Canvas");
    Frame();
    struct Step {
        int width, height;
        int events;
        bool landscape;
    };
    // The screen starts at 1000 x 800, so the first two sizes differ by a single pixel. They are
    // wider than high and still expect false, because the landscape flag is worked out when a
    // change counts and not before.
    const Step steps[] = {
        {1001, 800, 0, false},  // 1 px is not a change
        {1000, 801, 0, false},
        {1002, 800, 1, true},   // wider than high
        {1002, 1400, 2, false},
        {1002, 1401, 2, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
        host::Screen::SetResolution(s.width, s.height);
        Frame();
        EXPECT_EQ(resolutionEvents, s.events);
        EXPECT_EQ(UICanvas::_isLandscape(), s.landscape);
    }
    EXPECT_EQ(orientationEvents, 0);

    // The resolution change does not re-fit the safe area, nor does a desktop watch it.
    host::Screen::SetSafeArea(host::Rect(0, 0, 500, 700));
    // From 1002 x 1401 this counts as the third change, yet the anchors stay at (1, 1).
    host::Screen::SetResolution(500, 700);
    Frame();
    EXPECT_EQ(resolutionEvents, 3);
    EXPECT_EQ(Safe(canvas)->anchorMax(), Vector2(1, 1));
}

// Polling belongs to one registered canvas at a time. After the first is destroyed, the second
// answers CanvasSize and notices the resize, and the single event shows that the handover itself
// is not taken for a change.
TEST_F(UICanvasTest, WhenThePollingCanvasGoesTheNextOneTakesOver) {
    host::Application::SetPlatform(host::RuntimePlatform::LinuxPlayer);
    MakeUIRoot();
    UICanvas* first = MakeUICanvas("First", {100, 100});
    MakeUICanvas("Second", {200, 200});
    Frame();
    host::Object::Destroy(first->gameObject());
    Frame();
    EXPECT_EQ(UICanvas::CanvasSize(), Vector2(1000, 800));  // the second's
    host::Screen::SetResolution(600, 900);
    Frame();
    EXPECT_EQ(resolutionEvents, 1);
}

// The search passes over canvases without a safe-area child, so "WithSafe" answers although "Bare"
// was made earlier. The result is the child's size delta as it stands, (-20, -40), not the canvas
// size reduced by it.
TEST_F(UICanvasTest, SafeAreaSizeFallsBackToTheFirstCanvasSize) {
    MakeUIRoot();
    MakeUICanvas("Bare", {540, 960}, false);
    Frame();
    EXPECT_EQ(UICanvas::SafeAreaSize(), UICanvas::CanvasSize());
    EXPECT_EQ(UICanvas::CanvasSize(), Vector2(1000, 800));
    UICanvas* withSafe = MakeUICanvas("WithSafe");
    Safe(withSafe)->SetSizeDelta({-20, -40});
    EXPECT_EQ(UICanvas::SafeAreaSize(), Vector2(-20, -40));
}

// Dividing the empty safe rect by a 0 x 0 screen would give 0 / 0, which is NaN, and NaN anchors
// would spoil the layout from then on. ApplySafeArea has to leave the anchors as they were.
TEST_F(UICanvasTest, ACanvasCoveringNoPixelsKeepsItsSafeAreaAnchors) {
    PortraitPhone();
    MakeUIRoot();
    UICanvas* canvas = MakeUICanvas("Canvas");
    Frame();
    const Vector2 before = Safe(canvas)->anchorMax();
    host::Screen::SetResolution(0, 0);
    host::Screen::SetSafeArea(host::Rect(0, 0, 0, 0));
    canvas->ApplySafeArea();
    EXPECT_EQ(Safe(canvas)->anchorMax(), before);
    EXPECT_FALSE(std::isnan(Safe(canvas)->anchorMin().x));
}

// The component needs a UIManager with a camera at the moment it is added, finds the canvas on its
// own object, and fills the camera slot when that is empty.
TEST_F(UICanvasTest, AutoSetUiCameraGivesItsCanvasTheUICameraOnceAtCreation) {
    host::Camera* uiCamera = MakeCamera("UI Camera");
    host::Canvas* canvas = MakeCanvas("Canvas");
    canvas->gameObject()->AddComponent<AutoSetUiCamera>();  // no UI manager yet
    EXPECT_EQ(canvas->worldCamera(), nullptr);

    MakeUIRoot(uiCamera);
    host::Canvas* other = MakeCanvas("Other");
    auto* setter = other->gameObject()->AddComponent<AutoSetUiCamera>();
    EXPECT_EQ(setter->canvas.Get(), other);
    EXPECT_EQ(other->worldCamera(), uiCamera);
    other->SetWorldCamera(nullptr);
    Frames(2);
    EXPECT_EQ(other->worldCamera(), nullptr);  // once, not every frame

    host::Camera* own = MakeCamera("Own");
    host::Canvas* kept = MakeCanvas("Kept");
    kept->SetWorldCamera(own);
    kept->gameObject()->AddComponent<AutoSetUiCamera>();
    EXPECT_EQ(kept->worldCamera(), own);
}

}  // namespace
}  // namespace tarn::ui
