#include "game/Scripts/Network/Controllers/PlayerRoomChallenge.h"

namespace velmo {

host::Task<> PlayerRoomChallenge::Init() {
    co_return;
}

host::Task<bool> PlayerRoomChallenge::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

}  // namespace velmo
