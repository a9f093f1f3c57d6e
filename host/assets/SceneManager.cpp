/*
 * Keeps scene builders by name and swaps the world's content on a later frame. LoadSceneAsync only
 * checks the name and posts the work, so the running frame keeps its objects. Replace then clears
 * the world, runs the builder, and sets the active name before it completes the operation and
 * raises sceneLoaded, so listeners already see the new scene.
 */
#include "host/assets/SceneManager.h"

#include <utility>

#include "host/core/Debug.h"
#include "host/core/World.h"

namespace host {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

SceneManager& SceneManager::Current() {
    return Engine::Current().Service<SceneManager>();
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name) {
    AsyncOperation operation;
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        engine_.Post([operation] { operation.Complete(true); });
        return operation;
    }
    // The name is captured by copy, because the caller's string may be gone when the posted call
    // runs.
    engine_.Post([this, name, operation] { Replace(name, operation); });
    return operation;
}

void SceneManager::Replace(const std::string& name, const AsyncOperation& operation) {
    // The lookup is repeated when the load runs, so a builder registered again under this name in
    // the meantime is the one used.
    auto scene = scenes_.find(name);
    if (scene == scenes_.end()) {
        operation.Complete(true);
        return;
    }
    World& world = engine_.world();
    world.DestroyAll(true);
    {
        // Copied: the builder may register scenes.
        const Builder build = scene->second;
        // The inner block closes this scope, and with it the build step, before the scene is
        // announced as active.
        BuildScope step(world);
        build();
    }
    activeScene_ = name;
    operation.Complete();
    sceneLoaded.Invoke(activeScene_);
}

}  // namespace host
