/*
 * Tracks the player's findout level and lock, and turns the level into a config row's id. The
 * record has a usable default even when its entry could not be read, so reads keep working, while
 * a separate flag makes the changes refuse. Reads clamp the stored level to the table's size
 * without altering the record.
 */
#include "game/Scripts/Network/Controllers/PlayerFindout.h"

#include <algorithm>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerRoom.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "host/core/Debug.h"

namespace velmo {

namespace {
const std::string kKey(SaveIdentifier::Findout);
}  // namespace

host::Task<> PlayerFindout::Init() {
    std::optional<FindoutModel> loaded = co_await LoadRecord<FindoutModel>(kKey);
    held_ = loaded.has_value();
    model_ = held_ ? std::move(*loaded) : FindoutModel{};
    model_.Identifier = kKey;
    if (!held_)
        host::Debug::LogError("Error load room: the save entry \"" + kKey +
                              "\" could not be read");
}

host::Task<bool> PlayerFindout::Reload(bool deleteLocal) {
    return ReloadRecord(model_, held_, kKey, deleteLocal);
}

// Not a coroutine: the save is handed over during the call itself, so the callers below can ignore
// the returned task.
host::Task<> PlayerFindout::SaveFindout() {
    if (held_)
        model_.SaveLocal();
    else
        RefuseChange("SaveFindout");
    return host::CompletedTask();
}

int PlayerFindout::RowCount() { return static_cast<int>(ConfigManager::ConfigFindout().Records().size()); }

int PlayerFindout::GetCurrentLevel() const {
    const int level = model_.Level;
    // With 10 rows a stored 14 reads as 10 and a stored 0 as 1. The inner max keeps the bounds in
    // order for an empty table, since clamp needs low <= high.
    return std::clamp(level, 1, std::max(RowCount(), 1));
}

int PlayerFindout::GetFindoutIndex(int level) const {
    const auto& table = ConfigManager::ConfigFindout();
    const int last = RowCount();
    const int at = std::clamp(level, 1, std::max(last, 1));
    // With 10 rows, level 3 takes the row at index 2, while level 10 and above ask GetRoomRandom.
    // No row at all gives id 0.
    const ConfigFindoutRecord* row = at < last ? table.GetFindoutByIndex(at - 1) : table.GetRoomRandom();
    return row ? row->Id : 0;
}

int PlayerFindout::GetCurrentFindoutIndex() const { return GetFindoutIndex(GetCurrentLevel()); }

void PlayerFindout::CompleteFindout() {
    if (!held_) {
        RefuseChange("CompleteFindout");
        return;
    }
    const int level = GetCurrentLevel();
    // The level stops at the last row: of 10 rows, 9 moves to 10, and 10 stays without a save.
    if (level >= RowCount()) return;
    model_.Level = level + 1;
    SaveFindout();
}

// Out-of-range levels are refused here, not clamped, and the new level stays in memory until a
// later save.
bool PlayerFindout::SetLevel(int level) {
    if (!held_) return RefuseChange("SetLevel");
    if (level < 1 || level > RowCount()) return false;
    model_.Level = level;
    return true;
}

void PlayerFindout::UnlockFindout() {
    if (!held_) {
        RefuseChange("UnlockFindout");
        return;
    }
    model_.Lock = false;
    SaveFindout();
}

bool PlayerFindout::IniNotiFindoutByChallenge() {
    if (GetCurrentLevel() >= 2 || !PlayerDatabase::IsInstanceValid()) return false;
    PlayerRoomChallenge& challenge = PlayerDatabase::Instance()->Challenge();
    if (challenge.GetCurrentLevel() != 1) return false;
    const auto today = challenge.GetCurrentListRoomChallenge();
    // An empty list passes too, as all_of is true for no elements.
    if (!std::all_of(today.begin(), today.end(), [](const auto& room) { return room.IsCompleted; })) return false;
    UnlockFindout();
    return true;
}

int PlayerFindout::GetEnergyCost(int roomId) const {
    const ConfigFindoutRecord* row = ConfigManager::ConfigFindout().GetById(roomId);
    return PlayerRoom::EnergyCost(roomId, row ? row->Energy : 0,
                                  QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::energy_consume));
}

}  // namespace velmo
