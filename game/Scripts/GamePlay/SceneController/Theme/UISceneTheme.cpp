/*
 * Runs the theme scene's loading. Start checks the parameter held by the scene manager and begins
 * the load; Load builds the map, has it coloured and framed, then reports the scene as finished.
 * The load waits at a co_await, during which the scene may go away, so Load holds Refs and tests
 * them again afterwards. A missing parameter goes through Leave, which returns to the theme tab if
 * there is a map manager and otherwise only logs.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"

#include <any>
#include <utility>

#include "game/Scripts/GamePlay/SceneController/Theme/MapManager.h"
#include "game/Scripts/GamePlay/SceneController/Theme/RoomThemeMap.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeViewManager.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

void UISceneTheme::SetSceneData(host::Camera* camera, MapManager* mapManager, RoomThemeMap* roomThemeMap) {
    _sceneCamera = camera;
    _mapManager = mapManager;
    _roomThemeMap = roomThemeMap;
}

void UISceneTheme::Leave(const std::string& error) {
    if (MapManager* map = _mapManager.Get())
        map->LeaveToThemeTab(roomThemeId_, error);
    else
        host::Debug::LogError(error);
}

void UISceneTheme::Start() {
    if (!IsRegisteredInstance()) return;
    if (!VelmoSceneManager::IsInstanceValid()) {
        host::Debug::LogError("Scene manager instance not exist !!!");
        return;
    }
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing.
    const auto* param = std::any_cast<Param>(&VelmoSceneManager::Instance()->Param());
    if (!param) {
        Leave("Scene manager param not exist !!!");
        return;
    }
    if (param->MapThemeJson.empty()) {
        // Set before Leave, which passes the id on to the theme tab.
        roomThemeId_ = param->RoomThemeId;
        Leave("Param Json Is Null!");
        return;
    }
    roomThemeId_ = param->RoomThemeId;
    _mapThemeJson = param->MapThemeJson;
    LoadMap();
    // The review view is brought up without waiting for the map to finish.
    if (UIThemeViewManager::IsInstanceValid()) {
        UIThemeViewManager* views = UIThemeViewManager::Instance();
        views->HideAllViews();
        views->ShowView(UIThemeViewManager::ThemeViewType::ThemeReview);
    }
}

void UISceneTheme::LoadMap() { Load(host::Ref<UISceneTheme>(this)); }

void UISceneTheme::OnLoadedNewDecoThemeAtlas(const std::string& /*atlasName*/) {
    // Closes a quarter of the remaining gap per atlas, so the bar can move without knowing how
    // many will come: from 0 it goes to 0.25, 0.4375, about 0.578 and on towards 1.
    curLoadingProcess += (1.0f - curLoadingProcess) * 0.25f;
    if (VelmoSceneManager::IsInstanceValid()) VelmoSceneManager::Instance()->SetLoadingDataProcess(curLoadingProcess);
}

host::Task<> UISceneTheme::Load(host::Ref<UISceneTheme> self) {
    if (VelmoSceneManager::IsInstanceValid())
        VelmoSceneManager::Instance()->SetLoadingDataProcess(self->curLoadingProcess);
    const host::Ref<MapManager> map = self->_mapManager;
    if (!map) {
        self->Leave("The theme scene has no map manager");
        co_return;
    }
    // Subscribed before Init so that the first atlas already counts.
    const host::SubscriptionId atlasReports = map->EventLoadedNewDecoThemeAtlas.Subscribe(
        self.Get(), [self](const std::string& name) {
            if (self) self->OnLoadedNewDecoThemeAtlas(name);
        });
    const std::optional<MapManager::Silhouettes> decos = co_await map->Init(self->roomThemeId_, self->_mapThemeJson);
    if (!self) co_return;
    if (!decos) {
        const std::string error = host::Format("can't load room & deco in map json {0}: {1}", self->roomThemeId_,
                                               self->_mapThemeJson);
        // If the map manager has already left the scene, the error is only logged, so that the
        // scene is not left twice.
        if (map && map->HasLeft())
            host::Debug::LogError(error);
        else
            self->Leave(error);
        co_return;
    }
    // Both steps depend on the map being built: the view frames the rooms announced to it while
    // Init ran.
    if (RoomThemeMap* themeMap = self->_roomThemeMap.Get()) {
        themeMap->SetupRoomColor(self->roomThemeId_);
        themeMap->SetupView();
    }
    // Reports end before the bar is set to 1, since a later atlas would pull it back to the
    // fraction in curLoadingProcess.
    if (map) map->EventLoadedNewDecoThemeAtlas.Unsubscribe(atlasReports);
    self->mapReady_ = true;
    if (VelmoSceneManager::IsInstanceValid()) {
        VelmoSceneManager::Instance()->SetLoadingDataProcess(1.0f);
        VelmoSceneManager::Instance()->Finish();
    }
}

}  // namespace velmo
