#include "game/Scripts/GamePlay/SceneController/Theme/ThemeSceneBuilder.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIViewThemeReview.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"

namespace velmo {

using L = SceneLook;

void ThemeSceneBuilder::Register(host::Engine& engine) {
    engine.Service<host::SceneManager>().RegisterScene(kSceneName, [] { Build(); });
}

ThemeSceneBuilder::Objects ThemeSceneBuilder::Build() {
    Objects o;
    auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(L::kPaper);

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Theme Canvas");
    L::ScaleFor540x960(canvas);
    host::GameObject* viewObject = L::ViewRoot("ThemeReview", canvas->transform());
    host::Transform* root = viewObject->transform();

    host::Image* panel = L::Panel("Panel", root);
    L::Place(panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {480, 300});
    panel->SetRaycastTarget(false);
    host::Text* title = L::Label("Theme Name", panel->transform(), 40, L::kTitle);
    L::Stretch(title->gameObject());

    o.back = L::Button("Back Arrow", "", root, L::Role::Secondary, 40);
    L::Place(o.back->gameObject(), {0, 1}, {64, -64}, {80, 80});
    host::Image* arrow = L::Icon("Icon", o.back->transform(), "icon_back");
    L::Place(arrow->gameObject(), {0.5f, 0.5f}, {0, 2}, {48, 48});

    auto* view = viewObject->AddComponent<UIViewThemeReview>();
    o.scene = host::GameObject::Create("Scene Theme")->AddComponent<UISceneTheme>();
    o.scene->SetTitle(title);
    o.scene->SetView(view);
    const host::Ref<UIViewThemeReview> self(view);
    o.back->onClick().Subscribe([self] {
        if (self) self->OnBackArrowClick();
    });
    return o;
}

}  // namespace velmo
