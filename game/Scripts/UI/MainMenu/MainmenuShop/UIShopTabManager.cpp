/*
 * Turns clicks on the four shop buttons into one switch of tabs. Each click handler ends in
 * Select, which hides the other tabs, shows the wanted one, records it as active and restyles the
 * buttons; the gacha click asks the lock first and may open a popup instead. SetWidgets has to run
 * before the first click, because Select skips unbound widgets silently yet still records the tab.
 */
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIShopTabManager.h"

#include <array>
#include <memory>

#include "game/Scripts/UI/MainMenu/BottomMenuUI.h"
#include "game/Scripts/UI/MainMenu/Gacha/GachaButtonLock.h"
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaLockPopup.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

void UIShopTabManager::SetWidgets(const Widgets& w) {
    _gachaTab = w.GachaTab;
    _voucherTab = w.VoucherTab;
    _packageTab = w.PackageTab;
    _currencyTab = w.CurrencyTab;
    _txtGacha = w.TxtGacha;
    _txtVoucher = w.TxtVoucher;
    _txtPack = w.TxtPack;
    _txtCurrency = w.TxtCurrency;
    _btnGacha = w.BtnGacha;
    _btnVoucher = w.BtnVoucher;
    _btnPack = w.BtnPack;
    _btnCurrency = w.BtnCurrency;
    _gachaLock = w.GachaLock;
    _bottomMenu = w.BottomMenu;
}

// Replaces just the menu that the next locked gacha click hands over. A later SetWidgets
// overwrites it with its own BottomMenu, even a null one, so call this afterwards.
void UIShopTabManager::SetBottomMenu(BottomMenuUI* bottomMenu) { _bottomMenu = bottomMenu; }

bool UIShopTabManager::IsGachaLocked() const {
    const GachaButtonLock* lock = _gachaLock.Get();
    return lock && lock->IsLock();
}

void UIShopTabManager::OnGachaClick() {
    if (IsGachaLocked()) {
        auto param = std::make_shared<UIGachaLockPopup::Param>();
        param->BottomMenu = _bottomMenu;
        tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::GachaLock), param);
        // Leaving before Select keeps active_ and the button styles on the tab that is still open.
        return;
    }
    Select(Tab::Gacha);
}

void UIShopTabManager::OnVoucherClick() { Select(Tab::Voucher); }
void UIShopTabManager::OnPackageClick() { Select(Tab::Package); }
void UIShopTabManager::OnCurrenciesClick() { Select(Tab::Currency); }

host::Text* UIShopTabManager::Label(Tab tab) const {
    switch (tab) {
        case Tab::Gacha: return _txtGacha.Get();
        case Tab::Voucher: return _txtVoucher.Get();
        case Tab::Package: return _txtPack.Get();
        case Tab::Currency: return _txtCurrency.Get();
        case Tab::None: break;
    }
    // Tab::None ends here with null, so callers test the result as Select does.
    return nullptr;
}

host::Image* UIShopTabManager::Button(Tab tab) const {
    switch (tab) {
        case Tab::Gacha: return _btnGacha.Get();
        case Tab::Voucher: return _btnVoucher.Get();
        case Tab::Package: return _btnPack.Get();
        case Tab::Currency: return _btnCurrency.Get();
        case Tab::None: break;
    }
    return nullptr;
}

// Coming from Voucher, Select(Tab::Package) hides gacha, voucher and currency, then shows package.
// Choosing the tab already open hides the other three again and runs its Show once more, which for
// the voucher tab refreshes the free button.
void UIShopTabManager::Select(Tab tab) {
    const std::array<std::pair<Tab, UITab*>, 4> tabs{{{Tab::Gacha, _gachaTab.Get()},
                                                      {Tab::Voucher, _voucherTab.Get()},
                                                      {Tab::Package, _packageTab.Get()},
                                                      {Tab::Currency, _currencyTab.Get()}}};
    // The others go first, so a tab that shows never sits under one still open.
    for (const auto& [mine, shown] : tabs)
        if (mine != tab && shown) shown->Hide();
    for (const auto& [mine, shown] : tabs)
        if (mine == tab && shown) shown->Show();
    // Set after the Show calls, so code running inside a tab's Show still reads the previous tab
    // from ActiveTab().
    active_ = tab;
    // All four buttons are restyled, not just the two that changed, so the first switch from None
    // also gives the unchosen ones their inactive look.
    for (const auto& [mine, shown] : tabs) {
        const bool lit = mine == tab;
        if (host::Image* button = Button(mine)) button->SetSprite(lit ? _sActive : _sInActive);
        if (host::Text* label = Label(mine)) label->SetColor(lit ? host::Color{1, 1, 1, 1} : _colorInactive);
    }
}

}  // namespace velmo
