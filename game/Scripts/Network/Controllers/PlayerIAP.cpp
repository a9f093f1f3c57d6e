#include "game/Scripts/Network/Controllers/PlayerIAP.h"

namespace velmo {

host::Task<> PlayerIAP::Init() {
    co_return;
}

host::Task<bool> PlayerIAP::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

void PlayerIAP::RegisterEventCallback() {}

void PlayerIAP::UnregisterEventCallback() {}

}  // namespace velmo
