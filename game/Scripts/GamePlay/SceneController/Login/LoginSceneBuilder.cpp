#include "game/Scripts/GamePlay/SceneController/Login/LoginSceneBuilder.h"

#include <string_view>

#include "game/Scripts/GamePlay/SceneController/Login/UISceneLogin.h"
#include "host/assets/SceneManager.h"
#include "host/core/GameObject.h"
#include "host/render/Camera.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

namespace {

const host::Color kPaper{0.953f, 0.890f, 0.780f, 1.0f};       // #F3E3C7
const host::Color kPanel{1.0f, 0.973f, 0.925f, 1.0f};         // #FFF8EC
const host::Color kTextPrimary{0.290f, 0.204f, 0.149f, 1};    // #4A3426
const host::Color kPrimary{0.365f, 0.733f, 0.388f, 1};        // #5DBB63
const host::Color kSecondary{0.357f, 0.608f, 0.835f, 1.0f};   // #5B9BD5

host::RectTransform* Place(host::GameObject* go, host::Vector2 anchor, host::Vector2 position, host::Vector2 size) {
    auto* rect = static_cast<host::RectTransform*>(go->transform());
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

host::Text* Label(std::string_view name, host::Transform* parent, int size, host::Color color) {
    host::Text* text = host::DefaultControls::CreateText(name, parent);
    text->SetFontSize(size);
    text->SetAlignment(host::TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

host::Button* ActionButton(std::string_view name, std::string_view text, host::Transform* parent, host::Color color,
                           int fontSize) {
    host::Button* button = host::DefaultControls::CreateButton(name, parent);
    if (auto* image = button->gameObject()->GetComponent<host::Image>()) image->SetColor(color);
    for (host::Text* label : button->gameObject()->GetComponentsInChildren<host::Text>(true)) {
        label->SetText(std::string(text));
        label->SetFontSize(fontSize);
        label->SetColor({1, 1, 1, 1});
    }
    return button;
}

}  // namespace

void LoginSceneBuilder::Register(host::Engine& engine) {
    engine.Service<host::SceneManager>().RegisterScene(kSceneName, [] { Build(); });
}

LoginSceneBuilder::Objects LoginSceneBuilder::Build() {
    Objects o;
    auto* camera = host::GameObject::Create("Main Camera")->AddComponent<host::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(kPaper);

    host::Canvas* canvas = host::DefaultControls::CreateCanvas("Login Canvas");
    if (auto* scaler = canvas->gameObject()->GetComponent<host::CanvasScaler>()) {
        scaler->SetUiScaleMode(host::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        scaler->SetMatchWidthOrHeight(0.5f);
    }
    host::Transform* root = canvas->transform();

    host::Text* title = Label("Title", root, 48, host::Color(0.18f, 0.35f, 0.55f, 1.0f));
    Place(title->gameObject(), {0.5f, 0.5f}, {0, 200}, {500, 90});
    title->SetText("Velmo Rooms");
    host::Text* subtitle = Label("Subtitle", root, 22, kTextPrimary);
    Place(subtitle->gameObject(), {0.5f, 0.5f}, {0, 140}, {500, 40});
    subtitle->SetText("Furnish every room");

    o.play = ActionButton("Play", "Play", root, kPrimary, 34);
    Place(o.play->gameObject(), {0.5f, 0.5f}, {0, -60}, {260, 88});
    o.play->SetInteractable(false);  // until the tables have loaded

    o.agePolicy = ActionButton("Age Policy", "Age policy", root, kSecondary, 20);
    Place(o.agePolicy->gameObject(), {0.5f, 0}, {0, 80}, {200, 52});

    host::Image* panel = host::DefaultControls::CreateImage("Age Policy Panel", root);
    Place(panel->gameObject(), {0.5f, 0.5f}, {0, 0}, {460, 420});
    panel->SetColor(kPanel);
    host::Text* policy = Label("Policy", panel->transform(), 22, kTextPrimary);
    Place(policy->gameObject(), {0.5f, 0.5f}, {0, 40}, {400, 280});
    policy->SetText("Velmo Rooms is made for players of every age. It collects no personal data.");
    o.agePolicyClose = ActionButton("Close", "Close", panel->transform(), kPrimary, 22);
    Place(o.agePolicyClose->gameObject(), {0.5f, 0}, {0, 56}, {180, 60});
    o.agePolicyPanel = panel->gameObject();
    o.agePolicyPanel->SetActive(false);

    o.scene = host::GameObject::Create("Scene Login")->AddComponent<UISceneLogin>();
    if (VelmoSceneManager::IsInstanceValid()) o.scene->SetOverlayLoading(VelmoSceneManager::Instance()->overlayLoading());
    o.scene->SetAgePolicy(o.agePolicyPanel);
    o.scene->SetPlayButton(o.play);
    const host::Ref<UISceneLogin> scene(o.scene);
    o.play->onClick().Subscribe(o.scene, [scene] {
        if (scene) scene->OnPlayClick();
    });
    o.agePolicy->onClick().Subscribe(o.scene, [scene] {
        if (scene) scene->OnAgePolicyClick();
    });
    o.agePolicyClose->onClick().Subscribe(o.scene, [scene] {
        if (scene) scene->OnAgePolicyCloseClick();
    });
    return o;
}

}  // namespace velmo
