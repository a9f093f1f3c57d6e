#pragma once
// NoticeManager: the red-dot hub. Each notice code keeps the last value raised for it; raising a value calls
// the actions registered for that code, then the hub-wide callback. Until Init has run nothing is raised:
// the call writes the error "Notice Manager not init yet" and changes nothing.
//
//   if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->TriggerEvent(Notice::Journey, true);

#include <functional>
#include <map>
#include <optional>

#include "game/Scripts/Notice/Notice.h"
#include "host/core/Event.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class NoticeManager : public tarn::ManualSingletonActor<NoticeManager> {
public:
    using NoticeAction = std::function<void(Notice, int)>;

    // Once; a later call does nothing.
    void Init();
    bool IsInit() const { return isInit_; }

    // Values are counts or flags; a flag goes through as 0 or 1.
    void TriggerEvent(Notice notice, int value);
    void TriggerEvent(Notice notice, bool value) { TriggerEvent(notice, value ? 1 : 0); }

    host::SubscriptionId RegisterNotice(Notice notice, NoticeAction action);
    void UnregisterNotice(Notice notice, host::SubscriptionId id);

    // The last value raised for the code; none before the first.
    std::optional<int> CachedValue(Notice notice) const;

    // Raised after the code's own actions, for every notice of every hub.
    static host::Event<Notice, int>& OnTriggerNotice();

private:
    bool isInit_ = false;
    std::map<Notice, host::Event<Notice, int>> eventControllers_;
    std::map<Notice, int> cachedValue_;
};

}  // namespace velmo
