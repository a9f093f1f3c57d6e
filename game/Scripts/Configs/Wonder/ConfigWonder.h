#pragma once
// ConfigWonder: the wonder rooms (text "ConfigWonder"), one saved progress entry per row. A turn finished in
// t seconds below TurnTime pays MaxCoin - t * SubCoinPerSecond, later ones MinCoin.

#include "game/Scripts/Configs/Wonder/ConfigWonderRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigWonder : public ConfigDataTable<ConfigWonderRecord> {
public:
    const ConfigWonderRecord* GetById(int id) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
