#include "game/Scripts/Network/Controllers/PlayerFindout.h"

namespace velmo {

host::Task<> PlayerFindout::Init() {
    co_return;
}

host::Task<bool> PlayerFindout::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

}  // namespace velmo
