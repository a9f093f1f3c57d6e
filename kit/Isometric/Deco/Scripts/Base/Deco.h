#pragma once
// Deco: a decoration, an iso object that stands on one area piece of another decoration (PieceParent) and
// may offer pieces of its own (LstAreaPieces) for others to stand on. A room (DecoRoot) is the decoration
// at the top of such a tree.
//
// The decoration owns its pieces; pieces, areas and children refer to them weakly, so a piece whose owner
// is destroyed is never reached again. Renderer, collider, notices and the area manager come from the
// template (builder) code; each may be absent and is then skipped. Without an area manager the decoration
// is drawn and sorted but offers no surface.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/assets/Sprite.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/physics/BoxCollider2D.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataArray.h"
#include "kit/Isometric/Deco/Scripts/Base/IDecoInfo.h"
#include "kit/Isometric/Deco/Scripts/Parameters/DecoParameters.h"
#include "kit/Isometric/IsoTools/IsoObject.h"
#include "kit/Isometric/IsoTools/IsoRect.h"

namespace velmo {

class AreaManager;
class AreaPiece;
class DecoRoot;

class Deco : public IsoObject {
public:
    using AreaPieceList = std::vector<std::shared_ptr<AreaPiece>>;
    using FindDecoMatch = std::function<bool(Deco*)>;
    // Exported records by tree level, each level in tree order.
    using ExportResult = std::map<int, std::vector<nlohmann::ordered_json>>;

    // ---- set-up ----
    // Copies the parameters, sets layer and sprites, adds one piece per area row, then refreshes.
    virtual void SetupParameters(const DecoParameters& parameters);
    // A child object named by the layer, with a sorting group (and one more sort step) unless the piece
    // sorts in its room.
    void AddAreaPiece(const AreaParameters& pieceParams);
    virtual void SetupSprite(host::Ref<host::Sprite> fl, host::Ref<host::Sprite> br);

    // ---- direction and drawing ----
    virtual int WorldDirect() const { return worldDirect_; }
    // With one sprite for both sides (or none) a back direction folds onto the front one; then refreshes.
    virtual void SetWorldDirect(int value);
    // Sprite, mirroring and iso size by direction, then the collider fitted to the drawn bounds.
    virtual void Refresh();

    std::string SortingLayerName() const override;
    void SetSortingLayerName(const std::string& value) override;
    int SortingLayerOrder() const override;
    // The sprite takes value + its sibling index, each own piece group value + its container's.
    void SetSortingLayerOrder(int value) override;
    // Sibling order of the own pieces: back-facing walls first, front-facing walls last, then the floors
    // from low to high and back to front.
    void SortAreaPiece();

    // ---- placing ----
    // Places the decoration on parent (none unplaces it), registers it on overlapPieces (none keeps the
    // current ones) and brings its own pieces and subtree up to date with its position and direction.
    virtual void Apply(const std::shared_ptr<AreaPiece>& parent, const AreaPieceList* overlapPieces);

    // The collider rectangles on the floor at the decoration's no-z position: the front-left rectangles
    // moved (and mirrored for an odd direction), or one rectangle of the iso size when there are none.
    virtual std::vector<IsoRect> ListColliderRects() const;
    const std::vector<IsoRect>& FLLocalColliderRects() const { return *flLocalColliderRects_; }
    void SetFLLocalColliderRects(std::vector<IsoRect> rects);
    void SetFLLocalColliderRects(std::shared_ptr<std::vector<IsoRect>> rects);

    // ---- removal ----
    // Unfiles its pieces, removes everything standing on them, leaves its places and destroys its object.
    void Remove();
    // As Remove, but the decorations standing on it are unplaced and handed back instead of removed.
    std::vector<Deco*> RemoveOnlySelf();
    // Removes everything standing on its pieces; the decoration itself stays.
    void RemoveChilds();

    // ---- tree ----
    // The piece's room when the decoration stands on a piece, else the room set here.
    DecoRoot* Root() const;
    void SetRoot(DecoRoot* root);
    // Pieces above the decoration: 0 for a room or an unplaced decoration.
    int TreeLevel() const;
    // Walks go depth first: pieces in list order, on each piece its children in order.
    std::vector<Deco*> GetAllChilds();
    void GetChildRecrusive(std::vector<Deco*>& lstResult, Deco* deco);
    // This decoration and those below it that match; nothing without a filter.
    void GetDecosInChilds(const FindDecoMatch& match, std::vector<Deco*>& lstResult);
    void GetDecoInChildRecrusive(std::vector<Deco*>& lstResult, Deco* deco, const FindDecoMatch& match);
    Deco* GetFirstDecoInChilds(const FindDecoMatch& match);
    void GetFirstDecoInChildRecrusive(Deco*& result, Deco* deco, const FindDecoMatch& match);
    void Foreach(const std::function<void(Deco*)>& func, bool includeMe);
    void ForeachRecrusive(Deco* deco, const std::function<void(Deco*)>& func, bool includeMe);

    // ---- info and export ----
    // The info as T; none without one. An info of another type is an error: none, with an error line.
    template <class T>
    std::shared_ptr<T> ParseInfo() const {
        if (!Info) return nullptr;
        auto cast = std::dynamic_pointer_cast<T>(Info);
        if (!cast) host::Debug::LogError("Deco.ParseInfo: the info is of another type");
        return cast;
    }
    virtual nlohmann::ordered_json ExportDataSelf(const DecoExportParam& param) const;
    // Matching decorations of the subtree by tree level; the walk goes on below one that does not match.
    ExportResult ExportData(const DecoExportParam& param, const FindDecoMatch& match);
    void ExportDataRecrusive(ExportResult& dataResult, Deco* deco, const DecoExportParam& param,
                             const FindDecoMatch& match);

    // ---- notices ----
    void TurnOffNotice();
    void TurnOnNotice();

    // ---- template data ----
    AreaManager* GetAreaManager() const;
    void SetAreaManager(AreaManager* manager);
    host::SpriteRenderer* Spr() const { return spr_.Get(); }
    void SetSpr(host::SpriteRenderer* renderer) { spr_ = renderer; }
    host::BoxCollider2D* BoxCol() const { return boxCol_.Get(); }
    void SetBoxCol(host::BoxCollider2D* collider) { boxCol_ = collider; }
    void SetNotices(host::GameObject* notice, host::GameObject* noticeUnlockTheme);

    int Group() const { return group_; }
    void SetGroup(int value) { group_ = value; }
    std::shared_ptr<AreaPiece> PieceParent() const { return pieceParent_.lock(); }
    void SetPieceParent(const std::shared_ptr<AreaPiece>& piece) { pieceParent_ = piece; }
    // The living pieces its placement touched.
    AreaPieceList LstOverlapPieces() const;

    std::shared_ptr<IDecoInfo> Info;
    bool IsWallHang = false;
    int CanInFaces = 0;           // bit n accepts face n
    host::Vector3 FLLocalIsoPos;  // in the front-left frame of the piece it stands on
    host::Vector3 FLIsoSize;      // iso size when facing direction 0
    int LocalDirectMultiply = 1;  // how the direction follows a turn of the parent
    AreaPieceList LstAreaPieces;  // the pieces it offers, owned, in setup order

protected:
    // Destroyed without Remove: its pieces leave the areas (while the manager lives) and it leaves its
    // parent and overlap pieces, so nothing keeps a dead piece or child.
    void OnDestroy() override;

    host::Ref<host::Sprite> SprFL() const { return sprFL_; }
    host::Ref<host::Sprite> SprBR() const { return sprBR_; }
    void StoreWorldDirect(int value) { worldDirect_ = value; }
    // The record of ExportDataSelf: position, direction, group and the info's text.
    DecoDataArray MakeDataArray(const DecoExportParam& param) const;

private:
    void LeavePlaces();
    void LeaveOverlaps();
    static bool InSiblingOrder(const std::vector<AreaPiece*>& backWalls,
                               const std::vector<AreaPiece*>& frontWalls,
                               const std::vector<AreaPiece*>& floors);

    // SortAreaPiece's lists, kept between calls: the fit test re-applies a dragged deco every frame.
    struct PieceOrder {
        std::vector<AreaPiece*> floors, frontWalls, backWalls;
    };
    PieceOrder pieceOrder_;
    host::Ref<AreaManager> areaManager_;
    host::Ref<host::SpriteRenderer> spr_;
    host::Ref<host::BoxCollider2D> boxCol_;
    host::Ref<host::GameObject> notice_;
    host::Ref<host::GameObject> noticeUnlockTheme_;
    int worldDirect_ = 0;
    int oldDirect_ = 0;
    int group_ = 0;
    host::Ref<DecoRoot> root_;
    std::weak_ptr<AreaPiece> pieceParent_;
    std::vector<std::weak_ptr<AreaPiece>> lstOverlapPieces_;
    host::Ref<host::Sprite> sprFL_;
    host::Ref<host::Sprite> sprBR_;
    std::shared_ptr<std::vector<IsoRect>> flLocalColliderRects_ = std::make_shared<std::vector<IsoRect>>();
};

}  // namespace velmo
