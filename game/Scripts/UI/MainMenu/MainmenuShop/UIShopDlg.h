#pragma once
// UIShopDlg: the buy-more popup "Shop". It offers one currency for another (coins, energy and hint points
// for gems, gems for vouchers) and says how much the player is missing. Any screen opens it with a request:
//
//   UIShopDlg::Open({ItemType::Energy, price - energy, true, false, ItemType::None});
//
// The popup is reused: an opening without a request shows what it showed last. Closing it with the close
// button may reopen it for a second currency, or, for energy while energy is low, start the special-energy
// offer window.

#include <memory>

#include "game/Scripts/Common/ItemType.h"
#include "game/Scripts/Configs/Shop/PowerType.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIParam.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UIShopDlg : public tarn::ui::UIPopup {
public:
    // The request that opens the popup, handed over boxed as its parameter. A copyable value.
    struct ItemTypeToBuy : tarn::ui::UIParam {
        ItemType Type = ItemType::None;         // the currency wanted
        int AmountRequire = 0;                  // how many are missing; shown only when isLacked
        bool isLacked = false;
        bool isShowPopupPrevious = false;       // on close, open the popup again for TypeShowAgain
        ItemType TypeShowAgain = ItemType::None;

        ItemTypeToBuy() = default;
        ItemTypeToBuy(ItemType type, int amountRequire, bool lacked, bool showPopupPrevious, ItemType typeShowAgain)
            : Type(type),
              AmountRequire(amountRequire),
              isLacked(lacked),
              isShowPopupPrevious(showPopupPrevious),
              TypeShowAgain(typeShowAgain) {}
    };

    // The most offers the popup shows.
    static constexpr int kSlotCount = 6;

    // Shows the popup "Shop" with the request boxed.
    static void Open(const ItemTypeToBuy& request);
    // The popup's template: header, missing line, icon, six offer slots and a close button, for the
    // portrait window. Register it under the popup's template name.
    static host::GameObject* BuildTemplate();

    // Replaces the request and refills the popup.
    void UpdateData(const ItemTypeToBuy& request);
    // Rebuilds the offers of the stored request's currency.
    void Setup();
    // Shows up to six offers of the currency; one outside the known kinds gets the coin offers.
    void Setup(ItemType type);
    // Hides the six offer slots.
    void Reset();
    void LoadSpriteFromTypeItem(ItemType type);
    // The close button.
    void OnCloseShopClick();

    // The shop-row kind offered for a wanted currency; coin rows, after an error line, for any other.
    static PowerType OfferKindOf(ItemType type);

    const ItemTypeToBuy& ItemToBuy() const { return _itemToBuy; }
    host::Text* TxtNeedMore() const { return _txtNeedMoreCoins.Get(); }
    host::Text* TxtYouAreMissing() const { return _txtYouAreMissing.Get(); }
    UIIcon* Icon() const { return _uiIcon.Get(); }
    host::Transform* SlotContainer() const { return _container.Get(); }
    host::GameObject* TopMenuBar() const { return _topMenuBar.Get(); }

    // Scene data.
    void Bind(host::Text* needMore, host::Text* youAreMissing, UIIcon* icon, host::Transform* container,
              host::GameObject* topMenuBar);

    void OnShowing() override;

private:
    // Header, missing line, top bar, slots and offers of the stored request.
    void Fill();
    void RunSpecialEnergyTrigger();

    host::Ref<host::Text> _txtNeedMoreCoins;
    host::Ref<host::Text> _txtYouAreMissing;
    host::Ref<UIIcon> _uiIcon;
    host::Ref<host::Transform> _container;
    host::Ref<host::GameObject> _topMenuBar;
    ItemTypeToBuy _itemToBuy;
};

}  // namespace velmo
