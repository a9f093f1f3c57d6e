#pragma once
// ConfigHiveDecoGroupRecord: one row of ConfigHiveDecoGroup, the table's cells as typed members.

#include <string>
#include <vector>

#include "game/Scripts/Configs/ConfigRecordCache.h"
#include "kit/ConfigSystem/ConfigDataTable.h"
#include "kit/Isometric/Deco/Scripts/Base/DecoDataReader.h"

namespace velmo {

struct ConfigHiveDecoGroupRecord {
    std::string Id;
    int DecoId = 0;
    int ColorId = 0;
    std::string Json;

    // The parsed Json, kept after the first good parse; none for an empty cell. A cell that does not parse
    // logs why and gives none, and the next call tries again.
    const DecoDataLevels* Data() const;

    static std::vector<ConfigField<ConfigHiveDecoGroupRecord>> ConfigFields();

private:
    ConfigRecordCache<DecoDataLevels> data_;
};

}  // namespace velmo
