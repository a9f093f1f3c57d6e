/*
 * Wires the shared back button, then lets the derived panel add its own.
 */
#include "publisher-sdk/VeySDKDemo/DemoPanel.h"

#include "host/core/GameObject.h"

namespace VeySDK {

void DemoPanel::Start() {
    On(Btn_Back, [this] { gameObject()->SetActive(false); });
    Wire();
}

void DemoPanel::On(const host::Ref<host::Button>& button, std::function<void()> action) {
    // An unset or destroyed button is skipped, so a panel works without it.
    if (host::Button* live = button.Get()) live->onClick().Subscribe(this, std::move(action));
}

}  // namespace VeySDK
