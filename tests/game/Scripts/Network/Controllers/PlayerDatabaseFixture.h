#pragma once
// An engine with the game's save preset and a data hub on its own object, made from the parts a test hands
// over, with helpers that step real and game time.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/GameObject.h"
#include "tests/game/Scripts/Network/Controllers/FakePlayerParts.h"
#include "tests/support/EngineTest.h"

namespace velmo::testing {

class PlayerDatabaseFixture : public host::testing::EngineTest {
protected:
    ~PlayerDatabaseFixture() override { BaseModel::SetSaveLoader({}); }

    PlayerDatabase& MakeHub(PlayerDatabase::Parts parts) {
        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        hub = go->AddComponent<PlayerDatabase>(std::move(parts));
        return *hub;
    }
    PlayerDatabase& MakeFakeHub(const std::map<std::string, InitPlan>& plans = {}) {
        return MakeHub(FakeParts(journal, plans));
    }

    // Starts Init, recording every progress report, done and fail.
    host::Task<> StartInit() {
        return hub->Init([this](float p) { progress.push_back(p); }, [this] { ++doneCount; },
                         [this](const std::vector<std::string>& parts) { failed.push_back(parts); });
    }
    // Steps frames of the given length until ms of time have passed.
    void Run(int ms, int frameMs = 10) {
        for (int t = 0; t < ms; t += frameMs) Frame(frameMs / 1000.0);
    }

    // A second start of the game: a new engine over the same data folder, nothing recorded yet.
    void Restart() {
        BaseModel::SetSaveLoader({});
        engine.reset();
        clock = std::make_shared<host::ManualClock>();
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::make_unique<host::NullBackend>(), clock});
        engine->Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()));
        hub = nullptr;
        journal->clear();
        progress.clear();
        doneCount = 0;
        failed.clear();
        log->Clear();
    }

    // A log line holds the text.
    bool Logged(std::string_view part) {
        for (const std::string& line : log->Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    Journal journal = std::make_shared<std::vector<std::string>>();
    PlayerDatabase* hub = nullptr;
    std::vector<float> progress;
    int doneCount = 0;
    std::vector<std::vector<std::string>> failed;
};

}  // namespace velmo::testing
