#pragma once
// A fresh engine with the game's save preset, a save loader that records save through, a gacha table, and
// helpers that run frames until a task is done. Restart() starts a second engine over the same data folder.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/GameObject.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"
#include "tests/game/Scripts/Network/SyncData/RecordFiles.h"
#include "tests/support/EngineTest.h"

namespace velmo::testing {

class SaveLoaderFixture : public host::testing::EngineTest {
protected:
    // With a file system, the engine's store runs on it (a fault-injecting disk).
    explicit SaveLoaderFixture(std::shared_ptr<host::FileSystem> fs = nullptr) { Open(std::move(fs)); }
    ~SaveLoaderFixture() override { BaseModel::SetSaveLoader({}); }

    // A second start of the game: a new engine over the same data folder.
    void Restart(std::shared_ptr<host::FileSystem> fs = nullptr) {
        BaseModel::SetSaveLoader({});
        engine.reset();
        clock = std::make_shared<host::ManualClock>();
        engine = std::make_unique<host::Engine>(
            host::Engine::Options{std::make_unique<host::NullBackend>(), clock});
        Open(std::move(fs));
    }

    host::SaveStore& store() { return engine->Service<host::StorageService>().saveStore(); }
    const host::SaveSettings& preset() const { return loader->saveSettingPreset; }

    void Settle() {
        store().WaitUntilIdle();
        Frame();
    }
    template <class T>
    T Await(const host::Task<T>& task) {
        for (int i = 0; i < 50 && !task.IsCompleted(); ++i) Settle();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    void AwaitDone(const host::Task<>& task) {
        for (int i = 0; i < 50 && !task.IsCompleted(); ++i) Settle();
        EXPECT_TRUE(task.IsCompleted());
    }
    template <class T>
    std::optional<T> Load(const std::string& key) {
        return Await(loader->LoadModel<T>(key));
    }
    // The entry as stored, none when there is none.
    std::optional<nlohmann::ordered_json> Stored(const std::string& key) { return Await(store().Load(key, preset())); }

    // Writes a record file by hand, as a damaged or crafted entry would be on disk.
    void PutRecordFile(const std::string& key, const std::string& recordText) {
        testing::PutRecordFile(store().FolderOf(preset()), key, recordText);
    }
    std::string RecordFileText(const std::string& key) {
        return testing::RecordFileText(store().FolderOf(preset()), key);
    }

    // A log line holds the text.
    bool Logged(std::string_view part) {
        for (const std::string& line : log->Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    CofferSaveLoader* loader = nullptr;

private:
    void Open(std::shared_ptr<host::FileSystem> fs) {
        engine->Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()), std::move(fs));
        FillGachaTable({{1, "AllInOne"}, {2, "AdorableBox"}});
        auto* go = host::GameObject::Create("Coffer");
        go->AddComponent<CofferSetting>();
        loader = go->AddComponent<CofferSaveLoader>();
        BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader>(loader));
    }
};

}  // namespace velmo::testing
