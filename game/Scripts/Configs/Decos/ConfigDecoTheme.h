#pragma once
// ConfigDecoTheme: the decoration themes (text "ConfigDecoTheme"); each has an atlas of its own.

#include "game/Scripts/Configs/Decos/ConfigDecoThemeRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigDecoTheme : public ConfigDataTable<ConfigDecoThemeRecord> {
public:
    const ConfigDecoThemeRecord* GetDecoThemeById(int id) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
