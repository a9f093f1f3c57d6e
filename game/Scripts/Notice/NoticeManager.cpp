#include "game/Scripts/Notice/NoticeManager.h"

#include <utility>

#include "host/core/Debug.h"

namespace velmo {

void NoticeManager::Init() { isInit_ = true; }

void NoticeManager::TriggerEvent(Notice notice, int value) {
    if (!isInit_) {
        host::Debug::LogError("Notice Manager not init yet");
        return;
    }
    cachedValue_[notice] = value;
    if (const auto found = eventControllers_.find(notice); found != eventControllers_.end())
        found->second.Invoke(notice, value);
    OnTriggerNotice().Invoke(notice, value);
}

host::SubscriptionId NoticeManager::RegisterNotice(Notice notice, NoticeAction action) {
    return eventControllers_[notice].Subscribe(std::move(action));
}

void NoticeManager::UnregisterNotice(Notice notice, host::SubscriptionId id) {
    if (const auto found = eventControllers_.find(notice); found != eventControllers_.end())
        found->second.Unsubscribe(id);
}

std::optional<int> NoticeManager::CachedValue(Notice notice) const {
    const auto found = cachedValue_.find(notice);
    if (found == cachedValue_.end()) return std::nullopt;
    return found->second;
}

host::Event<Notice, int>& NoticeManager::OnTriggerNotice() {
    static host::Event<Notice, int> event;
    return event;
}

}  // namespace velmo
