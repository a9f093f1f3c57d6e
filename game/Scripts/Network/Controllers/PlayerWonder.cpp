#include "game/Scripts/Network/Controllers/PlayerWonder.h"

namespace velmo {

host::Task<> PlayerWonder::Init() {
    co_return;
}

host::Task<bool> PlayerWonder::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

}  // namespace velmo
