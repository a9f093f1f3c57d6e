#pragma once
// DecoParameters: what a decoration is set up from (its configuration row and area rows). The decoration
// keeps the collider list itself: it shares it, so the two can neither drift apart nor dangle.

#include <memory>
#include <string>
#include <vector>

#include "host/assets/Sprite.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/Deco/Scripts/Parameters/AreaParameters.h"
#include "kit/Isometric/IsoTools/IsoRect.h"

namespace velmo {

struct DecoParameters {
    bool IsWallHang = false;
    std::string SortingLayerName;
    host::Vector3 FLSize;
    host::Ref<host::Sprite> FLSprite;
    host::Ref<host::Sprite> BRSprite;  // may be the same sprite as FLSprite
    int CanInFaces = 0;                // bit n accepts face n
    int ColliderLayer = 0;             // object layer of the box collider
    std::vector<AreaParameters> ListAreas;
    std::shared_ptr<std::vector<IsoRect>> ListColliderRects = std::make_shared<std::vector<IsoRect>>();
};

}  // namespace velmo
