#pragma once
// UIQLXMessagePopup: the game's "MessageBox", shown by every UIManager::ShowMessage. On top of the framework
// box it offers a price in one resource (the AdsOrBuy type): the price with its icon, red when the player
// cannot pay, a buy button that pays gems and flies them to the price, a road to the buy-more popup when
// the player is short, and an ads answer that goes to the caller.
//
//   auto p = std::make_shared<UIQLXMessagePopup::Param>();
//   p->MessageBoxType = MessageBoxType::AdsOrBuy; p->costResourceId = 2; p->costResourceCount = 10;
//   p->OnMessageBoxActionCallback = [](MessageBoxAction a) { ... return true; };   // Accept once paid
//   UIManager::ShowPopup("MessageBox", p);
//
// A paid buy answers Accept only after the shown price was taken. Prices in other resources than gems are
// not taken here: the caller takes them in its Accept answer. Every box hides its money bar while it opens
// and blocks input while it hides.

#include <cstdint>
#include <memory>

#include "game/Scripts/VEYSDK/AdsType.h"
#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/math/Color.h"
#include "ui-framework/UI/Scripts/UIPopup/UIMessageBox.h"

namespace host {
class GameObject;
class Image;
class RectTransform;
class Templates;
class Text;
}  // namespace host

namespace velmo {

class UIMoneyController;

class UIQLXMessagePopup : public tarn::ui::UIMessageBox {
public:
    struct Param : tarn::ui::UIMessageBox::MessageBoxParam {
        int costResourceId = 0;     // the item id of the price resource (2: gems); also its icon's name
        int costResourceCount = 0;  // the price; 0 shows none
        AdsType adsType{};          // the ad placement of the ads answer; 0 means no ad check
    };

    // Scene data.
    host::Ref<UIMoneyController> _uiMoneyController;
    host::Ref<host::RectTransform> _recTranMoneyGem;  // where the gem fly-in starts
    host::Ref<host::Image> _costResourceIcon;
    host::Ref<host::GameObject> _imgDisable;  // shows the ads button as unavailable
    host::Ref<host::Text> _costResourceCount;
    host::Color _colorCanBuyResource{1, 1, 1, 1};
    host::Color _colorLackOfResource{1, 0, 0, 1};

    // The framework's box with the price, the ads cover and a money bar showing the gems; its two ad rows
    // answered here. Registered under "MessageBox", replacing the framework's template.
    static host::GameObject* BuildTemplate();
    static void RegisterTemplate(host::Templates& templates);

    void OnShowing() override;
    void OnShown() override;
    void OnHiding() override;
    void OnHidden() override;

    // The buttons of the AdsOrBuy row and of the AutoAds row.
    void OnBuyNotAdsClick();
    void OnAdsNotBuyClick();
    void OnAutoAdsClick();

    // The AdsOrBuy parameter of the current showing; none for the other types.
    const std::shared_ptr<Param>& CurrentParam() const { return param_; }

private:
    static host::Task<> LoadPriceIcon(host::Ref<UIQLXMessagePopup> self, std::uint64_t showing,
                                      int resourceId);
    // Hides when the answer allows it.
    void AnswerAccept(const std::shared_ptr<Param>& param);

    std::shared_ptr<Param> param_;
    std::uint64_t showing_ = 0;  // counts showings, so a late icon load knows it is stale
    bool paid_ = false;          // the buy of this showing was paid
    bool blocking_ = false;      // this box holds the input blocker through its hide
};

}  // namespace velmo
