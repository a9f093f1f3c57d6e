#pragma once
// ConfigRateDecoCard: the chance of a decoration card at each pick of the find-out result draw (text
// "ConfigRateDecoCard"); Id is the pick's number.

#include "game/Scripts/Configs/Findout/ConfigRateDecoCardRecord.h"
#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

class ConfigRateDecoCard : public ConfigDataTable<ConfigRateDecoCardRecord> {
public:
    const ConfigRateDecoCardRecord* GetById(int id) const;
    // The Rate of the first row of the id; 0 when there is none.
    double GetRate(int id) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
