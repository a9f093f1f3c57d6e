#pragma once
// UIHiveFilterResult: what the catalogue's filter makes of one hive shop row: listed, left out, or listed
// locked (UIHiveDecoFilters::FilterResult).

#include <cstdint>

namespace velmo {

enum class UIHiveFilterResult : std::int32_t {
    Enable = 0,
    Disable = 1,
    Lock = 2,
};

}  // namespace velmo
