/*
 * Gives the log text for a quality level; a value outside the enum reads as "Low".
 */
#include "ui-framework/Utils/Quality/QualityLevel.h"

namespace tarn::utils {

std::string_view QualityLevelName(QualityLevel level) {
    switch (level) {
        case QualityLevel::Low: return "Low";
        case QualityLevel::Medium: return "Medium";
        case QualityLevel::High: return "High";
    }
    return "Low";
}

}  // namespace tarn::utils
