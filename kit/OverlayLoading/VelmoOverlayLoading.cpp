/*
 * Runs the loading overlay as a two-state switch: isShowing_ flips at the start of Show and Hide,
 * so repeated calls drop out, while the fade catches up through one shared tween. Show picks a
 * background, activates the object and raises alpha; Hide lowers it and finishes in EndOfHide,
 * which deactivates the object and settles which background stays current. Progress and tip values
 * are stored here as well as sent to the widgets, so they can be read without any widget set.
 */
#include "kit/OverlayLoading/VelmoOverlayLoading.h"

#include <algorithm>
#include <cmath>

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Random.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/tween/Tweens.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"

namespace velmo {

void VelmoOverlayLoading::Show(bool instant, VelmoOverlayLoadingBackground* bg) {
    host::Debug::Log(std::string("Show Loading") + (instant ? "True" : "False"));
    if (isShowing_) return;
    isShowing_ = true;
    // A fade-out may still be running; left alone, it would reach EndOfHide and deactivate the
    // overlay just shown.
    StopFade();

    VelmoOverlayLoadingBackground* chosen = host::IsAlive(bg) ? bg : nullptr;
    if (!chosen && !lstRandomizedBackgrounds_.empty()) {
        const int index = host::Random::Range(0, static_cast<int>(lstRandomizedBackgrounds_.size()));
        // A list entry whose background has been destroyed gives null here, and the current
        // background then stays.
        chosen = lstRandomizedBackgrounds_[static_cast<std::size_t>(index)].Get();
    }
    if (chosen) UseBackground(chosen);

    gameObject()->SetActive(true);
    if (instant) {
        SetAlpha(1.0f);
        return;
    }
    // Alpha is reset before the tween is made, since the tween reads its start value from alpha_.
    SetAlpha(0.0f);
    tweener_ =
        host::Tweens::To([this] { return alpha_; }, [this](float a) { SetAlpha(a); }, 1.0f, tweenDuration_)
            .SetTarget(this)
            .SetUpdate(true);
}

void VelmoOverlayLoading::Hide(bool instant) {
    if (!isShowing_) return;
    isShowing_ = false;
    StopFade();
    if (instant) {
        EndOfHide();
        return;
    }
    // No alpha reset: a show interrupted at 0.4 fades out from 0.4, still over the full duration.
    tweener_ =
        host::Tweens::To([this] { return alpha_; }, [this](float a) { SetAlpha(a); }, 0.0f, tweenDuration_)
            .SetTarget(this)
            .SetUpdate(true)
            .OnComplete([this] { EndOfHide(); });
}

void VelmoOverlayLoading::UseBackground(VelmoOverlayLoadingBackground* background) {
    host::Transform* container = bgContainer_.Get();
    host::Transform* place = background->RTrans();
    // A background already in the container keeps its placement. A newly adopted one is reset,
    // because SetParent with false carries its old local values over.
    if (container && place->parent() != container) {
        place->SetParent(container, false);
        place->SetLocalScale(host::Vector3(1, 1, 1));
        place->SetLocalRotation(host::Quaternion::identity());
        place->SetLocalPosition(host::Vector3(0, 0, 0));
        if (auto* rect = dynamic_cast<host::RectTransform*>(place)) {
            // With its anchors stretched it fills the container.
            rect->SetOffsetMin(host::Vector2(0, 0));
            rect->SetOffsetMax(host::Vector2(0, 0));
        }
    }
    // Hiding comes before showing, so that a background which is already current ends up shown.
    if (curBackground_) curBackground_->Hide();
    curBackground_ = background;
    background->Show();
}

void VelmoOverlayLoading::EndOfHide() {
    tweener_ = host::Tween();  // done: nothing left to stop when the object goes inactive
    gameObject()->SetActive(false);
    // A background from the list stays current and alive for later use.
    if (IsRandomized(curBackground_)) return;
    // The current background was a one-off given to Show: back to the default one.
    host::Ref<VelmoOverlayLoadingBackground> oneOff = curBackground_;
    // The default takes over before the one-off is destroyed, so curBackground_ does not point at
    // a dying object.
    curBackground_ = defaultBackgorund_;
    if (curBackground_) curBackground_->Show();
    // The default itself can be the current one without being in the list; the comparison keeps it
    // from being destroyed.
    if (oneOff && oneOff != defaultBackgorund_) Destroy(oneOff->gameObject());
}

void VelmoOverlayLoading::SetPercent(int percent) {
    // Not clamped: 150 stores 1.5 and the text "150%".
    sliderValue_ = static_cast<float>(percent) / 100.0f;
    percentText_ = std::to_string(percent) + "%";
    if (sliderLoad_) sliderLoad_->SetValue(sliderValue_);
    if (txtPercent_) txtPercent_->SetText(percentText_);
}

void VelmoOverlayLoading::SetProgress(float value) {
    // Rounding up means 0.991 already shows 100%.
    SetPercent(static_cast<int>(std::ceil(value * 100.0f)));
}

void VelmoOverlayLoading::SetTip(std::string tip) {
    tipText_ = std::move(tip);
    if (glyTip_) glyTip_->SetText(tipText_);
}

void VelmoOverlayLoading::SetDefaultBackground(VelmoOverlayLoadingBackground* background) {
    defaultBackgorund_ = background;
    // Becomes current only when there is none yet, and is not shown by this call.
    if (!curBackground_) curBackground_ = background;
}

// Stops the tween without running EndOfHide; alpha and isShowing_ keep their values.
void VelmoOverlayLoading::OnDisable() {
    StopFade();
}

void VelmoOverlayLoading::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
    if (auto* group = GetComponent<host::CanvasGroup>()) group->SetAlpha(alpha_);
}

void VelmoOverlayLoading::StopFade() {
    tweener_.Kill(false);
    // The empty tween drops the old handle, so IsFading no longer refers to the stopped fade.
    tweener_ = host::Tween();
}

bool VelmoOverlayLoading::IsRandomized(const host::Ref<VelmoOverlayLoadingBackground>& background) const {
    return background && std::find(lstRandomizedBackgrounds_.begin(), lstRandomizedBackgrounds_.end(),
                                   background) != lstRandomizedBackgrounds_.end();
}

}  // namespace velmo
