/*
 * Runs the daily challenge on one in-memory record that Init fills and the change handlers write
 * back through SaveRoomChallenge. Asking for the list is what moves the day on:
 * GetCurrentListRoomChallenge calls HandleNextDay, which settles the level on the old rooms before
 * it empties the map and has GetListRoom and DrawRooms refill it. The per-room handlers find an
 * entry by id with FindToday, set one field and save. Saving needs held_, so Init has to finish
 * before the rest is of use.
 */
#include "game/Scripts/Network/Controllers/PlayerRoomChallenge.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Controllers/PlayerRoom.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/Notice/NoticeManager.h"
#include "game/Scripts/Utils/QLXTimeUtil.h"
#include "host/core/Debug.h"
#include "host/text/NumberParse.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

using tarn::utils::OxUtils;

const std::string kKey(SaveIdentifier::RoomChallenge);
constexpr const char* kNormal = "Normal";

}  // namespace

// ---- loading and saving ----

host::Task<> PlayerRoomChallenge::Init() {
    std::optional<RoomChallengeModel> loaded = co_await LoadRecord<RoomChallengeModel>(kKey);
    held_ = loaded.has_value();
    // A failed load leaves an empty model, so the plain getters can read it without testing held_.
    model_ = held_ ? std::move(*loaded) : RoomChallengeModel{};
    model_.Identifier = kKey;
    if (!held_) host::Debug::LogError("Error load room: the save entry \"" + kKey + "\" could not be read");
}

host::Task<bool> PlayerRoomChallenge::Reload(bool deleteLocal) {
    return ReloadRecord(model_, held_, kKey, deleteLocal);
}

// The task is already complete on both paths, so awaiting it does not tell whether the record was
// written.
host::Task<> PlayerRoomChallenge::SaveRoomChallenge() {
    if (held_)
        model_.SaveLocal();
    else
        RefuseChange("SaveRoomChallenge");
    return host::CompletedTask();
}

// ---- today's list ----

std::vector<PlayerRoomChallenge::RoomChallengeData> PlayerRoomChallenge::GetCurrentListRoomChallenge() {
    // The day change must not run here either, as it would draw rooms into a model that cannot be
    // saved.
    if (!held_) return {};
    const int today = QLXTimeUtil::UtcDayNow();
    // Only an older stored day triggers the change. With 100 stored, 101 draws a new list, while
    // 100, or 99 after the clock was set back, keeps the present one.
    if (model_.CurrentDay < today) HandleNextDay(today);
    return TodayList();
}

void PlayerRoomChallenge::HandleNextDay(int today) {
    SaveScope one;  // the new day and whatever its notices change
    model_.CurrentDay = today;
    // Judged on the old rooms, so it has to come before the map is cleared. At level 3 with 4 of 5
    // rooms completed the level stays 3, with 5 of 5 it becomes 4. An empty map counts as
    // completed and raises the level too.
    if (AllTodayCompleted() && model_.Level < INT_MAX) ++model_.Level;
    model_.ListIndexRoomReceived.clear();
    model_.DictRoomChallenge.clear();
    GetListRoom(model_.Level);
    SaveRoomChallenge();

    // The new day is already handed to the save by now, so a missing notice manager costs only the
    // notices.
    if (!NoticeManager::IsInstanceValid()) return;
    bool themeRewardWaiting = false;
    // Journey is worked out anew instead of simply getting false, because an unclaimed theme
    // reward still needs it. Without the data hub no reward counts as waiting.
    if (PlayerDatabase::IsInstanceValid())
        themeRewardWaiting = PlayerDatabase::Instance()->Room().GetCanClaimRewardRoomThemeCount() > 0;
    NoticeManager* notices = NoticeManager::Instance();
    notices->TriggerEvent(Notice::Room_Challenge, false);
    notices->TriggerEvent(Notice::Journey, themeRewardWaiting);
}

std::vector<PlayerRoomChallenge::RoomChallengeData> PlayerRoomChallenge::GetListRoom(int level) {
    if (!held_) return {};
    // Emptied before the row is looked up, so a missing row gives a day without rooms and not the
    // previous rooms again. Nothing is saved here; HandleNextDay does that afterwards.
    model_.DictRoomChallenge.clear();
    // Caps the row and not the stored level: at level 9 row 6 is read while model_.Level stays 9.
    const int rowLevel = std::min(level, HighestLevelRow);
    const ConfigLevelChallengeRecord* row = ConfigManager::ConfigLevelChallenge().GetById(rowLevel);
    if (!row) {
        host::Debug::LogError("No challenge level row " + std::to_string(rowLevel) + ": no rooms today");
        return {};
    }
    // One pair of limits for the whole day.
    const int a = GetListReward(row->LimitDecorMinMaxDecor);
    const int b = GetListReward(row->LimitDecorMinMaxShadow);
    // The three draws add to the same map, so a room taken by an earlier one is not taken again by
    // a later one.
    DrawRooms(DifficultyLevelType::Easy, row->EasyRoom, a, b);
    DrawRooms(DifficultyLevelType::Medium, row->MediumRoom, a, b);
    DrawRooms(DifficultyLevelType::Hard, row->HardRoom, a, b);
    return TodayList();
}

// Draws random rows of one difficulty and throws repeats away until count new rooms are in the
// map.
void PlayerRoomChallenge::DrawRooms(DifficultyLevelType difficulty, int count, int a, int b) {
    auto& today = model_.DictRoomChallenge;
    const auto& pool = ConfigManager::ConfigRoomChallenge();
    // Redrawing a room already drawn only ends when another one is left: ask no more than the pool holds.
    std::set<int> fresh;
    // A set, so that an id listed twice counts once. With 5 different rooms in the pool and 1 of
    // them drawn already, 4 are fresh, and a request for 6 is cut to 4. A difficulty without rows
    // gives 0 and the loop does not run.
    if (const auto* rows = pool.GetListRoomByType(difficulty))
        for (const auto* row : *rows)
            if (today.find(std::to_string(row->Id)) == today.end()) fresh.insert(row->Id);
    if (count > static_cast<int>(fresh.size())) {
        host::Debug::LogError("Challenge pool has " + std::to_string(fresh.size()) + " " +
                              CellConverter::KeyText(difficulty) + " rooms, " + std::to_string(count) +
                              " asked");
        count = static_cast<int>(fresh.size());
    }
    for (int drawn = 0; drawn < count;) {
        const auto* row = pool.GetRoomRandomByType(difficulty);
        if (!row) return;
        const std::string key = std::to_string(row->Id);
        // A repeat does not raise drawn, so it costs another try and not a place in the list.
        if (today.find(key) != today.end()) continue;

        RoomChallengeData data;
        data.ID = row->Id;
        // The upper end of RandomInt is open, so this draws 0 or 1. Half of the rooms come out
        // Normal, a quarter LimitDeco and a quarter LimitShadow.
        const bool limited = OxUtils::RandomInt(0, 2) == 1;
        data.Mode = limited ? "Limit" : kNormal;
        data.LimitMode = !limited ? kNormal : OxUtils::RandomInt(0, 2) == 0 ? "LimitDeco" : "LimitShadow";
        // The limited kind gets a and the other kind gets b. With a = 3 and b = 5, LimitDeco has 3
        // deco and 5 shadow, LimitShadow the reverse. Normal leaves both amounts at the model's
        // defaults.
        if (data.LimitMode == "LimitDeco") {
            data.AmountDeco = a;
            data.AmountShadow = b;
        } else if (data.LimitMode == "LimitShadow") {
            data.AmountDeco = b;
            data.AmountShadow = a;
        }
        data.Difficult = CellConverter::KeyText(difficulty);
        today.emplace(key, std::move(data));
        ++drawn;
    }
}

int PlayerRoomChallenge::GetListReward(std::string_view minMax) {
    const auto bar = minMax.find('_');
    std::optional<int> min, max;
    // Without a separator both numbers stay unset and the text falls into the error branch below.
    if (bar != std::string_view::npos) {
        min = host::NumberParse::Int(minMax.substr(0, bar));
        max = host::NumberParse::Int(minMax.substr(bar + 1));
    }
    // max + 1 is the draw's open end, so max itself must leave room for it.
    if (!min || !max || *min > *max || *max == INT_MAX) {
        host::Debug::LogError("Bad challenge range \"" + std::string(minMax) + "\": 0 is used");
        return 0;
    }
    // For "3_6" this is RandomInt(3, 7), which gives 3, 4, 5 or 6; "5_5" gives 5.
    return OxUtils::RandomInt(*min, *max + 1);
}

// Copies the entries, so a caller may change its list without touching the record and does not see
// later changes in it.
std::vector<PlayerRoomChallenge::RoomChallengeData> PlayerRoomChallenge::TodayList() const {
    std::vector<RoomChallengeData> list;
    list.reserve(model_.DictRoomChallenge.size());
    for (const auto& [id, data] : model_.DictRoomChallenge) list.push_back(data);
    return list;
}

// True for an empty map as well; a caller for whom no rooms must not pass as done has to test that
// itself, as CheckUnlockWonder does.
bool PlayerRoomChallenge::AllTodayCompleted() const {
    return std::all_of(model_.DictRoomChallenge.begin(), model_.DictRoomChallenge.end(),
                       [](const auto& entry) { return entry.second.IsCompleted; });
}

// ---- reads ----

int PlayerRoomChallenge::GetCurrentLevel() const { return model_.Level; }

int PlayerRoomChallenge::GetTotalRoomCompleted() const {
    return static_cast<int>(std::count_if(model_.DictRoomChallenge.begin(), model_.DictRoomChallenge.end(),
                                          [](const auto& entry) { return entry.second.IsCompleted; }));
}

// Refers to the live list, which a claim extends and the day change empties; copy it to keep it.
const std::vector<int>& PlayerRoomChallenge::GetListIndexRoomReceived() const {
    return model_.ListIndexRoomReceived;
}

const PlayerRoomChallenge::RoomChallengeData* PlayerRoomChallenge::GetRoomData(int id) const {
    // The key is the id as decimal text, the same form DrawRooms stores.
    const auto found = model_.DictRoomChallenge.find(std::to_string(id));
    return found == model_.DictRoomChallenge.end() ? nullptr : &found->second;
}

PlayerRoomChallenge::RoomChallengeData* PlayerRoomChallenge::FindToday(int id) {
    // Casting const away is allowed because model_ belongs to this non-const object. GetRoomData
    // is virtual, so an override also decides which entry the handlers change.
    return const_cast<RoomChallengeData*>(GetRoomData(id));
}

bool PlayerRoomChallenge::CheckRoomCompleted(int id) const {
    const RoomChallengeData* data = GetRoomData(id);
    return data && data->IsCompleted;
}

int PlayerRoomChallenge::GetCompletedTime(int id) const {
    const RoomChallengeData* data = GetRoomData(id);
    // 0 also stands for a room outside today's list, so it does not prove that a time was
    // recorded.
    return data ? data->TimeCompleted : 0;
}

bool PlayerRoomChallenge::GetSharedRoom(int roomID) const {
    const RoomChallengeData* data = GetRoomData(roomID);
    return data && data->IsShared;
}

// ---- changes ----

void PlayerRoomChallenge::HandleCompletedRoom(int id) {
    RoomChallengeData* data = FindToday(id);
    if (!data) {
        host::Debug::LogError("This room not inside dictionary!!!");
        return;
    }
    data->IsCompleted = true;
    SaveRoomChallenge();
    // Comes last because a listener may ask for the list and so run the day change, which destroys
    // the entry data points to.
    OnCompletedRoom.Invoke();
}

void PlayerRoomChallenge::HandleBonusRoom(int id) {
    if (RoomChallengeData* data = FindToday(id)) {
        data->IsGetBonusCompleted = true;
        SaveRoomChallenge();
    }
}

void PlayerRoomChallenge::HandleCompletedTime(int id, int time) {
    if (RoomChallengeData* data = FindToday(id)) {
        // The latest time replaces the earlier one, even when it is worse.
        data->TimeCompleted = time;
        SaveRoomChallenge();
    }
}

int PlayerRoomChallenge::HandleSharedRoom(int id) {
    RoomChallengeData* data = FindToday(id);
    if (!data) return 0;
    data->IsShared = true;
    SaveRoomChallenge();
    // Only names the amount; no coins are added here, so the caller has to pay them.
    return ShareCoinReward;
}

void PlayerRoomChallenge::SaveMilestoneReceive(int mileStone) {
    // No room lookup stands in the way here, so held_ is tested directly before the list is
    // touched and listeners are told.
    if (!held_) {
        RefuseChange("SaveMilestoneReceive");
        return;
    }
    model_.ListIndexRoomReceived.push_back(mileStone);
    // Listeners already find the milestone in the list, and changes they make to the record go
    // into the save that follows.
    OnCompletedRoom.Invoke();
    SaveRoomChallenge();
}

// ---- rules ----

int PlayerRoomChallenge::GetEnergyCost(int roomId) const {
    // Looks in the whole pool and not in today's list, so any challenge room can be priced; an id
    // without a row passes 0 energy.
    const ConfigRoomChallengeRecord* row = ConfigManager::ConfigRoomChallenge().GetById(roomId);
    return PlayerRoom::EnergyCost(roomId, row ? row->Energy : 0,
                                  QLXDefine::GetRemoteConfigValue<int>(RemoteConfigKey::energy_consume));
}

bool PlayerRoomChallenge::CheckUnlockWonder() const {
    const int level = GetCurrentLevel();
    if (level > 1) return true;
    // Level 1 unlocks as soon as its rooms are completed, without waiting for the day change that
    // would raise the level to 2.
    return level == 1 && !model_.DictRoomChallenge.empty() && AllTodayCompleted();
}

bool PlayerRoomChallenge::NoticeWonder() const { return GetCurrentLevel() == 1 && AllTodayCompleted(); }

}  // namespace velmo
