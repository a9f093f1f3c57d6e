#pragma once
// A UI screen with a UI root (its UIManager), and canvases that carry a UICanvas and a stretched
// safe-area child. The canvas registry is process-wide, so each test starts and ends with it empty.

#include <string_view>

#include "host/device/Application.h"
#include "host/ui/CanvasScaler.h"
#include "tests/host/ui/UiTest.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UICanvas/UICanvas.h"

namespace tarn::ui::testing {

class UICanvasFixture : public host::testing::UiTest {
public:
    UICanvasFixture() { UICanvas::ResetProcessState(); }
    ~UICanvasFixture() override {
        engine.reset();
        UICanvas::ResetProcessState();
    }

    UIManager* MakeUIRoot(host::Camera* uiCamera = nullptr) {
        auto* manager = host::GameObject::Create("UI Root")->AddComponent<UIManager>();
        manager->UICamera = uiCamera;
        return manager;
    }

    // A canvas with its scaler at the reference resolution, built in one step as a scene would be.
    UICanvas* MakeUICanvas(std::string_view name, host::Vector2 referenceResolution = {540, 960},
                           bool withSafeArea = true) {
        host::BuildScope build(engine->world());
        host::Canvas* canvas = MakeCanvas(name);
        canvas->GetComponent<host::CanvasScaler>()->SetReferenceResolution(referenceResolution);
        auto* ui = canvas->gameObject()->AddComponent<UICanvas>();
        if (withSafeArea) {
            auto* safe = RT(host::DefaultControls::CreateUIObject("SafeArea", canvas->transform()));
            safe->SetAnchorMin({0, 0});
            safe->SetAnchorMax({1, 1});
            safe->SetSizeDelta({0, 0});
            ui->SetSafeAreaTransform(safe);
        }
        return ui;
    }

    // A phone held upright: 540 x 960 with a 60 px notch at the top.
    static void PortraitPhone() {
        host::Application::SetPlatform(host::RuntimePlatform::Android);
        host::Screen::SetResolution(540, 960);
        host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
        host::Screen::SetSafeArea(host::Rect(0, 0, 540, 900));
    }
    // The same phone turned: the notch is now on the left.
    static void TurnToLandscape() {
        host::Screen::SetResolution(960, 540);
        host::Screen::SetOrientation(host::ScreenOrientation::LandscapeLeft);
        host::Screen::SetSafeArea(host::Rect(60, 0, 840, 540));
    }
};

}  // namespace tarn::ui::testing
