#include "game/Scripts/Network/Controllers/PlayerRoom.h"

namespace velmo {

host::Task<> PlayerRoom::Init() {
    co_return;
}

host::Task<bool> PlayerRoom::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

host::Task<> PlayerRoom::SaveRoom() {
    co_return;
}

int PlayerRoom::TotalCompletedRoom() const {
    return 0;
}

void PlayerRoom::CompleteRoom(int roomId, int completedTimeSec, bool isBonus, bool instantSave) {
    (void)roomId;
    (void)completedTimeSec;
    (void)isBonus;
    (void)instantSave;
}

}  // namespace velmo
