#pragma once
// ConfigRateDecoCardRecord: one row of ConfigRateDecoCard, the table's cells as typed members.

#include <vector>

#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigRateDecoCardRecord {
    int Id = 0;
    double Rate = 0.0;  // probability from 0 to 1

    static std::vector<ConfigField<ConfigRateDecoCardRecord>> ConfigFields();
};

}  // namespace velmo
