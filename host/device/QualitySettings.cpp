/*
 * Keeps the level names and the chosen index on the current engine, holding the index inside the
 * list, or at 0 when SetNames empties it.
 */
#include "host/device/QualitySettings.h"

#include <algorithm>

#include "host/core/Engine.h"

namespace host {

namespace {
struct QualityState final : EngineService {
    std::vector<std::string> names{"Low", "Medium", "High"};
    int level = 2;
};
QualityState& state() {
    return Engine::Current().Service<QualityState>();
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    return state().names;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
    auto& s = state();
    s.names = std::move(names);
    // Sizes are compared as int, so an empty list gives -1, which max raises to 0.
    if (s.level >= static_cast<int>(s.names.size()))
        s.level = std::max(0, static_cast<int>(s.names.size()) - 1);
}

int QualitySettings::GetQualityLevel() {
    return state().level;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    (void)applyExpensiveChanges;
    auto& s = state();
    // With no names the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (s.names.empty()) return;
    s.level = std::clamp(index, 0, static_cast<int>(s.names.size()) - 1);
}

}  // namespace host
