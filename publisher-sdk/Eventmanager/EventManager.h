#pragma once
// EventManager: the SDK's in-process event bus, through which the simulator back end shows and hides its
// placeholder ads and the demo scene switches its pages. Reached as GlobalObject<EventManager>::Instance().
//
//   bus.RegisterClientEventListener(ClientEventType::OpenBanner, this);
//   bus.DispatchClientEvent(ClientEventType::OpenIcon, {0.7f, 0.3f});
//
// A listener that is a host object (a component) is held by a Ref: once destroyed it is skipped and
// forgotten, whether or not it unregistered. Any other listener is held as it is and must unregister
// before it goes. A dispatch calls the type's listeners from the newest to the oldest, as they stood when
// it began; one unregistered meanwhile (by itself or another) is not called, one registered meanwhile
// waits for the next dispatch.

#include <any>
#include <map>
#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "publisher-sdk/Eventmanager/ClientEventType.h"
#include "publisher-sdk/Eventmanager/GlobalObject.h"
#include "publisher-sdk/Eventmanager/IClientEventListener.h"

namespace host {
class Object;
}

namespace VeySDK {

class EventManager : public GlobalObject<EventManager> {
public:
    // A listener already registered for the type is not added again; that writes
    // "The listener(<listener>) has been registered for Client Event(<type>)."
    void RegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    // Removes the listener's first registration for the type; nothing when it has none.
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    void DispatchClientEvent(ClientEventType type, const std::vector<std::any>& args = {});

    // The live listeners of a type, oldest first.
    std::vector<IClientEventListener*> Listeners(ClientEventType type) const;

private:
    struct Entry {
        IClientEventListener* listener = nullptr;
        host::Ref<host::Object> object;  // set when the listener is a host object
        bool isObject = false;
        bool Alive() const;
    };
    void Prune(std::vector<Entry>& entries) const;
    static std::string Describe(IClientEventListener* listener);

    std::map<ClientEventType, std::vector<Entry>> _clientEventListener;
};

}  // namespace VeySDK
