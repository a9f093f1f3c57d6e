#pragma once
// DecoVector3: a position or size as the decoration JSON writes it.

#include <optional>

#include <nlohmann/json.hpp>

#include "host/math/Vector3.h"

namespace velmo {

struct DecoVector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    DecoVector3() = default;
    DecoVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    explicit DecoVector3(const host::Vector3& v) : X(v.x), Y(v.y), Z(v.z) {}

    host::Vector3 ToVector3() const { return {X, Y, Z}; }
    // "X", "Y", "Z", each only when not 0; none when all three are 0.
    std::optional<nlohmann::ordered_json> ToJsonObject() const;

    // A whole number as an integer ("X": 3), anything else as a float. A non-finite value would be written
    // as null, which no reader takes back: it is written as 0 with an error line.
    static nlohmann::ordered_json JsonNumber(float value);
};

}  // namespace velmo
