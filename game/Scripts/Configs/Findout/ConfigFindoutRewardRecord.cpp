/*
 * Binds the reward columns; Rate is a double, the type in which the weighted draw adds up its
 * sums.
 */
#include "game/Scripts/Configs/Findout/ConfigFindoutRewardRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigFindoutRewardRecord>> ConfigFindoutRewardRecord::ConfigFields() {
    using R = ConfigFindoutRewardRecord;
    return {Field<&R::Id>("Id"), Field<&R::Name>("Name"), Field<&R::MinNumber>("MinNumber"),
            Field<&R::MaxNum>("MaxNum"), Field<&R::Rate>("Rate")};
}

}  // namespace velmo
