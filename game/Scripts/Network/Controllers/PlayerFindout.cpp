#include "game/Scripts/Network/Controllers/PlayerFindout.h"

#include <algorithm>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerRoom.h"
#include "game/Scripts/Network/Controllers/RecordReload.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "host/core/Debug.h"

namespace velmo {

host::Task<> PlayerFindout::Init() {
    model_ = co_await LoadRecord<FindoutModel>(std::string(SaveIdentifier::Findout));
    if (!model_)
        host::Debug::LogError("Error load room: the save entry \"" + std::string(SaveIdentifier::Findout) +
                              "\" could not be read");
}

host::Task<bool> PlayerFindout::Reload(bool deleteLocal) {
    co_return co_await RecordReload::Run(model_, std::string(SaveIdentifier::Findout), deleteLocal,
                                         [this](std::string key) { return LoadRecord<FindoutModel>(std::move(key)); });
}

host::Task<> PlayerFindout::SaveFindout() {
    if (model_)
        model_->SaveLocal();
    else
        RefuseChange("SaveFindout");
    return host::CompletedTask();
}

int PlayerFindout::RowCount() { return static_cast<int>(ConfigManager::ConfigFindout().Records().size()); }

int PlayerFindout::GetCurrentLevel() const {
    const int level = model_ ? model_->Level : 1;
    return std::clamp(level, 1, std::max(RowCount(), 1));
}

int PlayerFindout::GetFindoutIndex(int level) const {
    const auto& table = ConfigManager::ConfigFindout();
    const int last = RowCount();
    const int at = std::clamp(level, 1, std::max(last, 1));
    const ConfigFindoutRecord* row = at < last ? table.GetFindoutByIndex(at - 1) : table.GetRoomRandom();
    return row ? row->Id : 0;
}

int PlayerFindout::GetCurrentFindoutIndex() const { return GetFindoutIndex(GetCurrentLevel()); }

void PlayerFindout::CompleteFindout() {
    if (!model_) {
        RefuseChange("CompleteFindout");
        return;
    }
    const int level = GetCurrentLevel();
    if (level >= RowCount()) return;
    model_->Level = level + 1;
    SaveFindout();
}

bool PlayerFindout::SetLevel(int level) {
    if (!model_) return RefuseChange("SetLevel");
    if (level < 1 || level > RowCount()) return false;
    model_->Level = level;
    return true;
}

void PlayerFindout::UnlockFindout() {
    if (!model_) {
        RefuseChange("UnlockFindout");
        return;
    }
    model_->Lock = false;
    SaveFindout();
}

bool PlayerFindout::IniNotiFindoutByChallenge() {
    if (GetCurrentLevel() >= 2 || !PlayerDatabase::IsInstanceValid()) return false;
    PlayerRoomChallenge& challenge = PlayerDatabase::Instance()->Challenge();
    if (challenge.GetCurrentLevel() != 1) return false;
    const auto today = challenge.GetCurrentListRoomChallenge();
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
