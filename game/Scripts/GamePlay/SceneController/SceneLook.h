#pragma once
// SceneLook: the colours and the small layout steps the game's scene builders share, for the 540 x 960
// portrait window; panels, buttons and icons wear the skin (tarn::ui::UISkin).
//
//   SceneLook::ScaleFor540x960(canvas);
//   SceneLook::Place(title->gameObject(), {0.5f, 0.5f}, {0, 200}, {500, 90});

#include <string_view>

#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace host {
class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class LoopGridView;
class LoopListView;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace host

namespace tarn::ui {
class UIPopupController;
}

namespace tarn::ui::animation {
class UIAnimation;
}

namespace velmo {

class SceneLook {
public:
    using Role = tarn::ui::UISkin::Role;
    static constexpr host::Color kPaper = tarn::ui::UISkin::kPaper;              // #F3E3C7, the backgrounds
    static constexpr host::Color kPanel = tarn::ui::UISkin::kPanel;              // #FFF8EC
    static constexpr host::Color kTextPrimary = tarn::ui::UISkin::kTextPrimary;  // #4A3426
    static constexpr host::Color kTextSecondary = tarn::ui::UISkin::kTextSecondary;  // #8C6F5A
    static constexpr host::Color kBorder = tarn::ui::UISkin::kBorder;            // #C9A27A
    static constexpr host::Color kPrimary = tarn::ui::UISkin::kPrimary;          // #5DBB63
    static constexpr host::Color kSecondary = tarn::ui::UISkin::kSecondary;      // #5B9BD5
    static constexpr host::Color kWarning = tarn::ui::UISkin::kWarning;          // #E5604F
    static constexpr host::Color kWarningText = tarn::ui::UISkin::kWarningText;  // #B23A2C
    static constexpr host::Color kTitle{0.18f, 0.35f, 0.55f, 1.0f};              // the title's blue
    // The dimmed backdrop behind every popup.
    static constexpr host::Color kBackdrop{0, 0, 0, 0.55f};

    // The canvas scales with the screen from the 540 x 960 reference.
    static void ScaleFor540x960(host::Canvas* canvas);
    // Stretched over the parent.
    static host::RectTransform* Stretch(host::GameObject* go);
    // Anchored at one point of the parent, its centre at position from there.
    static host::RectTransform* Place(host::GameObject* go, host::Vector2 anchor, host::Vector2 position,
                                      host::Vector2 size);
    // Anchored and pivoted at the parent's top-left, `at` down and right from there.
    static host::RectTransform* TopLeft(host::GameObject* go, host::Vector2 at, host::Vector2 size);
    // Stretched over a parent of any pivot, inset at its bottom-left and top-right (Stretch alone leaves
    // the child offset under a corner pivot).
    static host::RectTransform* Fill(host::GameObject* go, host::Vector2 insetMin = {0, 0},
                                     host::Vector2 insetMax = {0, 0});
    // A show that pops in from `smallScale` and a hide that shrinks back to it (a popup's or an element's).
    static void PopInAndOut(tarn::ui::animation::UIAnimation& show, tarn::ui::animation::UIAnimation& hide,
                            float smallScale, float showSeconds, float hideSeconds);
    // Centred text that takes no clicks.
    static host::Text* Label(std::string_view name, host::Transform* parent, int size, host::Color color);
    // A button of its role with a white label, shrinking while pressed.
    static host::Button* Button(std::string_view name, std::string_view text, host::Transform* parent, Role role,
                                int fontSize);
    // The same in that colour: a role's colour gives that role's face, any other colour a plain one.
    static host::Button* Button(std::string_view name, std::string_view text, host::Transform* parent,
                                host::Color color, int fontSize);
    // The skin of a button some template made: the role whose colour `color` is, or that plain colour (for
    // buttons outside the three roles); with the press feedback either way.
    static void Skin(host::Button& button, host::Color color);
    // The skin's nine-sliced panel.
    static host::Image* Panel(std::string_view name, host::Transform* parent);
    // An image of the skin's sprite `sprite`, tinted, taking no clicks.
    static host::Image* Icon(std::string_view name, host::Transform* parent, std::string_view sprite,
                             host::Color tint = {1, 1, 1, 1});
    // A popup template's root of that name (canvas, raycaster and canvas group, stretched), its dimmed
    // "Overlay" and its centred "Container" panel of that size; returns the panel. The caller adds the
    // popup and its controller to the root (the panel's parent).
    static host::Image* PopupPanel(std::string_view name, host::Vector2 size);
    // A tappable card of the skin's white shape (its outline, taking touches) with its background inset
    // 4 px inside; both are tinted by whoever shows the card.
    struct CardFrame {
        host::Image* outline = nullptr;
        host::Image* background = nullptr;
    };
    static CardFrame Card(std::string_view name, host::Transform* parent);
    // A virtualised list stretched over the parent within these insets (left, bottom; right, top): a
    // clipping rect that catches drags between its items, its scroll rect along one direction only, and
    // the spacing between items.
    static host::LoopListView* ScrollList(std::string_view name, host::Transform* parent, bool horizontal,
                                          host::Vector2 insetMin, host::Vector2 insetMax, float spacing);
    // A virtualised grid of `columns` equal cells that scrolls vertically, in the same frame as ScrollList.
    static host::LoopGridView* ScrollGrid(std::string_view name, host::Transform* parent, host::Vector2 insetMin,
                                          host::Vector2 insetMax, int columns, host::Vector2 itemSize,
                                          host::Vector2 padding);
    // The same with `rows` rows that scrolls sideways.
    static host::LoopGridView* ScrollGridSideways(std::string_view name, host::Transform* parent,
                                                  host::Vector2 insetMin, host::Vector2 insetMax, int rows,
                                                  host::Vector2 itemSize, host::Vector2 padding);
    // The same with a controller on the root that pops the panel in (0.85 to 1, OutBack, 0.25 s) and out
    // (0.15 s, InBack). The caller adds the popup component.
    struct PopupFrame {
        host::GameObject* root = nullptr;
        host::Transform* panel = nullptr;
    };
    static PopupFrame Popup(std::string_view name, host::Vector2 panelSize);
    // The same frame with its title at the top of the panel and the close button (CloseButton) on its
    // corner, handed back as parts. The caller adds the popup and wires the close button.
    struct PopupParts {
        host::GameObject* root = nullptr;
        host::Image* panel = nullptr;
        host::Text* title = nullptr;
        host::Button* close = nullptr;
        tarn::ui::UIPopupController* controller = nullptr;
    };
    static PopupParts Popup(std::string_view name, host::Vector2 panelSize, std::string_view title);
    // Widens a popup's title to the panel less the close button's corner, a long one shrinking to fit.
    static void FitTitleBesideClose(const PopupParts& parts, float panelWidth);
    // The round close button on a panel's top right corner.
    static host::Button* CloseButton(host::Transform* panel);
    // A list that scrolls vertically, stretched over its parent (the caller sets its insets), clipping its
    // rows, which stand `spacing` apart.
    static host::LoopListView* VerticalList(std::string_view name, host::Transform* parent, float spacing);
    // An on/off switch of 88 x 44: the skin's "switch_off" (the knob on the left), covered while on by its
    // "switch_on" (the toggle's graphic, the knob on the right).
    static host::Toggle* Switch(std::string_view name, host::Transform* parent);
    // A one-line text field of the skin's white shape: what is typed (the field's text component) and a
    // hint while it is empty, both inset 12 px and aligned left. The caller places it.
    static host::InputField* Field(std::string_view name, host::Transform* parent, std::string_view hint,
                                   int fontSize = 20);
    // A full-screen view's root of that view name: stretched, with its canvas, raycaster and a controller
    // that fades it in and out in 0.2 s. The caller adds the view component.
    static host::GameObject* ViewRoot(std::string_view name, host::Transform* parent);
};

}  // namespace velmo
