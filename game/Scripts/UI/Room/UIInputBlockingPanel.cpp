/*
 * Blocks a scene's input by keeping a queue of numbered holds and deriving the widgets' visibility
 * from it. Show appends a number and starts a timer tied to that number; Hide drops the front of
 * the queue, while the timer drops its own number if it is still there. Whatever changes the queue
 * ends in Apply, which alone switches the two widgets. LoadHold ties one Show and one Hide to a
 * scope.
 */
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "ui-framework/UI/Scripts/Utils/RectTransformExtensions.h"

namespace velmo {

UIInputBlockingPanel::LoadHold::LoadHold() {
    if (!IsInstanceValid()) return;
    panel_ = Instance();
    panel_->Show(true);
}

UIInputBlockingPanel::LoadHold::~LoadHold() {
    // Empty when the constructor found no instance, so a Hide is sent only after a matching Show.
    if (UIInputBlockingPanel* panel = panel_.Get()) panel->Hide();
}

UIInputBlockingPanel* UIInputBlockingPanel::Create(host::Transform* parent) {
    host::GameObject* root = host::DefaultControls::CreateUIObject("Input Blocking Panel", parent);
    tarn::RectTransformExtensions::FullScreen(*static_cast<host::RectTransform*>(root->transform()), false);
    host::Image* blocker = host::DefaultControls::CreateImage("Blocking Image", root->transform());
    tarn::RectTransformExtensions::FullScreen(*blocker->rectTransform(), false);
    blocker->SetColor({0, 0, 0, 0});  // invisible: it only takes the touches
    host::Image* icon = host::DefaultControls::CreateImage("Loading Icon", root->transform());
    icon->rectTransform()->SetSizeDelta({64, 64});
    icon->SetColor({1.0f, 0.973f, 0.925f, 0.9f});
    icon->SetRaycastTarget(false);
    auto* panel = root->AddComponent<UIInputBlockingPanel>();
    panel->SetWidgets(blocker->gameObject(), icon->gameObject());
    return panel;
}

void UIInputBlockingPanel::Awake() {
    ManualSingletonActor::Awake();
    Apply();
}

void UIInputBlockingPanel::SetWidgets(host::GameObject* blockingImage, host::GameObject* loadingIcon) {
    blockingImage_ = blockingImage;
    loadingIcon_ = loadingIcon;
    Apply();
}

void UIInputBlockingPanel::Show(bool showLoadingIcon) {
    const std::uint64_t hold = nextHold_++;
    holds_.push_back(hold);
    // Kept across overlapping holds: after Show(true), a later Show(false) leaves the mark on
    // until the queue runs empty.
    loadingIconAsked_ = loadingIconAsked_ || showLoadingIcon;
    Apply();
    const host::Ref<UIInputBlockingPanel> self(this);
    host::Engine::Current().AddRealTimer(autoHideTime, [self, hold] {
        if (self) self->Release(hold);
    });
}

void UIInputBlockingPanel::Hide() {
    // Takes the front hold, whoever asked for it. With holds 1 and 2, one Hide leaves 2; the timer
    // of 1 then finds nothing to release, and 2 lasts until its own timer or another Hide.
    if (!holds_.empty()) holds_.pop_front();
    Apply();
}

void UIInputBlockingPanel::Release(std::uint64_t hold) {
    const auto it = std::find(holds_.begin(), holds_.end(), hold);
    if (it == holds_.end()) return;  // given back by a Hide already
    holds_.erase(it);
    Apply();
}

void UIInputBlockingPanel::Apply() {
    // Cleared before the icon is switched, so the next Show starts without an earlier user's
    // request for the mark.
    if (holds_.empty()) loadingIconAsked_ = false;
    if (host::GameObject* image = blockingImage_.Get()) image->SetActive(!holds_.empty());
    if (host::GameObject* icon = loadingIcon_.Get()) icon->SetActive(!holds_.empty() && loadingIconAsked_);
}

}  // namespace velmo
