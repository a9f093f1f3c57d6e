/*
 * Keeps the first object of each name alive across scene loads, using maps that belong to the
 * current engine. Awake fills the object map; callers get both maps by reference and can change
 * them.
 */
#include "ui-framework/Utils/GlobalData.h"

#include "host/core/Engine.h"
#include "host/core/EngineService.h"

namespace tarn::utils {

namespace {

// One pair of maps per engine, so every test starts empty.
struct GlobalDataMaps final : host::EngineService {
    std::map<std::string, host::Ref<host::GameObject>> cache;
    std::map<std::string, host::Ref<host::Texture2D>> avatars;
};

GlobalDataMaps& maps() { return host::Engine::Current().Service<GlobalDataMaps>(); }

}  // namespace

std::map<std::string, host::Ref<host::GameObject>>& GlobalData::cache() { return maps().cache; }

std::map<std::string, host::Ref<host::Texture2D>>& GlobalData::cacheAvatarFbId() { return maps().avatars; }

void GlobalData::Awake() {
    host::GameObject* go = gameObject();
    host::Object::DontDestroyOnLoad(go);
    auto& kept = cache();
    if (kept.contains(go->name())) {
        // Takes the whole object, not just this component, and leaves the kept entry untouched.
        host::Object::Destroy(go);
        return;
    }
    kept.emplace(go->name(), host::Ref<host::GameObject>(go));
}

}  // namespace tarn::utils
