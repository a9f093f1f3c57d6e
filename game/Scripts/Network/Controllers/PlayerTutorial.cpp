#include "game/Scripts/Network/Controllers/PlayerTutorial.h"

namespace velmo {

host::Task<> PlayerTutorial::Init() {
    co_return;
}

host::Task<bool> PlayerTutorial::Reload(bool deleteLocal) {
    (void)deleteLocal;
    co_return false;
}

host::Task<> PlayerTutorial::Save() {
    co_return;
}

void PlayerTutorial::RegisterEventCallback() {}

void PlayerTutorial::UnregisterEventCallback() {}

void PlayerTutorial::FinishBigStep(const std::string&) {}

}  // namespace velmo
