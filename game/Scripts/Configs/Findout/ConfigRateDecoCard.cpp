#include "game/Scripts/Configs/Findout/ConfigRateDecoCard.h"

namespace velmo {

std::vector<ConfigField<ConfigRateDecoCardRecord>> ConfigRateDecoCardRecord::ConfigFields() {
    using R = ConfigRateDecoCardRecord;
    return {Field<&R::Id>("Id"), Field<&R::Rate>("Rate")};
}

void ConfigRateDecoCard::RebuildIndex() {
    RebuildIndexByField<int>("Id", false);
}

const ConfigRateDecoCardRecord* ConfigRateDecoCard::GetById(int id) const {
    return GetRecordByIndex("Id", id);
}

double ConfigRateDecoCard::GetRate(int id) const {
    const ConfigRateDecoCardRecord* row = GetById(id);
    return row ? row->Rate : 0.0;
}

}  // namespace velmo
