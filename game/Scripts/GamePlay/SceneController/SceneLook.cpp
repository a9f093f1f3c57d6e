#include "game/Scripts/GamePlay/SceneController/SceneLook.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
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

host::Button* SceneLook::Button(std::string_view name, std::string_view text, host::Transform* parent,
                               host::Color color, int fontSize) {
    host::Button* button = host::DefaultControls::CreateButton(name, parent);
    if (auto* image = button->gameObject()->GetComponent<host::Image>()) image->SetColor(color);
    for (host::Text* label : button->gameObject()->GetComponentsInChildren<host::Text>(true)) {
        label->SetText(std::string(text));
        label->SetFontSize(fontSize);
        label->SetColor({1, 1, 1, 1});
    }
    return button;
}

}  // namespace velmo
