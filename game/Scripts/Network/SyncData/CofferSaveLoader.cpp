/*
 * Moves records between memory and the save store, and keeps unreadable entries from being
 * overwritten. A load goes through ReadEntry, and a failure puts the key in unreadable_, which
 * Save checks before it writes. SaveModel filters out clean records and passes the rest to Save,
 * which either writes at once or adds a copy to the open batch. CloseBatch sends that batch, and
 * Forward carries the outcome to the one task its savers share.
 */
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/storage/StorageService.h"

namespace velmo {

namespace {
host::SaveStore& Store() {
    return host::Engine::Current().Service<host::StorageService>().saveStore();
}
}  // namespace

void CofferSaveLoader::Start() {
    const host::SaveStore& store = Store();
    if (store.FolderOf(store.defaultSettings()) != store.FolderOf(saveSettingPreset))
        host::Debug::LogWarning(
            "CofferSaveLoader: the store's default settings name another storage than the "
            "loader's preset, so deleting and clearing miss the loaded entries");
}

void CofferSaveLoader::WarnDisabled() {
    host::Debug::LogWarning("Coffer SaveLoad setting is disabled !!!");
}

void CofferSaveLoader::FailLoad(const std::string& identifier, const std::string& what) {
    unreadable_.insert(identifier);
    host::Debug::LogError("Could not load \"" + identifier + "\": " + what);
}

host::Task<CofferSaveLoader::Entry> CofferSaveLoader::ReadEntry(std::string identifier) {
    host::SaveStore& store = Store();
    const host::SaveSettings settings = saveSettingPreset;
    // The loader may be destroyed during a wait, so its members are reached through this
    // reference, tested first.
    host::Ref<CofferSaveLoader> self(this);
    host::Task<bool> exists = store.Exists(identifier, settings);
    const bool found = co_await exists;
    if (exists.IsFaulted()) {
        if (self) self->FailLoad(identifier, "its existence could not be tested");
        co_return Entry{.failed = true, .json = {}};
    }
    if (!found) co_return Entry{};
    host::Task<std::optional<nlohmann::ordered_json>> load = store.Load(identifier, settings);
    std::optional<nlohmann::ordered_json> json = co_await load;
    if (load.IsFaulted() || !json) {
        if (self)
            self->FailLoad(identifier,
                           load.IsFaulted() ? "the store could not read it" : "no readable version");
        co_return Entry{.failed = true, .json = {}};
    }
    co_return Entry{.found = true, .json = std::move(*json)};
}

host::Task<> CofferSaveLoader::SaveModel(BaseModel& model) {
    if (!canUse) {
        WarnDisabled();
        return host::CompletedTask();
    }
    if (model.Version == model.RunVersion) return host::CompletedTask();
    // Version moves before Save copies the record: from Version 3 and RunVersion 4 the copy is
    // taken at 4, and a repeated call finds nothing dirty.
    model.Version = model.RunVersion;
    return Save(&model);
}

host::Task<> CofferSaveLoader::Save(const BaseModel* model) {
    if (!canUse) {
        WarnDisabled();
        return host::CompletedTask();
    }
    if (!model) {
        host::Debug::LogError("model is null, can't save local");
        return host::CompletedTask();
    }
    if (model->Identifier.empty()) {
        host::Debug::LogError("model identifier empty " + model->ToEntry().dump());
        return host::CompletedTask();
    }
    // Tested before the batch branch, so a refused key cannot slip into a batch either.
    if (unreadable_.contains(model->Identifier)) {
        host::Debug::LogError("Could not save \"" + model->Identifier +
                              "\": its entry could not be read, so it is kept as it is");
        return host::CompletedTask();
    }
    if (batchDepth_ > 0) {
        // A repeated key keeps its first place and takes the newest copy: saves of A, B, A leave A
        // (second copy), then B.
        auto same = std::find_if(batch_.begin(), batch_.end(),
                                 [&](const auto& entry) { return entry.first == model->Identifier; });
        if (same != batch_.end())
            same->second = model->ToRecord();
        else
            batch_.emplace_back(model->Identifier, model->ToRecord());
        return batchSaved_.GetTask();
    }
    return Store().Save(model->Identifier, model->ToRecord(), saveSettingPreset);
}

namespace {
// Takes both arguments by value, so the coroutine owns them after CloseBatch has returned.
host::Task<> Forward(host::Task<> saved, host::TaskCompletionSource<> done) {
    co_await saved;
    if (saved.IsFaulted())
        done.TrySetFaulted();
    else
        done.TrySetResult();
}
}  // namespace

void CofferSaveLoader::CloseBatch() {
    if (batchDepth_ <= 0) {
        host::Debug::LogError("CofferSaveLoader: a batch was closed that was never opened");
        return;
    }
    // With two batches open, the first close goes from 2 to 1 and sends nothing; the second
    // reaches 0 and goes on.
    if (--batchDepth_ > 0) return;
    // The source is swapped for a fresh one before anything completes, so a batch opened later
    // gets its own task.
    host::TaskCompletionSource<> done = std::exchange(batchSaved_, {});
    // Nothing was saved, so the task completes without a call to the store.
    if (batch_.empty()) {
        done.TrySetResult();
        return;
    }
    Forward(Store().SaveBatch(std::exchange(batch_, {}), saveSettingPreset), std::move(done));
}

host::Task<bool> CofferSaveLoader::ClearAllCofferLocalKey() {
    host::SaveStore& store = Store();
    // The key list is complete before the first deletion, so deleting does not disturb the walk.
    const std::vector<std::string> keys = co_await store.ListKeys();
    for (const std::string& key : keys) co_await store.Delete(key);
    host::Debug::LogError("Clear all Coffer save data success !");
    co_return true;
}

}  // namespace velmo
