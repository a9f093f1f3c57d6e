/*
 * Lists the user property names as an enum and repeats them as text in a table built at compile
 * time. The two lists are maintained by hand and have to change together.
 */
#pragma once
// AnalyticUserProp: the names of the player's analytics user properties, sent as the value's name.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class AnalyticUserProp {
    level = 0,
    rank = 1,
    country = 2,
    language = 3,
    value = 4,
    uid = 5,
    nickname = 6,
    membership = 7,
    source = 8,
    gem = 9,
    coin = 10,
    ticket = 11,
    voucher = 12,
    utmsource = 13,
    rooms_unlocked = 14,
};

constexpr auto ConfigEnumNames(AnalyticUserProp) {
    using E = AnalyticUserProp;
    using N = EnumValueName<E>;
    // Text and enumerator are tied by the pair and not by position. Renaming an enumerator leaves
    // the string as it was, so the text can be kept stable on purpose.
    return std::array{
        N{"level", E::level},
        N{"rank", E::rank},
        N{"country", E::country},
        N{"language", E::language},
        N{"value", E::value},
        N{"uid", E::uid},
        N{"nickname", E::nickname},
        N{"membership", E::membership},
        N{"source", E::source},
        N{"gem", E::gem},
        N{"coin", E::coin},
        N{"ticket", E::ticket},
        N{"voucher", E::voucher},
        N{"utmsource", E::utmsource},
        N{"rooms_unlocked", E::rooms_unlocked}};
}

}  // namespace velmo
