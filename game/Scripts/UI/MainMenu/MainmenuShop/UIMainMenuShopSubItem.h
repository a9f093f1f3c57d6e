#pragma once
// UIMainMenuShopSubItem: one currency offer of the shop table: its picture, the amount it sells, its price
// in gems or vouchers and a discount badge. Used by the currency tab and the buy-more popup.
//
//   offer->Setup(*ConfigManager::ConfigShop().GetById(12));   // then the player taps the price button
//
// Buying checks the balance at the tap; when it is enough the price is taken and the amount granted at once
// (the Reward popup then only shows what arrived). An offer without a known kind or without a price sells
// nothing.

#include <optional>
#include <string>

#include "game/Scripts/Analytics/UIButtonLogSelectContent.h"
#include "game/Scripts/Configs/Shop/ConfigShopRecord.h"
#include "game/Scripts/Configs/Shop/PowerType.h"
#include "game/Scripts/VEYSDK/AdsType.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/math/Color.h"
#include "host/ui/Image.h"
#include "host/ui/Outline.h"
#include "host/ui/Text.h"

namespace velmo {

class UIMainMenuShopSubItem : public host::Behaviour {
public:
    // Scene data: the widgets of one offer.
    struct Widgets {
        host::Text* txtAmount = nullptr;
        UIIcon* imgIcon = nullptr;
        host::Image* imgBG = nullptr;
        host::GameObject* btnVoucher = nullptr;
        host::Text* txtVoucherCost = nullptr;
        host::GameObject* btnGem = nullptr;
        host::Text* txtGemCost = nullptr;
        UIIcon* uiIcon = nullptr;
        host::Image* imgRect = nullptr;
        host::GameObject* imgDiscount = nullptr;
        host::Text* txtDiscount = nullptr;
        host::Outline* amountOutline = nullptr;
        UIButtonLogSelectContent* btnLogSelectContent = nullptr;
    };
    // The per-currency look: background sprite, frame colour and the amount's outline colour.
    struct Look {
        host::Ref<host::Sprite> background;
        host::Color frame = host::Color::white();
        host::Color outline = host::Color::white();
    };

    // One offer under `parent`, wired to its widgets and its two price buttons.
    static UIMainMenuShopSubItem* BuildTemplate(host::Transform* parent);

    void Bind(const Widgets& widgets);
    Look _lookGem, _lookCoin, _lookHint, _lookEnergy;

    // Shows the row: picture, look, amount, price and badge.
    void Setup(const ConfigShopRecord& record);
    // The price buttons.
    void OnButtonClick();

    // The kind of a row's currency; Unknow, after an error line, for a type outside the four and Help.
    static AdsType GetAdsTypeFromType(PowerType type);
    // The price of `amount` for the kind; 0 when the kind has no price or the amount is not on sale.
    static int PriceOf(AdsType kind, int amount);

    int Amount() const { return _amount; }
    const std::optional<ConfigShopRecord>& Record() const { return _record; }
    // Whether a tap buys anything.
    bool CanBuy() const { return buyable_; }
    host::Text* TxtAmount() const { return txtAmount_.Get(); }
    host::Text* TxtGemCost() const { return txtGemCost_.Get(); }
    host::Text* TxtVoucherCost() const { return txtVoucherCost_.Get(); }
    host::Text* TxtDiscount() const { return txtDiscount_.Get(); }
    host::GameObject* BtnGem() const { return btnGem_.Get(); }
    host::GameObject* BtnVoucher() const { return btnVoucher_.Get(); }
    host::GameObject* DiscountBadge() const { return imgDiscount_.Get(); }
    UIIcon* Picture() const { return imgIcon_.Get(); }
    UIIcon* CurrencyIcon() const { return uiIcon_.Get(); }
    host::Image* Frame() const { return imgRect_.Get(); }
    UIButtonLogSelectContent* SelectContent() const { return btnLogSelectContent_.Get(); }

private:
    void LoadSpriteFromType(PowerType type);
    void SetBGItem(PowerType type);
    // Takes the price and grants the amount in one step; gives the price back when the grant fails.
    void PayAndGrant(AdsType kind, int price);

    // Checked before use: scene data may leave any unset.
    host::Ref<host::Text> txtAmount_, txtVoucherCost_, txtGemCost_, txtDiscount_;
    host::Ref<UIIcon> imgIcon_, uiIcon_;
    host::Ref<host::Image> imgBG_, imgRect_;
    host::Ref<host::GameObject> btnVoucher_, btnGem_, imgDiscount_;
    host::Ref<host::Outline> amountOutline_;
    host::Ref<UIButtonLogSelectContent> btnLogSelectContent_;

    int _amount = 0;
    std::optional<ConfigShopRecord> _record;
    bool buyable_ = false;
};

}  // namespace velmo
