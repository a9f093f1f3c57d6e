/*
 * Runs the demo's purchases and gift codes around one balance, CoinCount. A buy button builds an
 * order, Buy completes it and hands it to VeySDKManager, and the result comes back through a
 * callback that Wire put on the back end. Code that changes the balance calls ShowCoins
 * afterwards, as the label doesn't follow it by itself.
 */
#include "publisher-sdk/VeySDKDemo/PayPanel.h"

#include "host/core/Debug.h"
#include "host/core/Ref.h"
#include "publisher-sdk/VeySDKManager/VeySDKManager.h"

namespace VeySDK {

namespace {
VEYPayParams Coins(const char* id, const char* name, const char* desc, int price) {
    VEYPayParams order;
    order.productId = id;
    order.productName = name;
    order.productDesc = desc;
    order.price = price;
    return order;
}
}  // namespace

void PayPanel::Wire() {
    ShowCoins();
    VeySDKInterface& backEnd = VeySDKManager::_veySDKInterface();
    // The back end can outlive this panel, so its callbacks hold a Ref instead of this; a result
    // that arrives after the panel is destroyed is ignored.
    host::Ref<PayPanel> self(this);
    backEnd.OnPayResult = [self](int code, const std::string& productId, const std::string& orderId) {
        if (PayPanel* panel = self.Get()) panel->OnPayResult(code, productId, orderId);
    };
    backEnd.OnRedeemResult = [self](int n, const std::string& type, const std::string& message, const std::string&) {
        if (PayPanel* panel = self.Get()) panel->OnRedeemResult(n, type, message);
    };
    On(BtnBuyCoin1, [this] { Buy(Coins("Coin1", "1金币", "获得1金币", 1)); });
    On(BtnBuyCoin2, [this] { Buy(Coins("Coin8", "8金币", "获得8金币", 8)); });
    On(ResertButton, [this] {
        CoinCount = 0;
        ShowCoins();
    });
    On(ExchangeButton, [this] {
        // A missing input field counts as an empty code, which is turned down here before any
        // request is made.
        const std::string code = GetGiftInputField ? GetGiftInputField->text() : std::string();
        if (code.empty()) {
            host::Debug::Log("请输入兑换码！");
            return;
        }
        VeySDKManager::Instance()->GetGift(code);
    });
}

// Takes the order by value, so the extension added for an online game stays in this copy.
void PayPanel::Buy(VEYPayParams order) {
    VeySDKManager* sdk = VeySDKManager::Instance();
    if (sdk->isSingleGame()) {
        host::Debug::Log("单机游戏开始支付");
    } else {
        host::Debug::Log("网游开始支付");
        order.extension = "123456789";
    }
    sdk->Pay(order);
}

void PayPanel::OnPayResult(int code, const std::string& productId, const std::string& orderId) {
    if (code == 1) {
        host::Debug::Log("支付失败");
        host::Debug::Log("Payment failed");
        return;
    }
    // Only 0 is a success and 1 a failure; any other code changes nothing and logs nothing.
    if (code != 0) return;
    if (productId == "Coin1") CoinCount += 5;
    if (productId == "Coin5") CoinCount += 10;
    ShowCoins();
    host::Debug::Log("支付成功");
    host::Debug::Log("Payment successful");
    VeySDKManager::Instance()->SetPropDeliveredComplete(orderId);
}

// Only the exact message "success" counts, and only the type "golds" changes the balance: 5 golds
// on a balance of 8 give 13. Another type logs success and leaves the balance alone.
void PayPanel::OnRedeemResult(int propNumber, const std::string& propType, const std::string& message) {
    if (message != "success") {
        host::Debug::Log("道具下放失败");
        return;
    }
    host::Debug::Log("道具下放成功");
    if (propType == "golds") {
        CoinCount += propNumber;
        ShowCoins();
    }
}

void PayPanel::ShowCoins() {
    if (CoinSum) CoinSum->SetText(std::to_string(CoinCount));
}

}  // namespace VeySDK
