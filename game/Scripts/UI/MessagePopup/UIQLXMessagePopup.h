#pragma once
// UIQLXMessagePopup: the game's "MessageBox". On top of the framework box it offers a price in one
// resource and an ads answer (the AdsOrBuy type); its parameter carries the price and the ad placement.
//
//   auto p = std::make_shared<UIQLXMessagePopup::Param>();
//   p->MessageBoxType = MessageBoxType::AdsOrBuy; p->costResourceId = 2; p->costResourceCount = 10;
//   UIManager::ShowPopup("MessageBox", p);

#include "game/Scripts/VEYSDK/AdsType.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"

namespace velmo {

class UIQLXMessagePopup : public tarn::ui::UIMessageBox {
public:
    struct Param : tarn::ui::UIMessageBox::MessageBoxParam {
        int costResourceId = 0;     // the item id of the price resource (2: gems)
        int costResourceCount = 0;  // the price; 0 shows none
        AdsType adsType{};          // the ad placement of the ads answer; 0 means no ad check
    };
};

}  // namespace velmo
