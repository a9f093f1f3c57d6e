#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"

#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UISample/UISampleView.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

namespace {

const host::Color kPaper{0.953f, 0.890f, 0.780f, 1.0f};     // #F3E3C7
const host::Color kPanel{1.0f, 0.973f, 0.925f, 1.0f};       // #FFF8EC
const host::Color kTextPrimary{0.290f, 0.204f, 0.149f, 1};  // #4A3426

host::RectTransform* Stretch(host::GameObject* go) {
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return rect;
}

// A view that shows only its name on a panel, between the top bar's and the bottom menu's places.
void BuildPlaceholderView(const std::string& name, host::Transform* parent) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    Stretch(go);
    go->AddComponent<host::Canvas>();
    go->AddComponent<host::GraphicRaycaster>();
    auto* controller = go->AddComponent<tarn::ui::UIViewController>();
    controller->ViewName = name;
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    controller->HideBehavior.Animation.Fade.Duration = 0.2f;
    go->AddComponent<tarn::ui::UISampleView>();

    host::Image* panel = host::DefaultControls::CreateImage("Panel", go->transform());
    auto* rect = Stretch(panel->gameObject());
    rect->SetOffsetMin({24, 120});
    rect->SetOffsetMax({-24, -112});
    panel->SetColor(kPanel);
    panel->SetRaycastTarget(false);
    host::Text* title = host::DefaultControls::CreateText("Title", panel->transform());
    Stretch(title->gameObject());
    title->SetFontSize(40);
    title->SetAlignment(host::TextAnchor::MiddleCenter);
    title->SetColor(kTextPrimary);
    title->SetRaycastTarget(false);
    title->SetText(name);
}

}  // namespace

void MenuSceneBuilder::Register(host::Engine& engine) {
    engine.Service<host::SceneManager>().RegisterScene(kSceneName, [] { Build(); });
}

MenuSceneBuilder::Objects MenuSceneBuilder::Build() {
    Objects o;
    auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(kPaper);

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
    if (auto* scaler = canvas->gameObject()->GetComponent<host::CanvasScaler>()) {
        scaler->SetUiScaleMode(host::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        scaler->SetMatchWidthOrHeight(0.5f);
    }
    host::GameObject* views = host::DefaultControls::CreateUIObject("Views", canvas->transform());
    Stretch(views);
    QLXUtil::ForeachEnum<UISceneMenu::MenuTab>(
        [views](UISceneMenu::MenuTab tab) { BuildPlaceholderView(UISceneMenu::TabName(tab), views->transform()); });
    auto* viewManager = views->AddComponent<tarn::ui::UIViewManager>();

    host::GameObject* scene = host::GameObject::Create("Scene Menu");
    o.tutLinker = scene->AddComponent<TutLinkerSceneMenu>();
    o.tutLinker->SetViewManager(viewManager);
    o.scene = scene->AddComponent<UISceneMenu>();
    o.scene->SetViewManager(viewManager);
    o.scene->SetTutorialLinker(o.tutLinker);
    return o;
}

}  // namespace velmo
