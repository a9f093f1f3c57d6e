#pragma once
// The save loader's engine plus a data hub with its real parts, on a UTC clock that moves only when a test
// moves it, so every countdown step is exact. Tick() is one raise of the hub's one-second tick;
// RestartGame() is the game closed and opened again later on the same data folder.

#include <cstdint>
#include <string>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/GameObject.h"
#include "tests/game/Scripts/Network/SyncData/SaveLoaderFixture.h"

namespace velmo::testing {

class PlayerPartFixture : public SaveLoaderFixture {
protected:
    PlayerPartFixture() { MakeHub(); }

    // The game closed now and started again that many seconds later.
    void RestartGame(std::int64_t secondsLater) {
        const std::int64_t now = clock->UtcNowMs();
        Restart();
        clock->SetUtcNowMs(now + secondsLater * 1000);
        MakeHub();
    }
    void Pass(std::int64_t seconds) { clock->SetUtcNowMs(clock->UtcNowMs() + seconds * 1000); }
    // The clock moves on, then the hub ticks once.
    void Tick(std::int64_t secondsLater = 1) {
        Pass(secondsLater);
        hub->UpdateSecondTimer();
    }
    std::int64_t Now() const { return clock->UtcNowMs() / 1000; }

    // The Version of the stored entry: how often it was saved; -1 when there is none.
    int StoredVersion(const std::string& key) {
        const auto stored = Stored(key);
        return stored ? stored->at("Version").get<int>() : -1;
    }

    PlayerDatabase* hub = nullptr;

private:
    void MakeHub() {
        clock->SetAdvanceOnStep(false);
        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        hub = go->AddComponent<PlayerDatabase>();
    }
};

}  // namespace velmo::testing
