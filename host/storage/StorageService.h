#pragma once
// StorageService: the engine's storage: where the files go, the preference store and the save store.
//
//   engine.Service<StorageService>().Configure(DataFolders::Resolve(argc, argv));
//
// Configure before the first use of a store; unconfigured, the folders are resolved from the process
// environment at first use. The preference store is read at its first use; at the end of every frame in
// which it changed its contents are handed to its writer thread, and at shutdown it is written at once. The
// save store's results arrive through Engine::Post; at shutdown it finishes every queued write.

#include <memory>
#include <optional>

#include "host/core/EngineService.h"
#include "host/storage/DataFolders.h"
#include "host/storage/FileSystem.h"
#include "host/storage/Preferences.h"
#include "host/storage/SaveStore.h"

namespace host {

class StorageService final : public EngineService {
public:
    explicit StorageService(Engine& engine);
    ~StorageService() override;

    // Sets the folders (and, for tests, the file system). Refused with an error line once a store is open.
    void Configure(DataFolders folders, std::shared_ptr<FileSystem> fs = nullptr);
    const DataFolders& folders();
    Preferences& preferences();
    SaveStore& saveStore();

    void OnFrameStage(FrameStage stage) override;
    void OnShutdown() override;

private:
    Engine& engine_;
    std::optional<DataFolders> folders_;
    std::shared_ptr<FileSystem> fs_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<SaveStore> saveStore_;
};

}  // namespace host
