#pragma once
// Character: an iso object that walks among the rooms of an area manager. Whenever it moves it finds the
// room it stands in, joins the depth-sorting group of that room's piece on its own sorting layer, and
// shows the sprite set for the way it faces. It can take a decoration's interaction point.
//
// The scene data give it its area manager, the sorting group that draws all its sprites at one layer and
// order, and its front-left and back-right views (the other two directions mirror them).
//
// The piece it belongs to is held weakly: a piece that went with its decoration reads as none.

#include <memory>
#include <string>

#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/math/Vector2.h"
#include "host/render/SortingGroup.h"
#include "kit/Isometric/Character/DecoInteraction.h"
#include "kit/Isometric/IsoTools/IsoObject.h"

namespace velmo {

class AreaManager;
class AreaPiece;
class DecoRoot;

class Character : public IsoObject {
public:
    // Scene data.
    host::Ref<AreaManager> areaManager;
    host::Ref<host::SortingGroup> sortingGroup;
    host::Ref<host::Transform> transFL;
    host::Ref<host::Transform> transBR;

    // Whether the position lies in the room's box one above its floor: half-open on x and y, closed on z.
    bool IsInRoom(const DecoRoot* room) const;

    // Moves, then re-sorts its piece or finds its room's piece of its layer and parents itself under it
    // (under nothing when there is none).
    void SetPosition(const host::Vector3& value) override;

    int WorldDirect() const { return worldDirect_; }
    // 0..3 also shows the view of that direction; any other value is only stored.
    void SetWorldDirect(int value);
    // Faces the floor point: the direction of the larger step, with a 0.05 dead band.
    void RotateToPos(const host::Vector2& goal);

    // Through the sorting group; 0 and "" without one.
    int SortingLayerOrder() const override;
    void SetSortingLayerOrder(int value) override;
    std::string SortingLayerName() const override;
    void SetSortingLayerName(const std::string& value) override;

    const std::shared_ptr<DecoInteraction::Point>& InteractPoint() const { return interactPoint_; }
    // Leaves the point it holds, then takes the new one (none takes nothing).
    void SetInteractPoint(std::shared_ptr<DecoInteraction::Point> point);

    // The piece whose group it is in, or none.
    std::shared_ptr<AreaPiece> Piece() const { return areaPiece_.lock(); }

private:
    int worldDirect_ = 0;
    std::weak_ptr<AreaPiece> areaPiece_;
    std::shared_ptr<DecoInteraction::Point> interactPoint_;
};

}  // namespace velmo
