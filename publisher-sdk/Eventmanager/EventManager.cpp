/*
 * Keeps a list of listeners per event type and calls them newest first. Entries for host objects
 * carry a Ref that tells when the object is gone, and dead ones are dropped on registering and
 * dispatching. Handlers may change the lists during a dispatch, so it walks a copy and checks each
 * entry against the current list.
 */
#include "publisher-sdk/Eventmanager/EventManager.h"

#include <algorithm>
#include <typeinfo>

#include "host/core/Component.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "ui-framework/Utils/TypeName.h"

namespace VeySDK {

// A plain listener has no Ref to consult and counts as alive until it unregisters.
bool EventManager::Entry::Alive() const { return !isObject || object.Get() != nullptr; }

void EventManager::Prune(std::vector<Entry>& entries) const {
    std::erase_if(entries, [](const Entry& e) { return !e.Alive(); });
}

std::string EventManager::Describe(IClientEventListener* listener) {
    std::string text = tarn::utils::QualifiedTypeName(typeid(*listener));
    if (auto* component = dynamic_cast<host::Component*>(listener))
        text += " on " + component->gameObject()->name();
    return text;
}

void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    if (!listener) return;
    std::vector<Entry>& entries = _clientEventListener[type];
    // Comes before the duplicate check, since a new listener may occupy a destroyed one's address
    // and would be taken for it.
    Prune(entries);
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.listener == listener; })) {
        host::Debug::Log("The listener(" + Describe(listener) + ") has been registered for Client Event(" +
                         ClientEventTypeName(type) + ").");
        return;
    }
    // Gives null for a listener that is not a host object, which leaves isObject false.
    auto* object = dynamic_cast<host::Object*>(listener);
    entries.push_back({listener, host::Ref<host::Object>(object), object != nullptr});
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    auto found = _clientEventListener.find(type);
    if (found == _clientEventListener.end()) return;
    std::vector<Entry>& entries = found->second;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.listener == listener; });
    if (it != entries.end()) entries.erase(it);
}

void EventManager::DispatchClientEvent(ClientEventType type, const std::vector<std::any>& args) {
    auto found = _clientEventListener.find(type);
    if (found == _clientEventListener.end()) return;
    Prune(found->second);
    // A handler that registers or unregisters would otherwise invalidate the iterators of this
    // loop.
    const std::vector<Entry> snapshot = found->second;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const std::vector<Entry>& now = _clientEventListener[type];
        // Rechecked for each listener, because an earlier handler may have removed or destroyed
        // it.
        const bool stillThere = std::any_of(now.begin(), now.end(), [&](const Entry& e) {
            return e.listener == it->listener && e.object == it->object;
        });
        if (stillThere && it->Alive()) it->listener->OnClientEventHandler(type, args);
    }
}

std::vector<IClientEventListener*> EventManager::Listeners(ClientEventType type) const {
    std::vector<IClientEventListener*> live;
    if (auto found = _clientEventListener.find(type); found != _clientEventListener.end())
        for (const Entry& e : found->second)
            if (e.Alive()) live.push_back(e.listener);
    return live;
}

}  // namespace VeySDK
