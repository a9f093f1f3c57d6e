/*
 * Holds the wonder records in memory, loaded together with one load for each config row and looked
 * up by Id. Saving and completing go through FindOrCreate, change the record in place, hand it to
 * the store with SaveLocal and answer a copy made by Clone. Reload empties the collection and runs
 * Init again.
 */
#include "game/Scripts/Network/Controllers/PlayerWonder.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"

namespace velmo {

host::Task<> PlayerWonder::Init() {
    std::vector<host::Task<>> loads;
    for (const ConfigWonderRecord& row : ConfigManager::ConfigWonder().Records()) loads.push_back(LoadWonder(row.Id));
    co_await host::WhenAll(std::move(loads));
}

host::Task<> PlayerWonder::LoadWonder(int wonderId) {
    std::optional<WonderRoomModel> record = co_await LoadRecord<WonderRoomModel>(SaveIdentifier::WonderRoom(wonderId));
    // The loads may finish in any order, so the position in records_ means nothing. A wonder that
    // gives no record is left out until FindOrCreate adds it.
    if (record) records_.push_back(std::move(*record));
}

host::Task<bool> PlayerWonder::Reload(bool deleteLocal) {
    if (deleteLocal) {
        std::vector<host::Task<>> deletions;
        for (const WonderRoomModel& record : records_) deletions.push_back(record.Delete());
        // Awaited before Init runs, or the new loads could still read the entries being deleted.
        co_await host::WhenAll(std::move(deletions));
    }
    // Held records would shadow the reloaded ones in every lookup.
    records_.clear();
    co_await Init();
    co_return true;
}

const WonderRoomModel* PlayerWonder::Find(int wonderId) const {
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [&](const WonderRoomModel& record) { return record.Id == wonderId; });
    // Points into records_, so it must not be kept across adding, removing or reloading records.
    return found == records_.end() ? nullptr : &*found;
}

WonderRoomModel* PlayerWonder::Find(int wonderId) {
    // as_const selects the const overload; without it this function would call itself without end.
    return const_cast<WonderRoomModel*>(std::as_const(*this).Find(wonderId));
}

WonderRoomModel& PlayerWonder::FindOrCreate(int wonderId) {
    if (WonderRoomModel* record = Find(wonderId)) return *record;
    // The new record exists only in memory until the caller saves it.
    WonderRoomModel& record = records_.emplace_back();
    record.Identifier = SaveIdentifier::WonderRoom(wonderId);
    record.Id = wonderId;
    return record;
}

WonderRoomCloneModel PlayerWonder::Clone(const WonderRoomModel& record) {
    // Filled by position, so the order has to follow WonderRoomCloneModel; two swapped int fields
    // would still compile.
    return WonderRoomCloneModel{record.Id,         record.TimeSecond,      record.RoomJson,
                                record.IsComplete, record.CurrentTurnTime, record.TotalTime,
                                record.IsWatchedAds, record.CountHint,     record.CountAdsTurn};
}

std::optional<WonderRoomCloneModel> PlayerWonder::GetWonderClone(int wonderId) const {
    const WonderRoomModel* record = Find(wonderId);
    if (!record) return std::nullopt;
    return Clone(*record);
}

WonderRoomCloneModel PlayerWonder::SaveWonder(int wonderId, int timeSecond, std::string roomJson, int currentTime,
                                              int totalTime, int countHint) {
    // The completion mark, the watched mark and the ads turn count are left alone, so saving a
    // completed wonder again keeps it completed.
    WonderRoomModel& record = FindOrCreate(wonderId);
    record.TimeSecond = timeSecond;
    record.RoomJson = std::move(roomJson);
    record.CurrentTurnTime = currentTime;
    record.TotalTime = totalTime;
    record.CountHint = countHint;
    record.SaveLocal();
    return Clone(record);
}

WonderRoomCloneModel PlayerWonder::CompleteWonder(int wonderId, int timeSecond) {
    WonderRoomModel& record = FindOrCreate(wonderId);
    record.TimeSecond = timeSecond;
    record.IsComplete = true;
    // The clone of a completed wonder therefore has an empty RoomJson, while its turn time, total
    // time and hint count keep their last values.
    record.RoomJson.clear();
    record.SaveLocal();
    return Clone(record);
}

void PlayerWonder::SaveWatchedAdsWonder(int wonderID) {
    // A wonder without a record is ignored and none is created for it.
    if (WonderRoomModel* record = Find(wonderID)) {
        record->IsWatchedAds = true;
        record->SaveLocal();
    }
}

int PlayerWonder::GetHintWonder(int wonderID) const {
    const WonderRoomModel* record = Find(wonderID);
    return record ? record->CountHint : 0;
}

int PlayerWonder::GetCountAdsTurnWonder(int wonderID) {
    WonderRoomModel* record = Find(wonderID);
    if (!record) return 0;
    // Asking also counts: a stored 0 becomes 1 and 1 is answered. The new count is not saved here
    // and reaches the store with the wonder's next save.
    if (record->CountAdsTurn < INT_MAX) ++record->CountAdsTurn;
    return record->CountAdsTurn;
}

void PlayerWonder::RemoveWonder(int idWonder) {
    const auto found = std::find_if(records_.begin(), records_.end(),
                                    [&](const WonderRoomModel& record) { return record.Id == idWonder; });
    if (found == records_.end()) return;
    records_.erase(found);
    // The held record is destroyed by now, so a blank model carrying the same identifier stands in
    // for the deletion.
    WonderRoomModel gone;
    gone.Identifier = SaveIdentifier::WonderRoom(idWonder);
    gone.Delete();  // nobody waits for it
}

}  // namespace velmo
