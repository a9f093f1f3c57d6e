#pragma once
// Event<Args...>: a multicast delegate. Handlers run synchronously in subscription order. A handler may
// subscribe, unsubscribe or raise again while it runs; such changes apply to later raises only (a raise
// calls the handlers that were subscribed when it began). A handler bound to an owner object is skipped
// once that owner is destroyed. An exception leaving a handler is logged and ends that handler only.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "host/core/Contained.h"
#include "host/core/Ref.h"

namespace host {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionId Subscribe(Handler handler) { return Add(Ref<Object>(), std::move(handler)); }
    // Bound to an owner: skipped once the owner is destroyed.
    SubscriptionId Subscribe(Object* owner, Handler handler) { return Add(Ref<Object>(owner), std::move(handler)); }
    SubscriptionId operator+=(Handler handler) { return Subscribe(std::move(handler)); }

    bool Unsubscribe(SubscriptionId id) {
        if (!handlers_) return false;
        auto next = std::make_shared<std::vector<Entry>>();
        next->reserve(handlers_->size());
        bool found = false;
        for (const auto& e : *handlers_) {
            if (e.id == id)
                found = true;
            else
                next->push_back(e);
        }
        if (found) handlers_ = std::move(next);
        return found;
    }
    void operator-=(SubscriptionId id) { Unsubscribe(id); }
    // Removes every handler bound to the owner.
    void UnsubscribeOwner(Object* owner) {
        if (!handlers_) return;
        Ref<Object> key(owner);
        auto next = std::make_shared<std::vector<Entry>>();
        for (const auto& e : *handlers_)
            if (!(e.bound && e.owner == key)) next->push_back(e);
        handlers_ = std::move(next);
    }
    void Clear() { handlers_.reset(); }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;  // later changes do not touch this raise
        if (!snapshot) return;
        for (const auto& e : *snapshot) {
            if (e.bound && !e.owner) continue;
            Contained(e.owner, [&] { e.handler(args...); });
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    std::size_t Count() const { return handlers_ ? handlers_->size() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Entry {
        SubscriptionId id;
        bool bound;
        Ref<Object> owner;
        Handler handler;
    };
    SubscriptionId Add(Ref<Object> owner, Handler handler) {
        auto next = std::make_shared<std::vector<Entry>>(handlers_ ? *handlers_ : std::vector<Entry>{});
        const SubscriptionId id = ++lastId_;
        next->push_back(Entry{id, static_cast<bool>(owner), owner, std::move(handler)});
        handlers_ = std::move(next);
        return id;
    }
    std::shared_ptr<const std::vector<Entry>> handlers_;
    SubscriptionId lastId_ = 0;
};

}  // namespace host
