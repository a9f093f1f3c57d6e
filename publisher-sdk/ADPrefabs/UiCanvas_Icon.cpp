/*
 * Places the float icon from two fractions carried by the open event, then shows it; the hide
 * event closes it.
 */
#include "publisher-sdk/ADPrefabs/UiCanvas_Icon.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/text/Format.h"

namespace VeySDK {

void UiCanvas_Icon::OnClientEventHandler(ClientEventType type, const std::vector<std::any>& args) {
    if (type == ClientEventType::HiddenIcon) {
        Close();
        return;
    }
    // The pointer form of any_cast yields null for another type, so an int or double counts as
    // missing instead of throwing.
    const float* posx = args.size() >= 2 ? std::any_cast<float>(&args[0]) : nullptr;
    const float* posy = args.size() >= 2 ? std::any_cast<float>(&args[1]) : nullptr;
    if (!posx || !posy) {
        host::Debug::LogError("VEYSDK the float icon's open event carries no position (two floats)");
        return;
    }
    if (host::RectTransform* icon = IconRectTransform.Get()) {
        const host::Vector2 end = EndRectTransform ? EndRectTransform->anchoredPosition() : host::Vector2{};
        // With the end at (372, -792), 0.5 and 0.25 give (186, -198).
        icon->SetAnchoredPosition({end.x * *posx, end.y * *posy});
    }
    gameObject()->SetActive(true);
}

void UiCanvas_Icon::Init() {
    if (!canvasRectTransform) return;
    const host::Rect canvas = canvasRectTransform->rect();
    host::Debug::Log(host::Format("{0}  {1}", canvas.width, canvas.height));
    if (EndRectTransform) EndRectTransform->SetAnchoredPosition({canvas.width, -canvas.height});
}

}  // namespace VeySDK
