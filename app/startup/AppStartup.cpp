/*
 * Puts together what the game needs before its first frame and then asks for the login scene.
 * Prepare works in order: settings, toast and texts first, then scenes and popup templates, and
 * last the kept objects, whose scene manager the developer tools need. OpenLogin finds its scene
 * by the name registered during Prepare, so it has to come second.
 */
#include "app/startup/AppStartup.h"

#include "app/startup/DevTools.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/GamePlay/SceneController/Login/LoginSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Theme/ThemeSceneBuilder.h"
#include "host/assets/SceneManager.h"
#include "host/core/Engine.h"
#include "publisher-sdk/GameSetting/GameSetting.h"
#include "publisher-sdk/TipPanel/ToastMgr.h"

namespace velmo {

void AppStartup::Prepare(host::Engine& engine) {
    // The start-up objects, kept across scene loads: the build's settings and the toast.
    GameSetting::CreateForBuild();
    ToastMgr::CreateOverlay();
    // Every text the player reads; once, before the first scene.
    LingoLocalizationManager::LoadBuiltInTable();
    RegisterScenes(engine);
    StartupObjects::RegisterTemplates(engine.templates());
    StartupObjects::Objects objects = StartupObjects::Build();
    // Must follow Build, because it dereferences the scene manager that Build hands back.
    DevTools::Install(engine, *objects.sceneManager);
}

void AppStartup::RegisterScenes(host::Engine& engine) {
    LoginSceneBuilder::Register(engine);
    MenuSceneBuilder::Register(engine);
    RoomSceneBuilder::Register(engine);
    ThemeSceneBuilder::Register(engine);
}

void AppStartup::OpenLogin(host::Engine& engine) {
    engine.Service<host::SceneManager>().LoadSceneAsync(LoginSceneBuilder::kSceneName);
}

}  // namespace velmo
