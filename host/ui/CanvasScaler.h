#pragma once
// CanvasScaler: sets the scale factor of the root canvas on its object from the screen, every frame.
//   ConstantPixelSize    the factor is scaleFactor (1: one UI unit is one pixel);
//   ScaleWithScreenSize  the reference resolution is stretched to the screen: with MatchWidthOrHeight the
//                        factor blends the width and height ratios logarithmically (0 follows the width,
//                        1 the height); Expand takes the smaller ratio, Shrink the larger;
//   ConstantPhysicalSize the factor is the screen dpi over defaultSpriteDpi (96).

#include "host/core/Behaviour.h"
#include "host/math/Vector2.h"

namespace host {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    // A component below 0.00001 is raised to it.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
    float matchWidthOrHeight() const { return match_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    float defaultSpriteDpi() const { return defaultSpriteDpi_; }
    void SetDefaultSpriteDpi(float dpi) { defaultSpriteDpi_ = dpi; }

    // The factor for a screen of the given pixel size (and the current dpi).
    float ComputeScaleFactor(Vector2 screenSize) const;
    // Applies the factor to the canvas on this object (a root canvas).
    void Handle();

protected:
    void OnEnable() override { Handle(); }
    void OnDisable() override;

private:
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
    float defaultSpriteDpi_ = 96.0f;
};

}  // namespace host
