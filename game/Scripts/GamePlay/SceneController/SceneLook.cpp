/*
 * Makes UI objects in code and gives them a shared look: DefaultControls creates an object, the
 * rect helpers lay it out and UISkin dresses it. Larger pieces are stacked from smaller ones, as
 * the titled Popup builds on the plain Popup, which builds on PopupPanel and reaches the root
 * through the panel's parent. Order matters in many places: offsets, pivots and positions are
 * written after the general layout they refine, and siblings made later draw over earlier ones. No
 * state is kept here between calls; callers receive pointers to the new objects and adjust them
 * further.
 */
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
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Text.h"
#include "host/ui/scroll/InputField.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/Toggle.h"
#include "host/ui/scroll/LoopGridView.h"
#include "host/ui/scroll/LoopListView.h"
#include "host/ui/scroll/ScrollRect.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimation.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "ui-framework/UI/Scripts/UIView/UIViewController.h"
#include "ui-framework/UI/Scripts/UIView/UIViewManager.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace velmo {

// A canvas without a scaler is left as it is. At a match of 0.5 width and height weigh equally; a
// 1080 by 1920 screen is twice the reference both ways and so scales by 2.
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

// With both anchors on one point the size delta is the real size, independent of the parent's. The
// position is the offset of the rect's pivot from that point, and the pivot is left as it was.
host::RectTransform* SceneLook::Place(host::GameObject* go, host::Vector2 anchor, host::Vector2 position,
                                      host::Vector2 size) {
    host::RectTransform* rect = tarn::RectTransformExtensions::AsRectTransform(go->transform());
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Takes y as a distance down from the parent's top, while rect positions grow upwards, hence the
// sign change: at {10, 20} becomes {10, -20}.
host::RectTransform* SceneLook::TopLeft(host::GameObject* go, host::Vector2 at, host::Vector2 size) {
    host::RectTransform* rect = Place(go, {0, 1}, {0, 0}, size);
    rect->SetPivot({0, 1});
    // Written after the pivot has moved to the top left corner, so it places that corner. The zero
    // position passed to Place is just a filler.
    rect->SetAnchoredPosition({at.x, -at.y});
    return rect;
}

// Both insets are distances inwards. The upper offsets count outwards from the parent's top right
// corner, so an insetMax of {12, 8} is stored as {-12, -8}.
host::RectTransform* SceneLook::Fill(host::GameObject* go, host::Vector2 insetMin, host::Vector2 insetMax) {
    host::RectTransform* rect = Stretch(go);
    rect->SetOffsetMin(insetMin);
    rect->SetOffsetMax({-insetMax.x, -insetMax.y});
    return rect;
}

// The hide mirrors the show. OutBack runs a little past full size before settling, and InBack
// swells slightly before it shrinks. Just the scale is set up here, so a caller that wants a fade
// adds it, as Popup does.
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
    // Keeps the text from catching taps meant for the button or panel beneath it.
    text->SetRaycastTarget(false);
    return text;
}

// Two copies of one shape, nested: the inner one is 4 units smaller on each side, so the outer
// shows as a 4 unit rim. The rim image alone takes raycasts, so a tap anywhere on the bare card
// lands on the same object.
SceneLook::CardFrame SceneLook::Card(std::string_view name, host::Transform* parent) {
    CardFrame card;
    card.outline = host::DefaultControls::CreateImage(name, parent);
    tarn::ui::UISkin::Shape(*card.outline, "panel_white");
    card.outline->SetRaycastTarget(true);
    card.background = host::DefaultControls::CreateImage("Background", card.outline->transform());
    tarn::ui::UISkin::Shape(*card.background, "panel_white");
    card.background->SetRaycastTarget(false);
    host::RectTransform* inner = Stretch(card.background->gameObject());
    inner->SetOffsetMin({4, 4});
    inner->SetOffsetMax({-4, -4});
    return card;
}

namespace {

// The clipping, drag-catching frame of a virtualised list or grid with its scroll rect and content.
host::GameObject* ScrollFrame(std::string_view name, host::Transform* parent, bool horizontal, host::Vector2 insetMin,
                              host::Vector2 insetMax) {
    host::GameObject* root = host::DefaultControls::CreateUIObject(name, parent);
    host::RectTransform* rect = SceneLook::Stretch(root);
    rect->SetOffsetMin(insetMin);
    rect->SetOffsetMax({-insetMax.x, -insetMax.y});
    // Fully transparent, but there to be hit: drags that start in the gaps between items still
    // reach the scroll rect.
    root->AddComponent<host::Image>()->SetColor({1, 1, 1, 0});
    root->AddComponent<host::RectMask2D>();
    auto* scroll = root->AddComponent<host::ScrollRect>();
    // Exactly one axis is open. The list or grid added to this root must run along the same axis,
    // so callers set its direction to match.
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    // A child of the masked root, so that items placed in it are clipped to the frame.
    host::GameObject* content = host::DefaultControls::CreateUIObject("Content", root->transform());
    scroll->SetContent(content->GetComponent<host::RectTransform>());
    return root;
}

}  // namespace

host::LoopListView* SceneLook::ScrollList(std::string_view name, host::Transform* parent, bool horizontal,
                                          host::Vector2 insetMin, host::Vector2 insetMax, float spacing) {
    host::GameObject* root = ScrollFrame(name, parent, horizontal, insetMin, insetMax);
    auto* list = root->AddComponent<host::LoopListView>();
    // A vertical list keeps the component's own default direction, which has to agree with the
    // vertical scroll rect made above.
    if (horizontal) list->SetDirection(host::LoopScrollView::Direction::Horizontal);
    list->SetSpacing(spacing);
    return list;
}

// The fixed count is the number of columns, and the grid grows downwards: 10 items in 3 columns
// take 4 rows.
host::LoopGridView* SceneLook::ScrollGrid(std::string_view name, host::Transform* parent, host::Vector2 insetMin,
                                          host::Vector2 insetMax, int columns, host::Vector2 itemSize,
                                          host::Vector2 padding) {
    host::GameObject* root = ScrollFrame(name, parent, false, insetMin, insetMax);
    auto* grid = root->AddComponent<host::LoopGridView>();
    grid->SetFixedRowOrColumnCount(columns);
    grid->SetItemSize(itemSize);
    grid->SetItemPadding(padding);
    return grid;
}

// Here the fixed count is the number of rows, and the grid grows sideways: 10 items in 3 rows take
// 4 columns. The frame's horizontal flag and the grid's direction must change together.
host::LoopGridView* SceneLook::ScrollGridSideways(std::string_view name, host::Transform* parent,
                                                  host::Vector2 insetMin, host::Vector2 insetMax, int rows,
                                                  host::Vector2 itemSize, host::Vector2 padding) {
    host::GameObject* root = ScrollFrame(name, parent, true, insetMin, insetMax);
    auto* grid = root->AddComponent<host::LoopGridView>();
    grid->SetDirection(host::LoopScrollView::Direction::Horizontal);
    grid->SetFixedRowOrColumnCount(rows);
    grid->SetItemSize(itemSize);
    grid->SetItemPadding(padding);
    return grid;
}

// Builds the root without a parent and returns the inner panel, not the root. Popup gets back to
// the root through the panel's parent, so the panel must stay a direct child of it.
host::Image* SceneLook::PopupPanel(std::string_view name, host::Vector2 size) {
    host::GameObject* root = host::DefaultControls::CreateUIObject(name);
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    root->AddComponent<host::CanvasGroup>();
    Stretch(root);
    // Created before the panel, which makes it the earlier sibling: it covers the screen behind
    // the panel and not over it.
    host::Image* overlay = host::DefaultControls::CreateImage("Overlay", root->transform());
    overlay->SetColor(kBackdrop);
    Stretch(overlay->gameObject());
    host::Image* panel = Panel("Container", root->transform());
    Place(panel->gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    return panel;
}

SceneLook::PopupFrame SceneLook::Popup(std::string_view name, host::Vector2 panelSize) {
    host::Image* panel = PopupPanel(name, panelSize);
    PopupFrame frame;
    frame.panel = panel->transform();
    // Relies on PopupPanel placing the panel directly under the root; a wrapper between them would
    // put the controller on the wrong object.
    frame.root = frame.panel->parent()->gameObject();
    auto* controller = frame.root->AddComponent<tarn::ui::UIPopupController>();
    // The panel grows from 0.85 to full size in 0.25 seconds and shrinks back in 0.15. The fade
    // below is added to the show alone and ends at 0.2 seconds, before the growth does.
    PopInAndOut(controller->ShowBehavior.Animation, controller->HideBehavior.Animation, 0.85f, 0.25f, 0.15f);
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
    return frame;
}

host::GameObject* SceneLook::ViewRoot(std::string_view name, host::Transform* parent) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    Stretch(go);
    go->AddComponent<host::Canvas>();
    go->AddComponent<host::GraphicRaycaster>();
    auto* controller = go->AddComponent<tarn::ui::UIViewController>();
    // The object's name doubles as the view's name, so changing the argument changes both.
    controller->ViewName = std::string(name);
    controller->ShowBehavior.Animation.Fade.Enabled = true;
    controller->ShowBehavior.Animation.Fade.Duration = 0.2f;
    controller->HideBehavior.Animation.Fade.Enabled = true;
    controller->HideBehavior.Animation.Fade.Duration = 0.2f;
    return go;
}

SceneLook::PopupParts SceneLook::Popup(std::string_view name, host::Vector2 panelSize, std::string_view title) {
    const PopupFrame frame = Popup(name, panelSize);
    PopupParts parts;
    parts.root = frame.root;
    parts.panel = frame.panel->GetComponent<host::Image>();
    parts.controller = frame.root->GetComponent<tarn::ui::UIPopupController>();
    parts.title = Label("Title", frame.panel, 36, kTitle);
    // With centred pivots the title reaches 160 units either side of the middle and the close
    // button takes the outer 64 of the panel, so the two stay apart on panels at least 448 wide.
    // Narrower ones can use FitTitleBesideClose.
    Place(parts.title->gameObject(), {0.5f, 1}, {0, -52}, {320, 60});
    parts.title->SetText(std::string(title));
    parts.close = CloseButton(frame.panel);
    return parts;
}

// Narrows the title box and lets the text shrink from 32 down to 20 to fit it. A panel 400 wide
// gives a box of 250, which leaves 75 units on each side, 11 more than the 64 the close button
// needs. The width must be above 150 for any box to remain; the height is kept.
void SceneLook::FitTitleBesideClose(const PopupParts& parts, float panelWidth) {
    if (!parts.title) return;
    parts.title->SetResizeTextForBestFit(true);
    parts.title->SetResizeTextMinSize(20);
    parts.title->SetResizeTextMaxSize(32);
    host::RectTransform* rect = parts.title->rectTransform();
    rect->SetSizeDelta({panelWidth - 150, rect->sizeDelta().y});
}

host::Button* SceneLook::CloseButton(host::Transform* panel) {
    host::Button* close = Button("BtnClose", "", panel, Role::Warning, 18);
    // Measured from the panel's top right corner: with a centred pivot the middle lies 36 units in
    // and half the button is 28, which leaves a gap of 8 at both edges.
    Place(close->gameObject(), {1, 1}, {-36, -36}, {56, 56});
    // The button comes with a text child that has nothing to show here, so it is switched off and
    // the icon takes its place. The search includes inactive children.
    if (host::Text* label = close->GetComponentInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    Icon("Icon", close->transform(), "icon_close");
    // Find must use the very name given to Icon on the line above, as its result is used without a
    // test.
    Place(close->transform()->Find("Icon")->gameObject(), {0.5f, 0.5f}, {0, 0}, {28, 28});
    return close;
}

host::LoopListView* SceneLook::VerticalList(std::string_view name, host::Transform* parent, float spacing) {
    return ScrollList(name, parent, false, {0, 0}, {0, 0}, spacing);
}

// The off picture is the base and stays in place; the toggle shows or hides the on picture over
// it, which therefore has to be made second.
host::Toggle* SceneLook::Switch(std::string_view name, host::Transform* parent) {
    host::GameObject* go = host::DefaultControls::CreateUIObject(name, parent);
    Place(go, {0.5f, 0.5f}, {0, 0}, {88, 44});
    host::Image* off = Icon("Off", go->transform(), "switch_off");
    Stretch(off->gameObject());
    // Icon turns raycasts off, and the on picture keeps it that way. Without this line nothing in
    // the switch would catch a tap.
    off->SetRaycastTarget(true);
    host::Image* on = Icon("On", go->transform(), "switch_on");
    Stretch(on->gameObject());
    auto* toggle = go->AddComponent<host::Toggle>();
    toggle->SetTargetGraphic(off);
    toggle->SetGraphic(on);
    return toggle;
}

host::Button* SceneLook::Button(std::string_view name, std::string_view text, host::Transform* parent, Role role,
                               int fontSize) {
    host::Button* button = host::DefaultControls::CreateButton(name, parent);
    for (host::Text* label : button->gameObject()->GetComponentsInChildren<host::Text>(true)) {
        label->SetText(std::string(text));
        label->SetFontSize(fontSize);
    }
    // The skin goes on after the text and font size, so whatever it sets has the last word.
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
    // Runs after the labels are made white, so a colour that turns out to be a role's gets that
    // role's full styling on top.
    Skin(*button, color);
    return button;
}

// Tries the roles in order and takes the first whose colour matches; the button then gets the same
// skin as one made by role. Any other colour is a plain tint with the press feedback added.
void SceneLook::Skin(host::Button& button, host::Color color) {
    // Within one step of eight bits: a colour written as its hex code (0x5D / 255.0f) is the role's.
    const auto near = [](host::Color a, host::Color b) {
        const float step = 1.0f / 255.0f;
        // The difference must be under 1/255, about 0.0039, in all four channels: 0.365 matches
        // 0x5D / 255 (0.3647), 0.37 does not. Alpha counts too, so a see-through version of a
        // role's colour is treated as a colour of its own.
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
    // An icon lets taps through to what it sits on, such as the close button. A caller that needs
    // it to be hit turns this back on, as Switch does.
    icon->SetRaycastTarget(false);
    return icon;
}

host::InputField* SceneLook::Field(std::string_view name, host::Transform* parent, std::string_view hint,
                                    int fontSize) {
    // Shared by the hint and the typed text, so both start at the same spot: 12 units in from
    // either side, on the left and centred in height. The alignment replaces the centred one Label
    // sets.
    const auto line = [&](std::string_view lineName, host::Transform* box, host::Color color) {
        host::Text* text = Label(lineName, box, fontSize, color);
        host::RectTransform* rect = Stretch(text->gameObject());
        rect->SetOffsetMin({12, 0});
        rect->SetOffsetMax({-12, 0});
        text->SetAlignment(host::TextAnchor::MiddleLeft);
        return text;
    };
    host::Image* box = host::DefaultControls::CreateImage(name, parent);
    box->SetColor({1, 1, 1, 1});
    tarn::ui::UISkin::Shape(*box, "panel");
    host::Text* placeholder = line("Placeholder", box->transform(), kTextSecondary);
    placeholder->SetText(std::string(hint));
    auto* field = box->gameObject()->AddComponent<host::InputField>();
    // The box is the graphic that takes the tap, since both texts come from Label with raycasts
    // off.
    field->SetTargetGraphic(box);
    field->SetTextComponent(line("Text", box->transform(), kTextPrimary));
    field->SetPlaceholder(placeholder);
    return field;
}

}  // namespace velmo
