#pragma once
// UIRoomResultCard: the room scene's find-out card view ("RoomCards"), shown after a find-out room is won.
// Only its parameter record exists so far; the view itself comes with the find-out cards.

#include "ui-framework/UI/Scripts/Base/UIParam.h"

namespace velmo {

class UIRoomResultCard {
public:
    // Carries nothing the view reads.
    struct Param : tarn::ui::UIParam {};
};

}  // namespace velmo
