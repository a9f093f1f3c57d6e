/*
 * Indexes the colour variants twice: by their own text Id for one row, and by plain decoration for
 * the whole group.
 */
#include "game/Scripts/Configs/Decos/ConfigDecoColor.h"

namespace velmo {

void ConfigDecoColor::RebuildIndex() {
    // Keyed as text because Id joins two numbers, as in "12_3".
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int>("DecoId", true);
}

const ConfigDecoColorRecord* ConfigDecoColor::GetDecoColorById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const std::vector<const ConfigDecoColorRecord*>* ConfigDecoColor::GetListDecoColorsByDecoId(
    int decoId) const {
    return GetRecordsByIndex("DecoId", decoId);
}

}  // namespace velmo
