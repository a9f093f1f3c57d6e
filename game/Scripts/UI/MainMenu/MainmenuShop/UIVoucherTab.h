#pragma once
// UIVoucherTab: the shop's voucher tab, the one the shop opens on: the vouchers ever earned, the free
// draw that comes back on a timer, and the ten-draw for a rewarded video (VoucherDrawPanel). It
// subscribes once, when it is made, and lets go when it is destroyed.

#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/VoucherDrawPanel.h"

namespace velmo {

class UIVoucherTab : public UITab {
public:
    // The tab under `parent`, filling it, hidden.
    static UIVoucherTab* BuildTemplate(host::Transform* parent);

    void SetWidgets(VoucherDrawPanel::Widgets widgets);
    const VoucherDrawPanel& Panel() const { return panel_; }

    // The base show, then the free button's refresh.
    void Show() override;
    // The free button's refresh alone.
    void Setup();

    void OnClickFreeDraw();
    void OnClickAdDrawTen();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VoucherDrawPanel panel_;
};

}  // namespace velmo
