#include "game/Scripts/Network/Controllers/PlayerEnergy.h"

namespace velmo {

host::Task<> PlayerEnergy::Init() {
    co_return;
}

host::Task<bool> PlayerEnergy::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

host::Task<> PlayerEnergy::Save() {
    co_return;
}

bool PlayerEnergy::IsEnoughEnergy(int amount) const {
    (void)amount;
    return false;
}

bool PlayerEnergy::AddEnergy(int value, const std::string& source, bool instantSave) {
    (void)value;
    (void)source;
    (void)instantSave;
    return false;
}

bool PlayerEnergy::SubtractEnergy(int value, const std::string& sink, bool instantSave) {
    (void)value;
    (void)sink;
    (void)instantSave;
    return false;
}

}  // namespace velmo
