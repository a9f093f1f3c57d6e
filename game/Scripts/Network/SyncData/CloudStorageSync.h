#pragma once
// CloudStorageSync: a second save loader that keeps each record locally and in a cloud copy of the signed-in
// player, and on load keeps the copy with the higher Version, writing it back to the side behind without
// waiting. The cloud side is a second folder of the save store; a record's cloud key is
// "<cloud id>/<identifier>". Nothing in the game starts it yet: the hub loads through CofferSaveLoader.
//
// Records that come back from either side carry the key they were asked for and load clean, as with the
// local loader. An entry that cannot be read makes the load give none, with one error line.

#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/Models/WonderRoomModel.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/Task.h"
#include "host/storage/SaveSettings.h"
#include "kit/ConfigSystem/JsonField.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class CloudStorageSync : public tarn::ManualSingletonActor<CloudStorageSync> {
public:
    // Scene data.
    std::vector<std::type_index> lstIgnoreClouds{typeid(WonderRoomModel)};  // kinds that stay local
    host::SaveSettings localSaveSettingPreset = CofferSetting::GamePreset();
    host::SaveSettings cloudSaveSettingPreset{"cloud"};
    bool useCloud = true;

    // None unless the cloud is used.
    std::optional<std::string> CloudId() const;
    void SetCloudId(std::string cloudId) { cloudId_ = std::move(cloudId); }
    bool UseCloud() const { return useCloud; }
    const host::SaveSettings& LocalSaveSetting() const { return localSaveSettingPreset; }
    const host::SaveSettings& CloudSaveSetting() const { return cloudSaveSettingPreset; }

    // Sign-in hooks, empty for now.
    void Init() {}
    void Authentication_OnStateChanged() {}
    void SetCloudIdForCheat(const std::string&) {}

    // The copy with the higher Version (the local one on a tie); none when either side could not be read.
    template <class T>
    host::Task<std::optional<T>> LoadModel(std::string identifier);
    // When dirty: Version takes RunVersion, the local save is awaited, then the cloud save is started.
    host::Task<> SaveModel(BaseModel& model);

    // The local entry, or a new record when there is none (RunVersion as stored).
    template <class T>
    host::Task<std::optional<T>> LoadLoccal(std::string identifier);
    // The cloud entry; a new record when the cloud is not used for T or the entry is missing.
    template <class T>
    host::Task<std::optional<T>> LoadCloud(std::string identifier);
    host::Task<> SaveLocal(const BaseModel& model);
    // Nothing when the cloud is not used for the record's own kind.
    host::Task<> SaveCloud(const BaseModel& model);

    // "<cloud id>/<identifier>".
    std::string CloudKey(const std::string& identifier) const { return cloudId_ + "/" + identifier; }
    bool IsCloudUsedFor(std::type_index kind) const;

private:
    struct Read {
        bool failed = false;
        std::optional<nlohmann::json> json;  // none: no entry
    };
    host::Task<Read> ReadLocal(std::string identifier);
    host::Task<Read> ReadCloud(std::string key);
    // Fills the record from a read; false (and one error line) when it does not fit.
    template <class T>
    static bool Fill(T& model, const Read& read, const std::string& key);
    static void LogBadEntry(const std::string& key, const std::string& what);

    std::string cloudId_;
};

template <class T>
bool CloudStorageSync::Fill(T& model, const Read& read, const std::string& key) {
    if (!read.json) return true;
    T filled = model;
    try {
        from_json(*read.json, filled);
    } catch (const std::exception& e) {
        LogBadEntry(key, e.what());
        return false;
    }
    model = std::move(filled);
    return true;
}

template <class T>
host::Task<std::optional<T>> CloudStorageSync::LoadLoccal(std::string identifier) {
    const Read read = co_await ReadLocal(identifier);
    T model;
    if (read.failed || !Fill(model, read, identifier)) co_return std::nullopt;
    if (!read.json) model.Identifier = identifier;
    co_return model;
}

template <class T>
host::Task<std::optional<T>> CloudStorageSync::LoadCloud(std::string identifier) {
    T model;
    if (!IsCloudUsedFor(typeid(T))) {
        model.Identifier = identifier;
        co_return model;
    }
    const std::string key = CloudKey(identifier);
    const Read read = co_await ReadCloud(key);
    if (read.failed || !Fill(model, read, key)) co_return std::nullopt;
    if (!read.json) model.Identifier = key;
    co_return model;
}

template <class T>
host::Task<std::optional<T>> CloudStorageSync::LoadModel(std::string identifier) {
    host::Ref<CloudStorageSync> self(this);
    host::Task<std::optional<T>> localLoad = LoadLoccal<T>(identifier);
    host::Task<std::optional<T>> cloudLoad = LoadCloud<T>(identifier);
    std::optional<T> local = co_await localLoad;
    std::optional<T> cloud = co_await cloudLoad;
    if (!local || !cloud) co_return std::nullopt;
    // Whichever copy wins is the record of this key now, clean, whatever its entry held.
    T& chosen = cloud->Version > local->Version ? *cloud : *local;
    chosen.Identifier = identifier;
    chosen.RunVersion = chosen.Version;
    if (self && cloud->Version > local->Version)
        self->SaveLocal(chosen);
    else if (self && local->Version > cloud->Version)
        self->SaveCloud(chosen);
    co_return std::move(chosen);
}

}  // namespace velmo
