#pragma once
// ConfigDecoColorRecord: one row of ConfigDecoColor, the table's cells as typed members.

#include <string>
#include <vector>

#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigDecoColorRecord {
    std::string Id;
    int DecoId = 0;   // the plain decoration
    int ColorId = 0;  // the colour number

    static std::vector<ConfigField<ConfigDecoColorRecord>> ConfigFields();
};

}  // namespace velmo
