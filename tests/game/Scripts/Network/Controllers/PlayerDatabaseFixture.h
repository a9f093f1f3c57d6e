#pragma once
// An engine with the publisher glue on a recording channel (analytics calls show in fake->calls) and a data
// hub on its own object, made from the parts a test hands over, with helpers that step real and game time.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/GameObject.h"
#include "host/storage/SaveStore.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/Network/Controllers/FakePlayerParts.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"

namespace velmo::testing {

class PlayerDatabaseFixture : public PublisherGlueTest {
protected:
    PlayerDatabaseFixture() { StartGlue(); }
    ~PlayerDatabaseFixture() override { BaseModel::SetSaveLoader({}); }

    PlayerDatabase& MakeHub(PlayerDatabase::Parts parts) {
        auto* go = host::GameObject::Create("PlayerDatabase");
        go->AddComponent<CofferSetting>();
        hub = go->AddComponent<PlayerDatabase>(std::move(parts));
        return *hub;
    }
    template <class Part>
    static ReloadPlan& ReloadOf(Part& part) {
        return dynamic_cast<FakeReloadable<Part>&>(part).reload;
    }
    RecordingProperty& properties() const { return dynamic_cast<RecordingProperty&>(hub->Properties()); }
    RecordingRoom& room() const { return dynamic_cast<RecordingRoom&>(hub->Room()); }
    // The journal's lines from the first that starts with prefix on.
    std::vector<std::string> CallsFrom(const std::string& prefix) const {
        std::vector<std::string> calls;
        for (const std::string& line : *journal)
            if (!calls.empty() || line.starts_with(prefix)) calls.push_back(line);
        return calls;
    }

    PlayerDatabase& MakeFakeHub(const std::map<std::string, InitPlan>& plans = {}) {
        return MakeHub(FakeParts(journal, plans));
    }

    // A hub of the real parts over the data folder, started as the game starts it; the test fails when the
    // start-up does not finish.
    void StartRealHub() {
        FillGachaTable({{1, "AllInOne"}, {2, "AdorableBox"}});
        MakeHub({});
        StartInit();
        for (int i = 0; i < 100 && doneCount == 0; ++i) {
            store().WaitUntilIdle();
            Run(10);
        }
        ASSERT_EQ(doneCount, 1) << ::testing::PrintToString(failed) << ::testing::PrintToString(log->Texts());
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
        StartGlue();
        hub = nullptr;
        journal->clear();
        progress.clear();
        doneCount = 0;
        failed.clear();
        log->Clear();
    }

    host::SaveStore& store() { return engine->Service<host::StorageService>().saveStore(); }
    std::filesystem::path SaveFolder() { return store().FolderOf(CofferSetting::GamePreset()); }
    // Every save handed to the store is on disk, and the frame after it has run.
    void Settle() {
        store().WaitUntilIdle();
        Frame();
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
