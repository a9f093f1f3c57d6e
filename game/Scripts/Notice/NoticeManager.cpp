/*
 * Turns changes in the player's data into a number per notice code, where above 0 means the badge
 * is on. Init subscribes to the hub's events and raises the starting values; later the handlers
 * work out the affected codes again and pass them to TriggerEvent. That caches the value, then
 * calls the code's own subscribers and the shared static event. A widget that registers late is
 * given the cached value at once. New decorations are counted per theme and per decoration, and
 * New_Deco goes off when the theme counts are all 0.
 */
#include "game/Scripts/Notice/NoticeManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/VEYSDK/AdsType.h"
#include "host/core/Debug.h"

namespace velmo {

namespace {

// Null while no hub exists; callers test it, so handlers then do nothing and counts read as 0.
PlayerDatabase* Hub() { return PlayerDatabase::IsInstanceValid() ? PlayerDatabase::Instance() : nullptr; }

bool FirstThemeInProcess(const PlayerDatabase& hub) {
    return hub.Room().GetStatusOfRoomTheme(QLXDefine::FirstThemeID) == RoomThemeStatus::InProcess;
}

// Challenge gifts still owed: one per two completed challenge rooms, less those received.
int ChallengeGiftsOwed(const PlayerDatabase& hub) {
    const PlayerRoomChallenge& challenge = hub.Challenge();
    // The halves round down: 5 completed and 1 received give 2 - 1 = 1. The cast keeps the sum
    // signed, so 2 completed and 3 received give -2 and not a huge unsigned number.
    return challenge.GetTotalRoomCompleted() / 2 - static_cast<int>(challenge.GetListIndexRoomReceived().size());
}

bool ChallengeNotice(const PlayerDatabase& hub) { return ChallengeGiftsOwed(hub) > 0; }

// The whole text is a decimal number that fits an int.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12a" parses as 12 but stops before the end, while an empty text or a
    // number too big for an int sets ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void NoticeManager::Init() {
    if (isInit_) return;
    // Set before the raises below, because TriggerEvent refuses to work until it is true.
    isInit_ = true;
    PlayerDatabase* hub = Hub();
    if (!hub) return;

    // Bound to this component, so a hub destroyed without being disabled is never called.
    Subscriptions s;
    s.completeRoom = hub->Room().ActionOnCompleteRoom.Subscribe(
        this, [this](int room, int type, int theme) { OnCompleteRoom(room, type, theme); });
    s.roomTypeReward =
        hub->Room().ActionOnGetRoomTypeReward.Subscribe(this, [this](int id) { OnGetRoomTypeReward(id); });
    s.roomThemeReward =
        hub->Room().ActionOnGetRoomThemeReward.Subscribe(this, [this](int id) { OnGetRoomThemeReward(id); });
    s.freeAvailable =
        hub->Properties().EventChangeFreeAvailable.Subscribe(this, [this](bool v) { OnChangeFreeAvailable(v); });
    s.inventory = hub->Inventory().OnInventoryChange.Subscribe(
        this, [this](const std::string& id, int count, bool isNew) { OnInventoryChange(id, count, isNew); });
    s.challenge = hub->Challenge().OnCompletedRoom.Subscribe(this, [this] { OnCompletedChallengeRoom(); });
    // The ids are kept as one optional, so OnDisable can tell by a single test whether there is
    // anything to undo.
    subscriptions_ = s;

    const RoomTypeStatus firstType = hub->Room().GetStatusOfRoomType(QLXDefine::TheFirstRoomTypeId);
    // The lock is judged here by the first room type, whereas OnCompleteRoom lifts it by the first
    // theme.
    isLockGacha_ = firstType != RoomTypeStatus::Completed && firstType != RoomTypeStatus::GotReward;

    // Raised only when it holds. Otherwise nothing is cached for the code, and a widget that
    // registers gets no first call.
    if (!isLockGacha_ && hub->Properties().IsFreeAvailable() && !FirstThemeInProcess(*hub))
        TriggerEvent(Notice::Gacha_Available, 1);

    const bool themesClaimable = hub->Room().GetCanClaimRewardRoomThemeCount() > 0;
    TriggerEvent(Notice::Findout_Unlock, hub->Findout().IniNotiFindoutByRoomTheme());
    TriggerEvent(Notice::Room_Type_Reward, hub->Room().GetCanClaimRewardRoomTypeCount() > 0);
    TriggerEvent(Notice::Room_Theme_Reward, themesClaimable);
    TriggerEvent(Notice::Room_Challenge, ChallengeNotice(*hub));
    // Journey joins two sources, owed challenge gifts and claimable themes, so a handler that
    // changes one must also ask about the other before turning it off.
    TriggerEvent(Notice::Journey, ChallengeNotice(*hub) || themesClaimable);
}

void NoticeManager::OnDisable() {
    if (!subscriptions_) return;
    const Subscriptions s = *subscriptions_;
    // Cleared before the hub is looked up, so a second disable returns at the first test.
    subscriptions_.reset();
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    hub->Room().ActionOnCompleteRoom.Unsubscribe(s.completeRoom);
    hub->Room().ActionOnGetRoomTypeReward.Unsubscribe(s.roomTypeReward);
    hub->Room().ActionOnGetRoomThemeReward.Unsubscribe(s.roomThemeReward);
    hub->Properties().EventChangeFreeAvailable.Unsubscribe(s.freeAvailable);
    hub->Inventory().OnInventoryChange.Unsubscribe(s.inventory);
    hub->Challenge().OnCompletedRoom.Unsubscribe(s.challenge);
}

void NoticeManager::TriggerEvent(Notice notice, int value) {
    if (!isInit_) {
        host::Debug::LogError("Notice Manager not init yet");
        return;
    }
    // Cached before the calls, so a subscriber that asks IsNoticeEnable while being called sees
    // the new value.
    cachedValue_[notice] = value;
    // Raises walk a snapshot of the subscribers, so a widget may come or go while it is being called.
    if (const auto found = eventControllers_.find(notice); found != eventControllers_.end())
        found->second.Invoke(notice, value);
    // Comes after the code's own subscribers, and is raised even when the code has none.
    OnTriggerNotice().Invoke(notice, value);
}

host::SubscriptionId NoticeManager::RegisterNotice(Notice notice, NoticeAction action) {
    const host::SubscriptionId id = eventControllers_[notice].Subscribe(action);
    // Brings a late widget up to date; without this it would show nothing until the next raise.
    if (const auto cached = CachedValue(notice)) action(notice, *cached);
    return id;
}

host::SubscriptionId NoticeManager::RegisterNotice(Notice notice, host::Object* owner, NoticeAction action) {
    auto& owners = owners_[notice];
    if (const auto found = owners.find(owner); found != owners.end()) {
        // A live owner has one subscription per notice: a repeated call returns the first id, and
        // the new action is neither stored nor called.
        if (found->second.owner) return found->second.id;
        // A destroyed owner at the same address: drop its old entry before the new one takes its place.
        eventControllers_[notice].Unsubscribe(found->second.id);
    }
    const host::SubscriptionId id = eventControllers_[notice].Subscribe(owner, action);
    // The map key is just an address, so the reference beside it is what tells a live owner from a
    // destroyed one.
    owners[owner] = {host::Ref<host::Object>(owner), id};
    if (const auto cached = CachedValue(notice)) action(notice, *cached);
    return id;
}

void NoticeManager::UnregisterNotice(Notice notice, host::SubscriptionId id) {
    if (const auto found = eventControllers_.find(notice); found != eventControllers_.end())
        found->second.Unsubscribe(id);
    // The owner entry must go with the subscription; left behind, it would make a later
    // registration by that owner return the removed id and subscribe nothing.
    if (const auto owners = owners_.find(notice); owners != owners_.end())
        std::erase_if(owners->second, [id](const auto& entry) { return entry.second.id == id; });
}

void NoticeManager::UnregisterNotice(Notice notice, host::Object* owner) {
    const auto owners = owners_.find(notice);
    if (owners == owners_.end()) return;
    const auto found = owners->second.find(owner);
    if (found == owners->second.end()) return;
    // Copied out first, since the erase below makes the iterator invalid.
    const host::SubscriptionId id = found->second.id;
    owners->second.erase(found);
    UnregisterNotice(notice, id);
}

std::string NoticeManager::GetNoticeText(Notice notice, NoticeIconType iconType) const {
    const PlayerDatabase* hub = Hub();
    // A count the badge would show as negative (more gifts claimed than the halves rule owes) reads as 0.
    const auto owed = [hub] { return hub ? std::max(0, ChallengeGiftsOwed(*hub)) : 0; };
    const auto themes = [hub] { return hub ? hub->Room().GetCanClaimRewardRoomThemeCount() : 0; };
    // Codes with a count of their own return it whatever the icon type, even when it is "0"; the
    // others fall through to the letter or mark.
    switch (notice) {
        case Notice::Room_Type_Reward:
            return std::to_string(hub ? hub->Room().GetCanClaimRewardRoomTypeCount() : 0);
        case Notice::Room_Theme_Reward: return std::to_string(themes());
        case Notice::Gacha_Available: return "1";
        case Notice::Room_Challenge: return std::to_string(owed());
        // The gifts are raised to 0 before the sum, so they cannot eat into the themes: 2 themes
        // with -2 gifts owed read "2", and with 1 owed "3".
        case Notice::Journey: return std::to_string(themes() + owed());
        case Notice::Free_Currency: return std::to_string(GetTotalAdsCurrentAvaiable());
        case Notice::Shop: return std::to_string(GetTotalNoticeShop());
        default: break;
    }
    switch (iconType) {
        case NoticeIconType::Warn: return "!";
        case NoticeIconType::New: return "N";
    }
    return "";
}

// ---- the player-data handlers ----

void NoticeManager::OnCompleteRoom(int roomId, int completedTypeId, int completedThemeId) {
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    // The lock lifts only with a room of the first theme, once that theme is done.
    if (isLockGacha_) {
        const ConfigRoomRecord* room = ConfigManager::ConfigRoom().GetById(roomId);
        const RoomThemeStatus first = hub->Room().GetStatusOfRoomTheme(QLXDefine::FirstThemeID);
        if (room && room->ThemeId == QLXDefine::FirstThemeID &&
            (first == RoomThemeStatus::Completed || first == RoomThemeStatus::GotReward)) {
            isLockGacha_ = false;
            // Raised here because the notice was held back while locked: Init skipped it and
            // OnChangeFreeAvailable returns early.
            if (hub->Properties().IsFreeAvailable()) TriggerEvent(Notice::Gacha_Available, 1);
        }
    }
    // An id of 0 or less means that this room finished no type; the theme id below works the same
    // way.
    if (completedTypeId > 0) TriggerEvent(Notice::Room_Type_Reward, 1);
    // Holds for Completed but not for GotReward, so later rooms raise this again until the first
    // theme's reward has been taken.
    if (hub->Room().GetStatusOfRoomTheme(QLXDefine::FirstThemeID) == RoomThemeStatus::Completed)
        TriggerEvent(Notice::Hive_Unlock, 1);
    if (completedThemeId > 0) {
        TriggerEvent(Notice::Room_Theme_Reward, 1);
        // A finished theme is enough for Journey, so the challenge gifts need no look here.
        TriggerEvent(Notice::Journey, 1);
    }
}

void NoticeManager::OnGetRoomTypeReward(int /*roomTypeId*/) {
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    // Counted again after the claim, so the badge stays on while another type's reward is waiting.
    TriggerEvent(Notice::Room_Type_Reward, hub->Room().GetCanClaimRewardRoomTypeCount() > 0);
}

void NoticeManager::OnGetRoomThemeReward(int /*roomThemeId*/) {
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    if (hub->Room().GetCanClaimRewardRoomThemeCount() <= 0) {
        TriggerEvent(Notice::Room_Theme_Reward, 0);
        // With no theme left to claim, Journey depends on the owed gifts alone.
        TriggerEvent(Notice::Journey, ChallengeNotice(*hub));
    } else {
        TriggerEvent(Notice::Room_Theme_Reward, 1);
        TriggerEvent(Notice::Journey, 1);
    }
}

void NoticeManager::OnCompletedChallengeRoom() {
    PlayerDatabase* hub = Hub();
    if (!hub) return;
    const bool challenge = ChallengeNotice(*hub);
    TriggerEvent(Notice::Room_Challenge, challenge);
    // Claimable themes keep Journey on even when this room brings no gift, as after an odd number
    // of completed rooms.
    TriggerEvent(Notice::Journey, challenge || hub->Room().GetCanClaimRewardRoomThemeCount() > 0);
    TriggerEvent(Notice::Wonder_Unlock, hub->Challenge().NoticeWonder());
}

void NoticeManager::OnChangeFreeAvailable(bool available) {
    PlayerDatabase* hub = Hub();
    // Init holds the gacha notice back under the same two conditions.
    if (!hub || isLockGacha_ || FirstThemeInProcess(*hub)) return;
    TriggerEvent(Notice::Gacha_Available, available);
    // The shop badge has a second source, so it stays on after the free draw is used as long as a
    // rewarded ad is available.
    TriggerEvent(Notice::Shop, available || GetTotalAdsCurrentAvaiable() > 0);
}

void NoticeManager::OnInventoryChange(const std::string& itemId, int /*count*/, bool isAddNewGachaItem) {
    if (!isAddNewGachaItem) return;
    // An item id that is not a plain number cannot be looked up as a decoration, so it raises
    // nothing.
    const std::optional<int> id = WholeNumber(itemId);
    if (!id) return;
    const ConfigDecoRecord* deco = ConfigManager::ConfigDeco().GetDecoById(*id);
    if (!deco) return;
    const std::string themeKey = std::to_string(deco->ThemeId);
    // Both maps grow together: two new pieces of decoration 12 and one of 15, both in theme 3,
    // give theme "3" a count of 3, and 12 and 15 counts of 2 and 1.
    const int themeCount = ++themeDecoCount_[themeKey];
    NewDeco& entry = decoCount_[*id];
    // The theme is kept with the count, so FindNewDeco needs no config lookup to find which theme
    // to lower.
    entry.themeKey = themeKey;
    ++entry.count;
    OnChangeNewItemTheme.Invoke(themeKey, themeCount);
    TriggerEvent(Notice::New_Deco, 1);
}

// ---- new gacha decorations ----

void NoticeManager::OnClickThemeNewGacha(const std::string& themeId) {
    // Uses find so that an unknown theme adds no entry. The decoration counts stay as they are, so
    // FindNewDeco can still answer true for a piece of this theme.
    if (const auto found = themeDecoCount_.find(themeId); found != themeDecoCount_.end()) found->second = 0;
    OnChangeNewItemTheme.Invoke(themeId, 0);
    if (AllNewItemsSeen()) TriggerEvent(Notice::New_Deco, 0);
}

bool NoticeManager::FindNewDeco(const std::string& decoId) {
    const std::optional<int> id = WholeNumber(decoId);
    // Ids are matched as they print, so "0100" is not decoration 100.
    if (!id || std::to_string(*id) != decoId) return false;
    const auto found = decoCount_.find(*id);
    // Seen decorations stay in the map with a count of 0, so a missing entry and a zero count both
    // mean not new.
    if (found == decoCount_.end() || found->second.count <= 0) return false;
    // Reads and clears the count in one step, so the same piece is reported as new once; a second
    // call returns false until another arrives.
    const int n = std::exchange(found->second.count, 0);
    int& themeCount = themeDecoCount_[found->second.themeKey];
    // From a theme count of 3, a piece counted twice leaves 1. If the theme was opened first, its
    // count is already 0, and the floor keeps 0 - 2 from going negative.
    themeCount = std::max(0, themeCount - n);
    OnChangeNewItemTheme.Invoke(found->second.themeKey, themeCount);
    if (AllNewItemsSeen()) TriggerEvent(Notice::New_Deco, 0);
    return true;
}

int NoticeManager::FindThemeHaveNewItem(const std::string& themeId) const {
    const auto found = themeDecoCount_.find(themeId);
    return found == themeDecoCount_.end() ? 0 : found->second;
}

bool NoticeManager::AllNewItemsSeen() const {
    // Goes by the theme totals and not the decoration counts, which is why opening the themes is
    // enough to turn New_Deco off.
    return decoCount_.empty() ||
           std::all_of(themeDecoCount_.begin(), themeDecoCount_.end(), [](const auto& e) { return e.second == 0; });
}

// ---- the rest ----

int NoticeManager::GetTotalAdsCurrentAvaiable() {
    PlayerDatabase* hub = Hub();
    if (!hub) return 0;
    int count = 0;
    // Adds one per kind with a rewarded video available, so the result runs from 0 to 4.
    for (AdsType ads : {AdsType::Free_Coin, AdsType::Free_Energy, AdsType::Free_Gem, AdsType::Free_Hint})
        count += hub->Advertising().HasAdsRewardedVideo(ads, false) ? 1 : 0;
    return count;
}

bool NoticeManager::IsNoticeGacha() {
    PlayerDatabase* hub = Hub();
    // Asks the hub for the present state, not the cached notice value.
    return hub && hub->Properties().IsFreeAvailable() && !FirstThemeInProcess(*hub);
}

void NoticeManager::NoticeShop() {
    // The comparison is passed on as 1 or 0; the number shown on the badge comes from
    // GetNoticeText.
    TriggerEvent(Notice::Shop, GetTotalAdsCurrentAvaiable() > 0 || IsNoticeGacha());
}

void NoticeManager::NoticeCurrency() { TriggerEvent(Notice::Free_Currency, GetTotalAdsCurrentAvaiable() > 0); }

bool NoticeManager::IsNoticeEnable(Notice notice) const {
    const auto cached = CachedValue(notice);
    // A code that was never raised counts as off, just like one raised with 0.
    return cached && *cached > 0;
}

std::optional<int> NoticeManager::CachedValue(Notice notice) const {
    const auto found = cachedValue_.find(notice);
    // None means never raised, which differs from a cached 0: a registering widget is called for 0
    // but not for none.
    if (found == cachedValue_.end()) return std::nullopt;
    return found->second;
}

host::Event<Notice, int>& NoticeManager::OnTriggerNotice() {
    // Created on the first call and shared by the whole program, so code can subscribe before a
    // manager exists.
    static host::Event<Notice, int> event;
    return event;
}

}  // namespace velmo
