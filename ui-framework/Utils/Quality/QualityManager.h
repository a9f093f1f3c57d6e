#pragma once
// QualityManager: picks one of the host's three quality levels and publishes the two feature flags that
// follow from it (no beautify at Low, reflection only at High). It can also pick the level from what the
// device reports. Every operation first checks that the host lists exactly three levels, and logs and
// does nothing otherwise.

#include <functional>

#include "ui-framework/Utils/Quality/QualityLevel.h"
#include "ui-framework/Utils/Singleton.h"

namespace tarn::utils {

class QualityManager : public Singleton<QualityManager> {
public:
    bool EnableBeautify = true;
    bool EnableReflection = true;
    // Raised after the host's level really changed.
    std::function<void()> OnQualityChanged;

    // The host's level; anything outside 0..2 counts as Low.
    QualityLevel GetQualityLevel() const;
    bool IsMinQuality() const;
    bool IsMaxQuality() const;
    // One level up from Low or Medium (and from -1); otherwise nothing.
    void IncreaseLevel();
    // One level down from Medium or High (and from 3); otherwise nothing.
    void DecreaseLevel();
    // Sets the flags for a level 0..2, then the host's level when it differs from the current one.
    void SetLevel(int level);
    void SetLevel(QualityLevel level) { SetLevel(static_cast<int>(level)); }
    // Scores the device's shader level, processors and graphics memory against the screen's pixels.
    void AutoDetectQualityLevel();

    // Back to the state at creation (for tests).
    void Reset();

private:
    friend class Singleton<QualityManager>;
    QualityManager() = default;
    // The host lists exactly the three levels; logs when it does not.
    static bool CheckLevels();
};

}  // namespace tarn::utils
