#pragma once
// ConfigDecoGacha: the cards of the gacha boxes (text "ConfigGachaRate"). A box's pool is the cards whose
// ThemeId is the box's ThemeId.

#include "game/Scripts/Configs/Gacha/ConfigDecoCardTable.h"
#include "game/Scripts/Configs/Gacha/ConfigDecoGachaRecord.h"

namespace velmo {

class ConfigDecoGacha : public ConfigDecoCardTable<ConfigDecoGachaRecord> {
public:
    ConfigDecoGacha() : ConfigDecoCardTable("ConfigDecoGacha") {}
};

}  // namespace velmo
