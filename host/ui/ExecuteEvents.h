#pragma once
// ExecuteEvents: delivery of an event to the handlers on an object.
//   Execute           every enabled handler of that type on the object (none: false);
//   ExecuteHierarchy  the first object from the given one upwards that has a handler;
//   GetEventHandler   that object, without calling it.
// An exception leaving a handler is logged and ends that handler only.
//
//   ExecuteEvents::Execute<IPointerClickHandler>(go, data, &IPointerClickHandler::OnPointerClick);

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Contained.h"
#include "host/core/GameObject.h"
#include "host/ui/PointerEventData.h"

namespace host {

class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const GameObject& go) {
        for (const auto& c : go.components())
            if (IsLiveHandler<Handler>(c.get())) return true;
        return false;
    }

    template <class Handler>
    static bool Execute(GameObject* go, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
        if (!IsAlive(go) || !go->activeInHierarchy()) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : go->components())
            if (IsLiveHandler<Handler>(c.get())) targets.emplace_back(c.get());
        for (const auto& ref : targets) {
            // A handler may destroy or disable the ones after it.
            Component* c = ref.Get();
            if (!c || !IsLiveHandler<Handler>(c)) continue;
            Contained(ref, [&] { (dynamic_cast<Handler*>(c)->*method)(data); });
        }
        return !targets.empty();
    }

    template <class Handler>
    static GameObject* GetEventHandler(GameObject* go) {
        if (!IsAlive(go)) return nullptr;
        for (Transform* t = go->transform(); t; t = t->parent())
            if (CanHandle<Handler>(*t->gameObject())) return t->gameObject();
        return nullptr;
    }

    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* go, PointerEventData& data,
                                        void (Handler::*method)(PointerEventData&)) {
        GameObject* target = GetEventHandler<Handler>(go);
        if (target) Execute<Handler>(target, data, method);
        return target;
    }

private:
    template <class Handler>
    static bool IsLiveHandler(Component* c) {
        if (!c || c->IsBeingDestroyed() || !dynamic_cast<Handler*>(c)) return false;
        if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
        return true;
    }
};

}  // namespace host
