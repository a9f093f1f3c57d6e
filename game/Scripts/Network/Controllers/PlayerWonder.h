#pragma once
// PlayerWonder: the progress of the wonder rooms, one saved record per wonder ("WonderRoomModel" and its
// id). Readers get plain copies, never the records themselves.
//
//   database.Wonder().SaveWonder(300000, 0, roomJson, turnClock, totalClock, hintsUsed);
//   if (auto progress = database.Wonder().GetWonderClone(300000)) Resume(*progress);
//
// Every lookup takes the first record whose Id matches; a wonder never saved loads with Id 0 and so
// matches nothing until SaveWonder or CompleteWonder makes its record. A wonder whose entry could not be
// read gets no record; the save loader then refuses to write over that entry.

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Models/WonderRoomCloneModel.h"
#include "game/Scripts/Network/Models/WonderRoomModel.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerWonder : public PlayerPart {
public:
    PlayerWonder() : PlayerPart("Wonder") {}

    // One load per wonder row, all at once; records are kept in the order their loads finish.
    host::Task<> Init() override;
    // Drops the records held (and, with deleteLocal, their entries), then loads again; true.
    virtual host::Task<bool> Reload(bool deleteLocal);

    std::optional<WonderRoomCloneModel> GetWonderClone(int wonderId) const;
    WonderRoomCloneModel SaveWonder(int wonderId, int timeSecond, std::string roomJson, int currentTime,
                                    int totalTime, int countHint);
    // Complete: the room text is cleared, the rest of the progress kept.
    WonderRoomCloneModel CompleteWonder(int wonderId, int timeSecond);
    void SaveWatchedAdsWonder(int wonderID);
    int GetHintWonder(int wonderID) const;
    // One more multiplied turn claim, in memory; it is stored with the wonder's next save.
    int GetCountAdsTurnWonder(int wonderID);
    // Forgets the wonder's record and deletes its entry, without waiting for the deletion.
    void RemoveWonder(int idWonder);

    const std::vector<WonderRoomModel>& ListWonderRoomModel() const { return records_; }

private:
    host::Task<> LoadWonder(int wonderId);
    WonderRoomModel* Find(int wonderId);
    const WonderRoomModel* Find(int wonderId) const;
    WonderRoomModel& FindOrCreate(int wonderId);
    static WonderRoomCloneModel Clone(const WonderRoomModel& record);

    std::vector<WonderRoomModel> records_;
};

}  // namespace velmo
