#pragma once
// Temporary: the item kinds, until the items land.
#include <array>
#include "kit/ConfigSystem/ConfigEnum.h"
namespace velmo {
enum class ItemType { None = 0, Coin = 1, Gem = 2, Ticket = 6, Voucher = 13 };
constexpr auto ConfigEnumNames(ItemType) {
    using N = EnumValueName<ItemType>;
    return std::array{N{"None", ItemType::None}, N{"Coin", ItemType::Coin}, N{"Gem", ItemType::Gem},
                      N{"Ticket", ItemType::Ticket}, N{"Voucher", ItemType::Voucher}};
}
}  // namespace velmo
