#pragma once
// ConfigDecoThemeRecord: one row of ConfigDecoTheme, the table's cells as typed members.

#include <string>
#include <vector>

#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigDecoThemeRecord {
    int Id = 0;
    std::string Name;

    static std::vector<ConfigField<ConfigDecoThemeRecord>> ConfigFields();
};

}  // namespace velmo
