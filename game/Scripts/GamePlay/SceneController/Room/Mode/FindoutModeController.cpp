/*
 * Sets up a find-out room from its config row and map json. Run checks its inputs, loads the
 * themes, builds the map, frames it, lets the mode object choose the wanted items, opens the play
 * view and starts the clock, then finishes the scene load. The map has to exist before it can be
 * framed or searched, and a failed stage ends the run with false before the scene load is
 * finished. The controller may be gone after a wait, so self is checked before it is used again.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FindoutModeController.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Effect/BackgroundController.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

host::Task<bool> FindoutModeController::Init(int roomId, std::string json) {
    return Run(host::Ref<FindoutModeController>(this), roomId, std::move(json));
}

// The json is taken by value so that the coroutine keeps its own string across the waits, after
// the caller's is gone.
host::Task<bool> FindoutModeController::Run(host::Ref<FindoutModeController> self, int roomId, std::string json) {
    if (json.empty()) {
        host::Debug::LogError("Param Json Is Null!");
        co_return false;
    }
    if (roomId <= 0) {
        host::Debug::LogError("Room id invalid: " + std::to_string(roomId));
        co_return false;
    }
    const ConfigFindoutRecord* row = ConfigManager::ConfigFindout().GetById(roomId);
    if (!row) {
        host::Debug::LogError("Error! ConfigFindoutRecord null " + std::to_string(roomId));
        co_return false;
    }
    const ConfigFindoutRecord record = *row;  // the tables may be reloaded while the themes load

    // Every theme starts loading before any is waited for.
    const std::vector<int> themes = record.GetAllThemeUseInRoom();
    const int count = static_cast<int>(themes.size());
    std::vector<host::Task<>> loads;
    loads.reserve(themes.size());
    for (int i = 0; i < count; ++i) loads.push_back(LoadATheme(themes[static_cast<std::size_t>(i)], i, count));
    // The loads already overlap, so waiting in list order takes about as long as the slowest one;
    // an empty list passes straight through.
    for (host::Task<>& load : loads) co_await load;
    if (!self) co_return false;

    const host::Color color = tarn::utils::OxUtils::HexToColor(record.ShadowHexColor, 255);
    if (BackgroundController* background = self->scene_.background.Get()) background->Setup(record.BackgroundID);
    RoomManager* rooms = self->scene_.roomManager.Get();
    if (!rooms) {
        host::Debug::LogError("Room scene has no map loader");
        co_return false;
    }
    const std::optional<RoomManager::Silhouettes> shadows = co_await rooms->Setup(std::move(json), color);
    if (!self || !shadows) co_return false;  // the loader has reported and left
    // Framing measures the rooms that were built, so it has to follow the map set-up.
    if (FillShadowGameScreenBound* bound = self->scene_.boundController.Get()) bound->Init();
    if (!self->SetupGameFindout(record, *shadows)) co_return false;
    self->SetupTimer(roomId);
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
    co_return true;
}

bool FindoutModeController::SetupGameFindout(const ConfigFindoutRecord& record, const std::vector<QLXDecoShadow>& shadows) {
    auto param = std::make_shared<UIViewRoomPlay::Param>();
    param->NeedSetupScroll = false;  // the find-out controller deals the tray
    param->TotalShadows = record.ItemNeeded;
    FillShadowGameMode* mode = scene_.gameMode.Get();
    if (!mode) {
        host::Debug::LogError("Room scene has no mode object");
        return false;
    }
    // The draw happens in this call, so the count of wanted decos read below must come after it.
    // With ItemNeeded at 10 and 7 decos wanted the total becomes 7; with 12 wanted it stays 10.
    if (!mode->InitFindout(record, shadows)) return false;
    // The draw can want fewer than the row asks (a small group too small): the counter counts what is
    // wanted, so the won room reads full.
    if (const FillShadowGame* game = mode->fillShadowGame())
        param->TotalShadows = std::min(param->TotalShadows, static_cast<int>(game->DecosShadowNeeded().size()));
    // The view is opened last, once the total is final; without a view manager the set-up still
    // counts as done.
    if (UIRoomViewManager* views = UIRoomViewManager::Instance())
        views->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
    return true;
}

// The row is looked up again by id, so a table reload during the waits takes effect here; if the
// row has gone, the clock is left untouched.
void FindoutModeController::SetupTimer(int roomId) {
    FillShadowGameTimer* timer = scene_.timerController.Get();
    const ConfigFindoutRecord* row = ConfigManager::ConfigFindout().GetById(roomId);
    if (!timer || !row) return;
    // A timeout of 0 or less hides the clock here and makes the Play below do nothing, which
    // leaves the room untimed.
    timer->Setup(row->TimeoutInSec, true, false);
    timer->Play();  // the playing flag comes on only for a total above 0
    // A room waiting behind its pause overlay starts counting when the player taps it, not before.
    UISceneRoom* scene = scene_.sceneRoom.Get();
    if (host::GameObject* overlay = scene ? scene->PauseOverlay() : nullptr; overlay && overlay->activeSelf())
        timer->Pause();
}

host::Task<> FindoutModeController::LoadATheme(int themeId, int index, int count) {
    return RoomManager::LoadATheme(themeId, index, count);
}

}  // namespace velmo
