#pragma once
// ConfigDeco: every decoration item (text "ConfigDeco"): size, facing rules, layers and floor collision
// footprint. Sprite names derive from the Id.

#include <vector>

#include "game/Scripts/Configs/Decos/ConfigDecoRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigDeco : public ConfigDataTable<ConfigDecoRecord> {
public:
    const ConfigDecoRecord* GetDecoById(int id) const;
    // The decorations of a theme in load order; none when there are none.
    const std::vector<const ConfigDecoRecord*>* GetListDecoByThemeId(int themeId) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
