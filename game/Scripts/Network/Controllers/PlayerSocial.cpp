#include "game/Scripts/Network/Controllers/PlayerSocial.h"

namespace velmo {

host::Task<> PlayerSocial::Init() {
    co_return;
}

host::Task<bool> PlayerSocial::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

}  // namespace velmo
