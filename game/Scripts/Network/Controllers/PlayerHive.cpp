/*
 * Holds the home as one summary record and a map of room records, and moves both between the save
 * store and memory. Init loads the summary first; its version and room count then lead to a
 * conversion, a first room, or the load of the counted rooms. An unlock goes through NewRoom,
 * which takes the next number, and AddRoom, which stores the record and raises the count; saving
 * is a step of its own. Init, ConvertOldHive, Reload and SafeUnlockARoom test a weak token from
 * Alive after waiting, because the part may be gone by then. The static helpers read layout text,
 * for default groups and for the refund tally.
 */
#include "game/Scripts/Network/Controllers/PlayerHive.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Hive/HiveDecoInfo.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "host/core/Debug.h"
#include "host/core/Ref.h"
#include "host/text/Format.h"
#include "host/text/NumberParse.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"

namespace velmo {

namespace {

constexpr int kDefaultLayoutBase = 200000;
// Positions count from zero, so level "1" needs at least 9 entries to give a tile and 10 to give a
// wallpaper.
constexpr std::size_t kTileEntry = 8;
constexpr std::size_t kWallEntry = 9;
constexpr int kDefaultLayoutLevel = 1;

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

std::string PlayerHive::GetHiveRoomModelId(int index) {
    return SaveIdentifier::HiveRoom(index);
}

// A summary that cannot be read leaves hiveModel_ as it was. On a first load that means empty:
// RoomCount reads 0 and NewRoom refuses to unlock.
host::Task<> PlayerHive::Init() {
    const std::weak_ptr<void> alive = Alive();
    std::optional<HiveModel> loaded = co_await LoadHive();
    if (alive.expired() || !loaded) co_return;  // unreadable: nothing converted, nothing written
    hiveModel_ = std::move(*loaded);

    if (hiveModel_->HiveVersion == 0) {
        co_await ConvertOldHive(alive);
        co_return;
    }
    const int count = hiveModel_->RoomCount;
    if (count < 1) {
        co_await UnlockARoom(kFirstRoomPosX, kFirstRoomPosY);
        co_return;
    }
    // Every load is started before the first is awaited, so the reads can overlap; the results are
    // still taken in number order.
    std::vector<host::Task<std::optional<HiveRoomModel>>> loads;
    loads.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) loads.push_back(LoadHiveRoom(index));
    for (int index = 0; index < count; ++index) {
        std::optional<HiveRoomModel> room = co_await loads[static_cast<std::size_t>(index)];
        if (alive.expired()) co_return;
        // An unreadable room leaves a gap in the map but stays counted. With a count of 3 and room
        // 1 unreadable, the map holds 0 and 2, GetRoomModel(1) gives null and the next unlock
        // takes number 3.
        if (!room) continue;
        // The map holds exactly the numbers 0 to count - 1: a room written with another number stays
        // under the number of its entry.
        if (room->Index != index) {
            host::Debug::LogError(host::Format("Hive: the room saved as {0} names itself {1}; kept as {0}",
                                               index, room->Index));
            room->Index = index;
        }
        dctRoomModels_.insert_or_assign(index, std::move(*room));
    }
}

// Up to the change of HiveVersion this only reads and counts, so an early return leaves the old
// home as loaded, and the next load finds version 0 and tries again. The token comes by value
// because the coroutine outlives the call's arguments.
host::Task<> PlayerHive::ConvertOldHive(std::weak_ptr<void> alive) {
    host::Ref<PlayerDatabase> hub(PlayerDatabase::Instance());
    if (!hub) {
        host::Debug::LogError("Hive: no data hub to convert the home with; left as it is");
        co_return;
    }
    // The hub starts every part together: the refund needs the currencies and decorations loaded.
    co_await hub->Properties().InitTask();
    // The hub is tested again after each wait on it, since it can be destroyed while this
    // coroutine is suspended.
    if (hub) co_await hub->Inventory().InitTask();
    if (alive.expired() || !hub) co_return;
    if (hub->Properties().IsLoadFailed() || hub->Inventory().IsLoadFailed()) {
        host::Debug::LogError("Hive: the currencies or decorations did not load; the old home is kept");
        co_return;
    }

    const int oldCount = hiveModel_->RoomCount;
    DecoTally tally;
    // Summed in 64 bits so that many rows cannot overflow; the total is clamped to the int range
    // just before it is paid.
    std::int64_t wood = 0;
    if (oldCount >= 1) {
        std::vector<host::Task<std::optional<HiveRoomModel>>> loads;
        loads.reserve(static_cast<std::size_t>(oldCount));
        for (int index = 0; index < oldCount; ++index) loads.push_back(LoadHiveRoom(index));
        std::vector<std::optional<HiveRoomModel>> oldRooms;
        oldRooms.reserve(loads.size());
        for (auto& load : loads) oldRooms.push_back(co_await load);
        if (alive.expired() || !hub) co_return;
        // Once the version has changed no second conversion runs, so going on without an
        // unreadable room would lose the refund for its decorations for good.
        if (IsLoadFailed()) {
            host::Debug::LogError("Hive: an old room could not be read; the old home is kept");
            co_return;
        }
        for (std::size_t index = 0; index < oldRooms.size(); ++index) {
            if (!oldRooms[index] || oldRooms[index]->DecoJson.empty()) continue;
            const std::string& layout = oldRooms[index]->DecoJson;
            std::string error;
            // A broken layout does not stop the conversion: what was counted before the break
            // stays in the tally and is paid.
            if (!CountLayoutDecorations(layout, tally, &error))
                host::Debug::LogError(
                    host::Format("Hive: the layout of old room {0} could not be read: {1}", index, error));
        }
        int missing = 0;
        // Config rows are numbered from 1 while saved rooms start at 0, so 3 old rooms use rows 1,
        // 2 and 3. The cap below the int maximum keeps ++number from overflowing after the last
        // row.
        const int lastRow = std::min(oldCount, std::numeric_limits<int>::max() - 1);
        for (int number = 1; number <= lastRow; ++number) {
            if (const ConfigHiveRoomRecord* row = ConfigManager::ConfigHiveRoom().GetRoomByIndex(number))
                wood += row->Wood;
            else
                ++missing;
        }
        if (missing > 0)
            host::Debug::LogError(host::Format(
                "Hive: {0} of the {1} old rooms have no home room row and pay no wood back", missing,
                oldCount));
    }

    // NewRoom takes its number from RoomCount, so the reset to 0 makes the fresh room number 0,
    // stored under the same identifier as old room 0.
    hiveModel_->HiveVersion = kCurrentHiveVersion;
    hiveModel_->RoomCount = 0;
    if (oldCount >= 1) {
        // The converted home and what it pays back reach the disk together: a kill never keeps one
        // without the other, so nothing is paid twice or lost.
        host::Task<> converted;
        {
            // The inner block ends the scope before the wait on `converted`; waiting inside it
            // would keep the batch open across a suspension.
            SaveScope one;
            converted = hiveModel_->SaveLocal();
            PlayerProperty& properties = hub->Properties();
            const int woodBack =
                static_cast<int>(std::clamp<std::int64_t>(wood, 0, std::numeric_limits<int>::max()));
            if (woodBack > 0) properties.AddWood(woodBack, kRefundSource);
            properties.AddGem(kRefundGem, kRefundSource);
            properties.AddCoin(kRefundCoin, kRefundSource);
            hub->Inventory().AddMultiItems(tally);
        }
        co_await converted;
        if (alive.expired() || !hub) co_return;
        // Stopping here keeps the fresh room from being written over old room 0 while the
        // converted summary is not on disk.
        if (converted.IsFaulted()) {
            host::Debug::LogError("Hive: the converted home could not be saved");
            co_return;
        }
    }
    co_await UnlockARoom(kFirstRoomPosX, kFirstRoomPosY);
    if (alive.expired() || !hub) co_return;
    host::Task<> propertiesSaved = hub->Properties().Save();
    host::Task<> inventorySaved = hub->Inventory().Save();
    co_await propertiesSaved;
    co_await inventorySaved;
}

// True after a delete whatever the new load gives; otherwise only when the summary's Version
// differs from the one held before, where no summary counts as 0.
host::Task<bool> PlayerHive::Reload(bool deleteLocal) {
    const std::weak_ptr<void> alive = Alive();
    const int before = hiveModel_ ? hiveModel_->Version : 0;
    bool changed = false;
    if (deleteLocal) {
        std::vector<host::Task<>> deletions;
        if (hiveModel_) deletions.push_back(hiveModel_->Delete());
        for (const auto& [index, room] : dctRoomModels_) deletions.push_back(room.Delete());
        co_await host::WhenAll(std::move(deletions));
        if (alive.expired()) co_return false;
        // NewRoom refuses a number that is still in the map, so with the old records left in place
        // the first room could not be made again.
        dctRoomModels_.clear();  // their entries are gone: a fresh home starts again at room 0
        changed = true;
    }
    co_await Init();
    if (alive.expired()) co_return false;
    SaveLocal();
    co_return changed || (hiveModel_ ? hiveModel_->Version : 0) != before;
}

int PlayerHive::RoomCount() const {
    return hiveModel_ ? hiveModel_->RoomCount : 0;
}

// Null has two causes: the number is outside 0 to RoomCount - 1, or the room is counted but was
// not loaded. The pointer leads into the map; adding other rooms keeps it valid, while forgetting
// this room or a deleting Reload ends it.
const HiveRoomModel* PlayerHive::GetRoomModel(int index) const {
    if (index < 0 || index >= RoomCount()) return nullptr;
    auto it = dctRoomModels_.find(index);
    return it == dctRoomModels_.end() ? nullptr : &it->second;
}

std::optional<HiveRoomCloneModel> PlayerHive::GetRoomClone(int index) const {
    const HiveRoomModel* room = GetRoomModel(index);
    if (!room) {
        host::Debug::LogError(host::Format("Cannot get room {0}", index));
        return std::nullopt;
    }
    return room->ToClone();
}

// Only builds the record; neither the map nor the count changes until AddRoom. A caller can
// therefore wait in between, or drop the result, with nothing to undo.
std::optional<HiveRoomModel> PlayerHive::NewRoom(int posX, int posY, bool defaultGroups) const {
    if (!hiveModel_) {
        RefuseChange("unlocking a room");
        return std::nullopt;
    }
    const int index = hiveModel_->RoomCount;
    // The int maximum is refused because AddRoom stores index + 1, and a number already in the map
    // because adding it would replace that room.
    if (index < 0 || index == std::numeric_limits<int>::max() || dctRoomModels_.contains(index)) {
        host::Debug::LogError(host::Format("Hive: room {0} cannot be unlocked: the number is taken", index));
        return std::nullopt;
    }
    // Left unset for SafeUnlockARoom, which fills the groups from the default layout once that is
    // loaded.
    std::optional<std::vector<std::string>> groups;
    if (defaultGroups) groups = std::vector<std::string>{kDefaultTileGroup, kDefaultWallGroup};
    HiveRoomModel room(index, posX, posY, groups, std::string());
    room.Identifier = GetHiveRoomModelId(index);
    return room;
}

// Needs a room made by NewRoom: hiveModel_ is used without a test. The clone is taken first
// because the record is moved into the map.
HiveRoomCloneModel PlayerHive::AddRoom(HiveRoomModel room) {
    const int index = room.Index;
    HiveRoomCloneModel clone = room.ToClone();
    dctRoomModels_.insert_or_assign(index, std::move(room));
    hiveModel_->RoomCount = index + 1;
    return clone;
}

// The room's save is started before the summary's, so the raised count is not handed over ahead of
// the room it counts.
host::Task<std::optional<HiveRoomCloneModel>> PlayerHive::UnlockARoom(int posX, int posY) {
    std::optional<HiveRoomModel> room = NewRoom(posX, posY, true);
    if (!room) co_return std::nullopt;
    const HiveRoomCloneModel clone = AddRoom(std::move(*room));
    co_await SaveHiveRoom(clone.Index);
    co_await SaveHive();
    co_return clone;
}

host::Task<std::optional<HiveRoomCloneModel>> PlayerHive::SafeUnlockARoom(int posX, int posY) {
    const std::weak_ptr<void> alive = Alive();
    std::optional<HiveRoomModel> room = NewRoom(posX, posY, false);
    if (!room) co_return std::nullopt;
    const std::optional<std::string> layout = co_await GetJsonDecoDefault(room->Index);
    if (alive.expired() || !layout) co_return std::nullopt;
    // Two calls made at a count of 3 both build room 3. The first to get its layout raises the
    // count to 4; the second sees 4 against 3 here and gives up instead of replacing the room.
    if (RoomCount() != room->Index) {
        host::Debug::LogError(
            host::Format("Hive: room {0} was unlocked by another call meanwhile; not unlocked again", room->Index));
        co_return std::nullopt;
    }
    room->ListGroupId = {GetTileFromJson(*layout), GetWallFromJson(*layout)};
    co_return AddRoom(std::move(*room));
}

// Only the highest number can go, which keeps the numbers without gaps: with 4 rooms, only index 3
// is accepted. Whether the room was saved is not checked here, so call this before SaveHiveRoom.
bool PlayerHive::ForgetUnsavedRoom(int index) {
    if (!hiveModel_ || index != hiveModel_->RoomCount - 1 || !dctRoomModels_.contains(index)) return false;
    dctRoomModels_.erase(index);
    hiveModel_->RoomCount = index;
    return true;
}

// True means the record in memory was replaced and its save started, not that the save has reached
// the disk.
bool PlayerHive::UpdateRoom(int index, const std::vector<std::string>& groupIds, std::string decoJson) {
    if (!hiveModel_) return RefuseChange("UpdateRoom");
    if (index < 0 || index >= hiveModel_->RoomCount) return false;
    auto it = dctRoomModels_.find(index);
    if (it == dctRoomModels_.end()) return false;
    HiveRoomModel& room = it->second;
    room.ListGroupId = groupIds;
    room.DecoJson = std::move(decoJson);
    SaveHiveRoom(room.Index);
    return true;
}

// The task given back is already complete, so awaiting it tells a caller neither when the write
// ends nor how it went.
host::Task<> PlayerHive::SaveHive() {
    if (!hiveModel_)
        RefuseChange("SaveHive");
    else
        hiveModel_->SaveLocal();
    return host::CompletedTask();
}

host::Task<> PlayerHive::SaveHiveRoom(int index) {
    auto it = dctRoomModels_.find(index);
    if (it == dctRoomModels_.end())
        host::Debug::LogError(host::Format("Room not exist: {0}", index));
    else
        it->second.SaveLocal();
    return host::CompletedTask();
}

void PlayerHive::SaveLocal() {
    SaveHive();
    for (auto& [index, room] : dctRoomModels_) room.SaveLocal();
}

host::Task<std::optional<HiveModel>> PlayerHive::LoadHive() {
    std::optional<HiveModel> model = co_await LoadRecord<HiveModel>(std::string(SaveIdentifier::Hive));
    if (!model) host::Debug::LogError(host::Format("Error load Hive: {0}", LoadFailure()));
    co_return model;
}

host::Task<std::optional<HiveRoomModel>> PlayerHive::LoadHiveRoom(int index) {
    const std::string identifier = GetHiveRoomModelId(index);
    std::optional<HiveRoomModel> model = co_await LoadRecord<HiveRoomModel>(identifier);
    if (!model)
        host::Debug::LogError(
            host::Format("Error load HiveRoom: {0}", "the save entry \"" + identifier + "\" could not be read"));
    co_return model;
}

host::Task<std::optional<std::string>> PlayerHive::GetJsonDecoDefault(int id) {
    // Rooms share ten layouts by the last digit of their number: 3 and 13 both use 200003.
    const std::string name = std::to_string(kDefaultLayoutBase + id % 10);
    const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    if (!atlas) {
        host::Debug::LogError("Wonder atlas not found!");
        co_return std::nullopt;
    }
    co_return atlas->GetText(name);
}

std::string PlayerHive::GetTileFromJson(std::string_view json) {
    return GroupFromJson(json, kTileEntry, kDefaultTileGroup);
}

std::string PlayerHive::GetWallFromJson(std::string_view json) {
    return GroupFromJson(json, kWallEntry, kDefaultWallGroup);
}

// Each failing step leaves its reason in `error` and falls through to the one log line and the
// fallback. On success an Id of 2201001 with Color 0 gives "2201001_0".
std::string PlayerHive::GroupFromJson(std::string_view json, std::size_t entry, const char* fallback) {
    std::string error;
    if (const std::optional<DecoDataLevels> levels = DecoDataReader::Read(json, &error)) {
        auto level = levels->find(kDefaultLayoutLevel);
        if (level == levels->end()) {
            error = "it has no level \"1\"";
        } else if (level->second.size() <= entry) {
            error = host::Format("its level \"1\" has {0} entries", level->second.size());
        } else if (const std::optional<HiveDecoInfo> info =
                       HiveDecoInfo::FromJson(level->second[entry].Info.value_or(std::string()), &error)) {
            return std::to_string(info->Id) + "_" + std::to_string(info->Color);
        }
    }
    host::Debug::LogError(host::Format("Hive: the default layout gives no group {0}: {1}", entry, error));
    return fallback;
}

// The tally is added to, not reset, so one tally can run over several rooms. Two placed records
// with Id 7 raise tally["7"] by 2.
bool PlayerHive::CountLayoutDecorations(std::string_view decoJson, DecoTally& tally, std::string* error) {
    const std::optional<nlohmann::json> parsed = DecoDataReader::Parse(decoJson, error);
    if (!parsed) return false;
    if (!parsed->is_object()) return Fail(error, "not a JSON object of levels");
    for (const auto& [name, records] : parsed->items()) {
        // A name that is not a whole number is not a level; it is passed over and does not fail
        // the layout.
        if (!host::NumberParse::Int(name)) continue;
        if (!records.is_array()) return Fail(error, "level " + name + " is not an array");
        for (const nlohmann::json& record : records) {
            const std::optional<DecoDataArray> data = DecoDataReader::ReadRecord(record, error);
            // The longer message is built from the reader's reason before Fail overwrites that
            // reason.
            if (!data) return Fail(error, "level " + name + ": " + (error ? *error : std::string()));
            if (!data->Position || data->Size) continue;  // a room, or a decoration never placed
            const std::optional<HiveDecoInfo> info = HiveDecoInfo::FromJson(data->Info.value_or(std::string()), error);
            if (!info) return Fail(error, "level " + name + ": " + (error ? *error : std::string()));
            int& count = tally[std::to_string(info->Id)];
            if (count < std::numeric_limits<int>::max()) ++count;
        }
    }
    return true;
}

}  // namespace velmo
