#pragma once
// AppStartup: what the app does once before its first frame, after the engine and its data folder exist:
// the build's settings, the toast overlay, the texts, every scene by name, the popup templates and the
// objects kept across scenes. The app and the scripted runs of the whole game share it.
//
//   host::Engine engine({std::move(backend), nullptr});
//   engine.Service<host::StorageService>().Configure(folders);
//   AppStartup::Prepare(engine);
//   AppStartup::OpenLogin(engine);

namespace host {
class Engine;
}  // namespace host

namespace velmo {

class AppStartup {
public:
    static void Prepare(host::Engine& engine);
    // The game's scenes, loaded by name through the scene manager.
    static void RegisterScenes(host::Engine& engine);
    // Starts loading the first scene.
    static void OpenLogin(host::Engine& engine);
};

}  // namespace velmo
