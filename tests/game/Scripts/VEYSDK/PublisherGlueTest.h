#pragma once
// The publisher glue over the recording channel back end: the facade (logged in unless asked otherwise),
// the shop table, and the kept object with IAPManager and VEYSDKHandler, started.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/VEYSDK/VEYSDKHandler.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"
#include "host/ui/Canvas.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/Text.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertItem.h"
#include "ui-framework/UI/Scripts/UIAlert/UIAlertManager.h"
#include "ui-framework/UI/Scripts/UISample/UISampleScene.h"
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
        facade = FacadeOnFake();
        facade->IsLogin = loggedIn;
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

    // The framework's sample UI root, so that alerts become toasts a test can read.
    void BuildUiRoot() {
        tarn::ui::UISampleScene::RegisterTemplates(engine->templates());
        host::BuildScope build(engine->world());
        uiRoot = host::GameObject::Create("UI Root");
        host::Canvas* canvas = host::DefaultControls::CreateCanvas("Canvas", uiRoot->transform());
        tarn::ui::UISampleScene::Build(*uiRoot, *canvas->transform());
    }
    // The toasts on screen now, as "Error: text" or "Normal: text". Toasts come 0.5 s apart and stay 2 s.
    std::vector<std::string> Alerts() {
        std::vector<std::string> shown;
        auto* alerts = uiRoot->GetComponent<tarn::ui::UIAlertManager>();
        for (auto* toast : alerts->alertContainer->gameObject()->GetComponentsInChildren<tarn::ui::UIAlertItem>(false)) {
            for (host::Text* line : toast->Container->gameObject()->GetComponentsInChildren<host::Text>(false)) {
                const host::Color c = line->color(), e = toast->AlertErrorColor;  // alpha fades
                const bool error = c.r == e.r && c.g == e.g && c.b == e.b;
                shown.push_back(std::string(error ? "Error: " : "Normal: ") + line->text());
            }
        }
        return shown;
    }

    VeySDK::VeySDKManager* facade = nullptr;
    host::GameObject* uiRoot = nullptr;
    IAPManager* iap = nullptr;
    VEYSDKHandler* handler = nullptr;
};

}  // namespace velmo::testing
