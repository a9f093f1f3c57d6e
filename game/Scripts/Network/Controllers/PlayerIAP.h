#pragma once
// PlayerIAP: the player data hub's part for the purchases ledger (PlayerDatabase::IAP): how often each
// product was bought and a history of every pay result handled. A paid product's shop row is granted
// through the hub, shown in the reward popup and announced to the offer screens through the events below.
//
//   iap->OnIAPProcessSuccess += [&ledger](const VEYPayParams& p) { return ledger.OnVeySDKIAPCompleted(p); };
//   if (!ledger.GetPurchasedHintPack1()) ShowHintOffer();
//
// Each order is granted exactly once. Its count and history entry (with the order id) are on disk before
// anything is granted, marked as not granted yet ("GrantPending"); the grant and the mark that it is done
// then reach the disk together, in one save batch. So an entry still pending after a crash is an order
// whose grant never landed: when the channel sends it again it is granted then; a result whose order is
// already done is logged and not granted again. The task a grant hands back completes once the ledger's
// last save of the result is on disk, so the channel is told of the delivery only then.

#include <cstddef>
#include <optional>
#include <string>

#include "game/Scripts/Common/QLXItem.h"
#include "game/Scripts/Configs/Shop/ConfigShopRecord.h"
#include "game/Scripts/Configs/Shop/PackageType.h"
#include "game/Scripts/IAP/PurchaseFailureReason.h"
#include "game/Scripts/IAP/StoreProduct.h"
#include "game/Scripts/Network/Controllers/PlayerPart.h"
#include "game/Scripts/Network/Models/IAPModel.h"
#include "host/core/Event.h"
#include "host/core/Task.h"
#include "publisher-sdk/VeySDKManager/VEYPayParams.h"

namespace velmo {

class PlayerIAP : public PlayerPart {
public:
    // The history's mark of a grant that was recorded but not (yet) done.
    static constexpr const char* kGrantPending = "GrantPending";
    static constexpr const char* kFailWhenAddReward = "FailWhenAddReward";

    PlayerIAP() : PlayerPart("IAP") {}

    // A package row's purchase was handled (its product id).
    host::Event<const std::string&> OnPurchasedPack;
    // The reward popup of a hint pack, or of a home pack, was closed.
    host::Event<> OnPurchasedHintPack;
    host::Event<> OnPurchasedHivePack;

    // Loads the ledger and saves it again.
    host::Task<> Init() override;
    // Loads again, first deleting the entry when deleteLocal; true when anything changed.
    virtual host::Task<bool> Reload(bool deleteLocal);
    // Follows the purchase manager's events, when it exists; Unregister stops that.
    virtual void RegisterEventCallback();
    virtual void UnregisterEventCallback();

    // The grant of a paid product (see above). Results are handled one after another. The task completes
    // when the ledger's last save of this result is on disk, and is faulted when that save failed or the
    // ledger could not be loaded: then nothing of the order may be confirmed.
    host::Task<> OnVeySDKIAPCompleted(const VEYPayParams& param);
    // A failed purchase or verification, recorded in the history and shown as an error alert; no
    // parameters: nothing. The store forms take the product id from the store product.
    void OnVeySDKIAPFailed(PurchaseFailureReason reason, const std::optional<VEYPayParams>& param);
    void OnVeySDKIAPVerifyFailed(const std::string& reason, const std::optional<VEYPayParams>& param);
    void OnIAPFailed(PurchaseFailureReason reason, const StoreProduct& product);
    void OnIAPVerifyFailed(const std::string& reason, const StoreProduct& product);

    // The home packs sell one fixed list each, whatever their row says: coins, tickets and wood. None for
    // any other kind.
    static std::optional<std::string> HivePackRewards(PackageType packType);
    // What buying the row grants, as an item-list text: a home pack's fixed list, else the row's Rewards
    // (before the special energy pack's adjustment).
    static std::string RewardsOf(const ConfigShopRecord& row);
    // A special energy pack bought while its offer shows another theme than the first: every energy item
    // 60 more, every hint point item 25 fewer.
    static void HandleAmountRewardSpecialEnergy(const ConfigShopRecord& row, QLXItemList& rewards);

    // Whether the product of the shop row of that pack kind was ever bought (false without such a row).
    bool GetPurchasedSpecialPack() const;
    bool GetPurchasedReturnPack() const;
    bool GetPurchasedHintPack1() const;
    bool GetPurchasedHintPack2() const;
    bool GetPurchasedHintPack3() const;
    bool GetPurchasedHivePack1() const;
    bool GetPurchasedHivePack2() const;
    bool GetPurchasedHivePack3() const;
    // Forgets the purchases of the second hint pack's product, without saving.
    void RemovePurchasedHintPack2();
    // The ledger record; none while it could not be loaded.
    const IAPModel* DataPurchase() const;

private:
    host::Task<std::optional<IAPModel>> Load();
    // Starts the ledger's save; the task completes once it is on disk.
    host::Task<> Save();
    host::Task<> HandlePayResult(VEYPayParams param, host::Task<> previous, host::TaskCompletionSource<> done);
    // Grants the order recorded at History[at] and marks its entry, in one save batch; the batch's save.
    host::Task<> GrantOrder(const ConfigShopRecord* row, const std::string& productId, std::size_t at);
    void RecordFailure(const std::optional<std::string>& productId, const std::string& reason,
                       const std::string& alertFormat);
    bool IsPurchased(PackageType packType) const;
    // The reward popup's close step of a pack kind.
    void OnRewardClosed(PackageType packType);
    const IAPModel::IAPHistory* FindOrder(const std::string& orderId, const std::string& productId) const;

    IAPModel model_;
    bool held_ = false;     // model_ was read from the store (or made new for a missing entry)
    host::Task<> handling_;  // the last pay result's handling
    host::SubscriptionId successSubscription_ = 0;
    host::SubscriptionId failedSubscription_ = 0;
    host::SubscriptionId verifyFailedSubscription_ = 0;
};

}  // namespace velmo
