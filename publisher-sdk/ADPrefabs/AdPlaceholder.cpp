/*
 * Ties a placeholder's bus registrations to its lifetime, not to its active state: Awake registers
 * the events that the derived class lists, and OnDestroy removes them.
 */
#include "publisher-sdk/ADPrefabs/AdPlaceholder.h"

#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"
#include "host/ui/CanvasGroup.h"
#include "publisher-sdk/Eventmanager/EventManager.h"

namespace VeySDK {

void AdPlaceholder::Awake() {
    EventManager& bus = GlobalObject<EventManager>::Instance();
    for (ClientEventType type : Events()) bus.RegisterClientEventListener(type, this);
    closeButton_ = host::Ref<host::Button>(FindCloseButton());
    if (auto* group = gameObject()->GetComponent<host::CanvasGroup>()) group->SetAlpha(1);
    // Without a button the error is logged and setup goes on, so the placeholder can still be
    // closed through Close.
    if (host::Button* button = closeButton_.Get())
        button->onClick().Subscribe(this, [this] { OnCloseClicked(); });
    else
        host::Debug::LogError("VEYSDK the placeholder " + gameObject()->name() + " has no close button");
    gameObject()->SetActive(false);
}

void AdPlaceholder::OnDestroy() {
    EventManager& bus = GlobalObject<EventManager>::Instance();
    // Events must give the same list here as in Awake, or a registration would outlive the object.
    for (ClientEventType type : Events()) bus.UnRegisterClientEventListener(type, this);
}

host::Button* AdPlaceholder::FindCloseButton() const {
    host::Transform* close = gameObject()->transform()->Find(kClosePath);
    return close ? close->gameObject()->GetComponent<host::Button>() : nullptr;
}

void AdPlaceholder::Close() { gameObject()->SetActive(false); }

}  // namespace VeySDK
