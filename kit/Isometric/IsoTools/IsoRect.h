#pragma once
// IsoRect: a rectangle on the iso floor, from its corner with the smallest x and y. Decorations keep their
// collider rectangles as lists of these.

namespace velmo {

struct IsoRect {
    float PosX = 0.0f;
    float PosY = 0.0f;
    float SizeX = 0.0f;
    float SizeY = 0.0f;

    constexpr IsoRect() = default;
    constexpr IsoRect(float posX, float posY, float sizeX, float sizeY)
        : PosX(posX), PosY(posY), SizeX(sizeX), SizeY(sizeY) {}
    constexpr bool operator==(const IsoRect&) const = default;
};

}  // namespace velmo
