#pragma once
// SdkWidgets: the few layout steps the SDK's own screens (the placeholder ads, the demo scene) are
// built with, on the framework's skin.
//
//   SdkWidgets::Place(rt, {0.5f, 1}, {0, -24}, {300, 64});   // pinned to the top middle
//   SdkWidgets::Label(parent, "AD · Banner", 28, UISkin::kTextPrimary);

#include <string>

#include "host/math/Color.h"
#include "host/math/Vector2.h"

namespace host {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace host

namespace VeySDK {

class SdkWidgets {
public:
    // Anchors and pivots the rectangle at one point of its parent, at that offset and size.
    static void Place(host::RectTransform* rt, host::Vector2 anchor, host::Vector2 position, host::Vector2 size);
    // Stretches the rectangle over its parent, inset on every side.
    static void Stretch(host::RectTransform* rt, float inset = 0);
    // A centred label that shrinks to fit (never below 16) and lets taps through.
    static host::Text* Label(host::Transform* parent, const std::string& text, int size, host::Color color);
    // The label of a button made by the host's default controls, at the size given.
    static void SetButtonLabel(host::Button& button, const std::string& text, int size);
};

}  // namespace VeySDK
