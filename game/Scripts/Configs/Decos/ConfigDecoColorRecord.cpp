/*
 * Binds the three colour columns; Id stays text while DecoId and ColorId are read as numbers.
 */
#include "game/Scripts/Configs/Decos/ConfigDecoColorRecord.h"

namespace velmo {

std::vector<ConfigField<ConfigDecoColorRecord>> ConfigDecoColorRecord::ConfigFields() {
    using R = ConfigDecoColorRecord;
    return {Field<&R::Id>("Id"), Field<&R::DecoId>("DecoId"), Field<&R::ColorId>("ColorId")};
}

}  // namespace velmo
