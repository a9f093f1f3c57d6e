#pragma once
// A data hub whose home and decoration parts are the real ones, over the game's save preset (optionally on
// a fault-injecting disk), with a table of home rooms, bundles of default room layouts, and a currency part
// that writes every grant and save into a journal.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/Models/HiveModel.h"
#include "game/Scripts/Network/Models/HiveRoomModel.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "host/assets/AssetBundles.h"
#include "host/storage/FileSystem.h"
#include "host/storage/KeyFileName.h"
#include "host/storage/StorageService.h"
#include "tests/game/Scripts/Network/Controllers/JournalParts.h"
#include "tests/game/Scripts/Network/Controllers/PlayerDatabaseFixture.h"
#include "tests/game/Scripts/Network/GachaTableFixture.h"
#include "tests/game/Scripts/Network/StoreFrames.h"
#include "tests/kit/AtlasSystem/AtlasFixture.h"

namespace velmo::testing {

class HomeDataFixture : public PlayerDatabaseFixture {
protected:
    HomeDataFixture() { SetUpWorld(); }

    // The hub with the real home and decoration parts and journaling currencies (the plan delays them).
    PlayerDatabase& MakeHomeHub(InitPlan propertiesPlan = {}) {
        PlayerDatabase::Parts parts = FakeParts(journal);
        auto properties = std::make_unique<JournalProperties>(journal, propertiesPlan);
        grants = properties->grants;
        parts.Properties = std::move(properties);
        parts.Inventory = std::make_unique<PlayerInventory>();
        parts.Hive = std::make_unique<PlayerHive>();
        return MakeHub(std::move(parts));
    }
    // The hub with the real currency, decoration and home parts.
    PlayerDatabase& MakeRealHomeHub() {
        PlayerDatabase::Parts parts = FakeParts(journal);
        parts.Properties = std::make_unique<PlayerProperty>();
        parts.Inventory = std::make_unique<PlayerInventory>();
        parts.Hive = std::make_unique<PlayerHive>();
        return MakeHub(std::move(parts));
    }
    PlayerHive& hive() { return hub->Hive(); }
    // The home's start on its own, once the decorations have loaded.
    void StartHome() {
        AwaitDone(hub->Inventory().Init());
        AwaitDone(hive().Init());
    }

    // A new start over the same data folder, on the given disk (the real one when none).
    void RestartOn(std::shared_ptr<host::FileSystem> fs) {
        Restart();
        engine->Service<host::StorageService>().Configure(host::DataFolders::Under(folder.path()), std::move(fs));
        SetUpWorld();
    }

    host::SaveStore& store() { return engine->Service<host::StorageService>().saveStore(); }
    void Settle() { SettleStore(*engine); }
    template <class T>
    T Await(const host::Task<T>& task) {
        EXPECT_TRUE(SettleUntilDone(*engine, task));
        return task.Result();
    }
    void AwaitDone(const host::Task<>& task) { EXPECT_TRUE(SettleUntilDone(*engine, task)); }
    const host::SaveSettings& preset() const { return hub->CofferLocalSaveLoader->saveSettingPreset; }
    std::optional<nlohmann::ordered_json> Stored(const std::string& key) { return Await(store().Load(key, preset())); }
    // Runs frames of the given length, letting the store answer before each, until ms have passed.
    void RunSettled(int ms, int frameMs = 10) {
        for (int t = 0; t < ms; t += frameMs) {
            store().WaitUntilIdle();
            Frame(frameMs / 1000.0);
        }
    }

    // Entries written by hand, as an earlier version of the game left them.
    void PutHive(int roomCount, int version) {
        HiveModel summary;
        summary.Identifier = std::string(SaveIdentifier::Hive);
        summary.RoomCount = roomCount;
        summary.HiveVersion = version;
        AwaitDone(store().Save(summary.Identifier, summary.ToEntry(), preset()));
    }
    void PutRoom(int index, const std::string& decoJson, std::vector<std::string> groups = {}) {
        HiveRoomModel room(index, index, 0, groups, decoJson);
        room.Identifier = SaveIdentifier::HiveRoom(index);
        AwaitDone(store().Save(room.Identifier, room.ToEntry(), preset()));
    }
    // An entry that exists but cannot be read.
    void PutBrokenEntry(const std::string& key) {
        const auto dir = store().FolderOf(preset());
        std::filesystem::create_directories(dir);
        std::ofstream(dir / (host::KeyFileName::Stem(key) + ".json"))
            << R"({"key":")" << host::KeyFileName::Escape(key) << R"(","record":{"Room)";
    }
    // A bundle of that name whose text of the same name is the layout.
    void PutLayoutBundle(const std::string& name, const std::string& layout) {
        AtlasFixture::WriteFolder(streamingAssets() / "Android" / (name + ".bundle"), name, name, {}, {name},
                                  {{name, layout}});
    }
    // The grants journal without the saves.
    std::vector<std::string> Grants() const {
        std::vector<std::string> lines;
        for (const std::string& line : *grants)
            if (!line.starts_with("Save ")) lines.push_back(line);
        return lines;
    }

    Journal grants = std::make_shared<std::vector<std::string>>();

private:
    std::filesystem::path streamingAssets() const { return folder.path() / "streaming-assets"; }
    void SetUpWorld() {
        std::filesystem::create_directories(streamingAssets() / "Android");
        host::AssetBundles::Current().SetStreamingAssetsPath(streamingAssets());
        FillGachaTable({{1, "AllInOne"}});
        ConfigManager::ConfigHiveRoom().Clear();
        ConfigManager::ConfigHiveRoom().LoadFromString(
            "Index\tCoin\tWood\n1\t0\t10\n2\t100\t20\n3\t200\t30\n4\t300\t40\n");
    }
};

}  // namespace velmo::testing
