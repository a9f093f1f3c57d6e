#pragma once
// MainColorType: the colour of a card (room types, themes, wonders, gacha boxes).

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class MainColorType {
    Grey = 0,
    DarkGreen = 1,
    Yellow = 2,
    LimeGreen = 3,
    Violet = 4,
    Cyan = 5,
    Pink = 6,
};

constexpr auto ConfigEnumNames(MainColorType) {
    using E = MainColorType;
    using N = EnumValueName<E>;
    return std::array{N{"Grey", E::Grey},     N{"DarkGreen", E::DarkGreen},
                      N{"Yellow", E::Yellow}, N{"LimeGreen", E::LimeGreen},
                      N{"Violet", E::Violet}, N{"Cyan", E::Cyan},
                      N{"Pink", E::Pink}};
}

}  // namespace velmo
