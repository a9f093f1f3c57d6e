#pragma once
// UIShopTabManager: switches the shop view's four tabs (gacha, voucher, packs, currency offers) and styles
// their buttons: the chosen one wears the active sprite with a white label, the other three the inactive
// sprite with the inactive colour (white unless scene data sets another).
//
//   tabs->OnCurrenciesClick();   // bound to the Currency button
//
// The gacha button carries the gacha lock: while it is locked, the gacha button only opens the popup
// "GachaLock" (which can lead to the Room tab through the bottom menu) and leaves the tabs as they were.

#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaButtonLock.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"
#include "host/assets/Sprite.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace velmo {

class UIShopTabManager : public host::Behaviour {
public:
    enum class Tab { Gacha, Voucher, Package, Currency, None };

    // Scene data: the tabs, the labels and the images of the four buttons, the gacha button's lock and the
    // bottom menu handed to the lock popup. Any may be none.
    struct Widgets {
        UITab* GachaTab = nullptr;
        UITab* VoucherTab = nullptr;
        UITab* PackageTab = nullptr;
        UITab* CurrencyTab = nullptr;
        host::Text* TxtGacha = nullptr;
        host::Text* TxtVoucher = nullptr;
        host::Text* TxtPack = nullptr;
        host::Text* TxtCurrency = nullptr;
        host::Image* BtnGacha = nullptr;
        host::Image* BtnVoucher = nullptr;
        host::Image* BtnPack = nullptr;
        host::Image* BtnCurrency = nullptr;
        GachaButtonLock* GachaLock = nullptr;
        BottomMenuUI* BottomMenu = nullptr;
    };
    void SetWidgets(const Widgets& widgets);
    void SetBottomMenu(BottomMenuUI* bottomMenu);

    host::Color _colorInactive{1, 1, 1, 1};
    host::Ref<host::Sprite> _sActive;
    host::Ref<host::Sprite> _sInActive;

    // Bound to the four tab buttons; the view and the money bar's voucher "+" call the first two too.
    virtual void OnGachaClick();
    virtual void OnVoucherClick();
    virtual void OnPackageClick();
    virtual void OnCurrenciesClick();

    // Whether the gacha lock holds now; false without a lock.
    bool IsGachaLocked() const;
    // The tab shown last; None before the first switch.
    Tab ActiveTab() const { return active_; }

    UITab* GachaTab() const { return _gachaTab.Get(); }
    UITab* VoucherTab() const { return _voucherTab.Get(); }
    UITab* PackageTab() const { return _packageTab.Get(); }
    UITab* CurrencyTab() const { return _currencyTab.Get(); }
    host::Text* Label(Tab tab) const;
    host::Image* Button(Tab tab) const;

private:
    // Hides the other three tabs, shows this one and styles the buttons.
    void Select(Tab tab);

    host::Ref<UITab> _gachaTab, _voucherTab, _packageTab, _currencyTab;
    host::Ref<host::Text> _txtGacha, _txtVoucher, _txtPack, _txtCurrency;
    host::Ref<host::Image> _btnGacha, _btnVoucher, _btnPack, _btnCurrency;
    host::Ref<GachaButtonLock> _gachaLock;
    host::Ref<BottomMenuUI> _bottomMenu;
    Tab active_ = Tab::None;
};

}  // namespace velmo
