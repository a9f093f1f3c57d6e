/*
 * Dresses images and buttons with sprites from one resource folder, which is looked up on the
 * first request and then kept. The static functions reach the skin through Current, so they need a
 * current engine that can supply the service. Each asks Sprite for a name and falls back by itself
 * when nothing comes back; Sprite does the recording and the warning. Button combines the role's
 * face, the label colour and the press feedback, and the last of these also gives callers the
 * UIButton they attach actions to.
 */
#include "ui-framework/UI/Scripts/UISample/UISkin.h"

#include "host/assets/AssetBundle.h"
#include "host/assets/Resources.h"
#include "host/assets/Sprite.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/UIButton/UIButton.h"

namespace tarn::ui {

namespace {

constexpr host::Color kWhite{1, 1, 1, 1};

// A sliced sprite in its own colours, or the plain colour without it.
void Sliced(host::Image& image, const host::Ref<host::Sprite>& sprite, host::Color plain) {
    if (sprite) {
        image.SetSprite(sprite);
        image.SetType(host::Image::Type::Sliced);
        // The image's colour multiplies the sprite, so white shows it exactly as drawn.
        image.SetColor(kWhite);
    } else {
        image.SetColor(plain);
    }
}

animation::UIAnimation ScaleBy(float by) {
    animation::UIAnimation state(animation::AnimationType::State);
    state.Scale.Enabled = true;
    // An offset from the normal scale, not a factor: pressing passes 0.92 - 1 = -0.08 and ends at
    // 0.92, while 0 leads back to full size.
    state.Scale.By = {by, by, 0};
    state.Scale.Duration = UISkin::kPressSeconds;
    state.Scale.Ease = host::Ease::OutQuad;
    return state;
}

void StateScale(UIButtonBehavior& behavior, float by) {
    behavior.Enabled = true;
    behavior.ButtonAnimationType = animation::ButtonAnimationType::State;
    behavior.StateAnimation = ScaleBy(by);
    behavior.DisableInterval = 0;  // a quick second press must spring back too
}

}  // namespace

UISkin::UISkin(host::Engine&) {}

UISkin& UISkin::Current() {
    return host::Engine::Current().Service<UISkin>();
}

host::AssetBundle* UISkin::Folder() {
    if (!folderRead_) {
        // Set before the lookup, so a folder that is not there is asked for once and not again for
        // every sprite.
        folderRead_ = true;
        folder_ = host::Resources::Current().Folder(kResource);
    }
    return folder_.Get();
}

host::Ref<host::Sprite> UISkin::Sprite(std::string_view name) {
    host::Ref<host::Sprite> sprite;
    if (host::AssetBundle* folder = Folder()) sprite = folder->LoadAsset<host::Sprite>(name);
    // The insert succeeds only the first time a name is missed, which keeps both the list and the
    // log to one entry per name. The set answers that question; the vector keeps the order.
    if (!sprite && missing_.insert(std::string(name)).second) {
        missingList_.emplace_back(name);
        host::Debug::LogWarning("UISkin: no sprite \"" + std::string(name) + "\"; drawn in a plain colour");
    }
    return sprite;
}

void UISkin::Panel(host::Image& image) {
    Sliced(image, Current().Sprite("panel"), kPanel);
}

void UISkin::AlertBox(host::Image& image) {
    Sliced(image, Current().Sprite("alert"), kPanel);
}

void UISkin::Button(host::Button& button, Role role) {
    if (auto* image = button.GetComponent<host::Image>()) Face(*image, role);
    // The true takes in inactive children, so a label hidden at this moment gets its colour too.
    for (host::Text* label : button.GetComponentsInChildren<host::Text>(true)) label->SetColor(kWhite);
    PressFeedback(button);
}

void UISkin::Face(host::Image& image, Role role) {
    Sliced(image, Current().Sprite(RoleSprite(role)), RoleColor(role));
}

// A missing sprite changes nothing here: sprite, type and colour stay as they were.
void UISkin::Shape(host::Image& image, std::string_view name) {
    if (host::Ref<host::Sprite> sprite = Current().Sprite(name)) {
        image.SetSprite(sprite);
        image.SetType(host::Image::Type::Sliced);
    }
}

void UISkin::Icon(host::Image& image, std::string_view name, host::Color tint) {
    if (host::Ref<host::Sprite> sprite = Current().Sprite(name)) {
        image.SetSprite(sprite);
        image.SetType(host::Image::Type::Simple);
        image.SetPreserveAspect(true);
    }
    // Outside the test, so the tint applies with or without a sprite.
    image.SetColor(tint);
}

UIButton* UISkin::PressFeedback(host::Button& button) {
    // A UIButton that is already there keeps its own animations, so skinning a control again
    // changes its face and labels but not its press feedback.
    if (auto* existing = button.GetComponent<UIButton>()) return existing;
    auto* animated = button.gameObject()->AddComponent<UIButton>();
    // Reset goes first, so that the three behaviours set below are the ones that stand.
    animated->Reset();
    StateScale(animated->OnPointerDown, kPressedScale - 1);
    StateScale(animated->OnPointerUp, 0);
    StateScale(animated->OnPointerExit, 0);
    return animated;
}

host::Color UISkin::RoleColor(Role role) {
    switch (role) {
        case Role::Primary:
            return kPrimary;
        case Role::Secondary:
            return kSecondary;
        case Role::Warning:
            return kWarning;
    }
    // Reached only by a value outside the enum. RoleSprite falls back to the same role, so colour
    // and sprite still agree.
    return kPrimary;
}

std::string_view UISkin::RoleSprite(Role role) {
    switch (role) {
        case Role::Primary:
            return "button_primary";
        case Role::Secondary:
            return "button_secondary";
        case Role::Warning:
            return "button_warning";
    }
    return "button_primary";
}

}  // namespace tarn::ui
