#pragma once
// ConfigDecoTheme: the decoration themes (text "ConfigDecoTheme"); each has an atlas of its own.

#include <string>
#include <vector>

#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigDecoThemeRecord {
    int Id = 0;
    std::string Name;

    static std::vector<ConfigField<ConfigDecoThemeRecord>> ConfigFields();
};

class ConfigDecoTheme : public ConfigDataTable<ConfigDecoThemeRecord> {
public:
    const ConfigDecoThemeRecord* GetDecoThemeById(int id) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
