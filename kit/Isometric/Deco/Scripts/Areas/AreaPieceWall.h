#pragma once
// AreaPieceWall: an upright piece. Facing 0 or 2 it stands on the line x = X and runs along y; facing 1 or
// 3 it stands on y = Y and runs along x. Tests work in wall-plane coordinates (along, height).

#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"

namespace velmo {

class AreaPieceWall : public AreaPiece {
public:
    explicit AreaPieceWall(std::string name) : AreaPiece(std::move(name)) { IsWall = true; }

    // Nothing without an owner. The footprint's x is the negated local x of the wall.
    void Setup(Deco* parentDeco, host::Transform* container, const AreaParameters& parameters) override;
    // The extent from the parameters, in every direction.
    host::Vector2 PieceSize() const override { return FlPieceSize(); }
    bool ContainsPoint(const host::Vector2& noZPos) const override;
    void AddChild(Deco* child) override;
    bool RemoveChild(Deco* child) override;
    std::vector<Deco*> GetOverlapChilds(Deco* deco) const override;
    bool IsCollideWithDeco(const host::Vector3& noZDecoPos, const host::Vector3& decoSize) const override;
    void Log() const override;

    // (along, height) of a no-z position on this wall's plane.
    host::Vector2 GetReflectPosFromNoZWorldIsoPos(const host::Vector3& noZPos) const;
    // (size.y, size.z) facing 0 or 2, (size.x, size.z) facing 1 or 3.
    host::Vector2 GetReflectSizeFromWorldSize(const host::Vector3& size) const;

protected:
    host::Vector3 RebaseOnto(const host::Vector2& n) const override;
};

}  // namespace velmo
