#pragma once
// NoticeManager: the red-dot hub. Each notice code keeps the last value raised for it; raising a value calls
// the actions registered for that code, then the hub-wide callback. Until Init has run nothing is raised:
// the call writes the error "Notice Manager not init yet" and changes nothing. Subscribing works before
// Init; a new subscriber hears the code's last value at once.
//
//   if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->TriggerEvent(Notice::Journey, true);

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/Scripts/Notice/Notice.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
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

    // Appends the action and replays the cached value to it; the token removes only this action.
    host::SubscriptionId RegisterNotice(Notice notice, NoticeAction action);
    // A widget's subscription: an owner already subscribed to the code is neither added again nor
    // replayed, and a destroyed owner is never called.
    host::SubscriptionId RegisterNotice(Notice notice, host::Object* owner, NoticeAction action);
    void UnregisterNotice(Notice notice, host::SubscriptionId id);
    void UnregisterNotice(Notice notice, host::Object* owner);

    // A value is cached for the code and it is above 0.
    bool IsNoticeEnable(Notice notice) const;
    // The screens that clear their own notice when they open.
    void OnShowHive() { TriggerEvent(Notice::Hive_Unlock, 0); }
    void OnShowWonder() { TriggerEvent(Notice::Wonder_Unlock, 0); }
    void OnShowFindout() { TriggerEvent(Notice::Findout_Unlock, 0); }
    // Shop: 1 when a free-currency ad is available, else the gacha notice. Free_Currency: 1 when one is.
    void NoticeShop();
    void NoticeCurrency();
    // The free-currency placements (coin, energy, gem, hint) with an ad ready, 0 to 4.
    static int GetTotalAdsCurrentAvaiable();
    // The free draw is available and the first room theme is past its first play.
    static bool IsNoticeGacha();
    // The Shop badge's count.
    static int GetTotalNoticeShop() { return (IsNoticeGacha() ? 1 : 0) + GetTotalAdsCurrentAvaiable(); }

    // Init may run again.
    void Reset() { isInit_ = false; }

    // Room themes whose completion unlocked a hive theme, in the order announced.
    std::vector<int> LstThemeIDUnlock;
    // A newly unlocked hive theme waits to be seen.
    bool IsNoticeTheme = false;

    // The last value raised for the code; none before the first.
    std::optional<int> CachedValue(Notice notice) const;

    // Raised after the code's own actions, for every notice of every hub.
    static host::Event<Notice, int>& OnTriggerNotice();

private:
    bool isInit_ = false;
    std::map<Notice, host::Event<Notice, int>> eventControllers_;
    std::map<Notice, int> cachedValue_;
    // The owners subscribed per code, with their tokens; a dead owner's entry no longer counts.
    struct OwnerEntry {
        host::Ref<host::Object> owner;
        host::SubscriptionId id = 0;
    };
    std::map<Notice, std::map<const host::Object*, OwnerEntry>> owners_;
};

}  // namespace velmo
