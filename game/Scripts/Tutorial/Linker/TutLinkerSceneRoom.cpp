/*
 * Builds the room of a tutorial big step and opens it for play. Init picks a coroutine by big
 * step; the three that play a room set roomId_, wait for InitRoom, which reads that id, then open
 * the view, set the clock, register the linker with its first step and end the scene load. The
 * linker can go away during a wait, so these coroutines are static, hold a Ref and test it again
 * before they touch the linker. When they answer false, the view has not been opened, nothing is
 * registered and the scene load is not ended.
 */
#include "game/Scripts/Tutorial/Linker/TutLinkerSceneRoom.h"

#include <memory>
#include <string>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/Deco/QLXDeco.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/RoomModeController.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/Tutorial/QLXTutorialDefine.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/Debug.h"
#include "host/render/Camera.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "tutorial-base/Tutorial/Basic/TutorialManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"

namespace velmo {

namespace {

// The second room's clock: a day, hidden, so it never runs out while the player learns.
constexpr int kSecondRoomSeconds = 86400;
constexpr const char* kFirstRoomStep = "FirstRoomMoveBed";
constexpr const char* kFindoutRoomStep = "FindoutRoomBedTap";

}  // namespace

// Null without a tutorial manager, so callers test the result before they reach for a scene
// object.
TutLinkerSceneRoom* TutLinkerSceneRoom::Current() {
    if (!TutorialManager::IsInstanceValid()) return nullptr;
    return TutorialManager::Instance()->GetLinker<TutLinkerSceneRoom>(kLinkerName);
}

host::Task<bool> TutLinkerSceneRoom::Init(TutorialBigStepType bigStep) {
    // Passed by value, so the Ref lives in the coroutine's own frame; a bare this could not tell
    // after a wait whether the linker still exists.
    const host::Ref<TutLinkerSceneRoom> self(this);
    switch (bigStep) {
        case TutorialBigStepType::FirstRoom:
            return PlayFirstRoom(self);
        case TutorialBigStepType::SecondRoom:
            return PlaySecondRoom(self);
        case TutorialBigStepType::FindoutRoom:
            return PlayFindoutRoom(self);
        case TutorialBigStepType::None:
        case TutorialBigStepType::Complete:
            // There is no room to build for these two, but the scene load still has to be ended,
            // and true tells the caller that nothing failed.
            if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
            return host::FromResult(true);
        default:
            return NoRoom(bigStep);
    }
}

// Waits for nothing; being a coroutine, it gives the caller the same kind of task as a room that
// failed to build, with the big step's number in the log.
host::Task<bool> TutLinkerSceneRoom::NoRoom(TutorialBigStepType bigStep) {
    host::Debug::LogError("No tutorial room for big step " + std::to_string(static_cast<int>(bigStep)));
    co_return false;
}

// The room's id names both the atlas and the map text inside it: for room 101000 the text "101000"
// is read from the atlas "101000". An empty optional means failure, which callers must tell apart
// from a room whose list of shadows is empty.
host::Task<std::optional<std::vector<QLXDecoShadow>>> TutLinkerSceneRoom::InitRoom(host::Ref<TutLinkerSceneRoom> self) {
    if (!self) co_return std::nullopt;
    const int roomId = self->roomId_;
    const ConfigRoomRecord* found = ConfigManager::ConfigRoom().GetById(roomId);
    // Copied before the wait, since found points into a config table that may be reloaded
    // meanwhile. A missing row is kept as an empty optional and reported further down.
    std::optional<ConfigRoomRecord> record = found ? std::optional<ConfigRoomRecord>(*found) : std::nullopt;
    const std::string name = std::to_string(roomId);
    const host::Ref<VelmoAtlas> atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    // The wait above may have outlived the linker, and its scene references are read below.
    if (!self) co_return std::nullopt;
    // A missing atlas and an atlas without this text both give an empty string, so one test covers
    // the two.
    std::string json = atlas ? atlas->GetText(name) : std::string();
    if (json.empty()) {
        host::Debug::LogError("Json Is Null!");
        co_return std::nullopt;
    }
    // Tested after the map, so when both are missing only the map's error is logged.
    if (!record) {
        host::Debug::LogError("ConfigRoomRecord Is Null!");
        co_return std::nullopt;
    }
    RoomModeController::Scene scene;
    scene.roomManager = self->RoomManager;
    scene.boundController = self->BoundController;
    scene.background = self->_bgController;
    co_return co_await RoomModeController::BuildRoom(scene, std::move(*record), std::move(json));
}

// Adds nothing to InitRoom: it hands back that task, so both ways in fail and succeed alike.
host::Task<std::optional<std::vector<QLXDecoShadow>>> TutLinkerSceneRoom::InitRoomFindout(
    host::Ref<TutLinkerSceneRoom> self) {
    return InitRoom(std::move(self));
}

// Goes from iso space to the world, through the main camera to the screen, and through the UI
// camera back to a world point, because the two cameras share only the screen. A conversion is
// skipped when its camera is missing.
host::Vector2 TutLinkerSceneRoom::DecoCentreOnUi(const QLXDeco& deco) {
    const host::Vector2 world = IsoWorld::IsoToWorld(deco.CenterIsoPosition());
    host::Vector3 point{world.x, world.y, 0};
    if (const host::Camera* main = host::Camera::main()) point = main->WorldToScreenPoint(point);
    if (tarn::ui::UIManager::IsInstanceValid())
        if (const host::Camera* ui = tarn::ui::UIManager::Instance()->UICamera.Get())
            point = ui->ScreenToWorldPoint(point);
    return {point.x, point.y};
}

// Sets the game up on the shadows, then fills the view's parameter with the tray items made from
// the same list. The parameter must be complete before ShowView receives it.
void TutLinkerSceneRoom::ShowRoomPlay(std::vector<QLXDecoShadow>& shadows, bool fixFirstRoom) {
    if (FillShadowGame* game = GameController.Get()) game->Init(shadows, false);
    std::vector<QLXDecoShadow*> inOrder;
    inOrder.reserve(shadows.size());
    // These pointers lead into the caller's vector, so it must not grow or shrink while they are
    // in use.
    for (QLXDecoShadow& shadow : shadows) inOrder.push_back(&shadow);
    auto param = std::make_shared<UIViewRoomPlay::Param>();
    param->TotalShadows = static_cast<int>(shadows.size());
    // When the conversion gives nothing the tray list stays empty, while TotalShadows still counts
    // the whole room.
    if (auto infos = UIDecoScroll::ConverQLXShadowToItemInfo(&inOrder)) param->LstDecos = std::move(*infos);
    if (fixFirstRoom) {
        // The first drag steps show these items facing the way their silhouettes do.
        const std::pair<int, int> fixes[] = {{0, 0}, {QLXTutorialDefine::FirstRoomBedIndex, 0},
                                             {QLXTutorialDefine::FirstRoomBookcaseIndex, 0},
                                             {QLXTutorialDefine::FirstRoomPictureIndex, 1}};
        const int count = static_cast<int>(param->LstDecos.size());
        // Picture index 9 needs at least 10 items. With 5 items the error is logged, items 0, 1
        // and 2 are still turned, and the test in the loop below skips index 9.
        if (count <= QLXTutorialDefine::FirstRoomPictureIndex)
            host::Debug::LogError("The first tutorial room has " + std::to_string(count) +
                                  " items: only those it has face the steps' way");
        for (const auto& [index, direction] : fixes)
            if (index < count) param->LstDecos[static_cast<std::size_t>(index)]->WorldDirect = direction;
    }
    if (UIRoomViewManager* views = UIRoomViewManager::Instance())
        views->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
}

// The linker is registered before the step is shown, so a step that asks for Current() while
// showing already finds it. Without a manager neither happens and the room stays playable as it
// is.
void TutLinkerSceneRoom::Begin(const char* firstStep) {
    if (TutorialManager::IsInstanceValid()) {
        TutorialManager* manager = TutorialManager::Instance();
        manager->RegisterLinker(kLinkerName, this);
        manager->ShowStep(firstStep);
    }
}

host::Task<bool> TutLinkerSceneRoom::PlayFirstRoom(host::Ref<TutLinkerSceneRoom> self) {
    QLX::AnalyticsManager::LogTutorialBegin();
    // Must be set before InitRoom, which takes the room to load from this field.
    self->roomId_ = QLXTutorialDefine::FirstRoomId;
    QLX::AnalyticsManager::LogLevelStart(0, self->roomId_);
    std::optional<std::vector<QLXDecoShadow>> shadows = co_await InitRoom(self);
    // Covers both a linker that went away during the load and a room that failed; the test of self
    // comes first because the next line uses it.
    if (!self || !shadows) co_return false;
    self->ShowRoomPlay(*shadows, true);
    if (FillShadowGameTimer* timer = self->TimerController.Get()) timer->Setup(0, false, false);
    self->Begin(kFirstRoomStep);
    // The steps switch on what they teach; without them the player keeps the room view as it opened.
    if (TutorialManager::IsInstanceValid() && TutorialManager::Instance()->GetStep(kFirstRoomStep)) {
        for (const host::Ref<host::GameObject>& ref : self->_lstInactiveObjs)
            if (host::GameObject* go = ref.Get()) go->SetActive(false);
    } else {
        host::Debug::Log(std::string("TutLinkerSceneRoom: no step ") + kFirstRoomStep +
                         ", the room view's buttons stay as they are");
    }
    // Last, so the scene load ends with the view, the clock and the first step already in place.
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
    co_return true;
}

// Differs from the first room in that the items keep their own directions and no objects are
// switched off.
host::Task<bool> TutLinkerSceneRoom::PlaySecondRoom(host::Ref<TutLinkerSceneRoom> self) {
    self->roomId_ = QLXTutorialDefine::SecondRoomId;
    QLX::AnalyticsManager::LogLevelStart(0, self->roomId_);
    std::optional<std::vector<QLXDecoShadow>> shadows = co_await InitRoom(self);
    if (!self || !shadows) co_return false;
    self->ShowRoomPlay(*shadows, false);
    // The clock is only set up here; TutStepSecondRoomTimer starts it when its step hides.
    if (FillShadowGameTimer* timer = self->TimerController.Get()) timer->Setup(kSecondRoomSeconds, false, false);
    self->Begin("SecondRoomWaitComplete");
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
    co_return true;
}

// Unlike the other two rooms, this one gets its items and time from a find-out row, and the mode
// object takes the place of ShowRoomPlay in setting up the game.
host::Task<bool> TutLinkerSceneRoom::PlayFindoutRoom(host::Ref<TutLinkerSceneRoom> self) {
    self->roomId_ = QLXTutorialDefine::FirstRoomId;
    const ConfigFindoutRecord* row = ConfigManager::ConfigFindout().GetById(self->roomId_);
    // Tested before the load, so a missing row ends the attempt without loading the room.
    if (!row) {
        host::Debug::LogError("Error! ConfigFindoutRecord null " + std::to_string(self->roomId_));
        co_return false;
    }
    const ConfigFindoutRecord record = *row;  // the tables may be reloaded while the room loads
    std::optional<std::vector<QLXDecoShadow>> shadows = co_await InitRoomFindout(self);
    if (!self || !shadows) co_return false;
    FillShadowGame* game = self->GameController.Get();
    // Null in three cases: no game controller, no mode object in its scene, or a mode object of
    // another type. All three end in the error below.
    auto* mode = game ? dynamic_cast<FillShadowGameMode*>(game->scene().ModeController.Get()) : nullptr;
    if (!mode) {
        host::Debug::LogError("Room scene has no mode object");
        co_return false;
    }
    // The mode wants the first items of the map and deals them into the tray itself.
    if (!mode->InitFindout(record, *shadows)) co_return false;
    auto param = std::make_shared<UIViewRoomPlay::Param>();
    // The mode deals the items into the tray, so the view must not set up the scroll as well.
    param->NeedSetupScroll = false;
    // The goal is the row's number of needed items, not the number of shadows in the map.
    param->TotalShadows = record.ItemNeeded;
    if (UIRoomViewManager* views = UIRoomViewManager::Instance())
        views->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
    // Hidden and still: the steps reveal the clock and start it.
    if (FillShadowGameTimer* timer = self->TimerController.Get()) timer->Setup(record.TimeoutInSec, false, false);
    self->Begin(kFindoutRoomStep);
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
    co_return true;
}

}  // namespace velmo
