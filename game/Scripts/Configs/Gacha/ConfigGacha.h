#pragma once
// ConfigGacha: the gacha boxes (text "ConfigGacha"). A box draws from the cards of ConfigDecoGacha whose
// ThemeId is its own; ThemeId is also the key of the box's localised title.

#include <vector>

#include "game/Scripts/Configs/Gacha/ConfigGachaRecord.h"
#include "game/Scripts/Configs/Gacha/GachaType.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigGacha : public ConfigDataTable<ConfigGachaRecord> {
public:
    const ConfigGachaRecord* GetById(int id) const;
    // The boxes of a kind in load order; none when there are none.
    const std::vector<const ConfigGachaRecord*>* GetListByType(GachaType type) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
