/*
 * Hides the sub-panels in Awake, then wires one opener per button when the base class's Start
 * calls Wire.
 */
#include "publisher-sdk/VeySDKDemo/MenuPanel.h"

namespace VeySDK {

void MenuPanel::Awake() {
    for (const auto* panel : {&ObjLoginPanel, &ObjAdsPanel, &ObjPayPanel, &ObjIosPanel, &ObjOthersPanel})
        if (host::GameObject* go = panel->Get()) go->SetActive(false);
}

void MenuPanel::Wire() {
    // Each opener holds its own copy of the Ref, so a click does nothing if its panel is unset or
    // already destroyed.
    auto open = [](host::Ref<host::GameObject> panel) {
        return [panel] {
            if (host::GameObject* go = panel.Get()) go->SetActive(true);
        };
    };
    On(Btn_Login, open(ObjLoginPanel));
    On(Btn_Ads, open(ObjAdsPanel));
    On(Btn_Pay, open(ObjPayPanel));
    On(Btn_Ios, open(ObjIosPanel));
    On(Btn_Others, open(ObjOthersPanel));
}

}  // namespace VeySDK
