#pragma once
// The menu scene as the game opens it: the kept start-up objects, the player's currencies and energy
// loaded from an empty save, then the change into "scene_menu" on the Room tab, stepped until it has
// finished. For the draw-list tests on the null backend and the screenshot on the SDL dummy driver.

#include <functional>

#include "game/Scripts/GamePlay/SceneController/Login/StartupObjects.h"
#include "game/Scripts/GamePlay/SceneController/Menu/MenuSceneBuilder.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "host/core/Engine.h"
#include "host/storage/StorageService.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo::testing {

inline void SettleFrames(host::Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.Service<host::StorageService>().saveStore().WaitUntilIdle();
        engine.Step(1.0 / 60);
    }
}

inline StartupObjects::Objects OpenMenuScene(host::Engine& engine) {
    StartupObjects::RegisterTemplates(engine.templates());
    MenuSceneBuilder::Register(engine);
    StartupObjects::Objects kept = StartupObjects::Build();
    SettleFrames(engine, 1);
    PlayerDatabase* hub = kept.playerDatabase;
    for (const host::Task<>& load : {hub->Properties().Init(), hub->Energy().Init()})
        for (int i = 0; i < 100 && !load.IsCompleted(); ++i) SettleFrames(engine, 1);
    kept.sceneManager->ChangeScene(MenuSceneBuilder::kSceneName, "", UISceneMenu::Param(UISceneMenu::MenuTab::Room));
    for (int i = 0; i < 600 && kept.sceneManager->IsChanging(); ++i) SettleFrames(engine, 1);
    SettleFrames(engine, 40);  // the top bar's slide and the view's fade are over
    return kept;
}

}  // namespace velmo::testing
