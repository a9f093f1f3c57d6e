#pragma once
// OxUtils: the framework's small static helpers.

namespace tarn {

class OxUtils {
public:
    // Whether a and b are closer than diff (strictly).
    static bool IsEqualFloat(float a, float b, float diff);
};

}  // namespace tarn
