#pragma once
// VeySDKDemoScene: the SDK demo, a scene of its own that exercises the channel SDK facade button by
// button: a menu opening the login, ads, pay, iOS and others panels. The app opens it instead of the
// game (--sdk-demo), never beside it: its handlers replace the game's on the back end.
//
//   VeySDKDemoScene::Register(engine);
//   engine.Service<host::SceneManager>().LoadSceneAsync(VeySDKDemoScene::kSceneName);

namespace host {
class Engine;
class GameObject;
}  // namespace host

namespace VeySDK {

class VeySDKDemoScene {
public:
    static constexpr const char* kSceneName = "VeySDKDemo";

    static void Register(host::Engine& engine);
    // The scene's objects: the entry (FirstIn) and the canvas with the menu and its panels.
    static void Build();
};

}  // namespace VeySDK
