/*
 * Wraps repeated rectangle and text settings so that the SDK's screens share one layout style.
 * Place pins a rectangle to a point, Stretch ties it to its parent's edges, and the two label
 * methods apply the same shrinking rule.
 */
#include "publisher-sdk/ADPrefabs/SdkWidgets.h"

#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace VeySDK {

void SdkWidgets::Place(host::RectTransform* rt, host::Vector2 anchor, host::Vector2 position, host::Vector2 size) {
    // Equal minimum and maximum anchors make the size delta the actual size, and the matching
    // pivot makes the position an offset from that same corner or middle.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
}

void SdkWidgets::Stretch(host::RectTransform* rt, float inset) {
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With stretched anchors the delta is relative to the parent: an inset of 24 gives -48, 24 off
    // each side.
    rt->SetSizeDelta({-2 * inset, -2 * inset});
    rt->SetAnchoredPosition({0, 0});
}

host::Text* SdkWidgets::Label(host::Transform* parent, const std::string& text, int size, host::Color color) {
    host::Text* label = host::DefaultControls::CreateText("Label", parent);
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(host::TextAnchor::MiddleCenter);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(16);
    label->SetResizeTextMaxSize(size);
    label->SetRaycastTarget(false);
    return label;
}

void SdkWidgets::SetButtonLabel(host::Button& button, const std::string& text, int size) {
    host::Transform* t = button.transform()->Find("Text");
    auto* label = t ? t->gameObject()->GetComponent<host::Text>() : nullptr;
    // A button without a "Text" child is left as it is.
    if (!label) return;
    label->SetText(text);
    label->SetFontSize(size);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextMinSize(16);
    label->SetResizeTextMaxSize(size);
}

}  // namespace VeySDK
