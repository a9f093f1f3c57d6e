#pragma once
// ConfigDecoGachaFindout: the decoration cards of the find-out result draw (text "ConfigGachaFindout"), in
// the meanings of the gacha's cards (ConfigDecoGacha).

#include "game/Scripts/Configs/Findout/ConfigDecoGachaFindoutRecord.h"
#include "game/Scripts/Configs/Gacha/ConfigDecoCardTable.h"

namespace velmo {

class ConfigDecoGachaFindout : public ConfigDecoCardTable<ConfigDecoGachaFindoutRecord> {
public:
    ConfigDecoGachaFindout() : ConfigDecoCardTable("ConfigDecoGachaFindout") {}
};

}  // namespace velmo
