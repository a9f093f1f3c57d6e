#pragma once
// QualityAdaptive: measures the frame rate and, every few seconds, moves the quality level down when the
// game runs slowly or up when it runs fast, until the rate is stable or the level flickers between two
// steps; then it removes itself and leaves the level in place.
//
// Frames are timed on unscaled time, and frames of zero length (time scale 0 while a rewarded video plays,
// or the very first) are not counted: they would read as an infinite rate.

#include "host/core/Behaviour.h"

namespace tarn::utils {

class QualityAdaptive : public host::Behaviour {
public:
    float TimeIntervalToAdaptQualitySettings = 5.0f;
    float LowerFPSThreshold = 25.0f;
    float UpperFPSThreshold = 40.0f;

    // Adds one frame rate to the running mean of this interval and returns the new mean.
    float UpdateCumulativeAverageFPS(float newFPS);

    int numberOfDataPoints() const { return numberOfDataPoints_; }
    float currentAverageFps() const { return currentAverageFps_; }
    int stability() const { return stability_; }
    bool lastMovementWasDown() const { return lastMovementWasDown_; }
    int flickering() const { return flickering_; }

protected:
    void Start() override;
    void Update() override;

private:
    host::Routine AdaptQuality();
    // One decision; false when the component removed itself.
    bool Decide();

    int numberOfDataPoints_ = 0;
    float currentAverageFps_ = 0.0f;
    int stability_ = 0;
    bool lastMovementWasDown_ = false;
    int flickering_ = 0;
};

}  // namespace tarn::utils
