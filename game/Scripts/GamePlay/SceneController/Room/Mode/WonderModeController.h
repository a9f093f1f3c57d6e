#pragma once
// WonderModeController: the set-up and the turns of a wonder room (a ConfigWonder row). Each turn is one
// decoration group of the wonder's map, played on the count-up clock; the decorations of later groups
// stay out of sight until their turn. A finished turn pays its coins at once (fewer the longer it took)
// and the progress is saved with them, so the reward popup only shows what was paid and offers the
// voucher multiplier. Progress is saved after every fill as well, and a later visit resumes from it.
//
//   VelmoSceneManager::Instance()->ChangeScene("scene_room", tip, UISceneRoom::Param(*wonderRecord));
//
// After the last turn it raises CompletedWonder, on which the puzzle wins. A wonder that cannot be played
// answers false from Init, and the scene leaves by its way out.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"
#include "game/Scripts/GamePlay/Deco/QLXDecoShadow.h"
#include "game/Scripts/GamePlay/SceneController/Room/IWonderModeSetup.h"
#include "game/Scripts/GamePlay/SceneController/Room/RoomManager.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"

namespace velmo {

class AreaManager;
class BackgroundController;
class FillShadowGame;
class FillShadowGameScreenBound;
class FillShadowGameTimer;
class UISceneRoom;
class UIViewRoomPlay;

class WonderModeController : public IWonderModeSetup {
public:
    // The scene's objects the set-up drives; any may be absent (without a room scene only the clock's
    // wonder pause is used).
    struct Scene {
        host::Ref<AreaManager> areaManager;
        host::Ref<FillShadowGame> fillShadowGame;
        host::Ref<FillShadowGameScreenBound> boundController;
        host::Ref<FillShadowGameTimer> timerController;
        host::Ref<RoomManager> roomManager;
        host::Ref<UIViewRoomPlay> viewRoomPlay;
        host::Ref<BackgroundController> background;
        host::Ref<UISceneRoom> sceneRoom;
    };
    void SetScene(Scene scene) { scene_ = std::move(scene); }
    const Scene& scene() const { return scene_; }

    // The wonder's own map, read: each turn's group number, ascending, and how many decorations it has.
    struct OwnMap {
        std::vector<int> groups;        // distinct, above 0
        std::map<int, int> groupSizes;  // decorations (records with an Info and no Size) per group
    };

    host::Task<bool> Init(int wonderId) override;
    int CurrentGroup() const override { return currentGroup_; }
    // The room as it stands, the clocks and the view's hint count; nothing before the set-up finished or
    // once the wonder is complete.
    void Save() override;

    // ---- turns ----
    void HandleFillShadowSuccess(const QLXDecoShadow& shadow);
    // After the turn's reward popup: the completion after the last turn, else the turn message.
    void HandleWinWonder();
    // Resumes saved progress: the saved clocks, paused behind the come-back message.
    void SetupTimeComback();
    // The turn's coins as item-list text: "1_" and MaxCoin - t x SubCoinPerSecond below TurnTime, else
    // MinCoin; never below MinCoin, so a table whose rates overshoot still pays the minimum.
    static std::string HandleReward(const ConfigWonderRecord& record, int turnSeconds);

    // ---- groups ----
    // Grouped by Group, groups ascending, group 0 left out; the incoming order within a group.
    static std::vector<QLXDecoShadow> SortListDecoAscending(const std::vector<QLXDecoShadow>& shadows);
    static std::vector<int> GetAllValueGroupDeco(const std::vector<QLXDecoShadow>& shadows);
    // Groups in order of first appearance, silhouettes in list order.
    static std::vector<std::pair<int, std::vector<QLXDecoShadow>>> GetDictDecoByGroup(
        const std::vector<QLXDecoShadow>& shadows);
    // The groups of a read map; a map with no group above 0 gives an empty list.
    static OwnMap ReadGroups(const std::vector<RoomManager::MapRecord>& records);
    // The wonder's own map (the text of its id in the bundle of its id), read; none with the error line.
    static host::Task<std::optional<OwnMap>> LoadOwnMap(int wonderId);
    int TotalGroup() const { return static_cast<int>(turns_.groups.size()); }
    // 1 for the first turn of the map, and so on; one past the last once all are done.
    int CurrentTurn() const { return turnIndex_ + 1; }
    int GroupSize() const { return groupSize_; }
    bool IsCompleted() const { return completed_; }

    // The room exported as decoration JSON text.
    static std::string ExportRoom(AreaManager& area);

private:
    static host::Task<bool> Run(host::Ref<WonderModeController> self, int wonderId);
    void HideDecoShadowDifferentCurrentGroup();
    void ShowGroupDecoShadowNext();
    // The tray's entries and the counter of the current group.
    void ShowRoomPlay();
    void SaveProgress(int turnSeconds);
    void Pause();
    void Resume();
    void GoToMenu();
    // The turn message of the mode with the current turn; each action runs on this controller while it lives.
    void ShowMessage(UIWonderDlg::Mode mode, void (*home)(WonderModeController&), void (*onward)(WonderModeController&));
    // The saved map brought every group back filled: the wonder is complete.
    void CompleteFromSave();
    static void Leave(const host::Ref<WonderModeController>& self, const std::string& error,
                      const std::string& alert);

    Scene scene_;
    int wonderId_ = 0;
    std::optional<ConfigWonderRecord> record_;
    OwnMap turns_;
    int turnIndex_ = 0;
    int currentGroup_ = 0;
    int groupSize_ = 0;
    std::vector<QLXDecoShadow> currentGroupList_;
    std::map<int, std::vector<QLXDecoShadow>> groups_;
    bool fromSave_ = false;
    bool ready_ = false;
    bool completed_ = false;
};

}  // namespace velmo
