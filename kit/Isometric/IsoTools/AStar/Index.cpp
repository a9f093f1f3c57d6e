/*
 * Builds grid cells from float coordinates and compares them with a height tolerance, matching a
 * hash that ignores height.
 */
#include "kit/Isometric/IsoTools/AStar/Index.h"

#include <cmath>

#include "host/math/Mathf.h"
#include "host/text/Format.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo::IsoTools {

// Height is not rounded: 2.4 and 2.6 stay different cells.
Index::Index(float x, float y, float z)
    : x(IsoUtils::TruncateToInt(host::Mathf::Round(x))),
      y(IsoUtils::TruncateToInt(host::Mathf::Round(y))),
      z(z) {}

bool Index::operator==(const Index& other) const {
    // Heights 0, 0.008 and 0.016 match as neighbours, but the ends do not.
    return x == other.x && y == other.y && std::fabs(z - other.z) < 0.01f;
}

std::string Index::debug() const {
    return host::Format("{0},{1},{2}", x, y, z);
}

}  // namespace velmo::IsoTools
