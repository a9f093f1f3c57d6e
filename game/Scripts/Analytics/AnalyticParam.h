/*
 * Pairs each enumerator with its text in a constexpr table. ConfigEnumNames takes the enum by
 * value only to select the overload by type; the argument itself is not read.
 */
#pragma once
// AnalyticParam: the names of analytics event parameters, sent as the value's name.

#include <array>

#include "kit/ConfigSystem/ConfigEnum.h"

namespace velmo {

enum class AnalyticParam {
    id = 0,
    room_order = 1,
    type = 2,
    name = 3,
    value = 4,
    context = 5,
    achievement_id = 6,
    time = 7,
    level = 8,
    findout_level = 9,
    findout_card_draw = 10,
};

constexpr auto ConfigEnumNames(AnalyticParam) {
    using E = AnalyticParam;
    using N = EnumValueName<E>;
    // A new enumerator needs its own entry here: the array's length is deduced from the list, so a
    // forgotten one still compiles.
    return std::array{
        N{"id", E::id},
        N{"room_order", E::room_order},
        N{"type", E::type},
        N{"name", E::name},
        N{"value", E::value},
        N{"context", E::context},
        N{"achievement_id", E::achievement_id},
        N{"time", E::time},
        N{"level", E::level},
        N{"findout_level", E::findout_level},
        N{"findout_card_draw", E::findout_card_draw}};
}

}  // namespace velmo
