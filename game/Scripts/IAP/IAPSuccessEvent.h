#pragma once
// IAPSuccessEvent: the event of a paid product. A handler may hand back the pending save that records what
// it granted; the purchase manager tells the channel the order was delivered only once every handed-back
// save is on disk, so a grant that was never stored is sent again by the channel.
//
//   iap->OnIAPProcessSuccess += [this](const VEYPayParams& p) -> host::Task<> { return Grant(p); };
//   iap->OnIAPProcessSuccess += [](const VEYPayParams& p) { Celebrate(p); };  // hands back nothing
//
// Handlers run as those of host::Event do: in subscription order, one bound to a destroyed owner skipped,
// an exception logged and ending that handler only.

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Task.h"
#include "publisher-sdk/VeySDKManager/VEYPayParams.h"

namespace velmo {

class IAPSuccessEvent {
public:
    // What one raise gave back.
    struct Handling {
        int started = 0;   // handlers that ran
        int finished = 0;  // of them, those that returned (the others threw)
        std::vector<host::Task<>> saves;

        bool Handled() const { return started > 0 && finished == started; }
    };

    // handler: void(const VEYPayParams&) or host::Task<>(const VEYPayParams&).
    template <class F>
    host::SubscriptionId Subscribe(F handler) {
        return event_.Subscribe(Wrap(std::move(handler)));
    }
    template <class F>
    host::SubscriptionId Subscribe(host::Object* owner, F handler) {
        return event_.Subscribe(owner, Wrap(std::move(handler)));
    }
    template <class F>
    host::SubscriptionId operator+=(F handler) {
        return Subscribe(std::move(handler));
    }
    bool Unsubscribe(host::SubscriptionId id) { return event_.Unsubscribe(id); }
    void operator-=(host::SubscriptionId id) { event_.Unsubscribe(id); }
    void UnsubscribeOwner(host::Object* owner) { event_.UnsubscribeOwner(owner); }
    void Clear() { event_.Clear(); }

    std::size_t Count() const { return event_.Count(); }
    bool Empty() const { return event_.Empty(); }

    Handling Invoke(const VEYPayParams& params) const {
        Handling handling;
        event_.Invoke(params, handling);
        return handling;
    }

private:
    using Inner = host::Event<const VEYPayParams&, Handling&>;

    template <class F>
    static Inner::Handler Wrap(F handler) {
        return [handler = std::move(handler)](const VEYPayParams& params, Handling& handling) mutable {
            ++handling.started;
            using Result = std::invoke_result_t<F&, const VEYPayParams&>;
            static_assert(std::is_void_v<Result> || std::is_same_v<Result, host::Task<>>,
                          "a success handler returns nothing or the task of its save");
            if constexpr (std::is_void_v<Result>) {
                handler(params);
            } else {
                handling.saves.push_back(handler(params));
            }
            ++handling.finished;
        };
    }

    Inner event_;
};

}  // namespace velmo
