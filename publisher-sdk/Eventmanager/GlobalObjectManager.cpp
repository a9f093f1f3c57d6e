/*
 * Owns the process-wide objects and tracks game objects to destroy with them; Release empties both
 * lists, then unloads unused assets.
 */
#include "publisher-sdk/Eventmanager/GlobalObjectManager.h"

#include "host/assets/Resources.h"
#include "host/core/GameObject.h"

namespace VeySDK {

std::vector<std::unique_ptr<IGlobalObject>>& GlobalObjectManager::_globalObjects() {
    static std::vector<std::unique_ptr<IGlobalObject>> kept;
    return kept;
}

std::vector<host::Ref<host::GameObject>>& GlobalObjectManager::_gameObjects() {
    static std::vector<host::Ref<host::GameObject>> kept;
    return kept;
}

void GlobalObjectManager::Retain(std::unique_ptr<IGlobalObject> globalObject) {
    if (globalObject) _globalObjects().push_back(std::move(globalObject));
}

void GlobalObjectManager::Release() {
    // Taken out first, so an object retained during the loop joins the fresh list and does not
    // disturb this one. The released objects are deleted when this local goes out of scope.
    std::vector<std::unique_ptr<IGlobalObject>> released = std::move(_globalObjects());
    _globalObjects().clear();
    for (const auto& object : released) object->Release();
    for (const host::Ref<host::GameObject>& go : _gameObjects())
        if (host::GameObject* live = go.Get()) host::Object::Destroy(live);
    _gameObjects().clear();
    ResourcesCleanUp();
}

void GlobalObjectManager::ResourcesCleanUp() { host::Resources::UnloadUnusedAssets(); }

}  // namespace VeySDK
