/*
 * Binds the pick number and its chance, the only two columns of this table.
 */
#include "game/Scripts/Configs/Findout/ConfigRateDecoCardRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigRateDecoCardRecord>> ConfigRateDecoCardRecord::ConfigFields() {
    using R = ConfigRateDecoCardRecord;
    return {Field<&R::Id>("Id"), Field<&R::Rate>("Rate")};
}

}  // namespace velmo
