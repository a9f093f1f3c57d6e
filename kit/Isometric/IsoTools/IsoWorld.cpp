/*
 * Projects iso points to the world plane and back, choosing the formula by TileType. WorldToIso
 * removes the screen lift caused by height and leaves the floor inversion to ScreenToIso, so the
 * formulas must change together.
 */
#include "kit/Isometric/IsoTools/IsoWorld.h"

namespace velmo {

host::Vector2 IsoWorld::IsoToWorld(const host::Vector3& iso) {
    switch (TileType) {
        case TileTypes::Isometric:
            // With tile size 0.16, iso (2, 1, 0) lands at (0.16, 0.24).
            return {(iso.x - iso.y) * TileSize, ((iso.x + iso.y) * 0.5f + iso.z * TileHeight) * TileSize};
        case TileTypes::UpDown:
            return {iso.x * TileSize, (iso.y + iso.z) * TileSize};
    }
    throw IsoWorldError();
}

host::Vector3 IsoWorld::ScreenToIso(const host::Vector2& world) {
    switch (TileType) {
        case TileTypes::Isometric:
            // Undoes that: (0.24 + 0.08) / 0.16 = 2 and (0.24 - 0.08) / 0.16 = 1.
            return {(world.y + world.x * 0.5f) / TileSize, (world.y - world.x * 0.5f) / TileSize, 0.0f};
        case TileTypes::UpDown:
            return {world.x / TileSize, world.y / TileSize, 0.0f};
    }
    throw IsoWorldError();
}

host::Vector3 IsoWorld::WorldToIso(const host::Vector2& world, float z) {
    float lift = 0.0f;
    switch (TileType) {
        case TileTypes::Isometric:
            lift = TileSize * z * TileHeight;
            break;
        case TileTypes::UpDown:
            lift = TileSize * z;
            break;
        default:
            throw IsoWorldError();
    }
    // At height 1 the same point is drawn at y 0.40; subtracting the lift of 0.16 restores 0.24.
    host::Vector3 iso = ScreenToIso({world.x, world.y - lift});
    iso.z = z;
    return iso;
}

}  // namespace velmo
