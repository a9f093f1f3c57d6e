#include "game/Scripts/GamePlay/SceneController/SceneLook.h"

#include <cmath>

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimation.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace velmo {

void SceneLook::ScaleFor540x960(host::Canvas* canvas) {
    if (auto* scaler = canvas->gameObject()->GetComponent<host::CanvasScaler>()) {
        scaler->SetUiScaleMode(host::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        scaler->SetMatchWidthOrHeight(0.5f);
    }
}

host::RectTransform* SceneLook::Stretch(host::GameObject* go) {
    host::RectTransform* rect = tarn::RectTransformExtensions::AsRectTransform(go->transform());
    tarn::RectTransformExtensions::FullScreen(*rect, true);
    return rect;
}

host::RectTransform* SceneLook::Place(host::GameObject* go, host::Vector2 anchor, host::Vector2 position,
                                      host::Vector2 size) {
    host::RectTransform* rect = tarn::RectTransformExtensions::AsRectTransform(go->transform());
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

void SceneLook::PopInAndOut(tarn::ui::animation::UIAnimation& show, tarn::ui::animation::UIAnimation& hide,
                            float smallScale, float showSeconds, float hideSeconds) {
    show.Scale.Enabled = true;
    show.Scale.UseCustomFromAndTo = true;
    show.Scale.From = {smallScale, smallScale, 1};
    show.Scale.To = {1, 1, 1};
    show.Scale.Ease = host::Ease::OutBack;
    show.Scale.Duration = showSeconds;
    hide.Scale.Enabled = true;
    hide.Scale.UseCustomFromAndTo = true;
    hide.Scale.From = {1, 1, 1};
    hide.Scale.To = {smallScale, smallScale, 1};
    hide.Scale.Ease = host::Ease::InBack;
    hide.Scale.Duration = hideSeconds;
}

host::Text* SceneLook::Label(std::string_view name, host::Transform* parent, int size, host::Color color) {
    host::Text* text = host::DefaultControls::CreateText(name, parent);
    text->SetFontSize(size);
    text->SetAlignment(host::TextAnchor::MiddleCenter);
    text->SetColor(color);
    text->SetRaycastTarget(false);
    return text;
}

host::Image* SceneLook::PopupPanel(std::string_view name, host::Vector2 size) {
    host::GameObject* root = host::DefaultControls::CreateUIObject(name);
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    Stretch(root);
    host::Image* overlay = host::DefaultControls::CreateImage("Overlay", root->transform());
    overlay->SetColor(kBackdrop);
    Stretch(overlay->gameObject());
    host::Image* panel = Panel("Container", root->transform());
    Place(panel->gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    return panel;
}

host::GameObject* SceneLook::ViewRoot(std::string_view name, host::Transform* parent) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    Stretch(go);
    go->AddComponent<host::Canvas>();
    go->AddComponent<host::GraphicRaycaster>();
    auto* controller = go->AddComponent<tarn::ui::UIViewController>();
    controller->ViewName = std::string(name);
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    controller->HideBehavior.Animation.Fade.Duration = 0.2f;
    return go;
}

host::Button* SceneLook::Button(std::string_view name, std::string_view text, host::Transform* parent, Role role,
                               int fontSize) {
    host::Button* button = host::DefaultControls::CreateButton(name, parent);
    for (host::Text* label : button->gameObject()->GetComponentsInChildren<host::Text>(true)) {
        label->SetText(std::string(text));
        label->SetFontSize(fontSize);
    }
    tarn::ui::UISkin::Button(*button, role);
    return button;
}

host::Button* SceneLook::Button(std::string_view name, std::string_view text, host::Transform* parent,
                               host::Color color, int fontSize) {
    host::Button* button = host::DefaultControls::CreateButton(name, parent);
    for (host::Text* label : button->gameObject()->GetComponentsInChildren<host::Text>(true)) {
        label->SetText(std::string(text));
        label->SetFontSize(fontSize);
        label->SetColor({1, 1, 1, 1});
    }
    Skin(*button, color);
    return button;
}

void SceneLook::Skin(host::Button& button, host::Color color) {
    // Within one step of eight bits: a colour written as its hex code (0x5D / 255.0f) is the role's.
    const auto near = [](host::Color a, host::Color b) {
        const float step = 1.0f / 255.0f;
        return std::abs(a.r - b.r) < step && std::abs(a.g - b.g) < step && std::abs(a.b - b.b) < step &&
               std::abs(a.a - b.a) < step;
    };
    for (Role role : {Role::Primary, Role::Secondary, Role::Warning})
        if (near(tarn::ui::UISkin::RoleColor(role), color)) return tarn::ui::UISkin::Button(button, role);
    if (auto* image = button.GetComponent<host::Image>()) image->SetColor(color);
    tarn::ui::UISkin::PressFeedback(button);
}

host::Image* SceneLook::Panel(std::string_view name, host::Transform* parent) {
    host::Image* panel = host::DefaultControls::CreateImage(name, parent);
    tarn::ui::UISkin::Panel(*panel);
    return panel;
}

host::Image* SceneLook::Icon(std::string_view name, host::Transform* parent, std::string_view sprite,
                             host::Color tint) {
    host::Image* icon = host::DefaultControls::CreateImage(name, parent);
    tarn::ui::UISkin::Icon(*icon, sprite, tint);
    icon->SetRaycastTarget(false);
    return icon;
}

}  // namespace velmo
