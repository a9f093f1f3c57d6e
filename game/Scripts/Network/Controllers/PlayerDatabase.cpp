/*
 * Owns the player's data parts and runs them as one hub. Init starts the loading parts together,
 * waits for them all, and only when none failed starts the second timer, registers the callbacks
 * and marks the data as loaded, which ReloadData requires. Grants and charges arrive as items and
 * go by kind to the part that keeps the count; the list forms run a check over the whole list
 * first, then apply it item by item inside one SaveScope. Awake installs the save loader for the
 * models and OnDestroy takes it out again.
 */
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "game/Scripts/Analytics/AnalyticEventID.h"
#include "game/Scripts/Analytics/AnalyticUserProp.h"
#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Common/LocalizationCategory.h"
#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/GamePlay/SceneController/Menu/UISceneMenu.h"
#include "game/Scripts/Network/Controllers/ItemGrantCheck.h"
#include "game/Scripts/Network/Models/BaseModel.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Object.h"
#include "host/device/SystemInfo.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/Format.h"
#include "host/text/NumberParse.h"
#include "kit/SceneManager/VelmoSceneManager.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/Utils/OxUtils.h"

namespace velmo {

namespace {

// Has to equal the length of the order array in Init, or the progress would not end at exactly 1.
constexpr float kLoadedPartCount = 12.0f;

template <class T>
void MakeIfEmpty(std::unique_ptr<T>& part) {
    // A part handed in by the caller is kept; only a missing one is made with its defaults.
    if (!part) part = std::make_unique<T>();
}

// The inventory key of a decoration item: a coloured decoration counts under its decoration id.
std::string DecoKey(const QLXItem& item) {
    // With the sub-ids "a" and "b" the key is "a"; with no list or an empty one it is the item's
    // own Id. Adding, subtracting, balance and summing all go through this key, so they agree on
    // which entry is meant.
    if (item.ListSubIds && !item.ListSubIds->empty()) return item.ListSubIds->front();
    return item.Id;
}

// The parts whose load faulted or met an unreadable entry, each with one error line.
template <class T>
std::vector<std::string> FailedParts(std::span<PlayerPart* const> parts,
                                     const std::vector<host::Task<T>>& loads) {
    std::vector<std::string> failed;
    // Parts and loads are paired by index, so both must have the same length and order. A faulted
    // load is reported as such even when its part also has a failure text.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string reason;
        if (loads[i].IsFaulted())
            reason = "its load ended with an error";
        else if (parts[i]->IsLoadFailed())
            reason = parts[i]->LoadFailure();
        else
            continue;
        host::Debug::LogError("PlayerDatabase: the part " + parts[i]->Name() + " did not load: " + reason);
        failed.push_back(parts[i]->Name());
    }
    return failed;
}

struct PlayTimeEvent {
    int seconds;
    AnalyticEventID event;
};
// UpdatePreferenceSecond compares these seconds for equality with a count that rises by one, so
// each row matches when the count passes it.
constexpr std::array<PlayTimeEvent, 5> kPlayTimeEvents{{{60, AnalyticEventID::play_1_minute},
                                                        {300, AnalyticEventID::play_5_minute},
                                                        {600, AnalyticEventID::play_10_minute},
                                                        {1200, AnalyticEventID::play_20_minute},
                                                        {1800, AnalyticEventID::play_30_minute}}};

}  // namespace

PlayerDatabase::PlayerDatabase() : PlayerDatabase(Parts{}) {}

PlayerDatabase::PlayerDatabase(Parts parts) : parts_(std::move(parts)) {
    MakeIfEmpty(parts_.Properties);
    MakeIfEmpty(parts_.Energy);
    MakeIfEmpty(parts_.Advertising);
    MakeIfEmpty(parts_.Inventory);
    MakeIfEmpty(parts_.Room);
    MakeIfEmpty(parts_.Hive);
    MakeIfEmpty(parts_.Wonder);
    MakeIfEmpty(parts_.Social);
    MakeIfEmpty(parts_.Tutorial);
    MakeIfEmpty(parts_.IAP);
    MakeIfEmpty(parts_.Notification);
    MakeIfEmpty(parts_.Challenge);
    MakeIfEmpty(parts_.Findout);
    // InvokeRepeating in StartSecondTimer finds the method by this text, so the two strings must
    // stay the same.
    RegisterMethod("UpdateSecondTimer", [this] { UpdateSecondTimer(); });
}

PlayerDatabase::~PlayerDatabase() = default;

void PlayerDatabase::Awake() {
    ManualSingletonActor::Awake();
    // A copy that is not the registered instance stops here, so it neither outlives its scene nor
    // replaces the save loader of the real hub.
    if (!IsRegisteredInstance()) return;
    host::Object::DontDestroyOnLoad(gameObject());
    // A loader already on the game object is used as it is; one is added only when there is none.
    CofferSaveLoader* loader = gameObject()->GetComponent<CofferSaveLoader>();
    if (!loader) loader = gameObject()->AddComponent<CofferSaveLoader>();
    CofferLocalSaveLoader = host::Ref<CofferSaveLoader>(loader);
    BaseModel::SetSaveLoader(CofferLocalSaveLoader);
}

void PlayerDatabase::OnDestroy() {
    // A copy that was never registered must not unhook the callbacks or the loader of the live
    // hub.
    if (IsRegisteredInstance()) {
        Tutorial().UnregisterEventCallback();
        IAP().UnregisterEventCallback();
        if (preferenceSecond_) ActionUpdateSecondTimer.Unsubscribe(preferenceSecond_);
        preferenceSecond_ = 0;
        // Cleared only while it is still this hub's loader, so one installed by somebody else in
        // the meantime stays in place.
        if (BaseModel::SaveLoader() == CofferLocalSaveLoader.Get()) BaseModel::SetSaveLoader({});
    }
    ManualSingletonActor::OnDestroy();
}

host::Task<> PlayerDatabase::Init(ProgressCallback progressCallback, DoneCallback doneCallback,
                                  FailCallback failCallback) {
    // Nothing here resets the flag, not even a failed load, so one object goes through start-up
    // once at most.
    if (initStarted_) {
        host::Debug::LogError("PlayerDatabase: Init was called again; the first start-up stands");
        co_return;
    }
    initStarted_ = true;
    // The hub can be destroyed while the coroutine is suspended. The reference is therefore tested
    // after each co_await, before a member is touched.
    host::Ref<PlayerDatabase> self(this);
    co_await host::Delay(150);
    if (!self) co_return;

    // The tasks are made in this order and FailedParts pairs them by index. Advertising is absent
    // because it has no data to load.
    const std::array<PlayerPart*, 12> order{&Room(), &Properties(),   &Energy(),    &Inventory(),
                                            &Hive(), &Wonder(),       &Social(),    &Tutorial(),
                                            &IAP(),  &Notification(), &Challenge(), &Findout()};
    std::vector<host::Task<>> tasks;
    tasks.reserve(order.size());
    // Every part is started before the first wait, so a slow one does not hold back the start of
    // the others.
    for (PlayerPart* part : order) tasks.push_back(part->StartInit());

    std::function<void(const std::vector<host::Task<>>&)> report;
    if (progressCallback)
        report = [progressCallback](const std::vector<host::Task<>>& all) {
            // Finished tasks are counted afresh on each report: 3 of the 12 give 0.25. A faulted
            // load counts as completed too, so full progress does not mean success.
            int finished = 0;
            for (const auto& task : all) finished += task.IsCompleted() ? 1 : 0;
            progressCallback(static_cast<float>(finished) / kLoadedPartCount);
        };
    co_await tarn::utils::OxUtils::WhenAllEx(tasks, std::move(report));
    if (!self) co_return;

    const std::vector<std::string> failed = FailedParts(std::span<PlayerPart* const>(order), tasks);
    // A single failed part ends the start-up: no timer, no callbacks, no doneCallback, and
    // isLoadedData_ stays false. failCallback receives the names of all parts that failed.
    if (!failed.empty()) {
        if (failCallback) failCallback(failed);
        co_return;
    }

    // Subscribed before the timer starts, because its first tick comes without delay and has to be
    // counted.
    preferenceSecond_ = ActionUpdateSecondTimer.Subscribe(this, [this] { UpdatePreferenceSecond(); });
    StartSecondTimer();
    Tutorial().RegisterEventCallback();
    IAP().RegisterEventCallback();
    QLX::AnalyticsManager::SetUserProperties(host::SystemInfo::deviceUniqueIdentifier(), UserProperties());
    // Set before doneCallback runs, so the callback already finds the hub loaded and may ask for a
    // reload.
    isLoadedData_ = true;
    if (doneCallback) doneCallback();
}

QLX::AnalyticsManager::UserProperties PlayerDatabase::UserProperties() const {
    // The property names are the enumerators' own names, so renaming an enumerator changes the
    // name that analytics receives.
    auto name = [](AnalyticUserProp prop) { return QLXUtil::EnumName(prop); };
    return {{name(AnalyticUserProp::coin), std::to_string(Properties().Coin())},
            {name(AnalyticUserProp::gem), std::to_string(Properties().Gem())},
            {name(AnalyticUserProp::ticket), std::to_string(Properties().Ticket())},
            {name(AnalyticUserProp::voucher), std::to_string(Properties().Voucher())},
            {name(AnalyticUserProp::country), host::SystemInfo::region()},
            {name(AnalyticUserProp::language), host::SystemInfo::systemLanguage()},
            {name(AnalyticUserProp::utmsource), Properties().GetUtmSource().value_or("")},
            {name(AnalyticUserProp::rooms_unlocked), std::to_string(Room().TotalCompletedRoom())}};
}

host::Task<> PlayerDatabase::ReloadData(bool deleteLocal) {
    // Before a successful Init there is nothing to reload, and the call ends without showing the
    // loading screen.
    if (!isLoadedData_) co_return;
    host::Ref<PlayerDatabase> self(this);
    tarn::ui::UIManager::ShowLoading(0);
    // This array and the reloads below must list the same parts in the same order, because
    // FailedParts names a failure by its index. Notification is loaded in Init but not reloaded.
    const std::array<PlayerPart*, 11> order{&Room(),      &Properties(), &Energy(), &Hive(),
                                            &Inventory(), &Wonder(),     &Social(), &Tutorial(),
                                            &IAP(),       &Challenge(),  &Findout()};
    std::vector<host::Task<bool>> reloads{
        Room().Reload(deleteLocal),      Properties().Reload(deleteLocal), Energy().Reload(deleteLocal),
        Hive().Reload(deleteLocal),      Inventory().Reload(deleteLocal),  Wonder().Reload(deleteLocal),
        Social().Reload(deleteLocal),    Tutorial().Reload(deleteLocal),   IAP().Reload(deleteLocal),
        Challenge().Reload(deleteLocal), Findout().Reload(deleteLocal)};
    const std::vector<bool> changed = co_await host::WhenAll(reloads);
    // The blocker goes in every case: a failed reload must not leave the game unusable.
    tarn::ui::UIManager::HideLoading();
    // Tested only after HideLoading, so the loading screen goes away even if the hub was destroyed
    // during the wait.
    if (!self) co_return;
    const std::vector<std::string> failed = FailedParts(std::span<PlayerPart* const>(order), reloads);
    // The names are already in the log by now; the exception tells whoever awaits the task that
    // the reload failed.
    if (!failed.empty()) throw std::runtime_error("PlayerDatabase: the reload failed");
    // Each reload answers whether its part changed. One true is enough to reopen the menu scene on
    // the Room tab; with none the player stays on the current screen.
    if (std::find(changed.begin(), changed.end(), true) == changed.end()) co_return;
    VelmoSceneManager* scenes = VelmoSceneManager::Instance();
    if (!scenes) co_return;
    scenes->ChangeScene("scene_menu", LingoLocalizationManager::GetRandomString(LocalizationCategory::Tip),
                        UISceneMenu::Param(UISceneMenu::MenuTab::Room));
}

void PlayerDatabase::StartSecondTimer() {
    // The first tick has no delay, the following ones come a second apart.
    InvokeRepeating("UpdateSecondTimer", 0.0f, 1.0f);
}

void PlayerDatabase::UpdateSecondTimer() {
    if (!ActionUpdateSecondTimer.Empty()) ActionUpdateSecondTimer.Invoke();
}

void PlayerDatabase::UpdatePreferenceSecond() {
    // The count is read before it is raised. The first tick sees 0 and stores 1, so the
    // sixty-first sees 60, a minute after the first, and logs play_1_minute. As the count lives in
    // PlayerPrefs, it runs on across sessions.
    const int n = host::PlayerPrefs::GetInt(QLXDefine::KeyCountMinutePass, 0);
    host::PlayerPrefs::SetInt(QLXDefine::KeyCountMinutePass, n + 1);
    for (const PlayTimeEvent& row : kPlayTimeEvents)
        if (row.seconds == n) QLX::AnalyticsManager::LogEvent(QLXUtil::EnumName(row.event));
}

bool PlayerDatabase::IsEnoughResource(ItemType itemType, int amount) {
    switch (itemType) {
        case ItemType::Coin:
            return Properties().IsEnoughCoin(amount);
        case ItemType::Gem:
            return Properties().IsEnoughGem(amount);
        case ItemType::Energy:
            return Energy().IsEnoughEnergy(amount);
        case ItemType::HintPoint:
            return Properties().IsEnoughHintPoint(amount);
        case ItemType::Wood:
            return Properties().IsEnoughWood(amount);
        case ItemType::Ticket:
            return Properties().IsEnoughTicket(amount);
        case ItemType::Help:
            return Properties().IsEnoughHelp(amount);
        case ItemType::Voucher:
            return Properties().IsEnoughVoucher(amount);
        default:
            // Kinds without a branch above, decorations and rooms among them, are answered with
            // false whatever the player owns, and the line in the log names the kind.
            host::Debug::LogError(
                host::Format("Need check new resource: {0} - {1}", QLXUtil::EnumName(itemType), amount));
            return false;
    }
}

bool PlayerDatabase::IsEnoughResource(const std::string& itemId, int amount) {
    return IsEnoughResource(QLXItemUtils::GetItemType(itemId), amount);
}

bool PlayerDatabase::AddAResource(const QLXItem& item, const std::string& source, bool instantSave) {
    return AddAResource(&item, source, instantSave);
}

bool PlayerDatabase::AddAResource(const QLXItem* item, const std::string& source, bool instantSave) {
    if (!item) return false;
    const bool roomGrant =
        item->Type == ItemType::Room || item->Type == ItemType::RoomType || item->Type == ItemType::RoomTheme;
    // A completion answers nothing: a room part that could not read its records would record none.
    if (roomGrant && Room().IsLoadFailed()) {
        host::Debug::LogError("PlayerDatabase: a room grant refused: " + Room().LoadFailure());
        return false;
    }
    const int count = item->Count;
    switch (item->Type) {
        case ItemType::Coin:
            return Properties().AddCoin(count, source, instantSave);
        case ItemType::Gem:
            return Properties().AddGem(count, source, instantSave);
        case ItemType::Energy:
            return Energy().AddEnergy(count, source, instantSave);
        case ItemType::HintPoint:
            return Properties().AddHintPoint(count, instantSave);
        case ItemType::Wood:
            return Properties().AddWood(count, source, instantSave);
        case ItemType::Ticket:
            return Properties().AddTicket(count, source, instantSave);
        case ItemType::Help:
            return Properties().AddHelp(count, instantSave);
        case ItemType::Deco:
            return Inventory().AddItem(DecoKey(*item), count, instantSave, false);
        case ItemType::Voucher: {
            // The scope spans both changes, since a voucher grant raises the current count and the
            // earned count. Subtracting a voucher calls SubtractVoucher alone.
            SaveScope one;
            if (!Properties().AddVoucher(count, source, instantSave)) return false;
            return Properties().AddVoucherEarned(count, source, instantSave);
        }
        case ItemType::Room: {
            // A room's id arrives as text, and one that is not a number is refused before anything
            // changes. The item's Count plays no part in the room kinds.
            const std::optional<int> roomId = host::NumberParse::Int(item->Id);
            if (!roomId) return false;
            // A room the tables do not know would count towards unlocking room types.
            if (!ConfigManager::ConfigRoom().GetById(*roomId)) {
                host::Debug::LogError("PlayerDatabase: no room " + item->Id + " to grant");
                return false;
            }
            Room().CompleteRoom(*roomId, 0, false, instantSave);
            return true;
        }
        case ItemType::RoomType:
        case ItemType::RoomTheme: {
            const std::optional<int> id = host::NumberParse::Int(item->Id);
            if (!id) return false;
            const ConfigRoom& rooms = ConfigManager::ConfigRoom();
            const ConfigRoom::Rows* rows =
                item->Type == ItemType::RoomType ? rooms.GetListByTypeId(*id) : rooms.GetListByThemeId(*id);
            if (!rows || rows->empty()) return false;
            // One grant completes every room of the type or theme: rows with the ids 4, 5 and 6
            // make three CompleteRoom calls within this scope.
            SaveScope one;
            for (const ConfigRoomRecord* row : *rows) Room().CompleteRoom(row->Id, 0, false, instantSave);
            return true;
        }
        default:
            return false;
    }
}

bool PlayerDatabase::SubtractAResource(const QLXItem& item, const std::string& sink, bool instantSave) {
    return SubtractAResource(&item, sink, instantSave);
}

// Neither the sign of the count nor the balance is looked at here; the answer is the one the
// owning part gives. Rooms have no branch, so a completed room cannot be taken back this way.
bool PlayerDatabase::SubtractAResource(const QLXItem* item, const std::string& sink, bool instantSave) {
    if (!item) return false;
    const int count = item->Count;
    switch (item->Type) {
        case ItemType::Coin:
            return Properties().SubtractCoin(count, sink, instantSave);
        case ItemType::Gem:
            return Properties().SubtractGem(count, sink, instantSave);
        case ItemType::Energy:
            return Energy().SubtractEnergy(count, sink, instantSave);
        case ItemType::HintPoint:
            return Properties().SubtractHintPoint(count, instantSave);
        case ItemType::Wood:
            return Properties().SubtractWood(count, instantSave);
        case ItemType::Ticket:
            return Properties().SubtractTicket(count, sink, instantSave);
        case ItemType::Help:
            return Properties().SubtractHelp(count, instantSave);
        case ItemType::Deco:
            return Inventory().SubItem(DecoKey(*item), count, instantSave);
        case ItemType::Voucher:
            return Properties().SubtractVoucher(count, sink, instantSave);
        default:
            return false;
    }
}

bool PlayerDatabase::AddListResources(const QLXItemList& lstItems, const std::string& source) {
    return AddListResources(&lstItems, source);
}

bool PlayerDatabase::AddListResources(const QLXItemList* lstItems, const std::string& source) {
    // The check covers the whole list before the first item is added, so an unknown room or a
    // count that would overflow is refused with nothing changed.
    if (!lstItems || !CanAddWhole(*lstItems)) return false;
    SaveScope one;
    for (const QLXItem& item : *lstItems)
        if (!AddAResource(&item, source, false)) return false;  // past the check only a part's own refusal
    return true;
}

bool PlayerDatabase::SubtractListResources(const QLXItemList& lstItems, int itemName,
                                           const std::string& sink) {
    return SubtractListResources(&lstItems, itemName, sink);
}

bool PlayerDatabase::SubtractListResources(const QLXItemList* lstItems, int, const std::string& sink) {
    // As with grants, the check runs over the whole list before the first item is taken. The
    // unnamed int argument is not used.
    if (!lstItems || !CanSubtractWhole(*lstItems)) return false;
    SaveScope one;
    for (const QLXItem& item : *lstItems)
        if (!SubtractAResource(&item, sink, false)) return false;
    return true;
}

std::optional<long long> PlayerDatabase::Balance(const QLXItem& item) const {
    // An empty answer means the kind has no count, as with rooms: CanAddWhole then skips the
    // limit, while CanSubtractWhole refuses. The result is a long long so that a sum can be added
    // to it without overflowing int.
    switch (item.Type) {
        case ItemType::Coin:
            return Properties().Coin();
        case ItemType::Gem:
            return Properties().Gem();
        case ItemType::Energy:
            return Energy().Energy();
        case ItemType::HintPoint:
            return Properties().HintPoint();
        case ItemType::Wood:
            return Properties().Wood();
        case ItemType::Ticket:
            return Properties().Ticket();
        case ItemType::Help:
            return Properties().Help();
        case ItemType::Deco:
            return Inventory().GetItemCount(DecoKey(item));
        case ItemType::Voucher:
            // Both counts grow with a grant: the larger one reaches the limit first.
            return std::max(Properties().Voucher(), Properties().VoucherEarned());
        default:
            return std::nullopt;
    }
}

PlayerPart* PlayerDatabase::OwnerOf(ItemType type) const {
    switch (type) {
        case ItemType::Energy:
            return &Energy();
        case ItemType::Deco:
            return &Inventory();
        case ItemType::Room:
        case ItemType::RoomType:
        case ItemType::RoomTheme:
            return &Room();
        default:
            // Also taken for kinds the hub does not know. CanAddWhole has refused those before it
            // asks, and CanSubtractWhole refuses them later for want of a balance.
            return &Properties();
    }
}

namespace {
// The items of a list summed by what they change: a kind, and a decoration's id.
std::map<std::pair<ItemType, std::string>, std::pair<const QLXItem*, long long>> Summed(const QLXItemList& items) {
    std::map<std::pair<ItemType, std::string>, std::pair<const QLXItem*, long long>> sums;
    for (const QLXItem& item : items) {
        // Only decorations are told apart by key; for other kinds the id is ignored. Coin items of
        // 30 and 50 share one entry of 80, while two different decorations keep an entry each.
        auto& [first, sum] = sums[{item.Type, item.Type == ItemType::Deco ? DecoKey(item) : std::string()}];
        // A new entry starts with a null pointer, filled by the first item of its group. It points
        // into the caller's list, so the result must not outlive that list.
        if (!first) first = &item;
        sum += item.Count;
    }
    return sums;
}
}  // namespace

bool PlayerDatabase::CanAddWhole(const QLXItemList& items) const {
    // Sorts out empty lists, counts of zero or less and kinds that cannot be granted, so the loop
    // below meets valid kinds only.
    if (!ItemGrantCheck::CanGrantWhole(items)) return false;
    for (const QLXItem& item : items) {
        if (OwnerOf(item.Type)->IsLoadFailed()) return false;
        if (item.Type != ItemType::Room && item.Type != ItemType::RoomType && item.Type != ItemType::RoomTheme)
            continue;
        // The next lines repeat the room checks of AddAResource, so that a bad id or a type or
        // theme without rooms is found before the first item is granted.
        const std::optional<int> id = host::NumberParse::Int(item.Id);
        if (!id) return false;
        const ConfigRoom& rooms = ConfigManager::ConfigRoom();
        if (item.Type == ItemType::Room && !rooms.GetById(*id)) return false;
        const ConfigRoom::Rows* rows = item.Type == ItemType::RoomType  ? rooms.GetListByTypeId(*id)
                                       : item.Type == ItemType::RoomTheme ? rooms.GetListByThemeId(*id)
                                                                          : nullptr;
        if (item.Type != ItemType::Room && (!rows || rows->empty())) return false;
    }
    for (const auto& [what, sum] : Summed(items)) {
        const std::optional<long long> balance = Balance(*sum.first);
        // Compared as a sum for the whole list, because items that fit one by one may not fit
        // together. With a balance of 2147483600, a sum of 40 passes and one of 100 exceeds the
        // int limit of 2147483647.
        if (balance && *balance + sum.second > INT_MAX) return false;
    }
    return true;
}

bool PlayerDatabase::CanSubtractWhole(const QLXItemList& items) const {
    // Without this an empty list would pass both loops and count as a charge that went through.
    if (items.empty()) return false;
    for (const QLXItem& item : items)
        if (item.Count <= 0 || OwnerOf(item.Type)->IsLoadFailed()) return false;
    for (const auto& [what, sum] : Summed(items)) {
        const std::optional<long long> balance = Balance(*sum.first);
        // Two items of 60 coins against 100 are refused because their sum of 120 is compared,
        // although each alone would pass.
        if (!balance || *balance < sum.second) return false;
    }
    return true;
}

void PlayerDatabase::OnFinishTutorialBigStep(const std::string& bigStep) {
    Tutorial().FinishBigStep(bigStep);
}

}  // namespace velmo
