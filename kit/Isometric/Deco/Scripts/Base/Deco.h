#pragma once
// Deco: a decoration, an iso object that stands on one area piece of another decoration (PieceParent) and
// may offer pieces of its own (LstAreaPieces) for others to stand on. A room (DecoRoot) is the decoration
// at the top of such a tree.
//
// The decoration owns its pieces; pieces, areas and children refer to them weakly, so a piece whose owner
// is destroyed is never reached again.

#include <memory>
#include <vector>

#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/IsoTools/IsoObject.h"
#include "kit/Isometric/IsoTools/IsoRect.h"

namespace velmo {

class AreaPiece;
class DecoRoot;

class Deco : public IsoObject {
public:
    using AreaPieceList = std::vector<std::shared_ptr<AreaPiece>>;

    // Direction 0..3 (IsoDirect).
    virtual int WorldDirect() const { return worldDirect_; }
    virtual void SetWorldDirect(int value) { worldDirect_ = value; }
    // Places the decoration on parent (none unplaces it), registers it on overlapPieces (none keeps the
    // current ones) and brings its own pieces and subtree up to date.
    virtual void Apply(const std::shared_ptr<AreaPiece>& parent, const AreaPieceList* overlapPieces);

    // The collider rectangles on the floor at the decoration's no-z position: the front-left rectangles
    // moved (and mirrored for an odd direction), or one rectangle of the iso size when there are none.
    virtual std::vector<IsoRect> ListColliderRects() const;
    const std::vector<IsoRect>& FLLocalColliderRects() const { return flLocalColliderRects_; }
    void SetFLLocalColliderRects(std::vector<IsoRect> rects) { flLocalColliderRects_ = std::move(rects); }

    // The piece's room when the decoration stands on a piece, else the room set here.
    DecoRoot* Root() const;
    void SetRoot(DecoRoot* root);
    // Pieces above the decoration: 0 for a room or an unplaced decoration.
    int TreeLevel() const;

    std::shared_ptr<AreaPiece> PieceParent() const { return pieceParent_.lock(); }
    void SetPieceParent(const std::shared_ptr<AreaPiece>& piece) { pieceParent_ = piece; }

    host::Vector3 FLLocalIsoPos;  // in the front-left frame of the piece it stands on
    host::Vector3 FLIsoSize;      // iso size when facing direction 0
    int LocalDirectMultiply = 1;  // how the direction follows a turn of the parent
    AreaPieceList LstAreaPieces;  // the pieces it offers, owned, in setup order

private:
    int worldDirect_ = 0;
    host::Ref<DecoRoot> root_;
    std::weak_ptr<AreaPiece> pieceParent_;
    std::vector<IsoRect> flLocalColliderRects_;
};

}  // namespace velmo
