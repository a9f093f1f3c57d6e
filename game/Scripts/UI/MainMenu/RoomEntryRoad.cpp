/*
 * Takes the player from the menu into a room or a theme through coroutines that stop at the first
 * failed step. LoadPayThenGo is the full chain: load the map with touches held, take the energy,
 * play its flight, then run the scene change. The scene change is a callback built from the map
 * text before payment and moved down the chain until the flight runs it. The class keeps no state,
 * so what a step needs travels in its parameters.
 */
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"

#include <utility>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UISceneTheme.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIDoJumpManager.h"
#include "game/Scripts/UI/Room/UIInputBlockingPanel.h"
#include "host/core/Debug.h"
#include "host/text/Format.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"

namespace velmo {

host::Task<std::optional<std::string>> RoomEntryRoad::LoadRoom(int roomId) {
    // The id names both the atlas and the text inside it: room 12 reads the text "12" from the
    // atlas "12".
    const std::string name = std::to_string(roomId);
    host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    VelmoAtlas* loaded = atlas.Get();
    if (!loaded) {
        host::Debug::LogError(host::Format("Cannot load atlas for room {0}", roomId));
        co_return std::nullopt;
    }
    std::string json = loaded->GetText(name);
    if (json.empty()) {
        // The room scene would only answer "Invalid Room Data" and send the player back.
        host::Debug::LogError(host::Format("Room {0} has no map: staying in the menu", roomId));
        co_return std::nullopt;
    }
    co_return json;
}

host::Task<std::optional<std::string>> RoomEntryRoad::LoadRoomHeld(int roomId) {
    // A local of the coroutine, so the hold ends with it whether the map was found or not.
    UIInputBlockingPanel::LoadHold block;
    std::optional<std::string> map = co_await LoadRoom(roomId);
    co_return map;
}

// Does the full load and drops the text, so a caller that also needs the map should call LoadRoom
// once instead.
host::Task<bool> RoomEntryRoad::CanLoadRoom(int roomId) {
    const std::optional<std::string> map = co_await LoadRoom(roomId);
    co_return map.has_value();
}

host::Task<> RoomEntryRoad::FlyEnergyThenGo(int cost, host::Ref<host::RectTransform> from,
                                            host::Ref<host::RectTransform> to, std::function<void()> go) {
    // PayThenGo has already taken the energy by now, so `go` must still run when nothing can play
    // the flight.
    if (!UIDoJumpManager::IsInstanceValid()) {
        go();
        co_return;
    }
    UIDoJumpManager::PathSetting path;
    // The amount is negated because the energy is leaving the player: a cost of 5 is shown as -5.
    path.Info = QLXItem(ItemType::Energy, "3", -cost);
    path.From = std::move(from);
    path.To = std::move(to);
    // From here `go` belongs to Play and is not called again in this method.
    co_await UIDoJumpManager::Instance()->Play(UIDoJumpManager::Type::Single, path, std::move(go));
}

// A cost of 0 or less counts as paid before the player data is even looked for. With a positive
// cost, missing player data counts as unpaid.
host::Task<bool> RoomEntryRoad::PayThenGo(int roomId, int cost, host::Ref<host::RectTransform> from,
                                          host::Ref<host::RectTransform> to, std::function<void()> go) {
    // A free room has nothing to take (the hub refuses to take 0).
    const bool paid = cost <= 0 || (PlayerDatabase::IsInstanceValid() &&
                                    PlayerDatabase::Instance()->Energy().SubtractEnergy(cost, "PlayRoom", true));
    if (!paid) {
        host::Debug::LogError(host::Format("The energy for room {0} was not taken: staying in the menu", roomId));
        co_return false;
    }
    co_await FlyEnergyThenGo(cost, std::move(from), std::move(to), std::move(go));
    co_return true;
}

host::Task<bool> RoomEntryRoad::LoadPayThenGo(int roomId, int cost, host::Ref<host::RectTransform> from,
                                              host::Ref<host::RectTransform> to,
                                              std::function<std::function<void()>(std::string json)> makeGo) {
    // The touch hold is over once this returns; payment and flight run without it.
    std::optional<std::string> map = co_await LoadRoomHeld(roomId);
    if (!map) co_return false;
    // Nothing has been paid yet at this point, so `makeGo` should only build the callback and
    // leave the scene change to it.
    std::function<void()> go = makeGo(std::move(*map));
    const bool went = co_await PayThenGo(roomId, cost, std::move(from), std::move(to), std::move(go));
    co_return went;
}

void RoomEntryRoad::Go(int roomId, std::string json) {
    // CanChangeScene has already logged the reason, so the return needs no message of its own.
    if (!CanChangeScene()) return;
    VelmoSceneManager::Instance()->ChangeScene("scene_room",
                                               LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                               UISceneRoom::Param(roomId, std::move(json)));
}

host::Task<bool> RoomEntryRoad::VisitTheme(int themeId) {
    if (!CanChangeScene()) co_return false;
    const std::string name = std::to_string(themeId);
    host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    VelmoAtlas* loaded = atlas.Get();
    if (!loaded) {
        host::Debug::LogError(host::Format("Cannot load atlas for theme {0}", themeId));
        co_return false;
    }
    // Asked a second time because the scene manager may have gone while the atlas was loading.
    if (!CanChangeScene()) co_return false;
    VelmoSceneManager::Instance()->ChangeScene("scene_theme",
                                               LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                                               UISceneTheme::Param{themeId, loaded->GetText(name)});
    co_return true;
}

bool RoomEntryRoad::CanChangeScene() {
    if (VelmoSceneManager::IsInstanceValid()) return true;
    host::Debug::LogError("Scene manager not instance !!!");
    return false;
}

}  // namespace velmo
