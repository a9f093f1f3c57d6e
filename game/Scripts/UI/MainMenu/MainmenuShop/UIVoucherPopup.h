#pragma once
// UIVoucherPopup: the popup "VoucherPopup" that screens open, without a parameter, when the player lacks
// vouchers for a voucher-paid bonus: the voucher tab's draws (VoucherDrawPanel) over a dimmed backdrop,
// with a close button. It subscribes on its first show (at most once of each kind) and lets go when it
// is destroyed.

#include "game/Scripts/UI/MainMenu/MainmenuShop/VoucherDrawPanel.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopup.h"

namespace velmo {

class UIVoucherPopup : public tarn::ui::UIPopup {
public:
    static constexpr const char* kTemplateName = "VoucherPopup";

    static host::GameObject* BuildTemplate();

    void SetWidgets(VoucherDrawPanel::Widgets widgets) { panel_.Bind(std::move(widgets)); }
    const VoucherDrawPanel& Panel() const { return panel_; }

    // The base step, then Setup.
    void OnShowing() override;
    // The subscriptions and texts, then the free button's refresh.
    void Setup();

    void OnClickFreeDraw();
    void OnClickAdDrawTen();
    // Hides the popup with its animation.
    void OnCloseClick() override;

protected:
    void OnDestroy() override;

private:
    VoucherDrawPanel panel_;
};

}  // namespace velmo
