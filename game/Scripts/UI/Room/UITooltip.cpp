/*
 * Builds the tooltip's object tree and drives its look, place and animation. BuildTemplate fills
 * the public fields that Show and UpdateArrow read later. A Show picks the style, turns the bubble
 * and arrow to the requested side, then places the bubble, writes the text and plays the
 * animation. The showing flag gates both ends: Show does nothing while it is set, and Hide does
 * nothing while it is clear.
 */
#include "game/Scripts/UI/Room/UITooltip.h"

#include <string>

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/GraphicRaycaster.h"
#include "host/ui/Image.h"
#include "host/ui/Outline.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

namespace velmo {

namespace {

using L = SceneLook;

// Where the arrow sits on the bubble: the anchor is a fraction of the bubble's size, the position
// an offset in pixels from that anchor, and the degrees a turn about z.
struct ArrowPlace {
    host::Vector2 anchor;
    float degrees;
    host::Vector2 position;
};

// The light arrow sits 1 px off the bubble's edge, the dark one (with its thicker rim) 3 px.
ArrowPlace ArrowFor(TooltipBackground background, TooltipPivot pivot) {
    const bool light = background == TooltipBackground::Light;
    const float off = light ? 1.0f : 3.0f;
    switch (pivot) {
        // A dark bubble with Left gets the anchor (0, 0.5), no turn and the position (-3, 0), so
        // the arrow moves out past the left edge. Right mirrors this with a half turn.
        case TooltipPivot::Left:
            return {{0, 0.5f}, 0, {-off, 0}};
        case TooltipPivot::Right:
            return {{1, 0.5f}, 180, {off, 0}};
        case TooltipPivot::Top:
            return light ? ArrowPlace{{0.5f, 1}, 90, {0, -off}} : ArrowPlace{{0.5f, 1}, 270, {0, off}};
        case TooltipPivot::Bottom:
            return light ? ArrowPlace{{0.5f, 0}, 270, {0, off}} : ArrowPlace{{0.5f, 0}, 90, {0, -off}};
    }
    // Reached with a value outside the enum, which gets the Left place; UpdateArrow filters such
    // values out before it calls.
    return {{0, 0.5f}, 0, {-off, 0}};
}

// The pivot is the part of the bubble that lands on the shown position. Left gives (0, 0.5), so
// the point touches the middle of the left edge and the bubble extends to the right of it.
host::Vector2 BubblePivot(TooltipPivot pivot) {
    switch (pivot) {
        case TooltipPivot::Left:
            return {0, 0.5f};
        case TooltipPivot::Right:
            return {1, 0.5f};
        case TooltipPivot::Top:
            return {0.5f, 1};
        case TooltipPivot::Bottom:
            return {0.5f, 0};
    }
    return {0.5f, 0.5f};
}

// An enum variable can hold a number with no named value. Such a style is not applied, and the
// tooltip keeps the sprites and colours it had.
bool KnownBackground(TooltipBackground background) {
    return background == TooltipBackground::Light || background == TooltipBackground::Dark ||
           background == TooltipBackground::Event;
}

// Same check for the side: an unknown one leaves the bubble's pivot and the arrow's place as they
// were.
bool KnownPivot(TooltipPivot pivot) {
    return pivot == TooltipPivot::Left || pivot == TooltipPivot::Right || pivot == TooltipPivot::Top ||
           pivot == TooltipPivot::Bottom;
}

}  // namespace

host::GameObject* UITooltip::BuildTemplate() {
    host::GameObject* root = host::DefaultControls::CreateUIObject("Tooltip");
    auto* rect = L::Place(root, {0.5f, 0.5f}, {0, 0}, {260, 88});
    root->AddComponent<host::Canvas>();
    root->AddComponent<host::GraphicRaycaster>();
    auto* animation = root->AddComponent<tarn::ui::UIAnimationComponent>();
    L::PopInAndOut(animation->ShowBehavior.Animation, animation->HideBehavior.Animation, 0.3f, 0.25f, 0.15f);

    tarn::ui::UISkin& skin = tarn::ui::UISkin::Current();
    // The arrow first, so the bubble covers its inner half.
    host::Image* arrow = host::DefaultControls::CreateImage("Arrow", root->transform());
    arrow->SetRaycastTarget(false);
    // The bubble closes when tapped.
    host::Button* bubble = host::DefaultControls::CreateButton("Background", root->transform());
    L::Stretch(bubble->gameObject());
    // The button comes with labels of its own, while the message goes into the separate Text
    // object created below.
    for (host::Text* label : bubble->GetComponentsInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    auto* background = bubble->GetComponent<host::Image>();
    background->SetType(host::Image::Type::Sliced);
    host::Text* text = L::Label("Text", root->transform(), 22, L::kTextPrimary);
    auto* textRect = L::Stretch(text->gameObject());
    // Insets of 16 at the sides and 10 above and below leave 228 x 68 for the text in a 260 x 88
    // bubble.
    textRect->SetOffsetMin({16, 10});
    textRect->SetOffsetMax({-16, -10});
    auto* outline = text->gameObject()->AddComponent<host::Outline>();

    host::Button* go = L::Button("Goto", "", root->transform(), L::Role::Primary, 20);
    L::Place(go->gameObject(), {1, 0}, {-4, 4}, {44, 44});
    host::Image* goIcon = L::Icon("Icon", go->transform(), "icon_arrow");
    L::Place(goIcon->gameObject(), {0.5f, 0.5f}, {0, 0}, {28, 28});
    goIcon->transform()->SetLocalEulerAngles({0, 0, 90});  // the chevron points right
    go->gameObject()->SetActive(false);

    auto* tooltip = root->AddComponent<UITooltip>();
    tooltip->txtTooltip = text;
    tooltip->outlineTooltip = outline;
    tooltip->imgBackground = background;
    tooltip->imgArrow = arrow;
    tooltip->tweenScale = animation;
    tooltip->objGoto = go->gameObject();
    tooltip->sprLightBackground = skin.Sprite("tooltip_light");
    tooltip->sprDarkBackground = skin.Sprite("tooltip_dark");
    tooltip->sprLightArrow = skin.Sprite("tooltip_arrow_light");
    tooltip->sprDarkArrow = skin.Sprite("tooltip_arrow_dark");
    tooltip->txtLightColor = L::kTextPrimary;
    tooltip->txtDarkColor = L::kPanel;
    tooltip->txtEventColor = {1.0f, 0.85f, 0.35f, 1};
    tooltip->outlineLightColor = {1, 1, 1, 0};
    tooltip->outlineDarkColor = {0, 0, 0, 0.5f};
    tooltip->outlineEventColor = {0.45f, 0.2f, 0.05f, 0.8f};
    tooltip->rectTransform = rect;
    tooltip->arrowRecTransform = arrow->rectTransform();
    // Must come after the assignments above, because it reads the arrow's image, rect and sprites
    // from the fields.
    tooltip->UpdateArrow(TooltipBackground::Light, TooltipPivot::Left);
    background->SetSprite(tooltip->sprLightBackground);
    const host::Ref<UITooltip> self(tooltip);
    bubble->onClick().Subscribe(bubble, [self] {
        if (self) self->Hide();
    });
    go->onClick().Subscribe(go, [self] {
        if (self) self->OnGotoClick();
    });
    return root;
}

// Calls the animation directly, since the tooltip's own Hide returns at once while showing is
// false.
void UITooltip::Awake() {
    // Hidden until the first Show, which then has something to play.
    if (tarn::ui::UIAnimationComponent* animation = tweenScale.Get()) animation->Hide(true);
}

void UITooltip::Show(std::string_view message, host::Vector3 position, TooltipBackground background,
                     TooltipPivot pivot) {
    // An ignored call changes nothing, so the open tooltip keeps its text, style and place until
    // Hide.
    if (showing || message.empty()) return;
    // A plain tooltip has no go-to button; ShowGoto switches it on again after this call.
    if (host::GameObject* go = objGoto.Get()) go->SetActive(false);

    // Light serves as the starting choice. Event shares the dark sprite and differs from Dark in
    // its text and outline colours.
    host::Ref<host::Sprite> sprite = sprLightBackground;
    host::Color text = txtLightColor;
    host::Color outline = outlineLightColor;
    if (background == TooltipBackground::Dark) {
        sprite = sprDarkBackground;
        text = txtDarkColor;
        outline = outlineDarkColor;
    } else if (background == TooltipBackground::Event) {
        sprite = sprDarkBackground;
        text = txtEventColor;
        outline = outlineEventColor;
    }
    if (KnownBackground(background)) {
        if (host::Image* image = imgBackground.Get()) image->SetSprite(sprite);
        if (host::Text* label = txtTooltip.Get()) label->SetColor(text);
        if (host::Outline* effect = outlineTooltip.Get()) effect->SetEffectColor(outline);
    }
    // The pivot decides which edge of the bubble meets the position set below.
    if (KnownPivot(pivot))
        if (host::RectTransform* rect = rectTransform.Get()) rect->SetPivot(BubblePivot(pivot));
    UpdateArrow(background, pivot);

    showing = true;
    transform()->SetPosition(position);
    if (host::Text* label = txtTooltip.Get()) label->SetText(std::string(message));
    if (tarn::ui::UIAnimationComponent* animation = tweenScale.Get()) animation->Show();
}

// An unknown style changes neither sprite nor place; a known style with an unknown side changes
// the sprite alone. Event uses the dark arrow.
void UITooltip::UpdateArrow(TooltipBackground background, TooltipPivot pivot) {
    host::Image* arrow = imgArrow.Get();
    if (!arrow) return;
    if (KnownBackground(background)) {
        arrow->SetSprite(background == TooltipBackground::Light ? sprLightArrow : sprDarkArrow);
        if (host::RectTransform* rect = arrowRecTransform.Get(); rect && KnownPivot(pivot)) {
            const ArrowPlace place = ArrowFor(background, pivot);
            // Equal minimum and maximum anchors pin the arrow to one point of the bubble, so it
            // keeps its own size when the bubble's size changes.
            rect->SetAnchorMin(place.anchor);
            rect->SetAnchorMax(place.anchor);
            rect->SetLocalEulerAngles({0, 0, place.degrees});
            rect->SetAnchoredPosition(place.position);
        }
    }
    // Comes after the sprite change so that the size is taken from the new sprite.
    arrow->SetNativeSize();
}

void UITooltip::ShowGoto(std::string_view message, host::Vector3 position, std::function<void()> callback,
                         TooltipBackground background, TooltipPivot pivot) {
    // Show has to run first because it switches the go-to button off. The callback is replaced
    // even when Show ignored the request.
    Show(message, position, background, pivot);
    actionGoto = std::move(callback);
    if (host::GameObject* go = objGoto.Get()) go->SetActive(true);
}

void UITooltip::OnGotoClick() {
    // The callback runs while the tooltip still counts as showing, so a Show made from inside it
    // is ignored. With no callback the click just closes the tooltip.
    if (actionGoto) actionGoto();
    Hide();
}

void UITooltip::Hide() {
    if (!showing) return;
    // Cleared before the hide animation plays, so a new Show is accepted while the old bubble is
    // still shrinking.
    showing = false;
    if (tarn::ui::UIAnimationComponent* animation = tweenScale.Get()) animation->Hide();
}

}  // namespace velmo
