#pragma once

#include "host/math/Vector3.h"

namespace host {

// A half line: origin and unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace host
