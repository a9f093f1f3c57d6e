#pragma once
// ResourceSource: where a gain of currency came from, sent to analytics by its name. The caller of a grant
// names it and it is handed on unchanged. Values that reports already carry are fixed; the others are free.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class ResourceSource {
    None = 0,
    Shop = 1,
    CompleteRoom = 2,
    CompeleteRoomTheme = 3,
    TutorialReward = 4,
    RefundHive = 5,
    AutoRegen = 6,
    Comeback = 7,
    RewardWonder = 8,
    Social = 9,
    Ads = 10,
    Gacha = 11,
    Cheat = 12,
    Challenge = 13,
    RedemptionCode = 14,
    FreeVoucherGacha = 15,
    AdsVoucherGacha = 16,
    TripleReward = 17,
    Findout = 18,
    ShareScreenshot = 19,
};

constexpr auto ConfigEnumNames(ResourceSource) {
    using S = ResourceSource;
    using N = EnumValueName<S>;
    return std::array{N{"None", S::None},
                      N{"Shop", S::Shop},
                      N{"CompleteRoom", S::CompleteRoom},
                      N{"CompeleteRoomTheme", S::CompeleteRoomTheme},
                      N{"TutorialReward", S::TutorialReward},
                      N{"RefundHive", S::RefundHive},
                      N{"AutoRegen", S::AutoRegen},
                      N{"Comeback", S::Comeback},
                      N{"RewardWonder", S::RewardWonder},
                      N{"Social", S::Social},
                      N{"Ads", S::Ads},
                      N{"Gacha", S::Gacha},
                      N{"Cheat", S::Cheat},
                      N{"Challenge", S::Challenge},
                      N{"RedemptionCode", S::RedemptionCode},
                      N{"FreeVoucherGacha", S::FreeVoucherGacha},
                      N{"AdsVoucherGacha", S::AdsVoucherGacha},
                      N{"TripleReward", S::TripleReward},
                      N{"Findout", S::Findout},
                      N{"ShareScreenshot", S::ShareScreenshot}};
}

}  // namespace velmo
