/*
 * Reads and writes records on two sides of one save store: the local entry under the identifier,
 * the cloud entry under CloudKey. ReadLocal and ReadCloud hand the load templates a Read in which
 * a failure and a missing entry are different answers. IsCloudUsedFor guards the cloud side of
 * loads and saves. SaveModel is the path for dirty records, while SaveLocal and SaveCloud write
 * without comparing versions.
 */
#include "game/Scripts/Network/SyncData/CloudStorageSync.h"

#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/storage/StorageService.h"

namespace velmo {

namespace {
host::SaveStore& Store() {
    return host::Engine::Current().Service<host::StorageService>().saveStore();
}

// The store's answer for a key: a failed load is told apart from a missing entry.
host::Task<std::optional<nlohmann::json>> LoadFrom(host::SaveStore& store, const std::string& key,
                                                   const host::SaveSettings& settings, bool* failed) {
    // The task keeps a name because IsFaulted is asked after the wait; the awaited value alone
    // cannot tell the two cases apart.
    host::Task<std::optional<nlohmann::json>> load = store.Load(key, settings);
    std::optional<nlohmann::json> json = co_await load;
    *failed = load.IsFaulted();
    co_return json;
}
}  // namespace

std::optional<std::string> CloudStorageSync::CloudId() const {
    if (!useCloud) return std::nullopt;
    return cloudId_;
}

bool CloudStorageSync::IsCloudUsedFor(std::type_index kind) const {
    // An empty cloud id would give keys such as "/EnergyModel" that belong to no player, so it
    // counts as no cloud.
    if (!useCloud || cloudId_.empty()) return false;
    for (const std::type_index& ignored : lstIgnoreClouds)
        if (ignored == kind) return false;
    return true;
}

void CloudStorageSync::LogBadEntry(const std::string& key, const std::string& what) {
    host::Debug::LogError("Could not load \"" + key + "\": " + what);
}

host::Task<CloudStorageSync::Read> CloudStorageSync::ReadLocal(std::string identifier) {
    host::SaveStore& store = Store();
    const host::SaveSettings settings = localSaveSettingPreset;
    host::Task<bool> exists = store.Exists(identifier, settings);
    const bool found = co_await exists;
    if (exists.IsFaulted()) {
        LogBadEntry(identifier, "its existence could not be tested");
        co_return Read{.failed = true, .json = {}};
    }
    if (!found) co_return Read{};
    bool failed = false;
    std::optional<nlohmann::json> json = co_await LoadFrom(store, identifier, settings, &failed);
    // Exists has already said yes, so an empty answer is a failure here; ReadCloud makes no such
    // test and takes it as a missing entry.
    if (failed || !json) {
        LogBadEntry(identifier, failed ? "the store could not read it" : "no readable version");
        co_return Read{.failed = true, .json = {}};
    }
    co_return Read{.json = std::move(json)};
}

host::Task<CloudStorageSync::Read> CloudStorageSync::ReadCloud(std::string key) {
    bool failed = false;
    std::optional<nlohmann::json> json = co_await LoadFrom(Store(), key, cloudSaveSettingPreset, &failed);
    if (failed) {
        LogBadEntry(key, "the store could not read it");
        co_return Read{.failed = true, .json = {}};
    }
    co_return Read{.json = std::move(json)};
}

host::Task<> CloudStorageSync::SaveLocal(const BaseModel& model) {
    return Store().Save(model.Identifier, model.ToEntry(), localSaveSettingPreset);
}

host::Task<> CloudStorageSync::SaveCloud(const BaseModel& model) {
    if (!IsCloudUsedFor(model.Kind())) return host::CompletedTask();
    return Store().Save(CloudKey(model.Identifier), model.ToEntry(), cloudSaveSettingPreset);
}

host::Task<> CloudStorageSync::SaveModel(BaseModel& model) {
    if (model.Version == model.RunVersion) co_return;
    // Moved before the entry is built and before the wait: with Version 4 and RunVersion 5, a
    // second call during the write finds 5 and 5 and returns.
    model.Version = model.RunVersion;
    // Everything the two writes need is taken now, so the record may change or go while they wait.
    host::Ref<CloudStorageSync> self(this);
    host::SaveStore& store = Store();
    const std::string identifier = model.Identifier;
    const nlohmann::json entry = model.ToEntry();
    const bool toCloud = IsCloudUsedFor(model.Kind());
    const std::string cloudKey = CloudKey(identifier);
    const host::SaveSettings cloudSettings = cloudSaveSettingPreset;
    co_await store.Save(identifier, entry, localSaveSettingPreset);
    // Starts after the local write and is not awaited, so the caller's task does not wait for the
    // cloud.
    if (toCloud) store.Save(cloudKey, entry, cloudSettings);
}

}  // namespace velmo
