#pragma once
// AreaPiece: a surface a decoration offers to others, flat on the floor (AreaPieceFloor) or upright along a
// wall line (AreaPieceWall). Decorations standing on it are its children; decorations whose placement
// touches it are its overlap children. Unless it uses its room's sorting, the piece is also the depth-sorting
// group of its children.
//
// The owning decoration holds the piece (shared); everything else refers to it weakly. Owner, container and
// children are Refs: a destroyed one reads as none and is skipped. "Integer" coordinates truncate toward
// zero and saturate (IsoUtils::TruncateToInt). Log lines write vectors as "(x, y, z)" with en-US shortest
// numbers.

#include <memory>
#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "host/core/Transform.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/render/SortingGroup.h"
#include "kit/Isometric/Deco/Scripts/Parameters/AreaParameters.h"
#include "kit/Isometric/IsoTools/IsoGroupSorting.h"

namespace velmo {

class Area;
class Deco;
class DecoRoot;

class AreaPiece : public IsoGroupSorting, public std::enable_shared_from_this<AreaPiece> {
public:
    // The name is the name of the piece's sorting group.
    explicit AreaPiece(std::string name) : IsoGroupSorting(std::move(name)) {}

    // Copies the parameters and takes owner and container; the sorting group comes from the container when
    // the piece sorts its own children.
    virtual void Setup(Deco* parentDeco, host::Transform* container, const AreaParameters& parameters);

    // The room at the top of the owner's tree; none without an owner.
    virtual DecoRoot* Root() const;
    virtual host::Vector3 WorldIsoPos() const { return worldIsoPos_; }
    virtual void SetWorldIsoPos(const host::Vector3& value) { worldIsoPos_ = value; }
    virtual int WorldDirect() const { return worldDirect_; }
    virtual void SetWorldDirect(int value) { worldDirect_ = value; }
    // Brings the children up to date after the owner moved or turned by deltaDirect steps.
    virtual void Apply(int deltaDirect);
    // FLIsoSize, swapped for an odd direction.
    virtual host::Vector2 WorldIsoSize() const;
    // The extent from the parameters, swapped for an odd direction.
    virtual host::Vector2 PieceSize() const;
    // Half-open containment of a no-z position.
    virtual bool ContainsPoint(const host::Vector2& noZPos) const;
    virtual void AddChild(Deco* child);
    virtual bool RemoveChild(Deco* child);
    // For a child being destroyed: it leaves the child list and sorting, its object is left alone.
    void ForgetChild(Deco* child);
    // No duplicate check; nothing for no decoration.
    virtual void AddOverlapChild(Deco* child);
    virtual bool RemoveOverlapChild(Deco* child);
    // Children, then overlap children, that overlap deco (repeats kept).
    virtual std::vector<Deco*> GetOverlapChilds(Deco* deco) const;
    // Strict overlap of a decoration's footprint at its no-z position.
    virtual bool IsCollideWithDeco(const host::Vector3& noZDecoPos, const host::Vector3& decoSize) const;
    virtual void Log() const {}

    // Integer coordinates of the world position: X only for directions 0 and 2, Y only for 1 and 3
    // (INT_MIN otherwise).
    int X() const;
    int Y() const;
    int Z() const;
    host::Vector3 NoZIsoPos() const;

    // Read on the topmost piece of the tree (the room's); a piece without an owner answers its own.
    bool IsLock() const;
    void Lock() { isLock_ = true; }
    void Unlock() { isLock_ = false; }

    std::shared_ptr<Area> AreaParent() const { return areaParent_.lock(); }
    void SetAreaParent(const std::shared_ptr<Area>& area) { areaParent_ = area; }

    bool IsWall = false;
    int Face = 0;
    host::Vector3 FlLocalIsoPos;
    host::Vector2 FLIsoSize;
    bool UseRootSorting = false;
    bool Alone = false;
    int LocalDirectMultiply = 1;
    std::string SortingLayerName;

    Deco* DecoParent() const;
    void SetDecoParent(Deco* deco);
    host::Transform* Container() const { return container_.Get(); }
    void SetContainer(host::Transform* container) { container_ = container; }
    host::SortingGroup* SortGroup() const { return sortGroup_.Get(); }
    void SetSortGroup(host::SortingGroup* group) { sortGroup_ = group; }

    // The living children and overlap children, in order.
    std::vector<Deco*> LstChilds() const;
    std::vector<Deco*> LstOverlapChilds() const;

protected:
    // The subclasses' setup: nothing without an owner (false); else the base setup, facing front-left.
    bool SetupOwned(Deco* parentDeco, host::Transform* container, const AreaParameters& parameters);
    bool IsEven() const { return (worldDirect_ & 1) == 0; }
    host::Vector2 FlPieceSize() const { return flPieceSize_; }
    // Shared by both kinds: append and parent (the wall parents first), rebase, then enter sorting.
    void AttachChild(Deco* child, bool parentFirst);
    // The child's position moved onto this piece's plane without moving it on screen, n being its no-z
    // position; the base keeps n on the floor.
    virtual host::Vector3 RebaseOnto(const host::Vector2& n) const { return {n.x, n.y, 0.0f}; }
    bool DetachChild(Deco* child);

private:
    std::weak_ptr<Area> areaParent_;
    host::Ref<Deco> decoParent_;
    host::Ref<host::Transform> container_;
    host::Ref<host::SortingGroup> sortGroup_;
    std::vector<host::Ref<Deco>> childs_;
    std::vector<host::Ref<Deco>> overlapChilds_;
    bool isLock_ = false;
    host::Vector2 flPieceSize_;
    host::Vector3 worldIsoPos_;
    int worldDirect_ = 0;
};

}  // namespace velmo
