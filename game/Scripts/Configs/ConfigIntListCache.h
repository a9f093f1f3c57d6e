#pragma once
// ConfigIntListCache: a record's ";"-separated integer cell ("AllThemes", "UnlockRequire") read into a list
// on first use and kept (see ConfigRecordCache).

#include <string_view>
#include <vector>

#include "game/Scripts/Configs/ConfigRecordCache.h"

namespace velmo {

class ConfigIntListCache {
public:
    // The cell's integers (empty and non-numeric parts skipped); the list read at the first call.
    const std::vector<int>& Get(std::string_view cell) const;

private:
    ConfigRecordCache<std::vector<int>> list_;
};

}  // namespace velmo
