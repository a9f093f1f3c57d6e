/*
 * Turns the store manager's pay results into shop rewards and keeps a ledger of purchases and
 * failures. OnVeySDKIAPCompleted queues each result behind the previous one through handling_.
 * HandlePayResult looks the order up in the ledger, saves a new one as pending, and only then lets
 * GrantOrder add the rewards and close the entry. The task given to the manager follows the last
 * save, so a fault means the order was not secured. Failures go through RecordFailure, which adds
 * an entry and shows an alert. The pack queries read the purchase counts kept in the same record.
 */
#include "game/Scripts/Network/Controllers/PlayerIAP.h"

#include <limits>
#include <memory>
#include <utility>

#include "game/Scripts/Common/QLXDefine.h"
#include "game/Scripts/Common/QLXItemUtils.h"
#include "game/Scripts/Configs/ConfigManager.h"
#include "game/Scripts/IAP/IAPManager.h"
#include "game/Scripts/Network/Controllers/PlayerDatabase.h"
#include "game/Scripts/Network/SyncData/SaveScope.h"
#include "game/Scripts/Network/Models/SaveIdentifier.h"
#include "game/Scripts/UI/Reward/UIRewardDlg.h"
#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Debug.h"
#include "host/core/Ref.h"
#include "host/storage/PlayerPrefs.h"
#include "host/text/Format.h"
#include "ui-framework/UI/Scripts/Base/UIManager.h"
#include "ui-framework/UI/Scripts/UIPopup/UIPopupName.h"

namespace velmo {

namespace {

constexpr int kSpecialEnergyBonus = 60;
constexpr int kSpecialHintCut = 25;

// An already failed task, for calls refused because the record is not held: the caller must not
// take them for done.
host::Task<> Faulted() {
    host::TaskCompletionSource<> failed;
    failed.TrySetFaulted();
    return failed.GetTask();
}

// Completes `done` as `save` completes.
host::Task<> Follow(host::Task<> save, host::TaskCompletionSource<> done) {
    // The outcome is read from IsFaulted after the wait and passed on, so whoever waits on `done`
    // sees a failed save as a failure.
    co_await save;
    if (save.IsFaulted())
        done.TrySetFaulted();
    else
        done.TrySetResult();
}

// The shop row of a store product; an empty id names none (rows sold for currency have no product id).
const ConfigShopRecord* RowOf(const std::string& productId) {
    return productId.empty() ? nullptr : ConfigManager::ConfigShop().GetByProductId(productId);
}

// Added in a wider type, so the sum cannot overflow before it is clamped: the int maximum plus 1
// stays the int maximum. There is no floor at zero; 10 and -25 give -15.
int AddClamped(int value, int delta) {
    const long long sum = static_cast<long long>(value) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

// held_ is set only by a load that worked, and the other methods rely on it before they change or
// save the ledger. The closing Save is started without waiting for it.
host::Task<> PlayerIAP::Init() {
    const std::weak_ptr<void> alive = Alive();
    std::optional<IAPModel> loaded = co_await Load();
    if (alive.expired()) co_return;
    held_ = loaded.has_value();
    if (!held_) co_return;  // unreadable: kept as it is on disk
    model_ = std::move(*loaded);
    Save();
}

host::Task<bool> PlayerIAP::Reload(bool deleteLocal) {
    return ReloadRecord(model_, held_, std::string(SaveIdentifier::IAP), deleteLocal);
}

host::Task<std::optional<IAPModel>> PlayerIAP::Load() {
    return LoadRecord<IAPModel>(std::string(SaveIdentifier::IAP));
}

// Saving while the record is not held would put the model in memory over an entry that could not
// be read.
host::Task<> PlayerIAP::Save() {
    if (!held_) {
        RefuseChange("Save");
        return Faulted();
    }
    return model_.SaveLocal();
}

// Null tells a caller that the ledger is not held, which an empty model could not. The pointer
// leads to the live model, so its contents change with later purchases.
const IAPModel* PlayerIAP::DataPurchase() const {
    return held_ ? &model_ : nullptr;
}

// ---- the manager's events ----

void PlayerIAP::RegisterEventCallback() {
    if (!IAPManager::IsInstanceValid()) return;
    IAPManager* manager = IAPManager::Instance();
    // Drops earlier subscriptions first; registering twice would otherwise deliver each result
    // twice. The handlers capture `this`, so they must be unregistered before the part is
    // destroyed.
    UnregisterEventCallback();
    successSubscription_ =
        manager->OnIAPProcessSuccess.Subscribe([this](const VEYPayParams& p) { return OnVeySDKIAPCompleted(p); });
    failedSubscription_ = manager->OnIAPProcessFailed.Subscribe(
        [this](PurchaseFailureReason reason, const std::optional<VEYPayParams>& p) { OnVeySDKIAPFailed(reason, p); });
    verifyFailedSubscription_ = manager->OnIAPVerifyFailed.Subscribe(
        [this](const std::string& reason, const std::optional<VEYPayParams>& p) { OnVeySDKIAPVerifyFailed(reason, p); });
}

void PlayerIAP::UnregisterEventCallback() {
    if (!IAPManager::IsInstanceValid()) return;
    IAPManager* manager = IAPManager::Instance();
    if (!manager) return;  // shutting down: the manager no longer answers
    // An id of 0 stands for no subscription. The ids are reset to 0 below, so a second call does
    // nothing.
    if (successSubscription_) manager->OnIAPProcessSuccess.Unsubscribe(successSubscription_);
    if (failedSubscription_) manager->OnIAPProcessFailed.Unsubscribe(failedSubscription_);
    if (verifyFailedSubscription_) manager->OnIAPVerifyFailed.Unsubscribe(verifyFailedSubscription_);
    successSubscription_ = failedSubscription_ = verifyFailedSubscription_ = 0;
}

// ---- the grant ----

host::Task<> PlayerIAP::OnVeySDKIAPCompleted(const VEYPayParams& param) {
    // Without a product there is no row to grant from, so the result is answered as complete, not
    // as failed.
    if (!param.productId) {
        host::Debug::LogError("IAP: a pay result without a product; nothing granted");
        return host::CompletedTask();
    }
    if (!held_) {
        RefuseChange("the grant of " + *param.productId);
        return Faulted();
    }
    // Each call waits on the task of the call before it and then takes its place in handling_, so
    // results A, B and C run in that order. A failed grant is reported through `done`, not through
    // the chain, and does not hold up the next result.
    host::TaskCompletionSource<> done;
    handling_ = HandlePayResult(param, handling_, done);
    return done.GetTask();
}

// Both ids have to match. The pointer leads into the History vector and is good only until that
// vector changes.
const IAPModel::IAPHistory* PlayerIAP::FindOrder(const std::string& orderId, const std::string& productId) const {
    for (const IAPModel::IAPHistory& entry : model_.History)
        if (entry.OrderId == orderId && entry.ProductId == productId) return &entry;
    return nullptr;
}

// The parameters are taken by value because the coroutine waits first and goes on after the
// caller's own objects may be gone.
host::Task<> PlayerIAP::HandlePayResult(VEYPayParams param, host::Task<> previous,
                                        host::TaskCompletionSource<> done) {
    const std::weak_ptr<void> alive = Alive();
    co_await previous;  // one result after another
    // held_ is tested again because the record may have been reloaded while this result waited for
    // its turn.
    if (alive.expired() || !held_) {
        done.TrySetFaulted();
        co_return;
    }
    const std::string productId = *param.productId;
    const std::string orderId = param.orderId.value_or(std::string());
    if (orderId.empty()) {
        host::Debug::LogError("IAP: the pay result of " + productId + " names no order; granted unchecked");
    }
    // An empty order id is never looked up: two separate purchases of one product without an order
    // would otherwise pass for the same one.
    const IAPModel::IAPHistory* found = orderId.empty() ? nullptr : FindOrder(orderId, productId);
    const ConfigShopRecord* row = RowOf(productId);
    // An entry still pending was recorded, but its grant never reached the disk (the two land together).
    if (found && (found->Success || found->FailReason != kGrantPending)) {
        host::Debug::LogError("IAP: order " + orderId + " of " + productId + " was handled already; not granted again");
        co_await Follow(Save(), done);  // confirmed once the ledger holding it is on disk
        co_return;
    }
    if (found) {
        host::Debug::LogError("IAP: order " + orderId + " of " + productId + " was recorded but not granted; granted now");
        // The purchase count is not raised here, as that happened when the entry was first
        // recorded. The entry is passed as an index, the distance from the start of the vector.
        co_await Follow(GrantOrder(row, productId, static_cast<std::size_t>(found - model_.History.data())), done);
        co_return;
    }

    // The count and the entry go to disk before anything is granted.
    const std::string rewardsText = row ? RewardsOf(*row) : std::string();
    // A first purchase creates the count at 0 and makes it 1. The reference is not used after the
    // wait below, where the map may change.
    int& count = model_.AllPurchases[productId];
    count = AddClamped(count, 1);
    // kGrantPending marks an entry as recorded but not granted; it is how a repeat of the order
    // after a crash is told from one already finished.
    IAPModel::IAPHistory entry(productId, rewardsText, kGrantPending);
    entry.OrderId = orderId;
    model_.History.push_back(std::move(entry));
    const std::size_t at = model_.History.size() - 1;
    host::Task<> recorded = Save();
    co_await recorded;
    if (alive.expired()) {
        done.TrySetFaulted();
        co_return;
    }
    // The entry is taken off only while it is still the last one, since a failure recorded during
    // the wait may have been added behind it.
    if (recorded.IsFaulted()) {
        // Not on disk: grant nothing now. The order stays unconfirmed and comes again.
        if (at + 1 == model_.History.size()) model_.History.pop_back();
        // Undoes the count: 3 goes back to 2, while 1 removes the product altogether, as it was
        // before a first purchase.
        if (int& again = model_.AllPurchases[productId]; again <= 1)
            model_.AllPurchases.erase(productId);
        else
            --again;
        host::Debug::LogError("IAP: the purchase of " + productId + " (order " + orderId +
                              ") could not be recorded; nothing granted");
        done.TrySetFaulted();
        co_return;
    }
    co_await Follow(GrantOrder(row, productId, at), done);
}

// Nothing is awaited in here, so the body runs to its end within the call and its reference
// parameters stay good. The entry is found by index because `mark` must also cope with a ledger
// that has become shorter.
host::Task<> PlayerIAP::GrantOrder(const ConfigShopRecord* row, const std::string& productId, std::size_t at) {
    const std::weak_ptr<void> alive = Alive();
    // Replacing the pending reason closes the order, whether it succeeded or not: HandlePayResult
    // then answers a repeat with a save and no second grant.
    auto mark = [this, at](bool success, const std::string& reason) {
        if (at >= model_.History.size()) return;  // the ledger was reloaded meanwhile
        model_.History[at].Success = success;
        model_.History[at].FailReason = reason;
    };

    // The grant and the entry that says it is done reach the disk in one batch.
    SaveScope one;
    if (!row) {
        host::Debug::LogError("IAP: no shop row for product " + productId + "; nothing granted");
        mark(false, QLXUtil::EnumName(PurchaseFailureReason::ProductUnavailable));
    } else {
        const std::string rewardsText = RewardsOf(*row);
        std::optional<QLXItemList> rewards = QLXItemUtils::ParseStringToListItem(rewardsText);
        if (rewards && !rewards->empty()) {
            // Adjusted before the rewards are added, so the player receives the same amounts the
            // reward dialog shows.
            HandleAmountRewardSpecialEnergy(*row, *rewards);
            PlayerDatabase* hub = PlayerDatabase::Instance();
            if (hub && hub->AddListResources(*rewards, "Shop")) {
                mark(true, "");
                auto shown = std::make_shared<UIRewardDlg::Param>();
                shown->Type = UIRewardDlg::ViewType::Congratulation;
                shown->ListItems = *rewards;
                // Copied because the callback runs when the dialog closes, long after this call;
                // the weak token tells it whether the part still exists.
                const PackageType packType = row->PackType;
                shown->OnCloseCallback = [this, alive, packType] {
                    if (!alive.expired()) OnRewardClosed(packType);
                };
                tarn::ui::UIManager::ShowPopup(tarn::ui::ToString(tarn::ui::UIPopupName::Reward), shown);
            } else {
                mark(false, kFailWhenAddReward);
                tarn::ui::UIManager::ShowAlertMessage(
                    host::Format("Fail to Add Rewards {0} - {1}", productId, rewardsText), tarn::ui::AlertType::Normal);
            }
        } else {
            mark(true, "");  // a row that grants nothing is handled
        }
        tarn::ui::UIManager::ShowAlertMessage(QLXUtil::EnumName(row->Type), tarn::ui::AlertType::Normal);
        if (row->Type == PowerType::Package) OnPurchasedPack.Invoke(row->ProductId);
    }
    // Called while `one` is still alive, so the marked ledger joins the same batch as the
    // resources; the scope ends only after the return value is made.
    return Save();
}

// Runs when the reward dialog is closed, so listeners to the hint and hive pack events hear of a
// purchase only after the player has seen its rewards.
void PlayerIAP::OnRewardClosed(PackageType packType) {
    switch (packType) {
        case PackageType::SpecialEnergyPack:
            // Stores which offer was bought by copying the value of the offer shown: if 4 was
            // shown, KeyBuyEnergy becomes 4.
            host::PlayerPrefs::SetInt(QLXDefine::KeyBuyEnergy, host::PlayerPrefs::GetInt(QLXDefine::KeyShowSpecialEnergy));
            break;
        case PackageType::HintPack1:
        case PackageType::HintPack2:
        case PackageType::HintPack3:
            host::PlayerPrefs::SetString(QLXDefine::KeyHintOffer, "");
            OnPurchasedHintPack.Invoke();
            break;
        case PackageType::HivePack1:
        case PackageType::HivePack2:
        case PackageType::HivePack3:
            host::PlayerPrefs::SetString(QLXDefine::KeyHiveOffer, "");
            OnPurchasedHivePack.Invoke();
            break;
        default:
            break;
    }
}

// These texts replace the row's own and go through the same ParseStringToListItem, so they must
// keep its format. None, for other packs, makes RewardsOf fall back to the row.
std::optional<std::string> PlayerIAP::HivePackRewards(PackageType packType) {
    switch (packType) {
        case PackageType::HivePack1: return "1_20000;6_5;5_20";
        case PackageType::HivePack2: return "1_50000;6_10;5_50";
        case PackageType::HivePack3: return "1_100000;6_20;5_100";
        default: return std::nullopt;
    }
}

// The ledger entry and the grant both take their text from here, so what is recorded matches what
// is parsed. The special energy change comes later and does not show in the recorded text.
std::string PlayerIAP::RewardsOf(const ConfigShopRecord& row) {
    return HivePackRewards(row.PackType).value_or(row.Rewards);
}

void PlayerIAP::HandleAmountRewardSpecialEnergy(const ConfigShopRecord& row, QLXItemList& rewards) {
    if (row.PackType != PackageType::SpecialEnergyPack) return;
    // The offer shown for the first theme carries the row's own amounts.
    if (host::PlayerPrefs::GetInt(QLXDefine::KeyShowSpecialEnergy) == QLXDefine::FirstThemeID) return;
    // A row with 100 Energy and 30 HintPoint becomes 160 and 5; items of other types keep their
    // counts.
    for (QLXItem& item : rewards) {
        if (item.Type == ItemType::Energy) item.Count = AddClamped(item.Count, kSpecialEnergyBonus);
        if (item.Type == ItemType::HintPoint) item.Count = AddClamped(item.Count, -kSpecialHintCut);
    }
}

// ---- failures ----

void PlayerIAP::RecordFailure(const std::optional<std::string>& productId, const std::string& reason,
                              const std::string& alertFormat) {
    // A missing product id becomes an empty one, which finds no row and records empty rewards.
    const std::string id = productId.value_or(std::string());
    const ConfigShopRecord* row = RowOf(id);
    // The entry is given no order id, so a later success of the same product is not taken for a
    // repeat. The alert below is shown even when the ledger is not held and nothing is recorded.
    if (held_) {
        model_.History.emplace_back(id, row ? row->Rewards : std::string(), reason);
        Save();
    } else {
        RefuseChange("recording a failed purchase");
    }
    tarn::ui::UIManager::ShowAlertMessage(host::Format(alertFormat, id, reason), tarn::ui::AlertType::Error);
}

void PlayerIAP::OnVeySDKIAPFailed(PurchaseFailureReason reason, const std::optional<VEYPayParams>& param) {
    // Without pay parameters there is no product to name, so neither an entry nor an alert is
    // made.
    if (!param) return;
    RecordFailure(param->productId, QLXUtil::EnumName(reason), "Purchase {0} failed! Error: {1}");
}

void PlayerIAP::OnVeySDKIAPVerifyFailed(const std::string& reason, const std::optional<VEYPayParams>& param) {
    if (!param) return;
    RecordFailure(param->productId, reason, "Verify {0} with server failed! Error: {1}");
}

void PlayerIAP::OnIAPFailed(PurchaseFailureReason reason, const StoreProduct& product) {
    RecordFailure(product.definition.id, QLXUtil::EnumName(reason), "Purchase {0} failed! Error: {1}");
}

void PlayerIAP::OnIAPVerifyFailed(const std::string& reason, const StoreProduct& product) {
    RecordFailure(product.definition.id, reason, "Verify {0} with server failed! Error: {1}");
}

// ---- pack queries ----

bool PlayerIAP::IsPurchased(PackageType packType) const {
    const ConfigShopRecord* row = ConfigManager::ConfigShop().GetByPackType(packType);
    if (!row) return false;
    auto it = model_.AllPurchases.find(row->ProductId);
    return it != model_.AllPurchases.end() && it->second > 0;
}

bool PlayerIAP::GetPurchasedSpecialPack() const { return IsPurchased(PackageType::SpecialEnergyPack); }
bool PlayerIAP::GetPurchasedReturnPack() const { return IsPurchased(PackageType::ReturnPack); }
bool PlayerIAP::GetPurchasedHintPack1() const { return IsPurchased(PackageType::HintPack1); }
bool PlayerIAP::GetPurchasedHintPack2() const { return IsPurchased(PackageType::HintPack2); }
bool PlayerIAP::GetPurchasedHintPack3() const { return IsPurchased(PackageType::HintPack3); }
bool PlayerIAP::GetPurchasedHivePack1() const { return IsPurchased(PackageType::HivePack1); }
bool PlayerIAP::GetPurchasedHivePack2() const { return IsPurchased(PackageType::HivePack2); }
bool PlayerIAP::GetPurchasedHivePack3() const { return IsPurchased(PackageType::HivePack3); }

// Removes only the count, so GetPurchasedHintPack2 turns false while the History entries stay. The
// change is in memory until a later Save.
void PlayerIAP::RemovePurchasedHintPack2() {
    if (const ConfigShopRecord* row = ConfigManager::ConfigShop().GetByPackType(PackageType::HintPack2))
        model_.AllPurchases.erase(row->ProductId);
}

}  // namespace velmo
