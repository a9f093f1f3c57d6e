#include "host/storage/StorageService.h"

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/storage/PosixFileSystem.h"

namespace host {

StorageService::StorageService(Engine& engine) : engine_(engine), fs_(std::make_shared<PosixFileSystem>()) {}

StorageService::~StorageService() {
    // Changes made while the world was torn down, after OnShutdown.
    if (preferences_) preferences_->Flush();
}

void StorageService::Configure(DataFolders folders, std::shared_ptr<FileSystem> fs) {
    if (preferences_ || saveStore_) {
        Debug::LogError("The storage folders cannot change once a store is open");
        return;
    }
    folders_ = std::move(folders);
    if (fs) fs_ = std::move(fs);
}

const DataFolders& StorageService::folders() {
    if (!folders_) folders_ = DataFolders::Resolve({}, DataFolders::ProcessEnvironment());
    return *folders_;
}

Preferences& StorageService::preferences() {
    if (!preferences_) preferences_ = std::make_unique<Preferences>(fs_, folders().dataPath());
    return *preferences_;
}

SaveStore& StorageService::saveStore() {
    if (!saveStore_) {
        Engine* engine = &engine_;
        saveStore_ = std::make_unique<SaveStore>(
            fs_, folders().dataPath() / "saves",
            [engine](std::function<void()> action) { engine->Post(std::move(action)); });
    }
    return *saveStore_;
}

void StorageService::OnFrameStage(FrameStage stage) {
    // The write itself runs on the preference store's worker: a durable write costs the main thread too much
    // to pay every second.
    if (stage == FrameStage::EndOfFrame && preferences_) preferences_->FlushInBackground();
}

void StorageService::OnShutdown() {
    if (preferences_) preferences_->Flush();
    if (saveStore_) saveStore_->WaitUntilIdle();
}

}  // namespace host
