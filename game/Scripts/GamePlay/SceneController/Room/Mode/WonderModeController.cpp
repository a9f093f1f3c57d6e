/*
 * Plays a wonder as a series of turns, one for each positive group number in its own map, in
 * ascending order. Run loads the themes and maps, builds the room from readable saved progress or
 * else from the wonder's own map, and starts at the lowest group that still has silhouettes. Each
 * fill then goes to HandleFillShadowSuccess, which saves mid-turn, or pays the reward and sets up
 * the next group when the turn is done. The reward popup's closing leads to HandleWinWonder, which
 * completes the wonder or asks whether to go on. Coroutine and popup callbacks hold a Ref and test
 * it before use, because the controller may be gone by then.
 */
#include "game/Scripts/GamePlay/SceneController/Room/Mode/WonderModeController.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <set>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Effect/BackgroundController.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGame.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameScreenBound.h"
#include "game/Scripts/GamePlay/SceneController/Room/FillShadowGameTimer.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderDlg.h"
#include "game/Scripts/UI/MainMenu/Wonder/UIWonderRewardDlg.h"
#include "game/Scripts/UI/Room/UIDecoScroll.h"
#include "game/Scripts/UI/Room/UIRoomViewManager.h"
#include "game/Scripts/UI/Room/UIViewRoomPlay.h"
#include "host/core/Debug.h"
#include "kit/ConfigSystem/CellConverter.h"
#include "kit/Isometric/Deco/Scripts/Areas/AreaManager.h"
#include "kit/ResourceManager/AtlasSystem/LoadStreamingAssetKit.h"
#include "kit/ResourceManager/AtlasSystem/VelmoResourceManager.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

constexpr const char* kRewardSource = "WonderReward";

// Callers take a null hub to mean no saved progress, no grant and no saving, and play goes on.
PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

std::string RandomTip() { return LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip); }

// Compares by decoration because the puzzle's silhouettes and the lists here are separate copies;
// one without a decoration matches nothing.
bool SameDeco(const QLXDecoShadow& a, const QLXDecoShadow& b) { return a.Deco() && a.Deco() == b.Deco(); }

}  // namespace

// Run works through a Ref kept in the coroutine's own frame instead of through this, so after a
// wait it can find out whether the controller still exists.
host::Task<bool> WonderModeController::Init(int wonderId) {
    return Run(host::Ref<WonderModeController>(this), wonderId);
}

// Accepts a null self. Without a room scene there is nowhere to leave from, so the error is only
// logged and the alert is dropped.
void WonderModeController::Leave(const host::Ref<WonderModeController>& self, const std::string& error,
                                 const std::string& alert) {
    if (UISceneRoom* scene = self ? self->scene_.sceneRoom.Get() : nullptr)
        scene->LeaveRoom(error, alert);
    else
        host::Debug::LogError(error);
}

host::Task<bool> WonderModeController::Run(host::Ref<WonderModeController> self, int wonderId) {
    self->wonderId_ = wonderId;
    if (wonderId <= 0) {
        host::Debug::LogError("Room id invalid: " + std::to_string(wonderId));
        co_return false;
    }
    const ConfigWonderRecord* row = ConfigManager::ConfigWonder().GetById(wonderId);
    if (!row) {
        const std::string error = "Error! ConfigWonderRecord null " + std::to_string(wonderId);
        Leave(self, error, error);
        co_return false;
    }
    self->record_ = *row;
    // A local copy lives in the coroutine frame, so the colour and themes can be read across the
    // waits without relying on the config row.
    const ConfigWonderRecord record = *row;
    if (BackgroundController* background = self->scene_.background.Get()) background->Setup(record.BackgroundID);

    // Every theme starts loading before any is waited for.
    const std::vector<int> themes = record.GetAllThemes();
    const int count = static_cast<int>(themes.size());
    std::vector<host::Task<>> loads;
    for (int i = 0; i < count; ++i) loads.push_back(RoomManager::LoadATheme(themes[static_cast<size_t>(i)], i, count));
    for (host::Task<>& load : loads) co_await load;
    if (!self) co_return false;

    // The turns always come from the wonder's own map, even when a saved one is played: without it the
    // wonder could not tell its last turn.
    std::optional<OwnMap> own = co_await LoadOwnMap(wonderId);
    if (!self) co_return false;
    if (!own || own->groups.empty()) {
        Leave(self, own ? "Wonder " + std::to_string(wonderId) + " has no group to play" : "Wonder map unreadable",
              UISceneRoom::kInvalidRoomData);
        co_return false;
    }
    self->turns_ = std::move(*own);

    std::string map;
    PlayerDatabase* hub = Hub();
    // A save counts only when its text is present and parses. fromSave_ is set nowhere else here,
    // and both the resume message and the handling of an already finished save depend on it.
    if (const auto saved = hub ? hub->Wonder().GetWonderClone(wonderId) : std::nullopt; saved && !saved->RoomJson.empty()) {
        std::string error;
        if (RoomManager::ReadMap(saved->RoomJson, &error)) {
            map = saved->RoomJson;
            self->fromSave_ = true;
        } else {
            // Progress that cannot be read would fail every later visit the same way.
            host::Debug::LogError("Saved wonder " + std::to_string(wonderId) + " unreadable, played from its own map: " + error);
        }
    }
    // Reached with no usable save. LoadOwnMap has already obtained this atlas, so a plain lookup
    // is used; if it finds nothing, Setup receives an empty text.
    if (map.empty()) {
        const host::Ref<VelmoAtlas> atlas = VelmoResourceManager::GetAtlas(std::to_string(wonderId));
        map = atlas ? atlas->GetText(std::to_string(wonderId)) : std::string();
    }

    RoomManager* rooms = self->scene_.roomManager.Get();
    if (!rooms) {
        Leave(self, "Room scene has no map loader", UISceneRoom::kInvalidRoomData);
        co_return false;
    }
    const host::Color color = tarn::utils::OxUtils::HexToColor(record.ShadowHexColor, 255);
    std::optional<RoomManager::Silhouettes> shadows = co_await rooms->Setup(std::move(map), color);
    if (!self || !shadows) co_return false;  // the loader has reported and left

    const std::vector<QLXDecoShadow> sorted = SortListDecoAscending(*shadows);
    // An empty list has two meanings: in a save, every group has been filled and only the
    // completion is left to run; in the wonder's own map, there is nothing to play and the room is
    // left.
    if (sorted.empty()) {
        if (self->fromSave_) {
            self->CompleteFromSave();
            co_return true;
        }
        Leave(self, "Wonder " + std::to_string(wonderId) + " has no silhouette to fill", UISceneRoom::kInvalidRoomData);
        co_return false;
    }
    for (const QLXDecoShadow& shadow : sorted) self->groups_[shadow.Group].push_back(shadow);
    // Resuming needs no stored turn number: the lowest group with silhouettes left is the current
    // one. With own groups 1, 2 and 4 and a save holding silhouettes of 2 and 4, currentGroup_ is
    // 2 and turnIndex_ becomes 1.
    self->currentGroup_ = sorted.front().Group;
    self->currentGroupList_ = self->groups_[self->currentGroup_];
    const auto at = std::find(self->turns_.groups.begin(), self->turns_.groups.end(), self->currentGroup_);
    if (at == self->turns_.groups.end()) {
        // A saved map with a group its own map does not know: not this wonder's progress.
        Leave(self, "Wonder " + std::to_string(wonderId) + " map has group " + std::to_string(self->currentGroup_) +
                        " its own map has not", UISceneRoom::kInvalidRoomData);
        co_return false;
    }
    self->turnIndex_ = static_cast<int>(at - self->turns_.groups.begin());

    // Must follow the choice of currentGroup_, since every other group is switched off by
    // comparison with it.
    self->HideDecoShadowDifferentCurrentGroup();
    if (FillShadowGameScreenBound* bound = self->scene_.boundController.Get()) bound->Init();
    if (FillShadowGame* game = self->scene_.fillShadowGame.Get()) game->Init(self->currentGroupList_, false);
    // The size comes from the wonder's own map, because a save lists only what is still unfilled.
    self->groupSize_ = self->turns_.groupSizes[self->currentGroup_];
    // Credits the fills made before the save: a group of 10 with 7 silhouettes left starts at 3.
    // The lower bound keeps the count from going negative if the save holds more than the own map
    // does.
    if (FillShadowGame* game = self->scene_.fillShadowGame.Get())
        game->FillCount = std::max(0, self->groupSize_ - static_cast<int>(self->currentGroupList_.size()));
    self->ShowRoomPlay();
    if (FillShadowGameTimer* timer = self->scene_.timerController.Get()) {
        timer->Setup(0, true, true);
        timer->ShowClock();
        timer->SetTurnWonder(self->CurrentTurn(), self->TotalGroup());
    }
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
    if (FillShadowGame* game = self->scene_.fillShadowGame.Get())
        game->OnFillSuccess.Subscribe(self.Get(), [raw = self.Get()](const QLXDecoShadow& shadow) {
            raw->HandleFillShadowSuccess(shadow);
        });
    // Opens the gate for fills and saves. HandleFillShadowSuccess and SaveProgress return while
    // this is false, so a start that fails earlier cannot overwrite good progress with a
    // half-built room.
    self->ready_ = true;
    self->SetupTimeComback();
    co_return true;
}

// Uses an atlas that is already loaded and otherwise waits for the streaming assets. A missing
// atlas, an empty text and an unreadable map each log their own error and give no value, on which
// Run leaves the room.
host::Task<std::optional<WonderModeController::OwnMap>> WonderModeController::LoadOwnMap(int wonderId) {
    const std::string name = std::to_string(wonderId);
    host::Ref<VelmoAtlas> atlas = VelmoResourceManager::GetAtlas(name);
    if (!atlas) atlas = co_await VelmoResourceManager::StreamingAssetKit().LoadAtlasAsync(name);
    if (!atlas) {
        host::Debug::LogError("Wonder atlas not found!");
        co_return std::nullopt;
    }
    const std::string text = atlas->GetText(name);
    if (text.empty()) {
        host::Debug::LogError("Wonder Json is Empty");
        co_return std::nullopt;
    }
    std::string error;
    const auto records = RoomManager::ReadMap(text, &error);
    if (!records) {
        host::Debug::LogError("Wonder map " + name + " unreadable: " + error);
        co_return std::nullopt;
    }
    co_return ReadGroups(*records);
}

// Counts the fillable records of each group and lists the distinct positive groups as turns.
// Records of groups 2, 1, 2 and 0 give the turns 1 and 2, with sizes 1 for group 0, 1 for group 1
// and 2 for group 2.
WonderModeController::OwnMap WonderModeController::ReadGroups(const std::vector<RoomManager::MapRecord>& records) {
    OwnMap own;
    std::set<int> groups;
    for (const RoomManager::MapRecord& record : records) {
        // Records with a Size or without Info are passed over; counting them would make a group
        // larger than what can be filled, and the starting FillCount too high.
        if (record.Data.Size || !record.Info) continue;
        const int group = record.Data.Group;
        ++own.groupSizes[group];
        if (group > 0) groups.insert(group);
    }
    // The set iterates in ascending order, which makes the position in this list the turn order.
    own.groups.assign(groups.begin(), groups.end());
    return own;
}

// ---- groups ----

std::vector<QLXDecoShadow> WonderModeController::SortListDecoAscending(const std::vector<QLXDecoShadow>& shadows) {
    std::vector<QLXDecoShadow> sorted;
    for (const QLXDecoShadow& shadow : shadows)
        if (shadow.Group > 0) sorted.push_back(shadow);
    // The stable sort keeps silhouettes of one group in the order they came in; Run relies on the
    // front being the lowest group.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QLXDecoShadow& a, const QLXDecoShadow& b) { return a.Group < b.Group; });
    return sorted;
}

// One number per silhouette in input order, so a group appears as often as it has silhouettes.
std::vector<int> WonderModeController::GetAllValueGroupDeco(const std::vector<QLXDecoShadow>& shadows) {
    std::vector<int> groups;
    groups.reserve(shadows.size());
    for (const QLXDecoShadow& shadow : shadows) groups.push_back(shadow.Group);
    return groups;
}

// Groups come out in order of first appearance, not by number: silhouettes of groups 3, 1 and 3
// give 3 with two entries, then 1 with one.
std::vector<std::pair<int, std::vector<QLXDecoShadow>>> WonderModeController::GetDictDecoByGroup(
    const std::vector<QLXDecoShadow>& shadows) {
    std::vector<std::pair<int, std::vector<QLXDecoShadow>>> groups;
    for (const QLXDecoShadow& shadow : shadows) {
        auto at = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == shadow.Group; });
        // Inserting may move the vector's storage, so the iterator is taken from the result of
        // insert.
        if (at == groups.end()) at = groups.insert(groups.end(), {shadow.Group, {}});
        at->second.push_back(shadow);
    }
    return groups;
}

// Switches off whole decorations, not just their renderers; ShowGroupDecoShadowNext undoes it one
// group at a time.
void WonderModeController::HideDecoShadowDifferentCurrentGroup() {
    for (auto& [group, shadows] : groups_) {
        if (group == currentGroup_) continue;
        for (const QLXDecoShadow& shadow : shadows)
            if (QLXDeco* deco = shadow.Deco()) deco->SetInActive();
    }
}

// Call it only after currentGroup_ has moved on, as that selects which group is switched on.
void WonderModeController::ShowGroupDecoShadowNext() {
    for (const QLXDecoShadow& shadow : groups_[currentGroup_])
        if (QLXDeco* deco = shadow.Deco()) deco->SetActive();
}

// The tray gets only the silhouettes left in the group, while TotalShadows is the full group size,
// so a resumed turn can show 7 items out of 10. The pointers lead into currentGroupList_, which
// must not change until the conversion is done.
void WonderModeController::ShowRoomPlay() {
    auto param = std::make_shared<UIViewRoomPlay::Param>();
    std::vector<QLXDecoShadow*> inOrder;
    for (QLXDecoShadow& shadow : currentGroupList_) inOrder.push_back(&shadow);
    if (auto infos = UIDecoScroll::ConverQLXShadowToItemInfo(&inOrder)) param->LstDecos = std::move(*infos);
    param->TotalShadows = groupSize_;
    if (UIRoomViewManager* views = UIRoomViewManager::Instance())
        views->ShowView(UIRoomViewManager::RoomViewType::RoomPlay, param);
}

// ---- turns ----

std::string WonderModeController::HandleReward(const ConfigWonderRecord& record, int turnSeconds) {
    // With MaxCoin 100, MinCoin 20, SubCoinPerSecond 2 and TurnTime 60, a turn of 30 s pays 100 -
    // 60 = 40. At 50 s the sum is 0 and is raised to 20, and from 60 s on the minimum is paid
    // directly. Negative seconds count as 0, and the wide type keeps the product from overflowing
    // before the clamp.
    long long coins = record.MinCoin;
    if (turnSeconds < record.TurnTime)
        coins = static_cast<long long>(record.MaxCoin) -
                static_cast<long long>(std::max(turnSeconds, 0)) * record.SubCoinPerSecond;
    coins = std::clamp<long long>(coins, record.MinCoin, INT_MAX);
    return "1_" + std::to_string(coins);
}

void WonderModeController::HandleFillShadowSuccess(const QLXDecoShadow& shadow) {
    // record_ is dereferenced further down; ready_ guarantees that Run has filled it.
    if (!ready_ || completed_) return;
    const auto at = std::find_if(currentGroupList_.begin(), currentGroupList_.end(),
                                 [&](const QLXDecoShadow& s) { return SameDeco(s, shadow); });
    // A silhouette outside the current group, or one already taken out, changes nothing and saves
    // nothing.
    if (at == currentGroupList_.end()) return;
    currentGroupList_.erase(at);
    if (!currentGroupList_.empty()) {
        Save();  // a fill is never lost to a closed app
        return;
    }

    // The turn is done: its coins and the progress land together, the next turn starting from 0 s.
    FillShadowGameTimer* timer = scene_.timerController.Get();
    const int turnSeconds = timer ? timer->TimePerTurn : 0;
    // Read before turnIndex_ moves, because the popup names the turn just finished.
    const int finishedTurn = CurrentTurn();
    ++turnIndex_;
    const bool more = turnIndex_ < TotalGroup();
    // After the last turn there is no next group, so the number simply steps past the finished
    // one: with groups 1, 2 and 4 it goes 1, 2, 4, then 5.
    currentGroup_ = more ? turns_.groups[static_cast<size_t>(turnIndex_)] : currentGroup_ + 1;
    // The clock stands still from here until the player chooses to continue in HandleWinWonder;
    // turnSeconds has already been read.
    Pause();
    QLXItemList items = QLXItemUtils::ParseStringToListItem(HandleReward(*record_, turnSeconds)).value_or(QLXItemList{});
    bool granted = false;
    {
        // The scope spans both the grant and SaveProgress; moving either out of this block would
        // separate the coins from the progress they belong to.
        SaveScope one;
        PlayerDatabase* hub = Hub();
        // A reward that cannot be granted whole is not attempted. The progress is saved all the
        // same, and the popup learns the outcome through IsGranted.
        if (hub && ItemGrantCheck::CanGrantWhole(items)) granted = hub->AddListResources(items, kRewardSource);
        if (!granted) host::Debug::LogError("Wonder turn reward not granted: " + HandleReward(*record_, turnSeconds));
        SaveProgress(0);
    }

    auto reward = std::make_shared<UIWonderRewardDlg::Param>();
    reward->Description = LingoLocalizationManager::GetString("txtTurn", LocalizationCategory::ConfigWonderName) + " " +
                          std::to_string(finishedTurn) + ": " +
                          LingoLocalizationManager::GetString("txtYourGift", LocalizationCategory::ConfigWonderName);
    reward->ListItems = std::move(items);
    reward->IsGranted = granted;
    const host::Ref<WonderModeController> self(this);
    // Closing the popup decides what follows: the turn message, or completion after the last turn.
    reward->OnCloseCallback = [self] {
        if (self) self->HandleWinWonder();
    };
    reward->AnalyticSource = kRewardSource;
    reward->ShowInterstitialAD = true;
    reward->IDWonder = wonderId_;
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderReward), reward);
    QLX::AnalyticsManager::LogEvent("time_wonder", QLX::AnalyticsManager::Params{{"id", std::to_string(wonderId_)},
                                                                               {"value", turnSeconds}});
    // After the last turn there is no group to set up, and completion waits for the popup to
    // close. Otherwise the next turn is prepared below while the clock is still paused.
    if (!self || !more) return;

    // A copy, so fills shrink only this list and groups_ keeps the group as it was loaded.
    currentGroupList_ = groups_[currentGroup_];
    ShowGroupDecoShadowNext();
    groupSize_ = turns_.groupSizes[currentGroup_];
    if (FillShadowGame* game = scene_.fillShadowGame.Get()) {
        // A group reached in play has no fills yet, unlike the one Run resumes, so the count
        // starts at zero.
        game->FillCount = 0;
        game->Init(currentGroupList_, false);
    }
    if (UIRoomViewManager* views = UIRoomViewManager::Instance())
        views->HideView(UIRoomViewManager::RoomViewType::RoomPlay, false);
    ShowRoomPlay();
}

// Runs when a reward popup closes and from CompleteFromSave. While turns remain it only asks the
// player; once turnIndex_ has passed the last turn it announces completion, a single time.
void WonderModeController::HandleWinWonder() {
    if (turnIndex_ >= TotalGroup()) {
        if (completed_) return;
        // Set before the listeners run, so a repeated call returns at once and SaveProgress no
        // longer writes the finished room.
        completed_ = true;
        host::Debug::LogError("Completed room wonder!");
        CompletedWonder.Invoke();
        return;
    }
    ShowMessage(
        UIWonderDlg::Mode::CompletedTurn,
        [](WonderModeController& self) {
            // Cleared before Save, which stores TimePerTurn; otherwise the finished turn's seconds
            // would be saved against the next turn.
            if (FillShadowGameTimer* timer = self.scene_.timerController.Get()) timer->TimePerTurn = 0;
            self.Save();
            self.GoToMenu();
        },
        [](WonderModeController& self) {
            FillShadowGameTimer* timer = self.scene_.timerController.Get();
            if (timer) timer->TimePerTurn = 0;
            self.Resume();
            if (timer) {
                // The clock display and turn number are brought up to the new turn only now, when
                // the player goes on.
                timer->UpdateTime(0);
                timer->SetTurnWonder(self.CurrentTurn(), self.TotalGroup());
            }
        });
}

// The two choices are plain functions taking the controller as an argument, so they capture
// nothing and run only after the Ref has been tested.
void WonderModeController::ShowMessage(UIWonderDlg::Mode mode, void (*home)(WonderModeController&),
                                       void (*onward)(WonderModeController&)) {
    auto message = std::make_shared<UIWonderDlg::Param>();
    message->Mode = mode;
    message->Turn = CurrentTurn();
    const host::Ref<WonderModeController> self(this);
    message->BackToHome = [self, home] {
        if (self) home(*self);
    };
    message->Continue = [self, onward] {
        if (self) onward(*self);
    };
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::WonderMessage), message);
}

void WonderModeController::SetupTimeComback() {
    PlayerDatabase* hub = Hub();
    const auto saved = hub ? hub->Wonder().GetWonderClone(wonderId_) : std::nullopt;
    // Saved clocks without the saved room would resume progress that is no longer there.
    if (!saved || !fromSave_) return;
    // Both clocks continue from the save: the turn's seconds, on which its coins depend, and the
    // total over all turns.
    if (FillShadowGameTimer* timer = scene_.timerController.Get()) {
        timer->TimePerTurn = saved->CurrentTurnTime;
        timer->SetTotalTimeWonder(saved->TotalTime);
        timer->UpdateTime(saved->CurrentTurnTime);
    }
    // Paused before the message appears, so reading it costs no coins; only the continue choice
    // resumes the game.
    Pause();
    ShowMessage(
        UIWonderDlg::Mode::Comback,
        [](WonderModeController& self) {
            self.Pause();
            self.GoToMenu();
        },
        [](WonderModeController& self) { self.Resume(); });
}

void WonderModeController::CompleteFromSave() {
    PlayerDatabase* hub = Hub();
    const auto saved = hub ? hub->Wonder().GetWonderClone(wonderId_) : std::nullopt;
    host::Debug::LogError("Saved wonder " + std::to_string(wonderId_) + " has every group filled: completed");
    // Puts the index past the last turn, which makes HandleWinWonder below take its completion
    // branch instead of asking to continue.
    turnIndex_ = TotalGroup();
    if (FillShadowGameTimer* timer = scene_.timerController.Get()) {
        timer->Setup(0, false, true);
        // The total is restored and then stopped, so the completed wonder keeps the time it was
        // saved with, or 0 when no save can be read.
        timer->SetTotalTimeWonder(saved ? saved->TotalTime : 0);
        timer->PauseTimeWonder();
    }
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance()) scenes->Finish();
    // The completion path sets this itself, since Run returns before reaching its own assignment.
    ready_ = true;
    HandleWinWonder();
    // The puzzle may not have started yet to hear it; its win acts once either way.
    if (FillShadowGame* game = scene_.fillShadowGame.Get(); game && !game->IsWon()) game->SetupWinGame();
}

// ---- saving, pausing, leaving ----

std::string WonderModeController::ExportRoom(AreaManager& area) {
    return AreaManager::ToJsonDocument(area.Export({}, nullptr)).dump();
}

// Stores the running turn together with its elapsed seconds, so that coming back does not reset
// the time that decides the reward.
void WonderModeController::Save() {
    FillShadowGameTimer* timer = scene_.timerController.Get();
    SaveProgress(timer ? timer->TimePerTurn : 0);
}

// Takes the seconds as an argument because at the end of a turn 0 must be stored while the timer
// still holds the finished turn's time.
void WonderModeController::SaveProgress(int turnSeconds) {
    if (!ready_ || completed_) return;
    AreaManager* area = scene_.areaManager.Get();
    PlayerDatabase* hub = Hub();
    // Room and database are both required; a missing timer or play view only leaves its value at
    // 0.
    if (!area || !hub) return;
    const FillShadowGameTimer* timer = scene_.timerController.Get();
    const UIViewRoomPlay* view = scene_.viewRoomPlay.Get();
    hub->Wonder().SaveWonder(wonderId_, 0, ExportRoom(*area), turnSeconds, timer ? timer->TotalTime() : 0,
                             view ? view->HintCount : 0);
}

// The scene pauses the whole game when there is one; the timer is stopped directly only without
// it. Resume makes the same choice, and the two must stay in step or the clock could remain
// stopped.
void WonderModeController::Pause() {
    if (UISceneRoom* scene = scene_.sceneRoom.Get())
        scene->PauseGame();
    else if (FillShadowGameTimer* timer = scene_.timerController.Get())
        timer->PauseTimeWonder();
}

void WonderModeController::Resume() {
    if (UISceneRoom* scene = scene_.sceneRoom.Get())
        scene->ResumeGame();
    else if (FillShadowGameTimer* timer = scene_.timerController.Get())
        timer->PlayTimeWonder();
}

// Saves nothing itself, so a caller with progress to keep must call Save first.
void WonderModeController::GoToMenu() {
    if (VelmoSceneManager* scenes = VelmoSceneManager::Instance())
        scenes->ChangeScene(CellConverter::KeyText(QLXDefine::SceneName::scene_menu), RandomTip(),
                            UISceneMenu::Param(UISceneMenu::MenuTab::Wonder));
}

}  // namespace velmo
