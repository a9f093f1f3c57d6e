/*
 * Makes the ledger's history rows and lists what is saved of them. The two constructors differ by
 * the third argument: with a fail reason the row is a failed attempt, without one a success.
 */
#include "game/Scripts/Network/Models/IAPModel.h"

#include <utility>

#include "game/Scripts/Utils/QLXTimeUtil.h"

namespace velmo {

// The device-independent UTC second is taken at construction, so make the row when the purchase
// ends. OrderId stays empty until the caller sets it.
IAPModel::IAPHistory::IAPHistory(std::string productId, std::string rewards)
    : ProductId(std::move(productId)),
      Date(std::to_string(QLXTimeUtil::UtcSecondNow())),
      Rewards(std::move(rewards)),
      Success(true) {}

IAPModel::IAPHistory::IAPHistory(std::string productId, std::string rewards, std::string failReason)
    : ProductId(std::move(productId)),
      Date(std::to_string(QLXTimeUtil::UtcSecondNow())),
      Rewards(std::move(rewards)),
      Success(false),
      FailReason(std::move(failReason)) {}

// A history row is a value inside the ledger's entry, not a record, so it has no base fields.
std::vector<JsonField<IAPModel::IAPHistory>> IAPModel::IAPHistory::JsonFields() {
    return {JsonMember<&IAPHistory::ProductId>("ProductId"), JsonMember<&IAPHistory::Date>("Date"),
            JsonMember<&IAPHistory::Rewards>("Rewards"), JsonMember<&IAPHistory::Success>("Success"),
            JsonMember<&IAPHistory::FailReason>("FailReason"), JsonMember<&IAPHistory::OrderId>("OrderId")};
}

std::vector<JsonField<IAPModel>> IAPModel::JsonFields() {
    using M = IAPModel;
    return WithBaseFields<M>({JsonMember<&M::AllPurchases, M>("AllPurchases"),
                              JsonMember<&M::History, M>("History"),
                              JsonMember<&M::CountDay, M>("CountDay")});
}

}  // namespace velmo
