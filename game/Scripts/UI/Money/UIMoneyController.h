#pragma once
// UIMoneyController: what a screen says about its money bar: which counters show and where. It applies
// them once, when it first becomes active; a screen that shows its bar later keeps the controller's object
// inactive until then.
//
//   auto* controller = go->AddComponent<UIMoneyController>();
//   controller->UiMoney = bar;
//   controller->_isShowVoucher = false;
//   controller->_gemPosition = UIMoney::RowPosition(UIMoney::MoneyType::Gem);

#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace velmo {

class UIMoney;

class UIMoneyController : public host::Behaviour {
public:
    // Scene data.
    host::Ref<UIMoney> UiMoney;
    bool _isShowGem = true;
    host::Vector2 _gemPosition{0, 0};
    bool _isShowCoin = true;
    host::Vector2 _coinPosition{0, 0};
    bool _isShowEnergy = true;
    host::Vector2 _energyPosition{0, 0};
    bool _isShowVoucher = true;
    host::Vector2 _voucherPosition{0, 0};

    // The bar's Setup with the four switches, then each shown counter to its position (gem, coin, energy,
    // voucher).
    void Setup();

protected:
    void Start() override;
};

}  // namespace velmo
