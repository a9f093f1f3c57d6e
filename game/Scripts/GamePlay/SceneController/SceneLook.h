#pragma once
// SceneLook: the colours and the small layout steps the game's scene builders share, for the 540 x 960
// portrait window.
//
//   SceneLook::ScaleFor540x960(canvas);
//   SceneLook::Place(title->gameObject(), {0.5f, 0.5f}, {0, 200}, {500, 90});

#include <string_view>

#include "host/math/Color.h"
#include "host/math/Vector2.h"

namespace host {
class Button;
class Canvas;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace host

namespace tarn::ui::animation {
class UIAnimation;
}

namespace velmo {

class SceneLook {
public:
    static constexpr host::Color kPaper{0.953f, 0.890f, 0.780f, 1.0f};       // #F3E3C7, the backgrounds
    static constexpr host::Color kPanel{1.0f, 0.973f, 0.925f, 1.0f};         // #FFF8EC
    static constexpr host::Color kTextPrimary{0.290f, 0.204f, 0.149f, 1.0f}; // #4A3426
    static constexpr host::Color kBorder{0.788f, 0.635f, 0.478f, 1.0f};      // #C9A27A
    static constexpr host::Color kPrimary{0.365f, 0.733f, 0.388f, 1.0f};     // #5DBB63
    static constexpr host::Color kSecondary{0.357f, 0.608f, 0.835f, 1.0f};   // #5B9BD5
    static constexpr host::Color kTitle{0.18f, 0.35f, 0.55f, 1.0f};          // the title's blue

    // The canvas scales with the screen from the 540 x 960 reference.
    static void ScaleFor540x960(host::Canvas* canvas);
    // Stretched over the parent.
    static host::RectTransform* Stretch(host::GameObject* go);
    // Anchored at one point of the parent, its centre at position from there.
    static host::RectTransform* Place(host::GameObject* go, host::Vector2 anchor, host::Vector2 position,
                                      host::Vector2 size);
    // A show that pops in from `smallScale` and a hide that shrinks back to it (a popup's or an element's).
    static void PopInAndOut(tarn::ui::animation::UIAnimation& show, tarn::ui::animation::UIAnimation& hide,
                            float smallScale, float showSeconds, float hideSeconds);
    // Centred text that takes no clicks.
    static host::Text* Label(std::string_view name, host::Transform* parent, int size, host::Color color);
    // A coloured button with a white label.
    static host::Button* Button(std::string_view name, std::string_view text, host::Transform* parent,
                                host::Color color, int fontSize);
    // A full-screen view's root of that view name: stretched, with its canvas, raycaster and a controller
    // that fades it in and out in 0.2 s. The caller adds the view component.
    static host::GameObject* ViewRoot(std::string_view name, host::Transform* parent);
};

}  // namespace velmo
