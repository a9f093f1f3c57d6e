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
    const host::SubscriptionId id = eventControllers_[notice].Subscribe(action);
    if (const auto cached = CachedValue(notice)) action(notice, *cached);
    return id;
}

host::SubscriptionId NoticeManager::RegisterNotice(Notice notice, host::Object* owner, NoticeAction action) {
    auto& owners = owners_[notice];
    if (const auto found = owners.find(owner); found != owners.end() && found->second.owner)
        return found->second.id;
    const host::SubscriptionId id = eventControllers_[notice].Subscribe(owner, action);
    owners[owner] = {host::Ref<host::Object>(owner), id};
    if (const auto cached = CachedValue(notice)) action(notice, *cached);
    return id;
}

void NoticeManager::UnregisterNotice(Notice notice, host::SubscriptionId id) {
    if (const auto found = eventControllers_.find(notice); found != eventControllers_.end())
        found->second.Unsubscribe(id);
    if (const auto owners = owners_.find(notice); owners != owners_.end())
        std::erase_if(owners->second, [id](const auto& entry) { return entry.second.id == id; });
}

void NoticeManager::UnregisterNotice(Notice notice, host::Object* owner) {
    const auto owners = owners_.find(notice);
    if (owners == owners_.end()) return;
    const auto found = owners->second.find(owner);
    if (found == owners->second.end()) return;
    const host::SubscriptionId id = found->second.id;
    owners->second.erase(found);
    UnregisterNotice(notice, id);
}

bool NoticeManager::IsNoticeEnable(Notice notice) const {
    const auto cached = CachedValue(notice);
    return cached && *cached > 0;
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
