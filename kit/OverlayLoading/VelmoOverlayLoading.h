#pragma once
// VelmoOverlayLoading: the full-screen loading overlay: a progress bar with a percent text, a tip, and a
// background drawn at random from a list (or a one-off background given to Show, discarded after the
// hide). It fades in and out over 0.2 s of real time.
//
// Its widgets, backgrounds and fade duration are set up by the scene data (the Set... calls below); the
// alpha goes to the canvas group on the overlay's object.

#include <concepts>
#include <string>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/tween/Tween.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "kit/OverlayLoading/VelmoOverlayLoadingBackground.h"

namespace velmo {

class VelmoOverlayLoading : public host::Behaviour {
public:
    // Shows the overlay (a fade from alpha 0, or alpha 1 at once) with `bg`, else a random background from
    // the list, else the current one. Does nothing but log while showing.
    void Show(bool instant, VelmoOverlayLoadingBackground* bg = nullptr);
    // Hides it (a fade from the present alpha to 0, or at once); does nothing while hidden.
    void Hide(bool instant);

    // The bar at percent/100 and the text "<percent>%". Only a whole number is taken: a fraction goes to
    // SetProgress, so that 1 can never be read as 1 %.
    void SetPercent(int percent);
    template <class T>
    void SetPercent(T) = delete;
    // A fraction 0..1 shown as a percent, rounded up (0.333 shows 34%).
    void SetProgress(float value);
    template <std::integral T>
    void SetProgress(T) = delete;
    void SetTip(std::string tip);

    bool IsShowing() const { return isShowing_; }
    void SetIsShowing(bool showing) { isShowing_ = showing; }

    // What the overlay shows now.
    float alpha() const { return alpha_; }
    float sliderValue() const { return sliderValue_; }
    const std::string& percentText() const { return percentText_; }
    const std::string& tipText() const { return tipText_; }
    host::Ref<VelmoOverlayLoadingBackground> currentBackground() const { return curBackground_; }
    bool IsFading() const { return tweener_.IsActive(); }

    // Scene data.
    void SetSliderLoad(host::Slider* slider) { sliderLoad_ = slider; }
    void SetTxtPercent(host::Text* text) { txtPercent_ = text; }
    void SetGlyTip(host::Text* text) { glyTip_ = text; }
    void SetBackgroundContainer(host::Transform* container) { bgContainer_ = container; }
    // Shown after a one-off background is discarded; also the current one until another is shown.
    void SetDefaultBackground(VelmoOverlayLoadingBackground* background);
    void SetRandomizedBackgrounds(std::vector<host::Ref<VelmoOverlayLoadingBackground>> backgrounds) {
        lstRandomizedBackgrounds_ = std::move(backgrounds);
    }
    float tweenDuration() const { return tweenDuration_; }
    void SetTweenDuration(float seconds) { tweenDuration_ = seconds; }

protected:
    // A running fade ends with the overlay's object.
    void OnDisable() override;

private:
    void UseBackground(VelmoOverlayLoadingBackground* background);
    void EndOfHide();
    void SetAlpha(float alpha);
    void StopFade();
    bool IsRandomized(const host::Ref<VelmoOverlayLoadingBackground>& background) const;

    host::Ref<host::Slider> sliderLoad_;
    host::Ref<host::Text> txtPercent_;
    host::Ref<host::Text> glyTip_;
    host::Ref<host::Transform> bgContainer_;
    host::Ref<VelmoOverlayLoadingBackground> defaultBackgorund_;
    host::Ref<VelmoOverlayLoadingBackground> curBackground_;
    std::vector<host::Ref<VelmoOverlayLoadingBackground>> lstRandomizedBackgrounds_;
    float tweenDuration_ = 0.2f;
    bool isShowing_ = false;
    host::Tween tweener_;

    float alpha_ = 1.0f;
    float sliderValue_ = 0.0f;
    std::string percentText_;
    std::string tipText_;
};

}  // namespace velmo
