#include "host/render/DrawList.h"

#include <algorithm>

namespace host {

Rect DrawCommand::ScreenRect() const {
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace host
