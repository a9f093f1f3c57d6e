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

void BaseModel::SaveLocal() {
    MarkDirty(true);
}

void BaseModel::MarkDirty(bool instantSave) {
    RunVersion = Version + 1;
    if (!instantSave) return;
    CofferSaveLoader* loader = SaveLoader();
    if (!loader) {
        host::Debug::LogError("No save loader: \"" + Identifier + "\" was not saved");
        return;
    }
    loader->SaveModel(*this);  // nobody waits: the loader has taken the record's JSON already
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
