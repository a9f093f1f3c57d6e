#pragma once
// UIThemeRoomScrollItem: one room of the theme review's list: the room's picture, its lock sign, and the
// colours of a completed room or one still to play. A tap opens the room's ready-to-play popup; a room
// whose type is still locked only says what to unlock.
//
//   item->Setup(ConfigManager::ConfigRoom().GetById(100000));

#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/GamePlay/SceneController/Theme/UIThemeRoomScroll.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Color.h"
#include "host/ui/Image.h"

namespace velmo {


class UIThemeRoomScrollItem : public host::Behaviour {
public:
    // Template data.
    struct Widgets {
        UIRoomPreviewImage* RoomPreviewImg = nullptr;
        host::GameObject* Locked = nullptr;
        host::Image* ImgRoom = nullptr;
        host::Image* Bg = nullptr;
        host::Image* BgOutline = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    host::Color _colorBgLocked{1, 1, 1, 1};
    host::Color _colorBgCompleted{1, 0.92156863f, 0.015686275f, 1};
    host::Color _colorBgOutlineLocked{0, 0, 0, 1};
    host::Color _colorBgOutlineCompleted{0, 0, 1, 1};
    // The list the item belongs to; it holds the taps while a room loads.
    void SetScroll(UIThemeRoomScroll* scroll);

    // No record hides the item.
    void Setup(const ConfigRoomRecord* record);
    void OnClick();
    // Loads the room and changes to the room scene.
    host::Task<> PlayFillShadowGame();

    const ConfigRoomRecord* RoomRecord() const { return roomRecord_; }
    UIRoomPreviewImage* RoomPreviewImg() const { return _roomPreviewImg.Get(); }
    host::GameObject* LockSign() const { return _objLocked.Get(); }
    host::Image* Background() const { return _imgBg.Get(); }
    host::Image* Outline() const { return _imgBgOutline.Get(); }

private:
    bool IsRoomCompleted() const;
    bool IsRoomTypeUnlocked() const;

    host::Ref<UIRoomPreviewImage> _roomPreviewImg;
    host::Ref<host::GameObject> _objLocked;
    host::Ref<host::Image> ImgRoom;
    host::Ref<host::Image> _imgBg;
    host::Ref<host::Image> _imgBgOutline;
    host::Ref<UIThemeRoomScroll> scroll_;
    const ConfigRoomRecord* roomRecord_ = nullptr;
};

}  // namespace velmo
