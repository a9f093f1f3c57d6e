#pragma once
// PlayerPart: what the player data hub asks of each part it loads. A part loads its records in Init
// through the hub's save loader; when an entry exists but cannot be read, the part holds no model for it,
// reports the failure here, answers its queries as "nothing recorded" and refuses every change and save,
// so nothing is ever written over the unreadable entry.
//
//   host::Task<> PlayerInventory::Init() {
//       auto model = co_await LoadRecord<InventoryModel>(std::string(SaveIdentifier::Inventory));
//       if (!model) co_return;  // IsLoadFailed() now says why
//       ...
//   }
//   bool PlayerInventory::AddItem(...) { if (!model_) return RefuseChange("AddItem"); ... }
//
// A missing entry is not a failure: the loader gives a new record with its defaults.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "host/core/Task.h"

namespace velmo {

class PlayerPart {
public:
    explicit PlayerPart(std::string name) : name_(std::move(name)) {}
    virtual ~PlayerPart() = default;
    PlayerPart(const PlayerPart&) = delete;
    PlayerPart& operator=(const PlayerPart&) = delete;

    // Loads the part's records and makes it ready; a part on the tick subscribes at its end.
    virtual host::Task<> Init() = 0;
    // Init as the hub starts it: the task is kept, so that a part that needs another one loaded first can
    // wait for it (the hub starts every part together).
    host::Task<> StartInit();
    // The task of the last StartInit; a completed one before any.
    const host::Task<>& InitTask() const { return initTask_; }

    // The hub's name of the part ("Inventory", "Room", ...), used in its log lines.
    const std::string& Name() const { return name_; }
    // Some entry of this part exists but could not be read at its last load.
    bool IsLoadFailed() const { return !unreadable_.empty(); }
    // Why, for the log: the keys that could not be read.
    std::string LoadFailure() const;

protected:
    // Loads one record through the hub's save loader. None when the entry exists but cannot be read (or no
    // loader is set up): the key is then recorded as unreadable until a later load of it succeeds.
    template <class T>
    host::Task<std::optional<T>> LoadRecord(std::string identifier);

    // The reload of one record: remembers its Version, deletes the entry first when deleteLocal (which counts
    // as a change), loads it again into model and saves it at once. True when it changed or the Version
    // moved; held tells whether a model was read (an unreadable entry leaves a fresh, unheld one).
    template <class T>
    host::Task<bool> ReloadRecord(T& model, bool& held, std::string identifier, bool deleteLocal);
    // The same for a part that holds its record as an optional and loads it through its own load (which
    // fills in defaults): the record is none when it cannot be read again, and that answers true.
    template <class T, class Load>
    host::Task<bool> ReloadRecord(std::optional<T>& model, std::string identifier, bool deleteLocal, Load load);

    // The refusal of a change or save while a record is unreadable: one error line, and false.
    bool RefuseChange(std::string_view operation) const;
    // Records whether the entry of the key was read at its last load.
    void MarkRead(const std::string& identifier, bool readable);
    // Expires when the part is destroyed: a routine of the part checks it after each wait.
    std::weak_ptr<void> Alive() const { return alive_; }

private:
    // The first step of a reload: with deleteLocal the entry is deleted, which counts as a change.
    template <class T>
    static host::Task<bool> DeleteForReload(const std::string& identifier, bool deleteLocal);

    std::string name_;
    std::set<std::string> unreadable_;
    host::Task<> initTask_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

template <class T>
host::Task<std::optional<T>> PlayerPart::LoadRecord(std::string identifier) {
    CofferSaveLoader* loader = BaseModel::SaveLoader();
    if (!loader) {
        MarkRead(identifier, false);
        co_return std::nullopt;
    }
    std::optional<T> model = co_await loader->LoadModel<T>(identifier);
    MarkRead(identifier, model.has_value());
    co_return model;
}

template <class T>
host::Task<bool> PlayerPart::ReloadRecord(T& model, bool& held, std::string identifier, bool deleteLocal) {
    const int before = held ? model.Version : 0;
    const bool changed = co_await DeleteForReload<T>(identifier, deleteLocal);
    std::optional<T> loaded = co_await LoadRecord<T>(identifier);
    held = loaded.has_value();
    model = held ? std::move(*loaded) : T{};
    model.Identifier = identifier;
    if (held) model.SaveLocal();
    co_return changed || before != model.Version;
}

template <class T, class Load>
host::Task<bool> PlayerPart::ReloadRecord(std::optional<T>& model, std::string identifier, bool deleteLocal,
                                          Load load) {
    const std::optional<int> remembered = model ? std::optional<int>(model->Version) : std::nullopt;
    const bool changed = co_await DeleteForReload<T>(identifier, deleteLocal);
    model = co_await load(std::move(identifier));
    if (!model) co_return true;
    model->SaveLocal();
    co_return changed || remembered != model->Version;
}

template <class T>
host::Task<bool> PlayerPart::DeleteForReload(const std::string& identifier, bool deleteLocal) {
    if (!deleteLocal) co_return false;
    T gone;
    gone.Identifier = identifier;
    co_await gone.Delete();
    co_return true;
}

}  // namespace velmo
