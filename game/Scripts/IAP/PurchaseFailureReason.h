/*
 * Ties each cause of a failed purchase to a fixed number and to a text name. ConfigEnumNames
 * leaves its parameter unnamed because only the type matters: it selects this table among the
 * overloads for other enums.
 */
#pragma once
// PurchaseFailureReason: why a purchase did not go through; its names are written into purchase records
// and alerts.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

constexpr auto ConfigEnumNames(PurchaseFailureReason) {
    using E = PurchaseFailureReason;
    using N = EnumValueName<E>;
    // The array takes its size from the rows, so a new enumerator needs its own row here.
    return std::array{N{"PurchasingUnavailable", E::PurchasingUnavailable},
                      N{"ExistingPurchasePending", E::ExistingPurchasePending},
                      N{"ProductUnavailable", E::ProductUnavailable},
                      N{"SignatureInvalid", E::SignatureInvalid},
                      N{"UserCancelled", E::UserCancelled},
                      N{"PaymentDeclined", E::PaymentDeclined},
                      N{"DuplicateTransaction", E::DuplicateTransaction},
                      N{"Unknown", E::Unknown}};
}

}  // namespace velmo
