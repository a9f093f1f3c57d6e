#pragma once
// The publisher glue over the recording channel back end, or with onAndroid over the Android bridge to
// the activity stand-in: the facade (logged in unless asked otherwise), the shop table, and the kept
// object with IAPManager and VEYSDKHandler, started. With selectBackEnd the glue runs on the back end that
// the build setting it makes selects, and logs in through it as the game does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/core/GameObject.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceAndroid.h"
#include "tests/game/Scripts/VEYSDK/AlertReader.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace velmo::testing {

class PublisherGlueTest : public VeySDK::testing::SdkTest {
public:
    static constexpr const char* kShopHeader =
        "Id\tName\tType\tAmount\tPrice\tHasAds\tRewards\tProductId\tProductType\tDiscount\tIdIcon\tPackType";

    // Shop rows after the header, one text per row.
    static void LoadShop(const std::vector<std::string>& rows) {
        std::string text = kShopHeader;
        for (const std::string& row : rows) text += "\n" + row;
        ConfigManager::ConfigShop().LoadFromString(text);
    }

    // The facade on the fake and the glue object; the handler's start runs in the frame stepped here.
    void StartGlue(bool loggedIn = true) {
        if (selectBackEnd) {
            VeySDK::VeySDKManager::ResetForTests(selectBackEnd());
            facade = VeySDK::VeySDKManager::Instance();
        } else if (onAndroid) {
            VeySDK::VeySDKManager::ResetForTests(std::make_unique<VeySDKInterfaceAndroid>());
            facade = VeySDK::VeySDKManager::Instance();
        } else {
            facade = FacadeOnFake();
        }
        if (!selectBackEnd) facade->IsLogin = loggedIn;
        host::GameObject* go = host::GameObject::Create("VEYSDKHandler");
        host::Object::DontDestroyOnLoad(go);
        iap = go->AddComponent<IAPManager>();
        handler = go->AddComponent<VEYSDKHandler>();
        Frame();
    }

    // The calls of the fake that name an analytics event.
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const std::string& call : fake->calls)
            if (call.rfind("UmCustomEvent(", 0) == 0) events.push_back(call);
        return events;
    }

    void BuildUiRoot() { uiRoot = BuildSampleUiRoot(*engine); }
    std::vector<std::string> Alerts() { return ShownAlerts(uiRoot); }

    bool onAndroid = false;  // set before StartGlue; `fake` then stays none
    // Set before StartGlue: makes the build setting and registers the build's classes, at every start, and
    // gives the back end to use, or none for the one the setting selects; `fake` then stays none.
    std::function<std::unique_ptr<VeySDK::VeySDKInterface>()> selectBackEnd;
    VeySDK::VeySDKManager* facade = nullptr;
    host::GameObject* uiRoot = nullptr;
    IAPManager* iap = nullptr;
    VEYSDKHandler* handler = nullptr;
};

}  // namespace velmo::testing
