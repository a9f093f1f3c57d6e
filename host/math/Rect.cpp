/*
 * Prints a rect as its corner and size, not its max edges.
 */
#include "host/math/Rect.h"

#include <ostream>

namespace host {

std::ostream& operator<<(std::ostream& out, Rect r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace host
