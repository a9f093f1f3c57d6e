/*
 * Builds ready-made UI objects by adding components to a new game object. CreateUIObject comes
 * first in each builder, giving the object its rect transform and layer; the builder then adds its
 * own components and returns the main one. CreateButton also goes through CreateText for its
 * label.
 */
#include "host/ui/DefaultControls.h"

#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasScaler.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace host {

GameObject* DefaultControls::CreateUIObject(std::string_view name, Transform* parent) {
    GameObject* go = GameObject::Create(name, parent);
    // The rect takes over the plain transform's place, the parent's pivot; a new element belongs at its
    // anchors, which differ from that point whenever the parent's pivot is off centre.
    go->AddComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    // A child takes its parent's layer, so a control built inside an object on another layer ends
    // up there too.
    go->SetLayer(parent ? parent->gameObject()->layer() : kUILayer);
    return go;
}

Canvas* DefaultControls::CreateCanvas(std::string_view name, Transform* parent) {
    GameObject* go = CreateUIObject(name, parent);
    // Replaces the layer taken from the parent: a canvas is on the UI layer wherever it is
    // created.
    go->SetLayer(kUILayer);
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    Canvas::ForceUpdateCanvases();
    return canvas;
}

Image* DefaultControls::CreateImage(std::string_view name, Transform* parent) {
    return CreateUIObject(name, parent)->AddComponent<Image>();
}

Text* DefaultControls::CreateText(std::string_view name, Transform* parent) {
    GameObject* go = CreateUIObject(name, parent);
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({160, 30});
    return go->AddComponent<Text>();
}

Button* DefaultControls::CreateButton(std::string_view name, Transform* parent) {
    GameObject* go = CreateUIObject(name, parent);
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({160, 30});
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(image);
    Text* label = CreateText("Text", go->transform());
    auto* rt = static_cast<RectTransform*>(label->transform());
    // Anchors on opposite corners with a zero size delta make the label's rect equal the button's,
    // and it keeps following when the button is resized.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor({0.196f, 0.196f, 0.196f, 1.0f});
    return button;
}

}  // namespace host
