#pragma once
// LoginSceneBuilder: the login scene ("scene_login") as code: the title, the Play button (held back until
// the tables have loaded), the account button, the age-policy button with its panel, the
// scene's input blocker (over the kept popups) and the scene's controller wired to the
// kept loading overlay.
//
//   LoginSceneBuilder::Register(engine);   // at start-up; the app then loads "scene_login"

#include "host/core/Engine.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

namespace velmo {

class UISceneLogin;

class LoginSceneBuilder {
public:
    static constexpr const char* kSceneName = "scene_login";

    struct Objects {
        UISceneLogin* scene = nullptr;
        host::Button* play = nullptr;
        host::Button* account = nullptr;
        host::Button* agePolicy = nullptr;
        host::Button* agePolicyClose = nullptr;
        host::GameObject* agePolicyPanel = nullptr;
    };

    static void Register(host::Engine& engine);
    // Makes the scene's objects (call inside the scene's build).
    static Objects Build();
};

}  // namespace velmo
