/*
 * Runs a decoration through its life: building it from parameters, turning and drawing it, placing
 * it on a piece, and taking it out of the tree again. Decorations and pieces alternate in that
 * tree: a decoration owns its pieces, and each piece lists the decorations standing on it. Apply
 * is the centre of it, linking the decoration to its parent and overlap pieces, updating its own
 * pieces in the area manager and passing the change on to their children. SetWorldDirect only
 * records and draws a direction; the pieces follow at the next Apply. The removal, search and
 * export functions walk the same tree.
 */
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"

#include <algorithm>
#include <utility>

#include "host/render/SortingGroup.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPieceFloor.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPieceWall.h"
#include "kit/Isometric/Deco/Scripts/Areas/Calculator.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

// ---- set-up ----

void Deco::SetupParameters(const DecoParameters& parameters) {
    IsWallHang = parameters.IsWallHang;
    FLIsoSize = parameters.FLSize;
    SetSortingLayerName(parameters.SortingLayerName);
    SetupSprite(parameters.FLSprite, parameters.BRSprite);
    CanInFaces = parameters.CanInFaces;
    if (host::BoxCollider2D* col = BoxCol()) col->gameObject()->SetLayer(parameters.ColliderLayer);
    SetFLLocalColliderRects(parameters.ListColliderRects);
    // Pieces are appended to the ones already there, so a second call adds to them.
    for (const AreaParameters& area : parameters.ListAreas) AddAreaPiece(area);
    // Comes after the sprites and the front-left size are set, since the drawn sprite, the world
    // size and the collider box are all derived from them.
    Refresh();
}

void Deco::AddAreaPiece(const AreaParameters& pieceParams) {
    host::GameObject* object = host::GameObject::Create(pieceParams.SortingLayerName, transform());
    host::Transform* t = object->transform();
    t->SetLocalScale(host::Vector3::one());
    t->SetLocalPosition(host::Vector3::zero());
    t->SetLocalRotation(host::Quaternion::identity());
    // The group has to exist before piece->Setup below, which looks it up on the container. The
    // container also gets a sorting order of its own in SetSortingLayerOrder, and the sort step
    // grows by one for it.
    if (!pieceParams.UseRootSorting) {
        object->AddComponent<host::SortingGroup>()->SetSortingLayerName(pieceParams.SortingLayerName);
        SetSortStep(SortStep() + 1);
    }
    // The piece must live in a shared_ptr, because AreaPiece::Apply obtains its own shared pointer
    // to hand to the children.
    std::shared_ptr<AreaPiece> piece;
    if (pieceParams.IsWall)
        piece = std::make_shared<AreaPieceWall>(object->name());
    else
        piece = std::make_shared<AreaPieceFloor>(object->name());
    piece->Setup(this, t, pieceParams);
    LstAreaPieces.push_back(std::move(piece));
}

void Deco::SetupSprite(host::Ref<host::Sprite> fl, host::Ref<host::Sprite> br) {
    sprFL_ = fl;
    sprBR_ = br;
}

// ---- direction and drawing ----

void Deco::SetWorldDirect(int value) {
    // With one picture for both sides there is no separate back view, so 2 falls back to 0 and 3
    // to 1. Callers that go on computing with the direction must read WorldDirect afterwards
    // instead of using the value they passed.
    if (sprFL_.Get() == sprBR_.Get()) {
        if (value == 2) value = 0;
        if (value == 3) value = 1;
    }
    worldDirect_ = value;
    Refresh();
}

void Deco::Refresh() {
    const int d = worldDirect_;
    // A direction outside 0 to 3 keeps the last sprite and size.
    if (d >= 0 && d <= 3) {
        const bool odd = (d & 1) != 0;
        if (host::SpriteRenderer* spr = Spr()) {
            // Two pictures serve four directions: front-left for 0 and 1, the other for 2 and 3,
            // mirrored when odd. The size swaps along with it, so a front-left size of (3, 2, 1)
            // becomes (2, 3, 1) in direction 1.
            spr->SetSprite(d < 2 ? sprFL_ : sprBR_);
            spr->SetFlipX(odd);
        }
        SetSize(odd ? host::Vector3(FLIsoSize.y, FLIsoSize.x, FLIsoSize.z) : FLIsoSize);
    }
    // Has to follow the sprite change, as the box takes its extent from the renderer.
    tarn::utils::OxUtils::ResizeBoxCollider2dFollowSpriteRenderer(BoxCol(), Spr());
}

std::string Deco::SortingLayerName() const {
    const host::SpriteRenderer* spr = Spr();
    return spr ? spr->sortingLayerName() : std::string();
}

void Deco::SetSortingLayerName(const std::string& value) {
    if (host::SpriteRenderer* spr = Spr()) spr->SetSortingLayerName(value);
    OnSortingLayerChange(value);
}

int Deco::SortingLayerOrder() const {
    const host::SpriteRenderer* spr = Spr();
    return spr ? spr->sortingOrder() : 0;
}

void Deco::SetSortingLayerOrder(int value) {
    host::SpriteRenderer* spr = Spr();
    // The sibling index is added to the base order, here and for the containers below. With a
    // value of 10, a container at index 2 draws at 12, so the sibling order set by SortAreaPiece
    // decides which piece is drawn over which.
    if (spr) spr->SetSortingOrder(value + spr->transform()->GetSiblingIndex());
    for (const auto& piece : LstAreaPieces) {
        // The children of such a piece are sorted by the room, so there is no group of its own to
        // number.
        if (piece->UseRootSorting) continue;
        host::SortingGroup* group = piece->SortGroup();
        host::Transform* container = piece->Container();
        if (group && container) group->SetSortingOrder(value + container->GetSiblingIndex());
    }
    OnSortingOrderChange(spr ? spr->sortingOrder() : value);
}

void Deco::SortAreaPiece() {
    // Taken out while in use, so a call made from inside the moves below works on lists of its own.
    PieceOrder order = std::move(pieceOrder_);
    auto& [floors, frontWalls, backWalls] = order;
    floors.clear();
    frontWalls.clear();
    backWalls.clear();
    for (const auto& piece : LstAreaPieces) {
        if (!piece->Container()) continue;
        if (!piece->IsWall)
            floors.push_back(piece.get());
        else if (piece->WorldDirect() == 0 || piece->WorldDirect() == 1)
            frontWalls.push_back(piece.get());
        else
            backWalls.push_back(piece.get());
    }
    // Compares whole heights first, so 1.2 and 1.8 count as level, and leaves ties to the front
    // test on the flat footprints. The answer is true when a stands lower than b.
    const auto isHigher = [](AreaPiece* a, AreaPiece* b) {
        const int za = IsoUtils::TruncateToInt(a->WorldIsoPos().z);
        const int zb = IsoUtils::TruncateToInt(b->WorldIsoPos().z);
        if (za != zb) return za < zb;
        const host::Vector2 sa = a->WorldIsoSize(), sb = b->WorldIsoSize();
        return IsoUtils::IsFront(b->WorldIsoPos(), {sb.x, sb.y, 0}, a->WorldIsoPos(), {sa.x, sa.y, 0});
    };
    if (!floors.empty()) IsoUtils::BubbleSort(&floors, isHigher);
    // A deco turned and turned back (as the fit test does) usually finds its pieces in order already;
    // moving them anyway would change the hierarchy, and the draw order would be worked out again.
    if (!InSiblingOrder(backWalls, frontWalls, floors)) {
        // Each wall moved to the front pushes the previous one back, so A, B ends up as B, A.
        // Front walls and floors are appended and keep their list order. InSiblingOrder mirrors
        // both effects and must change together with these loops.
        for (AreaPiece* wall : backWalls) wall->Container()->SetAsFirstSibling();
        for (AreaPiece* wall : frontWalls) wall->Container()->SetAsLastSibling();
        for (AreaPiece* floor : floors) floor->Container()->SetAsLastSibling();
    }
    // Handing the lists back lets the next call reuse their storage; they are cleared there before
    // being filled.
    pieceOrder_ = std::move(order);
}

// Whether the containers already stand as the moves of SortAreaPiece would leave them under their common
// parent: the back walls first (the last moved first), the front walls and then the floors last, in order.
bool Deco::InSiblingOrder(const std::vector<AreaPiece*>& backWalls, const std::vector<AreaPiece*>& frontWalls,
                          const std::vector<AreaPiece*>& floors) {
    // One container is enough to find the parent, since AddAreaPiece creates them all under this
    // decoration's transform.
    const AreaPiece* any = !backWalls.empty()    ? backWalls.front()
                           : !frontWalls.empty() ? frontWalls.front()
                           : !floors.empty()     ? floors.front()
                                                 : nullptr;
    if (!any) return true;
    const host::Transform* parent = any->Container()->parent();
    if (!parent) return false;  // roots: moved as asked
    const std::vector<host::Transform*>& children = parent->children();
    const std::size_t tail = frontWalls.size() + floors.size();
    // More pieces than children means they cannot all stand under this parent. The test also keeps
    // the indices below within range.
    if (backWalls.size() + tail > children.size()) return false;
    for (std::size_t i = 0; i < backWalls.size(); ++i)
        if (children[i] != backWalls[backWalls.size() - 1 - i]->Container()) return false;
    // Children that are not pieces may stand between the two groups. With five children, one back
    // wall, one front wall and two floors, index 0 is checked for the back wall, index 1 is free,
    // and the tail of three starts at 2.
    std::size_t at = children.size() - tail;
    for (const auto* list : {&frontWalls, &floors})
        for (const AreaPiece* piece : *list)
            if (children[at++] != piece->Container()) return false;
    return true;
}

// ---- placing ----

void Deco::Apply(const std::shared_ptr<AreaPiece>& parent, const AreaPieceList* overlapPieces) {
    // 1. Parent. A decoration standing elsewhere is unplaced first, so no old piece keeps it as a child.
    const std::shared_ptr<AreaPiece> current = PieceParent();
    if (current && current != parent) LeavePlaces();
    if (parent && parent != current) {
        // AddChild goes first because it rebases this decoration's position onto the piece, and
        // the local position below is computed from the result. When the parent is unchanged this
        // block is skipped and the stored local position stays, which AreaPiece::Apply depends on
        // when it carries children along.
        parent->AddChild(this);
        LocalDirectMultiply = ((worldDirect_ + parent->WorldDirect()) & 1) != 0 ? -1 : 1;
        FLLocalIsoPos = Calculator::GetChildFLLocalPositionFollowParent(
            worldDirect_, parent->WorldDirect(), Position(), FLIsoSize, parent->WorldIsoPos(),
            parent->WorldIsoSize());
        pieceParent_ = parent;
    }

    // 2. Overlaps.
    if (overlapPieces) {
        // An empty list also gets here and clears the overlaps, whereas a null pointer keeps them.
        LeaveOverlaps();
        for (const auto& piece : *overlapPieces) {
            if (!piece) continue;
            lstOverlapPieces_.push_back(piece);
            piece->AddOverlapChild(this);
        }
    }

    // 3. Own pieces, turned by the change of direction since the last apply.
    const int delta = worldDirect_ - oldDirect_;
    oldDirect_ = worldDirect_;
    if (AreaManager* manager = GetAreaManager()) {
        const host::Vector3 size = Size();
        for (const auto& piece : LstAreaPieces) {
            // The piece leaves the manager before its direction and position change and is entered
            // again afterwards, so the manager is never left holding it across the change.
            manager->RemovePiece(piece);
            if (delta != 0)
                piece->SetWorldDirect(
                    Calculator::Rotate(piece->WorldDirect(), piece->LocalDirectMultiply * delta));
            // The piece's direction must already be turned here, as its footprint is swapped by
            // it.
            piece->SetWorldIsoPos(Calculator::GetChildWorldPositionFollowParent(
                piece->WorldDirect(), worldDirect_, piece->FlLocalIsoPos,
                {piece->FLIsoSize.x, piece->FLIsoSize.y, 0.0f}, Position(), {size.x, size.y}));
            manager->AddPiece(piece);
            // Runs once the piece has its new place, because the children are positioned relative
            // to it. Each child then repeats these steps for its own pieces.
            piece->Apply(delta);
        }
    }

    // 4. Sibling order of the pieces.
    SortAreaPiece();
}

void Deco::LeavePlaces() {
    if (const std::shared_ptr<AreaPiece> parent = PieceParent()) parent->RemoveChild(this);
    pieceParent_.reset();
    LeaveOverlaps();
}

void Deco::LeaveOverlaps() {
    // The pieces are held weakly, so one that is already gone is passed over. One removal per
    // recorded entry balances the one AddOverlapChild made for it in Apply.
    for (const auto& weak : lstOverlapPieces_)
        if (const auto piece = weak.lock()) piece->RemoveOverlapChild(this);
    lstOverlapPieces_.clear();
}

Deco::AreaPieceList Deco::LstOverlapPieces() const {
    AreaPieceList alive;
    for (const auto& weak : lstOverlapPieces_)
        if (auto piece = weak.lock()) alive.push_back(std::move(piece));
    return alive;
}

std::vector<IsoRect> Deco::ListColliderRects() const {
    const host::Vector3 n = IsoUtils::RemoveZOfPosition(Position());
    std::vector<IsoRect> rects;
    const std::vector<IsoRect>& fl = *flLocalColliderRects_;
    // Without rectangles of its own the decoration collides with its whole footprint.
    if (fl.empty()) {
        rects.emplace_back(n.x, n.y, Size().x, Size().y);
        return rects;
    }
    const bool odd = (WorldDirect() & 1) != 0;
    rects.reserve(fl.size());
    for (const IsoRect& r : fl) {
        // Offsets and sizes both swap in an odd direction. At n = (5, 6), a rectangle at (1, 0) of
        // size (2, 1) lands at (5, 7) with size (1, 2).
        if (odd)
            rects.emplace_back(n.x + r.PosY, n.y + r.PosX, r.SizeY, r.SizeX);
        else
            rects.emplace_back(n.x + r.PosX, n.y + r.PosY, r.SizeX, r.SizeY);
    }
    return rects;
}

void Deco::SetFLLocalColliderRects(std::vector<IsoRect> rects) {
    flLocalColliderRects_ = std::make_shared<std::vector<IsoRect>>(std::move(rects));
}

void Deco::SetFLLocalColliderRects(std::shared_ptr<std::vector<IsoRect>> rects) {
    // The list is shared with the caller, so later changes to it show up here. Null is replaced by
    // an empty list, because ListColliderRects dereferences the pointer without a check.
    flLocalColliderRects_ = rects ? std::move(rects) : std::make_shared<std::vector<IsoRect>>();
}

// ---- removal ----

namespace {

// Takes the first child of the piece until none is left. A child that does not leave would loop for
// ever: the walk stops there with an error line.
template <class Take>
void DrainChilds(AreaPiece& piece, const Take& take) {
    for (;;) {
        // The list is fetched anew on each round, since taking one child may change it.
        const std::vector<Deco*> childs = piece.LstChilds();
        if (childs.empty()) return;
        Deco* first = childs.front();
        take(first);
        const std::vector<Deco*> after = piece.LstChilds();
        if (!after.empty() && after.front() == first) {
            host::Debug::LogError("Deco.Remove: a child does not leave its piece " + piece.Name());
            return;
        }
    }
}

}  // namespace

void Deco::Remove() {
    if (AreaManager* manager = GetAreaManager()) {
        for (const auto& piece : LstAreaPieces) {
            manager->RemovePiece(piece);
            // A child leaves the list through LeavePlaces inside its own Remove, not through the
            // destruction of its object, so the draining loop moves on at once. Its own children
            // go first in the same way.
            DrainChilds(*piece, [](Deco* child) { child->Remove(); });
        }
    }
    LeavePlaces();
    host::Object::Destroy(gameObject());
}

// Destroys this decoration but keeps the ones standing on it. They are returned in piece order,
// unplaced, with whatever stands on them still attached.
std::vector<Deco*> Deco::RemoveOnlySelf() {
    std::vector<Deco*> unplaced;
    if (AreaManager* manager = GetAreaManager()) {
        for (const auto& piece : LstAreaPieces) {
            DrainChilds(*piece, [&](Deco* child) {
                unplaced.push_back(child);
                // A null parent makes Apply call LeavePlaces, which takes the child out of the
                // container and back to floor level before this object is destroyed.
                child->Apply(nullptr, nullptr);
            });
            manager->RemovePiece(piece);
        }
    }
    LeavePlaces();
    host::Object::Destroy(gameObject());
    return unplaced;
}

void Deco::RemoveChilds() {
    for (const auto& piece : LstAreaPieces) DrainChilds(*piece, [](Deco* child) { child->Remove(); });
}

void Deco::OnDestroy() {
    if (AreaManager* manager = GetAreaManager())
        for (const auto& piece : LstAreaPieces) manager->RemovePiece(piece);
    // ForgetChild rather than RemoveChild, so the transform and position of an object being
    // destroyed are not touched. After Remove or RemoveOnlySelf the parent link is already cleared
    // and this step does nothing.
    if (const std::shared_ptr<AreaPiece> parent = PieceParent()) parent->ForgetChild(this);
    pieceParent_.reset();
    LeaveOverlaps();
    IsoObject::OnDestroy();
}

// ---- tree ----

DecoRoot* Deco::Root() const {
    // Asks the piece, which asks its owner, and so on upwards. The stored root_ therefore counts
    // only for a decoration that stands on no piece.
    if (const auto piece = PieceParent()) return piece->Root();
    return root_.Get();
}

void Deco::SetRoot(DecoRoot* root) {
    root_ = root;
}

// A decoration on no piece is level 0, one standing on its pieces is level 1, one on top of that
// level 2.
int Deco::TreeLevel() const {
    int level = 0;
    for (auto piece = PieceParent(); piece;) {
        ++level;
        const Deco* owner = piece->DecoParent();
        piece = owner ? owner->PieceParent() : nullptr;
    }
    return level;
}

// Lists each child directly before its own descendants; this decoration itself is left out.
std::vector<Deco*> Deco::GetAllChilds() {
    std::vector<Deco*> result;
    GetChildRecrusive(result, this);
    return result;
}

void Deco::GetChildRecrusive(std::vector<Deco*>& lstResult, Deco* deco) {
    if (!deco) return;
    for (const auto& piece : deco->LstAreaPieces)
        for (Deco* child : piece->LstChilds()) {
            lstResult.push_back(child);
            GetChildRecrusive(lstResult, child);
        }
}

// The search starts with this decoration, so it can be among the results. An empty match adds
// nothing.
void Deco::GetDecosInChilds(const FindDecoMatch& match, std::vector<Deco*>& lstResult) {
    if (match) GetDecoInChildRecrusive(lstResult, this, match);
}

void Deco::GetDecoInChildRecrusive(std::vector<Deco*>& lstResult, Deco* deco, const FindDecoMatch& match) {
    if (!deco || !match) return;
    if (match(deco)) lstResult.push_back(deco);
    for (const auto& piece : deco->LstAreaPieces)
        for (Deco* child : piece->LstChilds()) GetDecoInChildRecrusive(lstResult, child, match);
}

Deco* Deco::GetFirstDecoInChilds(const FindDecoMatch& match) {
    Deco* result = nullptr;
    if (match) GetFirstDecoInChildRecrusive(result, this, match);
    return result;
}

void Deco::GetFirstDecoInChildRecrusive(Deco*& result, Deco* deco, const FindDecoMatch& match) {
    // A result that is already set ends the search, so the first match in parent-before-child
    // order wins; null means none was found.
    if (result || !deco || !match) return;
    if (match(deco)) {
        result = deco;
        return;
    }
    for (const auto& piece : deco->LstAreaPieces)
        for (Deco* child : piece->LstChilds()) {
            GetFirstDecoInChildRecrusive(result, child, match);
            if (result) return;
        }
}

void Deco::Foreach(const std::function<void(Deco*)>& func, bool includeMe) {
    if (func) ForeachRecrusive(this, func, includeMe);
}

void Deco::ForeachRecrusive(Deco* deco, const std::function<void(Deco*)>& func, bool includeMe) {
    if (!deco || !func) return;
    // func runs before this decoration's pieces are read, and siblings are walked from a copied
    // list of raw pointers, so func must not free decorations during the walk. includeMe affects
    // only the starting one; descendants are always passed on with true.
    if (includeMe) func(deco);
    for (const auto& piece : deco->LstAreaPieces)
        for (Deco* child : piece->LstChilds()) ForeachRecrusive(child, func, true);
}

// ---- info and export ----

DecoDataArray Deco::MakeDataArray(const DecoExportParam& param) const {
    DecoDataArray data;
    data.Position = DecoVector3(Position());
    data.WorldDirect = WorldDirect();
    data.Group = group_;
    // Without an Info object the field keeps its default.
    if (Info) data.Info = Info->ExportToJson(param);
    return data;
}

nlohmann::ordered_json Deco::ExportDataSelf(const DecoExportParam& param) const {
    return MakeDataArray(param).ToJsonObject();
}

Deco::ExportResult Deco::ExportData(const DecoExportParam& param, const FindDecoMatch& match) {
    ExportResult result;
    ExportDataRecrusive(result, this, param, match);
    return result;
}

void Deco::ExportDataRecrusive(ExportResult& dataResult, Deco* deco, const DecoExportParam& param,
                               const FindDecoMatch& match) {
    if (!deco) return;
    // Keys are levels counted from the top of the tree, not from the starting decoration, so an
    // export begun at level 2 has 2 as its lowest key. A decoration that fails the match is left
    // out, but its children are still visited.
    if (!match || match(deco)) dataResult[deco->TreeLevel()].push_back(deco->ExportDataSelf(param));
    for (const auto& piece : deco->LstAreaPieces)
        for (Deco* child : piece->LstChilds()) ExportDataRecrusive(dataResult, child, param, match);
}

// ---- notices and template data ----

void Deco::TurnOffNotice() {
    // Either notice may be unset or already destroyed, so each is checked by itself.
    if (host::GameObject* n = notice_.Get()) n->SetActive(false);
    if (host::GameObject* n = noticeUnlockTheme_.Get()) n->SetActive(false);
}

void Deco::TurnOnNotice() {
    if (host::GameObject* n = notice_.Get()) n->SetActive(true);
    if (host::GameObject* n = noticeUnlockTheme_.Get()) n->SetActive(true);
}

void Deco::SetNotices(host::GameObject* notice, host::GameObject* noticeUnlockTheme) {
    notice_ = notice;
    noticeUnlockTheme_ = noticeUnlockTheme;
}

AreaManager* Deco::GetAreaManager() const {
    return areaManager_.Get();
}

void Deco::SetAreaManager(AreaManager* manager) {
    // Has to be set before Apply is to place the decoration's own pieces, since that step runs
    // only with a manager.
    areaManager_ = manager;
}

}  // namespace velmo
