#pragma once
// PayPanel: the SDK demo's shop: two coin purchases, a gift-code field and a reset of the coin count.
// When it starts it puts its own pay and redemption handlers on the back end (replacing any other):
// a paid "Coin1" adds 5 coins, "Coin5" 10, any other product none, and every paid order is confirmed; a
// "success" redemption of "golds" adds its number.

#include "host/ui/Text.h"
#include "host/ui/scroll/InputField.h"
#include "publisher-sdk/VeySDKDemo/DemoPanel.h"
#include "publisher-sdk/VeySDKManager/VEYPayParams.h"

namespace VeySDK {

class PayPanel : public DemoPanel {
public:
    host::Ref<host::Button> BtnBuyCoin1, BtnBuyCoin2, ResertButton, ExchangeButton;
    host::Ref<host::InputField> GetGiftInputField;
    host::Ref<host::Text> CoinSum;

    int coinCount() const { return CoinCount; }

protected:
    void Wire() override;

private:
    void Buy(VEYPayParams order);
    void OnPayResult(int code, const std::string& productId, const std::string& orderId);
    void OnRedeemResult(int propNumber, const std::string& propType, const std::string& message);
    void ShowCoins();

    int CoinCount = 0;
};

}  // namespace VeySDK
