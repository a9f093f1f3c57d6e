/*
 * Indexes the card chances by pick number and reads them, with a missing pick counting as chance
 * 0.
 */
#include "game/Scripts/Configs/Findout/ConfigRateDecoCard.h"

namespace velmo {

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
