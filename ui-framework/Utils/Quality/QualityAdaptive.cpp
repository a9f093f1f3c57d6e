/*
 * Averages the frame rate over an interval and lets a coroutine judge that average. Update feeds
 * each frame into the running mean, while AdaptQuality waits, calls Decide and clears the mean.
 * Decide moves the level through QualityManager and returns false once it has destroyed the
 * component, which ends the loop.
 */
#include "ui-framework/Utils/Quality/QualityAdaptive.h"

#include <string>

#include "host/core/BuildFlags.h"
#include "host/core/Debug.h"
#include "host/core/Time.h"
#include "host/text/Format.h"
#include "ui-framework/Utils/Quality/QualityManager.h"

namespace tarn::utils {
namespace {

void DevelopmentLog(const std::string& line) {
    if (host::BuildFlags::isDevelopmentBuild()) host::Debug::Log(line);
}

std::string CurrentLevelName() {
    return std::string(QualityLevelName(QualityManager::Instance().GetQualityLevel()));
}

}  // namespace

float QualityAdaptive::UpdateCumulativeAverageFPS(float newFPS) {
    // Incremental mean, so no sum is kept: 30 then 60 gives 30, then 30 + (60 - 30) / 2 = 45.
    currentAverageFps_ += (newFPS - currentAverageFps_) / static_cast<float>(numberOfDataPoints_ + 1);
    ++numberOfDataPoints_;
    return currentAverageFps_;
}

void QualityAdaptive::Start() {
    StartRoutine(AdaptQuality());
}

void QualityAdaptive::Update() {
    const float frame = host::Time::unscaledDeltaTime();
    if (frame <= 0.0f) return;
    UpdateCumulativeAverageFPS(1.0f / frame);
}

host::Routine QualityAdaptive::AdaptQuality() {
    while (true) {
        co_await host::WaitSeconds{TimeIntervalToAdaptQualitySettings};
        if (!Decide()) co_return;
        // A fresh mean keeps frames drawn at the previous level out of the next decision.
        numberOfDataPoints_ = 0;
        currentAverageFps_ = 0.0f;
    }
}

bool QualityAdaptive::Decide() {
    QualityManager& quality = QualityManager::Instance();
    DevelopmentLog(host::Format("Current Average Framerate is: {0} stability={1}", currentAverageFps_, stability_));
    const QualityLevel level = quality.GetQualityLevel();
    if (currentAverageFps_ < LowerFPSThreshold && level != QualityLevel::Low) {
        quality.DecreaseLevel();
        --stability_;
        // Counts changes of direction. The flag starts false, so a first reduction counts too:
        // down, up, down gives 1, 2, 3. Only this branch tests the count, so that run ends on its
        // second reduction.
        if (!lastMovementWasDown_) ++flickering_;
        lastMovementWasDown_ = true;
        DevelopmentLog("Reducing Quality Level, now " + CurrentLevelName());
        if (flickering_ >= 2) {
            DevelopmentLog(host::Format("Flickering detected, staying at {0} to stabilise.", CurrentLevelName()));
            Destroy(this);
            return false;
        }
    } else if (currentAverageFps_ > UpperFPSThreshold && level != QualityLevel::High) {
        quality.IncreaseLevel();
        --stability_;
        if (lastMovementWasDown_) ++flickering_;
        lastMovementWasDown_ = false;
        DevelopmentLog("Increasing Quality Level, now " + CurrentLevelName());
    } else {
        ++stability_;
    }
    // Quiet intervals add one and moves take one away, so without any move the fourth decision
    // ends the adaptation.
    if (stability_ > 3) {
        DevelopmentLog("Framerate is stable now, removing automatic adaptation.");
        Destroy(this);
        return false;
    }
    return true;
}

}  // namespace tarn::utils
