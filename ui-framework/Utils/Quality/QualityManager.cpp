/*
 * Keeps the host's quality level and the two feature flags in step. Stepping up or down and auto
 * detection end in SetLevel, which updates the flags, then the host, then notifies the listener.
 * The level itself is not stored here: it is read back from the host on each call.
 */
#include "ui-framework/Utils/Quality/QualityManager.h"

#include "host/core/Debug.h"
#include "host/device/QualitySettings.h"
#include "host/device/SystemInfo.h"
#include "host/render/Screen.h"
#include "host/text/Format.h"

namespace tarn::utils {

bool QualityManager::CheckLevels() {
    if (host::QualitySettings::names().size() == static_cast<std::size_t>(kQualityLevelCount)) return true;
    host::Debug::LogError("Please update eQualityLevel to the new quality levels.");
    return false;
}

QualityLevel QualityManager::GetQualityLevel() const {
    const int current = host::QualitySettings::GetQualityLevel();
    if (current < 0 || current >= kQualityLevelCount) return QualityLevel::Low;
    return static_cast<QualityLevel>(current);
}

bool QualityManager::IsMinQuality() const {
    return GetQualityLevel() == QualityLevel::Low;
}

bool QualityManager::IsMaxQuality() const {
    // Compares the host's raw number, so 3 is not the maximum, whereas IsMinQuality goes through
    // the mapping and accepts -1 as Low.
    return host::QualitySettings::GetQualityLevel() == static_cast<int>(QualityLevel::High);
}

void QualityManager::IncreaseLevel() {
    const int current = host::QualitySettings::GetQualityLevel();
    // The bounds keep the result within 0..2: -1 becomes 0 and 1 becomes 2.
    if (current >= -1 && current <= 1) SetLevel(current + 1);
}

void QualityManager::DecreaseLevel() {
    const int current = host::QualitySettings::GetQualityLevel();
    if (current >= 1 && current <= 3) SetLevel(current - 1);
}

void QualityManager::SetLevel(int level) {
    if (!CheckLevels()) return;
    if (level >= 0 && level < kQualityLevelCount) {
        // Set before the early return below, so the flags are refreshed even when the host is
        // already at this level, and a listener sees the new values.
        EnableBeautify = level != static_cast<int>(QualityLevel::Low);
        EnableReflection = level == static_cast<int>(QualityLevel::High);
    }
    const int before = host::QualitySettings::GetQualityLevel();
    if (level == before) return;
    host::QualitySettings::SetQualityLevel(level, false);
    // The host clamps a level outside its list: only a level that moved is a change.
    if (host::QualitySettings::GetQualityLevel() != before && OnQualityChanged) OnQualityChanged();
}

void QualityManager::AutoDetectQualityLevel() {
    if (!CheckLevels()) return;
    const int shaderLevel = host::SystemInfo::graphicsShaderLevel();
    const int vram = host::SystemInfo::graphicsMemorySize();
    const int cpus = host::SystemInfo::processorCount();
    host::Debug::Log(host::Format("System Info: shaderLevel={0} vram={1} cpus={2}", shaderLevel, vram, cpus));

    // Base score by shader level, then scaled by processors and memory. Shader level 45 with 8
    // processors and 1024 of memory gives 3000 * 3 * 2 = 18000.
    int score = shaderLevel < 10 ? 1000 : shaderLevel < 20 ? 1300 : shaderLevel < 30 ? 2000 : 3000;
    if (cpus >= 6)
        score *= 3;
    else if (cpus >= 3)
        score *= 2;
    if (vram <= 128)
        score /= 2;
    else if (vram >= 512)
        score *= 2;
    const int has = score;

    const int width = host::Screen::width();
    const int height = host::Screen::height();
    // Widened to double before multiplying, so large screens cannot overflow int. 1920x1080 needs
    // about 65.8: Medium takes a score above about 1974 and High one above about 6581, so 18000
    // gets High and 2000 gets Medium.
    const double need = (static_cast<double>(width) * height + 120000.0) * 0.00003;
    QualityLevel level = QualityLevel::Low;
    if (need * 30 < has) {
        level = QualityLevel::Medium;
        if (need * 100 < has) level = QualityLevel::High;
    }
    host::Debug::Log(host::Format("Auto detect quality: {0}x{1} need {2} has {3} = {4} level", width, height,
                                  need, has, std::string(QualityLevelName(level))));
    SetLevel(level);
}

void QualityManager::Reset() {
    EnableBeautify = true;
    EnableReflection = true;
    OnQualityChanged = nullptr;
}

}  // namespace tarn::utils
