#include "game/Scripts/Notice/NoticeManager.h"

#include <utility>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/VEYSDK/AdsType.h"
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

int NoticeManager::GetTotalAdsCurrentAvaiable() {
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    if (!hub) return 0;
    int count = 0;
    for (AdsType ads : {AdsType::Free_Coin, AdsType::Free_Energy, AdsType::Free_Gem, AdsType::Free_Hint})
        count += hub->Advertising().HasAdsRewardedVideo(ads, false) ? 1 : 0;
    return count;
}

bool NoticeManager::IsNoticeGacha() {
    PlayerDatabase* hub = PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr;
    return hub && hub->Properties().IsFreeAvailable() &&
           hub->Room().GetStatusOfRoomTheme(QLXDefine::FirstThemeID) != RoomThemeStatus::InProcess;
}

void NoticeManager::NoticeShop() {
    TriggerEvent(Notice::Shop, GetTotalAdsCurrentAvaiable() > 0 || IsNoticeGacha());
}

void NoticeManager::NoticeCurrency() { TriggerEvent(Notice::Free_Currency, GetTotalAdsCurrentAvaiable() > 0); }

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
