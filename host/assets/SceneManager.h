#pragma once
// SceneManager: scenes are builder functions registered by name. Loading one (single mode) replaces the
// world: on a later frame every root object not kept by DontDestroyOnLoad is destroyed, the new scene is
// built in one build step (so every Awake sees the whole scene, and its Starts run before its first
// Update), the scene becomes active, the operation reports done, and sceneLoaded is raised.
//
//   scenes.RegisterScene("scene_menu", [] { GameObject::Create("Canvas")->AddComponent<Menu>(); });
//   co_await SceneManager::Current().LoadSceneAsync("scene_menu");

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/assets/AsyncOperation.h"
#include "host/core/Engine.h"
#include "host/core/EngineService.h"
#include "host/core/Event.h"

namespace host {

class SceneManager : public EngineService {
public:
    // Makes the scene's root objects.
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine);
    static SceneManager& Current();

    void RegisterScene(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;

    // An unknown name writes an error line and fails the operation (on a later frame); the world stays.
    AsyncOperation LoadSceneAsync(const std::string& name);
    // The name of the scene last loaded; empty before the first load.
    const std::string& activeSceneName() const { return activeScene_; }

    // Raised with the scene's name once it is built and active.
    Event<const std::string&> sceneLoaded;

private:
    void Replace(const std::string& name, const AsyncOperation& operation);

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> scenes_;
    std::string activeScene_;
};

}  // namespace host
