/*
 * Fills a room card in one pass, choosing each colour and sprite by the completed flag. The
 * picture loads on its own after Setup returns, while the texts, colours and backgrounds are set
 * at once. Widgets that were not given are skipped.
 */
#include "game/Scripts/UI/Room/UIRoomPreviewItem.h"

#include <string>

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

void UIRoomPreviewItem::SetWidgets(const Widgets& widgets) {
    picture_ = widgets.RoomPreviewImg;
    name_ = widgets.RoomName;
    titleBackground_ = widgets.TitleBackground;
    background_ = widgets.Background;
    outline_ = widgets.Outline;
}

UIRoomPreviewImage* UIRoomPreviewItem::RoomPreviewImg() const { return picture_.Get(); }

void UIRoomPreviewItem::Setup(int roomId, bool isCompletedMode) {
    if (UIRoomPreviewImage* picture = picture_.Get()) {
        // The look can follow without waiting for the load, since the load writes only the sprite
        // and the look only the material and scale.
        picture->Setup(roomId);
        if (isCompletedMode)
            picture->RemoveAllEffect();
        else
            picture->ShowLockedEffect(false);
    }
    if (host::Text* name = name_.Get()) {
        // The room id in decimal is the key of the localised name.
        name->SetText(LingoLocalizationManager::GetString(std::to_string(roomId), LocalizationCategory::ConfigRoomName));
        name->SetColor(isCompletedMode ? nameColorCompleted : nameColorLocked);
    }
    if (host::Image* title = titleBackground_.Get())
        title->SetSprite(isCompletedMode ? titleSpriteCompleted : titleSpriteLocked);
    if (host::Image* background = background_.Get())
        background->SetSprite(isCompletedMode ? backgroundSpriteCompleted : backgroundSpriteLocked);
    if (host::Image* outline = outline_.Get()) outline->SetColor(isCompletedMode ? outlineColorCompleted : outlineColorLocked);
}

}  // namespace velmo
