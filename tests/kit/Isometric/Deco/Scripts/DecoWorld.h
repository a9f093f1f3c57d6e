#pragma once
// A small placement world for the decoration tests and benchmarks: an area manager and builders for rooms
// and a handful of decoration kinds, made as a creator does (set-up, info, position, direction, then the
// placement search and Apply). Needs a running engine; no test framework.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/assets/Sprite.h"
#include "host/assets/Texture2D.h"
#include "host/core/GameObject.h"
#include "host/physics/BoxCollider2D.h"
#include "host/render/SpriteRenderer.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"
#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

namespace velmo::testing {

// The faces the kinds below use.
enum WorldFace { TileFace = 1, AboveIndoorFace = 4, WallpaperFace = 7, ShortWallpaperFace = 8 };

// The test's own info: the decoration's kind, by name.
class KindInfo : public IDecoInfo {
public:
    explicit KindInfo(std::string kind) : Kind(std::move(kind)) {}
    std::optional<std::string> ExportToJson(const DecoExportParam&) const override {
        return nlohmann::ordered_json{{"Kind", Kind}}.dump();
    }
    std::string Kind;
};

class DecoWorld {
public:
    DecoWorld() { manager = host::GameObject::Create("World")->AddComponent<AreaManager>(); }

    // room: floor (Tile face; its children sort in the room's "Indoor" group) and a back wall along y at
    // its x (Wallpaper, own group); its floor sprite comes from the template, drawn at its iso size.
    // carpet 2x2 and box 1x1 on tiles; table 2x1 with a tabletop (AboveIndoor) at height 1; vase 1x1 on
    // tabletops; panel 1x2x2 on wallpaper offering a short wallpaper; picture 1x1x1 on short wallpaper.
    DecoParameters ParametersOf(const std::string& kind, host::Vector3 roomSize = {6, 4, 1}) {
        DecoParameters p;
        p.FLSprite = &front;
        p.BRSprite = &back;
        p.ColliderLayer = 13;
        if (kind == "room") {
            p.FLSize = roomSize;
            p.SortingLayerName = "Tile";
            p.FLSprite = p.BRSprite = &floor;
            p.ListAreas.push_back(Area(false, TileFace, "Indoor", {}, {roomSize.x, roomSize.y}, true));
            p.ListAreas.push_back(Area(true, WallpaperFace, "Tile", {}, {roomSize.y, 3}, false));
        } else if (kind == "carpet") {
            p.FLSize = {2, 2, 1};
            p.SortingLayerName = "Carpet";
            p.FLSprite = p.BRSprite = &front;
            p.CanInFaces = 1 << TileFace;
        } else if (kind == "box" || kind == "table") {
            p.FLSize = kind == "box" ? host::Vector3(1, 1, 1) : host::Vector3(2, 1, 1);
            p.SortingLayerName = "Indoor";
            p.CanInFaces = 1 << TileFace;
            if (kind == "table")
                p.ListAreas.push_back(Area(false, AboveIndoorFace, "Indoor", {0, 0, 1}, {2, 1}, false));
        } else if (kind == "vase") {
            p.FLSize = {1, 1, 1};
            p.SortingLayerName = "Indoor";
            p.CanInFaces = 1 << AboveIndoorFace;
        } else if (kind == "panel") {
            p.FLSize = {1, 2, 2};
            p.IsWallHang = true;
            p.SortingLayerName = "Tile";
            p.CanInFaces = 1 << WallpaperFace;
            p.ListAreas.push_back(Area(true, ShortWallpaperFace, "Tile", {}, {2, 2}, false));
        } else if (kind == "picture") {
            p.FLSize = {1, 1, 1};
            p.IsWallHang = true;
            p.SortingLayerName = "Tile";
            p.CanInFaces = 1 << ShortWallpaperFace;
        }
        return p;
    }

    // A decoration set up with a sprite object of its own and a collider, facing direct at position.
    template <class T = Deco>
    T* Create(const std::string& kind, host::Vector3 position, int direct = 0,
              host::Vector3 roomSize = {6, 4, 1}) {
        host::GameObject* go = host::GameObject::Create(kind);
        T* deco = go->AddComponent<T>();
        deco->SetAreaManager(manager);
        deco->SetSpr(
            host::GameObject::Create("Sprite", go->transform())->AddComponent<host::SpriteRenderer>());
        deco->SetBoxCol(go->AddComponent<host::BoxCollider2D>());
        if (kind == "room") {
            deco->Spr()->SetSprite(&floor);
            deco->Spr()->SetDrawMode(host::SpriteDrawMode::Tiled);
        }
        deco->SetupParameters(ParametersOf(kind, roomSize));
        deco->Info = std::make_shared<KindInfo>(kind);
        deco->SetPosition(position);
        deco->SetWorldDirect(direct);
        return deco;
    }

    // A room made and entered as a room's creator does.
    DecoRoot* AddRoom(host::Vector3 position, int direct = 0, host::Vector3 size = {6, 4, 1}) {
        DecoRoot* room = Create<DecoRoot>("room", position, direct, size);
        room->SetRoot(room);
        room->SetFLIsoPos(position);
        room->Apply(nullptr, nullptr);
        manager->AddRoom(room);
        manager->SortRoom();
        return room;
    }

    // The placement search and Apply with its answer; whether the decoration now stands.
    bool Place(Deco* deco) {
        std::optional<AreaManager::MoveData> data = manager->Move(deco);
        if (!data) return false;
        deco->Apply(data->piece, &data->overlapPieces);
        return deco->PieceParent() != nullptr;
    }
    Deco* Place(const std::string& kind, host::Vector3 position, int direct = 0) {
        Deco* deco = Create(kind, position, direct);
        Place(deco);
        return deco;
    }

    // Reads a document of the export's form: levels ascending, records in order; a record with "Size"
    // is a room, any other a decoration of the kind its "Info" names.
    void Load(const nlohmann::json& document) {
        std::map<int, const nlohmann::json*> levels;
        for (const auto& [name, records] : document.items()) levels[std::stoi(name)] = &records;
        for (const auto& [level, records] : levels)
            for (const auto& record : *records) {
                const auto info = nlohmann::json::parse(record.at("Info").get<std::string>());
                const host::Vector3 position = Read(record, "Position");
                const int direct = record.value("WorldDirect", 0);
                if (record.contains("Size"))
                    AddRoom(position, direct, Read(record, "Size"));
                else
                    Place(info.at("Kind").get<std::string>(), position, direct);
            }
    }

    std::string ExportText() { return AreaManager::ToJsonDocument(manager->Export({}, nullptr)).dump(); }

    AreaManager* manager = nullptr;
    host::Texture2D sheet{"sheet", "sheet.png", 64, 64};
    // The pivot sits at the bottom, a quarter in: a mirrored sprite shows it.
    host::Sprite front{"front", &sheet,
                       host::Sprite::Settings{host::Rect(0, 0, 32, 32), {0.25f, 0.0f}, 100.0f, {}}};
    host::Sprite back{"back", &sheet,
                      host::Sprite::Settings{host::Rect(32, 0, 32, 32), {0.25f, 0.0f}, 100.0f, {}}};
    host::Sprite floor{"floor", &sheet,
                       host::Sprite::Settings{host::Rect(0, 32, 64, 32), {0.5f, 0.0f}, 100.0f, {}}};

private:
    static AreaParameters Area(bool wall, int face, std::string layer, host::Vector3 local,
                               host::Vector2 size, bool rootSorting) {
        AreaParameters a;
        a.IsWall = wall;
        a.Face = face;
        a.SortingLayerName = std::move(layer);
        a.FLLocalPos = local;
        a.PieceSize = size;
        a.UseRootSorting = rootSorting;
        return a;
    }
    static host::Vector3 Read(const nlohmann::json& record, const char* member) {
        if (!record.contains(member)) return {};
        const auto& v = record.at(member);
        return {v.value("X", 0.0f), v.value("Y", 0.0f), v.value("Z", 0.0f)};
    }
};

}  // namespace velmo::testing
