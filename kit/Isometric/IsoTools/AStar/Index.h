#pragma once
// Index: the integer cell of a path-finding grid, with the height it was taken at. Floats round to the
// nearest whole number, halves to even; two indexes are equal when x and y match and the heights lie less
// than 0.01 apart.

#include <cstddef>
#include <functional>
#include <string>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace velmo::IsoTools {

class Index {
public:
    Index() = default;
    Index(int x, int y, int z) : x(x), y(y), z(static_cast<float>(z)) {}
    Index(float x, float y, float z);
    explicit Index(const host::Vector3& p) : Index(p.x, p.y, p.z) {}
    explicit Index(const host::Vector2& p) : Index(p.x, p.y, 0.0f) {}

    bool operator==(const Index& other) const;

    // "x,y,z", for log lines.
    std::string debug() const;

    int x = 0;
    int y = 0;
    float z = 0.0f;
};

}  // namespace velmo::IsoTools

// Hashes x only: equal indexes may differ slightly in z.
template <>
struct std::hash<velmo::IsoTools::Index> {
    std::size_t operator()(const velmo::IsoTools::Index& index) const noexcept {
        return std::hash<int>()(index.x);
    }
};
