#pragma once
// BaseModel: the base of every saved record of the player. `Version` counts the record's effective saves
// and is stored with it; `RunVersion` is the version the record has in memory, ahead of `Version` while a
// change is unsaved. The loader sets `Identifier`, the entry's key, on every load.
//
//   model.Coin += 10;
//   model.SaveLocal();  // hands the record to the save loader; nobody has to wait for the write
//   co_await model.SaveLocal();  // ... unless what comes next needs the record on disk first
//
// A record derives through Model<Self> (Model.h), which writes and reads it through its JSON field list.

#include <climits>
#include <memory>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/storage/SaveRecord.h"

namespace velmo {

class CofferSaveLoader;

class BaseModel {
public:
    std::string Identifier;
    int Version = 0;
    int RunVersion = 0;

    virtual ~BaseModel() = default;

    // The save used by every part: MarkDirty(true).
    host::Task<> SaveLocal();
    // Raises RunVersion to Version + 1; with instantSave, hands the record to the save loader at once.
    // The result is the loader's save: it completes once the entry is on disk (at once when nothing is
    // written), faulted when the write failed.
    host::Task<> MarkDirty(bool instantSave);
    void ClearDirty() { Version = RunVersion; }
    bool IsDirty() const { return Version != RunVersion; }
    // Whether a record with this Version can be saved again: 0 up to one below the largest int. A stored
    // entry outside that range is damage (a next save would overflow, and a negative version would lose
    // every cloud merge).
    static bool CanGrow(long long version) { return version >= 0 && version < INT_MAX; }
    // Deletes the entry under Identifier, with the store's default settings.
    host::Task<> Delete() const;

    // The record as its save entry, and its own kind (a record handed over as a BaseModel keeps it).
    virtual nlohmann::ordered_json ToEntry() const = 0;
    // The same entry for the save store: a copy of the record now, its JSON made on the store's I/O thread.
    virtual host::SaveRecord ToRecord() const = 0;
    std::type_index Kind() const { return typeid(*this); }

    // The loader every record saves through: the data hub's, once it exists; tests set it directly.
    static void SetSaveLoader(host::Ref<CofferSaveLoader> loader);
    static CofferSaveLoader* SaveLoader();

protected:
    BaseModel() = default;
    BaseModel(const BaseModel&) = default;
    BaseModel& operator=(const BaseModel&) = default;
};

}  // namespace velmo
