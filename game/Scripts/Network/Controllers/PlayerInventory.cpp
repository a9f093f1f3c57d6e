#include "game/Scripts/Network/Controllers/PlayerInventory.h"

namespace velmo {

host::Task<> PlayerInventory::Init() {
    co_return;
}

host::Task<bool> PlayerInventory::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

host::Task<> PlayerInventory::Save() {
    co_return;
}

int PlayerInventory::GetItemCount(const std::string&) const {
    return 0;
}

bool PlayerInventory::AddItem(const std::string&, int, bool, bool) {
    return false;
}

bool PlayerInventory::SubItem(const std::string&, int, bool) {
    return false;
}

}  // namespace velmo
