/*
 * Turns a room-theme completion into a delayed reward popup. OnCompleteRoom looks for the hive
 * theme whose requirements are now met and leaves its id in needShowThemeId; OnChangeSceneEvent
 * reads that id, shows the popup and clears it. That field is all the two handlers share, so
 * either can run any number of times without the other.
 */
#include "game/Scripts/UI/MainMenu/DecoThemeUnlockNotification.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticParam.h"
#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

// A theme whose reward has been taken must still count, or claiming it would undo a met
// requirement.
bool Finished(RoomThemeStatus status) {
    return status == RoomThemeStatus::Completed || status == RoomThemeStatus::GotReward;
}

}  // namespace

void DecoThemeUnlockNotification::Start() {
    if (!PlayerDatabase::IsInstanceValid()) return;
    PlayerDatabase::Instance()->Room().ActionOnCompleteRoom.Subscribe(
        this, [this](int roomId, int typeId, int themeId) { OnCompleteRoom(roomId, typeId, themeId); });
}

void DecoThemeUnlockNotification::OnCompleteRoom(int /*roomId*/, int /*roomTypeId*/, int roomThemeId) {
    // Zero stands for no theme and must not be searched for in the requirement lists.
    if (roomThemeId == 0) return;
    for (const ConfigHiveThemeUnlockRecord& record : ConfigManager::ConfigHiveThemeUnlock().Records()) {
        if (record.UnlockType != HiveThemeUnlockType::RoomTheme) continue;
        const std::vector<int>& requires_ = record.ListRoomThemeUnlockRequires();
        if (std::find(requires_.begin(), requires_.end(), roomThemeId) == requires_.end()) continue;
        // The first record holding the theme decides, announced or not.
        const PlayerRoom* rooms = PlayerDatabase::IsInstanceValid() ? &PlayerDatabase::Instance()->Room() : nullptr;
        // The theme just completed is taken as done from the event itself; only the others are
        // looked up. With requirements 3, 5 and 8, completing 5 checks 3 and 8, and one unfinished
        // ends the search without an announcement. Without player data the others count as
        // unfinished, so only a record that needs no other theme passes.
        for (int other : requires_)
            if (other != roomThemeId && !(rooms && Finished(rooms->GetStatusOfRoomTheme(other)))) return;
        needShowThemeId = record.Id;
        QLX::AnalyticsManager::LogEvent(AnalyticEventID::unlock_theme_decor, AnalyticParam::id,
                                        std::to_string(record.Id));
        return;
    }
}

void DecoThemeUnlockNotification::OnChangeSceneEvent(const std::string& sceneName, LoadState loadState) {
    // Events for other scenes or earlier load states leave the id waiting for a later one.
    if (needShowThemeId <= 0 || sceneName != "scene_menu" || loadState != LoadState::Finished) return;
    auto param = std::make_shared<UIRewardDlg::Param>();
    param->Type = UIRewardDlg::ViewType::Congratulation;
    param->Description = LingoLocalizationManager::GetString("txtTitleUnlockDecor", LocalizationCategory::RewardPopup);
    // The popup gets the theme as an item, with the theme's id as text for the item's id.
    param->ListItems = {QLXItem(std::to_string(needShowThemeId), 1)};
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), param);
    // Cleared so that the next load of the menu does not announce the same theme again.
    needShowThemeId = 0;
}

}  // namespace velmo
