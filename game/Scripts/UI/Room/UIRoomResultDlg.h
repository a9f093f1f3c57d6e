#pragma once
// UIRoomResultDlg: the popup "RoomResult" between a room and the menu: after a first completion
// (RoomResult) or before a play (ReadyToPlay), also after a lost room.

#include <functional>

#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UIRoomResultDlg : public tarn::ui::UIPopup {
public:
    enum class ShowMode { RoomResult = 0, ReadyToPlay = 1 };

    struct Param : tarn::ui::UIParam {
        ShowMode Mode = ShowMode::RoomResult;
        int RoomId = 0;         // a ConfigRoom or ConfigRoomChallenge id
        int CompletedTime = 0;  // seconds: this play's, or the stored best before a play
        std::function<void()> ActionConfirmPlay;  // run when the player starts the room
        bool IsLoseGamne = false;                 // opened after the room was lost
    };
};

}  // namespace velmo
