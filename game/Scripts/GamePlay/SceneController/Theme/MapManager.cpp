/*
 * Loads a theme map in coroutines that have to outlast a scene change. Init records the id and
 * passes a Ref of the manager to Load, which empties the area manager, parses the text, preloads
 * the theme's atlases and then takes the records in map order, each through AtlasOf and then
 * ImportADeco. The area manager is reached through the room builder, so losing either one stops
 * the build. Failures after the id check go through LeaveToThemeTab, which uses left_ to leave
 * just once.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/MapManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

AreaManager* MapManager::GetAreaManager() const {
    RoomManager* builder = builder_.Get();
    return builder ? builder->GetAreaManager() : nullptr;
}

// An id such as 0 returns a finished task with no value, leaves mapId_ as it was and does not
// leave the scene. Otherwise the text is moved into Load, whose coroutine keeps its own copy and a
// Ref it can test after each wait.
host::Task<std::optional<MapManager::Silhouettes>> MapManager::Init(int mapId, std::string json) {
    if (mapId < 1) {
        host::Debug::LogError(host::Format("Id invalid: {0}", mapId));
        return host::FromResult(std::optional<Silhouettes>());
    }
    mapId_ = mapId;
    return Load(host::Ref<MapManager>(this), std::move(json));
}

std::optional<std::vector<RoomManager::MapRecord>> MapManager::ReadMap(std::string_view json, std::string* error) {
    std::optional<std::vector<RoomManager::MapRecord>> records = RoomManager::ReadMap(json, error);
    if (!records) return std::nullopt;
    // A room's Info names the room: the theme matches rooms to their rows by it.
    for (RoomManager::MapRecord& record : *records) {
        // Decorations have no Size and pass through untouched, as do rooms whose Info is absent or
        // empty; ImportADeco numbers those rooms itself. One room with unreadable Info rejects the
        // whole map.
        if (!record.Data.Size || !record.Data.Info || record.Data.Info->empty()) continue;
        std::string why;
        record.Info = DecoInfo::FromJson(*record.Data.Info, &why);
        if (!record.Info) {
            if (error)
                *error = host::Format("level {0} record {1}: room \"Info\": {2}", record.Level, record.Index, why);
            return std::nullopt;
        }
    }
    return records;
}

host::Task<std::optional<MapManager::Silhouettes>> MapManager::Load(host::Ref<MapManager> self, std::string json) {
    // A local copy, so messages keep naming this map even if Init is called again during a wait.
    const int mapId = self->mapId_;
    AreaManager* area = self->GetAreaManager();
    if (!area) {
        self->LeaveToThemeTab(mapId, "MapManager has no area manager");
        co_return std::nullopt;
    }
    // Clearing comes before parsing, so a map that cannot be read still leaves the area empty.
    area->ClearAllRooms();

    std::string error;
    const std::optional<std::vector<RoomManager::MapRecord>> records = ReadMap(json, &error);
    if (!records) {
        self->LeaveToThemeTab(mapId, error);
        co_return std::nullopt;
    }

    // Ids of another item type skip the preload, and a missing theme row is only logged. In both
    // cases AtlasOf loads atlases one at a time as the records need them.
    if (QLXItemUtils::GetItemType(std::to_string(mapId)) == ItemType::RoomTheme) {
        if (const ConfigRoomThemeRecord* theme = ConfigManager::ConfigRoomTheme().GetById(mapId)) {
            const bool loaded = co_await self->LoadDecoTheme(theme->GetAllDecoThemeUsed());
            // The manager is tested before the load result, because reporting a failure needs it
            // alive.
            if (!self || !self->GetAreaManager()) co_return std::nullopt;
            if (!loaded) {
                self->LeaveToThemeTab(mapId, "a deco theme of the room theme did not load");
                co_return std::nullopt;
            }
        } else {
            host::Debug::LogError(host::Format("roomTheme record not exist {0}", mapId));
        }
    }

    Silhouettes result;
    for (const RoomManager::MapRecord& record : *records) {
        // Points into records, which is const and lives in this coroutine's frame, so it stays
        // valid across the wait below.
        const DecoInfo* info = record.Info ? &*record.Info : nullptr;
        host::Ref<VelmoAtlas> atlas;
        if (!co_await AtlasOf(info, &atlas, self)) {
            // AtlasOf gives false only after finding a row, which takes an info, so info is not
            // null here.
            if (self) self->LeaveToThemeTab(mapId, host::Format("the deco theme of deco {0} did not load", info->Id));
            co_return std::nullopt;
        }
        if (!self || !self->GetAreaManager()) co_return std::nullopt;  // the scene went while it loaded
        try {
            // Rooms and static decorations add nothing: a room, a static decoration and a movable
            // one make three records but one entry in result.
            if (auto shadow = self->ImportADeco(record.Data, info, atlas.Get())) result.push_back(std::move(*shadow));
        } catch (const std::exception& e) {
            // Catches, among others, the throw for a decoration without Info. What earlier records
            // built stays in the area manager; only the collected entries are dropped.
            self->LeaveToThemeTab(mapId, host::Format("level {0} record {1}: {2}", record.Level, record.Index, e.what()));
            co_return std::nullopt;
        }
    }
    co_return result;
}

host::Task<bool> MapManager::AtlasOf(const DecoInfo* info, host::Ref<VelmoAtlas>* atlas, host::Ref<MapManager> self) {
    const ConfigDecoRecord* row = info ? ConfigManager::ConfigDeco().GetDecoById(info->Id) : nullptr;
    if (!row) co_return true;  // a room, or a deco without a row: built without an atlas, so skipped
    const std::string name = std::to_string(row->ThemeId);
    *atlas = VelmoResourceManager::GetAtlas(name);
    // An atlas that is already registered is used without raising the event.
    if (*atlas) co_return true;
    *atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    // Without listeners a failed load counts as success and leaves the atlas null. A lost manager
    // also gives true, and Load then stops at its own check.
    if (!self || self->EventLoadedNewDecoThemeAtlas.Empty()) co_return true;
    if (!*atlas) co_return false;
    self->EventLoadedNewDecoThemeAtlas.Invoke((*atlas)->name());
    co_return true;
}

host::Task<bool> MapManager::LoadDecoTheme(std::vector<int> themeIds) {
    std::vector<host::Task<host::Ref<VelmoAtlas>>> loads;
    loads.reserve(themeIds.size());
    for (int id : themeIds) loads.push_back(LoadDecoTheme(id));
    bool allLoaded = true;
    for (const auto& load : loads) {
        const host::Ref<VelmoAtlas> atlas = co_await load;
        // A failure does not end the loop, so the remaining loads are still awaited.
        allLoaded = allLoaded && atlas;
    }
    // Without listeners a missing atlas only leaves its decorations out.
    co_return allLoaded || EventLoadedNewDecoThemeAtlas.Empty();
}

host::Task<host::Ref<VelmoAtlas>> MapManager::LoadDecoTheme(int themeId) {
    // Taken before the wait, since the manager may be gone on resuming; the atlas is returned
    // either way.
    const host::Ref<MapManager> self(this);
    host::Ref<VelmoAtlas> atlas =
        co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(std::to_string(themeId));
    if (self && atlas && !self->EventLoadedNewDecoThemeAtlas.Empty())
        self->EventLoadedNewDecoThemeAtlas.Invoke(atlas->name());
    co_return atlas;
}

std::optional<QLXDecoShadow> MapManager::ImportADeco(const DecoDataArray& data, const DecoInfo* info,
                                                     const VelmoAtlas* themeAtlas) {
    RoomManager* builder = builder_.Get();
    AreaManager* area = GetAreaManager();
    if (!builder || !area) return std::nullopt;
    if (data.Size) {
        // A room without info takes the current room count as its index, so with three rooms
        // listed it gets 3.
        const int index = info ? info->Id : static_cast<int>(area->ListRooms().size());
        CreateARoom(index, data.Position ? data.Position->ToVector3() : host::Vector3{}, data.Size->ToVector3());
        return std::nullopt;
    }
    if (!info) throw std::invalid_argument("a decoration without \"Info\"");
    QLXDeco* deco = builder->PlaceDeco(data, *info, themeAtlas);
    // Static decorations are placed too; they just give no entry.
    if (!deco || info->IsStatic) return std::nullopt;
    // Nothing is filled in a theme: the decoration keeps its own sprite and the template's group.
    const host::Ref<host::Sprite> sprite = deco->Spr() ? deco->Spr()->sprite() : host::Ref<host::Sprite>();
    return QLXDecoShadow(deco, info->Id, info->Color, sprite, deco->Group());
}

DecoRoot* MapManager::CreateARoom(int index, host::Vector3 position, host::Vector3 size) {
    RoomManager* builder = builder_.Get();
    DecoRoot* room = builder ? builder->CreateARoom(index, position, size) : nullptr;
    if (room && !EventCreateARoom.Empty()) EventCreateARoom.Invoke(room);
    return room;
}

QLXDeco* MapManager::CreateDeco(int decoId, int colorId, const VelmoAtlas* atlas) {
    RoomManager* builder = builder_.Get();
    return builder ? builder->CreateDeco(decoId, colorId, atlas) : nullptr;
}

void MapManager::RemoveAllRooms() {
    if (AreaManager* area = GetAreaManager()) area->ClearAllRooms();
}

host::Vector3 MapManager::GetCenterMapPos(float x, float y, float z) { return RoomManager::GetCenterMapPos({x, y, z}); }

void MapManager::LeaveToThemeTab(int mapId, const std::string& error) {
    const bool first = !left_;
    // Set before the alert and the scene change, so a call made during either one only logs.
    left_ = true;
    if (first) {
        tarn::ui::UIManager::ShowAlertMessage(host::Format("Invalid map Data {0}", mapId), tarn::ui::AlertType::Normal);
        if (VelmoSceneManager::IsInstanceValid())
            VelmoSceneManager::Instance()->ChangeScene(
                "scene_menu", LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                UISceneMenu::Param(UISceneMenu::MenuTab::Theme));
    }
    host::Debug::LogError(host::Format("Error: {0}", error));
}

}  // namespace velmo
