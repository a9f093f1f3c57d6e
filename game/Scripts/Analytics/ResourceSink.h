#pragma once
// ResourceSink: what a spend of currency paid for, sent to analytics by its name. The caller of a take
// names it and it is handed on unchanged. Values that reports already carry are fixed; the others are free.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class ResourceSink {
    None = 0,
    SubmitHive = 1,
    Shop = 2,
    PlayRoom = 3,
    ReplayRoom = 4,
    BuyBonusTime = 5,
    Hint = 6,
    Gacha = 7,
    BuyHiveRoom = 8,
    Booster = 9,
    Challenge = 10,
    Findout = 11,
    Wonder = 12,
    Cheat = 13,
};

constexpr auto ConfigEnumNames(ResourceSink) {
    using S = ResourceSink;
    using N = EnumValueName<S>;
    return std::array{N{"None", S::None},         N{"SubmitHive", S::SubmitHive},
                      N{"Shop", S::Shop},         N{"PlayRoom", S::PlayRoom},
                      N{"ReplayRoom", S::ReplayRoom}, N{"BuyBonusTime", S::BuyBonusTime},
                      N{"Hint", S::Hint},         N{"Gacha", S::Gacha},
                      N{"BuyHiveRoom", S::BuyHiveRoom}, N{"Booster", S::Booster},
                      N{"Challenge", S::Challenge}, N{"Findout", S::Findout},
                      N{"Wonder", S::Wonder},     N{"Cheat", S::Cheat}};
}

}  // namespace velmo
