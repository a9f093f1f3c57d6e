#pragma once
// ItemType: the kind of a reward, price or grant. Item-list text never carries it: QLXItemUtils derives it
// from the id (Shop and DecoSubTab are icon kinds only; no id maps to them).

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class ItemType {
    None = 0,
    Coin = 1,
    Gem = 2,
    Energy = 3,
    HintPoint = 4,
    Wood = 5,
    Ticket = 6,
    Help = 7,
    Shop = 9,
    Deco = 10,
    DecoTheme = 11,
    DecoSubTab = 12,
    Voucher = 13,
    Room = 20,
    RoomType = 21,
    RoomTheme = 22,
    Wonder = 30,
    HiveDefaultRoom = 200,
};

constexpr auto ConfigEnumNames(ItemType) {
    using T = ItemType;
    using N = EnumValueName<T>;
    return std::array{N{"None", T::None},           N{"Coin", T::Coin},
                      N{"Gem", T::Gem},             N{"Energy", T::Energy},
                      N{"HintPoint", T::HintPoint}, N{"Wood", T::Wood},
                      N{"Ticket", T::Ticket},       N{"Help", T::Help},
                      N{"Shop", T::Shop},           N{"Deco", T::Deco},
                      N{"DecoTheme", T::DecoTheme}, N{"DecoSubTab", T::DecoSubTab},
                      N{"Voucher", T::Voucher},     N{"Room", T::Room},
                      N{"RoomType", T::RoomType},   N{"RoomTheme", T::RoomTheme},
                      N{"Wonder", T::Wonder},       N{"HiveDefaultRoom", T::HiveDefaultRoom}};
}

}  // namespace velmo
