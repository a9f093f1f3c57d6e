/*
 * Turns a vector into sparse JSON: zero components are left out, and a vector of zeros gives no
 * object at all. Each remaining component passes through JsonNumber, which picks integer or
 * floating form. For example, (3, 0, 0.5) becomes {"X": 3, "Z": 0.5}.
 */
#include "kit/Isometric/Deco/Scripts/Base/DecoVector3.h"

#include <cmath>
#include <cstdint>

#include "host/core/Debug.h"

namespace velmo {

std::optional<nlohmann::ordered_json> DecoVector3::ToJsonObject() const {
    // Negative zero equals 0 and is dropped too, while NaN compares unequal and reaches
    // JsonNumber.
    if (X == 0.0f && Y == 0.0f && Z == 0.0f) return std::nullopt;
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    if (X != 0.0f) object["X"] = JsonNumber(X);
    if (Y != 0.0f) object["Y"] = JsonNumber(Y);
    if (Z != 0.0f) object["Z"] = JsonNumber(Z);
    return object;
}

nlohmann::ordered_json DecoVector3::JsonNumber(float value) {
    if (!std::isfinite(value)) {
        host::Debug::LogError("DecoVector3: a non-finite number is written as 0");
        return 0;
    }
    // Whole numbers well inside the exact float range go out as integers.
    if (std::fabs(value) < 16777216.0f && std::trunc(value) == value) return static_cast<std::int64_t>(value);
    return static_cast<double>(value);
}

}  // namespace velmo
