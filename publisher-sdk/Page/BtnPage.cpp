/*
 * Keeps a tab in step with the pages through the shared EventManager: a click only dispatches
 * ShowPagePanel with the tab's Index, and the mark changes when that event reaches the handler, so
 * the clicked tab and the others follow one path.
 */
#include "publisher-sdk/Page/BtnPage.h"

#include "host/core/Debug.h"
#include "publisher-sdk/Eventmanager/EventManager.h"

namespace VeySDK {

void BtnPage::Awake() {
    GlobalObject<EventManager>::Instance().RegisterClientEventListener(ClientEventType::ShowPagePanel, this);
    button_ = host::Ref<host::Button>(gameObject()->GetComponent<host::Button>());
    if (host::Button* button = button_.Get())
        button->onClick().Subscribe(this, [this] {
            GlobalObject<EventManager>::Instance().DispatchClientEvent(ClientEventType::ShowPagePanel, {Index});
        });
}

void BtnPage::OnDestroy() {
    GlobalObject<EventManager>::Instance().UnRegisterClientEventListener(ClientEventType::ShowPagePanel, this);
}

void BtnPage::OnClientEventHandler(ClientEventType, const std::vector<std::any>& args) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an empty
    // list and a first argument that isn't an int both end in the error below and leave the mark
    // as it was.
    const int* index = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    if (!index) {
        host::Debug::LogError("VEYSDK a page switch carries no page index");
        return;
    }
    if (host::GameObject* mark = ObjSelected.Get()) mark->SetActive(*index == Index);
}

}  // namespace VeySDK
