#pragma once
// AreaManager: the placement world of one scene. It holds the rooms standing side by side, files every
// area piece into floor and wall areas, and answers where a decoration may stand (Move). It also turns the
// whole world, exports every decoration by tree level and offers room-level operations.
//
// Areas refer to their pieces weakly and rooms are Refs: a room or decoration destroyed without Remove
// drops out by itself. The search is linear over the areas of one kind and their pieces.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/Deco/Scripts/Areas/Area.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/Isometric/IsoTools/IsoGroupSorting.h"

namespace velmo {

class AreaPiece;

class AreaManager : public host::Behaviour {
public:
    // The answer of a placement query, in one of four shapes: placeable (piece and the touched pieces),
    // blocked (ListOverlaps only), not covered (nothing), or touched but unanchored (touched pieces only).
    struct MoveData {
        std::shared_ptr<AreaPiece> piece;
        Deco::AreaPieceList overlapPieces;
        std::optional<std::vector<Deco*>> ListOverlaps;
    };

    AreaManager() : roomSorting_("AreaManager") {}

    // Files a piece into the first area of its plane and face, or a new one; an Alone piece always gets
    // its own. Nothing for no piece.
    virtual void AddPiece(const std::shared_ptr<AreaPiece>& piece);
    // Takes the piece out of its area, dropping an area left empty; false when it was not filed.
    virtual bool RemovePiece(const std::shared_ptr<AreaPiece>& piece);
    // The best placement at the decoration's current position: walls for a wall-hanging decoration,
    // floors otherwise. None for no decoration or when no area of an accepted face exists.
    virtual std::optional<MoveData> Move(Deco* deco);
    // The placement within one area. Pieces of the decoration's own subtree are never candidates, and the
    // decoration never blocks itself.
    virtual MoveData GetValidPieceInAArea(const Area& area, Deco* deco, bool needSameDirect);
    // Every matching decoration of every room by tree level, rooms in order; match none takes all.
    virtual Deco::ExportResult Export(const DecoExportParam& param, const Deco::FindDecoMatch& match);
    // The decoration JSON document of an export: tree levels as decimal member names, ascending. The
    // records are moved in, not copied.
    static nlohmann::ordered_json ToJsonDocument(Deco::ExportResult data);

    // Appends the room and enters it in the room sorting; callers sort with SortRoom.
    void AddRoom(DecoRoot* room);
    void RemoveRoom(DecoRoot* room);
    void ClearAllRooms();
    void SortRoom();
    // Out-of-range indexes do nothing.
    void LockARoom(int index);
    void UnLockARoom(int index);
    void TurnOffAllNotices();
    void TurnOnAllNotices();

    // The world's bounding box, taken once per manager (at the first turn); sets each room's FL position.
    void CalculateWorldIso();
    int WorldDirect() const { return worldDirect_; }
    // Turns every room, and through them every decoration, to the direction.
    void SetWorldDirect(int value);

    // Matching decorations of every room, room first, depth first; nothing without a filter.
    std::vector<Deco*> GetDecos(const Deco::FindDecoMatch& match);
    void ForeachDecos(const std::function<void(Deco*)>& func);
    void Log() const;

    // The living rooms, in the order added.
    std::vector<DecoRoot*> ListRooms() const;
    const std::vector<std::shared_ptr<Area>>& FloorAreas() const { return lstFloorArea_; }
    const std::vector<std::shared_ptr<Area>>& WallAreas() const { return lstWallArea_; }
    const IsoGroupSorting& RoomSorting() const { return roomSorting_; }

private:
    std::vector<std::shared_ptr<Area>> lstFloorArea_;
    std::vector<std::shared_ptr<Area>> lstWallArea_;
    // Areas dropped empty that nothing else holds, handed out again by AddPiece: a re-applied deco
    // (the fit test's, every frame of a drag) takes its lone pieces out and files them again.
    std::vector<std::shared_ptr<Area>> spareAreas_;
    IsoGroupSorting roomSorting_;
    std::vector<host::Ref<DecoRoot>> lstRooms_;
    host::Vector3 worldPos_;
    host::Vector2 worldSize_;
    int worldDirect_ = 0;
    bool isCalculateWorldIso_ = false;
};

}  // namespace velmo
