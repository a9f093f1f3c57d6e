#include "game/Scripts/Network/Controllers/PlayerRoom.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/RecordReload.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "host/core/Debug.h"

namespace velmo {

namespace {

std::string Key(int id) { return std::to_string(id); }

void LogRoomMissing(int roomId) { host::Debug::LogError("Room record not exist " + std::to_string(roomId)); }

void LogLoadError(std::string_view prefix, std::string_view key) {
    host::Debug::LogError(std::string(prefix) + "the save entry \"" + std::string(key) + "\" could not be read");
}

template <class Rows>
int CountCompleted(const PlayerRoom& room, const Rows* rows) {
    if (!rows) return 0;
    return static_cast<int>(
        std::count_if(rows->begin(), rows->end(), [&](const auto* row) { return room.IsCompletedRoom(row->Id); }));
}

template <class Rows>
bool AllCompleted(const PlayerRoom& room, const Rows* rows) {
    return rows && !rows->empty() && CountCompleted(room, rows) == static_cast<int>(rows->size());
}

template <class Data>
const Data* FindIn(const std::map<std::string, Data>& all, int id) {
    const auto found = all.find(Key(id));
    return found == all.end() ? nullptr : &found->second;
}

}  // namespace

// ---- loading and saving ----

host::Task<> PlayerRoom::Init() {
    roomModel_ = co_await LoadRecord<RoomModel>(std::string(SaveIdentifier::Room));
    if (!roomModel_) LogLoadError("Error load room: ", SaveIdentifier::Room);
    roomTypeModel_ = co_await LoadRecord<RoomTypeModel>(std::string(SaveIdentifier::RoomType));
    if (!roomTypeModel_) LogLoadError("Error load roomType: ", SaveIdentifier::RoomType);
    roomThemeModel_ = co_await LoadRecord<RoomThemeModel>(std::string(SaveIdentifier::RoomTheme));
    if (!roomThemeModel_) LogLoadError("Error load roomTheme: ", SaveIdentifier::RoomTheme);
}

host::Task<bool> PlayerRoom::Reload(bool deleteLocal) {
    auto room = RecordReload::Run(roomModel_, std::string(SaveIdentifier::Room), deleteLocal,
                                  [this](std::string key) { return LoadRecord<RoomModel>(std::move(key)); });
    auto type = RecordReload::Run(roomTypeModel_, std::string(SaveIdentifier::RoomType), deleteLocal,
                                  [this](std::string key) { return LoadRecord<RoomTypeModel>(std::move(key)); });
    auto theme = RecordReload::Run(roomThemeModel_, std::string(SaveIdentifier::RoomTheme), deleteLocal,
                                   [this](std::string key) { return LoadRecord<RoomThemeModel>(std::move(key)); });
    const bool roomChanged = co_await room;
    const bool typeChanged = co_await type;
    const bool themeChanged = co_await theme;
    co_return roomChanged || typeChanged || themeChanged;
}

host::Task<> PlayerRoom::SaveRoom() {
    if (roomModel_)
        roomModel_->SaveLocal();
    else
        RefuseChange("SaveRoom");
    return host::CompletedTask();
}

host::Task<> PlayerRoom::SaveRoomType() {
    if (roomTypeModel_)
        roomTypeModel_->SaveLocal();
    else
        RefuseChange("SaveRoomType");
    return host::CompletedTask();
}

host::Task<> PlayerRoom::SaveRoomTheme() {
    if (roomThemeModel_)
        roomThemeModel_->SaveLocal();
    else
        RefuseChange("SaveRoomTheme");
    return host::CompletedTask();
}

// ---- entries ----

const RoomModel::RoomData* PlayerRoom::FindRoom(int roomId) const {
    return roomModel_ ? FindIn(roomModel_->AllRoomDatas, roomId) : nullptr;
}

RoomModel::RoomData& PlayerRoom::RoomEntry(int roomId) {
    auto [at, made] = roomModel_->AllRoomDatas.try_emplace(Key(roomId));
    if (made) at->second.RoomId = roomId;
    return at->second;
}

RoomTypeModel::RoomTypeData& PlayerRoom::RoomTypeEntry(int roomTypeId) {
    auto [at, made] = roomTypeModel_->AllRoomTypeDatas.try_emplace(Key(roomTypeId));
    if (made) at->second.Id = roomTypeId;
    return at->second;
}

RoomThemeModel::RoomThemeData& PlayerRoom::RoomThemeEntry(int roomThemeId) {
    auto [at, made] = roomThemeModel_->AllRoomThemeDatas.try_emplace(Key(roomThemeId));
    if (made) at->second.Id = roomThemeId;
    return at->second;
}

// ---- rooms ----

int PlayerRoom::TotalCompletedRoom() const {
    if (!roomModel_) return 0;
    return static_cast<int>(std::count_if(roomModel_->AllRoomDatas.begin(), roomModel_->AllRoomDatas.end(),
                                          [](const auto& entry) { return entry.second.CompletedCount > 0; }));
}

void PlayerRoom::CompleteRoom(int roomId, int completedTimeSec, bool isBonus, bool /*instantSave*/) {
    if (!roomModel_) {
        RefuseChange("CompleteRoom");
        return;
    }
    RoomModel::RoomData& data = RoomEntry(roomId);
    ++data.CompletedCount;
    // Granted rooms complete with time 0, which must not wipe a real best time.
    if (data.BestCompletedTimeSec <= 0 || (completedTimeSec > 0 && completedTimeSec < data.BestCompletedTimeSec))
        data.BestCompletedTimeSec = completedTimeSec;
    if (isBonus) data.IsGetBonusCompleted = 1;
    SaveRoom();

    const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(roomId);
    if (!row) return;
    const int typeId = GetStatusOfRoomType(row->TypeId) == RoomTypeStatus::Completed ? row->TypeId : 0;
    const int themeId = GetStatusOfRoomTheme(row->ThemeId) == RoomThemeStatus::Completed ? row->ThemeId : 0;
    ActionOnCompleteRoom.Invoke(roomId, typeId, themeId);
}

void PlayerRoom::UpdateCompletedBonus(int roomId) {
    if (!FindRoom(roomId)) return;
    RoomEntry(roomId).IsGetBonusCompleted = 1;
    SaveRoom();
}

void PlayerRoom::UpdateCompletedRoomTime(int roomId, int newBestTime) {
    if (!FindRoom(roomId)) return;
    RoomEntry(roomId).BestCompletedTimeSec = newBestTime;
    SaveRoom();
}

bool PlayerRoom::IsCompletedRoom(int roomId) const {
    const RoomModel::RoomData* data = FindRoom(roomId);
    return data && data->CompletedCount > 0;
}

bool PlayerRoom::IsNeverGetCompletedBonus(int roomId) const {
    const RoomModel::RoomData* data = FindRoom(roomId);
    return data && data->IsGetBonusCompleted == 0;
}

int PlayerRoom::GetCompletedTime(int roomId) const {
    const RoomModel::RoomData* data = FindRoom(roomId);
    return data ? data->BestCompletedTimeSec : -1;
}

bool PlayerRoom::IsBetterTime(int roomId, int newCompletedTime) const {
    if (newCompletedTime <= 0) return false;
    const int best = GetCompletedTime(roomId);
    return best <= 0 || newCompletedTime < best;
}

bool PlayerRoom::IsRoomUnlocked(int roomId) const {
    const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(roomId);
    if (!row) {
        LogRoomMissing(roomId);
        return false;
    }
    return GetStatusOfRoomType(row->TypeId) != RoomTypeStatus::Locked;
}

int PlayerRoom::ShareARoomResult(int roomId) {
    if (!roomModel_) {
        RefuseChange("ShareARoomResult");
        return 0;
    }
    const int reward = GetShareCoinReward(roomId);
    ++RoomEntry(roomId).SharedCount;
    SaveRoom();
    return reward;
}

int PlayerRoom::GetShareCoinReward(int roomId) const {
    return CanGetRewardFromShare(roomId) ? ShareCoinReward : 0;
}

bool PlayerRoom::CanGetRewardFromShare(int roomId) const {
    const RoomModel::RoomData* data = FindRoom(roomId);
    return !data || data->SharedCount == 0;
}

// ---- pricing ----

int PlayerRoom::EnergyCost(int roomId, int rowEnergy, int remoteValue) {
    if (rowEnergy <= 0) {
        LogRoomMissing(roomId);
        return remoteValue;
    }
    const int cost = remoteValue == QLXDefine::DefaultRoomEnergyCost ? rowEnergy : remoteValue;
    host::Debug::Log("GetEnergyCost " + std::to_string(roomId) + " " + std::to_string(cost));
    return cost;
}

int PlayerRoom::GetEnergyCost(int roomId) const {
    const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(roomId);
    return EnergyCost(roomId, row ? row->Energy : 0,
                      QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::energy_consume));
}

int PlayerRoom::GetTimeOutInSec(int roomId) const {
    const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(roomId);
    if (!row) {
        LogRoomMissing(roomId);
        return QLXDefine::DefaultRoomTimeOut;
    }
    if (row->TimeoutInSec > 0) return row->TimeoutInSec;
    host::Debug::LogError("Error room record " + std::to_string(row->TimeoutInSec) + " !!!");
    return QLXDefine::DefaultRoomTimeOut;
}

int PlayerRoom::GetCompletedRoomCoinReward(int finishTimeSec, int roomId) const {
    const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(roomId);
    if (!row || row->Energy <= 0) {
        LogRoomMissing(roomId);
        return 0;
    }
    const float x = static_cast<float>(row->MaxCoinReward) - row->LostCoinPerSecond * static_cast<float>(finishTimeSec);
    if (std::isnan(x) || x < static_cast<float>(row->MinCoinReward)) return row->MinCoinReward;
    // A float beyond int is undefined to convert; a negative loss per second can get there.
    if (x >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(std::floor(x));
}

// ---- room types ----

RoomTypeStatus PlayerRoom::GetStatusOfRoomType(int roomTypeId) const {
    if (const auto* data = GetRoomTypeData(roomTypeId); data && data->GotReward) return RoomTypeStatus::GotReward;
    if (const ConfigRoomTypeRecord* row = ConfigManager::ConfigRoomType().GetById(roomTypeId);
        row && TotalCompletedRoom() < row->UnlockRequire)
        return RoomTypeStatus::Locked;
    return IsCompleteRoomType(roomTypeId) ? RoomTypeStatus::Completed : RoomTypeStatus::Unlocked;
}

const RoomTypeModel::RoomTypeData* PlayerRoom::GetRoomTypeData(int roomTypeId) const {
    return roomTypeModel_ ? FindIn(roomTypeModel_->AllRoomTypeDatas, roomTypeId) : nullptr;
}

bool PlayerRoom::IsCompleteRoomType(int roomTypeId) const {
    return AllCompleted(*this, ConfigManager::ConfigRoom().GetListByTypeId(roomTypeId));
}

int PlayerRoom::GetCompletedRoomInType(int roomTypeId) const {
    return CountCompleted(*this, ConfigManager::ConfigRoom().GetListByTypeId(roomTypeId));
}

int PlayerRoom::GetTotalRoomInType(int roomTypeId) const {
    const auto* rows = ConfigManager::ConfigRoom().GetListByTypeId(roomTypeId);
    return rows ? static_cast<int>(rows->size()) : 0;
}

void PlayerRoom::ClaimRoomTypeReward(int roomTypeId) {
    if (!roomTypeModel_) {
        RefuseChange("ClaimRoomTypeReward");
        return;
    }
    RoomTypeEntry(roomTypeId).GotReward = true;
    SaveRoomType();
    ActionOnGetRoomTypeReward.Invoke(roomTypeId);
}

int PlayerRoom::GetCanClaimRewardRoomTypeCount() const {
    const auto& rows = ConfigManager::ConfigRoomType().Records();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const ConfigRoomTypeRecord& row) {
        return GetStatusOfRoomType(row.Id) == RoomTypeStatus::Completed;
    }));
}

int PlayerRoom::GetTotalRoomTypeCount() const {
    return static_cast<int>(ConfigManager::ConfigRoomType().Records().size());
}

int PlayerRoom::GetLowestUnlockedRoomTypeIndex() const {
    const auto& rows = ConfigManager::ConfigRoomType().Records();
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const ConfigRoomTypeRecord& row) {
        return GetStatusOfRoomType(row.Id) == RoomTypeStatus::Unlocked;
    });
    const int index = static_cast<int>(first - rows.begin());
    host::Debug::LogError(std::to_string(index));
    return index;
}

// ---- room themes ----

RoomThemeStatus PlayerRoom::GetStatusOfRoomTheme(int roomThemeId) const {
    if (const auto* data = GetRoomThemeData(roomThemeId); data && data->GotReward) return RoomThemeStatus::GotReward;
    return IsCompleteRoomTheme(roomThemeId) ? RoomThemeStatus::Completed : RoomThemeStatus::InProcess;
}

const RoomThemeModel::RoomThemeData* PlayerRoom::GetRoomThemeData(int roomThemeId) const {
    return roomThemeModel_ ? FindIn(roomThemeModel_->AllRoomThemeDatas, roomThemeId) : nullptr;
}

bool PlayerRoom::IsCompleteRoomTheme(int roomThemeId) const {
    return AllCompleted(*this, ConfigManager::ConfigRoom().GetListByThemeId(roomThemeId));
}

int PlayerRoom::GetCompletedRoomInTheme(int roomThemeId) const {
    return CountCompleted(*this, ConfigManager::ConfigRoom().GetListByThemeId(roomThemeId));
}

int PlayerRoom::GetTotalRoomInTheme(int roomThemeId) const {
    const auto* rows = ConfigManager::ConfigRoom().GetListByThemeId(roomThemeId);
    return rows ? static_cast<int>(rows->size()) : 0;
}

float PlayerRoom::GetRoomThemeProcessRatio(int roomThemeId) const {
    const int total = GetTotalRoomInTheme(roomThemeId);
    if (total == 0) return 0.0f;
    return static_cast<float>(GetCompletedRoomInTheme(roomThemeId)) / static_cast<float>(total);
}

void PlayerRoom::ClaimRoomThemeReward(int roomThemeId) {
    if (!roomThemeModel_) {
        RefuseChange("ClaimRoomThemeReward");
        return;
    }
    RoomThemeEntry(roomThemeId).GotReward = true;
    SaveRoomTheme();
    ActionOnGetRoomThemeReward.Invoke(roomThemeId);
}

int PlayerRoom::GetCanClaimRewardRoomThemeCount() const {
    const auto& rows = ConfigManager::ConfigRoomTheme().Records();
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&](const ConfigRoomThemeRecord& row) {
        return GetStatusOfRoomTheme(row.Id) == RoomThemeStatus::Completed;
    }));
}

bool PlayerRoom::CheckUnlockThisTheme(int themeID) const {
    const auto& rows = ConfigManager::ConfigRoomTheme().Records();
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const ConfigRoomThemeRecord& row) { return row.Id == themeID; });
    if (at == rows.end()) return false;
    if (at == rows.begin()) return true;
    const auto* previousRooms = ConfigManager::ConfigRoom().GetListByThemeId(std::prev(at)->Id);
    return CountCompleted(*this, previousRooms) == (previousRooms ? static_cast<int>(previousRooms->size()) : 0);
}

int PlayerRoom::GetLowestUnlockedRoomThemeIndex() const {
    const auto& rows = ConfigManager::ConfigRoomTheme().Records();
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const ConfigRoomThemeRecord& row) {
        return GetStatusOfRoomTheme(row.Id) == RoomThemeStatus::InProcess;
    });
    return static_cast<int>(first - rows.begin());
}

}  // namespace velmo
