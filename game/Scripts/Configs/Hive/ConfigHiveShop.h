#pragma once
// ConfigHiveShop: what the home shop sells and for how much (text "ConfigHiveShop"); Id is the decoration.

#include <vector>

#include "game/Scripts/Configs/Hive/ConfigHiveShopRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigHiveShop : public ConfigDataTable<ConfigHiveShopRecord> {
public:
    const ConfigHiveShopRecord* GetDecoById(int id) const;
    // The rows whose Enable is the argument, in load order; none when there are none.
    const std::vector<const ConfigHiveShopRecord*>* GetEnableDecos(bool enable) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
