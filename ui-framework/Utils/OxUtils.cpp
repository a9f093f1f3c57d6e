#include "ui-framework/Utils/OxUtils.h"

#include <cmath>

namespace tarn::utils {

bool OxUtils::IsEqualFloat(float a, float b, float diff) {
    return std::fabs(a - b) < diff;
}

}  // namespace tarn::utils
