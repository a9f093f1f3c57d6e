#pragma once
// UIMainMenuFindoutItem: the find-out card of the Challenge view: the room of the player's find-out level,
// its picture and name, and a play button. Until the find-out tutorial is finished the button says "free"
// and starts the tutorial room; after it the room costs energy, paid once its atlas has loaded and flown
// from the money bar to the button before the room scene opens.
//
//   card->Setup(database.Findout().GetCurrentFindoutIndex());
//   card->OnRoomClick();   // bound to the play button
//
// While a room loads, further taps are ignored.

#include <string>

#include "game/Scripts/Configs/Findout/ConfigFindoutRecord.h"
#include "game/Scripts/UI/Room/UIRoomPreviewImage.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo {

class BottomMenuUI;

class UIMainMenuFindoutItem : public host::Behaviour {
public:
    struct Widgets {
        UIRoomPreviewImage* RoomPreview = nullptr;
        host::Text* RoomName = nullptr;
        host::RectTransform* MoneyEnergy = nullptr;  // where the energy fly starts
        BottomMenuUI* BottomMenu = nullptr;
        host::Text* ButtonPlay = nullptr;
        host::Text* ButtonPlayFree = nullptr;
        host::Button* Play = nullptr;  // also where the energy fly lands
    };
    void SetWidgets(const Widgets& widgets);
    // The menu's bars, built after the card.
    void SetMenuBars(host::RectTransform* moneyEnergy, BottomMenuUI* bottomMenu);

    // A room id ConfigFindout lacks leaves the card inert with one line: a tap then does nothing.
    void Setup(int roomId);
    void OnRoomClick();
    bool IsLockedFindout() const;

    const ConfigFindoutRecord* Record() const { return _record; }
    int RoomId() const { return roomId_; }
    bool IsStartingRoom() const { return startingRoom_; }
    host::Text* PlayLabel() const { return _txtButtonPlay.Get(); }
    host::Text* PlayFreeLabel() const { return _txtButtonPlayFree.Get(); }
    host::Text* NameLabel() const { return _txtRoomName.Get(); }

private:
    void SetupName(int roomId);
    void SetupButton();
    void SetupPreviewImage(int roomId);

    static host::Task<> LoadFindoutRoomTutorial(host::Ref<UIMainMenuFindoutItem> self, int roomId);
    static host::Task<> LoadShadownRoom(host::Ref<UIMainMenuFindoutItem> self, int roomId, int cost);

    const ConfigFindoutRecord* _record = nullptr;  // a row of the loaded tables, which outlive every scene
    host::Ref<UIRoomPreviewImage> _imgRoomPreview;
    host::Ref<host::Text> _txtRoomName;
    host::Ref<host::RectTransform> _rectMoneyEnergy;
    host::Ref<BottomMenuUI> _bottomMenuUI;
    host::Ref<host::Text> _txtButtonPlay;
    host::Ref<host::Text> _txtButtonPlayFree;
    host::Ref<host::Button> _btnPlay;
    int roomId_ = 0;
    bool startingRoom_ = false;
};

}  // namespace velmo
