/*
 * Runs a single info bubble whose open state is simply whether its object is active. The static
 * calls go to the registered instance, which opens or closes itself by tweening one scale value.
 * Open activates the object before its tween starts, and Close deactivates it when the reverse
 * tween completes. A flag marks the time in between, so that a running close is not started again.
 */
#include "game/Scripts/UI/Room/UITooltipManager.h"

#include <string>

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/core/GameObject.h"
#include "host/tween/Ease.h"
#include "host/tween/Tweens.h"
#include "host/ui/Button.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

namespace {

using L = SceneLook;

// A height of 150 puts the arrow's centre at y = -75, on the bottom edge, so the panel covers 18
// of its 36 units.
constexpr host::Vector2 kBubble{400, 150};
// The arrow stands below the bubble's middle, half hidden behind it.
constexpr host::Vector2 kArrowPos{0, -kBubble.y / 2};
// Far larger than the window, so that a tap anywhere closes the bubble even at its closed scale.
constexpr float kCatcher = 8000;

}  // namespace

UITooltipManager* UITooltipManager::Create(host::Transform* parent) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("Tooltip Manager", parent);
    L::Place(root, {0.5f, 0.5f}, {0, 0}, kBubble);

    host::Button* catcher = host::DefaultControls::CreateButton("Close Area", root->transform());
    // At the closed scale of 0.3 this square still spans 2400 units.
    L::Place(catcher->gameObject(), {0.5f, 0.5f}, {0, 0}, {kCatcher, kCatcher});
    // Clear but still active, because this image is what receives the closing tap.
    if (auto* image = catcher->GetComponent<host::Image>()) image->SetColor({0, 0, 0, 0});
    for (host::Text* label : catcher->GetComponentsInChildren<host::Text>(true)) label->gameObject()->SetActive(false);
    catcher->onClick().Subscribe(catcher, [] { OnCloseClick(); });

    host::Image* arrow = L::Icon("Arrow", root->transform(), "tooltip_arrow_light");
    L::Place(arrow->gameObject(), {0.5f, 0.5f}, kArrowPos, {36, 36});
    host::Image* panel = L::Panel("Panel", root->transform());
    L::Stretch(panel->gameObject());
    // Lets a tap on the bubble itself go through to the catcher behind it.
    panel->SetRaycastTarget(false);
    host::Text* text = L::Label("Text", panel->transform(), 22, L::kTextPrimary);
    auto* textRect = L::Stretch(text->gameObject());
    textRect->SetOffsetMin({20, 14});
    textRect->SetOffsetMax({-20, -14});

    auto* manager = root->AddComponent<UITooltipManager>();
    // Awake reads none of this data, so it may run before the call.
    manager->SetSceneData(text, arrow->transform(), kArrowPos);
    return manager;
}

void UITooltipManager::SetSceneData(host::Text* text, host::Transform* arrow, host::Vector2 firstArrowPos) {
    txtContent_ = text;
    arrowPos_ = arrow;
    firstArrowPos_ = firstArrowPos;
}

void UITooltipManager::Awake() {
    ManualSingletonActor::Awake();
    // An object that is not the registered instance is left as it stands.
    if (!IsRegisteredInstance()) return;
    content_ = transform();
    // Starts closed and inactive, which is the state Open expects.
    _scale = _from;
    ApplyScale();
    SetIsShow(false);
}

void UITooltipManager::OnDestroy() {
    tween_.Kill();
    ManualSingletonActor::OnDestroy();
}

bool UITooltipManager::IsShow() const { return gameObject()->activeInHierarchy(); }

void UITooltipManager::SetIsShow(bool show) { gameObject()->SetActive(show); }

void UITooltipManager::Show(std::string_view text, float x, float y) {
    // Without an arrow position the arrow stays where the last Close put it back.
    if (IsInstanceValid()) Instance()->Open(text, x, y, nullptr);
}

void UITooltipManager::ShowWithArrow(std::string_view text, float x, float y, float arrowX, float arrowY) {
    const host::Vector2 arrow{arrowX, arrowY};
    if (IsInstanceValid()) Instance()->Open(text, x, y, &arrow);
}

void UITooltipManager::OnCloseClick() {
    if (IsInstanceValid()) Instance()->Close();
}

void UITooltipManager::Open(std::string_view text, float x, float y, const host::Vector2* arrow) {
    // The object stays active during the closing tween, so a request made then is dropped, not
    // queued.
    if (IsShow()) return;
    transform()->SetLocalPosition({x, y, 0});
    if (arrow)
        if (host::Transform* arrowPos = arrowPos_.Get()) arrowPos->SetLocalPosition({arrow->x, arrow->y, 0});
    SetIsShow(true);
    // Back to the closed scale before the tween begins, so the bubble does not flash at its former
    // size.
    _scale = _from;
    ApplyScale();
    if (host::Text* label = txtContent_.Get()) label->SetText(std::string(text));
    tween_.Kill();
    const host::Ref<UITooltipManager> self(this);
    // Grows from 0.3 to 1 in half a second by default. OutBack overshoots, so the scale briefly
    // passes 1 before it settles.
    tween_ = host::Tweens::To([self] { return self ? self->_scale : 0.0f; },
                              [self](float v) {
                                  if (!self) return;
                                  self->_scale = v;
                                  self->ApplyScale();
                              },
                              _to, _time)
                 .SetEase(host::Ease::OutBack)
                 .SetDelay(_delay)
                 .SetTarget(gameObject());
}

void UITooltipManager::Close() {
    // A second close while the first one runs would snap the bubble back open.
    if (!IsShow() || closing_) return;
    closing_ = true;
    tween_.Kill();
    // Closing starts from the full scale even when the opening tween was still on its way.
    _scale = _to;
    ApplyScale();
    const host::Ref<UITooltipManager> self(this);
    tween_ = host::Tweens::To([self] { return self ? self->_scale : 0.0f; },
                              [self](float v) {
                                  if (!self) return;
                                  self->_scale = v;
                                  self->ApplyScale();
                              },
                              _from, _time)
                 .SetEase(host::Ease::InBack)
                 .SetTarget(gameObject())
                 .OnComplete([self] {
                     if (!self) return;
                     // Released here, once the tween is over, together with hiding the object and
                     // returning the arrow for the next plain Show.
                     self->closing_ = false;
                     self->SetIsShow(false);
                     if (host::Transform* arrowPos = self->arrowPos_.Get())
                         arrowPos->SetLocalPosition({self->firstArrowPos_.x, self->firstArrowPos_.y, 0});
                 });
}

void UITooltipManager::ApplyScale() {
    if (host::Transform* content = content_.Get()) content->SetLocalScale({_scale, _scale, 1});
}

}  // namespace velmo
