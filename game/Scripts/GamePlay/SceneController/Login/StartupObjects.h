#pragma once
// StartupObjects: the objects that serve every scene, made once at start-up and kept across scene loads:
// the scene manager with its loading overlay, the UI manager with its popups, toasts and blocker, the
// player data hub (with the save-store preset on its object), the notice hub, the back-button controller,
// the scene music and atlas clearing, the hive-theme announcement, local notifications, the social sign-in
// facade and the cloud-message holder, the tutorial (its manager on a canvas between the popups and the
// loading overlay), the watcher that records the tutorial rooms, and the popups "Login" and
// "WonderReward". The app makes them before the first scene; tests make the same ones.
// Also kept: the shared tooltip's host (UIGlobal), on a canvas of its own above the popups.
//
//   StartupObjects::RegisterTemplates(engine.templates());
//   StartupObjects::Build();                          // then ChangeScene or LoadScene "scene_login"

#include "host/core/Templates.h"

namespace host {
class GameObject;
}  // namespace host

namespace velmo {

class PlayerDatabase;
class TutorialManager;
class VelmoOverlayLoading;
class VelmoSceneManager;

class StartupObjects {
public:
    struct Objects {
        host::GameObject* process = nullptr;
        VelmoSceneManager* sceneManager = nullptr;
        VelmoOverlayLoading* overlay = nullptr;
        PlayerDatabase* playerDatabase = nullptr;
        TutorialManager* tutorialManager = nullptr;
    };

    // The templates the UI manager's layers copy (toasts, the message box, the popups made here).
    static void RegisterTemplates(host::Templates& templates);
    // Builds the kept objects in one build step.
    static Objects Build();
};

}  // namespace velmo
