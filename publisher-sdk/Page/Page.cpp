/*
 * Shows or hides its own object by comparing the index in each ShowPagePanel event with its Index.
 */
#include "publisher-sdk/Page/Page.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "publisher-sdk/Eventmanager/EventManager.h"

namespace VeySDK {

void Page::Awake() {
    GlobalObject<EventManager>::Instance().RegisterClientEventListener(ClientEventType::ShowPagePanel, this);
    gameObject()->SetActive(false);
}

void Page::OnDestroy() {
    // Unregistering waits for destruction instead of happening on disable, because a hidden page
    // must still hear the event that shows it.
    GlobalObject<EventManager>::Instance().UnRegisterClientEventListener(ClientEventType::ShowPagePanel, this);
}

void Page::OnClientEventHandler(ClientEventType, const std::vector<std::any>& args) {
    // Anything but an int in first place gives null, and the page then keeps its state.
    const int* index = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (!index) {
        host::Debug::LogError("VEYSDK a page switch carries no page index");
        return;
    }
    gameObject()->SetActive(*index == Index);
}

}  // namespace VeySDK
