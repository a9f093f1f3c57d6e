#pragma once
// UIShopTabManager: switches the shop view's four tabs (gacha, voucher, packs, currency offers). For now
// only the tab handlers the menu calls; the tabs and their buttons come with the shop view.

#include "host/core/Behaviour.h"

namespace velmo {

class UIShopTabManager : public host::Behaviour {
public:
    // Bound to the four tab buttons; the money bar's voucher "+" also calls OnVoucherClick.
    virtual void OnGachaClick();
    virtual void OnVoucherClick();
    virtual void OnPackageClick();
    virtual void OnCurrenciesClick();
};

}  // namespace velmo
