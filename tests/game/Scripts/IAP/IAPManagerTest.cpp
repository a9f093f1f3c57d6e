/*
 * Drives the purchase manager from request to confirmation against a fake back end that records
 * each call and lets a test answer by hand. A test starts the glue, subscribes a handler, requests
 * a product and feeds in a pay result; the manager raises the product to the handler and confirms
 * the order only when the handler's task has completed. The handler's notes, the fake's call list
 * and the one save task are the shared state that the checks read. Shop rows have to be loaded
 * before the glue starts, since the product list is built from them.
 */
#include "game/Scripts/IAP/IAPManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Utils/QLXUtil.h"
#include "host/core/Task.h"
#include "publisher-sdk/VeySDKManager/VeySDKInterfaceNoAd.h"
#include "tests/game/Scripts/VEYSDK/PublisherGlueTest.h"

namespace velmo::testing {
namespace {

using Strings = std::vector<std::string>;

class Purchases : public PublisherGlueTest {
public:
    Purchases() {
        // Rows 2 and 4 share pack.starter at 0.99 and 9.99, so the price shows which of them won.
        // The other prices cover a fraction just above a whole number (4.01) and a number that is
        // already whole (6).
        LoadShop({
            "1\tCoins\tCoin\t100\t0\tfalse\t1_100\t\t\t0\t0\t",
            "2\tStarter\tPackage\t1\t0.99\tfalse\t1_5000;2_50\tpack.starter\t\t0\t0\t",
            "3\tGems\tGem\t1\t4.01\tfalse\t2_100\tpack.gems\t\t0\t0\t",
            "4\tStarter again\tPackage\t1\t9.99\tfalse\t1_1\tpack.starter\t\t0\t0\t",
            "5\tBig\tPackage\t1\t6\tfalse\t1_1\tpack.big\t\t0\t0\t",
        });
    }

    // Subscribes a handler that writes what it was given and hands back the save in `save`.
    void Subscribe() {
        // The manager waits on the returned task before it confirms. A missing field is written as
        // "?" instead of dereferencing an empty optional.
        iap->OnIAPProcessSuccess += [this](const VEYPayParams& p) -> host::Task<> {
            granted.push_back(p.productId.value_or("?") + "/" + p.orderId.value_or("?"));
            return save.GetTask();
        };
    }
    Strings Confirmed() const {
        Strings confirmed;
        // The fake's list also holds calls such as Pay and Login, so only entries that begin with
        // the confirmation's name are kept, in call order.
        for (const std::string& call : fake->calls)
            if (call.rfind("SetPropDeliveredComplete(", 0) == 0) confirmed.push_back(call);
        return confirmed;
    }

    Strings granted;
    // All results in a test share this one task: until it is completed no handler from Subscribe()
    // is done, and afterwards each later result finds it already done.
    host::TaskCompletionSource<> save;
};

TEST_F(Purchases, TheProductListTakesTheFirstRowOfEachProductWithAWholePrice) {
    StartGlue();
    ASSERT_EQ(iap->VeySDKProducts.size(), 3u);
    const VEYPayParams starter = *iap->GetVEYPayParamsByProductId("pack.starter");
    EXPECT_EQ(starter.productName, "Starter");
    EXPECT_EQ(starter.productDesc, "description");
    // Prices are rounded up, not to the nearest: 0.99 becomes 1, 4.01 becomes 5 and 6 stays 6.
    EXPECT_EQ(starter.price, 1);
    EXPECT_EQ(iap->GetVEYPayParamsByProductId("pack.gems")->price, 5);
    EXPECT_EQ(iap->GetVEYPayParamsByProductId("pack.big")->price, 6);
    EXPECT_FALSE(starter.extension);
    EXPECT_FALSE(starter.orderId);
    EXPECT_EQ(starter.buyNum, 0);
    EXPECT_FALSE(iap->GetVEYPayParamsByProductId(""));
    EXPECT_FALSE(iap->GetVEYPayParamsByProductId("pack.none"));
}

TEST_F(Purchases, ARowWhosePriceIsNoWholeAmountIsLeftOutWithAnErrorLine) {
    // 1e30 parses as a number but lies far beyond the range of a 64-bit integer, so there is no
    // whole amount to store. Only this row is reported, hence exactly one error line.
    LoadShop({"6\tHuge\tPackage\t1\t1e30\tfalse\t1_1\tpack.huge\t\t0\t0\t"});
    StartGlue();
    EXPECT_FALSE(iap->GetVEYPayParamsByProductId("pack.huge"));
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

TEST_F(Purchases, ASecondRequestWhileOneIsPendingIsRefusedOnceAndTheThirdGoesThrough) {
    StartGlue();
    std::vector<std::string> failures;
    iap->OnIAPProcessFailed += [&](PurchaseFailureReason reason, const std::optional<VEYPayParams>& p) {
        failures.push_back(QLXUtil::EnumName(reason) + (p ? " with" : " none"));
    };
    // Calls made during the start are dropped, so the exact comparison below sees only what the
    // requests caused.
    fake->calls.clear();
    iap->PurchaseAProduct("pack.starter", "");
    EXPECT_TRUE(iap->IsPurchaseInProgress());
    iap->PurchaseAProduct("pack.gems", "");
    // The refusal also clears the pending state. That is why the third request reaches the channel
    // although the first one was never answered.
    EXPECT_FALSE(iap->IsPurchaseInProgress());
    EXPECT_EQ(failures, Strings{"ExistingPurchasePending none"});
    iap->PurchaseAProduct("pack.gems", "");
    EXPECT_EQ(fake->calls, (Strings{"Pay(pack.starter)", "Pay(pack.gems)"}));
}

TEST_F(Purchases, AnUnknownProductSendsARecordWithoutFieldsForTheChannelToRefuse) {
    StartGlue();
    fake->calls.clear();
    iap->PurchaseAProduct("pack.none", "");
    // The failed lookup does not stop the request: the channel is still called, with a record
    // whose product id is unset.
    EXPECT_EQ(fake->calls, Strings{"Pay(<unset>)"});
}

TEST_F(Purchases, LoggedOutARequestBecomesALogInAndTheNextOneIsRefused) {
    StartGlue(false);
    int refused = 0;
    iap->OnIAPProcessFailed += [&](PurchaseFailureReason, const std::optional<VEYPayParams>&) { ++refused; };
    fake->calls.clear();
    iap->PurchaseAProduct("pack.starter", "");
    iap->PurchaseAProduct("pack.starter", "");
    // Two requests give one Login, no Pay and one failure, so the first request already blocks the
    // second while the log-in is open.
    EXPECT_EQ(fake->calls, Strings{"Login"});
    EXPECT_EQ(refused, 1);
}

TEST_F(Purchases, APaidResultRaisesTheNamedProductWithItsOrderAndConfirmsOnceTheSaveIsOnDisk) {
    StartGlue();
    Subscribe();
    iap->PurchaseAProduct("pack.starter", "");
    // The result names another product than the one requested, and the result's product is the one
    // granted.
    fake->OnPayResult(0, "pack.gems", "order-1");
    EXPECT_FALSE(iap->IsPurchaseInProgress());
    EXPECT_EQ(granted, Strings{"pack.gems/order-1"});
    EXPECT_TRUE(Confirmed().empty()) << "the save is not on disk yet";
    save.SetResult();
    // The confirmation follows inside SetResult(), without a frame in between.
    EXPECT_EQ(Confirmed(), Strings{"SetPropDeliveredComplete(order-1)"});
    // The order id is put on a copy. Written into the list's own record, it would leak into later
    // lookups of the same product.
    EXPECT_FALSE(iap->GetVEYPayParamsByProductId("pack.gems")->orderId) << "the list keeps its record";
}

TEST_F(Purchases, AFaultedSaveConfirmsNothing) {
    StartGlue();
    Subscribe();
    // No request was made before this result; it is granted all the same, so results do not depend
    // on a pending purchase.
    fake->OnPayResult(0, "pack.gems", "order-1");
    save.TrySetFaulted();
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_TRUE(Confirmed().empty());
    EXPECT_EQ(log->Texts(host::LogType::Error).size(), 1u);
}

TEST_F(Purchases, AHandlerThatHandsBackNothingIsConfirmedOnceItRan) {
    StartGlue();
    iap->OnIAPProcessSuccess += [&](const VEYPayParams& p) { granted.push_back(*p.orderId); };
    fake->OnPayResult(0, "pack.big", "order-2");
    EXPECT_EQ(granted, Strings{"order-2"});
    EXPECT_EQ(Confirmed(), Strings{"SetPropDeliveredComplete(order-2)"});
}

TEST_F(Purchases, AHandlerThatThrowsConfirmsNothing) {
    StartGlue();
    // The lambda is no coroutine, so it throws during the call itself instead of returning a
    // faulted task. The manager has to cover both ways of failing.
    iap->OnIAPProcessSuccess +=
        [](const VEYPayParams&) -> host::Task<> { throw std::runtime_error("broken"); };
    fake->OnPayResult(0, "pack.big", "order-3");
    EXPECT_TRUE(Confirmed().empty());
}

TEST_F(Purchases, ResultsThatAreNotPaidOrNameAnUnknownProductGrantAndConfirmNothing) {
    StartGlue();
    Subscribe();
    iap->PurchaseAProduct("pack.gems", "");
    fake->OnPayResult(1, "pack.gems", "order-1");
    EXPECT_FALSE(iap->IsPurchaseInProgress());
    fake->OnPayResult(0, "pack.none", "order-2");
    fake->OnPayResult(7, "pack.gems", "order-3");
    // The save is completed before the checks, so an unfinished task cannot be the reason why no
    // confirmation is seen.
    save.SetResult();
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(Confirmed().empty());
    EXPECT_EQ(iap->HeldResultCount(), 0u);
    const Strings errors = log->Texts(host::LogType::Error);
    // Only the unknown product with code 0 is an error; codes 1 and 7 end without an error line.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("pack.none"), std::string::npos);
}

TEST_F(Purchases, ADuplicateResultIsPassedOnAndConfirmedAgain) {
    StartGlue();
    Subscribe();
    // Completed up front, so each result is confirmed as soon as its handler returns. Both results
    // carry the same order id and neither is dropped.
    save.SetResult();
    fake->OnPayResult(0, "pack.gems", "order-1");
    fake->OnPayResult(0, "pack.gems", "order-1");
    EXPECT_EQ(granted, (Strings{"pack.gems/order-1", "pack.gems/order-1"}));
    EXPECT_EQ(Confirmed(),
              (Strings{"SetPropDeliveredComplete(order-1)", "SetPropDeliveredComplete(order-1)"}));
}

TEST_F(Purchases, ResultsWithoutASubscriberAreHeldAndRaisedInOrderWhenOneComes) {
    StartGlue();
    fake->OnPayResult(0, "pack.gems", "order-1");
    fake->OnPayResult(0, "pack.big", "order-2");
    EXPECT_EQ(iap->HeldResultCount(), 2u);
    // Passing frames alone neither release nor confirm held results.
    Frames(2);
    EXPECT_TRUE(Confirmed().empty());

    Subscribe();
    save.SetResult();
    EXPECT_TRUE(granted.empty()) << "raised in the next frame, not inside the subscription";
    Frame();
    EXPECT_EQ(granted, (Strings{"pack.gems/order-1", "pack.big/order-2"}));
    EXPECT_EQ(Confirmed(),
              (Strings{"SetPropDeliveredComplete(order-1)", "SetPropDeliveredComplete(order-2)"}));
    EXPECT_EQ(iap->HeldResultCount(), 0u);

    // With a subscriber present and nothing held, a result is raised at once, without waiting for
    // a frame.
    fake->OnPayResult(0, "pack.starter", "order-3");
    EXPECT_EQ(granted.back(), "pack.starter/order-3");
}

TEST_F(Purchases, AHandlerWhoseOwnerIsGoneCountsAsNoSubscriber) {
    StartGlue();
    host::GameObject* owner = host::GameObject::Create("ledger");
    iap->OnIAPProcessSuccess.Subscribe(owner, [&](const VEYPayParams& p) { granted.push_back(*p.orderId); });
    host::Object::DestroyImmediate(owner);
    fake->OnPayResult(0, "pack.gems", "order-1");
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(Confirmed().empty());
    // The result is held for a later subscriber instead of being lost with the destroyed owner.
    EXPECT_EQ(iap->HeldResultCount(), 1u);
}

TEST_F(Purchases, OnTheNoAdBackEndAPurchaseNeverAnswers) {
    // This test builds its own objects instead of calling StartGlue(), because the back end has to
    // be replaced before the handler component starts.
    VeySDK::VeySDKManager::ResetForTests(std::make_unique<VeySDKInterfaceNoAd>());
    host::GameObject* go = host::GameObject::Create("VEYSDKHandler");
    IAPManager* manager = go->AddComponent<IAPManager>();
    go->AddComponent<VEYSDKHandler>();
    Frame();
    manager->OnIAPProcessSuccess += [&](const VEYPayParams& p) { granted.push_back(*p.productId); };
    manager->PurchaseAProduct("pack.gems", "");
    Frames(3);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(manager->IsPurchaseInProgress());
}

TEST_F(Purchases, TheStoreCatalogueIsEmptyAndInitOnlySetsItsFlag) {
    StartGlue();
    EXPECT_FALSE(iap->GetProduct("pack.gems"));
    iap->Products = std::vector<StoreProduct>{StoreProduct{{"pack.gems"}}};
    EXPECT_EQ(iap->GetProduct("pack.gems")->definition.id, "pack.gems");
    EXPECT_FALSE(iap->GetProduct(""));
    // Filling the catalogue does not count as initialisation; the flag changes only through
    // Init().
    EXPECT_FALSE(iap->IsInit());
    iap->Init();
    EXPECT_TRUE(iap->IsInit());
}

}  // namespace
}  // namespace velmo::testing
