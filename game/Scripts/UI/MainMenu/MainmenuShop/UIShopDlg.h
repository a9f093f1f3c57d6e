#pragma once
// UIShopDlg: the shop popup. For now only its parameter record, the buy-more request many screens build;
// the popup itself comes with the shop.

#include "game/Scripts/Common/ItemType.h"

namespace velmo {

class UIShopDlg {
public:
    // Opens the shop on the items of Type; with isLacked it says AmountRequire are missing.
    struct ItemTypeToBuy {
        ItemType Type = ItemType::None;
        int AmountRequire = 0;
        bool isLacked = false;
        bool isShowPopupPrevious = false;
        ItemType TypeShowAgain = ItemType::None;
    };
};

}  // namespace velmo
