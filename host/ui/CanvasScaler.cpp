/*
 * Turns the screen size or dpi into a scale factor and hands it to the canvas on the same object.
 * It runs when enabled and again from CanvasUpdateRegistry, ahead of the canvas being fitted.
 * Setters only store values, so a change shows at the next Handle.
 */
#include "host/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "host/core/GameObject.h"
#include "host/math/Mathf.h"
#include "host/render/Screen.h"
#include "host/ui/Canvas.h"

namespace host {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // Keeps the ratios in ComputeScaleFactor from dividing by zero.
    constexpr float kMin = 0.00001f;
    referenceResolution_ = Vector2(std::max(resolution.x, kMin), std::max(resolution.y, kMin));
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            return Screen::dpi() / (defaultSpriteDpi_ > 0.0f ? defaultSpriteDpi_ : 96.0f);
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    const float wRatio = screen.x / referenceResolution_.x;
    const float hRatio = screen.y / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(wRatio, hRatio);
        case ScreenMatchMode::Shrink:
            return std::max(wRatio, hRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps the factor symmetric: doubling one side and halving the other at
    // 0.5 gives 1.
    const float logWidth = std::log2(wRatio);
    const float logHeight = std::log2(hRatio);
    // With an 800x600 reference and a 1600x600 screen the logs are 1 and 0, so a match of 0.5
    // gives about 1.41.
    return std::pow(2.0f, Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    canvas->SetScaleFactor(ComputeScaleFactor(screen));
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
}

// Puts back the Canvas defaults; the registry skips a disabled scaler, so the last factor would
// otherwise stay.
void CanvasScaler::OnDisable() {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(1.0f);
        canvas->SetReferencePixelsPerUnit(100.0f);
    }
}

}  // namespace host
