/*
 * Turns a parsed room map into live objects on the area manager. Load checks each record, then
 * sends it to CreateARoom or to CreateDeco; a decoration is afterwards given its info, position,
 * direction and group, and the manager looks for the piece it can stand on. The area manager is
 * the state shared by these steps: what one record puts there is present when the next is placed,
 * so the order of records matters. Bad records are described in the caller's fault list and passed
 * over, and the rest of the map is still built.
 */
#include "tests/game/Content/RoomMapPlacer.h"

#include <charconv>
#include <map>

#include "game/Scripts/Configs/ConfigManager.h"
#include "host/core/GameObject.h"
#include "host/physics/BoxCollider2D.h"
#include "host/render/SpriteRenderer.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"

namespace velmo::testing {

namespace {

// A missing member gives the zero vector and a missing axis gives 0, so {"X": 3, "Z": 1} reads as
// (3, 0, 1). A member that is present must be a JSON object, because value() throws on other
// types.
host::Vector3 Read(const nlohmann::json& record, const char* member) {
    if (!record.contains(member)) return {};
    const nlohmann::json& v = record.at(member);
    return {v.value("X", 0.0f), v.value("Y", 0.0f), v.value("Z", 0.0f)};
}

// The face and the sorting layer tell a room's stacked floors apart; the position is local to the
// room.
AreaParameters Floor(int face, const char* layer, host::Vector3 local, host::Vector2 size) {
    AreaParameters area;
    area.IsWall = false;
    area.Face = face;
    area.SortingLayerName = layer;
    area.FLLocalPos = local;
    area.PieceSize = size;
    return area;
}

// Builds the parts both rooms and decorations need before SetupParameters: the component, its
// manager, a renderer and a collider. The renderer sits on a child object named Sprite, while the
// collider sits on the object itself.
template <class T>
T* Made(const std::string& name, AreaManager* manager) {
    host::GameObject* go = host::GameObject::Create(name);
    T* deco = go->AddComponent<T>();
    deco->SetAreaManager(manager);
    deco->SetSpr(host::GameObject::Create("Sprite", go->transform())->AddComponent<host::SpriteRenderer>());
    deco->SetBoxCol(go->AddComponent<host::BoxCollider2D>());
    return deco;
}

}  // namespace

// Registers the room with the manager before returning, so it is there for the records that
// follow.
DecoRoot* RoomMapPlacer::CreateARoom(const host::Vector3& position, const host::Vector3& size) {
    // Counts over the placer's lifetime, not per map: if one Load made two rooms, the next room is
    // Room2 with Id 2.
    const int index = int(rooms_.size());
    DecoRoot* room = Made<DecoRoot>("Room" + std::to_string(index), manager_);
    DecoParameters p;
    p.FLSize = size;
    p.SortingLayerName = "Default";
    // The three floors cover the same ground and differ in face, layer and height: a size of (8,
    // 6, 4) gives three pieces of 8 by 6, with Tile at local Z 0 and the other two at 1. The
    // room's own Z goes into FLSize alone.
    p.ListAreas = {Floor(1, "Tile", {0, 0, 0}, {size.x, size.y}), Floor(2, "Carpet", {0, 0, 1}, {size.x, size.y}),
                   Floor(3, "Indoor", {0, 0, 1}, {size.x, size.y})};
    // A room is its own root.
    room->SetRoot(room);
    auto info = std::make_shared<DecoInfo>();
    info->Id = index;
    room->Info = info;
    room->SetupParameters(p);
    room->SetPosition(position);
    room->SetFLIsoPos(position);
    room->SetWorldDirect(0);
    // No piece and no overlaps are passed, as a room is not placed through Move the way a
    // decoration is.
    room->Apply(nullptr, nullptr);
    manager_->AddRoom(room);
    manager_->SortRoom();
    rooms_.push_back(room);
    return room;
}

// Needs an Id that has a ConfigDeco row, because the row is used unchecked; Load makes sure of it
// first. The result is set up but not yet placed.
Deco* RoomMapPlacer::CreateDeco(const DecoInfo& info, const VelmoAtlas* atlas, const std::string& where,
                                std::vector<std::string>& faults) {
    const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(info.Id);
    // Color 0 or below adds nothing. Id 120 with Color 2 asks for sprites "120_2" and "120_b_2";
    // with Color 0 it asks for "120" and "120_b".
    const std::string suffix = info.Color > 0 ? "_" + std::to_string(info.Color) : std::string();
    DecoParameters p;
    p.IsWallHang = row->IsWallHang;
    p.SortingLayerName = CellConverter::KeyText(row->SortingLayerName);
    p.FLSize = {float(row->SizeX), float(row->SizeY), float(row->SizeZ)};
    if (atlas) {
        p.FLSprite = atlas->GetSprite(std::to_string(info.Id) + suffix);
        p.BRSprite = atlas->GetSprite(std::to_string(info.Id) + "_b" + suffix);
        if (!p.FLSprite) faults.push_back(where + ": no sprite " + std::to_string(info.Id) + suffix);
        // Without a back sprite the front one is used for both. That is reported unless the row
        // says the back looks like the front, so the fault marks missing art and does not stop the
        // placement.
        if (!p.BRSprite) {
            if (!row->BackLikeFront)
                faults.push_back(where + ": no back sprite " + std::to_string(info.Id) + "_b" + suffix);
            p.BRSprite = p.FLSprite;
        }
    }
    p.CanInFaces = row->CanInAreaFaces;
    p.ColliderLayer = static_cast<int>(row->ColliderLayer);
    *p.ListColliderRects = row->GetListFLLocalColliderRect();
    // A decoration without area rows gets a null list, and then no areas are added.
    if (const auto* areas = ConfigManager::ConfigDecoArea().GetListDecoAreaByDecoId(info.Id))
        for (const ConfigDecoAreaRecord* a : *areas) {
            AreaParameters area;
            area.IsWall = a->IsWall;
            area.Face = static_cast<int>(a->Face);
            area.SortingLayerName = CellConverter::KeyText(a->SortingLayerName);
            area.FLLocalPos = {float(a->FLLocalPosX), float(a->FLLocalPosY), float(a->FLLocalPosZ)};
            area.PieceSize = {float(a->PieceSizeX), float(a->PieceSizeY)};
            area.UseRootSorting = a->UseRootSorting;
            area.Alone = a->Alone;
            p.ListAreas.push_back(area);
        }
    Deco* deco = Made<Deco>(std::to_string(info.Id), manager_);
    deco->SetupParameters(p);
    return deco;
}

// Faults are appended, never cleared, so one list can serve several maps. Rooms and placed
// decorations remain on the manager after the return; rooms are reached through rooms(), not
// through the result.
std::vector<RoomMapPlacer::Placed> RoomMapPlacer::Load(const nlohmann::json& map, const std::string& where,
                                                        std::vector<std::string>& faults) {
    std::vector<Placed> placed;
    if (!map.is_object()) {
        faults.push_back(where + ": not an object of levels");
        return placed;
    }
    // Keyed by number because JSON keys sort as text, which would put "10" before "2". The
    // pointers refer into the caller's map, which outlives this call.
    std::map<int, const nlohmann::json*> levels;
    for (const auto& [key, records] : map.items()) {
        int level = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
        // Three checks, as each lets something through: "x" fails to parse, "3a" parses but leaves
        // a rest, and "03" parses fully but does not print back as written.
        if (error != std::errc() || end != key.data() + key.size() || std::to_string(level) != key) {
            faults.push_back(where + ": level key \"" + key + "\" is not a plain level number");
            continue;
        }
        if (!levels.emplace(level, &records).second) faults.push_back(where + ": level " + key + " twice");
    }
    for (const auto& [level, records] : levels)
        for (const nlohmann::json& record : *records) {
            const std::string at = where + " level " + std::to_string(level);
            // contains() has to come first, since operator[] on a const json must not be given an
            // absent key.
            if (!record.contains("Info") || !record["Info"].is_string()) {
                faults.push_back(at + ": a record without Info");
                continue;
            }
            std::string error;
            const std::optional<DecoInfo> info = DecoInfo::FromJson(record["Info"].get<std::string>(), &error);
            if (!info) {
                faults.push_back(at + ": Info " + error);
                continue;
            }
            // Tested after Info, so a room record needs a readable Info too, although the room
            // takes its Id from its index.
            if (record.contains("Size")) {
                CreateARoom(Read(record, "Position"), Read(record, "Size"));
                continue;
            }
            const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(info->Id);
            if (!row) {
                faults.push_back(at + ": " + std::to_string(info->Id) + " is no ConfigDeco row");
                continue;
            }
            // Two different nulls: without an atlas function the decoration is built with no
            // sprites, while a function that finds no atlas makes the record a fault.
            const VelmoAtlas* atlas = atlas_ ? atlas_(std::to_string(row->ThemeId)) : nullptr;
            if (atlas_ && !atlas) {
                faults.push_back(at + ": no theme atlas " + std::to_string(row->ThemeId));
                continue;
            }
            Deco* deco = CreateDeco(*info, atlas, at, faults);
            deco->Info = std::make_shared<DecoInfo>(*info);
            const host::Vector3 position = Read(record, "Position");
            const int direct = record.value("WorldDirect", 0);
            // Set before Move, which is given only the decoration and has to find its place from
            // what it carries.
            deco->SetPosition(position);
            deco->SetWorldDirect(direct);
            deco->SetGroup(record.value("Group", 0));
            const std::optional<AreaManager::MoveData> move = manager_->Move(deco);
            // Either no move at all or a move without a piece counts as a failed placement.
            if (!move || !move->piece) {
                faults.push_back(at + ": Import deco fail Id: " + std::to_string(info->Id) + ", Direct: " +
                                 std::to_string(direct) + ", Pos: " + std::to_string(position.x) + "," +
                                 std::to_string(position.y) + "," + std::to_string(position.z));
                // Taken away again, so a decoration that found no place is neither left behind nor
                // returned.
                deco->Remove();
                continue;
            }
            deco->Apply(move->piece, &move->overlapPieces);
            // Keeps the position and direction read from the record, so a caller can compare them
            // with where the decoration ended up.
            placed.push_back({level, *info, deco, position, direct, record.value("Group", 0)});
        }
    return placed;
}

}  // namespace velmo::testing
