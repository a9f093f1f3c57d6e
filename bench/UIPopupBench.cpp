// Popup reuse: reopening a cached popup of 200 UI elements, a show (instant, or animated over 0.25 s
// of frames at 60 fps) and then an instant hide. Reopening must build nothing: the counter
// "objectsCreated" is the number of game objects made during the timed loop.

#include <benchmark/benchmark.h>

#include <memory>

#include "host/backend/null/NullBackend.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/ManualClock.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

host::GameObject* BuildShop(bool instantShow) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("ShopPopup");
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    host::DefaultControls::CreateImage("Overlay", root->transform());
    host::Image* content = host::DefaultControls::CreateImage("Container", root->transform());
    // 197 more: the root, the overlay and the container make 200.
    for (int i = 0; i < 197; ++i) host::DefaultControls::CreateImage("Item", content->transform());
    auto* controller = root->AddComponent<tarn::ui::UIPopupController>();
    controller->ShowBehavior.InstantAnimation = instantShow;
    controller->ShowBehavior.Animation.Scale.Enabled = true;
    controller->ShowBehavior.Animation.Scale.Duration = 0.25f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    root->AddComponent<tarn::ui::UIPopup>();
    return root;
}

int ObjectCount() {
    return static_cast<int>(host::GameObject::FindObjectsOfType<host::Transform>(true).size());
}

void BM_PopupReopen(benchmark::State& state) {
    const bool instantShow = state.range(0) == 0;
    host::Engine engine(
        host::Engine::Options{std::make_unique<host::NullBackend>(), std::make_shared<host::ManualClock>()});
    // As in the game once the UI manager is up: information lines are dropped.
    host::Debug::SetFilter(host::LogType::Error);
    host::Screen::SetResolution(1080, 1920);
    host::Canvas* canvas = host::DefaultControls::CreateCanvas("UI");
    auto* manager = host::GameObject::Create("UI Root")->AddComponent<tarn::ui::UIPopupManager>();
    manager->popupsContainer = canvas->transform();
    manager->database.database.push_back({"Shop", "ShopPopup"});
    engine.templates().Register("ShopPopup", [instantShow] { return BuildShop(instantShow); });
    auto showAndHide = [&] {
        manager->ShowPopup("Shop");
        tarn::ui::UIPopup* popup = manager->GetPopup("Shop");
        while (popup->VisibilityState() != tarn::ui::VisibilityState::Shown) engine.Step(kFrame);
        manager->HidePopup("Shop", true);
    };
    showAndHide();  // the first show builds it
    const int before = ObjectCount();
    for (auto _ : state) showAndHide();
    state.counters["objectsCreated"] = ObjectCount() - before;
    host::Debug::ResetSinks();
}
BENCHMARK(BM_PopupReopen)->Arg(0)->Arg(1)->ArgName("animated")->Unit(benchmark::kMicrosecond);

}  // namespace
