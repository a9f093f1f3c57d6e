#pragma once
// ConfigDecoGachaFindout: the decoration cards of the find-out result draw (text "ConfigGachaFindout"), in
// the meanings of the gacha's cards (ConfigDecoGacha).

#include <string>
#include <vector>

#include "game/Scripts/Configs/Gacha/ConfigDecoCardTable.h"

namespace velmo {

struct ConfigDecoGachaFindoutRecord {
    int Id = 0;
    std::string Name;
    std::string ThemeId;
    float Rate = 0.0f;
    int Star = 0;

    static std::vector<ConfigField<ConfigDecoGachaFindoutRecord>> ConfigFields() {
        return DecoCardFields<ConfigDecoGachaFindoutRecord>();
    }
};

class ConfigDecoGachaFindout : public ConfigDecoCardTable<ConfigDecoGachaFindoutRecord> {
public:
    ConfigDecoGachaFindout() : ConfigDecoCardTable("ConfigDecoGachaFindout") {}
};

}  // namespace velmo
