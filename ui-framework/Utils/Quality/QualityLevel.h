#pragma once
// QualityLevel: the three graphics quality levels, in the order the host's quality settings list them.

#include <string_view>

namespace tarn::utils {

enum class QualityLevel { Low = 0, Medium = 1, High = 2 };

inline constexpr int kQualityLevelCount = 3;

// "Low", "Medium" or "High".
std::string_view QualityLevelName(QualityLevel level);

}  // namespace tarn::utils
