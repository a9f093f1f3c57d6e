#pragma once
// AreaPieceFloor: a flat piece at a whole-number height. A child placed on it is rebased onto that height
// without moving on screen; overlaps are found by the decorations' collider rectangles.

#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"

namespace velmo {

class AreaPieceFloor : public AreaPiece {
public:
    using AreaPiece::AreaPiece;

    // Nothing without an owner.
    void Setup(Deco* parentDeco, host::Transform* container, const AreaParameters& parameters) override;
    void AddChild(Deco* child) override;
    bool RemoveChild(Deco* child) override;
    std::vector<Deco*> GetOverlapChilds(Deco* deco) const override;
    void Log() const override;

protected:
    host::Vector3 RebaseOnto(const host::Vector2& n) const override;
};

}  // namespace velmo
