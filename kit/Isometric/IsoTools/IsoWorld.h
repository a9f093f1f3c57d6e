#pragma once
// IsoWorld: the one isometric space of the game and its projection onto the 2D world plane. An iso point is
// (x, y) on the floor in tiles and z as height; +x runs up-right, +y up-left. No conversion touches the
// world z of an object: draw order comes from sorting orders.

#include <stdexcept>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace velmo {

// Raised by every conversion when TileType holds neither projection.
class IsoWorldError : public std::logic_error {
public:
    IsoWorldError() : std::logic_error("IsoWorld. Type is wrong!") {}
};

class IsoWorld {
public:
    enum class TileTypes { Isometric = 0, UpDown = 1 };

    // The settings, fixed after start.
    static inline TileTypes TileType = TileTypes::Isometric;
    static inline float TileSize = 0.16f;   // world units per tile
    static inline float TileHeight = 1.0f;  // world height of one z step, in tiles (Isometric only)

    static host::Vector2 IsoToWorld(const host::Vector3& iso);
    // Despite the name it takes a point of the world plane; the result lies on the floor (z = 0).
    static host::Vector3 ScreenToIso(const host::Vector2& world);
    // The iso point at height z drawn at the world point; inverts IsoToWorld when the height is known.
    static host::Vector3 WorldToIso(const host::Vector2& world, float z);
};

}  // namespace velmo
