/*
 * Toggles a panel with a room's picture and logs an event when it is opened for a room. Init hides
 * the panel and starts loading the picture; OnShowClick then chooses between Show and Hide by
 * isShowing_, which those two keep in step with the panel.
 */
#include "game/Scripts/UI/Room/UIRoomPreview.h"

#include <optional>

#include "game/Scripts/Analytics/AnalyticsManager.h"
#include "game/Scripts/GamePlay/SceneController/Room/UISceneRoom.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/text/DateFormat.h"
#include "ui-framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "ui-framework/Utils/DateUtils.h"

namespace velmo {

void UIRoomPreview::SetWidgets(UISceneRoom* scene, UIIcon* icon, tarn::ui::UIAnimationComponent* panel) {
    scene_ = scene;
    icon_ = icon;
    panel_ = panel;
}

// The seconds are read as a date counted from the epoch: 3725 gives "01/01/1970 1:02". A failed
// format gives an empty string.
std::string UIRoomPreview::PreviewContext(std::int64_t secondsSinceBoot) {
    const std::optional<std::string> text =
        host::DateFormat::Format(tarn::utils::DateUtils::SecondToUtcDate(secondsSinceBoot), "MM/dd/yyyy H:mm");
    return text.value_or(std::string());
}

void UIRoomPreview::Init() {
    if (auto* panel = panel_.Get()) panel->Hide(true);
    const UISceneRoom* scene = scene_.Get();
    int id = scene ? scene->RoomId() : 0;
    // A room id of 0 falls back to the wonder's id; if that is not positive either, no picture is
    // loaded.
    if (id == 0 && scene) id = scene->WonderId();
    if (id > 0) {
        if (UIIcon* icon = icon_.Get()) icon->Setup(std::to_string(id), ItemType::Room, false);
    }
}

void UIRoomPreview::OnShowClick() {
    if (isShowing_) {
        Hide();
        return;
    }
    const UISceneRoom* scene = scene_.Get();
    const int roomId = scene ? scene->RoomId() : 0;
    // Only a positive room id is logged, so a wonder room opens the panel without an event.
    // Closing returned above and logs nothing.
    if (roomId > 0) {
        const std::int64_t seconds = tarn::utils::DateUtils::ElapsedTime() / 1000;
        QLX::AnalyticsManager::LogEvent(
            AnalyticEventID::preview_room,
            {{AnalyticParam::id, roomId}, {AnalyticParam::context, PreviewContext(seconds)}});
    }
    Show();
}

void UIRoomPreview::Show() {
    isShowing_ = true;
    if (auto* panel = panel_.Get()) panel->Show();
}

void UIRoomPreview::Hide() {
    isShowing_ = false;
    if (auto* panel = panel_.Get()) panel->Hide(false);
}

}  // namespace velmo
