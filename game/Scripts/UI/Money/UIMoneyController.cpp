/*
 * Pushes a screen's counter switches and positions into its money bar when Start runs. A
 * controller without a bar does nothing, and a counter that is switched off is not given a
 * position.
 */
#include "game/Scripts/UI/Money/UIMoneyController.h"

#include "game/Scripts/UI/Money/UIMoney.h"

namespace velmo {

void UIMoneyController::Start() {
    Setup();
}

void UIMoneyController::Setup() {
    UIMoney* money = UiMoney.Get();
    if (!money) return;
    money->Setup(_isShowGem, _isShowCoin, _isShowEnergy, _isShowVoucher);
    if (_isShowGem) money->SetPosition(UIMoney::MoneyType::Gem, _gemPosition.x, _gemPosition.y);
    if (_isShowCoin) money->SetPosition(UIMoney::MoneyType::Coin, _coinPosition.x, _coinPosition.y);
    if (_isShowEnergy) money->SetPosition(UIMoney::MoneyType::Energy, _energyPosition.x, _energyPosition.y);
    if (_isShowVoucher)
        money->SetPosition(UIMoney::MoneyType::Voucher, _voucherPosition.x, _voucherPosition.y);
}

}  // namespace velmo
