#pragma once
// ConfigRateDecoCard: the chance of a decoration card at each pick of the find-out result draw (text
// "ConfigRateDecoCard"); Id is the pick's number.

#include <vector>

#include "kit/ConfigSystem/ConfigDataTable.h"

namespace velmo {

struct ConfigRateDecoCardRecord {
    int Id = 0;
    double Rate = 0.0;  // probability from 0 to 1

    static std::vector<ConfigField<ConfigRateDecoCardRecord>> ConfigFields();
};

class ConfigRateDecoCard : public ConfigDataTable<ConfigRateDecoCardRecord> {
public:
    const ConfigRateDecoCardRecord* GetById(int id) const;
    // The Rate of the first row of the id; 0 when there is none.
    double GetRate(int id) const;

protected:
    void RebuildIndex() override;
};

}  // namespace velmo
