#pragma once
// NoticeManager: the red-dot hub. Each notice code keeps the last value raised for it; raising a value calls
// the actions registered for that code, then the hub-wide callback. Until Init has run nothing is raised:
// the call writes the error "Notice Manager not init yet" and changes nothing. Subscribing works before
// Init; a new subscriber hears the code's last value at once.
//
//   if (NoticeManager::IsInstanceValid()) NoticeManager::Instance()->TriggerEvent(Notice::Journey, true);
//   hub->RegisterNotice(Notice::Shop, this, [this](Notice n, int v) { Refresh(n, v); });  // a widget
//
// Init (once, after the player's data has loaded) derives most values from the player data hub and keeps
// them current through six of its events: room completions, the two reward claims, the free draw, new
// gacha decorations and challenge rooms. The other codes come from the screens that own them.
//
// It also counts the decorations won from the gacha that the player has not yet looked at, per decoration
// and per decoration theme; the counts live in memory only, so a restart starts with none.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Notice/Notice.h"
#include "game/Scripts/Notice/NoticeIconType.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "ui-framework/Utils/ManualSingletonActor.h"

namespace velmo {

class NoticeManager : public tarn::ManualSingletonActor<NoticeManager> {
public:
    using NoticeAction = std::function<void(Notice, int)>;

    // Once; a later call does nothing. Subscribes to the player data hub, sets the gacha lock and raises
    // Gacha_Available (when it holds), Findout_Unlock, Room_Type_Reward, Room_Theme_Reward, Room_Challenge
    // and Journey, in that order.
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

    // The badge text: a count for the codes that have one, else "N" (New), "!" (Warn) by the icon type.
    std::string GetNoticeText(Notice notice, NoticeIconType iconType) const;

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

    // Free draws are not announced until the first room theme is done (or the first room type, for a
    // player who was past it at start-up). On from construction.
    bool IsGachaLocked() const { return isLockGacha_; }

    // ---- new gacha decorations (theme ids and decoration ids as decimal text) ----
    // The player opened the theme in the hive catalogue: its count goes to 0 (the decorations' own counts
    // stay), then OnChangeNewItemTheme (theme, 0), then New_Deco 0 when everything is seen.
    void OnClickThemeNewGacha(const std::string& themeId);
    // The catalogue shows the decoration: false when it has nothing new; else its count is taken off its
    // theme's (not below 0) and cleared, OnChangeNewItemTheme reports the theme, New_Deco goes to 0 when
    // everything is seen, and the answer is true.
    bool FindNewDeco(const std::string& decoId);
    // The theme's unseen count, 0 without one.
    int FindThemeHaveNewItem(const std::string& themeId) const;
    // (decoration theme id, its new count), for the hive theme tabs.
    host::Event<std::string, int> OnChangeNewItemTheme;
    // (decoration id, new) for the catalogue's decoration badges; the hub itself never raises it.
    host::Event<std::string, bool> OnChangeNewItem;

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

protected:
    // Drops the six player-data subscriptions (nothing when the player data hub is gone).
    void OnDisable() override;

private:
    // The player-data handlers Init subscribes.
    void OnCompleteRoom(int roomId, int completedTypeId, int completedThemeId);
    void OnGetRoomTypeReward(int roomTypeId);
    void OnGetRoomThemeReward(int roomThemeId);
    void OnChangeFreeAvailable(bool available);
    void OnInventoryChange(const std::string& itemId, int count, bool isAddNewGachaItem);
    void OnCompletedChallengeRoom();

    bool AllNewItemsSeen() const;

    bool isInit_ = false;
    bool isLockGacha_ = true;
    std::map<Notice, host::Event<Notice, int>> eventControllers_;
    std::map<Notice, int> cachedValue_;
    // The owners subscribed per code, with their tokens; a dead owner's entry no longer counts.
    struct OwnerEntry {
        host::Ref<host::Object> owner;
        host::SubscriptionId id = 0;
    };
    std::map<Notice, std::map<const host::Object*, OwnerEntry>> owners_;

    // Unseen decorations won from the gacha, by decoration id, with the theme each counts towards.
    struct NewDeco {
        int count = 0;
        std::string themeKey;
    };
    std::map<std::string, int> themeDecoCount_;
    std::map<int, NewDeco> decoCount_;

    // The player-data subscriptions, dropped when the hub is disabled.
    struct Subscriptions {
        host::SubscriptionId completeRoom = 0, roomTypeReward = 0, roomThemeReward = 0, freeAvailable = 0,
                             inventory = 0, challenge = 0;
    };
    std::optional<Subscriptions> subscriptions_;
};

}  // namespace velmo
