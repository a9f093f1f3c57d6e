/*
 * Takes the player from a list of rooms into one of them. OpenReadyToPlay shows the popup and
 * hands it the caller's play callback; Play does the loading and the scene change, and a caller
 * can start it from that callback.
 */
#include "game/Scripts/GamePlay/SceneController/Theme/ThemeRoomEntry.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/UI/MainMenu/RoomEntryRoad.h"
#include "game/Scripts/UI/Room/UIRoomResultDlg.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

void ThemeRoomEntry::OpenReadyToPlay(int roomId, bool completed, std::function<void()> play) {
    auto param = std::make_shared<UIRoomResultDlg::Param>();
    param->Mode = UIRoomResultDlg::ShowMode::ReadyToPlay;
    param->RoomId = roomId;
    // The time is filled in only for a completed room with the player database present; otherwise
    // Param keeps its default.
    if (completed && PlayerDatabase::IsInstanceValid())
        param->CompletedTime = PlayerDatabase::Instance()->Room().GetCompletedTime(roomId);
    // Captures the id by value because the popup may call this after the function has returned.
    param->LoadFirst = [roomId] { return RoomEntryRoad::CanLoadRoom(roomId); };
    param->ActionConfirmPlay = std::move(play);
    tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::RoomResult), param);
}

void ThemeRoomEntry::ShowNeedUnlockRoomType(const ConfigRoomRecord& room) {
    const std::string typeName =
        LingoLocalizationManager::GetString(std::to_string(room.TypeId), LocalizationCategory::ConfigRoomTypeName);
    tarn::ui::UIManager::ShowAlertMessage(
        LingoLocalizationManager::GetString("txtNeedUnlockRoomType", LocalizationCategory::SceneTheme, typeName),
        tarn::ui::AlertType::Error);
}

// The scene check comes first so that nothing is loaded when no change can follow. The event is
// logged only once the map is there, and before Go, which receives the map by move.
host::Task<bool> ThemeRoomEntry::Play(int roomId) {
    if (!RoomEntryRoad::CanChangeScene()) co_return false;
    std::optional<std::string> map = co_await RoomEntryRoad::LoadRoom(roomId);
    if (!map) co_return false;
    QLX::AnalyticsManager::LogEvent("open_room_in_theme", "id", std::to_string(roomId));
    RoomEntryRoad::Go(roomId, std::move(*map));
    co_return true;
}

}  // namespace velmo
