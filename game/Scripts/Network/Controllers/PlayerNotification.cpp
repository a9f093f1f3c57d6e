#include "game/Scripts/Network/Controllers/PlayerNotification.h"

namespace velmo {

host::Task<> PlayerNotification::Init() {
    co_return;
}

}  // namespace velmo
