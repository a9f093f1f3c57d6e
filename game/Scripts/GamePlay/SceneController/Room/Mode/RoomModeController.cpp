#include "game/Scripts/GamePlay/SceneController/Room/Mode/RoomModeController.h"

#include <memory>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Effect/BackgroundController.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/Mode/FillShadowGameMode.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

// A main room's clock: one day, hidden; the time is still counted for the result.
constexpr int kMainRoomSeconds = 86400;

bool IsTurnMode(FillShadowPlayMode mode) {
    return mode == FillShadowPlayMode::DecoTurn || mode == FillShadowPlayMode::ShadowTurn ||
           mode == FillShadowPlayMode::ShadowTurnLimitDeco;
}

}  // namespace

host::Task<bool> RoomModeController::Init(int roomId, std::string json) {
    return Run(host::Ref<RoomModeController>(this), roomId, std::move(json));
}

ConfigRoomRecord RoomModeController::ToRoomRecord(const ConfigRoomChallengeRecord& challenge, const std::string& mode,
                                                  int amountDeco, int amountShadow) {
    ConfigRoomRecord record;
    record.Id = challenge.Id;
    record.Name = challenge.Name;
    record.ShadowHexColor = challenge.ShadowHexColor;
    record.AllThemes = challenge.AllThemes;
    record.DifficultyLevel = challenge.DifficultyLevel;
    record.Energy = challenge.Energy;
    record.TimeoutInSec = challenge.TimeoutInSec;
    record.MinCoinReward = challenge.MinCoinReward;
    record.MaxCoinReward = challenge.MaxCoinReward;
    record.LostCoinPerSecond = static_cast<float>(challenge.LostCoinPerSecond);
    record.BackgroundID = challenge.BackgroundID;
    record.PlayMode = mode == "Normal" ? FillShadowPlayMode::Normal : FillShadowPlayMode::ShadowTurnLimitDeco;
    record.DecoEachTurn = amountDeco;
    record.ShadowEachTurn = amountShadow;
    record.TypeId = 0;
    record.ThemeId = 0;
    return record;
}

std::optional<ConfigRoomRecord> RoomModeController::FindRoomRecord(int roomId) {
    if (const ConfigRoomRecord* room = ConfigManager::ConfigRoom().GetById(roomId)) return *room;
    const ConfigRoomChallengeRecord* challenge = ConfigManager::ConfigRoomChallenge().GetById(roomId);
    if (!challenge) return std::nullopt;
    const PlayerDatabase* players = PlayerDatabase::Instance();
    const auto* today = players ? players->Challenge().GetRoomData(roomId) : nullptr;
    if (!today) {
        // A challenge of another day still plays; without its day's mode, all at once.
        host::Debug::LogError("Room challenge " + std::to_string(roomId) + " is not of today, played as Normal");
        return ToRoomRecord(*challenge, "Normal", 0, 0);
    }
    return ToRoomRecord(*challenge, today->Mode, today->AmountDeco, today->AmountShadow);
}

host::Task<bool> RoomModeController::Run(host::Ref<RoomModeController> self, int roomId, std::string json) {
    // Every stop below leaves by the scene's way out, so no stop leaves the loading overlay up.
    const auto leave = [&self](const std::string& error, const std::string& alert = UISceneRoom::kInvalidRoomData) {
        if (UISceneRoom* scene = self ? self->scene_.sceneRoom.Get() : nullptr)
            scene->LeaveRoom(error, alert);
        else
            host::Debug::LogError(error);
    };
    if (json.empty()) {
        leave("Param Json Is Null!");
        co_return false;
    }
    if (roomId <= 0) {
        leave("Room id invalid: " + std::to_string(roomId));
        co_return false;
    }
    std::optional<ConfigRoomRecord> record = FindRoomRecord(roomId);
    if (!record) {
        const std::string error = "Error! ConfigRoomRecord null " + std::to_string(roomId);
        leave(error, error);
        co_return false;
    }
    if (!self->scene_.roomManager) {
        leave("Room scene has no map loader");
        co_return false;
    }
    std::optional<RoomManager::Silhouettes> shadows = co_await BuildRoom(self->scene_, *record, std::move(json));
    if (!self || !shadows) co_return false;  // the loader has reported and left
    if (shadows->empty()) {
        // Scenery only: the puzzle would wait for a win that cannot come.
        leave("Room " + std::to_string(roomId) + " has no silhouette to fill");
        co_return false;
    }
    if (!self->SetupGameMode(*record, *shadows)) co_return false;
    self->SetupTimer(roomId);
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
    co_return true;
}

bool RoomModeController::SetupGameMode(ConfigRoomRecord& record, std::vector<QLXDecoShadow>& shadows) {
    auto param = std::make_shared<UIViewRoomPlay::Param>();
    param->TotalShadows = static_cast<int>(shadows.size());
    FillShadowGameMode* mode = scene_.gameMode.Get();

    // A limited tray with a zero count has nothing to deal: a normal room. The record is this play's copy,
    // so the table keeps its row.
    if (record.PlayMode == FillShadowPlayMode::ShadowTurnLimitDeco &&
        (record.ShadowEachTurn <= 0 || record.DecoEachTurn <= 0))
        record.PlayMode = FillShadowPlayMode::Normal;
    // Batches of no items never fill the tray, turns of no silhouettes never show one: the room could
    // not be won, so it is played as a normal room.
    const bool emptyBatches = record.PlayMode == FillShadowPlayMode::DecoTurn && record.DecoEachTurn <= 0;
    const bool emptyTurns = record.PlayMode == FillShadowPlayMode::ShadowTurn && record.ShadowEachTurn <= 0;
    if (emptyBatches || emptyTurns) {
        host::Debug::LogError("Room " + std::to_string(record.Id) + " deals nothing per turn in mode " +
                              CellConverter::KeyText(record.PlayMode) + ", played as Normal");
        record.PlayMode = FillShadowPlayMode::Normal;
    }

    if (record.PlayMode != FillShadowPlayMode::Normal) {
        if (mode) mode->Init(record, shadows);
        if (!IsTurnMode(record.PlayMode)) {
            // Only the find-out set-up deals a find-out room; any other value has no dealer at all.
            if (UISceneRoom* scene = scene_.sceneRoom.Get())
                scene->LeaveRoom("Room " + std::to_string(record.Id) + " cannot be played in mode " +
                                 CellConverter::KeyText(record.PlayMode));
            return false;
        }
        if (mode && mode->PlayMode() != FillShadowPlayMode::Normal) {
            param->NeedSetupScroll = false;  // the mode's controller deals the tray
            if (UIRoomViewManager* views = UIRoomViewManager::Instance())
                views->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
            return true;
        }
        // No dealer for the turn mode in this scene: the mode object now answers Normal.
    }

    if (FillShadowGame* game = scene_.fillShadowGame.Get()) game->Init(shadows, false);
    std::vector<QLXDecoShadow*> inOrder;
    inOrder.reserve(shadows.size());
    for (QLXDecoShadow& shadow : shadows) inOrder.push_back(&shadow);
    if (auto infos = UIDecoScroll::ConverQLXShadowToItemInfo(&inOrder)) param->LstDecos = std::move(*infos);
    if (UIRoomViewManager* views = UIRoomViewManager::Instance())
        views->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
    return true;
}

void RoomModeController::SetupTimer(int roomId) {
    FillShadowGameTimer* timer = scene_.timerController.Get();
    if (!timer) return;
    if (ConfigManager::ConfigRoom().GetById(roomId)) {
        timer->Setup(kMainRoomSeconds, false, false);
    } else if (const ConfigRoomChallengeRecord* challenge = ConfigManager::ConfigRoomChallenge().GetById(roomId)) {
        timer->Setup(challenge->TimeoutInSec, true, false);
    } else {
        return;
    }
    timer->Play();  // the playing flag comes on only for a total above 0
    // A room waiting behind its pause overlay starts counting when the player taps it, not before.
    UISceneRoom* scene = scene_.sceneRoom.Get();
    if (host::GameObject* overlay = scene ? scene->PauseOverlay() : nullptr; overlay && overlay->activeSelf())
        timer->Pause();
}

host::Task<std::optional<std::vector<QLXDecoShadow>>> RoomModeController::BuildRoom(Scene scene,
                                                                                    ConfigRoomRecord record,
                                                                                    std::string json) {
    if (BackgroundController* background = scene.background.Get()) background->Setup(record.BackgroundID);
    // Every theme starts loading before any is waited for.
    const std::vector<int> themes = record.GetAllThemeUseInRoom();
    const int count = static_cast<int>(themes.size());
    std::vector<host::Task<>> loads;
    loads.reserve(themes.size());
    for (int i = 0; i < count; ++i) loads.push_back(LoadATheme(themes[static_cast<size_t>(i)], i, count));
    for (host::Task<>& load : loads) co_await load;
    RoomManager* rooms = scene.roomManager.Get();
    if (!rooms) co_return std::nullopt;
    const host::Color color = tarn::utils::OxUtils::HexToColor(record.ShadowHexColor, 255);
    std::optional<RoomManager::Silhouettes> shadows = co_await rooms->Setup(std::move(json), color);
    if (!shadows) co_return std::nullopt;
    if (FillShadowGameScreenBound* bound = scene.boundController.Get()) bound->Init();
    co_return shadows;
}

host::Task<> RoomModeController::LoadATheme(int themeId, int index, int count) {
    return RoomManager::LoadATheme(themeId, index, count);
}

}  // namespace velmo
