/*
 * Builds a room in two passes: the whole map text is read and checked first, and only a map that
 * passes in full is built. Setup drives the build, finding each decoration's theme atlas and
 * handing the records one by one to ImportADeco, which goes through CreateARoom for a room and
 * through PlaceDeco and CreateDeco for a decoration. They all work on one area manager, so a piece
 * must exist before anything is placed on it. Setup can be suspended at each atlas load and must
 * test its handles again before it touches that manager.
 */
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Utils/DecoSetup.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/text/Format.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

// An absent vector passes. The comparison is negated so that NaN, which compares false with
// everything, is refused along with values beyond the limit; exactly 100000 still passes.
bool Within(const std::optional<DecoVector3>& v) {
    if (!v) return true;
    for (float c : {v->X, v->Y, v->Z})
        if (!(std::fabs(c) <= RoomManager::kMaxCoordinate)) return false;
    return true;
}

std::string Text(host::Vector3 v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

void RoomManager::SetSceneRoom(UISceneRoom* scene) { sceneRoom_ = scene; }

// Stops at the first record that fails, so the answer holds either every record or none. A null
// error pointer is allowed and only drops the reason.
std::optional<std::vector<RoomManager::MapRecord>> RoomManager::ReadMap(std::string_view json, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<std::vector<MapRecord>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    std::optional<DecoDataLevels> levels = DecoDataReader::Read(json, &why);
    if (!levels) return fail(why);

    std::vector<MapRecord> records;
    for (auto& [level, list] : *levels) {  // ascending: every parent is placed before what stands on it
        for (std::size_t i = 0; i < list.size(); ++i) {
            MapRecord record{level, static_cast<int>(i), std::move(list[i]), std::nullopt};
            // This reference points into record, so it must not be used once the push_back below
            // has moved record away.
            const DecoDataArray& data = record.Data;
            const std::string where = "level " + std::to_string(level) + " record " + std::to_string(i) + ": ";
            if (data.WorldDirect < 0 || data.WorldDirect > 3)
                return fail(where + "\"WorldDirect\" " + std::to_string(data.WorldDirect) + " is outside 0 to 3");
            if (!Within(data.Position) || !Within(data.Size)) return fail(where + "a coordinate is out of range");
            if (data.Size) {
                // Z may be 0 where X and Y may not: a size of 4, 5, 0 passes and 0, 5, 3 fails.
                if (!(data.Size->X > 0 && data.Size->Y > 0 && data.Size->Z >= 0))
                    return fail(where + "the room's \"Size\" is not above 0");
            } else if (!data.Info) {
                return fail(where + "a decoration without \"Info\"");
            } else if (!data.Info->empty()) {
                // An empty Info text skips this parse and is no error: the record is kept without
                // Info, and Setup later passes over it without a log line.
                std::string infoError;
                record.Info = DecoInfo::FromJson(*data.Info, &infoError);
                if (!record.Info) return fail(where + "\"Info\": " + infoError);
            }
            records.push_back(std::move(record));
        }
    }
    return records;
}

void RoomManager::Fail(const std::string& error) {
    if (UISceneRoom* scene = sceneRoom_.Get())
        scene->LeaveRoom(error);
    else
        host::Debug::LogError(error);
}

host::Task<std::optional<RoomManager::Silhouettes>> RoomManager::Setup(std::string json, host::Color defaultColor) {
    // The scene can destroy this object during an await, so self is tested before any member is
    // read again. The text and colour are taken by value so that they live as long as the
    // coroutine.
    const host::Ref<RoomManager> self(this);
    AreaManager* area = areaManager_.Get();
    if (!area) {
        Fail("RoomManager has no area manager");
        co_return std::nullopt;
    }
    // Clearing comes before reading, so a map that fails to read leaves the area without its
    // former rooms too.
    area->ClearAllRooms();
    std::string error;
    std::optional<std::vector<MapRecord>> records = ReadMap(json, &error);
    if (!records) {
        Fail("Room map cannot be read: " + error);
        co_return std::nullopt;
    }

    auto& kit = VelmoResourceManager::StreamingAssetKit();
    const host::Ref<VelmoAtlas> shadowAtlas = co_await kit.LoadAtlasAsync(kShadowAtlas);
    if (!self || !self->areaManager_) co_return std::nullopt;  // the scene went while the atlas loaded

    Silhouettes result;
    std::set<int> reported;  // one line per missing id
    for (const MapRecord& record : *records) {
        const DecoInfo* info = record.Data.Size || !record.Info ? nullptr : &*record.Info;
        host::Ref<VelmoAtlas> theme;
        if (info) {
            if (const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(info->Id)) {
                const std::string themeName = std::to_string(row->ThemeId);
                // A theme that is already loaded is used without suspending; only a missing one
                // costs an await and the handle test after it.
                theme = VelmoResourceManager::GetAtlas(themeName);
                if (!theme) {
                    theme = co_await kit.LoadAtlasAsync(themeName);
                    if (!self || !self->areaManager_) co_return std::nullopt;
                }
                if (!theme && reported.insert(info->Id).second)
                    host::Debug::LogError("Room map: deco " + std::to_string(info->Id) + " skipped, no theme atlas " +
                                            themeName);
            } else if (reported.insert(info->Id).second) {
                host::Debug::LogError("Room map: deco " + std::to_string(info->Id) + " skipped, no ConfigDeco row");
            }
        }
        // Records whose row or atlas is missing come here as well: with a null atlas CreateDeco
        // answers null and nothing is added. Rooms need no atlas and are built regardless.
        if (auto shadow = self->ImportADeco(record.Data, info, theme.Get(), shadowAtlas.Get(), defaultColor))
            result.push_back(std::move(*shadow));
    }
    // An empty list is still a success, for a map with nothing left to place; nullopt is kept for
    // failure.
    co_return result;
}

std::optional<QLXDecoShadow> RoomManager::ImportADeco(const DecoDataArray& data, const DecoInfo* info,
                                                      const VelmoAtlas* themeAtlas, const VelmoAtlas* shadowAtlas,
                                                      const host::Color& defaultColor) {
    AreaManager* area = areaManager_.Get();
    if (!area) return std::nullopt;
    const host::Vector3 position = data.Position ? data.Position->ToVector3() : host::Vector3{};
    if (data.Size) {
        // Setup passes no info for a room, so rooms are numbered by how many the area lists
        // already: 0 for the first, then 1.
        const int index = info ? info->Id : static_cast<int>(area->ListRooms().size());
        CreateARoom(index, position, data.Size->ToVector3());
        return std::nullopt;
    }
    if (!info) return std::nullopt;
    QLXDeco* deco = PlaceDeco(data, *info, themeAtlas);
    if (!deco) return std::nullopt;
    deco->SetGroup(data.Group);
    // Only a negative FillIndex leaves the decoration to the player; 0 already counts as filled.
    // The group is set before this return, so scenery and filled decorations carry it too.
    if (info->IsStatic || info->FillIndex >= 0) return std::nullopt;  // scenery, or filled already

    // The tray shows the deco's own sprite: taken before the silhouette replaces it.
    const host::Ref<host::Sprite> sprite = deco->Spr() ? deco->Spr()->sprite() : host::Ref<host::Sprite>();
    QLXDecoShadow shadow(deco, info->Id, info->Color, sprite, data.Group);
    // A decoration's own shadow colour wins over the room's default.
    const host::Color colour =
        info->ShadowColor.empty() ? defaultColor : tarn::utils::OxUtils::HexToColor(info->ShadowColor, 255);
    deco->ShowShadow(shadowAtlas, colour);
    return shadow;
}

QLXDeco* RoomManager::PlaceDeco(const DecoDataArray& data, const DecoInfo& info, const VelmoAtlas* themeAtlas) {
    AreaManager* area = areaManager_.Get();
    QLXDeco* deco = area ? CreateDeco(info.Id, info.Color, themeAtlas) : nullptr;
    if (!deco) return nullptr;
    deco->Info = std::make_shared<DecoInfo>(info);
    // Move is given only the decoration, so its position and direction must be set before the
    // call.
    deco->SetPosition(data.Position ? data.Position->ToVector3() : host::Vector3{});
    deco->SetWorldDirect(data.WorldDirect);
    const std::optional<AreaManager::MoveData> place = area->Move(deco);
    if (!place || !place->piece) {
        host::Debug::LogError(host::Format("Import deco fail Id: {0}, Direct: {1}, Pos: {2} ", info.Id,
                                           data.WorldDirect, Text(deco->Position())));
        deco->Remove();
        return nullptr;
    }
    deco->Apply(place->piece, &place->overlapPieces);
    return deco;
}

DecoRoot* RoomManager::CreateARoom(int index, host::Vector3 position, host::Vector3 size) {
    AreaManager* area = areaManager_.Get();
    host::GameObject* go = host::Object::Instantiate(roomTemplate_, transform());
    DecoRoot* room = go ? go->GetComponent<DecoRoot>() : nullptr;
    if (!room || !area) {
        host::Debug::LogError("RoomManager cannot make a room from template \"" + roomTemplate_ + "\"");
        if (go) host::Object::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    auto info = std::make_shared<DecoInfo>();
    info->Id = index;
    DecoSetup::SetupRoom(*room, *area, std::move(info), position, DecoSetup::RoomParameters(size, 0));
    area->SortRoom();
    return room;
}

QLXDeco* RoomManager::CreateDeco(int decoId, int colorId, const VelmoAtlas* atlas) {
    const ConfigDecoRecord* row = ConfigManager::ConfigDeco().GetDecoById(decoId);
    // Checked before the template is copied, so a missing row or atlas leaves no stray object in
    // the scene.
    if (!row || !atlas) return nullptr;
    const DecoParameters parameters = DecoSetup::DecoParametersOf(*row, colorId, *atlas);

    host::GameObject* go = host::Object::Instantiate(decoTemplate_, transform());
    QLXDeco* deco = go ? go->GetComponent<QLXDeco>() : nullptr;
    if (!deco) {
        host::Debug::LogError("RoomManager cannot make a deco from template \"" + decoTemplate_ + "\"");
        if (go) host::Object::Destroy(go);
        return nullptr;
    }
    go->SetActive(true);
    deco->SetAreaManager(areaManager_.Get());
    deco->SetupParameters(parameters);
    go->SetName(std::to_string(decoId));
    return deco;
}

void RoomManager::RemoveAllRooms() {
    if (AreaManager* area = areaManager_.Get()) area->ClearAllRooms();
}

host::Vector3 RoomManager::GetCenterMapPos(host::Vector3 size) {
    const host::Vector2 world = IsoWorld::IsoToWorld(size);
    return {world.x, -world.y, 0};
}

host::Task<> RoomManager::LoadATheme(int themeId, int index, int count) {
    co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(std::to_string(themeId));
    // A count of 0 or less would break the division below. With 4 themes, index 0 shows 0.5 and
    // index 3 shows 0.875. The load's result is not examined, so progress moves even when no atlas
    // came.
    if (count <= 0 || !VelmoSceneManager::IsInstanceValid()) co_return;
    VelmoSceneManager::Instance()->SetLoadingDataProcess(0.5f +
                                                         static_cast<float>(index) / (2.0f * static_cast<float>(count)));
}

}  // namespace velmo
