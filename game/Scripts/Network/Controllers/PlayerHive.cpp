#include "game/Scripts/Network/Controllers/PlayerHive.h"

namespace velmo {

host::Task<> PlayerHive::Init() {
    co_return;
}

host::Task<bool> PlayerHive::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

}  // namespace velmo
