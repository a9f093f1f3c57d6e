/*
 * Files area pieces by plane, searches those planes for a place for a decoration, and runs
 * operations over the rooms. Move asks GetValidPieceInAArea about each area whose face the
 * decoration accepts and keeps the best answer; the areas it walks are the ones AddPiece and
 * RemovePiece maintain. Room walks go through ListRooms, which leaves out destroyed rooms. Turning
 * the world relies on the layout that CalculateWorldIso records once, before the first turn moves
 * any room.
 */
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/Deco/Scripts/Areas/Calculator.h"

namespace velmo {

namespace {

// Whether the piece is offered by deco or by anything standing on it: such a piece moves with deco, so
// standing on it would make a cycle.
bool IsOwnedInSubtree(const AreaPiece& piece, const Deco* deco) {
    // Climbs from the piece's decoration to the piece that one stands on, and so on up to the
    // root. For a lamp on a table on a rug, the lamp's piece leads to lamp, table and rug, so it
    // is ruled out when the rug is moved.
    for (const Deco* owner = piece.DecoParent(); owner;) {
        if (owner == deco) return true;
        const std::shared_ptr<AreaPiece> below = owner->PieceParent();
        owner = below ? below->DecoParent() : nullptr;
    }
    return false;
}

// The mask test as the shift works on a 32-bit int: only the low five bits of the face count.
bool AcceptsFace(int mask, int face) {
    // Face 2 becomes bit 4: a mask of 5 (faces 0 and 2) already has it and accepts, a mask of 1
    // does not.
    const int bit = static_cast<int>(1u << (static_cast<unsigned>(face) & 31u));
    return (mask | bit) == mask;
}

// Enough for the lone pieces of the decos re-applied at once; more are freed.
constexpr std::size_t kSpareAreas = 16;

// Even directions are compared by X and odd ones by Y, the axis that tells parallel walls apart.
int WallLine(const AreaPiece& piece) {
    return (piece.WorldDirect() & 1) == 0 ? piece.X() : piece.Y();
}

}  // namespace

// ---- filing ----

void AreaManager::AddPiece(const std::shared_ptr<AreaPiece>& piece) {
    if (!piece) return;
    std::vector<std::shared_ptr<Area>>& areas = piece->IsWall ? lstWallArea_ : lstFloorArea_;
    if (!piece->Alone) {
        for (const auto& area : areas) {
            // Walls must agree on both X and Y, floors on height alone; the face must match too.
            const bool same =
                piece->IsWall ? area->X == piece->X() && area->Y == piece->Y() : area->Z == piece->Z();
            if (area->Face == piece->Face && same) {
                area->AddPiece(piece);
                piece->SetAreaParent(area);
                return;
            }
        }
    }
    std::shared_ptr<Area> area;
    if (spareAreas_.empty()) {
        area = std::make_shared<Area>();
    } else {
        area = std::move(spareAreas_.back());
        spareAreas_.pop_back();
        // A spare still carries the plane of its last use, and the code below fills in only the
        // fields of one kind.
        area->Reset();
    }
    area->IsWall = piece->IsWall;
    area->Face = piece->Face;
    if (piece->IsWall) {
        area->X = piece->X();
        area->Y = piece->Y();
    } else {
        area->Z = piece->Z();
    }
    area->AddPiece(piece);
    // The link back lets RemovePiece find the area without searching the lists.
    piece->SetAreaParent(area);
    areas.push_back(std::move(area));
}

bool AreaManager::RemovePiece(const std::shared_ptr<AreaPiece>& piece) {
    if (!piece) return false;
    std::shared_ptr<Area> area = piece->AreaParent();
    if (!area || !area->RemovePiece(piece)) return false;
    piece->SetAreaParent(nullptr);
    if (area->IsEmpty()) {
        auto& areas = area->IsWall ? lstWallArea_ : lstFloorArea_;
        // The list's reference goes first, so that a use count of 1 below means this local pointer
        // is the last holder.
        areas.erase(std::remove(areas.begin(), areas.end(), area), areas.end());
        // Only an area that no walk still holds is handed out again.
        if (area.use_count() == 1 && spareAreas_.size() < kSpareAreas) spareAreas_.push_back(std::move(area));
    }
    return true;
}

// ---- placement ----

std::optional<AreaManager::MoveData> AreaManager::Move(Deco* deco) {
    if (!deco) return std::nullopt;
    const bool wall = deco->IsWallHang;
    // A copy: nothing below changes the lists, but the areas must outlive the walk.
    const std::vector<std::shared_ptr<Area>> areas = wall ? lstWallArea_ : lstFloorArea_;
    std::optional<MoveData> best;
    for (const auto& area : areas) {
        if (!AcceptsFace(deco->CanInFaces, area->Face)) continue;
        MoveData c = GetValidPieceInAArea(*area, deco, wall);
        // The first accepted area's answer is kept whatever its shape, so an empty result means
        // that no area was asked.
        if (!best) {
            best = std::move(c);
            continue;
        }
        // A placeable answer beats any other, and a blocked one beats one that is neither. Between
        // two placeable answers the smaller wall line or the higher floor wins: floors at 0 and 2
        // give 2. Ties keep the earlier area.
        const MoveData& b = *best;
        bool better = false;
        if (!b.piece && c.piece)
            better = true;
        else if (!b.piece && !c.piece)
            better = !b.ListOverlaps && c.ListOverlaps;
        else if (b.piece && c.piece)
            better = wall ? WallLine(*c.piece) < WallLine(*b.piece) : c.piece->Z() > b.piece->Z();
        if (better) best = std::move(c);
    }
    return best;
}

AreaManager::MoveData AreaManager::GetValidPieceInAArea(const Area& area, Deco* deco, bool needSameDirect) {
    const std::vector<std::shared_ptr<AreaPiece>> pieces = area.LstPieces();
    if (pieces.empty() || !deco) return {};

    const host::Vector3 p = deco->Position();
    // Height is folded into both floor axes, so a decoration at (2, 3, 1) is tested at (3, 4).
    const float b = p.x + p.z, d = p.y + p.z;
    const host::Vector3 s = deco->Size();
    // Points that the pieces must cover between them, besides the origin (b, d) that picks the
    // anchor.
    std::vector<host::Vector2> points;
    if (deco->IsWallHang) {
        // With size (3, 1, 2) at (3, 4), the far end e is (5, 4); the height adds the origin (3,
        // 4) and the raised far end (6, 5).
        const host::Vector2 e = s.x > 1 ? host::Vector2(b + s.x - 1, d) : host::Vector2(b, d + s.y - 1);
        points.push_back(e);
        if (s.z > 1) {
            points.emplace_back(b, d);
            points.emplace_back(e.x + s.z - 1, e.y + s.z - 1);
        }
    } else {
        // The other corners of the footprint: size (2, 3) at (3, 4) adds (4, 4), (3, 6) and (4,
        // 6). A 1 by 1 footprint adds none.
        if (s.x > 1) points.emplace_back(b + s.x - 1, d);
        if (s.y > 1) points.emplace_back(b, d + s.y - 1);
        if (s.x > 1 && s.y > 1) points.emplace_back(b + s.x - 1, d + s.y - 1);
    }

    std::shared_ptr<AreaPiece> anchor;
    std::vector<Deco*> overlaps;
    Deco::AreaPieceList touched;
    for (const auto& piece : pieces) {
        if (piece->IsLock()) continue;
        if (IsOwnedInSubtree(*piece, deco)) continue;
        if (needSameDirect && piece->WorldDirect() != deco->WorldDirect()) continue;
        if (!piece->IsCollideWithDeco({b, d, 0}, s)) continue;
        if (!anchor && piece->ContainsPoint({b, d})) anchor = piece;
        // Each piece strikes off the points it contains, so several adjoining pieces can carry one
        // decoration together.
        std::erase_if(points, [&](const host::Vector2& q) { return piece->ContainsPoint(q); });
        // The same decoration may be reported by more than one piece, hence the check before it is
        // added.
        for (Deco* other : piece->GetOverlapChilds(deco))
            if (other != deco && std::find(overlaps.begin(), overlaps.end(), other) == overlaps.end())
                overlaps.push_back(other);
        touched.push_back(piece);
    }

    MoveData data;
    // An uncovered point outranks a blocker: the answer is empty even if overlaps were found.
    if (!points.empty()) return data;
    if (!overlaps.empty()) {
        data.ListOverlaps = std::move(overlaps);
        return data;
    }
    // The anchor can still be null here, when the points were covered but no touched piece
    // contains the origin.
    data.piece = std::move(anchor);
    data.overlapPieces = std::move(touched);
    return data;
}

// ---- export ----

Deco::ExportResult AreaManager::Export(const DecoExportParam& param, const Deco::FindDecoMatch& match) {
    Deco::ExportResult result;
    for (DecoRoot* room : ListRooms())
        for (auto& [level, records] : room->ExportData(param, match)) {
            // Records of one level from different rooms join a single list, each room's after
            // those of the rooms before it.
            auto& list = result[level];
            list.insert(list.end(), std::make_move_iterator(records.begin()),
                        std::make_move_iterator(records.end()));
        }
    return result;
}

nlohmann::ordered_json AreaManager::ToJsonDocument(Deco::ExportResult data) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (auto& [level, records] : data) {
        // The value has to be an array already, or get_ref on the next line would throw.
        nlohmann::ordered_json& list = document[std::to_string(level)] = nlohmann::ordered_json::array();
        list.get_ref<nlohmann::ordered_json::array_t&>() = std::move(records);
    }
    return document;
}

// ---- rooms ----

void AreaManager::AddRoom(DecoRoot* room) {
    if (!room) return;
    lstRooms_.emplace_back(room);
    roomSorting_.AddObject(room);
}

void AreaManager::RemoveRoom(DecoRoot* room) {
    if (!room) return;
    const auto it = std::find(lstRooms_.begin(), lstRooms_.end(), host::Ref<DecoRoot>(room));
    // Done even for a room that is not listed, whereas Remove below runs only for a listed one.
    roomSorting_.RemoveObject(room);
    if (it == lstRooms_.end()) return;
    // Off the list before Remove runs, so ListRooms no longer returns the room during that call.
    lstRooms_.erase(it);
    room->Remove();
}

void AreaManager::ClearAllRooms() {
    // ListRooms hands out a separate vector, so the loop does not depend on lstRooms_ staying
    // unchanged while rooms are removed.
    for (DecoRoot* room : ListRooms()) room->Remove();
    lstRooms_.clear();
    roomSorting_.ClearAll();
}

void AreaManager::SortRoom() {
    roomSorting_.Sort();
}

void AreaManager::LockARoom(int index) {
    // The index counts stored entries, destroyed rooms included: after the second of three rooms
    // is destroyed, the third is still index 2 here but index 1 in ListRooms.
    if (index < 0 || index >= static_cast<int>(lstRooms_.size())) return;
    if (DecoRoot* room = lstRooms_[static_cast<std::size_t>(index)].Get()) room->Lock();
}

void AreaManager::UnLockARoom(int index) {
    if (index < 0 || index >= static_cast<int>(lstRooms_.size())) return;
    if (DecoRoot* room = lstRooms_[static_cast<std::size_t>(index)].Get()) room->UnLock();
}

void AreaManager::TurnOffAllNotices() {
    for (DecoRoot* room : ListRooms()) room->TurnOffNotice();
}

void AreaManager::TurnOnAllNotices() {
    for (DecoRoot* room : ListRooms()) room->TurnOnNotice();
}

std::vector<DecoRoot*> AreaManager::ListRooms() const {
    std::vector<DecoRoot*> rooms;
    rooms.reserve(lstRooms_.size());
    for (const auto& ref : lstRooms_)
        if (DecoRoot* room = ref.Get()) rooms.push_back(room);
    return rooms;
}

// ---- turning the world ----

void AreaManager::CalculateWorldIso() {
    if (isCalculateWorldIso_) return;
    const std::vector<DecoRoot*> rooms = ListRooms();
    if (!rooms.empty()) {
        float minX = std::numeric_limits<float>::max(), minY = minX;
        // lowest() is the most negative float; min() would be a tiny positive one and spoil the
        // maximum for rooms at negative coordinates.
        float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
        for (const DecoRoot* room : rooms) {
            const host::Vector3 p = room->Position(), s = room->Size();
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x + s.x);
            maxY = std::max(maxY, p.y + s.y);
        }
        // Rooms at (0, 0) of size (4, 5) and at (4, 0) of size (3, 5) give a world at (0, 0) of
        // size (7, 5), and the second room's FLLocalIsoPos is (4, 0, 0).
        worldPos_ = {minX, minY, 0};
        worldSize_ = {maxX - minX, maxY - minY};
        for (DecoRoot* room : rooms) room->FLLocalIsoPos = room->Position() - worldPos_;
    }
    isCalculateWorldIso_ = true;
}

void AreaManager::SetWorldDirect(int value) {
    CalculateWorldIso();
    worldDirect_ = value;
    for (DecoRoot* room : ListRooms()) {
        // Works from the recorded FL layout, not from the rooms' current positions, so repeated
        // turns do not build on each other.
        room->SetPosition(Calculator::GetChildWorldPositionFollowParent(
            value, value, room->FLLocalIsoPos, room->FLIsoSize, worldPos_, worldSize_));
        room->SetWorldDirect(value);
        room->Apply(nullptr, nullptr);
    }
}

// ---- walks ----

std::vector<Deco*> AreaManager::GetDecos(const Deco::FindDecoMatch& match) {
    std::vector<Deco*> result;
    // An empty filter yields nothing here, unlike in Export, where it takes everything.
    if (!match) return result;
    for (DecoRoot* room : ListRooms()) room->GetDecosInChilds(match, result);
    return result;
}

void AreaManager::ForeachDecos(const std::function<void(Deco*)>& func) {
    if (!func) return;
    for (DecoRoot* room : ListRooms()) room->Foreach(func, true);
}

void AreaManager::Log() const {
    // The braces list pointers, so neither area list is copied; floors are logged before walls.
    for (const auto& list : {&lstFloorArea_, &lstWallArea_})
        for (const auto& area : *list)
            for (const auto& piece : area->LstPieces()) piece->Log();
}

}  // namespace velmo
