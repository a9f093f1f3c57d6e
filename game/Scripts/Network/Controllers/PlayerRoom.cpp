/*
 * Keeps the player's room progress in three records, each loaded, saved and refused on its own,
 * and answers room, type and theme questions by combining them with the config tables. Queries go
 * from a stored entry or a cached count to a status, and nothing derived is written back. A change
 * edits its entry, drops the cached counts when a status may depend on it, starts the save and
 * then raises its event if it has one. Init must run before changes are accepted, because the held
 * flags start false.
 */
#include "game/Scripts/Network/Controllers/PlayerRoom.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "host/core/Debug.h"
#include "host/math/Mathf.h"

namespace velmo {

namespace {

const std::string kRoomKey(SaveIdentifier::Room);
const std::string kTypeKey(SaveIdentifier::RoomType);
const std::string kThemeKey(SaveIdentifier::RoomTheme);

// Entries are keyed by the decimal text of the id, so room 100000 is stored under "100000". The
// maps therefore sort as text ("100" before "20"), and no code here may rely on numeric order.
std::string Key(int id) { return std::to_string(id); }

void LogRoomMissing(int roomId) { host::Debug::LogError("Room record not exist " + std::to_string(roomId)); }

void LogLoadError(std::string_view prefix, std::string_view key) {
    host::Debug::LogError(std::string(prefix) + "the save entry \"" + std::string(key) + "\" could not be read");
}

// An id missing from the map means nothing was completed under it, so it reads as 0.
int Count(const std::unordered_map<int, int>& counts, int id) {
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

template <class Rows>
int RowCount(const Rows* rows) {
    // A null list, for an id without rows, counts as 0 rooms.
    return rows ? static_cast<int>(rows->size()) : 0;
}

// The rows of a table that match, counted once until the records change.
template <class Records, class Matches>
int CountOnce(std::optional<int>& cached, const Records& rows, Matches matches) {
    // The matcher may itself call Derived(). That is fine while the counts exist, but it must not
    // reach Changed(), which would destroy the optional that cached refers to.
    if (!cached) cached = static_cast<int>(std::count_if(rows.begin(), rows.end(), matches));
    return *cached;
}

// The number of leading rows that do not match (the position of the first that does, or the row count),
// found once until the records change.
template <class Records, class Matches>
int LeadingOnce(std::optional<int>& cached, const Records& rows, Matches matches) {
    // With rows that read no, no, yes, yes the answer is 2. With no match it equals the row count,
    // which is one past the last valid index.
    if (!cached) cached = static_cast<int>(std::find_if(rows.begin(), rows.end(), matches) - rows.begin());
    return *cached;
}

// Answers null rather than making an entry, so queries leave the record as it was. Adding other
// entries does not move a map node, but the pointer dies when the model is replaced by a load.
template <class Data>
const Data* FindIn(const std::map<std::string, Data>& all, int id) {
    const auto found = all.find(Key(id));
    return found == all.end() ? nullptr : &found->second;
}

}  // namespace

// ---- loading and saving ----

host::Task<> PlayerRoom::Init() {
    std::optional<RoomModel> rooms = co_await LoadRecord<RoomModel>(kRoomKey);
    // On a failed load an empty model takes the place of the record and the flag stays false.
    // Queries then have something to read, while the flag keeps the saves below from writing that
    // empty model over the entry that could not be read.
    roomHeld_ = rooms.has_value();
    roomModel_ = roomHeld_ ? std::move(*rooms) : RoomModel{};
    roomModel_.Identifier = kRoomKey;
    if (!roomHeld_) LogLoadError("Error load room: ", kRoomKey);

    std::optional<RoomTypeModel> types = co_await LoadRecord<RoomTypeModel>(kTypeKey);
    roomTypeHeld_ = types.has_value();
    roomTypeModel_ = roomTypeHeld_ ? std::move(*types) : RoomTypeModel{};
    roomTypeModel_.Identifier = kTypeKey;
    if (!roomTypeHeld_) LogLoadError("Error load roomType: ", kTypeKey);

    std::optional<RoomThemeModel> themes = co_await LoadRecord<RoomThemeModel>(kThemeKey);
    roomThemeHeld_ = themes.has_value();
    roomThemeModel_ = roomThemeHeld_ ? std::move(*themes) : RoomThemeModel{};
    roomThemeModel_.Identifier = kThemeKey;
    if (!roomThemeHeld_) LogLoadError("Error load roomTheme: ", kThemeKey);
    // Counts cached by a query while one of the loads was suspended may mix old and new records,
    // so they are dropped once all three are in place.
    Changed();
}

host::Task<bool> PlayerRoom::Reload(bool deleteLocal) {
    // The three run together.
    host::Task<bool> rooms = ReloadRecord(roomModel_, roomHeld_, kRoomKey, deleteLocal);
    host::Task<bool> types = ReloadRecord(roomTypeModel_, roomTypeHeld_, kTypeKey, deleteLocal);
    host::Task<bool> themes = ReloadRecord(roomThemeModel_, roomThemeHeld_, kThemeKey, deleteLocal);
    // Each result is awaited into its own variable. Awaiting inside the || below would stop at the
    // first true and leave the other reloads unawaited.
    const bool roomsChanged = co_await rooms;
    const bool typesChanged = co_await types;
    const bool themesChanged = co_await themes;
    Changed();
    co_return roomsChanged || typesChanged || themesChanged;
}

// The returned task is already complete, so awaiting it says nothing about whether the data has
// been written.
host::Task<> PlayerRoom::SaveRoom() {
    if (roomHeld_)
        roomModel_.SaveLocal();
    else
        RefuseChange("SaveRoom");
    return host::CompletedTask();
}

host::Task<> PlayerRoom::SaveRoomType() {
    if (roomTypeHeld_)
        roomTypeModel_.SaveLocal();
    else
        RefuseChange("SaveRoomType");
    return host::CompletedTask();
}

host::Task<> PlayerRoom::SaveRoomTheme() {
    if (roomThemeHeld_)
        roomThemeModel_.SaveLocal();
    else
        RefuseChange("SaveRoomTheme");
    return host::CompletedTask();
}

// ---- derived counts ----

PlayerRoom::Counts& PlayerRoom::Derived() const {
    // The reference stays good until the next Changed(), so it must not be kept across a change of
    // a record.
    if (counts_) return *counts_;
    // The optional is filled before the counting is done, so nothing called below may use
    // Derived(), or it would read half-made counts. IsCompletedRoom is fine because it looks only
    // at the record.
    Counts& counts = counts_.emplace();
    // The total counts every completed entry of the record, even one whose room is not in the
    // table. The per-type and per-theme counts walk the table instead, so they can be compared
    // with the table's own totals.
    for (const auto& [key, data] : roomModel_.AllRoomDatas)
        if (data.CompletedCount > 0) ++counts.totalCompleted;
    for (const ConfigRoomRecord& row : ConfigManager::ConfigRoom().Records()) {
        if (!IsCompletedRoom(row.Id)) continue;
        ++counts.completedInType[row.TypeId];
        ++counts.completedInTheme[row.ThemeId];
    }
    return counts;
}

// ---- entries ----

const RoomModel::RoomData* PlayerRoom::FindRoom(int roomId) const {
    return FindIn(roomModel_.AllRoomDatas, roomId);
}

// try_emplace leaves an existing entry alone, and the id is written only into a new one. Since
// this can add an entry, methods that should change only known rooms call FindRoom first.
RoomModel::RoomData& PlayerRoom::RoomEntry(int roomId) {
    auto [at, made] = roomModel_.AllRoomDatas.try_emplace(Key(roomId));
    if (made) at->second.RoomId = roomId;
    return at->second;
}

RoomTypeModel::RoomTypeData& PlayerRoom::RoomTypeEntry(int roomTypeId) {
    auto [at, made] = roomTypeModel_.AllRoomTypeDatas.try_emplace(Key(roomTypeId));
    if (made) at->second.Id = roomTypeId;
    return at->second;
}

RoomThemeModel::RoomThemeData& PlayerRoom::RoomThemeEntry(int roomThemeId) {
    auto [at, made] = roomThemeModel_.AllRoomThemeDatas.try_emplace(Key(roomThemeId));
    if (made) at->second.Id = roomThemeId;
    return at->second;
}

// ---- rooms ----

int PlayerRoom::TotalCompletedRoom() const { return Derived().totalCompleted; }

void PlayerRoom::CompleteRoom(int roomId, int completedTimeSec, bool isBonus, bool /*instantSave*/) {
    if (!roomHeld_) {
        RefuseChange("CompleteRoom");
        return;
    }
    // A best time of 0 or less means none is known, so the first time given is taken as it is.
    // From a best of 61, a time of 50 gives 50, while 70 and 0 both leave 61.
    RoomModel::RoomData& data = RoomEntry(roomId);
    if (data.CompletedCount < INT_MAX) ++data.CompletedCount;  // a crafted save may hold the maximum
    // Granted rooms complete with time 0, which must not wipe a real best time.
    if (data.BestCompletedTimeSec <= 0 || (completedTimeSec > 0 && completedTimeSec < data.BestCompletedTimeSec))
        data.BestCompletedTimeSec = completedTimeSec;
    if (isBonus) data.IsGetBonusCompleted = 1;
    // Must come before the status calls below, which would otherwise use counts from before this
    // completion and miss a type or theme that it finished.
    Changed();
    SaveRoom();

    const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(roomId);
    // A room without a table row is still counted and saved, but has no type or theme to report,
    // so no event is raised.
    if (!row) return;
    // The id is reported on each completion while the reward is unclaimed, not just on the one
    // that finished the type. After the claim the status is GotReward and 0 is sent.
    const int typeId = GetStatusOfRoomType(row->TypeId) == RoomTypeStatus::Completed ? row->TypeId : 0;
    const int themeId = GetStatusOfRoomTheme(row->ThemeId) == RoomThemeStatus::Completed ? row->ThemeId : 0;
    ActionOnCompleteRoom.Invoke(roomId, typeId, themeId);
}

void PlayerRoom::UpdateCompletedBonus(int roomId) {
    // Without an entry nothing is made or saved. The cached counts may stay, since they depend on
    // CompletedCount and the claims, not on the bonus flag.
    if (!FindRoom(roomId)) return;
    RoomEntry(roomId).IsGetBonusCompleted = 1;
    SaveRoom();
}

// Overwrites the stored time without comparing, so a slower time replaces a faster one.
// IsBetterTime is the test to make beforehand.
void PlayerRoom::UpdateCompletedRoomTime(int roomId, int newBestTime) {
    if (!FindRoom(roomId)) return;
    RoomEntry(roomId).BestCompletedTimeSec = newBestTime;
    SaveRoom();
}

bool PlayerRoom::IsCompletedRoom(int roomId) const {
    const RoomModel::RoomData* data = FindRoom(roomId);
    return data && data->CompletedCount > 0;
}

// False for a room without an entry, so a room never recorded does not read as one whose bonus is
// still open.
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
    // Both -1 (no entry) and 0 (completed without a time) count as no best, so any positive time
    // beats them. Against a best of 61, 60 is better and an equal 61 is not.
    const int best = GetCompletedTime(roomId);
    return best <= 0 || newCompletedTime < best;
}

bool PlayerRoom::IsRoomUnlocked(int roomId) const {
    const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(roomId);
    if (!row) {
        LogRoomMissing(roomId);
        return false;
    }
    // A room has no lock of its own: it opens with its type, and stays open when the type is
    // completed or claimed.
    return GetStatusOfRoomType(row->TypeId) != RoomTypeStatus::Locked;
}

int PlayerRoom::ShareARoomResult(int roomId) {
    if (!roomHeld_) {
        RefuseChange("ShareARoomResult");
        return 0;
    }
    // The reward is read before the share is counted. The other way round, the first share would
    // already see a count of 1 and pay 0 instead of 100.
    const int reward = GetShareCoinReward(roomId);
    if (int& shares = RoomEntry(roomId).SharedCount; shares < INT_MAX) ++shares;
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
    // With a row energy of 7, a remote value equal to the default costs 7, and any other remote
    // value is charged in its place.
    const int cost = remoteValue == QLXDefine::DefaultRoomEnergyCost ? rowEnergy : remoteValue;
    host::Debug::Log("GetEnergyCost " + std::to_string(roomId) + " " + std::to_string(cost));
    return cost;
}

int PlayerRoom::GetEnergyCost(int roomId) const {
    const ConfigRoomRecord* row = ConfigManager::ConfigRoom().GetById(roomId);
    // A missing row is passed on as energy 0, so it takes the same logged fallback to the remote
    // value as a row without energy.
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
    // A row without positive energy is treated like a missing one and pays 0, not its minimum
    // reward.
    if (!row || row->Energy <= 0) {
        LogRoomMissing(roomId);
        return 0;
    }
    // The reward falls in a straight line with time. With a maximum of 200, a minimum of 50 and a
    // loss of 2 per second, 60 seconds pay 80, while 100 seconds give 0 and so pay 50. NaN is
    // tested separately because it compares false with the minimum.
    const float x = static_cast<float>(row->MaxCoinReward) - row->LostCoinPerSecond * static_cast<float>(finishTimeSec);
    if (std::isnan(x) || x < static_cast<float>(row->MinCoinReward)) return row->MinCoinReward;
    // Saturates: a negative loss per second over a long time leaves the int range.
    return host::Mathf::FloorToInt(x);
}

// ---- room types ----

RoomTypeStatus PlayerRoom::GetStatusOfRoomType(int roomTypeId) const {
    // The claim is tested first, so a claimed type stays GotReward even if the table later asks
    // for more rooms. Next, with UnlockRequire 5, a total of 4 is Locked and 5 is not. The total
    // covers rooms of every type, and a type without a row is never Locked.
    if (const auto* data = GetRoomTypeData(roomTypeId); data && data->GotReward) return RoomTypeStatus::GotReward;
    if (const ConfigRoomTypeRecord* row = ConfigManager::ConfigRoomType().GetById(roomTypeId);
        row && TotalCompletedRoom() < row->UnlockRequire)
        return RoomTypeStatus::Locked;
    return IsCompleteRoomType(roomTypeId) ? RoomTypeStatus::Completed : RoomTypeStatus::Unlocked;
}

const RoomTypeModel::RoomTypeData* PlayerRoom::GetRoomTypeData(int roomTypeId) const {
    return FindIn(roomTypeModel_.AllRoomTypeDatas, roomTypeId);
}

bool PlayerRoom::IsCompleteRoomType(int roomTypeId) const {
    const int total = GetTotalRoomInType(roomTypeId);
    // Without the test for 0, a type with no rooms would match 0 == 0 and offer a reward to claim.
    return total > 0 && GetCompletedRoomInType(roomTypeId) == total;
}

int PlayerRoom::GetCompletedRoomInType(int roomTypeId) const { return Count(Derived().completedInType, roomTypeId); }

int PlayerRoom::GetTotalRoomInType(int roomTypeId) const {
    return RowCount(ConfigManager::ConfigRoom().GetListByTypeId(roomTypeId));
}

void PlayerRoom::ClaimRoomTypeReward(int roomTypeId) {
    if (!roomTypeHeld_) {
        RefuseChange("ClaimRoomTypeReward");
        return;
    }
    // Sets the flag whatever the status is, so checking for Completed belongs to the caller,
    // before the reward is granted.
    RoomTypeEntry(roomTypeId).GotReward = true;
    // The type goes from Completed to GotReward, so the cached claimable count is out of date and
    // must be gone before listeners ask for it.
    Changed();
    SaveRoomType();
    ActionOnGetRoomTypeReward.Invoke(roomTypeId);
}

int PlayerRoom::GetCanClaimRewardRoomTypeCount() const {
    return CountOnce(Derived().claimableTypes, ConfigManager::ConfigRoomType().Records(),
                     [&](const ConfigRoomTypeRecord& row) {
                         return GetStatusOfRoomType(row.Id) == RoomTypeStatus::Completed;
                     });
}

int PlayerRoom::GetTotalRoomTypeCount() const {
    return static_cast<int>(ConfigManager::ConfigRoomType().Records().size());
}

// The position is in table order. For GotReward, Completed, Unlocked, Locked it is 2. When no type
// is Unlocked it equals GetTotalRoomTypeCount(), so check it before using it as an index.
int PlayerRoom::GetLowestUnlockedRoomTypeIndex() const {
    const int index = LeadingOnce(Derived().lowestUnlockedType, ConfigManager::ConfigRoomType().Records(),
                                  [&](const ConfigRoomTypeRecord& row) {
                                      return GetStatusOfRoomType(row.Id) == RoomTypeStatus::Unlocked;
                                  });
    host::Debug::LogError(std::to_string(index));
    return index;
}

// ---- room themes ----

RoomThemeStatus PlayerRoom::GetStatusOfRoomTheme(int roomThemeId) const {
    if (const auto* data = GetRoomThemeData(roomThemeId); data && data->GotReward) return RoomThemeStatus::GotReward;
    return IsCompleteRoomTheme(roomThemeId) ? RoomThemeStatus::Completed : RoomThemeStatus::InProcess;
}

const RoomThemeModel::RoomThemeData* PlayerRoom::GetRoomThemeData(int roomThemeId) const {
    return FindIn(roomThemeModel_.AllRoomThemeDatas, roomThemeId);
}

bool PlayerRoom::IsCompleteRoomTheme(int roomThemeId) const {
    const int total = GetTotalRoomInTheme(roomThemeId);
    return total > 0 && GetCompletedRoomInTheme(roomThemeId) == total;
}

int PlayerRoom::GetCompletedRoomInTheme(int roomThemeId) const {
    return Count(Derived().completedInTheme, roomThemeId);
}

int PlayerRoom::GetTotalRoomInTheme(int roomThemeId) const {
    return RowCount(ConfigManager::ConfigRoom().GetListByThemeId(roomThemeId));
}

float PlayerRoom::GetRoomThemeProcessRatio(int roomThemeId) const {
    const int total = GetTotalRoomInTheme(roomThemeId);
    // Avoids dividing by zero for a theme without rooms. Otherwise 3 completed rooms out of 4 give
    // 0.75.
    if (total == 0) return 0.0f;
    return static_cast<float>(GetCompletedRoomInTheme(roomThemeId)) / static_cast<float>(total);
}

void PlayerRoom::ClaimRoomThemeReward(int roomThemeId) {
    if (!roomThemeHeld_) {
        RefuseChange("ClaimRoomThemeReward");
        return;
    }
    RoomThemeEntry(roomThemeId).GotReward = true;
    // Drops the cached claimable count before the event, as for a type claim.
    Changed();
    SaveRoomTheme();
    ActionOnGetRoomThemeReward.Invoke(roomThemeId);
}

int PlayerRoom::GetCanClaimRewardRoomThemeCount() const {
    return CountOnce(Derived().claimableThemes, ConfigManager::ConfigRoomTheme().Records(),
                     [&](const ConfigRoomThemeRecord& row) {
                         return GetStatusOfRoomTheme(row.Id) == RoomThemeStatus::Completed;
                     });
}

// Themes open in table order, each once the one in the row before it has all its rooms completed.
// The first is always open and an unknown id never is.
bool PlayerRoom::CheckUnlockThisTheme(int themeID) const {
    const auto& rows = ConfigManager::ConfigRoomTheme().Records();
    const auto at = std::find_if(rows.begin(), rows.end(), [&](const ConfigRoomThemeRecord& row) { return row.Id == themeID; });
    if (at == rows.end()) return false;
    if (at == rows.begin()) return true;
    const int previousTheme = std::prev(at)->Id;
    // Compares the counts rather than the status, so a previous theme still opens this one after
    // its reward is claimed. One without rooms gives 0 == 0 and does not block it, unlike in
    // IsCompleteRoomTheme.
    return GetCompletedRoomInTheme(previousTheme) == GetTotalRoomInTheme(previousTheme);
}

// Completed and claimed themes at the front are skipped. When no theme is InProcess the answer is
// the row count, which is not a valid index.
int PlayerRoom::GetLowestUnlockedRoomThemeIndex() const {
    return LeadingOnce(Derived().lowestInProcessTheme, ConfigManager::ConfigRoomTheme().Records(),
                       [&](const ConfigRoomThemeRecord& row) {
                           return GetStatusOfRoomTheme(row.Id) == RoomThemeStatus::InProcess;
                       });
}

}  // namespace velmo
