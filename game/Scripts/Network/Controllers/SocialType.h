#pragma once
// SocialType: the game's social pages, each with a one-time follow reward flag in SocialModel.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class SocialType { Facebook = 0, Instagram = 1, Discord = 2 };

constexpr auto ConfigEnumNames(SocialType) {
    using S = SocialType;
    using N = EnumValueName<S>;
    return std::array{N{"Facebook", S::Facebook}, N{"Instagram", S::Instagram}, N{"Discord", S::Discord}};
}

}  // namespace velmo
