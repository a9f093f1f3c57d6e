#pragma once
// The pixel a window shot holds at an iso point, through the camera that drew it (the shot's rows run top
// down, the screen's y up).

#include <cstdint>

#include "host/math/Vector3.h"
#include "host/render/Camera.h"
#include "host/render/PixelImage.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"

namespace velmo::testing {

// RGBA, red in the top byte.
inline std::uint32_t IsoPixel(const host::PixelImage& shot, const host::Camera& camera, host::Vector3 iso) {
    const host::Vector2 world = IsoWorld::IsoToWorld(iso);
    const host::Vector3 screen = camera.WorldToScreenPoint({world.x, world.y, 0});
    return shot.PixelRGBA(static_cast<int>(screen.x), shot.height - 1 - static_cast<int>(screen.y));
}

}  // namespace velmo::testing
