#pragma once
// CofferSaveLoader: loads and saves the player's records in the save store, one JSON entry per record.
// It sits on an object of the start-up scene; the data hub holds it.
//
//   std::optional<EnergyModel> energy = co_await loader.LoadModel<EnergyModel>("EnergyModel");
//   if (!energy) ...           // the entry exists but could not be read: not a new record
//   energy->SaveLocal();       // later: Version + 1, a copy of the record handed to the store at the call
//
// A missing entry gives a new record with its constructor's defaults. An entry that exists but cannot be
// read (the store answers none or fails, the JSON is bad, a member has the wrong kind, the Version is
// outside 0 .. 2^31 - 2 so that it cannot grow) is a failed load:
// one error line with the key, none as the result, and every later save of that key is refused with one
// error line, so nothing writes over an entry that was never read. A later load that reads the key (or
// finds it gone) lifts that. Saves complete once the store has the entry on disk; nobody has to wait.
//
// While a batch is open (SaveScope, the one door for changes of several records) saves are gathered, each
// key once with its latest copy, and go to the store as one batch when the last open batch closes; their
// tasks complete with it.

#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Utils/CofferSetting.h"
#include "host/core/Behaviour.h"
#include "host/core/Task.h"
#include "host/storage/SaveSettings.h"
#include "host/storage/SaveStore.h"
#include "kit/ConfigSystem/JsonField.h"

namespace velmo {

class CofferSaveLoader : public host::Behaviour {
public:
    // Scene data.
    host::SaveSettings saveSettingPreset = CofferSetting::GamePreset();
    bool canUse = true;  // false: loads give new records, saves only warn

    // The load of every part.
    template <class T>
    host::Task<std::optional<T>> LoadModel(std::string identifier) {
        return Load<T>(std::move(identifier));
    }
    // A new record when there is no entry; none when the entry could not be read.
    template <class T>
    host::Task<std::optional<T>> Load(std::string identifier);

    // Writes the record when it is dirty: Version takes RunVersion at once, before anything waits.
    host::Task<> SaveModel(BaseModel& model);
    // Writes the record under its Identifier as it is now (none: an error line).
    host::Task<> Save(const BaseModel* model);

    template <class T>
    static T& SetupModelDefaultData(T& model, const std::string& identifier) {
        model.Identifier = identifier;
        model.RunVersion = model.Version;
        return model;
    }

    // Deletes every entry of the store's default settings, one after another; then true.
    static host::Task<bool> ClearAllCofferLocalKey();

    const host::SaveSettings& LocalSaveSetting() const { return saveSettingPreset; }

    // Opens and closes a batch (see above); opens nest, and only the outermost close sends it.
    void OpenBatch() { ++batchDepth_; }
    void CloseBatch();
    bool IsBatchOpen() const { return batchDepth_ > 0; }

protected:
    // Warns when the store's defaults, which deletion and clearing use, name another storage.
    void Start() override;

private:
    struct Entry {
        bool found = false;   // false: no entry, a new record is right
        bool failed = false;  // the entry exists but could not be read
        nlohmann::ordered_json json;  // when found
    };
    host::Task<Entry> ReadEntry(std::string identifier);
    void FailLoad(const std::string& identifier, const std::string& what);
    static void WarnDisabled();

    std::set<std::string> unreadable_;  // keys whose entry could not be read
    int batchDepth_ = 0;
    host::SaveStore::Records batch_;  // the open batch, in the order of first saves
    host::TaskCompletionSource<> batchSaved_;
};

template <class T>
host::Task<std::optional<T>> CofferSaveLoader::Load(std::string identifier) {
    T model;
    if (!canUse) {
        WarnDisabled();
        co_return SetupModelDefaultData(model, identifier);
    }
    host::Ref<CofferSaveLoader> self(this);
    Entry entry = co_await ReadEntry(identifier);
    if (entry.failed) co_return std::nullopt;
    if (entry.found) {
        T read = model;  // the constructor's map entries stay under the stored ones
        try {
            from_json(entry.json, read);
        } catch (const std::exception& e) {
            if (self) self->FailLoad(identifier, e.what());
            co_return std::nullopt;
        }
        if (!BaseModel::CanGrow(read.Version)) {
            if (self) self->FailLoad(identifier, "its Version " + std::to_string(read.Version) + " cannot grow");
            co_return std::nullopt;
        }
        model = std::move(read);
    }
    if (self) self->unreadable_.erase(identifier);
    co_return SetupModelDefaultData(model, identifier);
}

}  // namespace velmo
