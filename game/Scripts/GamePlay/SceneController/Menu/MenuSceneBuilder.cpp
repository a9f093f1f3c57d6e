#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"

#include "game/Scripts/GamePlay/SceneController/Menu/MenuChromeBuilder.h"

#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneMenu.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"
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

using L = SceneLook;

// A view that shows only its name on a panel, between the top bar's and the bottom menu's places.
void BuildPlaceholderView(const std::string& name, host::Transform* parent) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    L::Stretch(go);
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
    auto* rect = L::Stretch(panel->gameObject());
    rect->SetOffsetMin({24, 120});
    rect->SetOffsetMax({-24, -112});
    panel->SetColor(L::kPanel);
    panel->SetRaycastTarget(false);
    host::Text* title = L::Label("Title", panel->transform(), 40, L::kTextPrimary);
    L::Stretch(title->gameObject());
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
    camera->SetBackgroundColor(L::kPaper);

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Menu Canvas");
    L::ScaleFor540x960(canvas);
    host::GameObject* views = host::DefaultControls::CreateUIObject("Views", canvas->transform());
    L::Stretch(views);
    QLXUtil::ForeachEnum<UISceneMenu::MenuTab>(
        [views](UISceneMenu::MenuTab tab) { BuildPlaceholderView(UISceneMenu::TabName(tab), views->transform()); });
    auto* viewManager = views->AddComponent<tarn::ui::UIViewManager>();
    // Above the views, so the bars stay on top of every tab.
    o.topBar = MenuChromeBuilder::BuildTopBar(canvas->transform());
    o.bottomMenu = MenuChromeBuilder::BuildBottomMenu(canvas->transform(), viewManager);

    host::GameObject* scene = host::GameObject::Create("Scene Menu");
    o.tutLinker = scene->AddComponent<TutLinkerSceneMenu>();
    o.tutLinker->SetViewManager(viewManager);
    o.scene = scene->AddComponent<UISceneMenu>();
    o.scene->SetViewManager(viewManager);
    o.scene->SetTutorialLinker(o.tutLinker);
    o.scene->SetTopBar(o.topBar);
    o.scene->SetBottomMenu(o.bottomMenu);
    o.tutLinker->SetBars(o.scene->TopBar(), o.scene->BottomMenu());  // the scene's own bars, once it has them
    return o;
}

}  // namespace velmo
