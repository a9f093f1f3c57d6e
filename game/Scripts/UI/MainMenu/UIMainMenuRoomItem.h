#pragma once
// UIMainMenuRoomItem: one room card inside an expanded theme card: the room's picture and name, coloured
// completed, open or locked, with a lock sign on a locked room. A room opens once the room before it in
// the whole room table is completed (the first room always), and only inside an unlocked theme.
//
//   card->Setup(100002);   // a tap then starts the room through the Room tab, or shows the locked alert

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Configs/Room/ConfigRoomRecord.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/core/Behaviour.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

class UIMainMenuRoomTypeItem;

class UIMainMenuRoomItem : public host::Behaviour {
public:
    struct Widgets {
        UIRoomPreviewImage* RoomPreview = nullptr;
        host::Text* RoomName = nullptr;
        host::Image* TitleBg = nullptr;
        host::Image* BgOutline = nullptr;
        host::GameObject* Locked = nullptr;  // the lock sign
        UIButtonLogSelectContent* LogSelectContent = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    void SetController(UIMainMenuRoomTypeItem* themeCard);

    host::Color _titleLockedColor{0.5f, 0.5f, 0.5f, 1};
    host::Color _titleUnlockedColor{1, 0.92156863f, 0.015686275f, 1};
    host::Color _titleCompletedColor{1, 0, 0, 1};

    // A room id ConfigRoom lacks leaves the card inert: no record, nothing to tap.
    void Setup(int roomId);
    void OnClick();
    bool IsRoomLocked() const;
    void SetupStatus();

    const ConfigRoomRecord* RoomRecord() const { return _roomRecord; }
    bool IsCompleted() const { return _isCompleted; }
    void SetIsCompleted(bool completed);
    int RoomIndex() const { return _roomIndex; }
    int PreRoomId() const { return _preRoomId; }
    host::Text* RoomNameLabel() const { return _txtRoomName.Get(); }
    host::Image* TitleBg() const { return _imgTitleBg.Get(); }
    host::Image* BgOutline() const { return _imgBgOutline.Get(); }
    host::GameObject* LockSign() const { return goLocked.Get(); }
    UIRoomPreviewImage* Preview() const { return _imgRoomPreview.Get(); }

private:
    const ConfigRoomRecord* _roomRecord = nullptr;  // a row of the loaded tables, which outlive every scene
    host::Ref<UIMainMenuRoomTypeItem> _controller;
    host::Ref<UIRoomPreviewImage> _imgRoomPreview;
    host::Ref<host::Text> _txtRoomName;
    host::Ref<host::Image> _imgTitleBg;
    host::Ref<host::Image> _imgBgOutline;
    host::Ref<host::GameObject> goLocked;
    host::Ref<UIButtonLogSelectContent> _btnLogSelectContent;
    bool _isCompleted = false;
    int _preRoomId = -1;
    int _roomIndex = -1;
};

}  // namespace velmo
