#include "game/Scripts/Network/Models/BaseModel.h"

#include "game/Scripts/Network/SyncData/CofferSaveLoader.h"
#include "host/core/Debug.h"
#include "host/core/Engine.h"
#include "host/storage/StorageService.h"

namespace velmo {

namespace {
host::Ref<CofferSaveLoader>& Loader() {
    static host::Ref<CofferSaveLoader> loader;
    return loader;
}
}  // namespace

host::Task<> BaseModel::SaveLocal() {
    return MarkDirty(true);
}

host::Task<> BaseModel::MarkDirty(bool instantSave) {
    if (!CanGrow(Version)) {
        // Loads refuse such a record, so only a record made in memory gets here; it is never written.
        host::Debug::LogError("\"" + Identifier + "\" was not saved: its Version " + std::to_string(Version) +
                              " cannot grow");
        host::TaskCompletionSource<> unsaved;
        unsaved.TrySetFaulted();
        return unsaved.GetTask();
    }
    RunVersion = Version + 1;
    if (!instantSave) return host::CompletedTask();
    CofferSaveLoader* loader = SaveLoader();
    if (!loader) {
        host::Debug::LogError("No save loader: \"" + Identifier + "\" was not saved");
        host::TaskCompletionSource<> unsaved;
        unsaved.TrySetFaulted();
        return unsaved.GetTask();
    }
    return loader->SaveModel(*this);  // the loader has taken its copy of the record already
}

host::Task<> BaseModel::Delete() const {
    return host::Engine::Current().Service<host::StorageService>().saveStore().Delete(Identifier);
}

void BaseModel::SetSaveLoader(host::Ref<CofferSaveLoader> loader) {
    Loader() = std::move(loader);
}

CofferSaveLoader* BaseModel::SaveLoader() {
    return Loader().Get();
}

}  // namespace velmo
