#pragma once
// UIMainMenuChallengeItem: one room card of the daily challenge grid: the room's picture and name,
// coloured by whether it was completed today. A tap on a room done today offers a free replay (the
// "RoomResult" popup); any other room costs energy: its atlas and map load first, then the energy is
// taken and flown from the money bar to the card, then the room scene opens. Nothing is taken for a room
// that does not load, a short player is sent to the buy-more popup, and further taps wait while a room
// is on its way.
//
//   card->Setup(102004);
//   card->OnRoomClick();   // bound to the card's button

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Configs/Room/ConfigRoomChallengeRecord.h"
#include "game/Scripts/UI/MainMenu/UIMainMenuColor.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Color.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

class UIMainMenuChallengeItem : public host::Behaviour {
public:
    struct Widgets {
        UIRoomPreviewImage* RoomPreview = nullptr;
        host::Text* RoomName = nullptr;
        host::Image* TitleBg = nullptr;
        host::Image* BgOutline = nullptr;
        UIButtonLogSelectContent* LogSelectContent = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    // Where the energy fly starts: the money bar's counter.
    void SetMoneyEnergy(host::RectTransform* energy) { _rectMoneyEnergy = energy; }

    host::Color _titleUnlockedColor{1, 0.92156863f, 0.015686275f, 1};
    host::Color _titleCompletedColor{1, 0, 0, 1};
    UIMainMenuColor MainColor;
    UIMainMenuColor LockedColor;

    // A room id ConfigRoomChallenge lacks leaves the card inert with one line: a tap then does nothing.
    void Setup(int roomId);
    void SetupPreviewImage();
    void SetupName();
    void SetupLogButtonEvent();
    void SetupStatus(bool completed);
    void OnRoomClick();

    // The room was completed today.
    bool IsCompleted() const;

    const ConfigRoomChallengeRecord* Record() const { return _record; }
    int RoomId() const { return roomId_; }
    bool IsStartingRoom() const { return startingRoom_; }
    host::Text* NameLabel() const { return _txtRoomName.Get(); }
    host::Image* BgOutline() const { return _imgBgOutline.Get(); }

private:
    void OpenReplay();
    static host::Task<> ReplayRoom(host::Ref<UIMainMenuChallengeItem> self, int roomId);
    static host::Task<> LoadChallengeRoom(host::Ref<UIMainMenuChallengeItem> self, int roomId, int cost);

    host::Ref<UIRoomPreviewImage> _imgRoomPreview;
    host::Ref<host::Text> _txtRoomName;
    host::Ref<host::Image> _imgTitleBg;
    host::Ref<host::Image> _imgBgOutline;
    host::Ref<UIButtonLogSelectContent> _btnLogSelectContent;
    host::Ref<host::RectTransform> _rectMoneyEnergy;
    const ConfigRoomChallengeRecord* _record = nullptr;  // a row of the loaded tables, which outlive every scene
    int roomId_ = 0;
    bool startingRoom_ = false;
};

}  // namespace velmo
